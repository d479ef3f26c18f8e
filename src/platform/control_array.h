// Indexed groups of controls, named as the screens name them (txt_Linkout[1],
// mnu_pick[3]). Indexes need not start at 0 or be contiguous; a missing index
// is the run-time error the screens' traps expect.
#pragma once

#include <map>
#include <string>

#include "base/run_error.h"

namespace vantrel {

namespace ErrorNumber {
constexpr long ControlArrayElementMissing = 340;
}

template <class Control>
class ControlArray {
public:
    void add(int index, Control* control) { items_[index] = control; }

    Control* operator[](int index) const {
        auto it = items_.find(index);
        if (it == items_.end())
            throw RunError(ErrorNumber::ControlArrayElementMissing,
                           "Control array element '" + std::to_string(index) + "' doesn't exist");
        return it->second;
    }

    // Iterates (index, control) pairs in index order.
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::map<int, Control*> items_;
};

}  // namespace vantrel
