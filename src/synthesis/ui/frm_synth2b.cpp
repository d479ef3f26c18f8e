// The assumed-vector screen: |Z|, phi and beta2 on the left, |S|, xi and
// gamma2 on the right; W and U come back as magnitude and angle.
#include "synthesis/ui/frm_synth2b.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "model/model.h"

#include "platform/number_box.h"

namespace vantrel {

// Method 2 goes to TwoPositionScreen. The assumed frames take a magnitude and two angles; the
// calculated frames show the solved angle and magnitude in result boxes.
frm_Synth2B::frm_Synth2B(AppContext& ctx) : TwoPositionScreen(ctx, FormName, 2) {
    txt_Zmag = Box_Row(fra_LeftAssumed, SideColumns, Row1, "Zmag", "txt_Zmag", Unit::Length);
    txt_Phi = Box_Row(fra_LeftAssumed, SideColumns, Row2, "Phi", "txt_Phi", Unit::Angle);
    txt_Beta2 = Box_Row(fra_LeftAssumed, SideColumns, Row3, "Beta2", "txt_Beta2", Unit::Angle);
    txt_Theta = Result_Box_Row(fra_LeftCalc, SideColumns, Row1, "Theta", "txt_Theta", Unit::Angle);
    txt_Wmag = Result_Box_Row(fra_LeftCalc, SideColumns, Row2, "Wmag", "txt_Wmag", Unit::Length);
    txt_Smag = Box_Row(fra_RightAssumed, SideColumns, Row1, "Smag", "txt_Smag", Unit::Length);
    txt_Gamma2 = Box_Row(fra_RightAssumed, SideColumns, Row2, "Gamma2", "txt_Gamma2", Unit::Angle);
    txt_Xi = Box_Row(fra_RightAssumed, SideColumns, Row3, "Xi", "txt_Xi", Unit::Angle);
    txt_Sigma = Result_Box_Row(fra_RightCalc, SideColumns, Row1, "Sigma", "txt_Sigma", Unit::Angle);
    txt_Umag = Result_Box_Row(fra_RightCalc, SideColumns, Row2, "U mag", "txt_Umag", Unit::Length);

    // The first list is empty here. The four diagram labels are single labels made right after
    // Build_Common.
    Build_Common({}, {"P21mag", "Delta", "Theta", "Sigma", "Wmag", "Umag"});
    lbl_Wmag = Diagram_Label("Wmag");
    lbl_Zmag = Diagram_Label("Zmag");
    lbl_Umag = Diagram_Label("Umag");
    lbl_Smag = Diagram_Label("Smag");
}

// Only the two assumed magnitudes are written back from the model here.
void frm_Synth2B::Fill_Assumed() {
    Put_Length(txt_Zmag, m.Zmag);
    Put_Length(txt_Smag, m.Smag);
}

void frm_Synth2B::Clear_Results() {
    // The Z and S diagram labels are kept, since those values are assumed, not results.
    for (QLineEdit* box : {txt_Wmag, txt_Theta, txt_Umag, txt_Sigma}) box->clear();
    for (QLabel* label : {lbl_Wmag, lbl_Umag}) label->clear();
}

std::vector<SynthesisScreen::Typed> frm_Synth2B::Assumed_Boxes() {
    return {{txt_Zmag, "Zmag", &m.Zmag, true}, {txt_Smag, "Smag", &m.Smag, true}};
}

void frm_Synth2B::Show_Dyad_Results() {
    txt_Wmag->setText(Rounded_Length(m.Wmag));
    // The solved angles are shown to 2 places.
    Put_Number(txt_Theta, m.Synth_Theta, 2);
    txt_Umag->setText(Rounded_Length(m.Umag));
    Put_Number(txt_Sigma, m.Sigma, 2);
    // The diagram labels copy the boxes' text, so Z and S appear there as they stand in their
    // boxes.
    lbl_Wmag->setText(txt_Wmag->text());
    lbl_Zmag->setText(txt_Zmag->text());
    lbl_Umag->setText(txt_Umag->text());
    lbl_Smag->setText(txt_Smag->text());
}

}  // namespace vantrel
