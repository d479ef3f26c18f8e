// The program as it starts, ending the moment its title screen is first
// painted: what startup_bench times. The documents folder comes from the
// command line so every run can start afresh.
#include <QApplication>
#include <QWidget>
#include <cstdlib>

#include "app/program.h"

namespace {
class TitlePainted : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Paint && widget && widget->window()->objectName() == "frm_Title") std::_Exit(0);
        return false;
    }
};
}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) return 2;
    QApplication app(argc, argv);
    TitlePainted watcher;
    app.installEventFilter(&watcher);
    vantrel::StartupOptions options = vantrel::SystemStartupOptions(1, argv);
    options.documentsFolder = argv[1];
    vantrel::RunProgram(app, options);
    return 1;  // the title screen was never painted
}
