// The start as a teacher sees it: from launching the program to its first window on screen,
// process start, libraries and application included. The floor is the same program showing one
// plain window of the main menu's size: both are this benchmark program started again (see
// ProcessStart.h), so they load the same libraries and the same Qt modules. Run it under X with
// QT_QPA_PLATFORM=xcb to count the window system's part too.

#include "BoardOpening.h"
#include "FullClass.h"
#include "ProcessStart.h"
#include "core/RosterFiles.h"
#include "board/Attendance.h"
#include "platform/Forms.h"
#include "platform/PictureButton.h"
#include "shell/ProgramStart.h"
#include "shell/mainmenu.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

void waitUntilOnScreen(QWidget* window) {
  while (window->windowHandle() == nullptr || !window->windowHandle()->isExposed()) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
}

// Ends the started program once its window is on screen: the window system has mapped it and
// it has painted, which Qt does as it handles the window's first expose. The program's resident
// memory goes to its output.
[[noreturn]] void endOnceOnScreen(QWidget* window) {
  waitUntilOnScreen(window);
  QFile status(QStringLiteral("/proc/self/status"));
  if (status.open(QIODevice::ReadOnly)) {
    for (const QByteArray& line : status.readAll().split('\n')) {
      if (line.startsWith("VmRSS:")) {  // "VmRSS:    39400 kB"
        std::fputs(line.mid(6).trimmed().split(' ').value(0).constData(), stdout);
      }
    }
  }
  std::fflush(stdout);
  std::_Exit(0);
}

}  // namespace

namespace bench_support {

void runStartChild(int argc, char** argv) {
  QApplication app(argc, argv);
  app.setQuitOnLastWindowClosed(false);
  const QString folder = QString::fromLocal8Bit(argv[3]);
  if (qstrcmp(argv[2], "bare") == 0) {
    QWidget window;
    window.setFixedSize(782, 584);  // the main menu's client area
    window.show();
    endOnceOnScreen(&window);
  }
  shell::ProgramStart start(app, folder);
  platform::Program& program = start.program();
  auto* menu = program.forms().find<shell::mainmenu>();
  if (qstrcmp(argv[2], "menu") == 0) {
    endOnceOnScreen(menu);
  }
  if (qstrcmp(argv[2], "board") != 0) {
    std::fprintf(stderr, "no started program named %s\n", argv[2]);
    std::_Exit(2);
  }
  waitUntilOnScreen(menu);
  waitForBoardPictures(program, menu->devicePixelRatioF());
  emit menu->Take->clicked();
  auto* opened = program.forms().find<board::Attendance>();
  if (opened == nullptr) {
    std::fprintf(stderr, "Take opened no board\n");
    std::_Exit(1);
  }
  endOnceOnScreen(opened);
}

}  // namespace bench_support

namespace {

void startChild(benchmark::State& state, const char* what) {
  const bench_support::FullClass roster;
  const QStringList arguments{bench_support::kStartChild, what, roster.folder.path()};
  double residentKilobytes = 0;
  for (auto _ : state) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), arguments);
    if (!child.waitForFinished(30000) || child.exitStatus() != QProcess::NormalExit ||
        child.exitCode() != 0) {
      state.SkipWithError("the started program failed");
      return;
    }
    residentKilobytes = std::max(residentKilobytes, child.readAllStandardOutput().toDouble());
  }
  state.counters["rss_MB"] = residentKilobytes / 1024;
}

void BM_ProcessStartToMainMenu(benchmark::State& state) { startChild(state, "menu"); }
BENCHMARK(BM_ProcessStartToMainMenu)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ProcessStartToBareWindow(benchmark::State& state) { startChild(state, "bare"); }
BENCHMARK(BM_ProcessStartToBareWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

// The teacher's morning up to the board: the start, the menu's wait while it renders the board's
// pictures, and Take. Its figure is the memory of a program with the board open for 30; its time
// counts the wait as well.
void BM_ProcessStartToBoard(benchmark::State& state) { startChild(state, "board"); }
BENCHMARK(BM_ProcessStartToBoard)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
