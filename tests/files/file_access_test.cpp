// Paths that are not plain data files, met by every reader and writer: a
// write-protected file, a FIFO, a device, a file far too large, a symbolic
// link loop. Each is refused with a message and nothing is lost or hangs; a
// link to a file not yet there is written through.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <future>
#include <gtest/gtest.h>

#include "file_fixtures.h"
#include "files/model_file.h"
#include "files/model_file_items.h"
#include "files/motion_files.h"
#include "files/pellion_export.h"
#include "files/torque_files.h"
#include "scripted_ui.h"

namespace vantrel {
namespace {

using test::CrankRockerModel;

class FileAccessTest : public ::testing::Test {
protected:
    test::TempFolder folder;
    test::ScriptedUi ui;
    test::RecordingHooks hooks;
};

struct Writer {
    const char* label;
    std::function<bool(const Model&, const std::string&, Ui&)> write;
};

const Writer Writers[] = {
    {"Writefile", Writefile},
    {"Export_Link4_to_File", Export_Link4_to_File},
    {"Export_Torque_Data", Export_Torque_Data},
    {"Write_Pellion", Write_Pellion},
};

// Every reader of a path, with the label its reports carry. The torque
// import takes its path from the file dialog.
struct Reader {
    const char* label;
    std::function<bool(Model&, const std::string&, Ui&, Hooks&)> read;
};

const Reader Readers[] = {
    {"Readfile", [](Model& m, const std::string& p, Ui& ui, Hooks& h) { return Readfile(m, p, ui, h).read; }},
    {"Read_Cam_Data", [](Model& m, const std::string& p, Ui& ui, Hooks& h) { return Read_Cam_Data(m, p, ui, h).read; }},
    {"Import_Linkage_Data",
     [](Model& m, const std::string& p, Ui& ui, Hooks& h) { return Import_Linkage_Data(m, p, ui, h).read; }},
    {"Import_Torque",
     [](Model& m, const std::string& p, Ui& ui, Hooks& h) {
         static_cast<test::ScriptedUi&>(ui).chosenFiles.push_back(p);
         return Import_Torque(m, ui, h, 4);
     }},
};

TEST_F(FileAccessTest, WriteProtectedFileIsKeptAndTheWriteRefused) {
    for (const auto& writer : Writers) {
        const auto path = folder.write("kept.dat", "old contents");
        ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
        ui.messages.clear();

        EXPECT_FALSE(writer.write(*CrankRockerModel(), path, ui)) << writer.label;
        EXPECT_EQ(folder.read("kept.dat"), "old contents") << writer.label;
        struct stat info {};
        ASSERT_EQ(::stat(path.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, 0444u) << writer.label;
        EXPECT_EQ(folder.names(), std::vector<std::string>{"kept.dat"}) << writer.label;
        ASSERT_EQ(ui.messages.size(), 1u) << writer.label;
        EXPECT_EQ(ui.lastText(), std::string("Error 70   (Permission denied)  has occurred in ") + writer.label +
                                     "\r\n\r\n");
        ::chmod(path.c_str(), 0644);
    }
}

// Reads on a worker so that a reader stuck in open() fails the test instead
// of hanging it; a stuck reader is then freed by a writer that comes and goes.
bool ReadWithin(const std::string& fifo, const std::function<bool()>& read) {
    auto done = std::async(std::launch::async, read);
    if (done.wait_for(std::chrono::seconds(5)) == std::future_status::ready) return done.get();
    const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0) ::close(fd);
    done.get();
    ADD_FAILURE() << "the reader blocked on " << fifo;
    return false;
}

TEST_F(FileAccessTest, PathsThatAreNotRegularFilesAreRefusedWithoutWaiting) {
    const auto fifo = folder.path("pipe.vtr");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const auto& reader : Readers) {
        for (const std::string& path : {fifo, std::string("/dev/zero"), std::string("/dev/urandom"), folder.path()}) {
            auto m = CrankRockerModel();
            const std::string was = ModelFileText(*m);
            ui.messages.clear();
            EXPECT_FALSE(ReadWithin(fifo, [&] { return reader.read(*m, path, ui, hooks); })) << reader.label;
            ASSERT_FALSE(ui.messages.empty()) << reader.label << " " << path;
            EXPECT_NE(ui.lastText().find("Error 75   (Path/File access error - not a regular file)  has occurred in " +
                                         std::string(reader.label)),
                      std::string::npos)
                << reader.label << " " << path << ": " << ui.lastText();
            EXPECT_EQ(ModelFileText(*m), was) << reader.label;
        }
    }
}

TEST_F(FileAccessTest, AFileFarLargerThanAnyDataFileIsNotRead) {
    // Sparse: it takes no room on the disk.
    const auto path = folder.path("huge.vtr");
    const int fd = ::open(path.c_str(), O_CREAT | O_WRONLY, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, off_t(256) << 20), 0);
    ::close(fd);
    for (const auto& reader : Readers) {
        auto m = CrankRockerModel();
        ui.messages.clear();
        EXPECT_FALSE(reader.read(*m, path, ui, hooks)) << reader.label;
        ASSERT_FALSE(ui.messages.empty()) << reader.label;
        EXPECT_NE(ui.lastText().find("Error 75   (Path/File access error - the file is too large for a data file)  "
                                     "has occurred in " + std::string(reader.label)),
                  std::string::npos)
            << ui.lastText();
    }
}

