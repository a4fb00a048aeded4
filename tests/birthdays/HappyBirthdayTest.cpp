/*
 * Tests the birthday celebration window by calling its two timer slots directly instead of
 * waiting, so every step runs in a fixed order. The lighting slot lights one candle of flame set 0
 * per tick and counts in Label1. The song starts on the second tick, and the fifth tick hands over
 * to the flicker slot. The flicker slot swaps whole flame sets and counts in Label2. The Blow
 * button puts everything out, stops both timers, reveals the exit button and asks for applause.
 * Each test gets its own TestProgram, which records sound requests as strings and owns the open
 * forms.
 */
#include "birthdays/EnterBirthday.h"
#include "birthdays/HappyBirthday.h"

#include "core/RosterFiles.h"
#include "platform/Picture.h"
#include "platform/PictureButton.h"
#include "shell/mainmenu.h"
#include "support/ShownName.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <functional>

namespace {

using birthdays::HappyBirthday;
using testing_support::click;
using testing_support::settle;
using testing_support::TestProgram;

// The spots and names arrays in the geometry test hold five entries each, so they index correctly
// only while this count is at most five.
constexpr int kCandles = HappyBirthday::kCandles;

// The flames that can be seen, as "set:candle".
QStringList burning(const HappyBirthday* cake) {
  // Walks set by set, then candle by candle, so the order matches the expected lists the tests
  // build. For example, two lighting ticks give {"0:0", "0:1"}. isVisibleTo(cake) makes the answer
  // independent of whether the window itself is on screen.
  QStringList seen;
  for (int set = 0; set < HappyBirthday::kFlameSets; ++set) {
    for (int candle = 0; candle < kCandles; ++candle) {
      if (cake->flames[set][candle]->isVisibleTo(cake)) {
        seen.append(QStringLiteral("%1:%2").arg(set).arg(candle));
      }
    }
  }
  return seen;
}

// Builds the expected list for one set with every candle burning, in the same order as burning().
// With five candles, wholeSet(2) gives "2:0" through "2:4".
QStringList wholeSet(int set) {
  QStringList flames;
  for (int candle = 0; candle < kCandles; ++candle) {
    flames.append(QStringLiteral("%1:%2").arg(set).arg(candle));
  }
  return flames;
}

TEST(HappyBirthday, OpensDarkWithTheLightingTimerRunning) {
  TestProgram test;
  HappyBirthday* cake = test.forms().show<HappyBirthday>();
  EXPECT_EQ(cake->windowTitle(), "Happy Birthday");
  EXPECT_EQ(cake->size(), QSize(707, 570));
  EXPECT_TRUE(burning(cake).isEmpty());
  EXPECT_TRUE(cake->ExitButton->isHidden());
  EXPECT_TRUE(cake->Blow->isVisibleTo(cake));
  EXPECT_TRUE(cake->CandleTimer->isActive());
  EXPECT_EQ(cake->CandleTimer->interval(), 1000);
  EXPECT_FALSE(cake->CandleTimer2->isActive());
  EXPECT_EQ(cake->CandleTimer2->interval(), 100);
  EXPECT_EQ(cake->Label1->text(), "0");
  EXPECT_EQ(cake->Label2->text(), "0");
  EXPECT_EQ(cake->StudentNameLBL->text(), "Student Name");
  // The counters lie beyond the right edge, where nobody sees them.
  EXPECT_GE(cake->Label1->x(), cake->width());
  EXPECT_GE(cake->Label2->x(), cake->width());
  // Nothing is asked of the sound player on opening, because the song waits for the second candle.
  EXPECT_TRUE(test.sound().requests().isEmpty());
}

TEST(HappyBirthday, TheFlamesOfEachCandleLieOnOneAnotherAtItsSpot) {
  TestProgram test;
  HappyBirthday* cake = test.forms().show<HappyBirthday>();
  // Indexed by candle: every set of one candle shares a single spot, so showing another set in
  // place of the current one reads as a flicker.
  const QPoint spots[] = {{472, 128}, {384, 160}, {256, 168}, {152, 128}, {312, 80}};
  const char* names[] = {"FlameA", "FlameB", "FlameC", "FlameD", "FlameE"};
  for (int set = 0; set < HappyBirthday::kFlameSets; ++set) {
    for (int candle = 0; candle < kCandles; ++candle) {
      const platform::Picture* flame = cake->flames[set][candle];
      // Set 0 uses the bare name and later sets append their number, so set 3 of candle 1 is
      // "FlameB3".
      const QString name = set == 0 ? QString(names[candle])
                                    : QString(names[candle]) + QString::number(set);
      EXPECT_EQ(flame->objectName(), name);
      EXPECT_EQ(flame->geometry(), QRect(spots[candle], QSize(60, 72))) << qPrintable(name);
      // Each set draws one picture for all its candles, such as "HappyBirthday-flame2" for set 2.
      EXPECT_EQ(flame->picture(), QStringLiteral("HappyBirthday-flame%1").arg(set));
    }
  }
}

TEST(HappyBirthday, LightsOneCandleATickAndStartsTheSongWithTheSecond) {
  TestProgram test;
  HappyBirthday* cake = test.forms().show<HappyBirthday>();
  QStringList lit;
  // Tick n adds "0:(n-1)" to what should burn, so lit flames accumulate within set 0 rather than
  // replacing one another.
  for (int tick = 1; tick <= kCandles; ++tick) {
    cake->CandleTimerTimer();
    lit.append(QStringLiteral("0:%1").arg(tick - 1));
    EXPECT_EQ(cake->Label1->text(), QString::number(tick));
    EXPECT_EQ(burning(cake), lit) << tick;
    // The song request appears at tick 2 and is not repeated at ticks 3 to 5, so the list stays a
    // single entry.
    EXPECT_EQ(test.sound().requests(),
              tick < 2 ? QStringList{} : QStringList{"play:Jolly.WAV"})
        << tick;
    // Both timers change on the same tick: lighting stops and flicker starts only after the last
    // candle.
    EXPECT_EQ(cake->CandleTimer->isActive(), tick < kCandles) << tick;
    EXPECT_EQ(cake->CandleTimer2->isActive(), tick == kCandles) << tick;
  }
  EXPECT_EQ(cake->Label2->text(), "0");
  EXPECT_TRUE(cake->ExitButton->isHidden());
}

TEST(HappyBirthday, FlickersThroughTheFlameSetsFiveFlamesAtATime) {
  TestProgram test;
  HappyBirthday* cake = test.forms().show<HappyBirthday>();
  for (int tick = 0; tick < kCandles; ++tick) {
    cake->CandleTimerTimer();
  }
  // The sets rise from 1 to 4 and fall back to 0 over eight steps. Label2 counts 1 to 7 and resets
  // to "0" on the step that returns to set 0. Two rounds check that the wrap repeats.
  const int sets[] = {1, 2, 3, 4, 3, 2, 1, 0};
  const char* counts[] = {"1", "2", "3", "4", "5", "6", "7", "0"};
  for (int round = 0; round < 2; ++round) {
    for (int step = 0; step < 8; ++step) {
      cake->CandleTimer2Timer();
      EXPECT_EQ(burning(cake), wholeSet(sets[step])) << round << ":" << step;
      EXPECT_EQ(cake->Label2->text(), counts[step]) << round << ":" << step;
      EXPECT_TRUE(cake->CandleTimer2->isActive());
    }
  }
  // Flickering leaves Label1 alone, does not restart lighting and asks for no second song.
  EXPECT_EQ(cake->Label1->text(), "5");
  EXPECT_FALSE(cake->CandleTimer->isActive());
  EXPECT_EQ(test.sound().requests(), QStringList{"play:Jolly.WAV"});
}

TEST(HappyBirthday, BlowPutsEveryFlameOutToApplauseFromAnyPhase) {
  struct Case {
    const char* what;
    int lightingTicks;
    int flickerTicks;
    QStringList sounds;
  };
  // Each case stops in a different phase. The song request is expected only when at least two
  // candles were lit before the blow.
  const Case cases[] = {
      {"before the first candle", 0, 0, {"play:applause.WAV"}},
      {"one candle lit, no song yet", 1, 0, {"play:applause.WAV"}},
      {"while the song plays", 3, 0, {"play:Jolly.WAV", "play:applause.WAV"}},
      {"while the flames flicker", 5, 6, {"play:Jolly.WAV", "play:applause.WAV"}},
  };
  // A fresh program per case keeps sound requests and open forms from carrying over.
  for (const Case& c : cases) {
    TestProgram test;
    HappyBirthday* cake = test.forms().show<HappyBirthday>();
    for (int i = 0; i < c.lightingTicks; ++i) {
      cake->CandleTimerTimer();
    }
    for (int i = 0; i < c.flickerTicks; ++i) {
      cake->CandleTimer2Timer();
    }
    click(cake->Blow);
    EXPECT_TRUE(burning(cake).isEmpty()) << c.what;
    EXPECT_FALSE(cake->CandleTimer->isActive()) << c.what;
    EXPECT_FALSE(cake->CandleTimer2->isActive()) << c.what;
    EXPECT_TRUE(cake->ExitButton->isVisibleTo(cake)) << c.what;
    EXPECT_EQ(test.sound().requests(), c.sounds) << c.what;
    // Blowing leaves the lit-candle count as it stood.
    EXPECT_EQ(cake->Label1->text(), QString::number(c.lightingTicks)) << c.what;
  }
}

TEST(HappyBirthday, ASecondBlowOnlyStartsTheApplauseAgain) {
  TestProgram test;
  HappyBirthday* cake = test.forms().show<HappyBirthday>();
  click(cake->Blow);
  click(cake->Blow);
  // The second blow changes nothing visible and adds only another applause request.
  EXPECT_EQ(test.sound().requests(), (QStringList{"play:applause.WAV", "play:applause.WAV"}));
  EXPECT_TRUE(burning(cake).isEmpty());
  EXPECT_FALSE(cake->CandleTimer->isActive());
  EXPECT_TRUE(cake->ExitButton->isVisibleTo(cake));
}

TEST(HappyBirthday, ExitSilencesTheSoundAndClosesTheWindow) {
  TestProgram test;
  // The count file lets the main menu start, so the test can show that leaving the cake does not
  // end the program.
  test.writeFile(roster::kStudentCountFile, "12\r\n");
  test.forms().start<shell::mainmenu>();
  HappyBirthday* cake = test.forms().show<HappyBirthday>();
  click(cake->Blow);
  click(cake->ExitButton);
  // Closing is not finished until pending events are processed.
  settle();
  EXPECT_EQ(test.forms().find<HappyBirthday>(), nullptr);
  EXPECT_EQ(test.sound().requests(), (QStringList{"play:applause.WAV", "stop"}));
  EXPECT_NE(test.forms().find<shell::mainmenu>(), nullptr);
  EXPECT_FALSE(test.forms().ended());
}

TEST(HappyBirthday, ShowingItAgainKeepsTheAnimationAndClosingStartsAfresh) {
  TestProgram test;
  HappyBirthday* cake = test.forms().show<HappyBirthday>();
  cake->CandleTimerTimer();
  cake->CandleTimerTimer();
  cake->StudentNameLBL->setText("Ann");
  // Showing an open window again returns the same instance without resetting its animation or
  // caption.
  EXPECT_EQ(test.forms().show<HappyBirthday>(), cake);
  EXPECT_EQ(cake->Label1->text(), "2");
  EXPECT_EQ(burning(cake), (QStringList{"0:0", "0:1"}));
  EXPECT_EQ(cake->StudentNameLBL->text(), "Ann");

  // The close box ends the animation but not the song.
  cake->close();
  settle();
  HappyBirthday* fresh = test.forms().show<HappyBirthday>();
  EXPECT_EQ(fresh->Label1->text(), "0");
  EXPECT_EQ(fresh->StudentNameLBL->text(), "Student Name");
  EXPECT_TRUE(burning(fresh).isEmpty());
  EXPECT_TRUE(fresh->CandleTimer->isActive());
  // Only the song request is recorded: closing by the close box adds no "stop".
  EXPECT_EQ(test.sound().requests(), QStringList{"play:Jolly.WAV"});
}

TEST(HappyBirthday, TheMenusHiddenButtonShowsItWithoutAName) {
  TestProgram test;
  test.writeFile(roster::kStudentCountFile, "12\r\n");
  shell::mainmenu* menu = test.forms().start<shell::mainmenu>();
  // click() fires even on a hidden button, so the menu's hidden button can be exercised without
  // being shown.
  menu->Command1->click();
  HappyBirthday* cake = test.forms().find<HappyBirthday>();
  ASSERT_NE(cake, nullptr);
  EXPECT_TRUE(cake->isVisible());
  EXPECT_EQ(cake->StudentNameLBL->text(), "Student Name");
  EXPECT_TRUE(cake->CandleTimer->isActive());
  EXPECT_TRUE(menu->Command1->isHidden());
}

TEST(HappyBirthday, FindsAllItsPictures) {
  TestProgram test;
  HappyBirthday* cake = test.forms().show<HappyBirthday>();
  for (int tick = 0; tick < kCandles; ++tick) {
    cake->CandleTimerTimer();
  }
  // Drawn in every flame state and after the candles are blown out, so each picture is asked for.
  for (int tick = 0; tick < 8; ++tick) {
    cake->CandleTimer2Timer();
    // Grabbing forces a paint in each flame state, so every picture is requested and any missing
    // one is recorded.
    cake->grab();
  }
  click(cake->Blow);
  cake->grab();
  EXPECT_TRUE(test.program().pictures().missing().isEmpty())
      << qPrintable(test.program().pictures().missing().values().join(", "));
}

// The celebration and the birthday entry fit a long name as the board's list does: shrunk on
// one line and read from its first letter, never cut at both ends or broken onto a hidden line.
TEST(BirthdayNames, ALongNameShowsOnOneLineFromItsFirstLetter) {
  // Each factory shows its window in the program it is given and returns that window's name label.
  const std::function<QLabel*(TestProgram&)> windows[] = {
      [](TestProgram& test) { return test.forms().show<HappyBirthday>()->StudentNameLBL; },
      [](TestProgram& test) {
        return test.forms().show<birthdays::EnterBirthday>()->StudentNameLBL;
      },
  };
  const struct {
    QString name;
    bool elided;
  } names[] = {
      {"Christopher-Alexander Montgomery", false},
      {QStringLiteral("Alexandra ").repeated(1 << 20), true},
  };
  for (const auto& window : windows) {
    for (const auto& n : names) {
      // Each window and name pair gets its own program, so no text or window state leaks between
      // combinations.
      TestProgram test;
      QLabel* label = window(test);
      label->setText(n.name);
      testing_support::expectShowsName(label, n.name, {1, 9}, n.elided);
    }
  }
}

}  // namespace
