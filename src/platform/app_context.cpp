// The program's context: lazily created printer, lock and screens.
#include "platform/app_context.h"

#include <QPrinter>

#include "platform/run_state.h"

namespace vantrel {

AppContext::AppContext(Model& model, Ui& userInterface) : m(model), ui(userInterface) {}

AppContext::~AppContext() = default;

QPrinter& AppContext::printer() {
    if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

void AppContext::setPrinter(std::unique_ptr<QPrinter> printer) { printer_ = std::move(printer); }

}  // namespace vantrel
