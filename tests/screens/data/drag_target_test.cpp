// The drag-target options in screen order and the joints they name.
#include <gtest/gtest.h>

#include <memory>

#include "screens/data/drag_target.h"

namespace vantrel {
namespace {

TEST(DragTarget, OptionsNameTheJointsInTheirOwnOrder) {
    auto m = std::make_unique<Model>();
    const int expected[] = {2, 0, 1, 3, 4};
    for (int option = 0; option <= 4; ++option) {
        Set_Drag_Target(*m, option);
        EXPECT_EQ(m->Drag_Target, expected[option]);
    }
    Set_Drag_Target(*m, -1);
    EXPECT_EQ(m->Drag_Target, 4);
}

}  // namespace
}  // namespace vantrel
