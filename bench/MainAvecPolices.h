#pragma once

#include <QGuiApplication>
#include <benchmark/benchmark.h>

// The main of a benchmark that draws text: a GUI application (offscreen unless told
// otherwise) so that fonts resolve as they do in the program.
inline int MainAvecPolices(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
