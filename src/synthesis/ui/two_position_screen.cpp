// The two-position screens' shared layout and events.
#include "synthesis/ui/two_position_screen.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "base/math.h"
#include "base/number_text.h"
#include "platform/app_context.h"
#include "platform/keyboard_habits.h"
#include "platform/number_box.h"
#include "platform/placed_controls.h"
#include "platform/qt_text.h"
#include "screens/commands/file_commands.h"
#include "synthesis/synthesis_run.h"

namespace vantrel {

namespace {

constexpr int LeftX = 120, MiddleX = 3620, RightX = 8210, SideW = 3400, MiddleW = 4490;
constexpr int TopY = 1150;

}  // namespace

const SynthesisScreen::RowColumns TwoPositionScreen::SideColumns{150, 1000, 1200, 1300, 2600, 700};

TwoPositionScreen::TwoPositionScreen(AppContext& ctx, const char* formName, int method)
    : SynthesisScreen(ctx, formName), method_(method) {
    QWidget* c = Client();
    fra_LeftAssumed = Frame(c, "fra_LeftAssumed", "Left Dyad Assumed", LeftX, TopY, SideW, 1350);
    fra_LeftCalc = Frame(c, "fra_LeftCalc", "Calc for Left Dyad", LeftX, 2600, SideW, 1000);
    fra_RightAssumed = Frame(c, "fra_RightAssumed", "Right Dyad Assumed", RightX, TopY, SideW, 1350);
    fra_RightCalc = Frame(c, "fra_RightCalc", "Calc for Right Dyad", RightX, 2600, SideW, 1000);
    QGroupBox* ground = Frame(c, "fra_Ground", "Angle of Ground Link", LeftX, 3700, SideW, 650);
    lbl_Theta1.add(1, Value_Row(ground, SideColumns, Row1, "Theta1", "lbl_Theta1(1)", Unit::Angle));
}

void TwoPositionScreen::Build_Common(std::initializer_list<const char*> indexed,
                                     std::initializer_list<const char*> computed) {
    QWidget* c = Client();
    const RowColumns given{600, 1000, 1700, 1300, 3100, 700};
    QGroupBox* fra_Given = Frame(c, "fra_Given", "Given Data Common to both Dyads", MiddleX, TopY, MiddleW, 1350);
    txt_P21x = Box_Row(fra_Given, given, Row1, "P21x", "txt_P21x", Unit::Length);
    txt_P21y = Box_Row(fra_Given, given, Row2, "P21y", "txt_P21y", Unit::Length);
    txt_Alpha2 = Box_Row(fra_Given, given, Row3, "Alpha2", "txt_Alpha2", Unit::Angle);
    Label(c, "lbl_GroundAngle", "Angle of ground link", MiddleX + 600, 2630, 1650);
    lbl_Theta1.add(0, Value_Label(c, "lbl_Theta1(0)", MiddleX + 2300, 2620, 900, true));
    Label(c, "", "deg", MiddleX + 3300, 2630, 600);

    Build_Diagram(TwoPositionDiagram, MiddleX, 2950, indexed, computed);
    lbl_P21mag = Diagram_Label("P21mag");
    lbl_Delta = Diagram_Label("Delta");
    lbl_Alpha2 = Diagram_Label("Alpha2");
    lbl_Theta = Diagram_Label("Theta");
    lbl_Beta2 = Diagram_Label("Beta2");
    lbl_Phi = Diagram_Label("Phi");
    lbl_Sigma = Diagram_Label("Sigma");
    lbl_Gamma2 = Diagram_Label("Gamma2");
    lbl_Xi = Diagram_Label("Xi");
    Build_Buttons();
    // The given data in the middle were made last: Tab reads the panels left to right.
    TabThrough({fra_LeftAssumed, fra_LeftCalc, fra_Given, fra_RightAssumed, fra_RightCalc});
}

// Every activation shows the model's values anew, but for the boxes the user
// typed into since the last Calculate; nothing is passed on until the next one.
void TwoPositionScreen::Form_Activate() {
    Start_Activation();
    Show_Length_Units();
    lbl_Theta1[0]->clear();
    lbl_Theta1[1]->clear();
    Put_Length(txt_P21x, m.P21x);
    Put_Length(txt_P21y, m.P21y);
    Put_Angle(txt_Alpha2, m.Synth_Alpha2);
    Put_Angle(txt_Beta2, m.Beta2);
    Put_Angle(txt_Phi, m.Phi);
    Put_Angle(txt_Gamma2, m.Gamma2);
    Put_Angle(txt_Xi, m.Xi);
    Fill_Assumed();
    Clear_Results();
    Show_Given_Data();
    Disable_Outputs();
    Clear_Synth_Done();
}

void TwoPositionScreen::Show_Given_Data() {
    float magnitude = 0, angle = 0;
    Cart_to_Polar(m.P21x, m.P21y, magnitude, angle);
    lbl_P21mag->setText(ToQt(Length_Text(magnitude)));
    lbl_Delta->setText(ToQt(FNRoundStr(angle, 2)));
    // The angles as typed, not reformatted.
    lbl_Alpha2->setText(txt_Alpha2->text());
    lbl_Theta->setText(txt_Theta->text());
    lbl_Beta2->setText(txt_Beta2->text());
    lbl_Phi->setText(txt_Phi->text());
    lbl_Sigma->setText(txt_Sigma->text());
    lbl_Gamma2->setText(txt_Gamma2->text());
    lbl_Xi->setText(txt_Xi->text());
}

void TwoPositionScreen::Show_Ground_Angle() {
    for (int k : {0, 1}) lbl_Theta1[k]->setText(ToQt(Rounded_Text(m.Theta1_Deg, 2)));
}

// A dyad that cannot be solved stops the calculation after its message:
// the model keeps its linkage and nothing is passed on.
void TwoPositionScreen::cmd_Calc_Click() {
    // The linkage assembled here takes the model's place: unsaved work,
    // the values committed here included, is offered for saving first, and
    // a save cancelled or failed keeps the model's linkage.
    if (!Ask_Save_Unsaved(m, ctx.ui, ctx.hooks())) return;
    if (!Store_Typed(Typed_Boxes())) return;
    Clear_Results();
    if (!Two_Position_Dyads(m, ctx.ui, method_)) return;
    // The dyads are on the screen before the assembly reports on them.
    Show_Dyad_Results();
    Show_Given_Data();
    if (!Assemble_Synthesised(m, ctx.ui, ctx.hooks())) return;
    Show_Ground_Angle();
    Enable_Outputs();
}

std::vector<SynthesisScreen::Typed> TwoPositionScreen::Typed_Boxes() {
    std::vector<Typed> typed{{txt_P21x, "P21x", &m.P21x, true},
                             {txt_P21y, "P21y", &m.P21y, true},
                             {txt_Alpha2, "Alpha2", &m.Synth_Alpha2, false},
                             {txt_Beta2, "Beta2", &m.Beta2, false},
                             {txt_Phi, "Phi", &m.Phi, false},
                             {txt_Gamma2, "Gamma2", &m.Gamma2, false},
                             {txt_Xi, "Xi", &m.Xi, false}};
    for (const Typed& box : Assumed_Boxes()) typed.push_back(box);
    return typed;
}

void TwoPositionScreen::cmd_Cancel_Click() { Hide(); }

}  // namespace vantrel
