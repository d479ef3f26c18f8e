// Bounds-checked access to the result tables: an index outside a table is the
// run-time error "Subscript out of range", as the output procedures report it.
#pragma once

#include <cstddef>

#include "base/run_error.h"

namespace vantrel {

// Table may be const; the element comes back with the same constness.
template <class Table>
decltype(auto) Checked(Table& table, int index) {
    if (index < 0 || index >= static_cast<int>(table.size())) {
        throw RunError(ErrorNumber::SubscriptOutOfRange);
    }
    return table[static_cast<std::size_t>(index)];
}

}  // namespace vantrel
