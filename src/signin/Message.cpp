/*
 * Builds the older bus-note question: fourteen pictures laid at the same place, with Yes and No
 * picture buttons below them. Loading plays the pop-up sound; Yes plays a sound, shows the hand-in
 * reminder and closes the question, while No only closes it.
 */
#include "signin/Message.h"

#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/Picture.h"
#include "platform/PictureButton.h"
#include "platform/Program.h"
#include "platform/Sound.h"
#include "signin/Result.h"

namespace signin {

Message::Message(platform::Program& program) : Form(program, QStringLiteral("Message")) {
  setWindowTitle(QStringLiteral("Message"));
  // Sizes here are in twips; each picture covers the full height and all but a narrow strip on the
  // right of the client area.
  setClientSizeTwips(7905, 2715);
  auto& pictures = program.pictures();
  for (int n = 1; n <= kPictureCount; ++n) {
    const QString name = QStringLiteral("Message%1").arg(n);
    // Picture n goes to index n - 1, which is where picture(n) reads it back.
    m_pictures.at(n - 1) = platform::addPicture(this, pictures, name, QStringLiteral("Message-") + name,
                                                {0, 0, 7800, 2715});
  }
  YesButton = platform::addPictureButton(this, pictures, "YesButton", "Message-YesButton",
                                         {1320, 1560, 2325, 900});
  NoButton = platform::addPictureButton(this, pictures, "NoButton", "Message-NoButton",
                                        {4080, 1560, 2325, 900});
  connect(YesButton, &platform::PictureButton::clicked, this, &Message::YesButtonClick);
  connect(NoButton, &platform::PictureButton::clicked, this, &Message::NoButtonClick);
}

void Message::load() { program().sound().play(QStringLiteral("Popup.WAV")); }

void Message::YesButtonClick() {
  program().sound().play(QStringLiteral("Ok.WAV"));
  // The reminder is shown before this window unloads itself.
  program().forms().show<Result>();
  program().forms().unload(this);
}

void Message::NoButtonClick() { program().forms().unload(this); }

}  // namespace signin
