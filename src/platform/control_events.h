// The classic control events (Click, Change, GotFocus, LostFocus, KeyPress)
// wired onto Qt widgets in one place, so that every screen's handlers behave
// alike:
//  - Change is raised when the user edits a box and when code sets its text;
//  - GotFocus and LostFocus ignore focus that only moves to a message box,
//    dialog or popup menu and back;
//  - Commit runs on Enter, Tab or leaving a box, once per edit by the user,
//    and before anything takes the user away from the box: a click on a
//    button or another control of the screen, an access key, Escape, the
//    close box, any command of a button or menu on any screen. A refused
//    value stops what would have taken the user away, and the user is back
//    in the box, on its screen brought forward, with the box's whole text
//    selected, so that what is typed next replaces it;
//  - every control the user can change declares what becomes of what the
//    user sets there (its Fate): a box's Commit declares it taken;
//  - a box counts as typed into only for the user's edits: a text the
//    program writes, an emptied box included, is never typed;
//  - every handler runs inside the error safety net (handler_guard.h);
//  - no handler runs once the screen's destruction has begun.
// Usage in a screen's constructor:
//   On(txt_Filename).GotFocus(SelectAll).LostFocus([this] { txt_Filename_LostFocus(); });
//   On(mnu_About).Click([this] { mnu_About_Click(); });
#pragma once

#include <QObject>
#include <functional>
#include <string>

class QAction;
class QKeyEvent;
class QWidget;

namespace vantrel {

class ControlEvents : public QObject {
    Q_OBJECT

public:
    using Handler = std::function<void()>;
    // The character typed (13 Enter, 27 Escape, 8 Backspace); setting it to 0
    // swallows the key.
    using KeyHandler = std::function<void(int& keyAscii)>;
    // True when the screen took the typed value (or had nothing to take);
    // false when it refused it: its message is shown, the model is as it was.
    using CommitHandler = std::function<bool()>;
    // What the commit on Enter, or on leaving a box, did with the text typed there.
    enum class Committed { NothingTyped, Taken, Refused };
    using CommittedHandler = std::function<void(Committed)>;

    // What becomes of what the user sets in a control.
    enum class Fate {
        Undeclared,
        // The model takes it through its way in: a box by its Commit, on
        // every road out of it; a check box, option, list or scroll bar by
        // its own Click or Change, at once, so nothing is ever left pending.
        Taken,
        // A command reads it when it runs (Solve, Run, the drawing), and
        // only then.
        ReadBy,
        // Nothing keeps it: it steers what its screen shows.
        NotKept,
    };

    // The one event helper of a control, created on first use.
    static ControlEvents& of(QWidget* control);
    // Silences for good the events of every control in `window`, whose
    // screen is being destroyed: Qt still moves the focus and changes texts
    // while the controls die, when the handlers' screen is no longer whole.
    static void DetachAll(QWidget& window);
    // Forgets every edit not yet committed in `window`'s boxes: the model
    // they were typed for was replaced.
    static void DropEdits(QWidget& window);
    // Commits what was typed into the boxes of `window`, as leaving them
    // does; false at the first value refused, where the user stays.
    static bool CommitTyped(QWidget& window);
    // The same on every screen shown: a command is about to run.
    static bool CommitTypedOnEveryScreen();
    // Whether the user has typed into `control` since its last commit: text
    // the screen has not taken yet.
    static bool EditPending(QWidget& control);
    // `window` is shown anew: the focus its controls lost as it hid only left
    // for another window, and the first to get it now gets it afresh.
    static void ForgetFocus(QWidget& window);
    // What was declared of `control`, and the command that reads it (ReadBy).
    static Fate FateOf(QWidget& control);
    static std::string ReaderOf(QWidget& control);
    // Whether the gate commits what is typed into `control`.
    static bool Commits(QWidget& control);

    // Buttons: clicked; a push button's command runs once what the screens
    // shown hold typed is committed. Check boxes and option buttons: their
    // value changed, by the user or by code. Combo boxes: the selection
    // changed. Any other control (label, panel, frame): a left-button click
    // on it.
    // ComboBox (combo_box.h): a pick by the user or a selection from code.
    ControlEvents& Click(Handler handler);
    // Text boxes: the text changed. Scroll bars: the value changed.
    // ComboBox: text typed, or set by code with SetText.
    ControlEvents& Change(Handler handler);
    // ComboBox: a double-click on an entry of its open list, or Enter. Any
    // other control: a left-button double-click on it.
    ControlEvents& DblClick(Handler handler);
    ControlEvents& GotFocus(Handler handler);
    ControlEvents& LostFocus(Handler handler);
    ControlEvents& KeyPress(KeyHandler handler);
    // Declares the box taken (Fate::Taken).
    ControlEvents& Commit(CommitHandler handler);
    // Enter in a box, once the gate has committed what was typed there; the
    // key goes no further.
    ControlEvents& Enter(CommittedHandler handler);
    // The focus left the box for another control, once the gate has
    // committed what was typed there.
    ControlEvents& Left(CommittedHandler handler);
    ControlEvents& Taken();
    ControlEvents& ReadBy(std::string command);
    ControlEvents& NotKept();
    // Text boxes and editable drop-down boxes: getting the focus selects the
    // whole text, so typing replaces it.
    ControlEvents& SelectAllOnFocus();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ControlEvents(QWidget* control);
    void focusIn(int reason);
    void focusOut(int reason);
    bool keyPress(QKeyEvent* event);
    // Runs the commit when the box holds typed text.
    Committed commit();
    // The same; false when refused, and the user is back in the box.
    bool commitTyped();
    // After a refusal: the box's screen in front, the focus in the box and
    // its whole text selected.
    void backInTheBox();

    QWidget* control_;
    Handler click_, dblClick_, gotFocus_, lostFocus_;
    CommitHandler commit_;
    CommittedHandler enter_, left_;
    KeyHandler keyPress_;
    Fate fate_ = Fate::Undeclared;
    std::string reader_;
    bool selectAll_ = false;
    bool hasFocus_ = false;
    // Back in the box after a refusal: its whole text stays selected, to be
    // typed over, through every activation of its window, until the user
    // types, clicks in the box or leaves it.
    bool typeOver_ = false;
    // The change under way is the user's edit (Qt tells the edit first).
    bool userEdit_ = false;
    // The release after a double-click is no further click.
    bool endsDoubleClick_ = false;
};

inline ControlEvents& On(QWidget* control) { return ControlEvents::of(control); }

// Menu items: Click when chosen, once what is typed on the screens is
// committed.
class MenuEvents {
public:
    explicit MenuEvents(QAction* item) : item_(item) {}
    MenuEvents& Click(std::function<void()> handler);

private:
    QAction* item_;
};

inline MenuEvents On(QAction* item) { return MenuEvents(item); }

}  // namespace vantrel
