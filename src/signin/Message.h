#pragma once

#include "platform/Form.h"

#include <array>

namespace platform {
class Picture;
class PictureButton;
}  // namespace platform

namespace signin {

// An older form of the bus-note question with a fixed picture per child. Nothing shows it, but
// every sign-in hides its pictures, which brings it into being, hidden, with its pop-up sound.
class Message : public platform::Form {
  Q_OBJECT

 public:
  static constexpr int kPictureCount = 14;

  explicit Message(platform::Program& program);

  void load() override;

  // The pictures "Message1" to "Message14"; picture(n) for n from 1 to 14.
  platform::Picture* picture(int n) const { return m_pictures.at(n - 1); }

  platform::PictureButton* YesButton;
  platform::PictureButton* NoButton;

 private:
  void YesButtonClick();
  void NoButtonClick();

  std::array<platform::Picture*, kPictureCount> m_pictures{};
};

}  // namespace signin
