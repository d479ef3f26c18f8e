// Conversion of the program's filter texts to Qt's.
#include "platform/file_filter.h"

#include <QRegularExpression>

#include "platform/qt_text.h"

namespace vantrel {

namespace {
// Trims each ';'-separated pattern, joins them with spaces and turns "*.*" into "*": "*.vtr; *.*"
// gives "*.vtr *".
QString QtPatterns(const QString& patterns) {
    QStringList converted;
    for (QString pattern : patterns.split(QChar(';'), Qt::SkipEmptyParts)) {
        pattern = pattern.trimmed();
        converted << (pattern == QLatin1String("*.*") ? QStringLiteral("*") : pattern);
    }
    return converted.join(QChar(' '));
}

// "Vantrel (*.vtr)" -> "Vantrel"; the patterns come from the pattern item.
QString DescriptionWithoutPatterns(const QString& description) {
    // Only a final parenthesised group goes, with the spaces around it: "All (*.*)" gives "All".
    static const QRegularExpression trailingPatterns(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
    return QString(description).remove(trailingPatterns).trimmed();
}
}  // namespace

QStringList ToQtFilters(const std::string& filter) {
    QStringList items = ToQt(filter).split(QChar('|'));
    // The closing '|' leaves one empty item after the split; without this drop it would be read as
    // a description.
    if (!items.isEmpty() && items.last().isEmpty()) items.removeLast();
    QStringList filters;
    // Items come in description and patterns pairs; a last description without patterns is
    // skipped.
    for (qsizetype i = 0; i + 1 < items.size(); i += 2) {
        const QString description = DescriptionWithoutPatterns(items[i]);
        const QString patterns = QStringLiteral("(") + QtPatterns(items[i + 1]) + QStringLiteral(")");
        // A description that was only its patterns leaves the bare "(...)" entry.
        filters << (description.isEmpty() ? patterns : description + QChar(' ') + patterns);
    }
    return filters;
}

}  // namespace vantrel
