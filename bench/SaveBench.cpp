#include "core/RosterFiles.h"
#include "core/StudentCountRule.h"
#include "core/TextFiles.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

namespace {

// A whole roster save, as Save Roster makes it, with the system's own steps: every file written
// and synced, kept, recorded and renamed, and the folder synced, in a folder that the tidying
// before each save looks through. The second argument adds that many other files to the folder.
void BM_RosterSave(benchmark::State& state) {
  QTemporaryDir folder;
  platform::TextFiles files(folder.path());
  QList<platform::TextFiles::ValueFile> roster{{roster::kClassNameFile, {"Room 4"}},
                                               {roster::kStudentCountFile, {"30"}},
                                               {roster::kMessageSwitchFile, {"ON"}}};
  for (int slot = 1; slot <= roster::kMaxStudents; ++slot) {
    roster.append({roster::studentNameFile(slot), {QStringLiteral("Student %1").arg(slot)}});
  }
  for (int i = 0; i < state.range(0); ++i) {
    static_cast<void>(files.WriteValueLines({{QStringLiteral("Other%1.txt").arg(i), {"x"}}}));
  }
  for (auto _ : state) {
    if (!files.WriteValueLines(roster).ok()) {
      state.SkipWithError("the roster was not saved");
      break;
    }
  }
}
BENCHMARK(BM_RosterSave)->Arg(0)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
