#pragma once

#include <QUrl>

namespace platform {

// Opens a web address in the teacher's default browser.
class Links {
 public:
  virtual ~Links() = default;
  virtual void open(const QUrl& address) = 0;
};

}  // namespace platform
