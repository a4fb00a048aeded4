/*
 * Lists every start picture with the pixel size it is drawn at: the icon, then the menu background
 * and each button.
 */
#include "platform/StartPictures.h"

#include "platform/TwipsToPixels.h"

namespace platform {

QString menuButtonPicture(const MenuButtonPicture& button) {
  return QStringLiteral("mainmenu-") + QLatin1String(button.name);
}

QList<PictureSize> startPictures() {
  QList<PictureSize> pictures{{kIconPicture, kIconSize},
                              {kMenuBackground, toPixels(kMenuClientTwips)}};
  for (const MenuButtonPicture& button : kMenuButtons) {
    // Example: Take's 4890 by 900 twips become 326 by 60 pixels.
    pictures.append({menuButtonPicture(button), toPixels(button.twips.size())});
  }
  return pictures;
}

}  // namespace platform
