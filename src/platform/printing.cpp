// Screen images on the printer.
#include "platform/printing.h"

#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QWidget>

#include "platform/app_context.h"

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

bool PrintForm(AppContext& ctx, QWidget& form) {
    if (!ctx.ui.ShowPrinter()) return false;
    return PrintWidgetImage(form, ctx.printer());
}

}  // namespace vantrel
