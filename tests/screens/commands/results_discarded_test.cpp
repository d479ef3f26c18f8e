// Every action that replaces or invalidates the results tells the screens
// once, and an action that was refused or cancelled tells them nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>

#include "command_fixture.h"
#include "kinematics/drives.h"
#include "kinematics/model_change.h"
#include "model/examples.h"
#include "model/units.h"
#include "screens/commands/cognate_commands.h"
#include "screens/commands/file_commands.h"
#include "screens/commands/model_commands.h"
#include "synthesis/synthesis_run.h"

namespace vantrel {
namespace {

// Joins a file name onto the directory named by the VANTREL_GOLDEN_DIR macro, so every case reads
// its input files from that one place.
std::string Golden(const std::string& name) { return std::string(VANTREL_GOLDEN_DIR) + "/" + name; }

class ResultsDiscardedTest : public test::CommandTest {
protected:
    // The default linkage calculated, as the input screen leaves it.
    void SetUp() override {
        // The base fixture's setup runs first, so m, ui and hooks exist before the calculation
        // below uses them.
        CommandTest::SetUp();
        int answer = 0;
        // The setup run must complete, or every case would start without results and the expected
        // counts would mean nothing.
        ASSERT_EQ(Calc_Setup(m, ui, hooks, 3, answer), RunResult::Completed);
        // The flags are set by hand so that each action starts from a model that has results and
        // nothing unsaved.
        m.Calc_Done = true;
        m.Saved = true;
        // Zeroed last, so the notification that the setup calculation itself gives is not counted
        // against the action under test.
        hooks.resultsDiscarded = 0;
    }
};

// One case: a name for printing and for the test's own name, the steps to run on the fixture's
// model, UI and hooks, and how many notifications they must give.
struct Action {
    const char* name;
    // The callable gets the fixture's objects by reference, so what it changes is what the check
    // afterwards reads.
    std::function<void(Model&, test::ScriptedUi&, Hooks&)> run;
    // Exact count: an action that tells the screens twice fails a case that expects one, just as
    // one that tells them nothing does.
    int notifications;
};

// Googletest calls this to print a parameter, so a failure shows the action's name instead of the
// bytes of the struct.
void PrintTo(const Action& a, std::ostream* os) { *os << a.name; }

// Joins the fixture's prepared model with the parameter list, so each action runs against its own
// freshly calculated linkage.
class DiscardingActionTest : public ResultsDiscardedTest, public ::testing::WithParamInterface<Action> {};

TEST_P(DiscardingActionTest, TellsTheScreensExactlyWhenResultsGo) {
    // Runs the action first; any ASSERT inside it stops only the lambda, and its failure is still
    // recorded.
    GetParam().run(m, ui, hooks);
    // Compared with EXPECT_EQ, so a wrong count is reported with both numbers and the case's name.
    EXPECT_EQ(hooks.resultsDiscarded, GetParam().notifications);
}

// The last argument names each case after its name field, so names must stay unique and hold only
// letters, digits or underscores, as googletest requires.
INSTANTIATE_TEST_SUITE_P(
    Actions, DiscardingActionTest,
    ::testing::Values(
        Action{"CalculationSetUp",
               [](Model& m, auto& ui, Hooks& hooks) {
                   // Zero is passed in as the answer; it is a reference, so the call can change
                   // it.
                   int answer = 0;
                   Calc_Setup(m, ui, hooks, 3, answer);
               },
               1},
        Action{"CalculationRefusedStillDropsTheOldResults",
               [](Model& m, auto& ui, Hooks& hooks) {
                   // The count stays one even though this setup is refused: the name says the old
                   // results are dropped all the same.
                   m.L2 = 0;
                   int answer = 0;
                   Calc_Setup(m, ui, hooks, 3, answer);
               },
               1},
        Action{"ImportedDriveCalculation",
               [](Model& m, auto& ui, Hooks& hooks) {
                   // Each file in chosenFiles is what the scripted file dialog hands back.
                   ui.chosenFiles = {Golden("link4.out")};
                   Import_Linkage_Drive(m, ui, hooks);
                   int answer = MsgAnswer::Retry;
                   // Two notifications are expected here, one each for the import and for the
                   // calculation that follows it.
                   Calc_Imported_Drive(m, ui, hooks, answer);
               },
               2},
        Action{"NewConfirmed",
               [](Model& m, auto& ui, Hooks& hooks) {
                   // The queued answer is given to the confirmation that New asks for; Ok lets the
                   // new model replace the results.
                   ui.answers = {MsgAnswer::Ok};
                   File_New(m, ui, hooks);
               },
               1},
        Action{"NewCancelled",
               [](Model& m, auto& ui, Hooks& hooks) {
                   // Cancel leaves the model as it was, so nothing may be reported.
                   ui.answers = {MsgAnswer::Cancel};
                   File_New(m, ui, hooks);
               },
               0},
        Action{"OpenAModelFile",
               [](Model& m, auto& ui, Hooks& hooks) {
                   // A model file from the golden directory, which Open accepts.
                   ui.chosenFiles = {Golden("crank_rocker.vtr")};
                   File_Open(m, ui, hooks);
               },
               1},
        Action{"OpenCancelled", [](Model& m, auto& ui, Hooks& hooks) { File_Open(m, ui, hooks); }, 0},
        Action{"OpenRefused",
               [](Model& m, auto& ui, Hooks& hooks) {
                   // Built under the system temp directory, so the case writes nowhere in the
                   // source tree.
                   const std::string junk = (std::filesystem::temp_directory_path() / "vantrel_junk.vtr").string();
                   // One quoted line that is not a model, so Open reads the file and then refuses
                   // it.
                   std::ofstream(junk) << "\"NOT A MODEL\"\r\n";
                   ui.chosenFiles = {junk};
                   File_Open(m, ui, hooks);
                   // Removed after the call, so reruns start without the file.
                   std::filesystem::remove(junk);
               },
               0},
        Action{"ImportCamMotion",
               [](Model& m, auto& ui, Hooks& hooks) {
                   // A motion file for the cam import, which replaces the results once.
                   ui.chosenFiles = {Golden("four_bar_mm.sva")};
                   Import_Kestrum(m, ui, hooks);
               },
               1},
        Action{"ImportRefused",
               [](Model& m, auto& ui, Hooks& hooks) {
                   // A model file offered to the drive import is refused, so unlike the
                   // imported-drive case above it gives no notification.
                   ui.chosenFiles = {Golden("crank_rocker.vtr")};
                   Import_Linkage_Drive(m, ui, hooks);
               },
               0},
        Action{"UnitChange",
               [](Model& m, auto& ui, Hooks& hooks) { Choose_Unit_System(m, ui, hooks, UnitSystem::CmKgS); },
               1},
        Action{"SameUnitSystem",
               [](Model& m, auto& ui, Hooks& hooks) { Choose_Unit_System(m, ui, hooks, UnitSystem::InLbS); },
               0},
        Action{"CognateLoaded", [](Model& m, auto& ui, Hooks& hooks) { Choose_Cognate(m, ui, hooks, 2); }, 1},
        Action{"CognateOfAParallelogramRefused",
               [](Model& m, auto& ui, Hooks& hooks) {
                   // The flag alone turns the cognate request into a refusal, with the results
                   // left in place.
                   m.Is_Parallelogram = true;
                   Choose_Cognate(m, ui, hooks, 2);
               },
               0},
        Action{"SynthesisedLinkageLoaded",
               [](Model& m, auto& ui, Hooks& hooks) {
                   Testlinkagevtrl(m, hooks, ui);
                   // The synthesis inputs are set after Testlinkagevtrl, so they are the values
                   // Three_Position_Synthesis reads.
                   m.Synth_Type = 3;
                   m.Specified_Pivots = true;
                   // ASSERT_TRUE here returns from the lambda only; the count is then still
                   // checked, and the case fails twice.
                   ASSERT_TRUE(Three_Position_Synthesis(m, ui, hooks));
               },
               1},
        Action{"EditedRunInputs", [](Model& m, auto&, Hooks& hooks) { Edited_Run_Inputs(m, hooks); }, 1},
        Action{"CalculatedExample",
               [](Model& m, auto& ui, Hooks& hooks) { Calculated_Example(m, ui, hooks, Watts); }, 1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vantrel
