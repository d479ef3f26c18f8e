// Showing, hiding, activation and twips geometry of the screens.
#include "platform/form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QHideEvent>
#include <QMenuBar>
#include <QWindow>
#include <algorithm>
#include <utility>

#include "platform/app_context.h"
#include "platform/classic_frame.h"
#include "platform/client_area.h"
#include "platform/control_events.h"
#include "platform/device_centring.h"
#include "platform/keyboard_habits.h"
#include "platform/twips.h"

namespace vantrel {

using namespace ClassicFrame;

Form::Form(AppContext& context, const char* formName)
    : ctx(context), m(context.m), name_(formName), client_(new ClientArea(this)) {
    setObjectName(formName);
    client_->setObjectName("client");
    setCentralWidget(client_);
    UseKeyboardHabits(*this);
}

QWidget* Form::Client() const { return client_; }

// The screen's own members are gone already; its controls die after this,
// in QWidget's destructor, and must not reach the screen's handlers.
Form::~Form() { ControlEvents::DetachAll(*this); }

void Form::Show(ShowMode mode) {
    if (mode == ShowMode::Modeless || IsShownModal()) {
        present();
        return;
    }
    Form* returnTo = ctx.forms.returnTarget();
    // Modality changes only while the window is hidden.
    if (isVisible()) hide();
    setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    modalLoops_.push_back(&loop);
    present();
    if (isVisible()) loop.exec(QEventLoop::DialogExec);
    modalLoops_.pop_back();
    if (Form* back = ctx.forms.returnAfterModal(returnTo, *this)) back->present();
}

void Form::ShowAgain() {
    // Counted as hidden for a moment, so that showing it activates it anew.
    ctx.forms.hidden(*this);
    present();
}

void Form::SetOwner(Form* owner) {
    if (parentWidget() != owner) setParent(owner, windowFlags());
}

void Form::present() {
    // A window hidden a moment ago still counts as exposed until the window
    // system has unmapped it: it is mapped anew all the same.
    const bool mapped = isVisible() && windowHandle() && windowHandle()->isExposed();
    show();
    if (QWindow* window = windowHandle()) window->installEventFilter(this);
    // The offscreen platform of the tests cannot raise windows.
    static const bool canRaise = QGuiApplication::platformName() != QLatin1String("offscreen");
    if (canRaise) raise();
    // A window manager stacks a window it maps by its own rules, maybe below
    // the window in focus, and the window system activates a window only
    // once it has seen it mapped, maybe after the program has brought another
    // forward: a window not yet mapped is raised again and activated once it
    // is, unless the program has brought another forward meanwhile.
    bringForwardWhenExposed_ = canRaise && !mapped;
    if (!bringForwardWhenExposed_) activateWindow();
    ctx.forms.presented(*this);
}

bool Form::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) ctx.forms.windowActivated(*this);
    return QMainWindow::event(event);
}

