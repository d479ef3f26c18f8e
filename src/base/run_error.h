// A run-time error as the program's procedures trap it: a number from the
// classic error table and a readable description.
#pragma once

#include <stdexcept>
#include <string>

namespace vantrel {

namespace ErrorNumber {
constexpr long IllegalFunctionCall = 5;
constexpr long Overflow = 6;
constexpr long OutOfMemory = 7;
constexpr long SubscriptOutOfRange = 9;
constexpr long DivisionByZero = 11;
constexpr long TypeMismatch = 13;
constexpr long OutOfStack = 28;
constexpr long InternalError = 51;
constexpr long BadFileNameOrNumber = 52;
constexpr long FileNotFound = 53;
constexpr long DeviceIoError = 57;
constexpr long DiskFull = 61;
constexpr long InputPastEndOfFile = 62;
constexpr long BadFileName = 64;
constexpr long PermissionDenied = 70;
constexpr long DiskNotReady = 71;
constexpr long PathNotFound = 76;
constexpr long DialogCancelled = 32755;
}  // namespace ErrorNumber

// The standard description of an error number ("Division by zero", ...).
std::string ErrorDescription(long number);

class RunError : public std::runtime_error {
public:
    explicit RunError(long number) : RunError(number, ErrorDescription(number)) {}
    RunError(long number, const std::string& description)
        : std::runtime_error(description), number_(number) {}

    long number() const { return number_; }

private:
    long number_;
};

}  // namespace vantrel
