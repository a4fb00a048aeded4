#pragma once

#include <QString>

namespace platform {

// A save writes its new text first into a temporary file beside the file it replaces, named after
// it: "Student7.txt.kestrova-saving-4711-a8Kq2z" is the target's name, then what the file is, the
// number of the process that writes it and six random letters or digits. Only this program makes
// such names, so only its own leftovers are ever removed.
QString temporaryPathFor(const QString& targetPath);

// The path of the file that a temporary file was to replace, or an empty string when the path is
// not one of this program's temporary files.
QString targetOfTemporary(const QString& path);

// Removes the temporary files that a save cut short by a crash or a kill left in the folder: those
// whose process is no longer running. Nothing else is touched.
void removeLeftovers(const QString& folder);

}  // namespace platform
