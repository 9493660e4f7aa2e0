#pragma once

#include <QApplication>

#include <benchmark/benchmark.h>

// Runs the benchmarks the command line asks for inside a QApplication. The caller sets
// QT_QPA_PLATFORM first, as the screen the widgets are drawn on depends on it.
inline int QtBenchMain(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
