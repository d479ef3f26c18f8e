// The per-user registration of the model-file type: the two files as the
// desktop reads them, written only when missing or different, the cache tools
// run with the folder as one argument, and start-up never stopped by it.
#include "files/file_association.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sys/stat.h>

#include "file_fixtures.h"

namespace vantrel {
namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    // Saves the old value only when the variable is set, so the destructor can tell an unset
    // variable from an empty one and unset it again; a null value unsets the variable for the
    // scope.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) ::setenv(name, value, 1);
        else ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_) ::setenv(name_, old_->c_str(), 1);
        else ::unsetenv(name_);
    }

private:
    // Keeps the caller's pointer rather than a copy, so the name must outlive this object; every
    // use here passes a string literal.
    const char* name_;
    std::optional<std::string> old_;
};

// Compared byte for byte with the written package file, so any change to spacing, order or the
// final newline fails the test.
const char* const ExpectedMimePackage =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
    "  <mime-type type=\"application/x-vantrel\">\n"
    "    <comment>Vantrel File</comment>\n"
    "    <glob pattern=\"*.vtr\"/>\n"
    "  </mime-type>\n"
    "</mime-info>\n";

const char* const ExpectedDesktopEntry =
    "[Desktop Entry]\n"
    "Type=Application\n"
    "Name=Vantrel\n"
    "Exec=\"/opt/vantrel/bin/vantrel\" %f\n"
    "MimeType=application/x-vantrel;\n"
    "Terminal=false\n"
    "NoDisplay=true\n";

// Members are built in order: the folder first, then PATH set to its bin folder, which is not
// created unless a test makes it, so no cache tool can be found. Destructors run in reverse,
// restoring the environment before the folder goes away.
class FileAssociationTest : public ::testing::Test {
protected:
    test::TempFolder folder;
    // No cache tools unless a test provides them.
    ScopedEnv path{"PATH", folder.path("bin").c_str()};
    ScopedEnv dataHome{"XDG_DATA_HOME", folder.path("data").c_str()};
};

TEST_F(FileAssociationTest, WritesTheMimePackageAndTheDesktopEntryOnce) {
    // The first call writes both files. The second finds them identical and reports Unchanged.
    // After one file is overwritten with other text, the third writes again.
    EXPECT_EQ(CreateAssociation("Vantrel", "vtr", "/opt/vantrel/bin/vantrel"), AssociationOutcome::Written);
    EXPECT_EQ(folder.read("data/mime/packages/vantrel.xml"), ExpectedMimePackage);
    EXPECT_EQ(folder.read("data/applications/vantrel.desktop"), ExpectedDesktopEntry);

    EXPECT_EQ(CreateAssociation("Vantrel", "vtr", "/opt/vantrel/bin/vantrel"), AssociationOutcome::Unchanged);

    folder.write("data/applications/vantrel.desktop", "[Desktop Entry]\nExec=/old/place %f\n");
    EXPECT_EQ(CreateAssociation("Vantrel", "vtr", "/opt/vantrel/bin/vantrel"), AssociationOutcome::Written);
    EXPECT_EQ(folder.read("data/applications/vantrel.desktop"), ExpectedDesktopEntry);
}

TEST_F(FileAssociationTest, ExecLineQuotesEveryCharacterOfTheProgramPath) {
    // The quoting rule escapes " ` $ \ and doubles %; the string escapes then
    // double every backslash.
    const std::string entry = DesktopEntryText("Vantrel", "/opt/my apps/a\"b`c$d\\e%f");
    // Worked example: the single backslash in the path becomes two under the quoting rule and four
    // after the string escapes. A quote becomes a backslash and a quote, then two backslashes and
    // a quote. The % is only doubled once.
    EXPECT_NE(entry.find("\nExec=\"/opt/my apps/a\\\\\"b\\\\`c\\\\$d\\\\\\\\e%%f\" %f\n"), std::string::npos) << entry;
}

