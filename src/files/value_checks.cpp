// Range checks for values read from files.
#include "files/value_checks.h"

#include "files/item_codec.h"

namespace vantrel {

// Both bounds are inclusive: 4 passes for 0..4, 5 is refused.
void RequireWithin(long value, long low, long high, const std::string& item) {
    if (value < low || value > high)
        throw RefusedValue(item + " is " + std::to_string(value) + "; it must lie between " + std::to_string(low) +
                           " and " + std::to_string(high) + ".");
}

// Only an exact zero is refused; negative steps pass.
void RequireNonZero(float value, const std::string& item) {
    if (value == 0) throw RefusedValue(item + " is 0; a step cannot be zero.");
}

// The negated test also refuses NaN, since NaN fails every comparison.
void RequirePositive(float value, const std::string& item) {
    if (!(value > 0)) throw RefusedValue(item + " is " + WrittenNumber(value) + "; it must be greater than 0.");
}

// "\r" separates the lines, as in the program's other message texts.
std::string RefusalText(const std::string& path, const RefusedValue& refusal) {
    return "The file " + path + " was not read:\r" + refusal.what();
}

}  // namespace vantrel
