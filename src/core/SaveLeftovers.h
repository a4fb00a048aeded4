#pragma once

#include "core/SaveFileNames.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace platform {

class SaveSteps;

// Undoes a save cut short, given all its files (SaveFileNames.h): each kept file goes back over
// its target, each target that the save added is removed again, and then its temporary files go.
// The temporary files go last, since while any is left the save reads as cut short and the next
// start finishes putting it back. Returns the targets that could not be put back: then nothing
// more is removed.
QStringList putBack(SaveSteps& steps, const QList<SaveFile>& files);

// Removes the files of a save whose every rename was done: what it kept and its marks of added
// files.
void removeKept(const QList<SaveFile>& files);

// Tidies what saves cut short by a crash or a kill left in the folders, so that every file is
// wholly old or wholly new: a save that left a temporary file had not renamed all its files and
// is put back; one that left none had, and only what it kept is removed. A save is tidied when its
// process, on this computer and in this process number space, is no longer running, or when its
// newest file was last written more than a day ago. What another copy of the program may still be
// writing, on another computer sharing the folder or in another process number space, is left
// alone until then. Nothing but the program's own files and the targets they name is touched.
void removeLeftovers(const QStringList& folders);

}  // namespace platform
