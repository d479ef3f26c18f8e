// Screen images on the printer.
#include "platform/printing.h"

#include <algorithm>

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QWidget>

#include "base/error_report.h"
#include "base/run_error.h"
#include "platform/app_context.h"
#include "platform/qt_text.h"

namespace vantrel {

bool PrintWidgetImage(QWidget& widget, QPrinter& printer) {
    const QPixmap image = widget.grab();
    QPainter painter;
    if (image.isNull() || !painter.begin(&printer)) return false;
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    const QSize fitted = image.size().scaled(page.size(), Qt::KeepAspectRatio);
    painter.drawPixmap(QRect(QPoint(0, 0), fitted), image);
    return painter.end();
}

namespace {
// A printer that cannot be opened (a missing folder for the PDF file, a
// printer gone offline) fails as the classic device errors did.
bool Reported(AppContext& ctx, bool printed, const std::string& errorLabel) {
    if (!printed) Error_Report(ctx.ui, RunError(ErrorNumber::DeviceIoError), errorLabel);
    return printed;
}

// The usual 10 points, shrunk where the longest page or the widest line
// would not fit the page at that size.
QFont Fitting_Font(QPrinter& printer, const std::vector<std::vector<std::string>>& pages) {
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSizeF(10);
    font = QFont(font, &printer);
    const auto fits = [&] {
        const QFontMetricsF metrics(font);
        std::size_t mostLines = 1;
        double widest = 1;
        for (const auto& lines : pages) {
            mostLines = std::max(mostLines, lines.size());
            for (const std::string& line : lines) widest = std::max(widest, metrics.horizontalAdvance(ToQt(line)));
        }
        return std::min(page.height() / (double(mostLines) * metrics.lineSpacing()), page.width() / widest);
    };
    // Glyph sizes do not scale quite in proportion: measured again after each step.
    for (int step = 0; step < 4; ++step) {
        const double scale = fits();
        if (scale >= 1) break;
        font.setPointSizeF(font.pointSizeF() * scale * 0.99);
    }
    return font;
}

bool PaintTextPages(QPrinter& printer, const std::vector<std::vector<std::string>>& pages) {
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    painter.setFont(Fitting_Font(printer, pages));
    const int lineHeight = painter.fontMetrics().lineSpacing();
    for (std::size_t p = 0; p < pages.size(); ++p) {
        if (p > 0) printer.newPage();
        int y = painter.fontMetrics().ascent();
        for (const std::string& line : pages[p]) {
            painter.drawText(0, y, ToQt(line));
            y += lineHeight;
        }
    }
    return painter.end();
}
}  // namespace

bool PrintForm(AppContext& ctx, QWidget& form, const std::string& errorLabel) {
    if (!ctx.ui.ShowPrinter()) return false;
    return Reported(ctx, PrintWidgetImage(form, ctx.printer()), errorLabel);
}

bool PrintTextPages(AppContext& ctx, const std::vector<std::vector<std::string>>& pages,
                    const std::string& errorLabel) {
    if (!ctx.ui.ShowPrinter()) return false;
    return Reported(ctx, PaintTextPages(ctx.printer(), pages), errorLabel);
}

}  // namespace vantrel
