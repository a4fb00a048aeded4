#pragma once

#include "core/SaveFileNames.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace platform {

class SaveSteps;

// What putting back a save could not mend.
struct NotPutBack {
  QStringList newFiles;      // targets that keep the save's new text
  QStringList missingFiles;  // targets renamed aside that could be renamed neither back nor over;
                             // what was renamed aside waits under its kept name
};

// Undoes a save cut short, given all its files (SaveFileNames.h). A target goes back to what it
// was only while it is still the new text that this save put there: each kept file goes back
// over it, and one that the save added is removed again. A target that the save never renamed
// into, or that a later save has replaced since, is left as it is, and only the save's own names
// go; but a target that the save renamed aside and is still missing gets its old text back. The
// temporary files go last, since while any is left the save reads as cut short and the next start
// finishes putting it back. They go also when a file could not be put back, so that no later
// start puts it back over what a later save wrote.
NotPutBack putBack(SaveSteps& steps, const QList<SaveFile>& files);

// Removes the files of a save whose every rename was done: what it kept, its marks of added files
// and its records of placed ones. A kept file whose target is missing is put back in its place
// instead.
void removeKept(const QList<SaveFile>& files);

// Tidies what saves cut short by a crash, a kill or a power cut left in the folders, so that every
// file is wholly old or wholly new: a save that left a temporary file had not renamed all its
// files and is put back; one that left none had, and only what it kept is removed. A save is
// tidied so when it was made by this computer before it last started, or by a process of this
// start and process number space that is no longer running. What another copy of the program may
// still be writing, on another computer sharing the folder or in another process number space,
// is left alone until its newest file is a day old; then only its own files are removed.
// Nothing but the program's own files and the targets they name is touched.
void removeLeftovers(SaveSteps& steps, const QStringList& folders);

}  // namespace platform
