#pragma once

#include <QString>

namespace platform {

// A save writes its new text first into a temporary file beside the file it replaces, named after
// it: "Student7.txt.kestrova-saving-room4pc-4026531836-4711-a8Kq2z" is the target's name, then
// what the file is, the computer that writes it (its host name, with every character but letters
// and digits made "_"), the process number space it runs in (the inode of /proc/self/ns/pid), its
// process number and six random letters or digits. Only this program makes such names, and only
// names made exactly so are ever removed.
QString temporaryPathFor(const QString& targetPath);

// The path of the file that a temporary file was to replace, or an empty string when the path is
// not one of this program's temporary files.
QString targetOfTemporary(const QString& path);

// Removes the temporary files that a save cut short by a crash or a kill left in the folder: those
// whose process, on this computer and in this process number space, is no longer running, and any
// last written more than a day ago. What another copy of the program may still be writing, on
// another computer sharing the folder or in another process number space, is left alone until
// then. Nothing else is touched.
void removeLeftovers(const QString& folder);

}  // namespace platform
