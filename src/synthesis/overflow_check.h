// Floating-point arithmetic does not trap: a result that came out infinite,
// not a number, or too large for a single is turned into the Overflow
// run-time error the procedures report.
#pragma once

#include <cmath>
#include <initializer_list>
#include <limits>

#include "base/run_error.h"

namespace vantrel {

inline void RequireSingle(std::initializer_list<double> values) {
    for (double value : values)
        if (!(std::abs(value) <= std::numeric_limits<float>::max())) throw RunError(ErrorNumber::Overflow);
}

}  // namespace vantrel
