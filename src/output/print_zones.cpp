// Print-zone layout of one line.
#include "output/print_zones.h"

namespace vantrel {

PrintZoneLine& PrintZoneLine::zone() {
    // Pads to the next multiple of the zone width strictly past the current length. With width 14,
    // length 0 becomes 14, 14 becomes 28, and 20 becomes 28.
    const std::size_t next = (text_.size() / zoneWidth_ + 1) * zoneWidth_;
    text_.resize(next, ' ');
    return *this;
}

PrintZoneLine& PrintZoneLine::item(std::string_view text) {
    text_ += text;
    return *this;
}

std::string PrintedWhole(long value) { return (value < 0 ? "" : " ") + std::to_string(value) + " "; }

}  // namespace vantrel
