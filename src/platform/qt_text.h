// Text crossing between the engine (std::string, UTF-8) and Qt (QString), and
// the one place where the engine's carriage returns become line breaks.
#pragma once

#include <QString>
#include <string>

namespace vantrel {

inline QString ToQt(const std::string& text) { return QString::fromStdString(text); }
inline std::string FromQt(const QString& text) { return text.toStdString(); }

// "\r\n" and a lone "\r" become "\n"; a byte that is not part of UTF-8 text
// shows as its Latin-1 letter; everything else is kept exactly.
QString ToDisplayLines(const std::string& text);

}  // namespace vantrel
