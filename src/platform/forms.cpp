// The screen registry: lazy creation, unloading, captions and activation.
#include "platform/forms.h"

#include <QApplication>
#include <QTimer>
#include <stdexcept>

#include "platform/app_context.h"
#include "platform/handler_guard.h"

namespace vantrel {

Forms::Forms() = default;

Forms::~Forms() {
    active_ = nullptr;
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
    auto it = loaded_.find(form.Name());
    if (it == loaded_.end() || it->second.get() != &form) return;
    retired_.push_back(std::move(it->second));
    loaded_.erase(it);
}

void Forms::setCaption(const std::string& name, const QString& caption) {
    captions_[name] = caption;
    if (auto it = loaded_.find(name); it != loaded_.end()) it->second->setWindowTitle(caption);
}

void Forms::activated(Form& form) {
    if (active_ == &form) return;
    active_ = &form;
    RunGuarded(form.Context().ui, form.Name() + ".activate", [&form] { form.Form_Activate(); });
}

Form* Forms::activeWindowScreen() const {
    auto* form = qobject_cast<Form*>(QApplication::activeWindow());
    return form && form->isVisible() && &form->Context().forms == this ? form : nullptr;
}

Form* Forms::returnTarget() const { return active_ ? active_ : activeWindowScreen(); }

void Forms::windowActivated() {
    if (settlePending_) return;
    settlePending_ = true;
    QTimer::singleShot(0, &settleContext_, [this] {
        settlePending_ = false;
        Form* form = activeWindowScreen();
        if (!form) return;
        // An activation still on its way when a modal screen opened is stale:
        // the screen below gets its Form_Activate when the modal one hides.
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal != form) return;
        activated(*form);
    });
}

void Forms::hidden(Form& form) {
    if (active_ == &form) active_ = nullptr;
}

void Forms::hideAll() {
    for (auto& [name, form] : loaded_) form->hide();
}

}  // namespace vantrel