TEST_F(FileAssociationTest, CacheToolsGetTheFolderAsOneArgumentWithoutAShell) {
    std::filesystem::create_directories(folder.path("bin"));
    const std::string log = folder.path("tools.log");
    for (const char* tool : {"update-mime-database", "update-desktop-database"}) {
        // Each fake tool appends its name, its argument count and its first argument to the log. A
        // count of 1 shows the folder arrived whole, even though its name holds a space and a
        // semicolon.
        const auto script = folder.write(std::string("bin/") + tool,
                                         std::string("#!/bin/sh\nprintf '%s %s|%s\\n' \"") + tool +
                                             "\" \"$#\" \"$1\" >> '" + log + "'\n");
        ::chmod(script.c_str(), 0755);
    }
    // If the folder were passed through a shell, the text after the semicolon would run and create
    // a file named pwned in the working directory, which the check below looks for.
    const std::string data = folder.path("data dir; touch pwned");
    ScopedEnv awkwardData("XDG_DATA_HOME", data.c_str());
    ScopedEnv toolsOnPath("PATH", folder.path("bin").c_str());

    EXPECT_EQ(CreateAssociation("Vantrel", "vtr", "/opt/vantrel/bin/vantrel"), AssociationOutcome::Written);
    EXPECT_EQ(folder.read("tools.log"), "update-mime-database 1|" + data + "/mime\n" +
                                            "update-desktop-database 1|" + data + "/applications\n");
    EXPECT_FALSE(std::filesystem::exists("pwned"));

    EXPECT_EQ(CreateAssociation("Vantrel", "vtr", "/opt/vantrel/bin/vantrel"), AssociationOutcome::Unchanged);
    EXPECT_EQ(test::Lines(folder.read("tools.log")).size(), 1u) << "nothing to refresh the second time";
}

// Both cases yield NotPossible: with neither XDG_DATA_HOME nor HOME set, no folder can be named,
// and a data home below a plain file cannot be created.
TEST_F(FileAssociationTest, WithoutAWritableDataFolderStartUpGoesOn) {
    {
        ScopedEnv noData("XDG_DATA_HOME", nullptr);
        ScopedEnv noHome("HOME", nullptr);
        EXPECT_EQ(CreateAssociation("Vantrel", "vtr", "/opt/vantrel/bin/vantrel"), AssociationOutcome::NotPossible);
    }
    folder.write("plain-file", "not a folder");
    ScopedEnv underAFile("XDG_DATA_HOME", folder.path("plain-file/share").c_str());
    EXPECT_EQ(CreateAssociation("Vantrel", "vtr", "/opt/vantrel/bin/vantrel"), AssociationOutcome::NotPossible);
}

// The absolute XDG_DATA_HOME set by the fixture is used as it stands. A relative value is ignored,
// and the folder falls back to HOME followed by .local/share.
TEST_F(FileAssociationTest, DataFolderIsTheAbsoluteXdgFolderOrTheHomeDefault) {
    ScopedEnv home("HOME", "/home/someone");
    EXPECT_EQ(UserDataFolder(), folder.path("data"));
    ScopedEnv relative("XDG_DATA_HOME", "relative/share");
    EXPECT_EQ(UserDataFolder(), "/home/someone/.local/share");
}

// The path goes through sub/.. and a symbolic link, yet must come back as the canonical path of
// the real file. A file that does not exist gives an empty string.
TEST_F(FileAssociationTest, LongPathIsTheResolvedPathOfAnExistingFile) {
    folder.write("model.vtr", "");
    std::filesystem::create_directories(folder.path("sub"));
    std::filesystem::create_symlink(folder.path("model.vtr"), folder.path("sub/link.vtr"));
    EXPECT_EQ(GetLongPathFromShortPath(folder.path("sub/../sub/link.vtr")),
              std::filesystem::canonical(folder.path("model.vtr")).string());
    EXPECT_EQ(GetLongPathFromShortPath(folder.path("missing.vtr")), "");
}

}  // namespace
}  // namespace vantrel
