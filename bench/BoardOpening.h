#pragma once

#include "board/Attendance.h"
#include "platform/Forms.h"
#include "platform/Program.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

namespace bench_support {

// Opens the board as the teacher's Take does, up to its first paint.
inline board::Attendance* openBoard(platform::Program& program) {
  auto* board = program.forms().show<board::Attendance>();
  QCoreApplication::processEvents();  // its first paint
  benchmark::DoNotOptimize(board);
  return board;
}

// Closes the board and lets Qt delete it, so the next opening builds it anew.
inline void closeBoard(platform::Program& program) {
  program.forms().unload(program.forms().find<board::Attendance>());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

// Times the openings after the first, which renders the pictures that every later opening finds
// rendered.
inline void timeLaterOpenings(benchmark::State& state, platform::Program& program) {
  openBoard(program);
  closeBoard(program);
  for (auto _ : state) {
    openBoard(program);
    state.PauseTiming();
    closeBoard(program);
    state.ResumeTiming();
  }
}

}  // namespace bench_support
