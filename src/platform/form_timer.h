// A screen's timer control (Timer1): a QTimer that remembers, in its Tag,
// when it was started.
#pragma once

#include <QDateTime>
#include <QTimer>

namespace vantrel {

class FormTimer : public QTimer {
public:
    using QTimer::QTimer;

    QDateTime Tag;

    // Whole seconds since Tag.
    qint64 SecondsSinceTag() const { return Tag.secsTo(QDateTime::currentDateTime()); }
};

}  // namespace vantrel
