// The drop-down box of the screens, with the classic list semantics the
// selection screens rely on:
//  - filling (AddItem) and emptying (Clear) are silent and leave no entry
//    selected (ListIndex -1); Clear also empties the text;
//  - a pick by the user (mouse, arrow keys, wheel) raises Click, also when it
//    picks the entry that was already selected;
//  - a selection from code (SetListIndex), -1 included, raises Click too;
//  - SetText from code and typing raise Change, never Click;
//  - typed text is never added to the list, nor completed from it;
//  - DblClick: a double-click on an entry of the open list (Click first), or
//    Enter in the box while an entry is selected.
// Wire the events with On(box).Click(...), .Change(...), .DblClick(...).
#pragma once

#include <QComboBox>
#include <QString>

class QTimer;

namespace vantrel {

class ComboBox : public QComboBox {
    Q_OBJECT

public:
    // An editable box takes typed text; a closed one offers its list only.
    explicit ComboBox(QWidget* parent, bool editable = true);

    void AddItem(const QString& entry);
    void Clear();

    int ListIndex() const { return currentIndex(); }
    void SetListIndex(int index);

    QString Text() const { return currentText(); }
    void SetText(const QString& text);

    void hidePopup() override;

signals:
    void Click();
    void DblClick();
    void Change();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool offersDoubleClick() const;
    void selectSilently(int index);

    // An entry clicked in the open list, picked once the double-click time
    // has passed or the list closes; -1 when none waits.
    int pendingRow_ = -1;
    QTimer* doubleClickWait_;
};

}  // namespace vantrel
