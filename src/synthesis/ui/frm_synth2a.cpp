// The assumed-angles screen: theta, phi and beta2 on the left, sigma, xi and
// gamma2 on the right.
#include "synthesis/ui/frm_synth2a.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "model/model.h"
#include "platform/number_box.h"


namespace vantrel {

// Method 1 goes to TwoPositionScreen. On each side the assumed frame holds three angles and the
// calculated frame holds two magnitudes.
frm_Synth2A::frm_Synth2A(AppContext& ctx) : TwoPositionScreen(ctx, FormName, 1) {
    txt_Theta = Box_Row(fra_LeftAssumed, SideColumns, Row1, "Theta", "txt_Theta", Unit::Angle);
    txt_Beta2 = Box_Row(fra_LeftAssumed, SideColumns, Row2, "Beta2", "txt_Beta2", Unit::Angle);
    txt_Phi = Box_Row(fra_LeftAssumed, SideColumns, Row3, "Phi", "txt_Phi", Unit::Angle);
    // Index 1 of each magnitude array is the frame's label. Index 0, the diagram's label, is added
    // only after Build_Common has run.
    lbl_Wmag.add(1, Value_Row(fra_LeftCalc, SideColumns, Row1, "Wmag", "lbl_Wmag(1)", Unit::Length));
    lbl_Zmag.add(1, Value_Row(fra_LeftCalc, SideColumns, Row2, "Zmag", "lbl_Zmag(1)", Unit::Length));
    txt_Sigma = Box_Row(fra_RightAssumed, SideColumns, Row1, "Sigma", "txt_Sigma", Unit::Angle);
    txt_Gamma2 = Box_Row(fra_RightAssumed, SideColumns, Row2, "Gamma2", "txt_Gamma2", Unit::Angle);
    txt_Xi = Box_Row(fra_RightAssumed, SideColumns, Row3, "Xi", "txt_Xi", Unit::Angle);
    lbl_Umag.add(1, Value_Row(fra_RightCalc, SideColumns, Row1, "Umag", "lbl_Umag(1)", Unit::Length));
    lbl_Smag.add(1, Value_Row(fra_RightCalc, SideColumns, Row2, "Smag", "lbl_Smag(1)", Unit::Length));

    Build_Common({"Wmag", "Zmag", "Umag", "Smag"}, {"P21mag", "Delta", "Wmag", "Zmag", "Umag", "Smag"});
    lbl_Wmag.add(0, Diagram_Label("Wmag"));
    lbl_Zmag.add(0, Diagram_Label("Zmag"));
    lbl_Umag.add(0, Diagram_Label("Umag"));
    lbl_Smag.add(0, Diagram_Label("Smag"));
}

// Only theta and sigma are written back from the model here.
void frm_Synth2A::Fill_Assumed() {
    Put_Angle(txt_Theta, m.Synth_Theta);
    Put_Angle(txt_Sigma, m.Sigma);
}

void frm_Synth2A::Clear_Results() {
    // Both copies of each magnitude are cleared: the diagram's and the frame's.
    for (auto* labels : {&lbl_Wmag, &lbl_Zmag, &lbl_Umag, &lbl_Smag})
        for (auto [k, label] : *labels) label->clear();
}

// In this document's Typed lists, length boxes carry true and angle boxes false.
std::vector<SynthesisScreen::Typed> frm_Synth2A::Assumed_Boxes() {
    return {{txt_Theta, "Theta", &m.Synth_Theta, false}, {txt_Sigma, "Sigma", &m.Sigma, false}};
}

// Signed magnitudes: a negative one points against its assumed angle.
void frm_Synth2A::Show_Dyad_Results() {
    // The same rounded text goes to the diagram label (0) and the frame label (1).
    for (int k : {0, 1}) {
        lbl_Wmag[k]->setText(Rounded_Length(m.Wmag));
        lbl_Zmag[k]->setText(Rounded_Length(m.Zmag));
        lbl_Umag[k]->setText(Rounded_Length(m.Umag));
        lbl_Smag[k]->setText(Rounded_Length(m.Smag));
    }
}

}  // namespace vantrel
