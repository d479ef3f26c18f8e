// The vantrel program.
#include <QApplication>

#include "app/program.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    return vantrel::RunProgram(app, vantrel::SystemStartupOptions());
}
