// The program's screens, each created on first use and kept until unloaded
// ("loaded" in the screens' own terms), with the bookkeeping that decides
// when a screen's Form_Activate runs.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QWidget;

namespace vantrel {

class Form;

class Forms {
public:
    using Factory = std::function<std::unique_ptr<Form>()>;

    Forms();
    ~Forms();
    Forms(const Forms&) = delete;
    Forms& operator=(const Forms&) = delete;

    // A screen the program has: a command whose screen is not registered is
    // shown disabled.
    void add(const std::string& name, Factory factory);
    bool has(const std::string& name) const;
    // Every registered screen's name, in name order.
    std::vector<std::string> names() const;

    bool isLoaded(const std::string& name) const;
    // The screen's single instance; the first use creates it and runs its
    // Form_Load. Never keep the reference across an unload.
    Form& get(const std::string& name);
    // Closed through its close box: the instance is retired and the next use
    // loads a fresh one.
    void unload(Form& form);

    // A caption set before the screen exists is given to it when it loads.
    void setCaption(const std::string& name, const QString& caption);

    // The screen that is active as far as Form_Activate is concerned.
    Form* active() const { return active_; }
    // The window a message box or dialog shown now belongs to: the screen
    // whose Form_Activate runs, which the window system may not have made
    // the active window yet; else the active window or screen; else the
    // screen the user's command has just hidden (a Next going on to a file).
    QWidget* dialogOwner() const;
    // The screen a modal screen opened now returns to: the active one or,
    // when that was just hidden, the one the window system still has active.
    Form* returnTarget() const;
    // The screen to present when the modal showing of `ended` is over: the
    // screen brought forward last since `ended` hid, while it is shown and
    // free to use (a Next that opened a modeless screen leaves that one in
    // front); else the one it was to return to unless a modal screen still
    // shown blocks that one; then the modal screen.
    Form* returnAfterModal(Form* returnTo, const Form& ended) const;
    // A screen shown or returned to by the program: its Form_Activate runs now
    // unless it already is the active screen.
    void activated(Form& form);
    // The same, for a screen the program has just asked the window system to
    // activate.
    void presented(Form& form);
    // The screen the program brought forward last, whether or not the
    // window system has activated it yet.
    const Form* lastPresented() const { return lastPresented_; }
    // The window system moved the activation. Its events can arrive late and
    // in bursts, so the decision waits until they are all in: then the active
    // window, if it is one of our screens and no modal window blocks it, is
    // activated.
    void windowActivated(Form& form);
    // Hidden by the program; a screen hidden while active is no longer.
    void hidden(Form& form);

    void hideAll();
    // The model was replaced: no loaded screen keeps an edit typed for the one before.
    void dropEdits();

private:
    // The window system's active window if it is one of our visible screens.
    Form* activeWindowScreen() const;

    std::map<std::string, Factory> factories_;
    std::map<std::string, std::unique_ptr<Form>> loaded_;
    std::vector<std::unique_ptr<Form>> retired_;
    std::map<std::string, QString> captions_;
    Form* active_ = nullptr;
    Form* activating_ = nullptr;
    // Hidden while active, and no screen activated since.
    Form* left_ = nullptr;
    // Brought forward by the program, not yet active in the window system.
    Form* requested_ = nullptr;
    Form* lastPresented_ = nullptr;
    // Screens brought forward so far: a screen notes the count as it hides,
    // which tells what came forward after it.
    unsigned long presentations_ = 0;
    QObject settleContext_;
    bool settlePending_ = false;
};

}  // namespace vantrel
