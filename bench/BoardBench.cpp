// Opening the board for a full class of 30, as the teacher's Take does every morning: building
// the window, the opening from the roster files, and its first paint. The first opening of a
// program also renders every picture once; later openings find them rendered.

#include "board/Attendance.h"
#include "platform/Clock.h"
#include "platform/Forms.h"
#include "platform/Program.h"
#include "platform/RecordingLinks.h"
#include "platform/RecordingSound.h"
#include "platform/TextFiles.h"
#include "roster/RosterFiles.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace {

void writeFile(const QTemporaryDir& folder, const QString& name, const QByteArray& bytes) {
  QFile file(QDir(folder.path()).filePath(name));
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
    qFatal("cannot write %s", qPrintable(name));
  }
}

// A class of 30 in a folder of its own, and the services a test program has.
struct FullClass {
  FullClass() {
    writeFile(folder, roster::kClassNameFile, "Room 12\r\n");
    writeFile(folder, roster::kStudentCountFile, "30\r\n");
    writeFile(folder, roster::kMessageSwitchFile, "ON\r\n");
    for (int slot = 1; slot <= 30; ++slot) {
      writeFile(folder, roster::studentNameFile(slot), "Student " + QByteArray::number(slot) + "\r\n");
    }
  }
  std::unique_ptr<platform::Program> newProgram() {
    return std::make_unique<platform::Program>(
        std::make_unique<platform::TextFiles>(folder.path()), sound, links, clock);
  }

  QTemporaryDir folder;
  platform::RecordingSound sound;
  platform::RecordingLinks links;
  platform::FixedClock clock;
};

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
