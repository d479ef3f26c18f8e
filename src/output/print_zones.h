// A line laid out in print zones of 14 columns (columns 1, 15, 29 ...), as
// the printed tables and the table file's first line place their items; a
// printed table whose cells need more room has wider zones.
#pragma once

#include <string>
#include <string_view>

namespace vantrel {

constexpr int PrintZoneWidth = 14;

class PrintZoneLine {
public:
    explicit PrintZoneLine(int zoneWidth = PrintZoneWidth) : zoneWidth_(static_cast<std::size_t>(zoneWidth)) {}

    // Moves on to the start of the next zone; at the start of a line that
    // leaves the first zone empty.
    PrintZoneLine& zone();
    // Writes the item straight after what is there.
    PrintZoneLine& item(std::string_view text);
    const std::string& text() const { return text_; }

private:
    std::size_t zoneWidth_;
    std::string text_;
};

// A whole number as printed: a blank (or "-") before it, a blank after it.
std::string PrintedWhole(long value);

}  // namespace vantrel
