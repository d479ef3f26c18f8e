// The lists of the selection screens, taken from the catalogue in its order.
#include "output/selection_lists.h"

#include "output/checked_index.h"
#include "output/plot_catalogue.h"

namespace vantrel {

namespace {

// Concatenates the catalogue names of each inclusive range in the order given. Var_Name is indexed
// from 1, so {{1, 19}} yields 19 names with entry 1 first.
std::vector<std::string> Names(std::initializer_list<std::pair<int, int>> ranges) {
    std::vector<std::string> names;
    for (auto [first, last] : ranges) {
        for (int k = first; k <= last; ++k) names.emplace_back(Var_Name[k]);
    }
    return names;
}

}  // namespace

std::vector<std::string> Load_Variables(const Model& m) {
    // Balancing results are tested before dynamics results, so a model with both flags set gets
    // all 42 names rather than 37.
    if (m.Balance_Done) return Names({{1, 42}});
    if (m.Dynamics_Done) return Names({{1, 37}});
    return Names({{1, 19}});
}

std::vector<std::string> Load_Polar_Variables(const Model& m) {
    // Vectors only: the velocities, accelerations and the coupler point, then
    // the dynamics forces, then the balanced forces.
    std::vector<std::string> names = Names({{11, 17}});
    if (m.Dynamics_Done) {
        for (auto& name : Names({{20, 30}, {35, 37}})) names.push_back(std::move(name));
    }
    if (m.Balance_Done) {
        for (auto& name : Names({{38, 38}, {40, 41}})) names.push_back(std::move(name));
    }
    return names;
}

std::vector<std::string> Load_Components() {
    return {std::string(Component_Name[1]), std::string(Component_Name[2]), std::string(Component_Name[3]),
            std::string(Component_Name[4])};
}

// A linear search over 1..VariableCount with an exact, case-sensitive comparison. 0 can mean
// "none" because catalogue numbers start at 1.
int Find_Variable(std::string_view name) {
    for (int k = 1; k <= VariableCount; ++k) {
        if (Var_Name[k] == name) return k;
    }
    return 0;
}

// Component_Name is indexed from 1 while Var_Component counts from 0, hence k - 1:
// Component_Name[3] gives 2.
int Component_Index(std::string_view name) {
    for (int k = 1; k <= 4; ++k) {
        if (Component_Name[k] == name) return k - 1;
    }
    return -1;
}

void Set_Component(Model& m, std::string_view name, int N) {
    // The channel is checked before the name is looked up, so an out-of-range N throws even when
    // the name is not a component.
    int& component = Checked(m.Var_Component, N);
    if (const int k = Component_Index(name); k >= 0) component = k;
}

}  // namespace vantrel
