// The user screen's events. Names go into model files as quoted texts and
// the file name into a path, so texts that would break either are refused.
#include "screens/user.h"

#include <optional>
#include <string>

#include "platform/control_events.h"
#include "platform/frame_box.h"
#include "platform/number_box.h"
#include "platform/placed_controls.h"
#include "platform/qt_text.h"
#include "platform/twips.h"
#include "platform/screen_services.h"
#include "base/number_text.h"
#include "kinematics/model_change.h"
#include "screens/home_screen.h"

namespace vantrel {

namespace {
const char* const NameWanted = "Please enter your name and/or a project ID.";

bool FitsAModelFile(const QString& text) {
    return !text.contains(QChar('"')) && !text.contains(QChar('\r')) && !text.contains(QChar('\n'));
}

bool FitsAFileName(const QString& text) {
    return FitsAModelFile(text) && !text.contains(QChar('/')) && !text.contains(QChar('\\'));
}

QLabel* Prompt(const char* text, const char* name, QWidget* parent, int y) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    PlaceTwips(label, 600, y, 5000, 315);
    return label;
}

QLineEdit* Box(const char* name, QWidget* parent, int y) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    PlaceTwips(box, 5700, y, 3000, 375);
    return box;
}
}  // namespace

frm_User::frm_User(AppContext& ctx) : Form(ctx, FormName) {
    SSPanel1 = ScreenPanel(Client(), "SSPanel1");
    SSFrame1 = new FrameBox("", SSPanel1);
    SSFrame1->setObjectName("SSFrame1");
    PlaceTwips(SSFrame1, 1200, 2000, 9330, 3600);

    Label1 = Prompt("Please enter your name and/or a project ID:", "Label1", SSFrame1, 540);
    txt_UserName = Box("txt_UserName", SSFrame1, 510);
    Label2 = Prompt("Please enter a design number:", "Label2", SSFrame1, 1140);
    txt_DesignNo = Box("txt_DesignNo", SSFrame1, 1110);
    txt_DesignNo->setText("1");
    Label3 = Prompt("Please enter a disk filename (< 9 chars)", "Label3", SSFrame1, 1740);
    txt_Filename = Box("txt_Filename", SSFrame1, 1710);
    txt_Filename->setText("Model1");
    cmd_Done = new QPushButton("Next >", SSFrame1);
    cmd_Done->setObjectName("cmd_Done");
    PlaceTwips(cmd_Done, 3765, 2700, 1800, 495);
    setTabOrder(txt_UserName, txt_DesignNo);
    setTabOrder(txt_DesignNo, txt_Filename);
    setTabOrder(txt_Filename, cmd_Done);

    On(cmd_Done).Click([this] { cmd_Done_Click(); }).KeyPress([this](int& key) { cmd_Done_KeyPress(key); });
    // Each box is stored on Enter, Tab or leaving it, the screen included.
    On(txt_UserName).SelectAllOnFocus().Commit([this] { return Store_UserName(); }).Enter([this](auto entered) {
        txt_UserName_Enter(entered);
    });
    On(txt_DesignNo).SelectAllOnFocus().Commit([this] { return Store_DesignNo(); });
    On(txt_Filename).SelectAllOnFocus().Commit([this] { return Store_Filename(); });
    // Left open, the boxes follow every change of what they show.
    ctx.answers.HeaderChanged.Register(this, [this] { Show_Model(); });
}

void frm_User::Form_Load() {
    SetHeight(DesignSize::Height);
    SetWidth(DesignSize::Width);
}

void frm_User::Form_Activate() {
    if (!Fit_Short_Display(ctx, *this)) Size_Screen(ctx, *this, DesignSize::Height, DesignSize::Width);
    Show_Model();
    txt_UserName->setEnabled(true);
}

// The screen is modeless: a box the user typed into keeps its text for Next,
// and once Next (or leaving the file-name box) took it, shows the model again.
void frm_User::Show_Model() {
    typed_.Refill(txt_UserName, ToQt(m.User_Name));
    typed_.Refill(txt_DesignNo, QString::number(m.Design_No));
    typed_.Refill(txt_Filename, ToQt(m.Model_Name));
}

// What was typed is stored already: the gate commits every box before Next.
void frm_User::cmd_Done_Click() {
    if (txt_UserName->text().isEmpty()) {
        ctx.ui.MsgBox(NameWanted, MsgStyle::Exclamation);
        txt_UserName->setFocus();
        return;
    }
    Hide();
    auto& home = ctx.form<frm_HomeScreen>();
    Centerform(ctx, home);
    home.Show();
}

void frm_User::cmd_Done_KeyPress(int& keyAscii) {
    if (keyAscii != 13) return;
    keyAscii = 0;
    cmd_Done_Click();
}

// Enter takes the name and moves on to Next (the Enter goes no further, so it
// does not press the button it lands on); a name refused keeps the user in its box.
void frm_User::txt_UserName_Enter(ControlEvents::Committed entered) {
    if (entered != ControlEvents::Committed::Refused) cmd_Done->setFocus();
}

// An empty name is no name: the user stays in the box, as Next keeps them.
bool frm_User::Store_UserName() {
    const QString name = txt_UserName->text();
    if (name.isEmpty()) return Refused(txt_UserName, NameWanted);
    if (!FitsAModelFile(name))
        return Refused(txt_UserName, "The name or project ID cannot contain double quotes or line breaks.");
    typed_.Taken(txt_UserName);
    Renamed(m, ctx.hooks(), Origin::Work, {.User_Name = FromQt(name)});
    return true;
}

// An empty box is design number 0.
bool frm_User::Store_DesignNo() {
    try {
        const std::optional<float> typed = Read_Number(ctx.ui, txt_DesignNo, "Design Number", 0);
        if (!typed) return Refused(txt_DesignNo, {});
        const int designNo = RoundToInt16(*typed);
        typed_.Taken(txt_DesignNo);
        Renamed(m, ctx.hooks(), Origin::Work, {.Design_No = designNo});
        return true;
    } catch (const RunError&) {
        return Refused(txt_DesignNo, "The design number must be a whole number from -32768 to 32767.");
    }
}

bool frm_User::Store_Filename() {
    const QString fileName = txt_Filename->text();
    if (!FitsAFileName(fileName))
        return Refused(txt_Filename,
                       "A file name cannot contain double quotes, line breaks or the folder separators / and \\.");
    typed_.Taken(txt_Filename);
    Renamed(m, ctx.hooks(), Origin::Work, {.Model_Name = FromQt(fileName)});
    return true;
}

// The text refused stays typed: no road leaves the screen with it untaken.
bool frm_User::Refused(QLineEdit* box, const std::string& message) {
    if (!message.empty()) ctx.ui.MsgBox(message, MsgStyle::Exclamation);
    box->setModified(true);
    return false;
}

}  // namespace vantrel
