// The three-position screen's events. The mode (free choice or specified
// pivots) is the home screen's menu choice; activation shows the screen for it.
#include "synthesis/ui/frm_synth3.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "base/math.h"
#include "base/number_text.h"
#include "platform/app_context.h"
#include "platform/number_box.h"
#include "platform/qt_text.h"
#include "screens/commands/file_commands.h"
#include "screens/data/linkage_transfer.h"
#include "screens/input/qt_data_screens.h"
#include "synthesis/synthesis_run.h"

namespace vantrel {

// The table is filled through Put_Linkage_Geometry each time an assembled linkage is posted, even
// while the screen is hidden.
frm_Synth3::frm_Synth3(AppContext& ctx) : SynthesisScreen(ctx, FormName) {
    Build_Controls();
    // The assembled linkage fills the table, whether the screen is shown or not.
    ctx.answers.PutSynthesisLinkage.Register(this, [this](const Model& model) {
        QtDataScreens screens(this->ctx);
        Put_Linkage_Geometry(model, this->ctx.ui, screens, linkTable_);
    });
}

void frm_Synth3::Form_Activate() {
    Start_Activation();
    Show_Length_Units();
    for (auto [k, label] : lbl_Units) label->setText(ToQt(m.Unit_Label[6]));
    lbl_Theta1->setText(ToQt(Rounded_Text(m.Theta1_Deg, 2)));
    // The boxes are filled first; with specified pivots, the loop below then empties the four
    // rotation boxes again.
    Fill_Synth_Inputs();
    Clear_Synth_Labels();
    // The pivot frames show only in specified-pivot mode.
    for (auto [k, frame] : fra_Pivot) frame->setVisible(m.Specified_Pivots);
    // With specified pivots the rotations are solved, so their boxes become empty results;
    // otherwise they are entered.
    for (QLineEdit* box : {txt_Beta2, txt_Beta3, txt_Gamma2, txt_Gamma3}) {
        if (m.Specified_Pivots) {
            box->clear();
            Show_As_Result(box);
        } else {
            Show_As_Entered(box);
        }
    }
    // The pivot and P1 boxes are filled only when the pivots are specified. Otherwise focus goes
    // to the first rotation box.
    if (m.Specified_Pivots) {
        Put_Length(txt_O2[0], m.Synth_O2x);
        Put_Length(txt_O2[1], m.Synth_O2y);
        Put_Length(txt_O4[0], m.Synth_O4x);
        Put_Length(txt_O4[1], m.Synth_O4y);
        Put_Length(txt_P1[0], m.P1x);
        Put_Length(txt_P1[1], m.P1y);
    } else {
        txt_Beta2->setFocus();
    }
    // Outputs stay disabled until cmd_Calc_Click has assembled a linkage.
    Disable_Outputs();
    Clear_Synth_Done();
}

void frm_Synth3::Fill_Synth_Inputs() {
    Put_Length(txt_P21x, m.P21x);
    Put_Length(txt_P21y, m.P21y);
    Put_Length(txt_P31x, m.P31x);
    Put_Length(txt_P31y, m.P31y);
    Put_Angle(txt_Alpha2, m.Synth_Alpha2);
    Put_Angle(txt_Alpha3, m.Synth_Alpha3);
    Put_Angle(txt_Beta2, m.Beta2);
    Put_Angle(txt_Beta3, m.Beta3);
    Put_Angle(txt_Gamma2, m.Gamma2);
    Put_Angle(txt_Gamma3, m.Gamma3);
    Clear_Dyad_Results();
    for (auto [k, box] : txt_Linkout) box->clear();
}

// Each array holds two labels, and both are cleared.
void frm_Synth3::Clear_Dyad_Results() {
    for (auto* labels : {&lbl_Wmag, &lbl_Theta, &lbl_Zmag, &lbl_Phi, &lbl_Umag, &lbl_Sigma, &lbl_Smag, &lbl_Xi})
        for (auto [k, label] : *labels) label->clear();
}

void frm_Synth3::Clear_Synth_Labels() {
    for (QLabel* label : {lbl_P21mag, lbl_Delta2, lbl_Alpha2, lbl_P31mag, lbl_Delta3, lbl_Alpha3, lbl_Beta2,
                          lbl_Beta3, lbl_Gamma2, lbl_Gamma3})
        label->clear();
}

// P21 and P31 are shown as a magnitude and an angle rounded to 2 places.
void frm_Synth3::Show_Given_Data() {
    float magnitude = 0, angle = 0;
    Cart_to_Polar(m.P21x, m.P21y, magnitude, angle);
    lbl_P21mag->setText(ToQt(Length_Text(magnitude)));
    lbl_Delta2->setText(ToQt(FNRoundStr(angle, 2)));
    Cart_to_Polar(m.P31x, m.P31y, magnitude, angle);
    lbl_P31mag->setText(ToQt(Length_Text(magnitude)));
    lbl_Delta3->setText(ToQt(FNRoundStr(angle, 2)));
    // The rotations as their boxes show them.
    lbl_Alpha2->setText(txt_Alpha2->text());
    lbl_Alpha3->setText(txt_Alpha3->text());
    lbl_Beta2->setText(txt_Beta2->text());
    lbl_Beta3->setText(txt_Beta3->text());
    lbl_Gamma2->setText(txt_Gamma2->text());
    lbl_Gamma3->setText(txt_Gamma3->text());
}

void frm_Synth3::Show_Dyad_Results() {
    // Angles are shown to 3 places; both copies of each value get the same text.
    const auto angle = [](float value) { return ToQt(Rounded_Text(value, 3)); };
    for (int k : {0, 1}) {
        lbl_Wmag[k]->setText(Rounded_Length(m.Wmag));
        lbl_Theta[k]->setText(angle(m.Synth_Theta));
        lbl_Zmag[k]->setText(Rounded_Length(m.Zmag));
        lbl_Phi[k]->setText(angle(m.Phi));
        lbl_Umag[k]->setText(Rounded_Length(m.Umag));
        lbl_Sigma[k]->setText(angle(m.Sigma));
        lbl_Smag[k]->setText(Rounded_Length(m.Smag));
        lbl_Xi[k]->setText(angle(m.Xi));
    }
}

// The solved rotations are written to 3 places into the boxes that were cleared as results.
void frm_Synth3::Show_Rotations() {
    Put_Number(txt_Beta2, m.Beta2, 3);
    Put_Number(txt_Beta3, m.Beta3, 3);
    Put_Number(txt_Gamma2, m.Gamma2, 3);
    Put_Number(txt_Gamma3, m.Gamma3, 3);
}

// A failed step (a negative discriminant for a pivot, a singular system
// answered Retry or Cancel) stops after its message: the model keeps its
// linkage and nothing is passed on.
void frm_Synth3::cmd_Calc_Click() {
    // The linkage assembled here takes the model's place: unsaved work,
    // the values committed here included, is offered for saving first, and
    // a save cancelled or failed keeps the model's linkage.
    if (!Ask_Save_Unsaved(m, ctx.ui, ctx.hooks())) return;
    // If any typed value is refused, nothing is solved.
    if (!Store_Typed(Typed_Boxes())) return;
    // The old dyad labels are cleared before solving, so a failed solve leaves none of them
    // showing.
    Clear_Dyad_Results();
    if (!Three_Position_Dyads(m, ctx.ui)) return;
    // The solved first-position vectors are turned into magnitude and angle for the labels.
    Cart_to_Polar(m.W1x, m.W1y, m.Wmag, m.Synth_Theta);
    Cart_to_Polar(m.Z1x, m.Z1y, m.Zmag, m.Phi);
    Cart_to_Polar(m.U1x, m.U1y, m.Umag, m.Sigma);
    Cart_to_Polar(m.S1x, m.S1y, m.Smag, m.Xi);
    if (m.Specified_Pivots) Show_Rotations();
    // The dyads are on the screen while the assembly reports the linkage.
    Show_Dyad_Results();
    Show_Given_Data();
    // If assembly fails, the outputs stay disabled and the crank angle label keeps its old text.
    if (!Assemble_Synthesised(m, ctx.ui, ctx.hooks())) return;
    lbl_Theta1->setText(ToQt(Rounded_Text(m.Theta1_Deg, 2)));
    Enable_Outputs();
}

// Six boxes are common to both modes. Specified pivots add six more (the pivots and P1), and free
// choice adds the four rotations, giving 12 or 10 entries.
std::vector<SynthesisScreen::Typed> frm_Synth3::Typed_Boxes() {
    std::vector<Typed> typed{{txt_P21x, "P21x", &m.P21x, true},         {txt_P21y, "P21y", &m.P21y, true},
                             {txt_P31x, "P31x", &m.P31x, true},         {txt_P31y, "P31y", &m.P31y, true},
                             {txt_Alpha2, "Alpha2", &m.Synth_Alpha2, false},
                             {txt_Alpha3, "Alpha3", &m.Synth_Alpha3, false}};
    if (m.Specified_Pivots) {
        typed.insert(typed.end(), {{txt_O2[0], "O2x", &m.Synth_O2x, true},
                                   {txt_O2[1], "O2y", &m.Synth_O2y, true},
                                   {txt_O4[0], "O4x", &m.Synth_O4x, true},
                                   {txt_O4[1], "O4y", &m.Synth_O4y, true},
                                   {txt_P1[0], "P1x", &m.P1x, true},
                                   {txt_P1[1], "P1y", &m.P1y, true}});
    } else {
        typed.insert(typed.end(), {{txt_Beta2, "Beta2", &m.Beta2, false},
                                   {txt_Beta3, "Beta3", &m.Beta3, false},
                                   {txt_Gamma2, "Gamma2", &m.Gamma2, false},
                                   {txt_Gamma3, "Gamma3", &m.Gamma3, false}});
    }
    return typed;
}

// Cancel clears the done state before hiding, as activation also does.
void frm_Synth3::cmd_Cancel_Click() {
    Clear_Synth_Done();
    Hide();
}

}  // namespace vantrel
