// The position the start-angle box picks from a typed crank angle.
#include <gtest/gtest.h>

#include <memory>

#include "screens/data/crank_position.h"

namespace vantrel {
namespace {

// Builds a run from its range, step and count; omega defaults to 10, and its sign sets which end
// counts as position 0.
std::unique_ptr<Model> CrankRun(float minDeg, float maxDeg, float stepDeg, int nSteps, float omega = 10) {
    auto m = std::make_unique<Model>();
    m->Min_Theta_Deg = minDeg;
    m->Max_Theta_Deg = maxDeg;
    m->Delta_Theta_Deg = stepDeg;
    m->N_Steps = nSteps;
    m->Omega2_Input = omega;
    return m;
}

TEST(NearestCrankPosition, PicksTheNearestStepWithinTheTurn) {
    const auto m = CrankRun(0, 360, 10, 36);
    // Each position is ten degrees, so 90 is position 9; 94 rounds back to it and 96 forward to
    // 10.
    EXPECT_EQ(Nearest_Crank_Position(*m, 90), 9);
    EXPECT_EQ(Nearest_Crank_Position(*m, 94), 9);
    EXPECT_EQ(Nearest_Crank_Position(*m, 96), 10);
    EXPECT_EQ(Nearest_Crank_Position(*m, 400), 4);   // 400 is 40 within the turn
    EXPECT_EQ(Nearest_Crank_Position(*m, -90), 27);  // 270
    // 359 is nearest 360, the last step, not 0 wrapped round.
    EXPECT_EQ(Nearest_Crank_Position(*m, 359), 36);
}

TEST(NearestCrankPosition, AnAngleOutsideTheRunTakesItsNearerEnd) {
    // A 45 to 135 degree run in 9 steps of 10.
    const auto m = CrankRun(45, 135, 10, 9);
    EXPECT_EQ(Nearest_Crank_Position(*m, 200), 9);   // 65 past the end, 205 before the start
    EXPECT_EQ(Nearest_Crank_Position(*m, 30), 0);    // 15 before the start
    // Distances are taken round the turn: 269 is 134 past 135 and 136 short of 45 (360 - 269 +
    // 45), so the end wins.
    EXPECT_EQ(Nearest_Crank_Position(*m, 269), 9);   // 134 past the end, 136 before the start
    // At 271 the sides swap, 136 against 134, and the start wins.
    EXPECT_EQ(Nearest_Crank_Position(*m, 271), 0);
    // 405 is 45 within the turn, exactly the start.
    EXPECT_EQ(Nearest_Crank_Position(*m, 405), 0);
    EXPECT_EQ(Nearest_Crank_Position(*m, 45), 0);
    // For a huge angle only the range is checked: the index must lie within the run.
    const int far = Nearest_Crank_Position(*m, 1e30f);
    EXPECT_GE(far, 0);
    EXPECT_LE(far, 9);
}

TEST(NearestCrankPosition, ACrankTurningDownCountsFromItsMaximum) {
    // Omega -10 turns the crank from 360 downwards.
    const auto m = CrankRun(0, 360, 10, 36, -10);
    // Counted down from 360, 350 is one step in and 90 is 27 steps in.
    EXPECT_EQ(Nearest_Crank_Position(*m, 350), 1);
    EXPECT_EQ(Nearest_Crank_Position(*m, 90), 27);
}

TEST(NearestCrankPosition, NothingToPickWithoutARange) {
    // A zero range, zero step and no steps still give position 0.
    EXPECT_EQ(Nearest_Crank_Position(*CrankRun(0, 0, 0, 0), 90), 0);
}

}  // namespace
}  // namespace vantrel
