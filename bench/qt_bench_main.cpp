// The main of the benchmarks that draw on screens: a QApplication on the
// offscreen platform unless another is asked for, then the benchmarks. The
// offscreen platform has two displays: at 100 % (the first) and at 200 %
// desktop scale.
#include <benchmark/benchmark.h>

#include <QApplication>

int main(int argc, char** argv) {
    const QByteArray offscreen = "offscreen:configfile=" TWO_DISPLAYS;
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? offscreen : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
