// A student's sign-in on a board of 30: the drag of a name tag across the board, 200 moves of
// the pointer, and the drop in the Present Box that signs the student in and asks about bus
// notes. The events go to the tag as the window system hands them over, one at a time.

#include "FullClass.h"
#include "board/Attendance.h"
#include "board/TagContainer.h"
#include "platform/Forms.h"
#include "platform/Twips.h"
#include "signin/Message2.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>

#include <memory>

namespace {

// A board over a class of 30, opened and closed as the teacher does it.
struct SignInBoard {
  board::Attendance* openBoard() {
    auto* board = program->forms().show<board::Attendance>();
    QCoreApplication::processEvents();
    return board;
  }

  void close(platform::Form* window) {
    program->forms().unload(window);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }

  bench_support::FullClass roster;
  std::unique_ptr<platform::Program> program = roster.newProgram();
};

void send(QLabel* tag, QEvent::Type type, QPointF pixels, Qt::MouseButton button,
          Qt::MouseButtons held) {
  QMouseEvent event(type, pixels, tag->mapToGlobal(pixels), button, held, Qt::NoModifier);
  QApplication::sendEvent(tag, &event);
}

// Pointer positions on the tag as it stands, so each move carries the tag `step` pixels along.
void drag(QLabel* tag, QPointF step, int moves) {
  const QPointF grip = tag->rect().center();
  send(tag, QEvent::MouseButtonPress, grip, Qt::LeftButton, Qt::LeftButton);
  for (int i = 0; i < moves; ++i) {
    send(tag, QEvent::MouseMove, grip + step, Qt::NoButton, Qt::LeftButton);
  }
  send(tag, QEvent::MouseButtonRelease, grip, Qt::LeftButton, Qt::NoButton);
}

void BM_TagDrag200Moves(benchmark::State& state) {
  SignInBoard roster;
  board::Attendance* board = roster.openBoard();
  QLabel* tag = board->TagLabel[1];
  // Out along the top of the board and back, never over the Present Box.
  for (auto _ : state) {
    drag(tag, QPointF(1, 0), 100);
    drag(tag, QPointF(-1, 0), 100);
    QCoreApplication::processEvents();  // the board repaints where the tag went
  }
  state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_TagDrag200Moves)->Unit(benchmark::kMicrosecond);

void BM_SignIn(benchmark::State& state) {
  SignInBoard roster;
  board::Attendance* board = roster.openBoard();
  int slot = 0;
  for (auto _ : state) {
    if (slot == 30) {
      state.PauseTiming();
      roster.close(board);
      board = roster.openBoard();
      slot = 0;
      state.ResumeTiming();
    }
    ++slot;
    const QPointF corner = platform::twipsGeometry(board->Container[slot]).topLeft();
    drag(board->TagLabel[slot], (QPointF(5000, 5500) - corner) / platform::kTwipsPerPixel, 1);
    QCoreApplication::processEvents();
    state.PauseTiming();
    if (!board->Container[slot]->isHidden()) {
      state.SkipWithError("the tag did not sign in");
    }
    // The student answers, so the next one is asked in a new prompt.
    roster.close(roster.program->forms().find<signin::Message2>());
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SignIn)->Unit(benchmark::kMicrosecond);

}  // namespace
