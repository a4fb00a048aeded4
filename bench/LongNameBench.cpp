// A name of 10 MB against an ordinary one: fitting a name onto its tag costs what can be seen
// of it, not what is stored. The first benchmark is one tag's first paint; the second opens the
// board for a full class of 30 in which one student's name file holds the long name, so that
// opening also reads that file.

#include "BoardOpening.h"
#include "FullClass.h"
#include "core/RosterFiles.h"
#include "platform/Controls.h"

#include <benchmark/benchmark.h>

#include <QLabel>
#include <QWidget>

namespace {

using bench_support::FullClass;

// A name of about `bytes` bytes, made of words so that it can be broken over lines.
QByteArray nameOf(qsizetype bytes) {
  const QByteArray word = "Alexandra ";
  QByteArray name = word.repeated(bytes / word.size());
  name.chop(1);
  return name;
}

void BM_NameTagFirstPaint(benchmark::State& state) {
  const QString name = state.range(0) > 0 ? QString::fromLatin1(nameOf(state.range(0)))
                                          : QStringLiteral("Christopher-Alexander Montgomery");
  const platform::LabelStyle tagStyle{14, true, Qt::white, true, Qt::AlignCenter,
                                      platform::NameFit::NameTag};
  QWidget board;
  for (auto _ : state) {
    QLabel* tag = platform::addLabel(&board, "tag", name, {0, 0, 2535, 495}, tagStyle);
    benchmark::DoNotOptimize(tag->grab());
    state.PauseTiming();
    delete tag;
    state.ResumeTiming();
  }
}
BENCHMARK(BM_NameTagFirstPaint)
    ->Arg(0)
    ->Arg(qsizetype(10) << 20)
    ->ArgName("bytes")
    ->Unit(benchmark::kMicrosecond);

void BM_BoardOpeningWithOneNameOf(benchmark::State& state) {
  FullClass roster;
  if (state.range(0) > 0) {
    bench_support::writeFile(roster.folder, roster::studentNameFile(1),
                             nameOf(state.range(0)) + "\r\n");
  }
  bench_support::timeLaterOpenings(state, *roster.newProgram());
}
BENCHMARK(BM_BoardOpeningWithOneNameOf)
    ->Arg(0)
    ->Arg(qsizetype(10) << 20)
    ->ArgName("bytes")
    ->Unit(benchmark::kMillisecond);

}  // namespace
