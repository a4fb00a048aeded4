#pragma once

#include <QString>

#include <functional>

class QLabel;
class QLineEdit;

namespace platform {

// Where ReadLastField stores each field it reads: the text of a box or a label, set through the
// control's own setter so that its change handler runs per field.
std::function<void(const QString&)> storeInto(QLineEdit* box);
std::function<void(const QString&)> storeInto(QLabel* label);

}  // namespace platform
