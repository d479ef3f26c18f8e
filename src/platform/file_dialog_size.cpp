// The file dialogs sized from their font: Qt opens them at a size in which,
// with a larger font, column captions and dates are cut, the folder is elided
// and the side panel's entries are cut.
#include "platform/file_dialog_size.h"

#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileIconProvider>
#include <QFileDialog>
#include <QHeaderView>
#include <QListView>
#include <QLocale>
#include <QScrollBar>
#include <QSplitter>
#include <QStyleOptionComboBox>
#include <QTreeView>
#include <algorithm>

#include "platform/dialog_place.h"
#include "platform/twips.h"

namespace vantrel {

namespace {

// Lines of text the dialog is high at least: a list of some twenty files.
constexpr int LinesHigh = 28;
// The longest name the file list shows whole, in characters.
constexpr int NameCharacters = 32;
// How many of the folder's entries are looked at for the widest type.
constexpr int MostEntriesTyped = 200;

// How much wider a view must be to show `needed` pixels of content beside
// its frame and vertical scroll bar.
int Shortfall(const QAbstractScrollArea& view, int needed) {
    const int room = view.width() - 2 * view.frameWidth() - view.verticalScrollBar()->sizeHint().width();
    return std::max(0, needed - room);
}

// How much wider the "Look in" box must be to show its folder unelided: it
// draws the folder beside its icon in the box's edit field.
int Shortfall(const QComboBox& folder) {
    QStyleOptionComboBox option;
    option.initFrom(&folder);
    option.editable = folder.isEditable();
    option.frame = folder.hasFrame();
    const QRect field =
        folder.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &folder);
    const int room = field.width() - folder.iconSize().width() - 4;
    return std::max(0, folder.fontMetrics().horizontalAdvance(folder.currentText()) - room);
}

// The widest of the types the file list shows for the folder's entries that
// the selected filter lets through (the first two hundred of them).
QString WidestType(const QFileDialog& dialog, const QFontMetrics& metrics) {
    const QAbstractFileIconProvider* icons = dialog.iconProvider();
    if (!icons) return {};
    const QString patterns = dialog.selectedNameFilter().section(QChar('('), -1).section(QChar(')'), 0, 0);
    const QFileInfoList entries = QDir(dialog.directory()).entryInfoList(
        patterns.split(QChar(' '), Qt::SkipEmptyParts), QDir::AllEntries | QDir::NoDotAndDotDot);
    QString widest = icons->type(QFileInfo(QDir::tempPath()));
    for (const QFileInfo& entry : entries.mid(0, MostEntriesTyped)) {
        const QString type = icons->type(entry);
        if (metrics.horizontalAdvance(type) > metrics.horizontalAdvance(widest)) widest = type;
    }
    return widest;
}

// What the file list's columns show at most: a long name beside its icon, a
// size under a gigabyte, the widest type in the folder, a date and time.
QStringList LongestEntries(const QFileDialog& dialog, const QFontMetrics& metrics) {
    return {QString(NameCharacters, QChar('x')), QLocale::system().formattedDataSize(qint64(1023.99 * 1024 * 1024)),
            WidestType(dialog, metrics),
            QLocale::system().toString(QDateTime(QDate(2026, 12, 28), QTime(22, 48, 58)), QLocale::ShortFormat)};
}

// Each column of the file list as wide as its caption and as what it shows.
void WidenColumns(QFileDialog& dialog, QTreeView& files) {
    QHeaderView& header = *files.header();
    const QFontMetrics metrics = files.fontMetrics();
    const QStringList entries = LongestEntries(dialog, metrics);
    for (int column = 0; column < header.count(); ++column) {
        const int icon = column == 0 ? files.iconSize().width() + metrics.averageCharWidth() : 0;
        const int entry = icon + metrics.horizontalAdvance(entries.value(column)) + 2 * metrics.averageCharWidth();
        header.resizeSection(column, std::max({header.sectionSize(column), header.sectionSizeHint(column), entry}));
    }
}

void Fit(QFileDialog& dialog) {
    auto* files = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    auto* side = dialog.findChild<QListView*>(QStringLiteral("sidebar"));
    auto* splitter = dialog.findChild<QSplitter*>(QStringLiteral("splitter"));
    auto* folder = dialog.findChild<QComboBox*>(QStringLiteral("lookInCombo"));
    if (!files || !side || !splitter || !folder) return;  // the desktop's own dialog
    WidenColumns(dialog, *files);
    const int sideWider = Shortfall(*side, side->sizeHintForColumn(0));
    const int sideWidth = side->width() + sideWider;
    const int wider = std::max(sideWider + Shortfall(*files, files->header()->length()), Shortfall(*folder));
    const QSize wanted(dialog.width() + wider, std::max(dialog.height(), LinesHigh * dialog.fontMetrics().height()));
    // As large as the display holds with the frame around it.
    const QSize size = wanted.boundedTo(DisplayArea().marginsRemoved(ExpectedFrame(dialog)).size());
    if (size == dialog.size()) return;
    dialog.resize(size);
    // The side panel keeps its width; the file list takes the rest.
    splitter->setSizes({sideWidth, splitter->width() - splitter->handleWidth() - sideWidth});
}

}  // namespace

// Sized once its parts are laid out, then centred at that size.
void SizeFromFont(QFileDialog& dialog) {
    KeepCentredOverOwner(dialog, [&dialog] { Fit(dialog); });
}

}  // namespace vantrel
