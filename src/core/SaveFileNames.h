#pragma once

#include <QString>

#include <optional>

namespace platform {

// What a file that a save makes beside its target holds.
enum class SaveFileKind {
  Saving,   // the new text, renamed over the target when every file of the save is ready
  Keeping,  // the target as it was, kept until every rename of the save is done
  Adding,   // empty: says that the target did not exist before the save
};

// A save makes its files beside the files it replaces, named after them:
// "Student7.txt.kestrova-saving-room4pc-4026531836-4711-a8Kq2z" is the target's name, then what
// the file is, and then the save's name: the computer that writes it (its host name, with every
// character but letters and digits made "_"), the process number space it runs in (the inode of
// /proc/self/ns/pid), its process number and six random letters or digits. Every file of one save
// carries the same save name. Only this program makes such names, and only names made exactly so
// are ever taken for its files.
struct SaveFile {
  QString path;
  QString target;  // the path of the file it belongs to
  SaveFileKind kind;
  QString save;           // the save's name
  bool thisSpace = false;  // the save runs, or ran, on this computer and in this number space
  qint64 process = 0;
};

// A new save's name, for a save by this process.
QString newSaveName();

QString saveFilePath(const QString& targetPath, SaveFileKind kind, const QString& save);

// The path of a new save's temporary file.
QString temporaryPathFor(const QString& targetPath);

// What the file at the path is, when it is one of a save's files.
std::optional<SaveFile> saveFileOf(const QString& path);

// The path of the file that a save's file belongs to, or an empty string when the path is not one
// of a save's files.
QString targetOfTemporary(const QString& path);

}  // namespace platform
