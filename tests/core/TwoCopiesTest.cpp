#include "core/SaveFileNames.h"
#include "core/SaveSteps.h"
#include "core/TextFiles.h"

#include "support/KilledAtStep.h"
#include "support/RosterOnDisk.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <chrono>
#include <memory>
#include <thread>
#include <sys/wait.h>
#include <unistd.h>

// Two copies of the program that save the roster into one folder: started twice on one computer,
// or on two computers that share the folder over the network.
namespace {

using Step = testing_support::FailingSaveSteps::Step;
using testing_support::expectFiles;
using testing_support::FilesOnDisk;
using testing_support::saveKilledAtStep;
using testing_support::oldRoster;
using testing_support::rosterSave;
using testing_support::savedRoster;
using testing_support::smallSave;
using testing_support::smallSaved;
using testing_support::smallRoster;
using testing_support::TestFiles;
using testing_support::writeFiles;

// The computer and its start as the names of this process's saves carry them:
// "<computer>-<start>".
QString thisComputerAndStart() { return platform::newSaveName().section(u'-', 0, 1); }

QString digest(const QByteArray& bytes) {
  return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex().left(8);
}

// Renames what saves left in the folder as if another computer, or another start, had made them.
void relabelLeftovers(const TestFiles& test, const QString& from, const QString& to) {
  QDir folder(test.folder());
  for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden)) {
    if (platform::saveFileOf(folder.filePath(name)).has_value()) {
      ASSERT_TRUE(folder.rename(name, QString(name).replace(u'-' + from + u'-', u'-' + to + u'-')));
    }
  }
}

// Copy one is killed at each step of a roster save in turn; copy two then saves the roster and is
// told it is saved. Whether copy one ran on this computer, or on another one that is switched on
// again only after copy two's save, the next start leaves copy two's roster byte for byte, with
// nothing beside it: a save cut short is never put back over a later one, also where it had not
// renamed anything yet.
TEST(TwoCopies, ASaveCutShortNeverUndoesALaterSaveOfAnotherCopy) {
  const QString here = thisComputerAndStart();
  const QString otherComputer = digest("another computer") + u'-' + here.section(u'-', 1, 1);
  const QString earlierStart = here.section(u'-', 0, 0) + u'-' + digest("an earlier start");
  for (const bool hardLinks : {true, false}) {
    for (const bool onAnotherComputer : {false, true}) {
      int killPoints = 0;
      for (int step = 1;; ++step) {
        SCOPED_TRACE(std::to_string(step) + (hardLinks ? "" : ", no hard links") +
                     (onAnotherComputer ? ", another computer" : ", this computer"));
        TestFiles test;
        writeFiles(test, smallRoster());
        if (!saveKilledAtStep(test.folder(), step, hardLinks, smallSave("one"))) {
          break;  // the save was done before this step
        }
        ++killPoints;

        if (onAnotherComputer) {
          relabelLeftovers(test, here, otherComputer);
        }
        if (!hardLinks) {
          test.files().failStep(Step::Link, QString(), EPERM);
        }
        ASSERT_TRUE(test.files().WriteValueLines(smallSave("two")).ok());
        if (onAnotherComputer) {
          relabelLeftovers(test, otherComputer, earlierStart);
        }
        platform::TextFiles(test.folder()).removeLeftovers();
        expectFiles(test, smallSaved("two"));
      }
      EXPECT_EQ(killPoints, hardLinks ? 31 : 47);
    }
  }
}

// Steps that hold a save for a while in the middle of its renames, once its first file is in
// place, and say so through a pipe.
class HeldAfterTheFirstRename : public platform::SaveSteps {
 public:
  HeldAfterTheFirstRename(int held, std::chrono::milliseconds hold) : m_held(held), m_hold(hold) {}
  int rename(const QByteArray& from, const QByteArray& to) override {
    if (++m_renames == 2) {
      static_cast<void>(::write(m_held, "h", 1));
      std::this_thread::sleep_for(m_hold);
    }
    return SaveSteps::rename(from, to);
  }

 private:
  int m_held;
  std::chrono::milliseconds m_hold;
  int m_renames = 0;
};

// Two copies save the roster at the same moment, the first held in the middle of its renames.
// The second waits for its turn and then saves; or, when its turn does not come in time, it says
// so and changes nothing. Either way the roster ends wholly one save's, byte for byte.
TEST(TwoCopies, SavesAtTheSameMomentTakeTurns) {
  using namespace std::chrono_literals;
  struct Case {
    const char* what;
    std::chrono::milliseconds wait;  // how long the second save waits for its turn
    bool secondSaved;
  };
  const Case cases[] = {
      {"the second waits for its turn", 5s, true},
      {"the second cannot get its turn", 200ms, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestFiles test;
    writeFiles(test, oldRoster());
    int held[2];
    ASSERT_EQ(::pipe(held), 0);
    const pid_t first = ::fork();
    if (first == 0) {
      ::close(held[0]);
      platform::TextFiles files(test.folder(),
                                std::make_unique<HeldAfterTheFirstRename>(held[1], 1s));
      ::_exit(files.WriteValueLines(rosterSave("one")).ok() ? 0 : 1);
    }
    ::close(held[1]);
    char signal = 0;
    ASSERT_EQ(::read(held[0], &signal, 1), 1);
    ::close(held[0]);

    test.files().setTurnWait(c.wait);
    const platform::SaveResult second = test.files().WriteValueLines(rosterSave("two"));
    int status = 0;
    ASSERT_EQ(::waitpid(first, &status, 0), first);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(second.ok(), c.secondSaved);
    if (!c.secondSaved) {
      EXPECT_EQ(second.why(), "Another copy of the program is saving into this folder.");
      EXPECT_EQ(second.where(), "");
      EXPECT_EQ(second.onDisk(), "");
    }
    expectFiles(test, savedRoster(c.secondSaved ? "two" : "one"));
  }
}

}  // namespace
