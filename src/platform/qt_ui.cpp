// Qt message boxes, file dialogs and the printer dialog behind vantrel::Ui.
#include "platform/qt_ui.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QRegularExpression>
#include <QPrintDialog>
#include <QPrinter>

#include "platform/file_filter.h"
#include "platform/qt_text.h"

namespace vantrel {

namespace {
constexpr int ButtonsMask = 7;
constexpr int IconMask = 0x70;
constexpr int DefaultButtonShift = 8;

QList<QMessageBox::StandardButton> ButtonsOf(int style) {
    using B = QMessageBox;
    switch (style & ButtonsMask) {
    case MsgStyle::OkCancel: return {B::Ok, B::Cancel};
    case MsgStyle::AbortRetryIgnore: return {B::Abort, B::Retry, B::Ignore};
    case MsgStyle::YesNoCancel: return {B::Yes, B::No, B::Cancel};
    case MsgStyle::YesNo: return {B::Yes, B::No};
    case MsgStyle::RetryCancel: return {B::Retry, B::Cancel};
    default: return {B::Ok};
    }
}

QMessageBox::Icon IconOf(int style) {
    switch (style & IconMask) {
    case MsgStyle::Critical: return QMessageBox::Critical;
    case MsgStyle::Question: return QMessageBox::Question;
    case MsgStyle::Exclamation: return QMessageBox::Warning;
    case MsgStyle::Information: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

QString StartPath(const FileDialogRequest& request) {
    const QString folder = ToQt(request.initialDir);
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

DialogSetup SetupOf(const FileDialogRequest& request) {
    const QStringList filters = ToQtFilters(request.filter);
    const int index = request.filterIndex - 1;
    return {StartPath(request), filters.join(QStringLiteral(";;")),
            index >= 0 && index < filters.size() ? filters[index] : QString()};
}

// The extension of a filter of one pattern ("Data (*.dat)" gives "dat"),
// added to a name typed without one; none for "*.*" or several patterns.
QString DefaultSuffix(const QString& filter) {
    static const QRegularExpression single(QStringLiteral("\\(\\*\\.(\\w+)\\)$"));
    const QRegularExpressionMatch match = single.match(filter);
    return match.hasMatch() ? match.captured(1) : QString();
}

std::optional<std::string> Chosen(const QString& path) {
    if (path.isEmpty()) return std::nullopt;
    return FromQt(path);
}
}  // namespace

void ConfigureMessageBox(QMessageBox& box, const std::string& text, int style, const std::string& title) {
    box.setTextFormat(Qt::PlainText);
    box.setText(ToDisplayLines(text));
    box.setWindowTitle(title.empty() ? QCoreApplication::applicationName() : ToQt(title));
    box.setIcon(IconOf(style));
    const auto buttons = ButtonsOf(style);
    for (auto button : buttons) box.addButton(button);
    const int defaultIndex = (style >> DefaultButtonShift) & 3;
    box.setDefaultButton(buttons.value(defaultIndex, buttons.first()));
    if (buttons.contains(QMessageBox::Cancel)) box.setEscapeButton(QMessageBox::Cancel);
}

int AnswerCode(QMessageBox::StandardButton button) {
    switch (button) {
    case QMessageBox::Cancel: return MsgAnswer::Cancel;
    case QMessageBox::Abort: return MsgAnswer::Abort;
    case QMessageBox::Retry: return MsgAnswer::Retry;
    case QMessageBox::Ignore: return MsgAnswer::Ignore;
    case QMessageBox::Yes: return MsgAnswer::Yes;
    case QMessageBox::No: return MsgAnswer::No;
    default: return MsgAnswer::Ok;
    }
}

QtUi::QtUi(std::function<QPrinter&()> printer, std::function<void()> showHome)
    : printer_(std::move(printer)), showHome_(std::move(showHome)) {}

int QtUi::MsgBox(const std::string& text, int style, const std::string& title) {
    QMessageBox box(QApplication::activeWindow());
    ConfigureMessageBox(box, text, style, title);
    box.exec();
    auto* clicked = box.clickedButton();
    const auto button = clicked ? box.standardButton(clicked) : QMessageBox::Cancel;
    return AnswerCode(button);
}

std::optional<std::string> QtUi::OpenFileDialog(const FileDialogRequest& request) {
    auto setup = SetupOf(request);
    return Chosen(QFileDialog::getOpenFileName(QApplication::activeWindow(), ToQt(request.title), setup.start,
                                               setup.filters, &setup.selected));
}

std::optional<std::string> QtUi::SaveFileDialog(const FileDialogRequest& request) {
    auto setup = SetupOf(request);
    QFileDialog dialog(QApplication::activeWindow(), ToQt(request.title), setup.start, setup.filters);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    if (!setup.selected.isEmpty()) dialog.selectNameFilter(setup.selected);
    dialog.setDefaultSuffix(DefaultSuffix(setup.selected));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return Chosen(dialog.selectedFiles().value(0));
}

bool QtUi::ShowPrinter() {
    QPrintDialog dialog(&printer_(), QApplication::activeWindow());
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
