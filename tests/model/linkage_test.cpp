// The Link copy, the circuit choice and the clearing of old results.
#include <gtest/gtest.h>

#include <memory>

#include "base/run_error.h"
#include "model/linkage.h"

namespace vantrel {
namespace {

// LoadLinkArray fills Link slot by slot: Rpa goes to 0, L1 to L4 to slots 1 to 4, the ground pivot
// O4x and O4y to 5 and 6, and the rotated pivot to 7 and 8. Every source value differs, so any
// field copied to the wrong slot shows up as a mismatch.
TEST(LoadLinkArray, CopiesTheGeometryInLinkNumberOrder) {
    auto m = std::make_unique<Model>();
    m->Rpa = 0.5f;
    m->L1 = 1;
    m->L2 = 2;
    m->L3 = 3;
    m->L4 = 4;
    m->O4x = 5;
    m->O4y = 6;
    m->O4x_Rot = 7;
    m->O4y_Rot = 8;
    LoadLinkArray(*m);
    EXPECT_EQ(m->Link, (std::array<float, 9>{0.5f, 1, 2, 3, 4, 5, 6, 7, 8}));
}

// Mode 2 gives sign +1 and "Crossed", and mode 1 gives -1 and "Open". Mode 1 is called second so
// that both outputs must be overwritten from the crossed state, not just filled from their
// starting values.
TEST(SetAssembly, OpenAndCrossedSetSignAndName) {
    int sign = 0;
    std::string name;
    Set_Assembly(2, sign, name);
    EXPECT_EQ(sign, 1);
    EXPECT_EQ(name, "Crossed");
    Set_Assembly(1, sign, name);
    EXPECT_EQ(sign, -1);
    EXPECT_EQ(name, "Open");
}

// Starting from the crossed state, modes 0, 3 and -1 must leave both the sign and the name as they
// were, so a caller's earlier choice survives a mode that is neither 1 nor 2.
TEST(SetAssembly, AnyOtherModeLeavesSignAndNameAlone) {
    for (int mode : {0, 3, -1}) {
        int sign = 1;
        std::string name = "Crossed";
        Set_Assembly(mode, sign, name);
        EXPECT_EQ(sign, 1);
        EXPECT_EQ(name, "Crossed");
    }
}

// Every result entry Clear_Arrays may touch, and the dynamics columns it must
// not, filled with a marker value.
class ClearArraysTest : public ::testing::Test {
protected:
    // Mark is nonzero, so a cleared entry, which reads 0, can be told apart from one Clear_Arrays
    // skipped.
    static constexpr float Mark = 7.5f;
    std::unique_ptr<Model> m = std::make_unique<Model>();

    // Positions 0 to 3 are filled, one more than the N_Steps of 2 used below, so position 3 shows
    // where clearing stops. Torque_Imported and Arm_Angle get non-default values so the tests can
    // see which of them Clear_Arrays resets.
    void SetUp() override {
        for (int i = 0; i <= 3; ++i) fill(i);
        m->Torque_Imported = true;
        m->Arm_Angle = 12;
    }

    // This also marks the Vel and Acc points beyond those that kinematicsCleared checks, so
    // dynamicsColumnsKept can tell whether they were spared.
    void fill(int i) {
        m->Theta[i].fill(Mark);
        m->Omega[i].fill(Mark);
        m->Alpha[i].fill(Mark);
        for (auto& p : m->Pos[i]) p.fill(Mark);
        for (auto& p : m->Vel[i]) p.fill(Mark);
        for (auto& p : m->Acc[i]) p.fill(Mark);
        m->W_Ratio[i][0] = m->T_Ratio[i][0] = Mark;
        m->Fixed_Centrode[i].fill(Mark);
        m->Moving_Centrode[i].fill(Mark);
        m->Torque_Data[i] = Mark;
    }

