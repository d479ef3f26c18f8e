// Reading the step and decimals boxes.
#include "output/table_settings.h"

#include <cctype>
#include <cmath>

#include "base/run_error.h"
#include "base/number_text.h"

namespace vantrel {

const char* const Print_Step_Message = "Please choose to print every 1 to 10 positions.";
const char* const Decimal_Places_Message = "Please choose from 0 to 6 decimal places.";

namespace {

bool Is_Digit(const std::string& text, std::size_t i) {
    return i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]));
}

// Blanks, an optional sign, then a digit or a point before a digit.
bool Begins_With_Number(const std::string& text) {
    std::size_t i = text.find_first_not_of(' ');
    if (i == std::string::npos) return false;
    if (text[i] == '+' || text[i] == '-') ++i;
    if (i < text.size() && text[i] == '.') ++i;
    return Is_Digit(text, i);
}

std::optional<int> Whole_In(const std::string& text, int first, int last) {
    // A text that does not begin with a number is not a count of 0.
    if (!Begins_With_Number(text)) return std::nullopt;
    try {
        const double value = std::nearbyint(LeadingNumber(text));
        if (value < first || value > last) return std::nullopt;
        return static_cast<int>(value);
    } catch (const RunError&) {
        return std::nullopt;
    }
}

}  // namespace

std::optional<int> Read_Print_Step(const std::string& text) { return Whole_In(text, MinPrintStep, MaxPrintStep); }

std::optional<int> Read_Decimal_Places(const std::string& text) { return Whole_In(text, MinDecimals, MaxDecimals); }

}  // namespace vantrel
