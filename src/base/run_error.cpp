// The descriptions of the classic run-time error numbers.
#include "base/run_error.h"

namespace vantrel {

// Picks the text by exact match on the ErrorNumber constants; the one-argument RunError
// constructor takes its message from here, so every error thrown by number alone is described by
// this table.
std::string ErrorDescription(long number) {
    switch (number) {
    case ErrorNumber::IllegalFunctionCall: return "Invalid procedure call or argument";
    case ErrorNumber::Overflow: return "Overflow";
    case ErrorNumber::OutOfMemory: return "Out of memory";
    case ErrorNumber::SubscriptOutOfRange: return "Subscript out of range";
    case ErrorNumber::DivisionByZero: return "Division by zero";
    case ErrorNumber::TypeMismatch: return "Type mismatch";
    case ErrorNumber::OutOfStack: return "Out of stack space";
    case ErrorNumber::InternalError: return "Internal error";
    case ErrorNumber::BadFileNameOrNumber: return "Bad file name or number";
    case ErrorNumber::FileNotFound: return "File not found";
    case ErrorNumber::DeviceIoError: return "Device I/O error";
    case ErrorNumber::DiskFull: return "Disk full";
    case ErrorNumber::InputPastEndOfFile: return "Input past end of file";
    case ErrorNumber::BadFileName: return "Bad file name";
    case ErrorNumber::PermissionDenied: return "Permission denied";
    case ErrorNumber::DiskNotReady: return "Disk not ready";
    case ErrorNumber::PathNotFound: return "Path not found";
    case ErrorNumber::DialogCancelled: return "Cancel was selected";
    // Any number without a case, such as 0 or a negative one, gets this text; a RunError still
    // keeps its number, so such errors differ there.
    default: return "Application-defined or object-defined error";
    }
}

}  // namespace vantrel
