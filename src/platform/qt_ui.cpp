// Qt message boxes, file dialogs and the printer dialog behind vantrel::Ui.
#include "platform/qt_ui.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLayout>
#include <QRegularExpression>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "platform/dialog_place.h"
#include "platform/file_dialog_size.h"
#include "platform/file_filter.h"
#include "platform/message_icons.h"
#include "platform/named_folder.h"
#include "platform/qt_text.h"

namespace vantrel {

namespace {
constexpr int ButtonsMask = 7;
constexpr int IconMask = 0x70;
constexpr int DefaultButtonShift = 8;

struct BoxButton {
    const char* caption;
    int answer;
};

// The buttons of a style in the classic order, left to right.
QList<BoxButton> ButtonsOf(int style) {
    const BoxButton ok{"OK", MsgAnswer::Ok}, cancel{"Cancel", MsgAnswer::Cancel}, abort{"&Abort", MsgAnswer::Abort},
        retry{"&Retry", MsgAnswer::Retry}, ignore{"&Ignore", MsgAnswer::Ignore}, yes{"&Yes", MsgAnswer::Yes},
        no{"&No", MsgAnswer::No};
    switch (style & ButtonsMask) {
    case MsgStyle::OkCancel: return {ok, cancel};
    case MsgStyle::AbortRetryIgnore: return {abort, retry, ignore};
    case MsgStyle::YesNoCancel: return {yes, no, cancel};
    case MsgStyle::YesNo: return {yes, no};
    case MsgStyle::RetryCancel: return {retry, cancel};
    default: return {ok};
    }
}

const char* const AnswerProperty = "answer";

QMessageBox::Icon IconOf(int style) {
    switch (style & IconMask) {
    case MsgStyle::Critical: return QMessageBox::Critical;
    case MsgStyle::Question: return QMessageBox::Question;
    case MsgStyle::Exclamation: return QMessageBox::Warning;
    case MsgStyle::Information: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

// Paths cross to Qt as the file system's names, which Qt reads as UTF-8.
QString StartPath(const std::string& startFolder, const FileDialogRequest& request) {
    const QString folder = QFile::decodeName(QByteArray::fromStdString(startFolder));
    const QString name = ToQt(request.fileName);
    // A pattern such as "*.vtr" is offered through the filter, not as a name.
    if (name.isEmpty() || name.contains(QChar('*')) || name.contains(QChar('?'))) return folder;
    return folder.isEmpty() ? name : QDir(folder).filePath(name);
}

struct DialogSetup {
    QString start;
    QString filters;
    QString selected;
};

DialogSetup SetupOf(const std::string& startFolder, const FileDialogRequest& request) {
    const QStringList filters = ToQtFilters(request.filter);
    const int index = request.filterIndex - 1;
    return {StartPath(startFolder, request), filters.join(QStringLiteral(";;")),
            index >= 0 && index < filters.size() ? filters[index] : QString()};
}

// The extension of a filter of one pattern ("Data (*.dat)" gives "dat"),
// added to a name typed without one; none for "*.*" or several patterns.
QString DefaultSuffix(const QString& filter) {
    static const QRegularExpression single(QStringLiteral("\\(\\*\\.(\\w+)\\)$"));
    const QRegularExpressionMatch match = single.match(filter);
    return match.hasMatch() ? match.captured(1) : QString();
}

// Shows a dialog with the request's filter selected; the chosen path, or
// nothing for Cancel.
std::optional<std::string> PathChosenIn(QFileDialog& dialog, const DialogSetup& setup) {
    if (!setup.selected.isEmpty()) dialog.selectNameFilter(setup.selected);
    SizeFromFont(dialog);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QString path = dialog.selectedFiles().value(0);
    if (path.isEmpty()) return std::nullopt;
    return QFile::encodeName(path).toStdString();
}

// The widest a message box grows: Qt's own limit, 1000 pixels, or the
// display's width less 480 on a smaller display, or the whole width on one
// of 1024 pixels or less. A label wider than that is cut at the box's edge.
int BoxWidthLimit(int display) { return display <= 1024 ? display : std::min(display - 480, 1000); }

// Qt wraps a message at about half the display's width, which breaks the
// program's own lines again and leaves a word or two on a line of their own.
// The text gets room for its widest line, as far as the display and the box
// allow; a line wider than that room wraps at its words.
void MakeRoomForEachLine(QMessageBox& box) {
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!label) return;
    box.ensurePolished();
    const QFontMetrics metrics = label->fontMetrics();
    int widest = 0;
    for (const QString& line : box.text().split(QChar('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line) + 2);
    // What the box needs beside the label: icon, spacing, margins.
    label->setMinimumWidth(widest);
    box.layout()->invalidate();
    const int beside = box.layout()->totalMinimumSize().width() - widest;
    const int display = box.screen()->availableGeometry().width();
    label->setMinimumWidth(std::min({widest, display * 3 / 4, BoxWidthLimit(display) - beside}));
}
}  // namespace

void ConfigureMessageBox(QMessageBox& box, const std::string& text, int style, const std::string& title) {
    box.setTextFormat(Qt::PlainText);
    box.setText(ToDisplayLines(text));
    box.setWindowTitle(title.empty() ? QCoreApplication::applicationName() : ToQt(title));
    SetSharpIcon(box, IconOf(style));
    // Buttons of one role keep the order they are added in, whatever order
    // the desktop gives the standard roles.
    QList<QPushButton*> buttons;
    for (const BoxButton& entry : ButtonsOf(style)) {
        QPushButton* button = box.addButton(QString::fromLatin1(entry.caption), QMessageBox::ActionRole);
        button->setProperty(AnswerProperty, entry.answer);
        if (entry.answer == MsgAnswer::Cancel) box.setEscapeButton(button);
        buttons << button;
    }
    const int defaultIndex = (style >> DefaultButtonShift) & 3;
    box.setDefaultButton(buttons.value(defaultIndex, buttons.first()));
    MakeRoomForEachLine(box);
}

int AnswerOf(const QAbstractButton* clicked) {
    return clicked ? clicked->property(AnswerProperty).toInt() : MsgAnswer::Cancel;
}

QtUi::QtUi(std::function<QPrinter&()> printer, std::function<void()> showHome, std::function<QWidget*()> owner)
    : printer_(std::move(printer)), showHome_(std::move(showHome)), owner_(std::move(owner)) {}

QWidget* QtUi::Owner() const { return owner_ ? owner_() : QApplication::activeWindow(); }

int QtUi::MsgBox(const std::string& text, int style, const std::string& title) {
    QMessageBox box(Owner());
    ConfigureMessageBox(box, text, style, title);
    // The box's window is made as it shows, at the box's size then: its own,
    // not Qt's first 100 x 30, which a busy window system may still report
    // after the box has grown, laying the box out again with no room for
    // its buttons until the next report.
    box.adjustSize();
    KeepCentredOverOwner(box);
    box.exec();
    return AnswerOf(box.clickedButton());
}

std::string QtUi::StartFolder(const std::string& folder) {
    if (QtNames(folder)) return folder;
    const std::string shown = NearestFolderQtNames(folder);
    if (foldersNotShown_.insert(folder).second) MsgBox(FolderNotShownText(folder, shown), MsgStyle::Information, {});
    return shown;
}

std::optional<std::string> QtUi::OpenFileDialog(const FileDialogRequest& request) {
    const auto setup = SetupOf(StartFolder(request.initialDir), request);
    QFileDialog dialog(Owner(), ToQt(request.title), setup.start, setup.filters);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return PathChosenIn(dialog, setup);
}

std::optional<std::string> QtUi::SaveFileDialog(const FileDialogRequest& request) {
    const auto setup = SetupOf(StartFolder(request.initialDir), request);
    QFileDialog dialog(Owner(), ToQt(request.title), setup.start, setup.filters);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(DefaultSuffix(setup.selected));
    return PathChosenIn(dialog, setup);
}

bool QtUi::ShowPrinter() {
    QPrintDialog dialog(&printer_(), Owner());
    KeepCentredOverOwner(dialog);
    return dialog.exec() == QDialog::Accepted;
}

void QtUi::ShowHomeScreen() {
    if (showHome_) showHome_();
}

void QtUi::RestoreMousePointer() { vantrel::RestoreMousePointer(); }

void ShowHourglass() { QApplication::setOverrideCursor(Qt::WaitCursor); }

void RestoreMousePointer() {
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

}  // namespace vantrel
