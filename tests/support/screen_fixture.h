// What a Qt screen test needs: a fresh model, a scripted user, the program's
// context, a watch on modal screens left open, Print clicked towards a PDF
// file, and a way to act inside a modal screen's loop.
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
#include "modal_watchdog.h"
#include "scripted_ui.h"
#include "user_click.h"

namespace vantrel::test {

struct ScreenFixture {
    ModalWatchdog watchdog;
    std::unique_ptr<Model> model = std::make_unique<Model>();
    ScriptedUi ui;
    AppContext ctx{*model, ui};
    Model& m = *model;

    // The program always knows a display: a screen sized to none would be
    // a window of no size, which the window system never shows.
    ScreenFixture() { UseDisplay(1280, 1024); }

    void UseDisplay(int widthPixels, int heightPixels) {
        ctx.screen.Display_Width = ToTwips(widthPixels);
        ctx.screen.Display_Height = ToTwips(heightPixels);
        ctx.screen.Screen_Ratio = float(ctx.screen.Display_Width) / float(ctx.screen.Display_Height);
    }

    // A click on a screen's Print button, the user answering Yes to the
    // question and OK in the printer dialog, the PDF going to `pdfPath`.
    void ClickPrintTo(QAbstractButton* print, const QString& pdfPath) {
        ctx.printer().setOutputFormat(QPrinter::PdfFormat);
        ctx.printer().setOutputFileName(pdfPath);
        ui.answers = {MsgAnswer::Yes};
        ui.printerAnswers = {true};
        Click(print);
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
// pixel are a whole number, rounded down, and a font's metrics come in whole
// pixel sizes, so one size of a family may give more than 15 and the next
// fewer: the widest narrower stretch of the larger size that brings its
// average character into the band is then taken. The application's family
// and the system's fixed-pitch one are tried at their own width, then
// stretched; any other family installed is the last resort.
inline bool UseDesignSizedFont() {
    const auto twipsPerPixelAt = [](QFont font, int pixels, int stretch) {
        font.setPixelSize(pixels);
        font.setStretch(stretch);
        QApplication::setFont(font);
        return TwipsPerPixel();
    };
    // Twips per pixel fall as the font grows, in size or in stretch.
    const auto fits = [&](const QFont& font, bool stretched) {
        for (int pixels = 4; pixels <= 48; ++pixels) {
            int narrow = 50, wide = 100;
            const double unstretched = twipsPerPixelAt(font, pixels, wide);
            if (unstretched == 15) return true;
            if (unstretched > 15 || !stretched) continue;
            if (twipsPerPixelAt(font, pixels, narrow) < 15) return false;  // too tall, as is every larger size
            // The widest stretch still at 15 twips a pixel or more.
            while (wide - narrow > 1) {
                const int middle = (narrow + wide) / 2;
                (twipsPerPixelAt(font, pixels, middle) >= 15 ? narrow : wide) = middle;
            }
            if (twipsPerPixelAt(font, pixels, narrow) == 15) return true;
        }
        return false;
    };
    const QFont general = QApplication::font();
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    if (fits(general, false) || fits(fixed, false) || fits(general, true) || fits(fixed, true)) return true;
    for (const QString& family : QFontDatabase::families())
        if (fits(QFont(family), true)) return true;
    return false;
}


// Runs `action` once the event loop turns again: from inside the modal loop
// that the next statement starts.
inline void Later(std::function<void()> action) { QTimer::singleShot(0, std::move(action)); }

}  // namespace vantrel::test
