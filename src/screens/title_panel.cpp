// Layout of the shared title panel.
#include "screens/title_panel.h"

#include "platform/placed_controls.h"
#include "platform/twips.h"
#include "platform/screen_services.h"

namespace vantrel {

namespace {
// The label's current font is copied and only its size and weight are changed, so each label keeps
// its inherited family.
QLabel* CentredLabel(const QString& text, QWidget* parent, const char* name, int pointSize, bool bold) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    QFont font = label->font();
    font.setPointSize(pointSize);
    font.setBold(bold);
    label->setFont(font);
    return label;
}
}  // namespace

// The struct holds only pointers; the labels are children of pnl_Title. lbl_Version starts empty
// and is filled later, by the title screen's Form_Activate for example.
TitlePanel BuildTitlePanel(QWidget* client) {
    TitlePanel p;
    p.pnl_Title = ScreenPanel(client, "pnl_Title");

    p.Label1 = CentredLabel("VANTREL", p.pnl_Title, "Label1", 48, true);
    PlaceTwips(p.Label1, 600, 1200, 10530, 1500);
    p.lblHeader = CentredLabel("A Program for the Kinematic Analysis and Synthesis of Vantrel Linkages", p.pnl_Title,
                               "lblHeader", 16, false);
    PlaceTwips(p.lblHeader, 1200, 3000, 9330, 1000);
    p.lbl_Version = CentredLabel("", p.pnl_Title, "lbl_Version", 12, false);
    PlaceTwips(p.lbl_Version, 1200, 4500, 9330, 400);
    return p;
}

}  // namespace vantrel
