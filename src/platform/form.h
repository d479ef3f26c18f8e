// The base class of every frm_ screen: created once and kept, the classic
// Load / Activate / QueryUnload / Unload events, modal and modeless showing,
// and the window's size and position in twips.
#pragma once

#include <QMainWindow>
#include <QMargins>
#include <optional>
#include <string>
#include <vector>

class QEventLoop;

namespace vantrel {

class AppContext;
class ClientArea;
struct Model;

enum class ShowMode { Modeless, Modal };

class Form : public QMainWindow {
    Q_OBJECT

public:
    Form(AppContext& ctx, const char* formName);
    ~Form() override;

    const std::string& Name() const { return name_; }
    AppContext& Context() const { return ctx; }

    // Modal showing returns only when the screen is hidden or closed. Every
    // modal screen is application-modal and runs its own local event loop,
    // so modal screens nest inside one another's handlers. A screen shown
    // modally again while the handler that hid it still runs (a Back that
    // returns to the screen whose Next opened the one it leaves) nests a new
    // modal showing; the earlier one returns after it, as the handlers unwind.
    // A modal screen shown again while it is in view stays modal.
    void Show(ShowMode mode = ShowMode::Modeless);
    void Hide() { hide(); }
    bool IsShownModal() const { return isVisible() && windowModality() == Qt::ApplicationModal; }
    // In front and activated anew (Form_Activate runs), as hiding and showing
    // it again would, but a modal screen stays modal.
    void ShowAgain();
    // A window kept in front of `owner` and usable while the owner is modal;
    // it hides with its owner. nullptr gives it back its own place.
    void SetOwner(Form* owner);

    // Outer size and position in twips, as the sizing routines use them.
    // The outer size counts a classic window frame (borders, caption and,
    // when the screen has one, the menu bar) around the client area, so
    // controls placed at their design positions fit on every platform. The
    // position is the frame's top-left corner, title bar included, counted
    // from the display area's (DisplayArea, platform/twips.h).
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void SetWidth(int twips);
    void SetHeight(int twips);
    // The client area `pixels` wide, as SetWidth makes it.
    void SetWidthPixels(int pixels);
    void Move(int left, int top);
    // The outer size in pixels as the window system frames the screen, and
    // never less than Width() by Height(): what must fit on the display.
    QSize FramePixels() const;
    // The same in twips.
    QSize FrameSize() const;
    // The outer size in pixels as the window manager draws the frame (as it
    // did last, or as it frames the other screens), Width() by Height()
    // while no screen has been framed: what centres the screen.
    QSize DrawnFramePixels() const;
    // Smaller, the client area taking it all, so that the frame is `frame`
    // pixels: fitted to the display to the pixel, so that fitting it again
    // changes nothing.
    void ShrinkFrameTo(const QSize& frame);
    // The outer size the screen was designed for. Its controls are laid out
    // again at the design proportions whenever the screen is resized, and
    // the user cannot make it smaller than this (nor smaller than the
    // program last sized it, on a display too small for the design).
    void SetDesignSize(int width, int height);
    // Where the frame's top-left corner goes, in pixels, and the client
    // area's size, once the window manager has framed the screen, while it
    // has yet to.
    std::optional<QRect> PlaceWhenFramed() const { return placeWhenFramed_; }
    // Where Move last put the frame's top-left corner, in pixels.
    QPoint PlaceGiven() const { return placeGiven_; }
    // Where the client area goes for the frame's top-left corner at `place`
    // in a frame of `frame`: lower than the frame's top at the display's top
    // at a fractional desktop scale.
    QPoint ClientPlace(const QPoint& place, const QMargins& frame) const;
    // Where it goes for the place Move last gave, in the frame expected.
    QPoint ClientPlaceGiven() const { return ClientPlace(placeGiven_, ExpectedFrame()); }
    // The window manager's frame around this screen, as it is or was last
    // seen, or that of another screen while this one has never been framed;
    // none without a window manager.
    QMargins ExpectedFrame() const;
    // Neither minimised nor maximised by the user.
    bool IsNormalState() const;

    // The client area below the menu bar; controls are placed on it in twips.
    QWidget* Client() const;

protected:
    // Runs once, right after the screen is created (see Forms::get).
    virtual void Form_Load() {}
    // Runs when the screen is shown and whenever it becomes the active screen
    // again coming from another of our screens; not when it gets the focus
    // back from a message box or a file dialog.
    virtual void Form_Activate() {}
    // A close request (close box), once what is typed on the screen is
    // committed; returning true cancels it.
    virtual bool Form_QueryUnload() { return false; }
    // The screen is being unloaded; the next use creates it anew.
    virtual void Form_Unload() {}

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    AppContext& ctx;
    Model& m;

private:
    friend class Forms;
    void present();
    // Puts the frame's top-left corner at `place`, the client area at its size.
    void placeFrame(const QRect& place);
    // Where the frame's top-left corner is, or goes once framed.
    QPoint framePlace() const;
    int frameHeightTwips() const;
    int menuBarPixels() const;

    std::string name_;
    ClientArea* client_;
    QSize designMinimum_{0, 0};
    // Where the frame goes, and the size, once the window manager has
    // framed the window just shown.
    std::optional<QRect> placeWhenFramed_;
    bool bringForwardWhenExposed_ = false;
    // The frame the window manager last gave this screen: Qt forgets it
    // while the screen is hidden (the window manager unframes it).
    QMargins frame_;
    QPoint placeGiven_;
    // This screen's modal showings still on the stack, the newest last.
    std::vector<QEventLoop*> modalLoops_;
    // How many screens had been brought forward when this one last hid.
    unsigned long presentationsWhenHidden_ = 0;
    // Not shown since it was made or hid: its next activation places the
    // first focus anew.
    bool shownAnew_ = true;
};

}  // namespace vantrel
