// The start as a teacher sees it: from launching the program to its first window on screen,
// process start, libraries and application included. The floor is the same program showing one
// plain window of the main menu's size: both are this benchmark program started again (see
// ProcessStart.h), so they load the same libraries and the same Qt modules. Run it under X with
// QT_QPA_PLATFORM=xcb to count the window system's part too.
//
// The teacher's Take in a started program, timed from the click to the board on screen, against
// the floor of a plain Qt program mapping a window of as many controls of the same kinds
// (bench/bare/BareBoard.cpp).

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
#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

void waitUntilOnScreen(QWidget* window) {
  while (window->windowHandle() == nullptr || !window->windowHandle()->isExposed()) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
}

// Ends the started program once its window is on screen: the window system has mapped it and
// it has painted, which Qt does as it handles the window's first expose. The program's resident
// memory goes to its output, and after it the microseconds since `since` was started, if given.
[[noreturn]] void endOnceOnScreen(QWidget* window, const QElapsedTimer* since = nullptr) {
  waitUntilOnScreen(window);
  const qint64 elapsedUs = since != nullptr ? since->nsecsElapsed() / 1000 : -1;
  QFile status(QStringLiteral("/proc/self/status"));
  if (status.open(QIODevice::ReadOnly)) {
    for (const QByteArray& line : status.readAll().split('\n')) {
      if (line.startsWith("VmRSS:")) {  // "VmRSS:    39400 kB"
        std::fputs(line.mid(6).trimmed().split(' ').value(0).constData(), stdout);
      }
    }
  }
  if (elapsedUs >= 0) {
    std::printf(" %lld", static_cast<long long>(elapsedUs));
  }
  std::fflush(stdout);
  std::_Exit(0);
}

// Handles events for a while, as a program does while the teacher has not clicked yet.
void stayIdle(int milliseconds) {
  QElapsedTimer waited;
  waited.start();
  while (waited.elapsed() < milliseconds) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, int(milliseconds - waited.elapsed()));
    QThread::msleep(1);
  }
}

// A left click in the middle of the control, pressed and released, handed to it as the window
// system's events are.
void click(QWidget* control) {
  const QPointF middle = QRectF(control->rect()).center();
  for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent event(type, middle, control->mapToGlobal(middle), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(control, &event);
  }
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
  const bool timedTake = qstrcmp(argv[2], "take") == 0;
  if (qstrcmp(argv[2], "board") != 0 && !timedTake) {
    std::fprintf(stderr, "no started program named %s\n", argv[2]);
    std::_Exit(2);
  }
  waitUntilOnScreen(menu);
  waitForBoardPictures(program, menu->devicePixelRatioF());
  QElapsedTimer opening;
  if (timedTake) {
    program.pictures().finishPreparing();
    stayIdle(argc > 4 ? std::atoi(argv[4]) : 0);
    opening.start();
    click(menu->Take);
  } else {
    emit menu->Take->clicked();
  }
  auto* opened = program.forms().find<board::Attendance>();
  if (opened == nullptr) {
    std::fprintf(stderr, "Take opened no board\n");
    std::_Exit(1);
  }
  endOnceOnScreen(opened, timedTake ? &opening : nullptr);
}

}  // namespace bench_support

namespace {

// What a started program wrote: its resident memory, and the time it measured when it measures
// one.
struct ChildRun {
  double residentKilobytes = 0;
  double elapsedMs = 0;
};

std::optional<ChildRun> runChild(const QString& program, const QStringList& arguments) {
  QProcess child;
  child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  child.start(program, arguments);
  if (!child.waitForFinished(30000) || child.exitStatus() != QProcess::NormalExit ||
      child.exitCode() != 0) {
    return std::nullopt;
  }
  const QList<QByteArray> numbers = child.readAllStandardOutput().split(' ');
  return ChildRun{numbers.value(0).toDouble(), numbers.value(1).toDouble() / 1000};
}

void startChild(benchmark::State& state, const char* what) {
  const bench_support::FullClass roster;
  const QStringList arguments{bench_support::kStartChild, what, roster.folder.path()};
  double residentKilobytes = 0;
  for (auto _ : state) {
    const std::optional<ChildRun> run =
        runChild(QCoreApplication::applicationFilePath(), arguments);
    if (!run) {
      state.SkipWithError("the started program failed");
      return;
    }
    residentKilobytes = std::max(residentKilobytes, run->residentKilobytes);
  }
  state.counters["rss_MB"] = residentKilobytes / 1024;
}

double median(QList<double> values) {
  std::ranges::sort(values);
  const qsizetype middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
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

// The teacher's Take, from the click on the main menu's Take to the board mapped and painted,
// for a class of 30, in a started program whose menu has rendered the board's pictures and then
// waited "wait_ms" more. Each run is followed by one of the floor, a plain Qt program that maps
// a window of the board's controls after the same wait, so that both see the same load on the
// machine. The time is the Take's; "board_ms" and "bare_ms" are the medians of the two, "ratio"
// the first over the second.
void BM_ProcessTakeAgainstBareBoard(benchmark::State& state) {
  const bench_support::FullClass roster;
  const QString wait = QString::number(state.range(0));
  const QStringList takeArguments{bench_support::kStartChild, "take", roster.folder.path(), wait};
  const QString bareBoard = QCoreApplication::applicationDirPath() + "/kestrova-bare-board";
  QList<double> board;
  QList<double> bare;
  for (auto _ : state) {
    const std::optional<ChildRun> take =
        runChild(QCoreApplication::applicationFilePath(), takeArguments);
    const std::optional<ChildRun> floor = runChild(bareBoard, {wait});
    if (!take || !floor) {
      state.SkipWithError("a started program failed");
      return;
    }
    board.append(take->elapsedMs);
    bare.append(floor->elapsedMs);
    state.SetIterationTime(take->elapsedMs / 1000);
  }
  state.counters["board_ms"] = median(board);
  state.counters["bare_ms"] = median(bare);
  state.counters["ratio"] = median(board) / median(bare);
}
BENCHMARK(BM_ProcessTakeAgainstBareBoard)
    ->Arg(0)
    ->Arg(1000)
    ->ArgName("wait_ms")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

}  // namespace
