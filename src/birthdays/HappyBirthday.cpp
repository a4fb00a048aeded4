/*
 * Plays the birthday celebration as a chain of two timers whose progress lives in the text of two
 * counter labels placed off the window. load hides every flame and starts CandleTimer, which each
 * second lights the next calm flame, A to E, starts the song at the second candle, and after the
 * fifth stops itself and starts CandleTimer2. That timer steps every 100 ms through the eight-step
 * flicker cycle, showing one flame set per step, and begins the cycle again after the last step.
 * Blow stops both timers, hides the flames, plays applause and only then shows Exit, which stops
 * the sound and unloads the window.
 */
#include "birthdays/HappyBirthday.h"

#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/Picture.h"
#include "platform/PictureButton.h"
#include "platform/Program.h"
#include "platform/Sound.h"

#include <QLabel>
#include <QTimer>

namespace birthdays {

namespace {

// Where each candle's flame burns, in twips, candle A to E.
constexpr std::array<QPointF, HappyBirthday::kCandles> kFlameSpots{
    {{7080, 1920}, {5760, 2400}, {3840, 2520}, {2280, 1920}, {4680, 1200}}};

// The flame set shown at each step of the flicker cycle: up to the wildest flame and back to
// the calm one.
constexpr std::array<int, 8> kFlickerCycle{1, 2, 3, 4, 3, 2, 1, 0};

// The song starts as the second candle lights.
constexpr int kSongCandle = 2;

// Reads the number a counter label holds, adds one and writes the sum back.
int countUp(QLabel* counter) {
  // Text that is not a number reads as 0, so a counter holding such text counts from 1 again.
  const int count = counter->text().toInt() + 1;
  counter->setText(QString::number(count));
  return count;
}

QString flameName(int set, int candle) {
  // Set 0 has no suffix: set 0, candle 2 is FlameC; set 3, candle 2 is FlameC3.
  const QString name = QStringLiteral("Flame") + QChar(u'A' + candle);
  return set == 0 ? name : name + QString::number(set);
}

}  // namespace

HappyBirthday::HappyBirthday(platform::Program& program)
    : Form(program, QStringLiteral("HappyBirthday"), TitleButtons::MinimiseAndClose) {
  setWindowTitle(QStringLiteral("Happy Birthday"));
  setClientSizeTwips(10605, 8550);
  setBackgroundPicture(QStringLiteral("HappyBirthday-background"), size());

  auto& pictures = program.pictures();
  for (int set = 0; set < kFlameSets; ++set) {
    for (int candle = 0; candle < kCandles; ++candle) {
      const QPointF spot = kFlameSpots[candle];
      // All five flames of a set share that set's picture, HappyBirthday-flame0 to
      // HappyBirthday-flame4.
      flames[set][candle] = platform::addPicture(
          this, pictures, flameName(set, candle),
          QStringLiteral("HappyBirthday-flame%1").arg(set), {spot.x(), spot.y(), 900, 1080});
    }
  }
  StudentNameLBL = platform::addLabel(this, "StudentNameLBL", "Student Name",
                                      {3240, 7080, 4575, 375},
                                      {18, true, Qt::white, true, Qt::AlignHCenter | Qt::AlignTop,
                                       platform::NameFit::OneLine});
  Blow = platform::addPictureButton(this, pictures, "Blow", "HappyBirthday-Blow",
                                    {8040, 7800, 2505, 705});
  ExitButton = platform::addPictureButton(this, pictures, "ExitButton", "HappyBirthday-ExitButton",
                                          {120, 7560, 1035, 885});
  // Both counters sit at x 10800, past the 10605-twip client width, and start at 0 so the first
  // tick reads 1.
  Label1 = platform::addLabel(this, "Label1", "0", {10800, 480, 975, 255});
  Label2 = platform::addLabel(this, "Label2", "0", {10800, 1440, 975, 255});

  CandleTimer = new QTimer(this);
  CandleTimer->setObjectName(QStringLiteral("CandleTimer"));
  CandleTimer->setInterval(1000);
  CandleTimer2 = new QTimer(this);
  CandleTimer2->setObjectName(QStringLiteral("CandleTimer2"));
  CandleTimer2->setInterval(100);

  connect(CandleTimer, &QTimer::timeout, this, &HappyBirthday::CandleTimerTimer);
  connect(CandleTimer2, &QTimer::timeout, this, &HappyBirthday::CandleTimer2Timer);
  connect(Blow, &platform::PictureButton::clicked, this, &HappyBirthday::BlowClick);
  connect(ExitButton, &platform::PictureButton::clicked, this, &HappyBirthday::ExitButtonClick);
}

void HappyBirthday::load() {
  ExitButton->hide();
  ClearFlames();
  CandleTimer->start();
  CandleTimer2->stop();
}

void HappyBirthday::ClearFlames() {
  for (const auto& set : flames) {
    for (platform::Picture* flame : set) {
      flame->hide();
    }
  }
}

void HappyBirthday::showFlameSet(int set) {
  for (platform::Picture* flame : flames[set]) {
    flame->show();
  }
}

void HappyBirthday::CandleTimerTimer() {
  const int lit = countUp(Label1);
  // Ticks outside 1 to 5 change nothing but the counter.
  if (lit < 1 || lit > kCandles) {
    return;
  }
  // Tick 3, for example, shows flames[0][2], the calm FlameC.
  flames[0][lit - 1]->show();
  if (lit == kSongCandle) {
    program().sound().play(QStringLiteral("Jolly.WAV"));
  }
  if (lit == kCandles) {
    CandleTimer->stop();
    CandleTimer2->start();
  }
}

void HappyBirthday::CandleTimer2Timer() {
  const int step = countUp(Label2);
  if (step < 1 || step > int(kFlickerCycle.size())) {
    return;
  }
  // Every step first hides all 25 flames so that one set shows at a time: step 4 shows set 4, the
  // wildest, and step 8 shows the calm set 0.
  ClearFlames();
  showFlameSet(kFlickerCycle[step - 1]);
  if (step == int(kFlickerCycle.size())) {
    // Restarting the timer makes the next step a full interval away, as after every other step.
    CandleTimer2->stop();
    // Back at 0, the next tick reads 1 and the cycle repeats.
    Label2->setText(QStringLiteral("0"));
    CandleTimer2->start();
  }
}

void HappyBirthday::BlowClick() {
  CandleTimer->stop();
  CandleTimer2->stop();
  ClearFlames();
  program().sound().play(QStringLiteral("applause.WAV"));
  ExitButton->show();
}

void HappyBirthday::ExitButtonClick() {
  program().sound().stop();
  program().forms().unload(this);
}

}  // namespace birthdays