bool Form::eventFilter(QObject* watched, QEvent* event) {
    // Exposed means framed: the window manager frames a window before it maps it.
    if (watched == windowHandle() && event->type() == QEvent::Expose && windowHandle()->isExposed()) {
        if (const QMargins frame = windowHandle()->frameMargins(); !frame.isNull()) frame_ = frame;
        if (placeWhenFramed_) placeFrame(*std::exchange(placeWhenFramed_, std::nullopt));
        if (std::exchange(bringForwardWhenExposed_, false) && ctx.forms.lastPresented() == this) {
            raise();
            activateWindow();
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// By the window's own frame: the widget may not have learned it yet, and
// would take the frame's place for the client area's.
void Form::placeFrame(const QRect& place) {
    setGeometry(QRect(ClientPlace(place.topLeft(), ExpectedFrame()), place.size()));
}

QPoint Form::ClientPlace(const QPoint& place, const QMargins& frame) const {
    const int belowThePanel = TopBelowThePanel(DisplayArea().top(), frame.top(), devicePixelRatioF());
    return {place.x() + frame.left(), std::max(place.y() + frame.top(), belowThePanel)};
}

QMargins Form::ExpectedFrame() const {
    if (const QWindow* window = windowHandle(); window && window->isExposed() && !window->frameMargins().isNull())
        return window->frameMargins();
    if (!frame_.isNull()) return frame_;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (const auto* other = qobject_cast<const Form*>(window); other && !other->frame_.isNull()) return other->frame_;
    return {};
}

QPoint Form::framePlace() const { return placeWhenFramed_ ? placeWhenFramed_->topLeft() : pos(); }

void Form::hideEvent(QHideEvent* event) {
    QMainWindow::hideEvent(event);
    if (event->spontaneous()) return;
    const bool wasActive = ctx.forms.active() == this;
    shownAnew_ = true;
    ctx.forms.hidden(*this);
    for (Form* owned : findChildren<Form*>(Qt::FindDirectChildrenOnly)) owned->hide();
    // The user leaves an owned window for the screen it belongs to.
    auto* owner = qobject_cast<Form*>(parentWidget());
    if (wasActive && owner && owner->isVisible()) owner->present();
    if (!modalLoops_.empty()) {
        // Hidden now, so the modality may change: a later modeless showing
        // must not block the other screens.
        setWindowModality(Qt::NonModal);
        for (QEventLoop* loop : modalLoops_) loop->quit();
    }
}

// The close box leaves the screen as Back does: what is typed there commits
// first, and a value the screen refuses keeps the screen open.
void Form::closeEvent(QCloseEvent* event) {
    if (!ControlEvents::CommitTyped(*this) || Form_QueryUnload()) {
        event->ignore();
        return;
    }
    Form_Unload();
    event->accept();
    hide();
    ctx.forms.unload(*this);
}

int Form::menuBarPixels() const {
    const QWidget* bar = menuWidget();
    return bar ? bar->sizeHint().height() : 0;
}

int Form::frameHeightTwips() const {
    return 2 * BorderTwips + CaptionTwips + (menuWidget() ? MenuTwips : 0);
}

int Form::Left() const { return ToTwips(framePlace().x() - DisplayArea().x()); }
int Form::Top() const { return ToTwips(framePlace().y() - DisplayArea().y()); }
int Form::Width() const { return ToTwips(width()) + 2 * BorderTwips; }
int Form::Height() const { return ToTwips(height() - menuBarPixels()) + frameHeightTwips(); }

void Form::SetWidth(int twips) { SetWidthPixels(std::max(0, ToPixels(twips - 2 * BorderTwips))); }

void Form::SetWidthPixels(int pixels) {
    setMinimumWidth(std::min(designMinimum_.width(), pixels));
    resize(pixels, height());
}

void Form::SetHeight(int twips) {
    const int pixels = std::max(0, ToPixels(twips - frameHeightTwips())) + menuBarPixels();
    setMinimumHeight(std::min(designMinimum_.height(), pixels));
    resize(width(), pixels);
}

void Form::SetDesignSize(int width, int height) {
    const QSize client(width - 2 * BorderTwips, height - frameHeightTwips());
    designMinimum_ = {ToPixels(client.width()), ToPixels(client.height()) + menuBarPixels()};
    setMinimumSize(designMinimum_.boundedTo(size()));
    client_->SetDesignSize(client);
}

void Form::Move(int left, int top) {
    const QRect place(DisplayArea().topLeft() + QPoint(ToPixels(left), ToPixels(top)), size());
    placeGiven_ = place.topLeft();
    const QWindow* window = windowHandle();
    // Hidden counts at once; the window system reports a window unexposed
    // only a moment after it was hidden.
    if (isVisible() && window && window->isExposed()) {
        placeWhenFramed_.reset();
        placeFrame(place);
        return;
    }
    // Until the window manager has framed a window just shown, the window
    // system may still give it the size it was shown at, and Qt may not
    // know its frame: both are set again once it is framed. So are those of
    // a window moved while hidden: the window manager unframes a hidden
    // window, and Qt may then forget its frame. The client area is put
    // where the frame it is expected to get leaves it, so that it shows in
    // its place at once. Always the client area: a window placed by its
    // frame before it is made keeps asking the window manager for frame
    // places, and one Qt asks for before it has learned the frame would put
    // the frame where the client area belongs, a title bar lower, where Qt
    // then believes the window already stands.
    // Placing is not sizing: a screen never sized takes its own size as it
    // shows.
    const QMargins frame = ExpectedFrame();
    const bool sized = testAttribute(Qt::WA_Resized);
    setGeometry(QRect(ClientPlace(place.topLeft(), frame), size()));
    setAttribute(Qt::WA_Resized, sized);
    placeWhenFramed_ = place;
}

QSize Form::FramePixels() const { return frameGeometry().size().expandedTo({ToPixels(Width()), ToPixels(Height())}); }

QSize Form::DrawnFramePixels() const {
    const QMargins frame = ExpectedFrame();
    return frame.isNull() ? QSize(ToPixels(Width()), ToPixels(Height())) : size().grownBy(frame);
}

QSize Form::FrameSize() const {
    const QSize frame = FramePixels();
    return {ToTwips(frame.width()), ToTwips(frame.height())};
}

void Form::ShrinkFrameTo(const QSize& frame) {
    const QSize client = size() - (FramePixels() - frame);
    setMinimumSize(designMinimum_.boundedTo(client));
    resize(client);
}

bool Form::IsNormalState() const { return !(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)); }

}  // namespace vantrel
