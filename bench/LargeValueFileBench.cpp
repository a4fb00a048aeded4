// Opening the roster editor and the board when one value file is as large as the readers accept
// (kMostBytesRead): the figure that sets that limit. The file holds many fields that each make
// its reader change the window, or one field as long as the file.

#include "BoardOpening.h"
#include "FullClass.h"
#include "board/Attendance.h"
#include "core/RegularFile.h"
#include "platform/Forms.h"
#include "roster/EditRoster.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

namespace {

using bench_support::FullClass;

QByteArray repeated(const QByteArray& unit, qint64 size) {
  QByteArray bytes;
  while (!unit.isEmpty() && bytes.size() + unit.size() <= size) {
    bytes += unit;
  }
  return bytes + QByteArray(size - bytes.size(), 'a');
}

template <class Window>
void timeOpening(benchmark::State& state, const QString& name, const QByteArray& unit) {
  FullClass roster;
  bench_support::writeFile(roster.folder, name, repeated(unit, state.range(0)));
  auto program = roster.newProgram();
  for (auto _ : state) {
    auto* window = program->forms().show<Window>();
    QCoreApplication::processEvents();
    benchmark::DoNotOptimize(window);
    state.PauseTiming();
    program->forms().unload(window);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
}

void BM_EditorWithLargeSwitchFile(benchmark::State& state) {
  timeOpening<roster::EditRoster>(state, roster::kMessageSwitchFile, "ON\r\nOFF\r\n");
}
void BM_EditorWithLargeCountFile(benchmark::State& state) {
  timeOpening<roster::EditRoster>(state, roster::kStudentCountFile, "30\r\n1\r\n");
}
void BM_EditorWithLargeNameFile(benchmark::State& state) {
  timeOpening<roster::EditRoster>(state, roster::studentNameFile(1), "Ann,");
}
void BM_EditorWithLargeClassNameFile(benchmark::State& state) {
  timeOpening<roster::EditRoster>(state, roster::kClassNameFile, "Room 4,");
}
void BM_BoardWithLargeSwitchFile(benchmark::State& state) {
  timeOpening<board::Attendance>(state, roster::kMessageSwitchFile, "ON\r\nOFF\r\n");
}
void BM_BoardWithLargeCountFile(benchmark::State& state) {
  timeOpening<board::Attendance>(state, roster::kStudentCountFile, "30\r\n1\r\n");
}
void BM_BoardWithLargeNameFile(benchmark::State& state) {
  timeOpening<board::Attendance>(state, roster::studentNameFile(1), "Ann,");
}
void BM_BoardWithLargeClassNameFile(benchmark::State& state) {
  timeOpening<board::Attendance>(state, roster::kClassNameFile, "Room 4,");
}

// One field the size of the file: a text that long laid out in a box or a label.
void BM_EditorWithOneLongSwitchField(benchmark::State& state) {
  timeOpening<roster::EditRoster>(state, roster::kMessageSwitchFile, "");
}
void BM_EditorWithOneLongCountField(benchmark::State& state) {
  timeOpening<roster::EditRoster>(state, roster::kStudentCountFile, "");
}
void BM_EditorWithOneLongName(benchmark::State& state) {
  timeOpening<roster::EditRoster>(state, roster::studentNameFile(1), "");
}
void BM_EditorWithOneLongClassName(benchmark::State& state) {
  timeOpening<roster::EditRoster>(state, roster::kClassNameFile, "");
}
void BM_BoardWithOneLongSwitchField(benchmark::State& state) {
  timeOpening<board::Attendance>(state, roster::kMessageSwitchFile, "");
}
void BM_BoardWithOneLongName(benchmark::State& state) {
  timeOpening<board::Attendance>(state, roster::studentNameFile(1), "");
}
void BM_BoardWithOneLongClassName(benchmark::State& state) {
  timeOpening<board::Attendance>(state, roster::kClassNameFile, "");
}

#define LARGE_FILE_BENCH(name) \
  BENCHMARK(name)->Unit(benchmark::kMillisecond)->Arg(platform::kMostBytesRead)->Iterations(3)

LARGE_FILE_BENCH(BM_EditorWithLargeSwitchFile);
LARGE_FILE_BENCH(BM_EditorWithLargeCountFile);
LARGE_FILE_BENCH(BM_EditorWithLargeNameFile);
LARGE_FILE_BENCH(BM_EditorWithLargeClassNameFile);
LARGE_FILE_BENCH(BM_BoardWithLargeSwitchFile);
LARGE_FILE_BENCH(BM_BoardWithLargeCountFile);
LARGE_FILE_BENCH(BM_BoardWithLargeNameFile);
LARGE_FILE_BENCH(BM_BoardWithLargeClassNameFile);
LARGE_FILE_BENCH(BM_EditorWithOneLongSwitchField);
LARGE_FILE_BENCH(BM_EditorWithOneLongCountField);
LARGE_FILE_BENCH(BM_EditorWithOneLongName);
LARGE_FILE_BENCH(BM_EditorWithOneLongClassName);
LARGE_FILE_BENCH(BM_BoardWithOneLongSwitchField);
LARGE_FILE_BENCH(BM_BoardWithOneLongName);
LARGE_FILE_BENCH(BM_BoardWithOneLongClassName);

}  // namespace
