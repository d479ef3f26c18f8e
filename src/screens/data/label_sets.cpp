// The result side panel's label sets for one position, time runs and
// crank-angle runs.
#include "screens/data/label_sets.h"

#include "base/math.h"
#include "base/number_text.h"
#include "model/units.h"

namespace vantrel {

namespace {

// A row has three controls (value, caption, unit), and this shows or hides all three together.
void ShowRow(ResultPanel& panel, int k, bool visible) {
    panel.Show_Row_Value(k, visible);
    panel.Show_Row_Caption(k, visible);
    panel.Show_Row_Unit(k, visible);
}

void SetRowTexts(ResultPanel& panel, int k, const char* caption, const char* unit) {
    panel.Set_Row_Caption(k, caption);
    panel.Set_Row_Unit(k, unit);
}

// Link length boxes 0..4 all take the model's length unit label, entry 6.
void LengthUnits(const Model& m, ResultPanel& panel) {
    for (int k = 0; k <= 4; ++k) panel.Set_Length_Unit(k, m.Unit_Label[6]);
}

// Rows 4..6 as a time run and one position caption them.
void TimeRowTexts(ResultPanel& panel) {
    SetRowTexts(panel, 4, "Theta0", "deg");
    SetRowTexts(panel, 5, "Omega0", "rad/s");
    SetRowTexts(panel, 6, "Alpha0", "rad/s/s");
}

}  // namespace

// Values 0..3 are Link[1..4] and value 4 is Rpa, all scaled to the display unit and rounded to
// Len_Decimals. Value 5 is the coupler angle text as stored.
void Update_Link_Labels(const Model& m, ResultPanel& panel) {
    const float f = Length_Scale(m.Units);
    for (int k = 0; k <= 3; ++k) panel.Set_Link_Value(k, Rounded_Text(m.Link[k + 1] * f, m.Len_Decimals));
    panel.Set_Link_Value(4, Rounded_Text(m.Rpa * f, m.Len_Decimals));
    panel.Set_Link_Value(5, m.Delta3_Str);
}

void Update_TimeSteps(const Model& m, ResultPanel& panel) {
    Update_Link_Labels(m, panel);
    for (int k = 1; k <= 3; ++k) ShowRow(panel, k, true);
    // All seven values are shown, but only rows 1..3 get their captions and units made visible
    // here. Rows 4..6 keep the caption visibility they had.
    for (int k = 0; k <= 6; ++k) panel.Show_Row_Value(k, true);
    panel.Set_Row_Value(0, m.Assembly_Str);
    panel.Set_Row_Value(1, m.Min_Theta_Str);
    panel.Set_Row_Value(2, m.Max_Theta_Str);
    panel.Set_Row_Value(3, m.Delta_Theta_Str);
    panel.Set_Row_Value(4, PlainNumberText(m.Theta0));
    panel.Set_Row_Value(5, PlainNumberText(m.Omega2_Input));
    panel.Set_Row_Value(6, PlainNumberText(m.Alpha2));
    LengthUnits(m, panel);
    SetRowTexts(panel, 1, "Start Time", "sec");
    SetRowTexts(panel, 2, "End Time", "sec");
    SetRowTexts(panel, 3, "Delta Time", "sec");
    TimeRowTexts(panel);
}

void Update_AngleSteps(const Model& m, ResultPanel& panel) {
    Update_Link_Labels(m, panel);
    for (int k = 1; k <= 3; ++k) ShowRow(panel, k, true);
    // Only values 0..4 are shown. Rows 5 and 6 are blanked and their values hidden below, because
    // an angle run has no starting condition rows.
    for (int k = 0; k <= 4; ++k) panel.Show_Row_Value(k, true);
    panel.Set_Row_Value(0, m.Assembly_Str);
    panel.Set_Row_Value(1, m.Min_Theta_Str);
    panel.Set_Row_Value(2, m.Max_Theta_Str);
    panel.Set_Row_Value(3, m.Delta_Theta_Str);
    panel.Set_Row_Value(4, SignedNumberText(m.Omega2_Input));
    SetRowTexts(panel, 1, "Min Theta", "deg");
    SetRowTexts(panel, 2, "Max Theta", "deg");
    SetRowTexts(panel, 3, "Delta Theta", "deg");
    SetRowTexts(panel, 4, "Omega2", "rad/s");
    LengthUnits(m, panel);
    for (int k = 5; k <= 6; ++k) {
        SetRowTexts(panel, k, "", "");
        panel.Show_Row_Value(k, false);
    }
}

void Update_Oneposition(const Model& m, Ui& ui, ResultPanel& panel) {
    try {
        const float f = Length_Scale(m.Units);
        // Unlike Update_Link_Labels, one position shows lengths unrounded, not cut to
        // Len_Decimals.
        for (int k = 0; k <= 3; ++k) panel.Set_Link_Value(k, SignedNumberText(Single(m.Link[k + 1] * f)));
        panel.Set_Link_Value(4, SignedNumberText(Single(m.Rpa * f)));
        panel.Set_Link_Value(5, m.Delta3_Str);
        LengthUnits(m, panel);
        // Hides the range rows 1..3 and shows rows 4..6. Row 4 shows Min_Theta_Str under the
        // caption Theta0, and row 5 shows Omega2 rather than Omega2_Input.
        for (int k = 1; k <= 3; ++k) ShowRow(panel, k, false);
        panel.Set_Row_Value(0, m.Assembly_Str);
        TimeRowTexts(panel);
        for (int k = 4; k <= 6; ++k) ShowRow(panel, k, true);
        panel.Set_Row_Value(4, m.Min_Theta_Str);
        panel.Set_Row_Value(5, PlainNumberText(m.Omega2));
        panel.Set_Row_Value(6, PlainNumberText(m.Alpha2));
    } catch (const RunError& error) {
        Report_Trapped(ui, error, "Update_Oneposition");
    }
}

// Calc_Type 2 and any unlisted type both get the time-run layout.
void Update_Run_Panel(const Model& m, Ui& ui, ResultPanel& panel) {
    switch (m.Calc_Type) {
    case 1: Update_Oneposition(m, ui, panel); break;
    case 3: Update_AngleSteps(m, panel); break;
    default: Update_TimeSteps(m, panel); break;
    }
}

}  // namespace vantrel
