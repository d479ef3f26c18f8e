// The synthesis screens' shared controls and handlers.
#include "synthesis/ui/synthesis_screen.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <algorithm>
#include <optional>
#include <vector>

#include "base/number_text.h"
#include "kinematics/model_change.h"
#include "model/units.h"
#include "platform/app_context.h"
#include "platform/control_events.h"
#include "platform/menus.h"
#include "platform/number_box.h"
#include "platform/placed_controls.h"
#include "platform/printing.h"
#include "platform/qt_text.h"
#include "platform/screen_copy.h"
#include "platform/screen_services.h"
#include "platform/twips.h"
#include "screens/help_window.h"
#include "synthesis/ui/diagram_picture.h"

namespace vantrel {

namespace {

// Every button sits on one row at y 7830 and is 1500 by 375 twips; only x picks its place.
QPushButton* Button(QWidget* parent, const char* name, const char* caption, int x) {
    auto* button = Named(new QPushButton(caption, parent), name);
    PlaceTwips(button, x, 7830, 1500, 375);
    return button;
}

// Automatic fill is needed for the Window colour of the palette to be painted behind a label at
// all.
void Paint_Background(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// Print's error label: the two-position screens write their letter small there.
std::string Print_Label(const std::string& formName) {
    // Every other screen gets its own name plus ".Print", for example frm_Synth3 gives
    // "frm_Synth3.Print".
    if (formName == "frm_Synth2A") return "frm_Synth2a.Print";
    if (formName == "frm_Synth2B") return "frm_Synth2b.Print";
    return formName + ".Print";
}

}  // namespace

SynthesisScreen::SynthesisScreen(AppContext& ctx, const char* formName)
    : Form(ctx, formName) {
    lbl_Header = Label(Client(), "lbl_Header", "", 120, 60, 11490, 1000);
    Follow_Header(ctx, *lbl_Header);
}

// Disable_Outputs and Enable_Outputs use cmd_Done, cmd_Copy and cmd_Print, so those calls need
// this to have run first.
void SynthesisScreen::Build_Buttons() {
    QWidget* c = Client();
    cmd_Calc = Button(c, "cmd_Calc", "&Calculate", 120);
    cmd_Print = Button(c, "cmd_Print", "&Print", 2120);
    cmd_Copy = Button(c, "cmd_Copy", "Co&py", 4120);
    cmd_Cancel = Button(c, "cmd_Cancel", "< &Back", 8110);
    cmd_Done = Button(c, "cmd_Done", "&Next >", 10110);
    mnu_Help = AddItem(menuBar(), "&Help", "mnu_Help");

    On(cmd_Calc).Click([this] { cmd_Calc_Click(); });
    On(cmd_Done).Click([this] { cmd_Done_Click(); });
    On(cmd_Cancel).Click([this] { cmd_Cancel_Click(); });
    On(cmd_Print).Click([this] { cmd_Print_Click(); });
    On(cmd_Copy).Click([this] { cmd_Copy_Click(); });
    On(mnu_Help).Click([this] { mnu_Help_Click(); });
}

void SynthesisScreen::Form_Load() {
    SetHeight(DesignSize::Height);
    SetWidth(DesignSize::Width);
}

// Length_Scale is cut to an int; displayed lengths multiply stored values by it and typed lengths
// divide by it.
void SynthesisScreen::Start_Activation() {
    Size_Screen(ctx, *this, DesignSize::Height, DesignSize::Width);
    Titlebox(ctx, *lbl_Header);
    Length_Factor = static_cast<int>(Length_Scale(m.Units));
}

void SynthesisScreen::Clear_Synth_Done() { Synthesis_Set_Aside(m, ctx.hooks()); }

void SynthesisScreen::Disable_Outputs() {
    for (QPushButton* button : {cmd_Done, cmd_Copy, cmd_Print}) button->setEnabled(false);
}

void SynthesisScreen::Enable_Outputs() {
    for (QPushButton* button : {cmd_Done, cmd_Copy, cmd_Print}) button->setEnabled(true);
}

// Any edit disables Next, Copy and Print at once; committing the box runs Box_Commit and hands
// back its result.
QLineEdit* SynthesisScreen::Entered_Box(QWidget* parent, const QString& name, int x, int y, int w) {
    auto* box = Named(new QLineEdit(parent), name);
    PlaceTwips(box, x, y, w, 285);
    Show_As_Entered(box);
    On(box).SelectAllOnFocus().Change([this] { Disable_Outputs(); }).Commit([this, box] { return Box_Commit(box); });
    return box;
}

// The commit runs for typed text alone.
bool SynthesisScreen::Box_Commit(QLineEdit* box) {
    // A box that is not among the typed boxes commits as accepted and stores nothing.
    for (const Typed& typed : Typed_Boxes()) {
        if (typed.box != box) continue;
        const std::optional<float> x = Read_Typed(typed);
        typed_.Taken(box);
        // Unreadable text is replaced by the stored value in the box's own format, and the commit
        // is refused.
        if (!x) {
            if (typed.length) Put_Length(box, *typed.value);
            else Put_Angle(box, *typed.value);
            return false;
        }
        // Only a value that differs is stored, so committing the same number again never marks the
        // synthesis inputs as edited.
        if (*x != *typed.value) {
            *typed.value = *x;
            Edited_Synthesis_Inputs(m, ctx.hooks());
        }
        return true;
    }
    return true;
}

// Result boxes are read-only, in the derived colour with a forbidden cursor; Show_As_Entered
// undoes each of these three settings.
void SynthesisScreen::Show_As_Result(QLineEdit* box) {
    Set_Back_Color(box, DerivedColor);
    box->setCursor(Qt::ForbiddenCursor);
    Set_Read_Only(box, true);
}

void SynthesisScreen::Show_As_Entered(QLineEdit* box) {
    Set_Back_Color(box, EnteredColor);
    box->setCursor(Qt::IBeamCursor);
    Set_Read_Only(box, false);
}

QLabel* SynthesisScreen::Value_Label(QWidget* parent, const QString& name, int x, int y, int w, bool computed) {
    QLabel* label = Label(parent, name, "", x, y, w, 240);
    Paint_Background(label, computed ? DerivedColor : EnteredColor);
    return label;
}

// The stored length is shown in display units: for example 2.5 with a factor of 10 is shown as 25,
// rounded to Len_Decimals places.
std::string SynthesisScreen::Length_Text(float value) const {
    return FNRoundStr(double(value) * Length_Factor, m.Len_Decimals);
}

QString SynthesisScreen::Rounded_Length(float value) const {
    return ToQt(Rounded_Text(double(value) * Length_Factor, m.Len_Decimals));
}

// Angles show two decimals; grouping is removed so this text matches what Put_Length and Put_Angle
// write into a box.
std::string SynthesisScreen::Shown_Text(const Typed& typed) const {
    return Without_Grouping(typed.length ? Length_Text(*typed.value) : FNRoundStr(*typed.value, 2));
}

void SynthesisScreen::Put_Length(QLineEdit* box, float value) {
    typed_.Refill(box, ToQt(Without_Grouping(Length_Text(value))));
}

void SynthesisScreen::Put_Angle(QLineEdit* box, float value) {
    typed_.Refill(box, ToQt(Without_Grouping(FNRoundStr(value, 2))));
}

// A box that reads as the value shown stands for the stored value exactly.
std::optional<float> SynthesisScreen::Read_Typed(const Typed& typed) {
    const std::string text = FromQt(typed.box->text());
    // Text still showing the rounded stored value returns that value unchanged, so display
    // rounding never alters what is stored.
    if (Box_Shows(text, Shown_Text(typed))) return *typed.value;
    const std::optional<float> x = Box_Number(ctx.ui, text, typed.name);
    if (!x) return std::nullopt;
    // Typed lengths go back to stored units: 25 typed with a factor of 10 stores 2.5.
    return typed.length ? *x / Length_Factor : *x;
}

// Works in two passes: every box is read before any is stored, so an unreadable box returns false
// with no value changed. Boxes the user did not modify keep their stored values.
bool SynthesisScreen::Store_Typed(const std::vector<Typed>& boxes) {
    std::vector<float> read;
    for (const Typed& typed : boxes) {
        if (!typed.box->isModified()) {
            read.push_back(*typed.value);
            continue;
        }
        const std::optional<float> x = Read_Typed(typed);
        if (!x) return false;
        read.push_back(*x);
    }
    auto value = read.begin();
    for (const Typed& typed : boxes) {
        *typed.value = *value++;
        typed_.Taken(typed.box);
    }
    return true;
}

// The linkage reached the input screen at Calculate; Next only shows it.
void SynthesisScreen::cmd_Done_Click() {
    // The input picture is cleared and this screen hidden before the input screen opens modeless.
    ctx.hooks().ClearInputPicture();
    Hide();
    Show_Centred(ctx, ctx.forms.get("frm_Inputnew"), ShowMode::Modeless);
}

void SynthesisScreen::cmd_Print_Click() {
    // Printing runs only when the warning is answered Yes.
    if (Print_Form_Warning(ctx.ui) == MsgAnswer::Yes) PrintForm(ctx, *this, Print_Label(Name()));
}

void SynthesisScreen::cmd_Copy_Click() { CopyForm(ctx.ui, *this); }

void SynthesisScreen::mnu_Help_Click() {
    Show_Help(ctx, *this, "synthesis.html", (Name() + ".mnu_Help_Click").c_str());
}

// An angle row gets a "deg" label named after the row, a length row gets the next lbl_Length label
// by a running count, and a row with no unit gets only its caption.
void SynthesisScreen::Caption_And_Unit(QGroupBox* frame, const RowColumns& c, int y, const QString& caption,
                                       const QString& name, Unit unit) {
    Label(frame, name + "_Caption", caption, c.captionX, y, c.captionW);
    if (unit == Unit::Angle) Label(frame, name + "_Unit", "deg", c.unitX, y, c.unitW);
    if (unit == Unit::Length) {
        QLabel* label = Label(frame, Indexed("lbl_Length", lengthUnits_), "", c.unitX, y, c.unitW);
        lbl_Length.add(lengthUnits_++, label);
    }
}

QLineEdit* SynthesisScreen::Box_Row(QGroupBox* frame, const RowColumns& c, int y, const QString& caption,
                                    const QString& name, Unit unit) {
    Caption_And_Unit(frame, c, y, caption, name, unit);
    // The box is 285 twips high and sits 20 twips above the caption's baseline.
    return Entered_Box(frame, name, c.boxX, y - 20, c.boxW);
}

QLineEdit* SynthesisScreen::Result_Box_Row(QGroupBox* frame, const RowColumns& c, int y, const QString& caption,
                                           const QString& name, Unit unit) {
    Caption_And_Unit(frame, c, y, caption, name, unit);
    auto* box = Named(new QLineEdit(frame), name);
    PlaceTwips(box, c.boxX, y - 20, c.boxW, 285);
    Show_As_Result(box);
    return box;
}

QLabel* SynthesisScreen::Value_Row(QGroupBox* frame, const RowColumns& c, int y, const QString& caption,
                                   const QString& name, Unit unit) {
    Caption_And_Unit(frame, c, y, caption, name, unit);
    // Value rows always use the computed colour.
    return Value_Label(frame, name, c.boxX, y - 10, c.boxW, true);
}

void SynthesisScreen::Show_Length_Units() {
    // Every length unit label shows the same model unit caption, index 6 of Unit_Label.
    for (auto [k, label] : lbl_Length) label->setText(ToQt(m.Unit_Label[6]));
}

void SynthesisScreen::Build_Diagram(const Diagram& diagram, int x, int y, std::initializer_list<const char*> indexed,
                                    std::initializer_list<const char*> computed) {
    // Each diagram value gets a label named lbl_<key>, with "(0)" added when its key is in
    // indexed; it is painted as computed only when its key is in computed.
    Image1 = Named(new DiagramPicture(diagram, Client()), "Image1");
    PlaceTwips(Image1, x, y, diagram.width, diagram.height);
    const auto listed = [](std::initializer_list<const char*> keys, const char* key) {
        return std::any_of(keys.begin(), keys.end(), [key](const char* k) { return std::string(k) == key; });
    };
    for (const DiagramValue& v : diagram.values) {
        const QString name = QString("lbl_") + v.key + (listed(indexed, v.key) ? "(0)" : "");
        QLabel* label = Value_Label(Client(), name, x + v.labelX, y + v.labelY, DiagramLabelWidth,
                                    listed(computed, v.key));
        diagramLabels_.emplace_back(v.key, label);
    }
}

// A linear search by key; a key absent from the diagram's values raises the missing-control error.
QLabel* SynthesisScreen::Diagram_Label(const char* key) const {
    for (const auto& [k, label] : diagramLabels_)
        if (k == key) return label;
    throw RunError(ErrorNumber::ControlArrayElementMissing, std::string("Diagram label '") + key + "' doesn't exist");
}

}  // namespace vantrel
