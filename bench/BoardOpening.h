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

}  // namespace bench_support