TEST_F(FileAccessTest, ASymbolicLinkLoopIsAPathError) {
    const auto loop = folder.path("loop.vtr");
    ASSERT_EQ(::symlink("loop.vtr", loop.c_str()), 0);
    for (const auto& reader : Readers) {
        auto m = CrankRockerModel();
        ui.messages.clear();
        EXPECT_FALSE(reader.read(*m, loop, ui, hooks)) << reader.label;
        ASSERT_FALSE(ui.messages.empty()) << reader.label;
        EXPECT_NE(ui.lastText().find("Error 76   (Path not found - the path loops through symbolic links)  "
                                     "has occurred in " + std::string(reader.label)),
                  std::string::npos)
            << ui.lastText();
    }
    for (const auto& writer : Writers) {
        ui.messages.clear();
        EXPECT_FALSE(writer.write(*CrankRockerModel(), loop, ui)) << writer.label;
        EXPECT_EQ(ui.lastText(), std::string("Error 76   (Path not found - the path loops through symbolic links)  "
                                             "has occurred in ") + writer.label + "\r\n\r\n");
        struct stat info {};
        ASSERT_EQ(::lstat(loop.c_str(), &info), 0);
        EXPECT_TRUE(S_ISLNK(info.st_mode)) << writer.label << " kept the link";
    }
}

// A link whose target does not exist yet is written through as well: the
// target is created beside the link's own folder, and the link stays a link.
TEST_F(FileAccessTest, ALinkToAFileNotYetThereIsWrittenThroughToItsTarget) {
    ASSERT_EQ(::mkdir(folder.path("kept").c_str(), 0700), 0);
    for (const auto& writer : Writers) {
        const std::string target = std::string(writer.label) + ".dat";
        const auto link = folder.path(std::string(writer.label) + "-link.dat");
        ASSERT_EQ(::symlink(("kept/" + target).c_str(), link.c_str()), 0);
        ui.messages.clear();

        EXPECT_TRUE(writer.write(*CrankRockerModel(), link, ui)) << writer.label;
        for (const auto& shown : ui.messages) EXPECT_NE(shown.text.rfind("Error ", 0), 0u) << shown.text;
        struct stat info {};
        ASSERT_EQ(::lstat(link.c_str(), &info), 0);
        EXPECT_TRUE(S_ISLNK(info.st_mode)) << writer.label << " kept the link";
        EXPECT_FALSE(folder.read("kept/" + target).empty()) << writer.label;
    }
}

}  // namespace
}  // namespace vantrel
