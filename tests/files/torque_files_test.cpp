// Torque files: the export of the link 2 driving torque and the dynamics
// screen's import of a link 4 torque, with its refusals and Cancel.
#include "files/torque_files.h"

#include <gtest/gtest.h>

#include "file_fixtures.h"
#include "scripted_ui.h"

namespace vantrel {
namespace {

using test::GoldenPath;
using test::GoldenText;

// Each test gets a temporary folder, a scripted UI whose chosenFiles answer the open dialog in
// turn, and hooks that log the screen calls.
class TorqueFilesTest : public ::testing::Test {
protected:
    test::TempFolder folder;
    test::ScriptedUi ui;
    test::RecordingHooks hooks;

    // A model of three positions whose torque box was just ticked.
    std::unique_ptr<Model> ThreePositions() {
        auto m = test::CrankRockerModel();
        m->N_Steps = 2;
        // Saved and Torque_Data[0] = 7 act as markers: a successful import clears Saved, and a
        // failed one must leave both as they are.
        m->Saved = true;
        m->Torque_Data[0] = 7;
        return m;
    }

    // The state after any failed or cancelled import: the torque box re-enabled with the 4 that
    // each test passes to Import_Torque, Solve enabled, the check cleared and no torque kept.
    void ExpectScreenRestored(const Model& m) {
        EXPECT_EQ(hooks.torqueBoxEnabled, 4);
        EXPECT_TRUE(hooks.called("EnableSolve"));
        EXPECT_TRUE(hooks.called("ClearTorqueCheck"));
        EXPECT_FALSE(m.Torque_Imported);
        EXPECT_EQ(m.Torque_Data[0], 7) << "nothing of a failed import is kept";
    }
};

TEST_F(TorqueFilesTest, ExportWritesTheCountAndOneDrivingTorquePerLine) {
    auto m = ThreePositions();
    m->Torque[0][0] = 12.5f;
    m->Torque[1][0] = -3.75f;
    m->Torque[2][0] = 0.001f;
    // The export writes only column 0, the driving torque, one per line; column 1 is set here to
    // show that it is left out.
    m->Torque[2][1] = 99;
    ASSERT_TRUE(Export_Torque_Data(*m, folder.path("drive.trq"), ui));
    EXPECT_EQ(folder.read("drive.trq"), GoldenText("torque.trq"));
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(TorqueFilesTest, ImportAsksForAFileAndLoadsOneTorquePerPosition) {
    auto m = ThreePositions();
    m->File_Path = "/home/user/model.vtr";
    const auto path = GoldenPath("torque.trq");
    ui.chosenFiles.push_back(path);
    EXPECT_TRUE(Import_Torque(*m, ui, hooks, 4));

    ASSERT_EQ(ui.dialogs.size(), 1u);
    EXPECT_EQ(ui.dialogs[0].title, "Open a Torque Data file");
    EXPECT_EQ(ui.dialogs[0].filter, "Torque Import (*.trq)|*.trq|(*.*)|*.*|");
    EXPECT_EQ(ui.dialogs[0].filterIndex, 1);
    EXPECT_EQ(ui.dialogs[0].fileName, "*.trq");
    // A torque file is no model file: Save keeps writing the model's own.
    EXPECT_EQ(m->File_Path, "/home/user/model.vtr");
    EXPECT_EQ(ui.Last_File_Chosen, path);
    // Torque_File keeps only the file name, not its folder.
    EXPECT_EQ(m->Torque_File, "torque.trq");
    EXPECT_EQ(m->Torque_Data[0], 12.5f);
    EXPECT_EQ(m->Torque_Data[1], -3.75f);
    EXPECT_EQ(m->Torque_Data[2], 0.001f);
    EXPECT_TRUE(m->Torque_Imported);
    EXPECT_FALSE(m->Saved);
    EXPECT_TRUE(hooks.called("EnableSolve"));
    EXPECT_FALSE(hooks.called("ClearTorqueCheck"));
    EXPECT_EQ(hooks.calls.back(), "UpdateStatus");
    EXPECT_EQ(ui.lastText(), "File " + path + " of Torque data successfully read.");
}

TEST_F(TorqueFilesTest, AFileForAnotherNumberOfPositionsIsRefused) {
    auto m = ThreePositions();
    // Thirty-six steps need 37 values, while the golden file's count is for three positions.
    m->N_Steps = 36;
    ui.chosenFiles.push_back(GoldenPath("torque.trq"));
    EXPECT_FALSE(Import_Torque(*m, ui, hooks, 4));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.lastText(), "This file has a different number of data than your current model and is incompatible");
    EXPECT_EQ(ui.messages[0].style, MsgStyle::Exclamation);
    ExpectScreenRestored(*m);
    EXPECT_TRUE(m->Saved);
}

TEST_F(TorqueFilesTest, ValuesEndingEarlyAreReportedAndNothingIsKept) {
    auto m = ThreePositions();
    // The count 2 asks for three values, 0 to 2, but only two follow, so reading Torque_Data(2)
    // runs past the end of the file.
    ui.chosenFiles.push_back(folder.write("short.trq", "2\r\n1.5\r\n2.5\r\n"));
    EXPECT_FALSE(Import_Torque(*m, ui, hooks, 4));
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[0].text, "An error has occurred in the Import_Torque_Data routine");
    EXPECT_EQ(ui.messages[1].text,
              "Error 62   (Input past end of file reading Torque_Data(2))  has occurred in Import_Torque_Data\r\n\r\n");
    ExpectScreenRestored(*m);
}

TEST_F(TorqueFilesTest, CancelShowsNothingAndRestoresTheScreen) {
    auto m = ThreePositions();
    m->Torque_Imported = true;
    // No chosen file means the dialog was cancelled. Torque_Imported starts true to show that the
    // restore clears it.
    EXPECT_FALSE(Import_Torque(*m, ui, hooks, 4));
    EXPECT_TRUE(ui.messages.empty());
    ExpectScreenRestored(*m);
}

TEST_F(TorqueFilesTest, AMissingFileIsReportedByTheImport) {
    auto m = ThreePositions();
    // The path lies inside the folder but was never written.
    ui.chosenFiles.push_back(folder.path("gone.trq"));
    EXPECT_FALSE(Import_Torque(*m, ui, hooks, 4));
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[0].text, "An error has occurred in the Import_Torque routine");
    EXPECT_EQ(ui.messages[1].text.substr(0, 50), "Error 53   (File not found)  has occurred in Impor");
    ExpectScreenRestored(*m);
}

}  // namespace
}  // namespace vantrel
