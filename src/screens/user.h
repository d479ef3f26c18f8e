// The user screen frm_User: the name or project ID printed in the headers,
// the design number and the model's file name.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/app_context.h"
#include "platform/control_events.h"
#include "platform/typed_text.h"

namespace vantrel {

class frm_User : public Form {
    Q_OBJECT

public:
    static constexpr const char* FormName = "frm_User";
    explicit frm_User(AppContext& ctx);

private:
    void Form_Load() override;
    void Form_Activate() override;
    void cmd_Done_Click();
    void cmd_Done_KeyPress(int& keyAscii);
    void txt_UserName_Enter(ControlEvents::Committed entered);

    // The boxes from the model, but for text the user typed that it has not taken.
    void Show_Model();

    // Each box's commit: the model takes the box's text, or a text that
    // cannot be stored is refused (with a message, but for an empty name).
    bool Store_UserName();
    bool Store_DesignNo();
    bool Store_Filename();
    // Explained by `message`, if any; false.
    bool Refused(QLineEdit* box, const std::string& message);

    QFrame* SSPanel1;
    QGroupBox* SSFrame1;
    QLabel* Label1;
    QLineEdit* txt_UserName;
    QLabel* Label2;
    QLineEdit* txt_DesignNo;
    QLabel* Label3;
    QLineEdit* txt_Filename;
    QPushButton* cmd_Done;
    // What the user typed, kept until the model takes it.
    TypedText typed_;
};

}  // namespace vantrel
