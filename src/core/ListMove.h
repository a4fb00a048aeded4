#pragma once

#include <QString>
#include <QStringList>

namespace signin {

// Moves one student from the names not signed in to the end of the names signed in: the first
// entry equal to the name (exact text, case-sensitive, nothing trimmed) leaves `absent`, so a
// classmate with the same name stays absent until their own tag comes in. Returns false, and
// changes neither list, when `absent` does not hold the name.
bool moveToPresent(QStringList& absent, QStringList& present, const QString& name);

}  // namespace signin
