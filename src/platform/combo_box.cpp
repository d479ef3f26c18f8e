// The list semantics over QComboBox: Qt's own signals say when the index or
// text changed, from whatever cause; Click and Change say who changed it.
#include "platform/combo_box.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QTimer>
#include <utility>

namespace vantrel {

ComboBox::ComboBox(QWidget* parent, bool editable) : QComboBox(parent), doubleClickWait_(new QTimer(this)) {
    setEditable(editable);
    setInsertPolicy(QComboBox::NoInsert);
    if (editable) {
        setCompleter(nullptr);
        connect(lineEdit(), &QLineEdit::textEdited, this, &ComboBox::Change);
    }
    connect(this, &QComboBox::activated, this, &ComboBox::Click);
    doubleClickWait_->setSingleShot(true);
    doubleClickWait_->setInterval(QApplication::doubleClickInterval());
    connect(doubleClickWait_, &QTimer::timeout, this, &ComboBox::hidePopup);
    view()->viewport()->installEventFilter(this);
}

void ComboBox::selectSilently(int index) {
    const QSignalBlocker quiet(this);
    setCurrentIndex(index);
}

void ComboBox::AddItem(const QString& entry) {
    const QSignalBlocker quiet(this);
    const int index = currentIndex();
    const QString text = currentText();
    addItem(entry);
    // Qt selects the first entry added to an empty list; the list keeps its state.
    setCurrentIndex(index);
    if (isEditable()) setEditText(text);
}

void ComboBox::Clear() {
    const QSignalBlocker quiet(this);
    clear();
    if (isEditable()) clearEditText();
}

void ComboBox::SetListIndex(int index) {
    selectSilently(index);
    if (index < 0 && isEditable()) {
        const QSignalBlocker quiet(this);
        clearEditText();
    }
    emit Click();
}

void ComboBox::SetText(const QString& text) {
    {
        const QSignalBlocker quiet(this);
        const int match = findText(text, Qt::MatchExactly);
        if (!isEditable() || match != currentIndex()) setCurrentIndex(isEditable() ? -1 : match);
        if (isEditable()) setEditText(text);
    }
    emit Change();
}

bool ComboBox::offersDoubleClick() const { return isSignalConnected(QMetaMethod::fromSignal(&ComboBox::DblClick)); }

void ComboBox::keyPressEvent(QKeyEvent* event) {
    // Enter never adds or matches typed text; it is the keyboard's double-click.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (currentIndex() >= 0) emit DblClick();
        return;
    }
    QComboBox::keyPressEvent(event);
}

void ComboBox::hidePopup() {
    doubleClickWait_->stop();
    QComboBox::hidePopup();
    if (pendingRow_ < 0) return;
    const int row = std::exchange(pendingRow_, -1);
    selectSilently(row);
    emit Click();
}

// On a box that offers DblClick, a click on an entry keeps the list open for
// the double-click time, so that a second click can reach the same entry.
bool ComboBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched != view()->viewport() || !offersDoubleClick()) return QComboBox::eventFilter(watched, event);
    const bool release = event->type() == QEvent::MouseButtonRelease;
    const bool doubleClick = event->type() == QEvent::MouseButtonDblClick;
    if (!release && !doubleClick) return QComboBox::eventFilter(watched, event);
    const auto* mouse = static_cast<QMouseEvent*>(event);
    // The release that ends a double-click arrives after the list closed.
    if (!view()->isVisible()) return true;
    const QModelIndex entry = view()->indexAt(mouse->position().toPoint());
    if (mouse->button() != Qt::LeftButton || !entry.isValid() || !(entry.flags() & Qt::ItemIsEnabled)) return false;
    if (release) {
        pendingRow_ = entry.row();
        doubleClickWait_->start();
        return true;
    }
    const bool sameEntry = entry.row() == pendingRow_;
    pendingRow_ = entry.row();
    hidePopup();
    if (sameEntry) emit DblClick();
    return true;
}

}  // namespace vantrel
