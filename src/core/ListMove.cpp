/*
 * Removes the first equal entry from `absent` by index, then appends the name to `present`.
 */
#include "core/ListMove.h"

namespace signin {

bool moveToPresent(QStringList& absent, QStringList& present, const QString& name) {
  const qsizetype index = absent.indexOf(name);
  if (index < 0) {
    return false;
  }
  absent.removeAt(index);
  present.append(name);
  return true;
}

}  // namespace signin
