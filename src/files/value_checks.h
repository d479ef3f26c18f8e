// Range checks for values read from files: a value the program cannot hold
// refuses the whole file with a message that names the item.
#pragma once

#include <stdexcept>
#include <string>

namespace vantrel {

class RefusedValue : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

void RequireWithin(long value, long low, long high, const std::string& item);
void RequireNonZero(float value, const std::string& item);
void RequirePositive(float value, const std::string& item);

// The message shown for a refused file.
std::string RefusalText(const std::string& path, const RefusedValue& refusal);

}  // namespace vantrel
