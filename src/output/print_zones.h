// A line laid out in 14-column print zones (columns 1, 15, 29 ...), as the
// printed tables and the table file's first line place their items.
#pragma once

#include <string>
#include <string_view>

namespace vantrel {

constexpr int PrintZoneWidth = 14;

class PrintZoneLine {
public:
    // Moves on to the start of the next zone; at the start of a line that
    // leaves the first zone empty.
    PrintZoneLine& zone();
    // Writes the item straight after what is there.
    PrintZoneLine& item(std::string_view text);
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

// A whole number as printed: a blank (or "-") before it, a blank after it.
std::string PrintedWhole(long value);

}  // namespace vantrel
