/*
 * Runs the Qt benchmarks, with an offscreen window system unless another is set, or becomes a
 * started program when given the start-child argument.
 */
#include "ProcessStart.h"

#include <benchmark/benchmark.h>

#include <QApplication>

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  // Four or five arguments are the program, the flag, a kind, a folder and an optional wait.
  // runStartChild never returns, so the benchmarks below do not run.
  if ((argc == 4 || argc == 5) && qstrcmp(argv[1], bench_support::kStartChild) == 0) {
    bench_support::runStartChild(argc, argv);
  }
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
