// Saving into a folder the user may not write to, as an ordinary user (the
// superuser's rights would let every write through): a file of the user's
// own there is rewritten in place, and what cannot be written is refused
// with a message that says what refused it, the old file kept.
#include <algorithm>
#include <csignal>
#include <filesystem>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "file_fixtures.h"
#include "files/model_file.h"
#include "files/model_file_items.h"
#include "ordinary_user.h"
#include "scripted_ui.h"

namespace vantrel {
namespace {

using test::CrankRockerModel;

const std::string OldText = "old contents\r\n";
const std::string Written = "written";

class FolderRightsTest : public ::testing::Test {
protected:
    test::TempFolder temp;
    std::string folder = temp.path("shared");

    void SetUp() override {
        ASSERT_EQ(::chmod(temp.path().c_str(), 0755), 0);
        ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
    }
    void TearDown() override { ::chmod(folder.c_str(), 0755); }

    std::string path(const std::string& name) const { return folder + "/" + name; }

    std::vector<std::string> namesInFolder() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }

    void putFile(const std::string& name, mode_t mode, bool ownedByTheUser) const {
        temp.write("shared/" + name, OldText);
        ASSERT_EQ(::chmod(path(name).c_str(), mode), 0);
        if (ownedByTheUser && ::geteuid() == 0) {
            ASSERT_EQ(::chown(path(name).c_str(), test::OrdinaryUserId(), test::OrdinaryGroupId()), 0);
        }
    }

    // Writefile as the ordinary user: "written", or the message shown.
    std::optional<std::string> saveAsOrdinaryUser(const std::string& name, rlim_t largestFile = RLIM_INFINITY) {
        const auto model = CrankRockerModel();
        return test::AsOrdinaryUser(folder, [&] {
            if (largestFile != RLIM_INFINITY) {
                std::signal(SIGXFSZ, SIG_IGN);
                const rlimit limit{largestFile, largestFile};
                ::setrlimit(RLIMIT_FSIZE, &limit);
            }
            test::ScriptedUi ui;
            return Writefile(*model, path(name), ui) ? Written : ui.lastText();
        });
    }

    static std::string Refusal(const std::string& what) {
        return "Error 70   (Permission denied - " + what + ")  has occurred in Writefile\r\n\r\n";
    }
};

TEST_F(FolderRightsTest, TheUsersOwnFileInAFolderClosedToThemIsRewrittenInPlace) {
    putFile("own.vtr", 0644, true);
    struct stat before {};
    ASSERT_EQ(::stat(path("own.vtr").c_str(), &before), 0);
    ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);

    const auto outcome = saveAsOrdinaryUser("own.vtr");
    if (!outcome) GTEST_SKIP() << "the test cannot drop the superuser's rights";
    EXPECT_EQ(*outcome, Written);
    EXPECT_EQ(temp.read("shared/own.vtr"), ModelFileText(*CrankRockerModel()));
    struct stat after {};
    ASSERT_EQ(::stat(path("own.vtr").c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_mode & 07777, 0644u);
    EXPECT_EQ(namesInFolder(), std::vector<std::string>{"own.vtr"});
}

TEST_F(FolderRightsTest, WhatTheFolderAndTheFileRefuseIsNamedAndTheOldFileKept) {
    putFile("own.vtr", 0644, true);
    ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);

    const auto newFile = saveAsOrdinaryUser("new.vtr");
    if (!newFile) GTEST_SKIP() << "the test cannot drop the superuser's rights";
    EXPECT_EQ(*newFile, Refusal("no new file may be made in the folder " + folder + "/"));
    EXPECT_FALSE(std::filesystem::exists(path("new.vtr")));

    // Too large for the room the system grants: the rewrite fails part way
    // and the file is put back.
    const auto cutShort = saveAsOrdinaryUser("own.vtr", 100);
    ASSERT_TRUE(cutShort);
    EXPECT_EQ(*cutShort, "Error 61   (File too large)  has occurred in Writefile\r\n\r\n"
                         "There is no room to write the file: the disk or your disk quota is full, or the file is "
                         "larger than the system allows. Free some space, or save to another disk.");
    EXPECT_EQ(temp.read("shared/own.vtr"), OldText);
}

// Files of another user need the superuser to make them.
TEST_F(FolderRightsTest, AnotherUsersFileIsRewrittenOnlyWhereItMayBeWritten) {
    if (::geteuid() != 0) GTEST_SKIP() << "only the superuser can give a file to another user";
    putFile("theirs.vtr", 0644, false);
    putFile("open.vtr", 0666, false);

    ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
    const auto refused = saveAsOrdinaryUser("theirs.vtr");
    if (!refused) GTEST_SKIP() << "the test cannot drop the superuser's rights";
    EXPECT_EQ(*refused, Refusal("no new file may be made in the folder " + folder +
                                "/, and the file itself may not be written"));
    EXPECT_EQ(temp.read("shared/theirs.vtr"), OldText);

    // Open to all, each keeping their own files: a file of someone else's
    // cannot be replaced, but this one may be written.
    ASSERT_EQ(::chmod(folder.c_str(), 01777), 0);
    EXPECT_EQ(saveAsOrdinaryUser("open.vtr"), Written);
    EXPECT_EQ(temp.read("shared/open.vtr"), ModelFileText(*CrankRockerModel()));
    struct stat open {};
    ASSERT_EQ(::stat(path("open.vtr").c_str(), &open), 0);
    EXPECT_EQ(open.st_uid, 0u);
    EXPECT_EQ(namesInFolder(), (std::vector<std::string>{"open.vtr", "theirs.vtr"}));
}

}  // namespace
}  // namespace vantrel
