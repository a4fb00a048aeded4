// Opening the board for a full class of 30, as the teacher's Take does every morning: building
// the window, the opening from the roster files, and its first paint. The first opening of a
// program also renders every picture once; later openings find them rendered.

#include "FullClass.h"
#include "board/Attendance.h"
#include "platform/Forms.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

namespace {

using bench_support::FullClass;

void openBoard(platform::Program& program) {
  auto* board = program.forms().show<board::Attendance>();
  QCoreApplication::processEvents();  // its first paint
  benchmark::DoNotOptimize(board);
}

void closeBoard(platform::Program& program) {
  program.forms().unload(program.forms().find<board::Attendance>());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

void BM_BoardFirstOpening(benchmark::State& state) {
  FullClass roster;
  for (auto _ : state) {
    state.PauseTiming();
    auto program = roster.newProgram();  // nothing rendered yet
    state.ResumeTiming();
    openBoard(*program);
    state.PauseTiming();
    closeBoard(*program);
    program.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BoardFirstOpening)->Unit(benchmark::kMillisecond);

void BM_BoardSecondOpening(benchmark::State& state) {
  FullClass roster;
  auto program = roster.newProgram();
  openBoard(*program);
  closeBoard(*program);
  for (auto _ : state) {
    openBoard(*program);
    state.PauseTiming();
    closeBoard(*program);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BoardSecondOpening)->Unit(benchmark::kMillisecond);

}  // namespace
