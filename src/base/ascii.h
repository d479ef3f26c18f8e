// Character classes of the texts the program reads (typed boxes, typed
// names, files), by ASCII alone: the C library's classes follow the user's
// locale, and a Turkish one lowers "I" to no "i".
#pragma once

namespace vantrel {

constexpr bool Is_Ascii_Digit(char c) { return c >= '0' && c <= '9'; }

constexpr char Ascii_Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace vantrel
