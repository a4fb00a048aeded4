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
// start finishes putting it back. They go also when a file could not be put back, so that no
// later start puts it back over what a later save wrote. Returns the targets that could not be
// put back, which stay new.
QStringList putBack(SaveSteps& steps, const QList<SaveFile>& files);

// Removes the files of a save whose every rename was done: what it kept and its marks of added
// files. A kept file whose target is missing is put back in its place instead.
void removeKept(const QList<SaveFile>& files);

// Tidies what saves cut short by a crash, a kill or a power cut left in the folders, so that every
// file is wholly old or wholly new: a save that left a temporary file had not renamed all its
// files and is put back; one that left none had, and only what it kept is removed. A save is
// tidied so when it was made by this computer before it last started, or by a process of this
// start and process number space that is no longer running. What another copy of the program may
// still be writing, on another computer sharing the folder or in another process number space,
// is left alone until its newest file is a day old; then only its own files are removed.
// Nothing but the program's own files and the targets they name is touched.
void removeLeftovers(const QStringList& folders);

}  // namespace platform