    // Whether position i holds no kinematic result.
    bool kinematicsCleared(int i) const {
        bool zero = m->W_Ratio[i][0] == 0 && m->T_Ratio[i][0] == 0;
        for (int c = 0; c <= 3; ++c) zero = zero && m->Theta[i][c] == 0;
        for (int c = 0; c <= 2; ++c) zero = zero && m->Omega[i][c] == 0 && m->Alpha[i][c] == 0;
        for (int xy = 0; xy <= 1; ++xy) {
            for (int p = 0; p <= 3; ++p)
                zero = zero && m->Pos[i][p][xy] == 0 && m->Vel[i][p][xy] == 0 && m->Acc[i][p][xy] == 0;
            zero = zero && m->Acc[i][4][xy] == 0;
            zero = zero && m->Fixed_Centrode[i][xy] == 0 && m->Moving_Centrode[i][xy] == 0;
        }
        return zero;
    }

    // One kinematic entry and the imported torque entry are enough to show that a position was
    // skipped as a whole.
    bool untouched(int i) const { return m->Theta[i][0] == Mark && m->Torque_Data[i] == Mark; }

    // These are the Vel points 4 and 5 and the Acc points 5 and 7, which sit outside the ranges
    // that kinematicsCleared requires to be zero.
    bool dynamicsColumnsKept(int i) const {
        return m->Vel[i][4][0] == Mark && m->Vel[i][5][1] == Mark && m->Acc[i][5][0] == Mark &&
               m->Acc[i][7][1] == Mark;
    }

    // The imported torque is the run's to keep or withdraw, not the clearing's.
    bool importedTorqueKept() const {
        for (int i = 0; i <= 3; ++i)
            if (m->Torque_Data[i] != Mark) return false;
        return m->Torque_Imported;
    }
};

// The range is inclusive: N_Steps 2 clears positions 0, 1 and 2 and keeps position 3, and
// Arm_Angle goes from 12 to 0.
TEST_F(ClearArraysTest, ClearsPositionsUpToNStepsAndKeepsTheRest) {
    m->N_Steps = 2;
    Clear_Arrays(*m);
    for (int i = 0; i <= 2; ++i) {
        EXPECT_TRUE(kinematicsCleared(i)) << i;
        EXPECT_TRUE(dynamicsColumnsKept(i)) << i;
    }
    EXPECT_TRUE(untouched(3));
    EXPECT_TRUE(importedTorqueKept());
    EXPECT_EQ(m->Arm_Angle, 0);
}

// Because the upper bound is inclusive, N_Steps 0 still clears one position.
TEST_F(ClearArraysTest, ZeroStepsClearsPositionZeroOnly) {
    m->N_Steps = 0;
    Clear_Arrays(*m);
    EXPECT_TRUE(kinematicsCleared(0));
    EXPECT_TRUE(untouched(1));
}

// With -1 the position loop runs zero times, but the Arm_Angle reset still happens outside it.
TEST_F(ClearArraysTest, NegativeStepsClearsNoPositionButStillTheArmAngle) {
    m->N_Steps = -1;
    Clear_Arrays(*m);
    EXPECT_TRUE(untouched(0));
    EXPECT_TRUE(importedTorqueKept());
    EXPECT_EQ(m->Arm_Angle, 0);
}

// The bound is checked before anything is written, so after the RunError, position 0,
// Torque_Imported and Arm_Angle all keep their SetUp values.
TEST_F(ClearArraysTest, StepsBeyondTheTablesAreRefusedWithTheModelAsItWas) {
    m->N_Steps = MaxStep + 1;
    EXPECT_THROW(Clear_Arrays(*m), RunError);
    EXPECT_TRUE(untouched(0));
    EXPECT_TRUE(m->Torque_Imported);
    EXPECT_EQ(m->Arm_Angle, 12);
}

// MaxStep is itself a valid index. SetUp marked only positions 0 to 3, so the last position is
// marked here before it is cleared.
TEST_F(ClearArraysTest, TheLastTablePositionCanBeCleared) {
    m->N_Steps = MaxStep;
    fill(MaxStep);
    Clear_Arrays(*m);
    EXPECT_TRUE(kinematicsCleared(MaxStep));
}

}  // namespace
}  // namespace vantrel
