/*
 * Opens addresses with the desktop's own handler, through QDesktopServices.
 */
#pragma once

#include "platform/Links.h"

namespace platform {

class DesktopLinks : public Links {
 public:
  void open(const QUrl& address) override;
};

}  // namespace platform
