/*
 * Copies a list box's item texts into a string list in row order, and replaces a box's items with
 * a given list.
 */
#include "signin/BoardLists.h"

#include <QListWidget>

namespace signin {

QStringList entries(const QListWidget& list) {
  QStringList names;
  names.reserve(list.count());
  for (int row = 0; row < list.count(); ++row) {
    names.append(list.item(row)->text());
  }
  return names;
}

void setEntries(QListWidget& list, const QStringList& names) {
  list.clear();
  list.addItems(names);
}

}  // namespace signin
