// Windows as the window manager frames them (tests/support/with-window-manager),
// read from the X server: Qt may miss a window manager's frame extents and
// report a window's own geometry as its frame.
#pragma once

#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QWidget>

namespace vantrel::test {

// What an X client program prints.
inline QString XClientOutput(const QString& program, const QStringList& arguments) {
    QProcess run;
    run.start(program, arguments);
    return run.waitForFinished(5000) ? QString::fromLatin1(run.readAllStandardOutput()) : QString();
}

// A window's frame as the window manager keeps it: the window's place
// grown by its _NET_FRAME_EXTENTS; empty until it is framed and mapped.
inline QRect FrameOf(const QWidget& window) {
    const QString id = QString::number(window.winId());
    const QString info = XClientOutput("xwininfo", {"-id", id});
    const auto field = [&info](const char* name) {
        const QRegularExpression pattern(QString("%1:\\s*(-?\\d+)").arg(name));
        return pattern.match(info).captured(1).toInt();
    };
    static const QRegularExpression numbers("= (\\d+), (\\d+), (\\d+), (\\d+)");
    const QRegularExpressionMatch extents = numbers.match(XClientOutput("xprop", {"-id", id, "_NET_FRAME_EXTENTS"}));
    if (!info.contains("IsViewable") || !extents.hasMatch()) return {};
    const QRect inside(field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"), field("Height"));
    return inside.marginsAdded(QMargins(extents.captured(1).toInt(), extents.captured(3).toInt(),
                                        extents.captured(2).toInt(), extents.captured(4).toInt()));
}

// The display's available area in the pixels FrameOf reads frames in: the
// window system's own, which at a desktop scale are device pixels.
inline QRect DisplayInDevicePixels() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen->availableGeometry();
    const qreal ratio = screen->devicePixelRatio();
    return {(QPointF(area.topLeft()) * ratio).toPoint(), (QSizeF(area.size()) * ratio).toSize()};
}

// Whether the window manager stacks `upper` above `lower`, both mapped
// (_NET_CLIENT_LIST_STACKING lists its windows from the bottom up).
inline bool StackedAbove(const QWidget& upper, const QWidget& lower) {
    const QString stacking = XClientOutput("xprop", {"-root", "_NET_CLIENT_LIST_STACKING"});
    static const QRegularExpression ids("0x[0-9a-fA-F]+");
    QList<WId> order;
    for (const QRegularExpressionMatch& id : ids.globalMatch(stacking)) order << id.captured().toULongLong(nullptr, 16);
    const qsizetype above = order.indexOf(upper.winId()), below = order.indexOf(lower.winId());
    return above >= 0 && below >= 0 && above > below;
}

inline QString Described(const QRect& r) {
    return QString("%1,%2 %3 x %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

}  // namespace vantrel::test
