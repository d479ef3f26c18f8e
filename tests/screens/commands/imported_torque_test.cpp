// A torque imported for link 4 holds one value for each position of the run
// it was imported for, and applies to any run of as many positions: Solve
// applies it at every one. A command that gives the model a run of another
// number of positions withdraws it and tells the user; Solve then applies
// no torque at any position.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "command_fixture.h"
#include "dynamics/dynamics_solve.h"
#include "files/model_file.h"
#include "files/motion_files.h"
#include "files/torque_files.h"
#include "kinematics/drives.h"
#include "model/crank_range.h"
#include "model/examples.h"
#include "screens/commands/file_commands.h"
#include "screens/commands/model_commands.h"
#include "synthesis/synthesis_run.h"

namespace vantrel {
namespace {

constexpr float Imported = 100;  // lb-in on link 4 at every position

// A torque file of `positions` values of `torque`, as the export writes one.
std::string TorqueText(int positions, float torque) {
    std::string text = std::to_string(positions - 1) + "\r\n";
    for (int i = 0; i < positions; ++i) text += std::to_string(torque) + "\r\n";
    return text;
}

// The crank turned by a cam follower at 10 rad/s through 0..360 degrees in
// `positions` rows: a cam and its follower only, in the model's unit system.
std::string CamText(int positions) {
    std::string text = "2\r\n1\r\n0\r\n2.5\r\n1\r\n.25\r\n0\r\n2\r\n.01\r\n\"Kestrum\"\r\n1\r\n";
    for (int i = 0; i < 7; ++i) text += "\"\"\r\n";
    text += std::to_string(positions) + "\r\n";
    for (int i = 0; i < positions; ++i) text += std::to_string(360.0 * i / (positions - 1)) + ", 10, 0\r\n";
    return text;
}

// The Grashof example (positions 0..36, the link 4 torque typed 0) with 100
// lb-in imported for link 4 at each of its 37 positions.
class ImportedTorqueTest : public test::CommandTest {
protected:
    void SetUp() override {
        CommandTest::SetUp();
        Calculated_Example(m, ui, hooks, Testlinkage_old);
        ASSERT_EQ(m.N_Steps, 36);
        ASSERT_EQ(m.Ext_Torque[4], 0);
        ASSERT_GT(m.Inertia[4], 0);
        importTorque(37);
        ASSERT_TRUE(m.Torque_Imported);
        ui.messages.clear();
        hooks.calls.clear();
    }

    std::string write(const std::string& name, const std::string& text) const {
        std::ofstream(path(name), std::ios::binary) << text;
        return path(name);
    }

    bool importTorque(int positions) {
        ui.chosenFiles = {write("torque.trq", TorqueText(positions, Imported))};
        return Import_Torque(m, ui, hooks, 4);
    }

    // The program's own export of link 4's motion: the Grashof example run
    // over 0..360 degrees in steps of `step`.
    std::string exportedLink4(const char* step) {
        auto other = std::make_unique<Model>(*model);
        test::ScriptedUi quiet;
        Read_Crank_Inputs(*other, {"0", "360", step, "10"});
        int answer = 0;
        EXPECT_EQ(Crankangle(*other, quiet, answer), RunResult::Completed);
        EXPECT_TRUE(Export_Link4_to_File(*other, path("link4.out"), quiet));
        return path("link4.out");
    }

    void calculateImportedDrive() {
        int answer = 0;
        ASSERT_EQ(Calc_Imported_Drive(m, ui, hooks, answer), RunResult::Completed);
        ASSERT_TRUE(m.Calc_Done);
    }

    // The one notice of the withdrawal, with both counts.
    void expectToldOfRows(int values, int positions) {
        ASSERT_EQ(withdrawalNotices(), 1u);
        const auto& notice = hooks.torqueNotices.back();
        EXPECT_EQ(notice.values, values);
        EXPECT_EQ(notice.positions, positions);
    }

    std::size_t withdrawalNotices() const {
        return std::ranges::count(hooks.torqueNotices, TorqueFate::Withdrawn, &test::CommandHooks::TorqueNotice::fate);
    }

    void expectWithdrawn() const {
        EXPECT_FALSE(m.Torque_Imported);
        EXPECT_EQ(withdrawalNotices(), 1u) << "the dynamics screen keeps its tick, and the user is not told";
    }

    // Solves the run and, beside it, the same run with the tick cleared.
    std::unique_ptr<Model> solveWithAndWithoutTheTick() {
        EXPECT_TRUE(Solve_Dynamics(m, ui, hooks));
        auto without = std::make_unique<Model>(*model);
        without->Torque_Imported = false;
        test::ScriptedUi quiet;
        EXPECT_TRUE(Solve_Dynamics(*without, quiet, hooks));
        return without;
    }

