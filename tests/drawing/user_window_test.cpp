// User windows: which a picture refuses, and widening to equal units.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/run_error.h"
#include "drawing/user_window.h"

namespace vantrel {
namespace {

constexpr float Inf = std::numeric_limits<float>::infinity();
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

TEST(UserWindow, OrdinaryWindowsInEitherDirectionAreTaken) {
    for (const UserWindow& w : {UserWindow{0, 50, 100, 0}, UserWindow{-1.6f, -2, 4.6f, 5},
                                UserWindow{-1e30f, 1e30f, 1e30f, -1e30f}, UserWindow{0, 0, 1e-30f, 1e-30f}})
        EXPECT_NO_THROW(CheckUserWindow(w)) << w.left << " " << w.top << " " << w.right << " " << w.bottom;
}

TEST(UserWindow, UnrepresentableWindowsAreRefusedWithError5) {
    const UserWindow refused[] = {
        {5, 0, 5, 10},              // zero width
        {0, 3, 10, 3},              // zero height
        {0, Inf, 10, 0},            // an infinite edge
        {NaN, 0, 10, 5},            // an edge that is not a number
        {-3e38f, 1, 3e38f, 0},      // a width beyond single precision
        {0, 0, 10, 1e-40f},         // a height too small to divide by
    };
    for (const UserWindow& w : refused) {
        try {
            CheckUserWindow(w);
            ADD_FAILURE() << "taken: " << w.left << " " << w.top << " " << w.right << " " << w.bottom;
        } catch (const RunError& error) {
            EXPECT_EQ(error.number(), ErrorNumber::IllegalFunctionCall);
        }
    }
}

TEST(UserWindow, EqualAspectWidensTheShortDirectionAboutItsCentre) {
    // 200 x 200 pixels: x at 2 pixels a unit, y at 4; y widens to 100 units about 25.
    EXPECT_EQ(EqualAspect({0, 50, 100, 0}, 200, 200), (UserWindow{0, 75, 100, -25}));
    // 400 x 100 pixels, 10 x 10 units: x at 40 pixels a unit, y at 10; x widens to 40 units about 5.
    EXPECT_EQ(EqualAspect({0, 10, 10, 0}, 400, 100), (UserWindow{-15, 10, 25, 0}));
    // Already equal: unchanged, and a right-to-left x axis keeps its direction.
    EXPECT_EQ(EqualAspect({10, 0, 0, 5}, 200, 100), (UserWindow{10, 0, 0, 5}));
}

TEST(UserWindow, APictureWithoutPixelsKeepsTheWindow) {
    EXPECT_EQ(EqualAspect({0, 50, 100, 0}, 0, 200), (UserWindow{0, 50, 100, 0}));
}

}  // namespace
}  // namespace vantrel
