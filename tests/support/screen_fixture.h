// What a Qt screen test needs: a fresh model, a scripted user, the program's
// context, Print clicked towards a PDF file, and a way to act inside a modal
// screen's loop.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QFontDatabase>
#include <QPrinter>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "base/error_report.h"
#include "platform/app_context.h"
#include "platform/twips.h"
#include "model/model.h"
#include "scripted_ui.h"

namespace vantrel::test {

struct ScreenFixture {
    std::unique_ptr<Model> model = std::make_unique<Model>();
    ScriptedUi ui;
    AppContext ctx{*model, ui};
    Model& m = *model;

    // A click on a screen's Print button, the user answering Yes to the
    // question and OK in the printer dialog, the PDF going to `pdfPath`.
    void ClickPrintTo(QAbstractButton* print, const QString& pdfPath) {
        ctx.printer().setOutputFormat(QPrinter::PdfFormat);
        ctx.printer().setOutputFileName(pdfPath);
        ui.answers = {MsgAnswer::Yes};
        ui.printerAnswers = {true};
        QTest::mouseClick(print, Qt::LeftButton);
    }

    // The messages shown after Print's question when the printer cannot be
    // opened: the PDF is to go into a folder that does not exist.
    QStringList PrintFailureMessages(QAbstractButton* print) {
        QTemporaryDir dir;
        const std::size_t question = ui.messages.size();
        ClickPrintTo(print, dir.filePath("missing/screen.pdf"));
        QStringList after;
        for (std::size_t i = question + 1; i < ui.messages.size(); ++i)
            after << QString::fromStdString(ui.messages[i].text);
        return after;
    }
};

// The report of a printer that could not be opened, under a Print handler's label.
inline QStringList PrinterFailureReport(const std::string& label) {
    return {QString::fromStdString(ErrorReportText(ErrorNumber::DeviceIoError,
                                                   ErrorDescription(ErrorNumber::DeviceIoError), label))};
}

// Makes the application's font as large as the design font, so that a pixel
// is 15 twips as in sizes worked out by hand from the design sizes. Twips per
// pixel are rounded down and fonts come in whole pixel sizes, so a family
// whose sizes all miss 15 (the usual sans serif) gives way to the system's
// fixed-pitch one.
inline bool UseDesignSizedFont() {
    for (QFont font : {QApplication::font(), QFontDatabase::systemFont(QFontDatabase::FixedFont)}) {
        for (int pixels = 8; pixels <= 16 && TwipsPerPixel() != 15; ++pixels) {
            font.setPixelSize(pixels);
            QApplication::setFont(font);
        }
    }
    return TwipsPerPixel() == 15;
}

// Runs `action` once the event loop turns again: from inside the modal loop
// that the next statement starts.
inline void Later(std::function<void()> action) { QTimer::singleShot(0, std::move(action)); }

}  // namespace vantrel::test