    // With no load on link 4, the torque that turns it is its own inertia's,
    // -I4 alpha4, at every position; and the driving torque is that of the
    // run solved with the tick cleared.
    void expectNoTorqueOnLink4() {
        if (!m.Calc_Done) return;
        const auto without = solveWithAndWithoutTheTick();
        for (int i = 0; i <= m.N_Steps; ++i) {
            if (!m.Assembled[i]) continue;
            const float inertial = -m.Inertia[4] * m.Alpha[i][2];
            EXPECT_NEAR(m.Torque[i][2], inertial, 1e-4f * (1 + std::abs(inertial))) << "position " << i;
            EXPECT_FLOAT_EQ(m.Torque[i][0], without->Torque[i][0]) << "position " << i;
        }
    }

    // Power balance: the torque T4 on link 4 does work T4 w4, which the driver
    // takes up, so that the driving torque differs from the run without it by
    // dT12 with dT12 w2 + T4 w4 = 0. The links and pins do no work of their own.
    void expectImportedTorqueAtEveryPosition() {
        const auto without = solveWithAndWithoutTheTick();
        int checked = 0;
        for (int i = 0; i <= m.N_Steps; ++i) {
            if (!m.Assembled[i]) continue;
            const double power = double(m.Torque[i][0] - without->Torque[i][0]) * m.Omega[i][0];
            const double expected = -double(Imported) * m.Omega[i][2];
            EXPECT_NEAR(power, expected, 2e-3 * (1 + std::abs(expected))) << "position " << i;
            EXPECT_NEAR(m.Torque[i][2] - without->Torque[i][2], Imported, 1e-2f) << "position " << i;
            ++checked;
        }
        EXPECT_EQ(checked, m.N_Steps + 1);
    }
};

// The steps of the report: the link 4 export of a run of 73 positions
// imported as the drive, and Calculate. The torque of 37 values would act at
// positions 0..36 and not at 37..72.
TEST_F(ImportedTorqueTest, ALinkageDriveOfAnotherNumberOfPositionsWithdrawsTheTorque) {
    ui.answers = {MsgAnswer::No};
    ui.chosenFiles = {exportedLink4("5")};
    Import_Linkage_Drive(m, ui, hooks);
    ASSERT_EQ(m.Calc_Type, 5);
    ASSERT_EQ(m.N_Steps, 72);
    expectWithdrawn();
    expectToldOfRows(37, 73);

    calculateImportedDrive();
    expectNoTorqueOnLink4();

    // A torque of 73 values fits the new run and acts at every position.
    ASSERT_TRUE(importTorque(73));
    calculateImportedDrive();
    expectImportedTorqueAtEveryPosition();
}

TEST_F(ImportedTorqueTest, ACamDriveOfAnotherNumberOfPositionsWithdrawsTheTorque) {
    ui.answers = {MsgAnswer::No};
    ui.chosenFiles = {write("cam.sva", CamText(73))};
    Import_Kestrum(m, ui, hooks);
    ASSERT_EQ(m.Calc_Type, 4);
    ASSERT_EQ(m.N_Steps, 72);
    expectWithdrawn();
    expectToldOfRows(37, 73);

    calculateImportedDrive();
    expectNoTorqueOnLink4();
}

// Rows of the same number of positions fit the imported drive, which keeps
// them through its calculation: the torque acts at every position.
TEST_F(ImportedTorqueTest, AnImportedDriveOfAsManyPositionsKeepsTheTorque) {
    const std::pair<const char*, std::function<void()>> imports[] = {
        {"linkage drive",
         [this] {
             ui.chosenFiles = {exportedLink4("10")};
             Import_Linkage_Drive(m, ui, hooks);
         }},
        {"cam drive",
         [this] {
             ui.chosenFiles = {write("cam.sva", CamText(37))};
             Import_Kestrum(m, ui, hooks);
         }},
    };
    for (const auto& [name, import] : imports) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(m.Torque_Imported);
        ui.answers = {MsgAnswer::No};
        import();
        ASSERT_GT(m.Calc_Type, 3);
        ASSERT_EQ(m.N_Steps, 36);
        EXPECT_TRUE(m.Torque_Imported);
        EXPECT_EQ(withdrawalNotices(), 0u);
        calculateImportedDrive();
        expectImportedTorqueAtEveryPosition();
    }
}

// Solve never takes a value the rows do not have: should the model hold
// rows of another run, it is refused and changes nothing.
TEST_F(ImportedTorqueTest, SolveRefusesRowsOfAnotherNumberOfPositions) {
    ASSERT_TRUE(Solve_Dynamics(m, ui, hooks));
    m.Torque_Steps = 20;
    const auto torque = m.Torque;
    ui.messages.clear();
    EXPECT_FALSE(Solve_Dynamics(m, ui, hooks));
    EXPECT_TRUE(m.Dynamics_Done);
    EXPECT_TRUE(m.Torque_Imported);
    EXPECT_EQ(m.Torque, torque);
    ASSERT_EQ(hooks.torqueNotices.size(), 1u);
    EXPECT_EQ(hooks.torqueNotices[0].fate, TorqueFate::Refused);
    EXPECT_EQ(hooks.torqueNotices[0].values, 21);
    EXPECT_EQ(hooks.torqueNotices[0].positions, 37);
}

// The other roads to a run: each keeps the torque exactly when the run has
// as many positions as its rows, 37, and then Solve applies it at every
// one. Where the user's own model stays (another run, a cognate, a
// synthesised linkage, a file whose range counts otherwise than its rows)
// a torque withdrawn is told; a model put in place whole (an example, New)
// brings its own torque, or none.
enum class Expect { Kept, Withdrawn, Replaced };

struct Road {
    const char* name;
    std::function<void(Model&, test::ScriptedUi&, Hooks&, const std::string& folder)> take;
    Expect expected;
};

void PrintTo(const Road& road, std::ostream* os) { *os << road.name; }

// The input screen's Calculate: a crank-angle run counts its positions from
// the range first.
void Calculate(Model& m, test::ScriptedUi& ui, Hooks& hooks) {
    if (m.Calc_Type == 3) Read_Crank_Inputs(m, Crank_Input_Texts(m));
    int answer = 0;
    Calc_Setup(m, ui, hooks, m.Calc_Type, answer);
}

// A time run from 0 s in steps of 0.05 s to `end`, through positions 0..steps.
void CalculateTimes(Model& m, test::ScriptedUi& ui, Hooks& hooks, float end, int steps) {
    m.Calc_Type = 2;
    m.Start_Time = 0;
    m.End_Time = end;
    m.Delta_Time = 0.05f;
    m.N_Steps = steps;
    Calculate(m, ui, hooks);
}

// The model saved, with its range changed in the file from 45..405 by 10 to
// 0..360 by 5 (items 40 to 42): the file's 37 rows, its range 73 positions.
std::string SavedWithRange(Model& m, const std::string& folder, const char* step) {
    const std::string file = folder + "/torque.vtr";
    test::ScriptedUi quiet;
    EXPECT_TRUE(Writefile(m, file, quiet));
    std::ifstream in(file, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    lines[39] = "\"0\"\r";
    lines[40] = "\"360\"\r";
    lines[41] = std::string("\"") + step + "\"\r";
    std::ofstream out(file, std::ios::binary);
    for (const auto& line : lines) out << line << "\n";
    return file;
}

class RoadTest : public ImportedTorqueTest, public ::testing::WithParamInterface<Road> {};

TEST_P(RoadTest, KeepsTheTorqueForARunOfAsManyPositionsOnly) {
    const Road& road = GetParam();
    road.take(m, ui, hooks, folder.string());
    if (road.expected == Expect::Kept) {
        EXPECT_TRUE(m.Torque_Imported);
        EXPECT_EQ(withdrawalNotices(), 0u);
        ASSERT_TRUE(m.Calc_Done);
        expectImportedTorqueAtEveryPosition();
        return;
    }
    EXPECT_FALSE(m.Torque_Imported);
    EXPECT_EQ(withdrawalNotices(), road.expected == Expect::Withdrawn ? 1u : 0u);
    expectNoTorqueOnLink4();
}

const Road Roads[] = {
    {"AnotherCrankRangeCalculated",
     [](Model& m, auto& ui, Hooks& h, auto&) {
         Read_Crank_Inputs(m, {"0", "360", "5", "10"});
         Calculate(m, ui, h);
         ASSERT_EQ(m.N_Steps, 72);
     },
     Expect::Withdrawn},
    {"TheSameRangeCalculatedAgain", [](Model& m, auto& ui, Hooks& h, auto&) { Calculate(m, ui, h); }, Expect::Kept},
    {"AnotherRangeOfAsManyPositionsCalculated",
     [](Model& m, auto& ui, Hooks& h, auto&) {
         Read_Crank_Inputs(m, {"0", "360", "10", "10"});
         Calculate(m, ui, h);
         ASSERT_EQ(m.N_Steps, 36);
     },
     Expect::Kept},
    {"ATimeRangeCalculated",
     [](Model& m, auto& ui, Hooks& h, auto&) {
         CalculateTimes(m, ui, h, 1, 20);
         ASSERT_TRUE(m.Calc_Done);
     },
     Expect::Withdrawn},
    {"ATimeRangeOfAsManyPositionsCalculated",
     [](Model& m, auto& ui, Hooks& h, auto&) { CalculateTimes(m, ui, h, 1.8f, 36); }, Expect::Kept},
    {"OnePositionCalculated",
     [](Model& m, auto& ui, Hooks& h, auto&) {
         m.Calc_Type = 1;
         Calculate(m, ui, h);
         ASSERT_EQ(m.N_Steps, 0);
     },
     Expect::Withdrawn},
    {"ACognateOverItsSwingCalculated",
     [](Model& m, auto& ui, Hooks& h, auto&) {
         int swinging = 0;
         for (int n = 2; n <= 3; ++n)
             if (m.Cognate_Swings[n]) swinging = n;
         ASSERT_NE(swinging, 0) << "the example has a cognate that swings";
         Choose_Cognate(m, ui, h, swinging);
         Calculate(m, ui, h);
         ASSERT_NE(m.N_Steps, 36) << "the swing counts its own positions";
     },
     Expect::Withdrawn},
    {"ASynthesisedLinkageCalculated",
     [](Model& m, auto& ui, Hooks& h, auto&) {
         ASSERT_TRUE(Three_Position_Synthesis(m, ui, h));
         Calculate(m, ui, h);
         ASSERT_NE(m.N_Steps, 36) << "the synthesis counts its own positions";
     },
     Expect::Withdrawn},
    {"AFileWhoseRangeCountsOtherwise",
     [](Model& m, auto& ui, Hooks& h, const std::string& folder) {
         ui.answers = {MsgAnswer::No};
         ui.chosenFiles = {SavedWithRange(m, folder, "5")};
         File_Open(m, ui, h);
         ASSERT_EQ(m.N_Steps, 72);
     },
     Expect::Withdrawn},
    // The model saved with its torque, opened and calculated over its range.
    {"TheSameRunSavedOpenedAndCalculated",
     [](Model& m, auto& ui, Hooks& h, const std::string& folder) {
         const std::string file = folder + "/same.vtr";
         test::ScriptedUi quiet;
         ASSERT_TRUE(Writefile(m, file, quiet));
         ui.answers = {MsgAnswer::No};
         ui.chosenFiles = {file};
         File_Open(m, ui, h);
         ASSERT_TRUE(m.Torque_Imported);
         Calculate(m, ui, h);
     },
     Expect::Kept},
    {"AnExample",
     [](Model& m, auto& ui, Hooks& h, auto&) {
         ui.answers = {MsgAnswer::No};
         Calculated_Example(m, ui, h, Hoekens);
     },
     Expect::Replaced},
    {"FileNew",
     [](Model& m, auto& ui, Hooks& h, auto&) {
         ui.answers = {MsgAnswer::No, MsgAnswer::Ok};
         ASSERT_TRUE(File_New(m, ui, h));
     },
     Expect::Replaced},
};

INSTANTIATE_TEST_SUITE_P(Roads, RoadTest, ::testing::ValuesIn(Roads));

// A model file holds the rows of the run it was saved with: opened, they
// fit it, and the torque acts at every position of its next imported run.
TEST_F(ImportedTorqueTest, AFileWhoseRowsFitItsRunOpensWithThem) {
    ui.answers = {MsgAnswer::No};
    ui.chosenFiles = {exportedLink4("10")};
    Import_Linkage_Drive(m, ui, hooks);
    ASSERT_TRUE(m.Torque_Imported);
    ui.chosenFiles = {path("torque.vtr")};
    ASSERT_TRUE(File_Save_As(m, ui, hooks));

    Calculated_Example(m, ui, hooks, Hoekens);
    ui.chosenFiles = {path("torque.vtr")};
    ui.answers = {MsgAnswer::No};
    ui.messages.clear();
    File_Open(m, ui, hooks);
    EXPECT_TRUE(m.Torque_Imported);
    EXPECT_EQ(withdrawalNotices(), 0u);
    calculateImportedDrive();
    expectImportedTorqueAtEveryPosition();
}

}  // namespace
}  // namespace vantrel
