// Reports run-time errors that escape an event handler.
#include "platform/handler_guard.h"

#include <QAction>
#include <QWidget>
#include <new>

#include "base/error_report.h"
#include "platform/app_context.h"

namespace vantrel {

namespace {
// Error number used when a standard exception other than RunError escapes a handler, reported with
// its what() text.
constexpr long InternalError = 51;

// Walks up the parent chain, starting at the control itself, to the nearest Form; returns null
// when no ancestor is a screen.
const Form* FormOf(const QObject* control) {
    for (const QObject* o = control; o; o = o->parent())
        if (auto* form = qobject_cast<const Form*>(o)) return form;
    return nullptr;
}
}  // namespace

void RunGuarded(Ui& ui, const std::string& label, const std::function<void()>& handler) {
    // Only these three kinds are reported; anything thrown that is none of them passes through to
    // the caller.
    try {
        handler();
    } catch (const RunError& error) {
        Error_Report(ui, error, label);
    } catch (const std::bad_alloc&) {
        Error_Report(ui, RunError(ErrorNumber::OutOfMemory), label);
    } catch (const std::exception& error) {
        Error_Report(ui, InternalError, error.what(), label);
    }
}

void RunGuarded(const QObject* control, const char* event, const std::function<void()>& handler) {
    const Form* form = FormOf(control);
    // A control held by no screen has no Ui to report to, so its handler runs unguarded and its
    // errors reach the caller.
    if (!form) {
        handler();
        return;
    }
    const std::string label = form->Name() + "." + control->objectName().toStdString() + "_" + event;
    RunGuarded(form->Context().ui, label, handler);
}

}  // namespace vantrel
