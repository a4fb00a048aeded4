// Opening the board for a full class of 30, as the teacher's Take does every morning: building
// the window, the opening from the roster files, and its first paint. The first opening of a
// program also renders every picture once; later openings find them rendered. The main menu
// renders the board's pictures while it waits, so a Take a moment after the start finds them
// ready too.
//
// Run with QT_SCALE_FACTOR=2 for a screen scaled to twice its pixels; the counter "ratio" says
// which device pixel ratio the board was drawn at.

#include "BoardOpening.h"
#include "FullClass.h"
#include "board/Attendance.h"
#include "platform/Forms.h"
#include "shell/mainmenu.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <memory>

namespace {

using bench_support::closeBoard;
using bench_support::FullClass;
using bench_support::openBoard;

// Times the first opening of the board in a program that has not opened it yet; the program
// ends after it, untimed.
void timeFirstOpening(benchmark::State& state, std::unique_ptr<platform::Program> program) {
  state.ResumeTiming();
  state.counters["ratio"] = openBoard(*program)->devicePixelRatioF();
  state.PauseTiming();
  closeBoard(*program);
}

// A Take at the very start: nothing rendered yet.
void BM_BoardFirstOpening(benchmark::State& state) {
  FullClass roster;
  for (auto _ : state) {
    state.PauseTiming();
    timeFirstOpening(state, roster.newProgram());
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BoardFirstOpening)->Unit(benchmark::kMillisecond);

// A Take once the main menu has waited long enough to render the board's pictures (well under
// the second a teacher takes to click; "prepare_ms" says how long it took). The menu closes
// before the board opens, so that the opening is timed alone, as BM_BoardSecondOpening times it.
void BM_BoardFirstOpeningAfterStart(benchmark::State& state) {
  FullClass roster;
  double prepareMs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto program = roster.newProgram();
    QElapsedTimer preparing;
    preparing.start();
    auto* menu = program->forms().start<shell::mainmenu>();
    bench_support::waitForBoardPictures(*program, menu->devicePixelRatioF());
    program->pictures().finishPreparing();
    prepareMs = std::max(prepareMs, preparing.nsecsElapsed() / 1e6);
    program->forms().unload(menu);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    timeFirstOpening(state, std::move(program));
    state.ResumeTiming();
  }
  state.counters["prepare_ms"] = prepareMs;
}
BENCHMARK(BM_BoardFirstOpeningAfterStart)->Unit(benchmark::kMillisecond);

void BM_BoardSecondOpening(benchmark::State& state) {
  FullClass roster;
  bench_support::timeLaterOpenings(state, *roster.newProgram());
}
BENCHMARK(BM_BoardSecondOpening)->Unit(benchmark::kMillisecond);

}  // namespace
