#include "platform/DesktopLinks.h"

#include <QDesktopServices>

namespace platform {

// A page that cannot be opened is not reported: the window that asked stays as it was.
void DesktopLinks::open(const QUrl& address) { QDesktopServices::openUrl(address); }

}  // namespace platform
