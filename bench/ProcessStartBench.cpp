// The start as a teacher sees it: from launching the program to its first window on screen,
// process start, libraries, application and fonts included. The floor is the same program
// showing one plain window of the main menu's size: both are this benchmark program started
// again (see ProcessStart.h), so they load the same libraries and the same Qt modules.

#include "FullClass.h"
#include "ProcessStart.h"
#include "core/RosterFiles.h"
#include "shell/ProgramStart.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>

#include <cstdlib>

namespace bench_support {

void runStartChild(int argc, char** argv) {
  QApplication app(argc, argv);
  app.setQuitOnLastWindowClosed(false);
  const QString folder = QString::fromLocal8Bit(argv[3]);
  if (qstrcmp(argv[2], "menu") == 0) {
    const shell::ProgramStart start(app, folder);
    QCoreApplication::processEvents();
    std::_Exit(0);
  }
  QWidget window;
  window.setFixedSize(782, 584);  // the main menu's client area
  window.show();
  QCoreApplication::processEvents();
  std::_Exit(0);
}

}  // namespace bench_support

namespace {

void startChild(benchmark::State& state, const char* what) {
  QTemporaryDir folder;
  bench_support::writeFile(folder, roster::kStudentCountFile, "12\r\n");
  const QStringList arguments{bench_support::kStartChild, what, folder.path()};
  for (auto _ : state) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), arguments);
    if (!child.waitForFinished(30000) || child.exitStatus() != QProcess::NormalExit ||
        child.exitCode() != 0) {
      state.SkipWithError("the started program failed");
    }
  }
}

void BM_ProcessStartToMainMenu(benchmark::State& state) { startChild(state, "menu"); }
BENCHMARK(BM_ProcessStartToMainMenu)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ProcessStartToBareWindow(benchmark::State& state) { startChild(state, "bare"); }
BENCHMARK(BM_ProcessStartToBareWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
