// The vantrel program's entry point: starts Qt and runs the program.
#include <QApplication>

#include "app/program.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    return vantrel::RunProgram(app, vantrel::SystemStartupOptions(argc, argv));
}
