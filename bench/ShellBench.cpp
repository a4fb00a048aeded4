#include "FullClass.h"
#include "core/RosterFiles.h"
#include "core/TextFiles.h"
#include "platform/Clock.h"
#include "platform/Forms.h"
#include "platform/Program.h"
#include "platform/RecordingLinks.h"
#include "platform/RecordingSound.h"
#include "shell/mainmenu.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QWidget>

#include <memory>

namespace {

using bench_support::writeFile;

// From an empty program to the main menu on screen: the program's start-up as a teacher sees it.
void BM_StartToMainMenu(benchmark::State& state) {
  QTemporaryDir folder;
  writeFile(folder, roster::kStudentCountFile, "12\r\n");
  platform::RecordingSound sound;
  platform::RecordingLinks links;
  platform::FixedClock clock;
  for (auto _ : state) {
    auto program = std::make_unique<platform::Program>(
        std::make_unique<platform::TextFiles>(folder.path()), sound, links, clock);
    auto* menu = program->forms().start<shell::mainmenu>();
    QCoreApplication::processEvents();
    benchmark::DoNotOptimize(menu->isVisible());
    state.PauseTiming();  // the end of the program is not part of its start
    program.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartToMainMenu)->Unit(benchmark::kMillisecond);

// The floor for BM_StartToMainMenu: one plain window of the main menu's size, made, shown and
// painted the same way, with nothing on it.
void BM_BareWindowToShown(benchmark::State& state) {
  const QSize menuSize = [] {
    QTemporaryDir folder;
    platform::RecordingSound sound;
    platform::RecordingLinks links;
    platform::FixedClock clock;
    platform::Program program(std::make_unique<platform::TextFiles>(folder.path()), sound, links,
                              clock);
    return program.forms().open<shell::mainmenu>()->size();
  }();
  for (auto _ : state) {
    auto window = std::make_unique<QWidget>();
    window->setFixedSize(menuSize);
    window->show();
    QCoreApplication::processEvents();
    benchmark::DoNotOptimize(window->isVisible());
    state.PauseTiming();
    window.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BareWindowToShown)->Unit(benchmark::kMillisecond);

// A value file of 1 MB: 100,000 short lines, each one a field stored into the target in turn.
void BM_ReadLastFieldOneMegabyte(benchmark::State& state) {
  QTemporaryDir folder;
  QByteArray bytes;
  while (bytes.size() < 1024 * 1024) {
    bytes += "Student name\r\n";
  }
  writeFile(folder, "big.txt", bytes);
  platform::TextFiles files(folder.path());
  for (auto _ : state) {
    QString value;
    files.ReadLastField("big.txt", [&value](const QString& field) { value = field; });
    benchmark::DoNotOptimize(value);
  }
  state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_ReadLastFieldOneMegabyte)->Unit(benchmark::kMillisecond);

}  // namespace
