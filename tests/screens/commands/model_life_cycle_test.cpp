// Every command that puts another linkage, drive or solve input into the
// model, or edits its linkage, leaves nothing behind of the model before: no
// result, no Saved that would let File > Save write over the file saved
// before, and no cognate table of another linkage. Every one that puts
// another linkage in its place, a cognate excepted, first offers to save
// results not saved yet.
// Every command that writes new results withdraws those it replaces and every
// result built on them, and tells the screens.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "command_fixture.h"
#include "dynamics/balancing.h"
#include "dynamics/dynamics_solve.h"
#include "files/model_file.h"
#include "files/torque_files.h"
#include "kinematics/drives.h"
#include "kinematics/model_change.h"
#include "model/examples.h"
#include "model/units.h"
#include "output/fourier_model.h"
#include "screens/commands/file_commands.h"
#include "screens/commands/model_commands.h"
#include "screens/data/mass_property_transfer.h"
#include "synthesis/synthesis_run.h"

namespace vantrel {
namespace {

std::string Golden(const std::string& name) { return std::string(VANTREL_GOLDEN_DIR) + "/" + name; }

const char* const UnsavedQuestion =
    "The current data has not been saved.  Do you want to save it before resetting?";

// Roberts' linkage calculated, its dynamics solved, and saved to a file: a
// user's own model, with everything a command could leave behind.
class ModelLifeCycleTest : public test::CommandTest {
protected:
    std::string savedFile;
    std::string savedText;

    void SetUp() override {
        CommandTest::SetUp();
        Calculated_Example(m, ui, hooks, Roberts);
        ASSERT_TRUE(m.Calc_Done);
        ASSERT_TRUE(Solve_Dynamics(m, ui, hooks));
        savedFile = path("Roberts.vtr");
        ui.chosenFiles = {savedFile};
        ASSERT_TRUE(File_Save_As(m, ui, hooks));
        ASSERT_TRUE(m.Saved);
        savedText = read(savedFile);
        ui.messages.clear();
        ui.dialogs.clear();
    }

    // File > Save, the user cancelling the dialog if one comes: true when
    // one came. The file saved before must be as it was either way.
    bool saveAskedForAName() {
        ui.chosenFiles.clear();
        const auto dialogs = ui.dialogs.size();
        File_Save(m, ui, hooks);
        EXPECT_EQ(read(savedFile), savedText);
        return ui.dialogs.size() == dialogs + 1;
    }

    // The calculated positions are those of the linkage now in the model:
    // crank pin A at L2 from O2, coupler pin B at L3 from A.
    void expectResultsOfTheCurrentLinkage() const {
        for (int i = 0; i <= m.N_Steps; ++i) {
            if (!m.Assembled[i]) continue;
            const auto& A = m.Pos[i][0];
            const auto& B = m.Pos[i][1];
            EXPECT_NEAR(std::hypot(A[0], A[1]), m.L2, 1e-3 * m.L2) << "position " << i;
            EXPECT_NEAR(std::hypot(B[0] - A[0], B[1] - A[1]), m.L3, 1e-3 * m.L3) << "position " << i;
        }
    }

    // The linkage in the model is row `row` of its cognate table.
    void expectCognateRow(int row) const {
        EXPECT_EQ(m.Current_Cognate, row);
        EXPECT_FLOAT_EQ(m.Cognate[row][1], m.L1);
        EXPECT_FLOAT_EQ(m.Cognate[row][2], m.L2);
        EXPECT_FLOAT_EQ(m.Cognate[row][3], m.L3);
        EXPECT_FLOAT_EQ(m.Cognate[row][4], m.L4);
    }

    // Roberts' example loaded again over the saved file: calculated, not saved.
    void unsave() {
        Calculated_Example(m, ui, hooks, Roberts);
        ASSERT_TRUE(m.Calc_Done && !m.Saved);
        ui.messages.clear();
        ui.dialogs.clear();
    }

    bool asked() const {
        return std::any_of(ui.messages.begin(), ui.messages.end(),
                           [](const test::ShownMessage& shown) { return shown.text == UnsavedQuestion; });
    }

