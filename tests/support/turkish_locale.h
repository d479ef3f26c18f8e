// A Turkish locale for the C library and the C++ global locale, where "I"
// lowers to a dotless i: the locale under which the program must read typed
// numbers and names as under the C locale every test otherwise runs in. An
// installed tr_TR.UTF-8 is used; without one, it is built once with
// localedef into the build tree.
#pragma once

#include <string>

namespace vantrel::test {

// Sets the Turkish locale; empty when set, else why it could not be had.
std::string UseTurkishLocale();

// Back to the C locale.
void UseCLocale();

}  // namespace vantrel::test
