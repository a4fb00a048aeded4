#pragma once

#include "platform/Form.h"

#include <array>

class QLabel;
class QTimer;

namespace platform {
class Picture;
class PictureButton;
}  // namespace platform

namespace birthdays {

// The candle celebration: five candles light one a second while the song plays, then their
// flames flicker until the student blows them out to applause.
class HappyBirthday : public platform::Form {
  Q_OBJECT

 public:
  static constexpr int kCandles = 5;  // A to E, in the order they light
  static constexpr int kFlameSets = 5;  // 0 is the calm flame, 4 the wildest

  explicit HappyBirthday(platform::Program& program);

  void load() override;

  // Hides all 25 flames.
  void ClearFlames();

  // The timers' ticks, also called directly by tests.
  void CandleTimerTimer();
  void CandleTimer2Timer();

  void BlowClick();
  void ExitButtonClick();

  QLabel* StudentNameLBL;
  platform::PictureButton* Blow;
  platform::PictureButton* ExitButton;
  QTimer* CandleTimer;   // lights the candles
  QTimer* CandleTimer2;  // makes the flames flicker
  QLabel* Label1;        // candles lit so far, beyond the right edge
  QLabel* Label2;        // step of the flicker cycle, beyond the right edge
  // flames[set][candle]: FlameA to FlameE for set 0, FlameA1 to FlameE1 for set 1, and so on.
  std::array<std::array<platform::Picture*, kCandles>, kFlameSets> flames{};

 private:
  void showFlameSet(int set);
};

}  // namespace birthdays
