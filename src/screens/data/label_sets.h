// The side panel every result screen carries, stating the linkage and the
// input range its results belong to: one label set per kind of run.
#pragma once

#include <string>

#include "base/ui.h"
#include "model/model.h"

namespace vantrel {

// The panel's labels, reached by name as the result screens lay them out.
class ResultPanel {
public:
    virtual ~ResultPanel() = default;
    // lbl_Links(0..5): L1, L2, L3, L4, Rpa, coupler angle.
    virtual void Set_Link_Value(int k, const std::string& text) = 0;
    // lbl_Units(0..4): the length unit beside rows 0..4.
    virtual void Set_Length_Unit(int k, const std::string& text) = 0;
    // Row k of "Initial Conditions": lbl_Linkout2(k) its value (0 the
    // circuit, 1..6 the inputs), lbl_Initial(k) its caption, lbl_Unit(k) its unit.
    virtual void Set_Row_Value(int k, const std::string& text) = 0;
    virtual void Set_Row_Caption(int k, const std::string& text) = 0;
    virtual void Set_Row_Unit(int k, const std::string& text) = 0;
    virtual void Show_Row_Value(int k, bool visible) = 0;
    virtual void Show_Row_Caption(int k, bool visible) = 0;
    virtual void Show_Row_Unit(int k, bool visible) = 0;
};

// The link rows, lengths in the shown unit rounded to Len_Decimals.
void Update_Link_Labels(const Model& m, ResultPanel& panel);
// The whole panel for a time run (also imported motion).
void Update_TimeSteps(const Model& m, ResultPanel& panel);
// The whole panel for a crank-angle run; rows 5 and 6 left blank.
void Update_AngleSteps(const Model& m, ResultPanel& panel);
// The whole panel for one position, lengths unrounded; errors are reported
// under its own name.
void Update_Oneposition(const Model& m, Ui& ui, ResultPanel& panel);
// The whole panel for the model's kind of run.
void Update_Run_Panel(const Model& m, Ui& ui, ResultPanel& panel);

}  // namespace vantrel
