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
#include <cstdlib>
#include <optional>

#include "platform/form.h"

namespace vantrel::test {

// How long a test waits for the window manager, in milliseconds. Each wait
// ends as soon as what it waits for holds, so the bound costs a passing run
// nothing; it is one no machine, however busy, reaches.
constexpr int WindowManagerPatience = 20000;

// Whether `window` became the active window within WindowManagerPatience.
inline bool BecomesActive(QWidget* window) { return QTest::qWaitForWindowActive(window, WindowManagerPatience); }

// What an X client program prints.
inline QString XClientOutput(const QString& program, const QStringList& arguments) {
    QProcess run;
    run.start(program, arguments);
    return run.waitForFinished(5000) ? QString::fromLatin1(run.readAllStandardOutput()) : QString();
}

// The window manager's frame extents around `window`, in the window
// system's pixels (_NET_FRAME_EXTENTS); none until it is framed.
inline std::optional<QMargins> FrameExtentsOf(const QWidget& window) {
    static const QRegularExpression numbers("= (\\d+), (\\d+), (\\d+), (\\d+)");
    const QRegularExpressionMatch extents =
        numbers.match(XClientOutput("xprop", {"-id", QString::number(window.winId()), "_NET_FRAME_EXTENTS"}));
    if (!extents.hasMatch()) return std::nullopt;
    return QMargins(extents.captured(1).toInt(), extents.captured(3).toInt(), extents.captured(2).toInt(),
                    extents.captured(4).toInt());
}

// A window's frame as the window manager keeps it: the window's place
// grown by its frame extents; empty until it is framed and mapped.
inline QRect FrameOf(const QWidget& window) {
    const QString info = XClientOutput("xwininfo", {"-id", QString::number(window.winId())});
    const auto field = [&info](const char* name) {
        const QRegularExpression pattern(QString("%1:\\s*(-?\\d+)").arg(name));
        return pattern.match(info).captured(1).toInt();
    };
    const std::optional<QMargins> extents = FrameExtentsOf(window);
    if (!info.contains("IsViewable") || !extents) return {};
    const QRect inside(field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"), field("Height"));
    return inside.marginsAdded(*extents);
}

// Where and how large the program made the frame of `window`, in the
// window system's pixels: its client area at the place Move gave a screen,
// another window's where Qt has it, as large as Qt has it, turned into the
// window system's pixels as Qt turns it, and grown by the window manager's
// `extents`. Not Qt's frame in logical pixels turned so: at a fractional
// desktop scale its logical frame margins stand up to half a logical pixel
// off the window manager's.
inline QRect FrameGivenInDevicePixels(const QWidget& window, const QMargins& extents) {
    const auto* screen = qobject_cast<const Form*>(&window);
    const qreal ratio = window.devicePixelRatioF();
    const QPoint client = screen ? screen->ClientPlaceGiven() : window.geometry().topLeft();
    return QRect((QPointF(client) * ratio).toPoint(), (QSizeF(window.size()) * ratio).toSize()).marginsAdded(extents);
}

// The frame of `window` once it stands where the program put it, as large
// as the program made it: a screen is placed again once the window manager
// has framed it, and a move is carried out when the window manager gets to
// it. Within two of the window system's pixels (a rounding, and the steps
// of width Qt asks the window manager for); as it stands after
// WindowManagerPatience otherwise, or empty when it is not shown.
inline QRect PlacedFrameOf(const QWidget& window) {
    QRect frame;
    static_cast<void>(QTest::qWaitFor(
        [&] {
            frame = FrameOf(window);
            const std::optional<QMargins> extents = FrameExtentsOf(window);
            if (frame.isEmpty() || !extents) return false;
            const QRect given = FrameGivenInDevicePixels(window, *extents);
            const auto near = [](int a, int b) { return std::abs(a - b) <= 2; };
            return near(frame.left(), given.left()) && near(frame.top(), given.top()) &&
                   near(frame.width(), given.width()) && near(frame.height(), given.height());
        },
        WindowManagerPatience));
    return frame;
}

// The display's available area in the pixels FrameOf reads frames in: the
// window system's own, which at a desktop scale are device pixels.
inline QRect DisplayInDevicePixels() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen->availableGeometry();
    const qreal ratio = screen->devicePixelRatio();
    return {(QPointF(area.topLeft()) * ratio).toPoint(), (QSizeF(area.size()) * ratio).toSize()};
}

// Whether `upper` stands above `lower`, both listed, in a line of xprop's
// _NET_CLIENT_LIST_STACKING (the window manager's windows from the bottom up).
inline bool ListedAbove(const QString& stacking, const QWidget& upper, const QWidget& lower) {
    static const QRegularExpression ids("0x[0-9a-fA-F]+");
    QList<WId> order;
    for (const QRegularExpressionMatch& id : ids.globalMatch(stacking)) order << id.captured().toULongLong(nullptr, 16);
    const qsizetype above = order.indexOf(upper.winId()), below = order.indexOf(lower.winId());
    return above >= 0 && below >= 0 && above > below;
}

// Whether the window manager stacks `upper` above `lower`, both mapped.
inline bool StackedAbove(const QWidget& upper, const QWidget& lower) {
    return ListedAbove(XClientOutput("xprop", {"-root", "_NET_CLIENT_LIST_STACKING"}), upper, lower);
}

// The window manager's stacking orders as it changes them, from the moment
// the watch is made (xprop -spy).
class StackingWatch {
public:
    StackingWatch() {
        spy_.start("xprop", {"-root", "-spy", "_NET_CLIENT_LIST_STACKING"});
        // It prints the order as it stands once it listens.
        static_cast<void>(spy_.waitForReadyRead(WindowManagerPatience));
    }
    ~StackingWatch() {
        spy_.kill();
        spy_.waitForFinished();
    }
    // Whether `lower` came over `upper` after `upper` had stood above it,
    // read once the watch has seen `upper` above it last (or has waited
    // WindowManagerPatience for that).
    bool CameBackOver(const QWidget& lower, const QWidget& upper) {
        QStringList orders;
        static_cast<void>(QTest::qWaitFor(
            [&] {
                seen_ += QString::fromLatin1(spy_.readAllStandardOutput());
                orders = seen_.split('\n', Qt::SkipEmptyParts);
                return !orders.isEmpty() && ListedAbove(orders.last(), upper, lower);
            },
            WindowManagerPatience));
        bool stoodAbove = false;
        for (const QString& order : orders) {
            if (ListedAbove(order, upper, lower)) stoodAbove = true;
            else if (stoodAbove && ListedAbove(order, lower, upper)) return true;
        }
        return false;
    }

private:
    QProcess spy_;
    QString seen_;
};

inline QString Described(const QRect& r) {
    return QString("%1,%2 %3 x %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

}  // namespace vantrel::test
