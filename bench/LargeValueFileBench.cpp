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

using Opening = void (*)(benchmark::State&, const QString&, const QByteArray&);

struct LargeFileCase {
  const char* name;
  Opening opening;
  QString file;
  // The text repeated to fill the file; empty makes the whole file one field.
  QByteArray unit;
};

const Opening inEditor = timeOpening<roster::EditRoster>;
const Opening onBoard = timeOpening<board::Attendance>;

const LargeFileCase kCases[] = {
    {"BM_EditorWithLargeSwitchFile", inEditor, roster::kMessageSwitchFile, "ON\r\nOFF\r\n"},
    {"BM_EditorWithLargeCountFile", inEditor, roster::kStudentCountFile, "30\r\n1\r\n"},
    {"BM_EditorWithLargeNameFile", inEditor, roster::studentNameFile(1), "Ann,"},
    {"BM_EditorWithLargeClassNameFile", inEditor, roster::kClassNameFile, "Room 4,"},
    {"BM_BoardWithLargeSwitchFile", onBoard, roster::kMessageSwitchFile, "ON\r\nOFF\r\n"},
    {"BM_BoardWithLargeCountFile", onBoard, roster::kStudentCountFile, "30\r\n1\r\n"},
    {"BM_BoardWithLargeNameFile", onBoard, roster::studentNameFile(1), "Ann,"},
    {"BM_BoardWithLargeClassNameFile", onBoard, roster::kClassNameFile, "Room 4,"},
    // One field the size of the file: a text that long laid out in a box or a label.
    {"BM_EditorWithOneLongSwitchField", inEditor, roster::kMessageSwitchFile, ""},
    {"BM_EditorWithOneLongCountField", inEditor, roster::kStudentCountFile, ""},
    {"BM_EditorWithOneLongName", inEditor, roster::studentNameFile(1), ""},
    {"BM_EditorWithOneLongClassName", inEditor, roster::kClassNameFile, ""},
    {"BM_BoardWithOneLongSwitchField", onBoard, roster::kMessageSwitchFile, ""},
    {"BM_BoardWithOneLongName", onBoard, roster::studentNameFile(1), ""},
    {"BM_BoardWithOneLongClassName", onBoard, roster::kClassNameFile, ""},
};

bool registerLargeFileBenchmarks() {
  for (const LargeFileCase& c : kCases) {
    benchmark::RegisterBenchmark(
        c.name, [&c](benchmark::State& state) { c.opening(state, c.file, c.unit); })
        ->Unit(benchmark::kMillisecond)
        ->Arg(platform::kMostBytesRead)
        ->Iterations(3);
  }
  return true;
}

// Registered while the program starts, as BENCHMARK does, so main() need not know of the table.
const bool registered = registerLargeFileBenchmarks();

}  // namespace
