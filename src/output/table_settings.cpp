// Reading the step and decimals boxes.
#include "output/table_settings.h"

#include <cmath>

#include "base/number_text.h"

namespace vantrel {

const char* const Print_Step_Message = "Please choose to print every 1 to 10 positions.";
const char* const Decimal_Places_Message = "Please choose from 0 to 6 decimal places.";

namespace {

std::optional<int> Whole_In(Ui& ui, const std::string& text, const char* box, int first, int last,
                            const char* outside) {
    // An empty box is no count at all: refused as one outside the range.
    if (Read_Box(text).kind != BoxText::Blank) {
        // A text that is not a number gets Box_Number's own message naming the box, so no second
        // message follows.
        const std::optional<float> value = Box_Number(ui, text, box);
        if (!value) return std::nullopt;
        // With the default rounding mode a half goes to the even neighbour. For the step box 10.5
        // becomes 10 and is accepted, 0.4 becomes 0 and is refused.
        const double whole = std::nearbyint(*value);
        if (whole >= first && whole <= last) return static_cast<int>(whole);
    }
    // This is reached for a blank box or for a rounded value outside the range.
    ui.MsgBox(outside, MsgStyle::Exclamation);
    return std::nullopt;
}

}  // namespace

std::optional<int> Read_Print_Step(Ui& ui, const std::string& text) {
    return Whole_In(ui, text, "Print Every", MinPrintStep, MaxPrintStep, Print_Step_Message);
}

std::optional<int> Read_Decimal_Places(Ui& ui, const std::string& text) {
    return Whole_In(ui, text, "Decimal Plcs", MinDecimals, MaxDecimals, Decimal_Places_Message);
}

}  // namespace vantrel
