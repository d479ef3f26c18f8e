// The panel the title screen and the about box share: the product name, the
// one-line description and the version line.
#pragma once

#include <QFrame>
#include <QLabel>

namespace vantrel {

struct TitlePanel {
    QFrame* pnl_Title;
    QLabel* Label1;
    QLabel* lblHeader;
    QLabel* lbl_Version;
};

// Builds the panel over the whole client area of a screen.
TitlePanel BuildTitlePanel(QWidget* client);

}  // namespace vantrel
