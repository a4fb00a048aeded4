#pragma once

#include <QStringList>

class QListWidget;

namespace signin {

// The names a hidden list box of the board holds, first to last, and the other way round.
QStringList entries(const QListWidget& list);
void setEntries(QListWidget& list, const QStringList& names);

}  // namespace signin