    std::string writeFile(const std::string& name, const std::string& text) const {
        std::ofstream(path(name), std::ios::binary) << text;
        return path(name);
    }
};

struct Command {
    const char* name;
    std::function<void(Model&, test::ScriptedUi&, Hooks&, const std::string& folder)> run;
    bool calculates;  // an example is calculated as it loads
};

void PrintTo(const Command& c, std::ostream* os) { *os << c.name; }

class AnotherLinkageTest : public ModelLifeCycleTest, public ::testing::WithParamInterface<Command> {};
// The commands that put another linkage in the model's place; an edit keeps
// the user's own linkage and asks nothing.
class UnsavedQuestionTest : public AnotherLinkageTest {};

TEST_P(AnotherLinkageTest, LeavesNothingOfTheModelBefore) {
    const float robertsL3 = m.L3;
    GetParam().run(m, ui, hooks, folder.string());
    ASSERT_NE(m.L3, robertsL3) << "the command did not bring another linkage";

    EXPECT_FALSE(m.Saved);
    EXPECT_FALSE(m.Dynamics_Done || m.Balance_Done || m.FFT_Done);
    EXPECT_EQ(m.Calc_Done, GetParam().calculates);
    if (m.Calc_Done) expectResultsOfTheCurrentLinkage();
    expectCognateRow(1);

    EXPECT_TRUE(saveAskedForAName());
}

// Over results not saved the command asks first. Yes saves the linkage
// before (read back, it is Roberts'), then the command goes on.
TEST_P(UnsavedQuestionTest, YesSavesUnsavedWorkFirst) {
    unsave();
    const float robertsL3 = m.L3;
    const std::string before = path("before.vtr");
    ui.answers = {MsgAnswer::Yes};
    ui.chosenFiles = {before};
    GetParam().run(m, ui, hooks, folder.string());
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_EQ(ui.messages.front().text, UnsavedQuestion);
    EXPECT_NE(m.L3, robertsL3);

    auto file = std::make_unique<Model>(m);
    Hooks none;
    test::ScriptedUi quiet;
    ASSERT_TRUE(Readfile(*file, before, quiet, none).read);
    EXPECT_EQ(file->L3, robertsL3);
}

// No goes on without saving: no save dialog.
TEST_P(UnsavedQuestionTest, NoReplacesUnsavedWorkUnsaved) {
    unsave();
    const float robertsL3 = m.L3;
    ui.answers = {MsgAnswer::No};
    GetParam().run(m, ui, hooks, folder.string());
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_EQ(ui.messages.front().text, UnsavedQuestion);
    EXPECT_NE(m.L3, robertsL3);
    for (const FileDialogRequest& dialog : ui.dialogs) EXPECT_NE(dialog.title, "Save the Model");
}

const std::vector<Command> LinkageReplacements{
    Command{"GrashofExample", [](Model& m, auto& ui, Hooks& h, auto&) { Calculated_Example(m, ui, h, Testlinkage_old); },
            true},
    Command{"HoekensExample", [](Model& m, auto& ui, Hooks& h, auto&) { Calculated_Example(m, ui, h, Hoekens); },
            true},
    // Whether each command went on is read from the model it leaves.
    Command{"SynthesisTestLinkage",
            [](Model& m, auto& ui, Hooks& h, auto&) { static_cast<void>(Synthesis_Test_Linkage(m, ui, h)); }, false},
    Command{"SynthesisedLinkage",
            [](Model& m, auto& ui, Hooks& h, auto&) {
                if (Synthesis_Test_Linkage(m, ui, h)) {
                    ASSERT_TRUE(Three_Position_Synthesis(m, ui, h));
                }
            },
            false},
    Command{"FileNew",
            [](Model& m, auto& ui, Hooks& h, auto&) {
                ui.answers.push_back(MsgAnswer::Ok);
                File_New(m, ui, h);
            },
            false},
    Command{"FileOpen",
            [](Model& m, auto& ui, Hooks& h, auto&) {
                ui.chosenFiles.push_back(Golden("crank_rocker.vtr"));
                File_Open(m, ui, h);
            },
            false},
    Command{"KestrumImport",
            [](Model& m, auto& ui, Hooks& h, auto&) {
                ui.chosenFiles.push_back(Golden("four_bar_mm.sva"));
                Import_Kestrum(m, ui, h);
            },
            false}};

const Command CouplerEdited{"CouplerEdited",
                            [](Model& m, auto& ui, Hooks& h, auto&) {
                                m.L3 = 1.25f;
                                Edited_Linkage(m, ui, h);
                            },
                            false};

std::vector<Command> EveryLinkageChange() {
    std::vector<Command> all = LinkageReplacements;
    all.push_back(CouplerEdited);
    return all;
}

// Every command that asks, and whether the save it offers is cancelled or
// fails.
class SaveOfferedFirstTest : public ModelLifeCycleTest,
                             public ::testing::WithParamInterface<std::tuple<Command, bool>> {};

// Yes to saving, then Cancel in the Save dialog, or a save that fails: the
// question has no Cancel of its own, so the command stops there, and the
// user's model, its results and its work stay as they were.
TEST_P(SaveOfferedFirstTest, StopsTheCommandWhenTheSaveIsCancelledOrFails) {
    const auto& [command, cancelled] = GetParam();
    unsave();
    const float robertsL3 = m.L3;
    const int drive = m.Calc_Type;
    ui.answers = {MsgAnswer::Yes};
    ui.chosenFiles = {cancelled ? std::nullopt : std::optional(path("no such folder/x.vtr"))};
    command.run(m, ui, hooks, folder.string());
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_EQ(ui.messages.front().text, UnsavedQuestion);
    ASSERT_EQ(ui.dialogs.size(), 1u);
    EXPECT_EQ(ui.dialogs.front().title, "Save the Model");
    EXPECT_EQ(m.L3, robertsL3);
    EXPECT_EQ(m.Calc_Type, drive);
    EXPECT_TRUE(m.Calc_Done);
    EXPECT_TRUE(Unsaved_Work(m));
    EXPECT_FALSE(std::filesystem::exists(path("no such folder/x.vtr")));
}

const Command LinkageDriveImport{"LinkageDriveImport",
                                 [](Model& m, auto& ui, Hooks& h, auto&) {
                                     ui.chosenFiles.push_back(Golden("link4.out"));
                                     Import_Linkage_Drive(m, ui, h);
                                 },
                                 false};

std::vector<Command> EveryCommandThatAsks() {
    std::vector<Command> all = LinkageReplacements;
    all.push_back(LinkageDriveImport);
    return all;
}

// Over the model opened from its file, another linkage came from a file
// only when a model file gave it: the status then says "DiskFile", and the
// animation screen takes no circuit for it.
class CameFromAFileTest : public AnotherLinkageTest {};

TEST_P(CameFromAFileTest, OnlyWhenAModelFileGaveIt) {
    ui.chosenFiles = {savedFile};
    File_Open(m, ui, hooks);
    ASSERT_TRUE(m.From_DiskFile);
    GetParam().run(m, ui, hooks, folder.string());
    EXPECT_EQ(m.From_DiskFile, std::string(GetParam().name) == "FileOpen");
}

std::vector<Command> EveryOtherLinkage() {
    std::vector<Command> all = LinkageReplacements;
    for (const int cognate : {2, 3})
        all.push_back({cognate == 2 ? "Cognate2" : "Cognate3",
                       [cognate](Model& m, auto& ui, Hooks& h, auto&) { Choose_Cognate(m, ui, h, cognate); }, false});
    return all;
}

INSTANTIATE_TEST_SUITE_P(Commands, AnotherLinkageTest, ::testing::ValuesIn(EveryLinkageChange()));
INSTANTIATE_TEST_SUITE_P(Commands, CameFromAFileTest, ::testing::ValuesIn(EveryOtherLinkage()));
INSTANTIATE_TEST_SUITE_P(Commands, UnsavedQuestionTest, ::testing::ValuesIn(LinkageReplacements));
INSTANTIATE_TEST_SUITE_P(Commands, SaveOfferedFirstTest,
                         ::testing::Combine(::testing::ValuesIn(EveryCommandThatAsks()), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "Cancelled" : "Failed");
                         });

TEST_F(ModelLifeCycleTest, ACognateIsTheCurrentRowOfTheTableItCameFrom) {
    const auto table = m.Cognate;
    Choose_Cognate(m, ui, hooks, 2);
    EXPECT_FALSE(m.Saved || m.Calc_Done || m.Dynamics_Done);
    expectCognateRow(2);
    EXPECT_EQ(hooks.cognateTicked, 2);
    EXPECT_TRUE(m.Cognate == table);
    EXPECT_TRUE(saveAskedForAName());
}

// The user's linkage stays cognate 1 of the table: nothing is lost.
TEST_F(ModelLifeCycleTest, ACognateOfUnsavedWorkAsksNothing) {
    unsave();
    Choose_Cognate(m, ui, hooks, 2);
    EXPECT_EQ(m.Current_Cognate, 2);
    EXPECT_FALSE(asked());
}

// Roberts' cognate 2 (3, 1.5, 1.5, 1.5) with its crank edited to 0.9: the
// edited linkage is cognate 1, and cognate 2 is its own by Roberts' similar
// triangles: ground L1 Rpa / L3, links Rpa, L2 Rpa / L3 and L4 Rpa / L3.
TEST_F(ModelLifeCycleTest, AnEditedCognateIsCognateOneWithCognatesOfItsOwn) {
    Choose_Cognate(m, ui, hooks, 2);
    ASSERT_FLOAT_EQ(m.L1, 3);
    m.L2 = 0.9f;
    Edited_Linkage(m, ui, hooks);
    EXPECT_FALSE(m.Is_Cognate);
    expectCognateRow(1);
    EXPECT_EQ(hooks.cognateTicked, 1);
    EXPECT_TRUE(m.Design_Changed);

    const float k = m.Rpa / m.L3;
    EXPECT_NEAR(m.Cognate[2][1], m.L1 * k, 1e-4f);
    std::vector<float> links{m.Cognate[2][2], m.Cognate[2][3], m.Cognate[2][4]};
    std::vector<float> expected{m.Rpa, m.L2 * k, m.L4 * k};
    std::sort(links.begin(), links.end());
    std::sort(expected.begin(), expected.end());
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(links[i], expected[i], 1e-4f) << "link " << i;
    EXPECT_TRUE(saveAskedForAName());
}

TEST_F(ModelLifeCycleTest, AnImportedDriveWithdrawsEveryResult) {
    ui.chosenFiles = {Golden("link4.out")};
    Import_Linkage_Drive(m, ui, hooks);
    ASSERT_EQ(m.Calc_Type, 5);
    EXPECT_FALSE(m.Saved || m.Calc_Done || m.Dynamics_Done || m.Balance_Done);
    EXPECT_TRUE(saveAskedForAName());
}

// 37 positions of 50 lb-in for the torque import of link 4.
class TorqueInputTest : public ModelLifeCycleTest {
protected:
    void SetUp() override {
        ModelLifeCycleTest::SetUp();
        std::string text = std::to_string(m.N_Steps) + "\r\n";
        for (int i = 0; i <= m.N_Steps; ++i) text += "50\r\n";
        ui.chosenFiles = {writeFile("fifty.trq", text)};
    }
};

TEST_F(TorqueInputTest, AnImportedTorqueWithdrawsTheSolveButNotTheRun) {
    ASSERT_TRUE(Import_Torque(m, ui, hooks, 4));
    EXPECT_TRUE(m.Calc_Done);
    EXPECT_FALSE(m.Dynamics_Done || m.Balance_Done || m.Saved);
    EXPECT_GT(hooks.resultsDiscarded, 0);
    EXPECT_TRUE(saveAskedForAName());
}

TEST_F(TorqueInputTest, ACancelledImportChangesNothing) {
    ui.chosenFiles = {std::nullopt};
    EXPECT_FALSE(Import_Torque(m, ui, hooks, 4));
    EXPECT_TRUE(m.Dynamics_Done && m.Saved);
}

// A data file is no model file. After an import of one, refused or read,
// File > Save writes the model's own file or asks for a name, and never
// writes over the data file; the next dialog starts where it was chosen.
TEST_F(TorqueInputTest, ARefusedImportLeavesSaveWritingTheModelFile) {
    std::filesystem::create_directory(path("data"));
    const std::string other = "3\r\n1\r\n2\r\n3\r\n4\r\n";
    const std::string torqueFile = writeFile("data/other_run.trq", other);
    ui.chosenFiles = {torqueFile};
    ASSERT_FALSE(Import_Torque(m, ui, hooks, 4));
    ASSERT_TRUE(m.Saved);
    EXPECT_EQ(m.File_Path, savedFile);

    File_Save(m, ui, hooks);
    EXPECT_EQ(read(torqueFile), other);
    // Written again as it was, but for its date and time (items 6 and 7).
    const auto items = [](const std::string& text) {
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        lines.erase(lines.begin() + 5, lines.begin() + 7);
        return lines;
    };
    EXPECT_EQ(items(read(savedFile)), items(savedText));
}

TEST_F(TorqueInputTest, AReadImportKeepsTheModelFile) {
    std::filesystem::create_directory(path("data"));
    const std::string torqueFile = writeFile("data/fifty.trq", read(*ui.chosenFiles.front()));
    ui.chosenFiles = {torqueFile};
    ASSERT_TRUE(Import_Torque(m, ui, hooks, 4));
    EXPECT_EQ(m.File_Path, savedFile);
    EXPECT_EQ(m.Model_Name, "Roberts");
    EXPECT_TRUE(saveAskedForAName());
    EXPECT_EQ(ui.dialogs.back().initialDir, path("data") + "/");
}

TEST_F(ModelLifeCycleTest, AnImportedDriveKeepsTheModelFile) {
    ui.chosenFiles = {Golden("link4.out")};
    Import_Linkage_Drive(m, ui, hooks);
    ASSERT_EQ(m.Calc_Type, 5);
    EXPECT_EQ(m.File_Path, savedFile);
    EXPECT_TRUE(saveAskedForAName());
    EXPECT_EQ(ui.dialogs.back().initialDir, std::string(VANTREL_GOLDEN_DIR) + "/");
}

// The saved model changed by the user, with no run after it: work no file
// holds, which withdraws the results.
struct UsersChange {
    const char* name;
    std::function<void(Model&, test::ScriptedUi&, Hooks&)> run;
};

void PrintTo(const UsersChange& c, std::ostream* os) { *os << c.name; }

class UsersWorkTest : public ModelLifeCycleTest, public ::testing::WithParamInterface<UsersChange> {};

// New offers it for saving, and the file saved then holds it, uncalculated.
TEST_P(UsersWorkTest, IsOfferedForSavingByNew) {
    GetParam().run(m, ui, hooks);
    ASSERT_FALSE(m.Calc_Done);
    const std::array<float, 4> lengths{m.L1, m.L2, m.L3, m.L4};
    const int units = m.Units;
    ui.messages.clear();
    ui.answers = {MsgAnswer::Yes, MsgAnswer::Ok};
    ui.chosenFiles = {path("work.vtr")};
    ASSERT_TRUE(File_New(m, ui, hooks));
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_EQ(ui.messages.front().text, UnsavedQuestion);

    auto file = std::make_unique<Model>(m);
    Hooks none;
    test::ScriptedUi quiet;
    ASSERT_TRUE(Readfile(*file, path("work.vtr"), quiet, none).read);
    EXPECT_EQ((std::array<float, 4>{file->L1, file->L2, file->L3, file->L4}), lengths);
    EXPECT_EQ(file->Units, units);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, UsersWorkTest,
    ::testing::Values(UsersChange{"LinkEdited",
                                  [](Model& m, auto& ui, Hooks& h) {
                                      m.L2 = 0.4f;
                                      Edited_Linkage(m, ui, h);
                                  }},
                      UsersChange{"UnitsConverted",
                                  [](Model& m, auto& ui, Hooks& h) { Choose_Unit_System(m, ui, h, UnitSystem::MKgS); }},
                      UsersChange{"CognateChosen",
                                  [](Model& m, auto& ui, Hooks& h) { Choose_Cognate(m, ui, h, 2); }}));

// Text typed into a box withdraws the results it no longer matches, but it
// is no work until the box commits it: after a save as after an Open, Saved
// stays and nothing is offered for saving.
TEST_F(ModelLifeCycleTest, TextOnlyTypedIsNoWork) {
    for (const char* after : {"a save", "an Open"}) {
        SCOPED_TRACE(after);
        const bool saved = m.Saved;
        Edited_Run_Inputs(m, hooks, Edit::Typed);
        EXPECT_FALSE(m.Calc_Done);
        EXPECT_EQ(m.Saved, saved);
        EXPECT_FALSE(Unsaved_Work(m));
        ui.chosenFiles = {savedFile};
        File_Open(m, ui, hooks);
    }
}

// A setting the file keeps given another value is work; the same value again
// is none.
TEST_F(ModelLifeCycleTest, ASettingTheFileKeepsIsWorkWhenItChanges) {
    Edited_Setting(m, hooks, m.Trace_Opt, m.Trace_Opt);
    EXPECT_FALSE(Unsaved_Work(m));
    Edited_Setting(m, hooks, m.Zoom, m.Zoom * 1.1f);
    EXPECT_TRUE(Unsaved_Work(m));
    EXPECT_TRUE(m.Calc_Done && m.Dynamics_Done);
}

// A model as a file, New or a save left it holds nothing to offer, and a
// box refused leaves it so.
TEST_F(ModelLifeCycleTest, AModelSavedOpenedOrNewAsksNothing) {
    const auto newAsks = [this] {
        ui.messages.clear();
        ui.answers = {MsgAnswer::Ok};
        EXPECT_TRUE(File_New(m, ui, hooks));
        return asked();
    };
    EXPECT_FALSE(newAsks()) << "saved";
    EXPECT_FALSE(newAsks()) << "new";
    ui.chosenFiles = {savedFile};
    File_Open(m, ui, hooks);
    ASSERT_EQ(m.File_Path, savedFile);
    EXPECT_FALSE(newAsks()) << "opened";
    ui.chosenFiles = {savedFile};
    File_Open(m, ui, hooks);
    EXPECT_EQ(Store_Mass_Property(m, ui, MassPropRow::Frict, 3, "abc"), BoxStored::Refused);
    EXPECT_FALSE(newAsks()) << "refused box";
}

// Roberts' example with every result there is: the run, its dynamics, its
// balancing with the counterweights it needs, and the spectrum of Omega3.
class NewResultsTest : public ModelLifeCycleTest {
protected:
    void SetUp() override {
        ModelLifeCycleTest::SetUp();
        ASSERT_TRUE(Berkof_Setup(m, ui) && Default_Counterweights(m, ui));
        ASSERT_TRUE(Berkof_Calc(m, ui, hooks, m.Bal_Mass, m.Bal_Radius));
        Transform("Omega3");
        ASSERT_TRUE(m.Calc_Done && m.Dynamics_Done && m.Balance_Done && m.FFT_Done);
        hooks.resultsDiscarded = 0;
        hooks.calls.clear();
    }

public:
    // The Fourier screen's pick of a function, which transforms it at once.
    void Transform(const std::string& function) {
        FourierModel fourier(hooks);
        fourier.Activate(m);
        fourier.Function_Picked(m, ui, function);
    }
};

struct ResultsCommand {
    const char* name;
    std::function<void(NewResultsTest&, Model&, test::ScriptedUi&, Hooks&)> run;
    ResultSet replaced;
    bool succeeds;
};

void PrintTo(const ResultsCommand& c, std::ostream* os) { *os << c.name; }

class ResultsCommandTest : public NewResultsTest, public ::testing::WithParamInterface<ResultsCommand> {};

// The results below those replaced stand; those replaced stand again only
// when the command succeeded; every result built on them is gone, and the
// screens and the home status were told.
TEST_P(ResultsCommandTest, WithdrawsWhatItReplacesAndTellsTheScreens) {
    const ResultsCommand& command = GetParam();
    command.run(*this, m, ui, hooks);
    const bool held[] = {m.Calc_Done, m.Dynamics_Done, m.Balance_Done, m.FFT_Done};
    for (ResultSet set : {ResultSet::Run, ResultSet::Dynamics, ResultSet::Balancing, ResultSet::Spectrum}) {
        const bool expected = set < command.replaced || (set == command.replaced && command.succeeds);
        EXPECT_EQ(held[static_cast<int>(set)], expected) << "result set " << static_cast<int>(set);
    }
    // A spectrum withdrawn leaves none of its rows behind.
    if (!m.FFT_Done) {
        for (int harmonic : {0, 1, MaxStep}) EXPECT_EQ(m.FFT_Out[harmonic], (std::array<float, 4>{})) << harmonic;
    }
    EXPECT_GE(hooks.resultsDiscarded, 1);
    EXPECT_TRUE(hooks.called("UpdateStatus"));
    if (m.Calc_Done) expectResultsOfTheCurrentLinkage();
}

// Saved with all those results, the model holds no work. A command's new
// results, once in, are work no file holds; a command refused or failed
// leaves the model as the file holds it, and a spectrum is never saved.
TEST_P(ResultsCommandTest, IsWorkOnlyOnceItsResultsAreIn) {
    ui.chosenFiles = {savedFile};
    ASSERT_TRUE(File_Save_As(m, ui, hooks));
    ASSERT_FALSE(Unsaved_Work(m));
    const ResultsCommand& command = GetParam();
    command.run(*this, m, ui, hooks);
    EXPECT_EQ(Unsaved_Work(m), command.succeeds && command.replaced != ResultSet::Spectrum);
    EXPECT_EQ(m.Saved, !Unsaved_Work(m));
}

INSTANTIATE_TEST_SUITE_P(
    Commands, ResultsCommandTest,
    ::testing::Values(
        ResultsCommand{"Calculate",
                       [](auto&, Model& m, auto& ui, Hooks& h) {
                           int answer = 0;
                           ASSERT_EQ(Calc_Setup(m, ui, h, 3, answer), RunResult::Completed);
                       },
                       ResultSet::Run, true},
        ResultsCommand{"CalculateRefused",
                       [](auto&, Model& m, auto& ui, Hooks& h) {
                           m.L2 = 0;
                           int answer = 0;
                           ASSERT_EQ(Calc_Setup(m, ui, h, 3, answer), RunResult::Refused);
                       },
                       ResultSet::Run, false},
        ResultsCommand{"ImportedDriveRun",
                       [](auto&, Model& m, auto& ui, Hooks& h) {
                           // The balanced results are not saved: No to saving them.
                           ui.answers = {MsgAnswer::No};
                           ui.chosenFiles = {Golden("link4.out")};
                           Import_Linkage_Drive(m, ui, h);
                           ASSERT_EQ(m.Calc_Type, 5);
                           // The import withdrew every result: the run alone
                           // must withdraw those it finds.
                           m.Calc_Done = m.Dynamics_Done = m.Balance_Done = m.FFT_Done = true;
                           int answer = MsgAnswer::Retry;
                           ASSERT_EQ(Calc_Imported_Drive(m, ui, h, answer), RunResult::Completed);
                       },
                       ResultSet::Run, true},
        ResultsCommand{"Solve",
                       [](auto&, Model& m, auto& ui, Hooks& h) {
                           m.Mass[3] *= 2;
                           ASSERT_TRUE(Solve_Dynamics(m, ui, h));
                       },
                       ResultSet::Dynamics, true},
        ResultsCommand{"SolveFailed",
                       [](auto&, Model& m, auto& ui, Hooks& h) {
                           m.Mass[3] = 3e38f;
                           ASSERT_FALSE(Solve_Dynamics(m, ui, h));
                       },
                       ResultSet::Dynamics, false},
        ResultsCommand{"Balance",
                       [](auto&, Model& m, auto& ui, Hooks& h) {
                           m.Bal_Mass[2] *= 2;
                           ASSERT_TRUE(Berkof_Calc(m, ui, h, m.Bal_Mass, m.Bal_Radius));
                       },
                       ResultSet::Balancing, true},
        ResultsCommand{"BalanceFailed",
                       [](auto&, Model& m, auto& ui, Hooks& h) {
                           m.Bal_Mass[2] = m.Bal_Radius[2] = 3e38f;
                           ASSERT_FALSE(Berkof_Calc(m, ui, h, m.Bal_Mass, m.Bal_Radius));
                       },
                       ResultSet::Balancing, false},
        ResultsCommand{"Transform",
                       [](NewResultsTest& test, Model&, auto&, Hooks&) { test.Transform("Omega4"); },
                       ResultSet::Spectrum, true},
        ResultsCommand{"TransformOfNoFunction",
                       [](NewResultsTest& test, Model&, auto&, Hooks&) { test.Transform(""); },
                       ResultSet::Spectrum, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vantrel
