#pragma once

#include "platform/PictureSize.h"

#include <QList>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>

namespace platform {

// The pictures the program shows as it starts: its icon and the main menu's background and
// buttons. They come ready-made with the program (PictureBundle), rendered as it is built, so the
// menu that draws them and the tool that renders them take their names and sizes from here.

inline const QString kIconPicture = QStringLiteral("icon");
inline constexpr QSize kIconSize(64, 64);

// The main menu's client area, which its background fills.
inline const QString kMenuBackground = QStringLiteral("mainmenu-background");
inline constexpr QSizeF kMenuClientTwips(11730, 8760);

// A picture button of the main menu: its control name and its place in twips.
struct MenuButtonPicture {
  const char* name;
  QRectF twips;
};
// One column, top to bottom; the about button's step is shorter.
inline constexpr MenuButtonPicture kMenuTake{"Take", {3600, 3840, 4890, 900}};
inline constexpr MenuButtonPicture kMenuEdit{"Edit", {3600, 5040, 4890, 900}};
inline constexpr MenuButtonPicture kMenuExit{"Exit", {3600, 6240, 4890, 900}};
inline constexpr MenuButtonPicture kMenuAbout{"AboutButton", {3600, 7320, 4890, 900}};
inline constexpr MenuButtonPicture kMenuButtons[] = {kMenuTake, kMenuEdit, kMenuExit, kMenuAbout};

// The picture a menu button draws.
QString menuButtonPicture(const MenuButtonPicture& button);

// Every start picture at the size it is drawn.
QList<PictureSize> startPictures();
// The device pixel ratios of the screens the start pictures come ready-made for.
inline constexpr qreal kReadyRatios[] = {1, 2};

}  // namespace platform
