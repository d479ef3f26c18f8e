// The result side panel's labels at their design positions (twips, relative
// to the panel): "Linkage Data" above "Initial Conditions".
#include "screens/panels/result_side_panel.h"

#include <QGroupBox>
#include <QLabel>

#include "platform/placed_controls.h"
#include "platform/qt_text.h"
#include "platform/twips.h"

namespace vantrel {

// The two frames stack inside a 3600 by 4150 twip panel: "Linkage Data" spans y 0 to 1950 and
// "Initial Conditions" spans y 2000 to 4150, so the final PlaceTwips matches their combined
// extent.
ResultSidePanel::ResultSidePanel(QWidget* parent) : QWidget(parent) {
    setObjectName("pnl_Results");
    auto* links = Frame(this, "fra_Links", "Linkage Data", 0, 0, 3600, 1950);
    const char* titles[] = {"Link 1 (Ground)", "Link 2 (Crank)", "Link 3 (Coupler)", "Link 4 (Rocker)",
                            "Dist. from I 2,3 to Coupler Pt", "Angle from Link 3 to Coupler Pt"};
    // Rows k = 0..5 sit 270 twips apart from y 240, so row 5 ends at 1590 + 240 = 1830, inside the
    // 1950-high frame. Only rows 0..4 get a changeable length unit, because row 5 is an angle and
    // gets the fixed "deg" label below.
    for (int k = 0; k <= 5; ++k) {
        const int y = 240 + k * 270;
        Label(links, Indexed("lbl_LinkTitle", k), titles[k], 60, y, 2340, 240);
        lbl_Links.add(k, Label(links, Indexed("lbl_Links", k), "", 2410, y, 700, 240));
        if (k <= 4) lbl_Units.add(k, Label(links, Indexed("lbl_Units", k), "len", 3140, y, 420, 240));
    }
    Label(links, "lbl_DegLink", "deg", 3140, 240 + 5 * 270, 420, 240);

    auto* initial = Frame(this, "fra_Initial", "Initial Conditions", 0, 2000, 3600, 2150);
    // Row 0 of this frame holds the circuit. Its caption is index 1 of lbl_Circuit, but its value
    // is index 0 of lbl_Linkout2, so lbl_Linkout2 runs 0..6 while the captions and units run 1..6.
    lbl_Circuit.add(1, Label(initial, "lbl_Circuit(1)", "Circuit", 100, 240, 1500, 240));
    lbl_Linkout2.add(0, Label(initial, "lbl_Linkout2(0)", "", 1650, 240, 1300, 240));
    const char* captions[] = {"Start Theta", "End Theta", "Delta Theta", "Theta0", "Omega0", "Alpha0"};
    const char* units[] = {"deg", "deg", "deg", "deg", " rad/s", " rad/s/s"};
    // Counting from 1 puts row k at y = 240 + k * 270, so row 6 spans 1860 to 2100, inside the
    // 2150-high frame. The zero-based text arrays are read at k - 1.
    for (int k = 1; k <= 6; ++k) {
        const int y = 240 + k * 270;
        lbl_Initial.add(k, Label(initial, Indexed("lbl_Initial", k), captions[k - 1], 100, y, 1500, 240));
        lbl_Linkout2.add(k, Label(initial, Indexed("lbl_Linkout2", k), "", 1650, y, 1000, 240));
        lbl_Unit.add(k, Label(initial, Indexed("lbl_Unit", k), units[k - 1], 2700, y, 850, 240));
    }
    PlaceTwips(this, 0, 0, 3600, 4150);
}

// Each setter indexes its array with k exactly as the constructor added it. For example,
// Set_Length_Unit takes 0..4, and Set_Row_Caption and Set_Row_Unit take 1..6.
void ResultSidePanel::Set_Link_Value(int k, const std::string& text) { lbl_Links[k]->setText(ToQt(text)); }
void ResultSidePanel::Set_Length_Unit(int k, const std::string& text) { lbl_Units[k]->setText(ToQt(text)); }
void ResultSidePanel::Set_Row_Value(int k, const std::string& text) { lbl_Linkout2[k]->setText(ToQt(text)); }
void ResultSidePanel::Set_Row_Caption(int k, const std::string& text) { lbl_Initial[k]->setText(ToQt(text)); }
void ResultSidePanel::Set_Row_Unit(int k, const std::string& text) { lbl_Unit[k]->setText(ToQt(text)); }
// These change visibility only; a hidden label keeps its text for when it is shown again.
void ResultSidePanel::Show_Row_Value(int k, bool visible) { lbl_Linkout2[k]->setVisible(visible); }
void ResultSidePanel::Show_Row_Caption(int k, bool visible) { lbl_Initial[k]->setVisible(visible); }
void ResultSidePanel::Show_Row_Unit(int k, bool visible) { lbl_Unit[k]->setVisible(visible); }

}  // namespace vantrel
