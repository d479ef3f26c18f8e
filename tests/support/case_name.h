// Readable names for parameterised cases: a description in words becomes
// one capitalised word run ("third quadrant" -> "ThirdQuadrant"), and a
// decimal point an underscore ("0.125" -> "0_125"), since a test name holds
// only letters, digits and underscores.
#pragma once

#include <cctype>
#include <string>

namespace vantrel::test {

inline std::string CaseName(const std::string& description) {
    std::string name;
    bool wordStart = true;
    for (std::size_t i = 0; i < description.size(); ++i) {
        const auto u = static_cast<unsigned char>(description[i]);
        const bool decimalPoint = u == '.' && i > 0 && i + 1 < description.size() &&
                                  std::isdigit(static_cast<unsigned char>(description[i - 1])) &&
                                  std::isdigit(static_cast<unsigned char>(description[i + 1]));
        if (decimalPoint) {
            name += '_';
            continue;
        }
        if (!std::isalnum(u)) {
            wordStart = true;
            continue;
        }
        name += wordStart ? static_cast<char>(std::toupper(u)) : static_cast<char>(u);
        wordStart = false;
    }
    return name;
}

}  // namespace vantrel::test
