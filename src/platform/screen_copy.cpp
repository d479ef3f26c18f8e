// Screen images on the clipboard.
#include "platform/screen_copy.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPixmap>
#include <QWidget>

#include "base/ui.h"

namespace vantrel {

// grab renders the widget into a pixmap, which is converted to an image for the system clipboard;
// the message box comes after, so it is not in the picture.
void CopyForm(Ui& ui, QWidget& form) {
    QGuiApplication::clipboard()->setImage(form.grab().toImage());
    ui.MsgBox("A picture of this screen is now on the clipboard.\r"
              "Paste it (Ctrl+V) into a word processor or graphics program.",
              MsgStyle::Information);
}

}  // namespace vantrel
