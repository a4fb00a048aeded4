#pragma once

#include <QString>

#include <optional>

namespace platform {

// What a file that a save makes beside its target holds.
enum class SaveFileKind {
  Saving,   // the new text, renamed over the target when every file of the save is ready
  Keeping,  // the target as it was, kept until every rename of the save is done
  Adding,   // empty: says that the target did not exist before the save
  Placing,  // the new text's second name, or where the disk has none a copy of it with its
            // time: tells the new text in the target's place from a later save's once the new
            // text is renamed over the target
};

// Who made a save, as far as this process can tell from its name.
enum class SaveMaker {
  ThisStart,     // this computer since it last started, in this process number space
  EarlierStart,  // this computer before it last started: the save's process has ended
  Elsewhere,     // another computer sharing the folder, or another process number space
};

// A save makes its files beside the files it replaces, named after them:
// "Student7.txt.kestrova-saving-1f2e3d4c-9a8b7c6d-4026531836-4711-a8Kq2z" is the target's name,
// then what the file is, and then the save's name: the computer that writes it and the start of
// that computer (short digests of its machine id and boot id), the process number space it runs in
// (the inode of /proc/self/ns/pid), its process number and six random letters or digits. Every
// file of one save carries the same save name, and the name stays short, so that it fits the disk
// wherever its target's name does. Only this program makes such names, and only names made exactly
// so are ever taken for its files.
struct SaveFile {
  QString path;
  QString target;  // the path of the file it belongs to
  SaveFileKind kind;
  QString save;  // the save's name
  SaveMaker maker;
  qint64 process = 0;
};

// A new save's name, for a save by this process.
QString newSaveName();

QString saveFilePath(const QString& targetPath, SaveFileKind kind, const QString& save);

// What the file at the path is, when it is one of a save's files.
std::optional<SaveFile> saveFileOf(const QString& path);

}  // namespace platform
