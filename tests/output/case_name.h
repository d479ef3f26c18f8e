// Readable names for parameterised cases: a description in words becomes
// one capitalised word run ("third quadrant" -> "ThirdQuadrant").
#pragma once

#include <cctype>
#include <string>

namespace vantrel::test {

inline std::string CaseName(const std::string& description) {
    std::string name;
    bool wordStart = true;
    for (char c : description) {
        const auto u = static_cast<unsigned char>(c);
        if (!std::isalnum(u)) {
            wordStart = true;
            continue;
        }
        name += wordStart ? static_cast<char>(std::toupper(u)) : c;
        wordStart = false;
    }
    return name;
}

}  // namespace vantrel::test
