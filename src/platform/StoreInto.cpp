/*
 * Wraps a box or label as a callback that sets its text, so each stored field runs the control's
 * change handler.
 */
#include "platform/StoreInto.h"

#include <QLabel>
#include <QLineEdit>

namespace platform {

std::function<void(const QString&)> storeInto(QLineEdit* box) {
  return [box](const QString& field) { box->setText(field); };
}

std::function<void(const QString&)> storeInto(QLabel* label) {
  return [label](const QString& field) { label->setText(field); };
}

}  // namespace platform
