// The screen registry: lazy creation, unloading, captions and activation.
#include "platform/forms.h"

#include <QApplication>
#include <QScopedValueRollback>
#include <QTimer>
#include <stdexcept>
#include <utility>

#include "platform/app_context.h"
#include "platform/control_events.h"
#include "platform/handler_guard.h"
#include "platform/keyboard_habits.h"

namespace vantrel {

namespace {
// Whether a modal screen shown above `window` keeps the user from it: a
// window owned by the modal one (the help window) stays usable.
bool BlockedByModal(const QWidget& window) {
    const QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return false;
    for (const QWidget* w = &window; w; w = w->parentWidget())
        if (w == modal) return false;
    return true;
}
}  // namespace

Forms::Forms() = default;

Forms::~Forms() {
    active_ = nullptr;
    activating_ = nullptr;
    left_ = nullptr;
    requested_ = nullptr;
    lastPresented_ = nullptr;
    // From here on the focus moves between dying screens: no handler may run.
    for (auto& [name, form] : loaded_) ControlEvents::DetachAll(*form);
    for (auto& form : retired_) ControlEvents::DetachAll(*form);
    // An owned screen is deleted here, not with its owner.
    for (auto& [name, form] : loaded_) form->SetOwner(nullptr);
    for (auto& form : retired_) form->SetOwner(nullptr);
    loaded_.clear();
    retired_.clear();
}

void Forms::add(const std::string& name, Factory factory) { factories_[name] = std::move(factory); }

bool Forms::has(const std::string& name) const { return factories_.count(name) != 0; }

std::vector<std::string> Forms::names() const {
    std::vector<std::string> all;
    for (const auto& [name, factory] : factories_) all.push_back(name);
    return all;
}

bool Forms::isLoaded(const std::string& name) const { return loaded_.count(name) != 0; }

Form& Forms::get(const std::string& name) {
    if (auto it = loaded_.find(name); it != loaded_.end()) return *it->second;
    auto factory = factories_.find(name);
    if (factory == factories_.end()) throw std::logic_error("no screen named " + name);
    Form& form = *loaded_.emplace(name, factory->second()).first->second;
    if (auto caption = captions_.find(name); caption != captions_.end()) form.setWindowTitle(caption->second);
    RunGuarded(form.Context().ui, name + ".Load", [&form] { form.Form_Load(); });
    return form;
}

void Forms::unload(Form& form) {
    if (active_ == &form) active_ = nullptr;
    if (lastPresented_ == &form) lastPresented_ = nullptr;
    if (left_ == &form) left_ = nullptr;
    auto it = loaded_.find(form.Name());
    if (it == loaded_.end() || it->second.get() != &form) return;
    retired_.push_back(std::move(it->second));
    loaded_.erase(it);
}

void Forms::setCaption(const std::string& name, const QString& caption) {
    captions_[name] = caption;
    if (auto it = loaded_.find(name); it != loaded_.end()) it->second->setWindowTitle(caption);
}

void Forms::presented(Form& form) {
    lastPresented_ = &form;
    ++presentations_;
    requested_ = QApplication::activeWindow() == &form ? nullptr : &form;
    activated(form);
}

void Forms::activated(Form& form) {
    if (active_ == &form) return;
    active_ = &form;
    left_ = nullptr;
    const QScopedValueRollback<Form*> running(activating_, &form);
    // Shown again, a screen starts where it started when first shown, not on
    // the control that had the focus when it left (often the button that
    // left): the focus its activation gives, else its first Tab stop.
    const bool shownAnew = std::exchange(form.shownAnew_, false);
    if (shownAnew) {
        ForgetFocus(form);
        ControlEvents::ForgetFocus(form);
    }
    RunGuarded(form.Context().ui, form.Name() + ".activate", [&form] { form.Form_Activate(); });
    if (shownAnew && !form.focusWidget()) PlaceFirstFocus(form);
}

QWidget* Forms::dialogOwner() const {
    if (activating_ && activating_->isVisible()) return activating_;
    if (QWidget* window = QApplication::activeWindow()) return window;
    if (active_ && active_->isVisible()) return active_;
    return left_;
}

Form* Forms::activeWindowScreen() const {
    auto* form = qobject_cast<Form*>(QApplication::activeWindow());
    return form && form->isVisible() && &form->Context().forms == this ? form : nullptr;
}

Form* Forms::returnTarget() const { return active_ ? active_ : activeWindowScreen(); }

Form* Forms::returnAfterModal(Form* returnTo, const Form& ended) const {
    if (presentations_ > ended.presentationsWhenHidden_ && lastPresented_ && lastPresented_->isVisible() &&
        !BlockedByModal(*lastPresented_))
        return lastPresented_;
    if (returnTo && returnTo != &ended && returnTo->isVisible() && !BlockedByModal(*returnTo)) return returnTo;
    auto* modal = qobject_cast<Form*>(QApplication::activeModalWidget());
    return modal && modal != &ended && &modal->Context().forms == this ? modal : nullptr;
}

void Forms::windowActivated(Form& form) {
    if (requested_ == &form) requested_ = nullptr;
    if (settlePending_) return;
    settlePending_ = true;
    QTimer::singleShot(0, &settleContext_, [this] {
        settlePending_ = false;
        Form* form = activeWindowScreen();
        if (!form) return;
        // Until the window system has activated the screen the program last
        // brought forward, an activation it reports is one from before: stale.
        if (requested_) return;
        // So is one still on its way when a modal screen opened: the screen
        // below gets its Form_Activate when the modal one hides.
        if (!BlockedByModal(*form)) activated(*form);
    });
}

void Forms::hidden(Form& form) {
    form.presentationsWhenHidden_ = presentations_;
    if (active_ == &form) {
        active_ = nullptr;
        left_ = &form;
    }
    if (requested_ == &form) requested_ = nullptr;
}

void Forms::dropEdits() {
    for (auto& [name, form] : loaded_) ControlEvents::DropEdits(*form);
}

void Forms::hideAll() {
    for (auto& [name, form] : loaded_) form->hide();
}

}  // namespace vantrel
