// Line-break conversion for texts shown on screen.
#include "platform/qt_text.h"

namespace vantrel {

QString ToDisplayLines(const std::string& text) {
    QString shown = ToQt(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QChar('\r'), QChar('\n'));
    return shown;
}

}  // namespace vantrel
