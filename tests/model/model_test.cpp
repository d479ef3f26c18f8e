/*
 * Checks that a new Model sizes its result tables for every position and starts Branch_Sign at -1.
 */
#include <gtest/gtest.h>

#include <memory>

#include "model/model.h"

namespace vantrel {

TEST(Model, ResultTablesHoldEveryPosition) {
    auto m = std::make_unique<Model>();
    EXPECT_EQ(m->Theta.size(), PositionCount);
    EXPECT_EQ(m->Pos[MaxStep].size(), 4u);
    EXPECT_EQ(m->Branch_Sign, -1);
}

}  // namespace vantrel
