// The step and decimals boxes: only their lists' ranges make a table.
#include <gtest/gtest.h>

#include "output/table_headers.h"
#include "output/table_settings.h"
#include "scripted_ui.h"

namespace vantrel {
namespace {

// A value outside the box's range is refused with the box's own message, a
// text that is not a number with the message naming the box.
TEST(TableSettings, StepFrom1To10AndDecimalsFrom0To6Only) {
    // The two range messages, one for each box. Non-numeric texts get messages naming the box.
    const std::string step = Print_Step_Message, decimals = Decimal_Places_Message;
    const struct {
        // Each text is read by both boxes. A nullopt means the value was refused, and an empty
        // message means none was shown.
        const char* text;
        std::optional<int> step, decimals;
        std::string stepMessage, decimalsMessage;
    } cases[] = {
        {"1", 1, 1, "", ""},
        {"10", 10, std::nullopt, "", decimals},
        {"0", std::nullopt, 0, step, ""},
        {"-1", std::nullopt, std::nullopt, step, decimals},
        {"6", 6, 6, "", ""},
        {"7", 7, std::nullopt, "", decimals},
        {" 5 ", 5, 5, "", ""},
        {"2.5", 2, 2, "", ""},
        {"3.5", 4, 4, "", ""},
        {"1,000", std::nullopt, std::nullopt, step, decimals},
        {"", std::nullopt, std::nullopt, step, decimals},
        {"99999999", std::nullopt, std::nullopt, step, decimals},
        {"abc", std::nullopt, std::nullopt, "The box \"Print Every\" holds no number.\rPlease type a number there.",
         "The box \"Decimal Plcs\" holds no number.\rPlease type a number there."},
        {"5x", std::nullopt, std::nullopt,
         "The box \"Print Every\" holds more than a number.\rPlease type only a number there.",
         "The box \"Decimal Plcs\" holds more than a number.\rPlease type only a number there."},
        {"2,5", std::nullopt, std::nullopt,
         "The box \"Print Every\" holds no valid number: a comma may only separate thousands, as in 1,234.5.\rPlease "
         "type decimals with a point.",
         "The box \"Decimal Plcs\" holds no valid number: a comma may only separate thousands, as in 1,234.5.\rPlease "
         "type decimals with a point."},
        {"1e400", std::nullopt, std::nullopt,
         "The box \"Print Every\" holds a number too large to use.\rPlease type a smaller number there.",
         "The box \"Decimal Plcs\" holds a number too large to use.\rPlease type a smaller number there."},
    };
    for (const auto& c : cases) {
        test::ScriptedUi ui;
        EXPECT_EQ(Read_Print_Step(ui, c.text), c.step) << '"' << c.text << '"';
        // Only the last message is compared, and "" stands for no message.
        EXPECT_EQ(ui.messages.empty() ? "" : ui.lastText(), c.stepMessage) << '"' << c.text << '"';
        // The messages are cleared between the two reads, so each box's message is checked alone.
        ui.messages.clear();
        // "2.5" gives 2 and "3.5" gives 4: a half rounds to the even neighbour. "1,000" reads as
        // 1000 and fails the range, not the number check. An empty text gets the range message.
        EXPECT_EQ(Read_Decimal_Places(ui, c.text), c.decimals) << '"' << c.text << '"';
        EXPECT_EQ(ui.messages.empty() ? "" : ui.lastText(), c.decimalsMessage) << '"' << c.text << '"';
    }
}

TEST(TableHeaders, HeadCellsFollowTheDriveAndTheSubtitleTheSpectrum) {
    auto m = std::make_unique<Model>();
    m->Calc_Type = 2;
    // With Calc_Type 2 the abscissa cells are "Time", "Step" and "Sec", and Header_2 stays empty.
    Set_Table_Headers(*m, "Omega3");
    EXPECT_EQ(m->Header_1, "Selected Linkage Parameters");
    EXPECT_EQ(m->Header_2, "");
    EXPECT_EQ(m->Abscissa_Name + m->Abscissa_Name2 + m->Abscissa_Unit, "TimeStepSec");
    m->Calc_Type = 3;
    // With Calc_Type 3 and the spectrum selected, the abscissa becomes "Angle", "Step", "Deg".
    // Header_2 names the function after two spaces.
    m->FFT_Selected = true;
    Set_Table_Headers(*m, "Omega3");
    EXPECT_EQ(m->Header_2, "Fourier Transform of  Omega3");
    EXPECT_EQ(m->Abscissa_Name + m->Abscissa_Name2 + m->Abscissa_Unit, "AngleStepDeg");
}

}  // namespace
}  // namespace vantrel
