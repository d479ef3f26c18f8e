// The user screen frm_User: the name or project ID printed in the headers,
// the design number and the model's file name.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/app_context.h"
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
    bool Form_QueryUnload() override;
    void cmd_Done_Click();
    void cmd_Done_KeyPress(int& keyAscii);
    void txt_UserName_KeyPress(int& keyAscii);

    // The boxes from the model, but for text the user typed that it has not taken.
    void Show_Model();

    // User_Name and Design_No from their boxes (every one, or those the user
    // typed into), unless one is refused: then the focus back in its box, a
    // message where the box holds no valid text, and false.
    enum class Boxes { Every, Typed };
    bool Take_Names(Boxes boxes);
    // Model_Name from the file-name box, unless the text cannot be a file
    // name: then a message, the focus back in the box, and false.
    bool Store_Filename();
    void Refuse(QLineEdit* box, const std::string& message);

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
