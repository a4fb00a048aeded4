#pragma once

#include "board/Attendance.h"
#include "platform/Forms.h"
#include "platform/Program.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <algorithm>

namespace bench_support {

// Waits, as the teacher's moment at the main menu does, until the menu has set every picture of
// the board rendering or rendered.
inline void waitForBoardPictures(platform::Program& program, qreal ratio) {
  const auto prepared = [&] {
    return std::ranges::all_of(board::Attendance::openingPictures(program.clock()),
                               [&](const platform::PictureSize& picture) {
                                 return program.pictures().isPrepared(picture.name, picture.size,
                                                                      ratio);
                               });
  };
  while (!prepared()) {
    QCoreApplication::processEvents();
  }
}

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
