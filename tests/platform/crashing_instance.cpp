// Stands in for a program that crashes while it runs: it starts as the
// program does (save folder, lock, running record) and dies at once.
#include <unistd.h>

#include <QApplication>

#include "platform/identity.h"
#include "platform/run_state.h"
#include "screen_fixture.h"

int main(int argc, char* argv[]) {
    if (argc < 2) return 2;
    QApplication app(argc, argv);
    vantrel::test::ScreenFixture f;
    vantrel::Set_Identity(f.m);
    vantrel::Check_for_Crash(f.ctx, argv[1], "");
    _exit(3);
}
