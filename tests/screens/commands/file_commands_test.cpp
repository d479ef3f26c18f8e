// The File menu's commands: the unsaved-data question, New, Open, Save and
// Save as, the imports and the exports, through the dialogs' seam and real files.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>

#include "command_fixture.h"
#include "file_size_limit.h"
#include "files/model_file.h"
#include "files/torque_files.h"
#include "kinematics/drives.h"
#include "kinematics/model_change.h"
#include "output/table_file.h"
#include "screens/commands/file_commands.h"
#include "screens/commands/model_commands.h"

namespace vantrel {
namespace {

const char* const UnsavedQuestion = "The current data has not been saved.  Do you want to save it before resetting?";
const char* const ResetConfirmation = "Please confirm your order to reset all variables to their default values";

std::string Golden(const std::string& name) { return std::string(VANTREL_GOLDEN_DIR) + "/" + name; }

class FileCommandTest : public test::CommandTest {
protected:
    // The default linkage calculated, its results not saved.
    void calculate() {
        int answer = 0;
        ASSERT_EQ(Calc_Setup(m, ui, hooks, 3, answer), RunResult::Completed);
        m.Calc_Done = true;
        m.Saved = false;
        ui.messages.clear();
        hooks.calls.clear();
    }
};

TEST_F(FileCommandTest, NewWithUnsavedResultsOffersToSaveThenConfirms) {
    calculate();
    m.L1 = 7;
    ui.answers = {MsgAnswer::Yes, MsgAnswer::Ok};
    ui.chosenFiles = {path("before_new.vtr")};
    EXPECT_TRUE(File_New(m, ui, hooks));
    // The question, the save's own report, the confirmation.
    ASSERT_EQ(ui.messages.size(), 3u);
    EXPECT_EQ(ui.messages[0].text, UnsavedQuestion);
    EXPECT_EQ(ui.messages[0].style, MsgStyle::YesNo);
    EXPECT_EQ(ui.messages[2].text, ResetConfirmation);
    EXPECT_EQ(ui.messages[2].style, MsgStyle::OkCancel);
    ASSERT_EQ(ui.dialogs.size(), 1u);
    EXPECT_EQ(ui.dialogs[0].title, "Save the Model");
    EXPECT_TRUE(std::filesystem::exists(path("before_new.vtr")));
    EXPECT_FLOAT_EQ(m.L1, 2.667f);
    EXPECT_EQ(m.Model_Name, "Model_1");
}

TEST_F(FileCommandTest, NewWithdrawsEveryResultAndTheSavedFlag) {
    calculate();
    m.Dynamics_Done = m.Balance_Done = m.Synth_Done = m.FFT_Done = m.Saved = true;
    ui.answers = {MsgAnswer::Ok};
    ASSERT_TRUE(File_New(m, ui, hooks));
    for (bool flag : {m.Calc_Done, m.Dynamics_Done, m.Balance_Done, m.Synth_Done, m.FFT_Done, m.Saved})
        EXPECT_FALSE(flag);
}

TEST_F(FileCommandTest, NewCancelledKeepsTheModelAndWithoutResultsOnlyConfirms) {
    m.L1 = 7;
    ui.answers = {MsgAnswer::Cancel};
    EXPECT_FALSE(File_New(m, ui, hooks));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, ResetConfirmation);
    EXPECT_EQ(m.L1, 7);
}

TEST_F(FileCommandTest, SaveAsThenSaveThenOpenRoundTrip) {
    calculate();
    ui.chosenFiles = {path("crank.vtr")};
    File_Save(m, ui, hooks);  // not yet saved: asks for a name like Save as
    ASSERT_EQ(ui.dialogs.size(), 1u);
    EXPECT_EQ(ui.dialogs[0].fileName, "Model_1.vtr");
    EXPECT_EQ(ui.dialogs[0].filter, "(*.vtr)|*.vtr");
    EXPECT_TRUE(m.Saved);
    EXPECT_EQ(m.File_Path, path("crank.vtr"));
    EXPECT_EQ(m.Model_Name, "crank");

    m.L2 = 1.2f;
    File_Save(m, ui, hooks);  // saved before: writes silently to the same file
    EXPECT_EQ(ui.dialogs.size(), 1u);
    EXPECT_TRUE(m.Saved);

    m.L2 = 1.5f;
    m.Calc_Done = false;
    ui.messages.clear();
    ui.chosenFiles = {path("crank.vtr")};
    File_Open(m, ui, hooks);
    EXPECT_FLOAT_EQ(m.L2, 1.2f);
    EXPECT_EQ(m.Model_Name, "crank");
    EXPECT_FALSE(m.Saved);
    EXPECT_TRUE(m.From_DiskFile);
    EXPECT_EQ(ui.dialogs.back().title, "Open a model");
    EXPECT_EQ(ui.dialogs.back().filter, "Vantrel (*.vtr)|*.vtr|All (*.*)|*.*|");
    EXPECT_TRUE(hooks.called("ClearInputPicture"));
}

TEST_F(FileCommandTest, OpenClearsTheResultsOnlyOnceAFileWasRead) {
    calculate();
    m.Saved = true;
    m.Is_Cognate = true;
    const float theta = m.Theta[5][0];
    const std::string filePath = m.File_Path;

    File_Open(m, ui, hooks);  // cancelled
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(m.Theta[5][0], theta);
    EXPECT_TRUE(m.Is_Cognate);
    EXPECT_TRUE(m.Calc_Done);

    std::ofstream(path("junk.vtr")) << "\"NOT A MODEL\"\r\n";
    ui.chosenFiles = {path("junk.vtr")};
    File_Open(m, ui, hooks);  // refused by the reader, with its message
    EXPECT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(m.Theta[5][0], theta);
    EXPECT_TRUE(m.Is_Cognate);
    EXPECT_TRUE(m.Calc_Done);
    EXPECT_TRUE(m.Saved);
    EXPECT_EQ(m.File_Path, filePath);

    ui.chosenFiles = {Golden("crank_rocker.vtr")};
    File_Open(m, ui, hooks);
    EXPECT_EQ(m.Theta[5][0], 0);
    EXPECT_FALSE(m.Is_Cognate);
    EXPECT_FALSE(m.Calc_Done);
    EXPECT_EQ(m.File_Path, Golden("crank_rocker.vtr"));
    EXPECT_EQ(m.Model_Name, "crank_rocker");
}

// The headers name the file opened already while the input screen that Open
// shows is up.
TEST_F(FileCommandTest, OpenNamesTheModelAfterItsFileBeforeShowingIt) {
    m.Startup_Flag = false;
    ui.chosenFiles = {Golden("crank_rocker.vtr")};
    File_Open(m, ui, hooks);
    const auto shown = std::find(hooks.calls.begin(), hooks.calls.end(), "ShowInputScreen");
    ASSERT_NE(shown, hooks.calls.end());
    const auto headersBefore = std::count(hooks.calls.begin(), shown, "HeaderChanged");
    ASSERT_GT(headersBefore, 0);
    EXPECT_EQ(hooks.headerNames[headersBefore - 1], "crank_rocker");
}

// Names the user gives are work the model file keeps; the same names again,
// and a name taken from the file saved, are none. Each change reaches the
// headers, and only a change does.
TEST_F(FileCommandTest, TheUsersNamesAreWorkAndAFilesAreNot) {
    ui.chosenFiles = {path("crank.vtr")};
    ASSERT_TRUE(File_Save_As(m, ui, hooks));
    EXPECT_FALSE(Unsaved_Work(m));
    EXPECT_EQ(hooks.headerNames, std::vector<std::string>{"crank"});

    Renamed(m, hooks, Origin::Work, {.User_Name = m.User_Name, .Design_No = m.Design_No, .Model_Name = "crank"});
    EXPECT_FALSE(Unsaved_Work(m));
    EXPECT_EQ(hooks.headerNames.size(), 1u);

    Renamed(m, hooks, Origin::Work, {.Design_No = 2});
    EXPECT_TRUE(Unsaved_Work(m));
    EXPECT_EQ(hooks.headerNames.size(), 2u);
    EXPECT_TRUE(hooks.called("UpdateStatus"));

    ui.chosenFiles = {path("crank.vtr")};
    ASSERT_TRUE(File_Save_As(m, ui, hooks));
    EXPECT_FALSE(Unsaved_Work(m));
    Renamed(m, hooks, Origin::Given, {.File_Path = path("elsewhere.vtr")});
    EXPECT_FALSE(Unsaved_Work(m));
    EXPECT_EQ(hooks.headerNames.size(), 3u);
}

// The cognates of the model that was open must not come back with Cognate 1.
TEST_F(FileCommandTest, AnOpenedModelIsCognateOneOfItsOwnTable) {
    auto other = std::make_unique<Model>(m);
    other->L2 = 1.2f, other->L3 = 2.6f, other->Rpa = 2.1f;
    ASSERT_TRUE(Writefile(*other, path("other.vtr"), ui));
    Choose_Cognate(m, ui, hooks, 2);
    ASSERT_EQ(m.Current_Cognate, 2);

    // The cognate chosen is the user's work: offered for saving, declined.
    ui.answers = {MsgAnswer::No};
    ui.chosenFiles = {path("other.vtr")};
    File_Open(m, ui, hooks);
    ASSERT_EQ(m.L2, 1.2f);
    EXPECT_EQ(m.Current_Cognate, 1);
    EXPECT_EQ(hooks.cognateTicked, 1);
    EXPECT_EQ(m.Cognate[1][2], 1.2f);

    Choose_Cognate(m, ui, hooks, 1);
    EXPECT_EQ(m.L1, other->L1);
    EXPECT_EQ(m.L2, 1.2f);
    EXPECT_EQ(m.L3, 2.6f);
    EXPECT_EQ(m.Rpa, 2.1f);
}

TEST_F(FileCommandTest, FailedSaveLeavesSavedFalseAndTheFileNameAsItWas) {
    calculate();
    ui.chosenFiles = {path("no such folder/model.vtr")};
    EXPECT_FALSE(File_Save_As(m, ui, hooks));
    EXPECT_FALSE(m.Saved);
    EXPECT_EQ(m.Model_Name, "Model_1");
    EXPECT_NE(ui.lastText().find("has occurred in Writefile"), std::string::npos);
}

TEST_F(FileCommandTest, SaveOnAFullDiskKeepsTheOldFile) {
    calculate();
    std::ofstream(path("old.vtr")) << "old";
    ui.chosenFiles = {path("old.vtr")};
    {
        test::FileSizeLimit fullDisk;
        EXPECT_FALSE(File_Save_As(m, ui, hooks));
    }
    EXPECT_EQ(read(path("old.vtr")), "old");
    EXPECT_FALSE(m.Saved);
    EXPECT_EQ(m.Model_Name, "Model_1");
}

TEST_F(FileCommandTest, ExportsWriteTheirFilesAndLeaveTheModelUnsaved) {
    calculate();
    m.Dynamics_Done = true;
    ui.chosenFiles = {path("a.out"), path("a.trq"), path("a.plx")};
    Export_Link4(m, ui);
    Export_Torque(m, ui);
    Export_Pellion(m, ui);
    ASSERT_EQ(ui.dialogs.size(), 3u);
    EXPECT_EQ(ui.dialogs[0].fileName, "Model_1_vtrl.out");
    EXPECT_EQ(ui.dialogs[0].title, "Export Link 4 Data");
    EXPECT_EQ(ui.dialogs[1].fileName, "Model_1_vtrl.trq");
    EXPECT_EQ(ui.dialogs[1].filter, "Link 2 Torque Export (*.trq)|*.trq|(*.*)|*.*|");
    EXPECT_EQ(ui.dialogs[2].fileName, "Model_1.plx");
    for (const char* name : {"a.out", "a.trq", "a.plx"}) EXPECT_FALSE(read(path(name)).empty()) << name;
    EXPECT_FALSE(m.Saved);
    // An exported file is no model file: the header and Save as keep naming
    // the model, and Save does not write into the export.
    EXPECT_EQ(m.Model_Name, "Model_1");
    EXPECT_EQ(m.File_Path, "");
}

// One rule for every file dialog: each starts in the folder of the last file
// chosen in any of them, at first in the model's folder, and records its own
// choice. Walked through all of them, each choosing its file in a folder of
// its own; the open dialogs choose copies of what the save dialogs wrote.
TEST_F(FileCommandTest, EveryFileDialogStartsWhereTheLastFileWasChosen) {
    calculate();
    m.Dynamics_Done = true;
    m.File_Path = path("VANTREL") + "/";
    struct Dialog {
        const char* name;
        std::string file;    // chosen in a folder of the dialog's own
        std::string copyOf;  // what an open dialog's file is a copy of
        std::function<void()> run;
    };
    const Dialog dialogs[] = {
        {"Save as", "model.vtr", "", [&] { File_Save_As(m, ui, hooks); }},
        {"Link 4 export", "link4.out", "", [&] { Export_Link4(m, ui); }},
        {"torque export", "torque.trq", "", [&] { Export_Torque(m, ui); }},
        {"Pellion export", "model.plx", "", [&] { Export_Pellion(m, ui); }},
        {"table file", "table.dat", "", [&] { Save_Table_File(m, ui, ResultTable{}, Table_Facts(m, "", "")); }},
        {"torque import", "torque.trq", "torque export", [&] { Import_Torque(m, ui, hooks, 4); }},
        {"Open", "model.vtr", "Save as", [&] { File_Open(m, ui, hooks); }},
        {"linkage drive import", "link4.out", "Link 4 export", [&] { Import_Linkage_Drive(m, ui, hooks); }},
        {"Kestrum import", "cam.sva", Golden("four_bar_mm.sva"), [&] { Import_Kestrum(m, ui, hooks); }},
    };
    std::map<std::string, std::string> chosen;  // by dialog
    std::string lastFolder = m.File_Path;
    for (const Dialog& dialog : dialogs) {
        const std::filesystem::path own = folder / dialog.name;
        std::filesystem::create_directory(own);
        const std::string file = (own / dialog.file).string();
        if (!dialog.copyOf.empty())
            std::filesystem::copy_file(chosen.count(dialog.copyOf) ? chosen[dialog.copyOf] : dialog.copyOf, file);
        chosen[dialog.name] = file;
        ui.chosenFiles = {file};
        ui.answers.assign(8, MsgAnswer::No);  // no unsaved work saved first
        const std::size_t before = ui.dialogs.size();
        dialog.run();
        ASSERT_EQ(ui.dialogs.size(), before + 1) << dialog.name;
        EXPECT_EQ(ui.dialogs.back().initialDir, lastFolder) << dialog.name;
        EXPECT_EQ(ui.Last_File_Chosen, file) << dialog.name;
        lastFolder = own.string() + "/";
    }
    // Each did its work with the file it chose.
    EXPECT_EQ(m.Calc_Type, 4);
    EXPECT_EQ(m.SVA_File_Name, "cam.sva");
    EXPECT_EQ(m.File_Path, chosen["Open"]);
    EXPECT_FALSE(read(chosen["table file"]).empty());
}

// A drive or torque file read back takes every row as a real position: a run
// with a position the linkage could not be assembled in is refused before
// any dialog, with the count of such positions, and nothing is written.
TEST_F(FileCommandTest, ExportsRefuseARunWithAPositionWithoutASolution) {
    calculate();
    m.Dynamics_Done = true;
    m.Assembled[2] = m.Assembled[3] = false;
    const int positions = m.N_Steps + 1;
    ui.chosenFiles = {path("a.out"), path("a.trq")};
    Export_Link4(m, ui);
    Export_Torque(m, ui);
    EXPECT_TRUE(ui.dialogs.empty());
    ASSERT_EQ(ui.messages.size(), 2u);
    for (const auto& message : ui.messages)
        EXPECT_EQ(message.text, "2 of the " + std::to_string(positions) +
                                    " positions could not be assembled.\rThe export needs every position of the "
                                    "cycle: no file is written.");
    for (const char* name : {"a.out", "a.trq"}) EXPECT_FALSE(std::filesystem::exists(path(name))) << name;
}

// The five-bar file is made from position 0 alone (its phase is the crank
// angle less the coupler's there): a run without a solution at position 0 is
// refused before any dialog; one with positions without a solution further
// on is written.
TEST_F(FileCommandTest, FiveBarExportNeedsASolutionAtTheFirstPosition) {
    calculate();
    const int positions = m.N_Steps + 1;
    m.Assembled[0] = false;
    ui.chosenFiles = {path("a.plx")};
    Export_Pellion(m, ui);
    EXPECT_TRUE(ui.dialogs.empty());
    EXPECT_EQ(ui.lastText(), "1 of the " + std::to_string(positions) +
                                 " positions could not be assembled.\rThe export is made from the first position, "
                                 "which is one of them: no file is written.");
    EXPECT_FALSE(std::filesystem::exists(path("a.plx")));

    m.Assembled[0] = true;
    m.Assembled[2] = false;
    ui.messages.clear();
    Export_Pellion(m, ui);
    EXPECT_EQ(ui.dialogs.size(), 1u);
    EXPECT_FALSE(read(path("a.plx")).empty());
}

// A drive file is no model file: the model's own stays the one Save writes,
// and the next dialog starts in the drive file's folder.
TEST_F(FileCommandTest, ImportsDriveTheLinkageAndARefusedFileChangesNothing) {
    const std::string modelFile = m.File_Path;
    ui.chosenFiles = {Golden("link4.out")};
    Import_Linkage_Drive(m, ui, hooks);
    EXPECT_EQ(ui.dialogs[0].title, "Open a Linkage Drive Data file");
    EXPECT_EQ(m.Calc_Type, 5);
    EXPECT_TRUE(m.Link_Driven);
    EXPECT_EQ(m.SVA_File_Name, "link4.out");
    EXPECT_EQ(m.File_Path, modelFile);
    EXPECT_TRUE(hooks.called("ShowInputScreen"));

    // The imported drive is the user's work: offered for saving, declined.
    ui.answers = {MsgAnswer::No};
    ui.chosenFiles = {Golden("four_bar_mm.sva")};
    Import_Kestrum(m, ui, hooks);
    EXPECT_EQ(ui.dialogs[1].initialDir, std::string(VANTREL_GOLDEN_DIR) + "/");
    EXPECT_EQ(ui.dialogs[1].filter, "Kestrum Export (*.sva)|*.sva|(*.*)|*.*|");
    EXPECT_EQ(m.Calc_Type, 4);
    EXPECT_TRUE(m.Cam_Driven);
    EXPECT_EQ(m.SVA_File_Name, "four_bar_mm.sva");

    std::ofstream(path("bad.out")) << "x\r\n";
    ui.answers = {MsgAnswer::No};
    ui.chosenFiles = {path("bad.out")};
    Import_Linkage_Drive(m, ui, hooks);
    EXPECT_EQ(m.Calc_Type, 4);
    EXPECT_EQ(m.SVA_File_Name, "four_bar_mm.sva");
    EXPECT_EQ(m.File_Path, modelFile);
}

}  // namespace
}  // namespace vantrel
