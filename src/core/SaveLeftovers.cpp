#include "core/SaveLeftovers.h"

#include "core/SaveSteps.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHash>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <optional>
#include <utility>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// A save takes seconds, even on a slow network share: one whose files were last written a day ago
// has ended, whichever computer made it and whether or not its process number was handed out
// again. A day also leaves room for the clocks of two computers that disagree.
constexpr qint64 kLeftoverAgeSeconds = 24 * 60 * 60;

QByteArray encoded(const QString& path) { return QFile::encodeName(path); }

std::optional<struct stat> statusOf(const QString& path) {
  struct stat status {};
  if (::lstat(encoded(path).constData(), &status) != 0) {
    return std::nullopt;
  }
  return status;
}

bool isPlainFile(const QString& path) {
  const std::optional<struct stat> status = statusOf(path);
  return status && S_ISREG(status->st_mode);
}

// Two ordinary files of the same size hold the same bytes; read a piece at a time, so that a huge
// file takes no more memory than a small one.
bool holdSameBytes(const QString& one, const QString& other) {
  QFile a(one);
  QFile b(other);
  if (!a.open(QIODevice::ReadOnly) || !b.open(QIODevice::ReadOnly)) {
    return false;
  }
  constexpr qint64 kPiece = qint64(64) << 10;
  while (!a.atEnd() || !b.atEnd()) {
    const QByteArray piece = a.read(kPiece);
    if (piece.isEmpty() || piece != b.read(kPiece)) {
      return false;
    }
  }
  return true;
}

// Whether the target is still the new text that the save renamed into its place, as the save's
// record of it tells: the record is a second name of the same file, or on a disk without hard
// links a copy of it with its modification time, which a rename keeps. A later save's file is
// another file, written at another time or with other bytes.
bool isPlacedBy(const QString& placing, const QString& target) {
  const std::optional<struct stat> record = statusOf(placing);
  const std::optional<struct stat> file = statusOf(target);
  if (!record || !file || !S_ISREG(record->st_mode) || !S_ISREG(file->st_mode)) {
    return false;
  }
  if (record->st_dev == file->st_dev && record->st_ino == file->st_ino) {
    return true;
  }
  return record->st_size == file->st_size && record->st_mtim.tv_sec == file->st_mtim.tv_sec &&
         record->st_mtim.tv_nsec == file->st_mtim.tv_nsec && holdSameBytes(placing, target);
}

void remove(const QString& path) { ::unlink(encoded(path).constData()); }

bool exists(const QString& path) { return !path.isEmpty() && statusOf(path).has_value(); }

// The files of one save that belong to one target, by kind; an empty path where the save has
// none of a kind.
struct TargetFiles {
  QString path;
  QString kinds[int(SaveFileKind::Placing) + 1];
  const QString& of(SaveFileKind kind) const { return kinds[int(kind)]; }
};

QList<TargetFiles> byTarget(const QList<SaveFile>& files) {
  QList<TargetFiles> targets;
  for (const SaveFile& file : files) {
    auto target = std::find_if(targets.begin(), targets.end(),
                               [&](const TargetFiles& t) { return t.path == file.target; });
    if (target == targets.end()) {
      targets.append({file.target, {}});
      target = targets.end() - 1;
    }
    target->kinds[int(file.kind)] = file.path;
  }
  return targets;
}

// Without its temporary files a save reads as done: no later start puts anything of it back.
void removeTemporaries(const QList<SaveFile>& files) {
  for (const SaveFile& file : files) {
    if (file.kind == SaveFileKind::Saving) {
      remove(file.path);
    }
  }
}

// A save that can no longer go on: made by this computer before it last started, or by a process
// of this start and process number space that is gone, or by this very process, which tidies up
// before it saves anything.
bool hasEnded(const SaveFile& file) {
  switch (file.maker) {
    case SaveMaker::EarlierStart:
      return true;
    case SaveMaker::Elsewhere:
      return false;
    case SaveMaker::ThisStart:
      break;
  }
  if (file.process == ::getpid()) {
    return true;
  }
  return ::kill(static_cast<pid_t>(file.process), 0) != 0 && errno == ESRCH;
}

bool isOld(const QList<SaveFile>& files) {
  qint64 newest = 0;
  for (const SaveFile& file : files) {
    if (const std::optional<struct stat> status = statusOf(file.path)) {
      newest = std::max(newest, qint64(status->st_mtime));
    }
  }
  return QDateTime::currentSecsSinceEpoch() - newest > kLeftoverAgeSeconds;
}

}  // namespace

NotPutBack putBack(SaveSteps& steps, const QList<SaveFile>& files) {
  NotPutBack left;
  for (const TargetFiles& target : byTarget(files)) {
    const bool renamedIn = !exists(target.of(SaveFileKind::Saving)) &&
                           isPlacedBy(target.of(SaveFileKind::Placing), target.path);
    const QString& kept = target.of(SaveFileKind::Keeping);
    if (exists(kept)) {
      if (!renamedIn && exists(target.path)) {
        remove(kept);  // the target is as it was, or a later save's
      } else if (steps.rename(encoded(kept), encoded(target.path)) != 0) {
        // A target renamed aside that cannot have its old text back takes the new one, while
        // there is one: it is never left missing when a name of it can still be renamed. Once it
        // holds the new text, the old one goes, as it would at the next start.
        const QString& saving = target.of(SaveFileKind::Saving);
        if (renamedIn ||
            (exists(saving) && steps.rename(encoded(saving), encoded(target.path)) == 0)) {
          left.newFiles.append(target.path);
          remove(kept);
        } else {
          left.missingFiles.append(target.path);
        }
      }
    }
    const QString& added = target.of(SaveFileKind::Adding);
    if (exists(added)) {
      if (renamedIn && ::unlink(encoded(target.path).constData()) != 0) {
        left.newFiles.append(target.path);
      }
      remove(added);
    }
    // The record goes only once the target is put back: until then it tells the next start that
    // the target is this save's.
    remove(target.of(SaveFileKind::Placing));
  }
  // Also where a file could not be put back: the files named stay new, and a later start must not
  // put back what a later save replaced.
  removeTemporaries(files);
  return left;
}

// A kept file whose target is missing holds the only copy of it: the target was renamed aside and
// could not be put back. It goes back into its place instead of away.
void removeKept(const QList<SaveFile>& files) {
  for (const SaveFile& file : files) {
    if (file.kind == SaveFileKind::Keeping && !statusOf(file.target)) {
      ::rename(encoded(file.path).constData(), encoded(file.target).constData());
    } else if (file.kind != SaveFileKind::Saving) {
      remove(file.path);
    }
  }
}

void removeLeftovers(SaveSteps& steps, const QStringList& folders) {
  QHash<QString, QList<SaveFile>> saves;
  for (const QString& folder : folders) {
    const QDir dir(folder);
    const QStringList names = dir.entryList({QStringLiteral("*.kestrova-*")},
                                            QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
      const QString path = dir.filePath(name);
      if (std::optional<SaveFile> file = saveFileOf(path); file && isPlainFile(path)) {
        saves[file->save].append(*file);
      }
    }
  }
  for (const QList<SaveFile>& files : std::as_const(saves)) {
    if (hasEnded(files.first())) {
      const bool cutShort = std::any_of(files.cbegin(), files.cend(), [](const SaveFile& file) {
        return file.kind == SaveFileKind::Saving;
      });
      if (cutShort) {
        static_cast<void>(putBack(steps, files));
      } else {
        removeKept(files);
      }
    } else if (isOld(files)) {
      // Another copy's save, left for a day: its own computer puts it back when it starts again,
      // and by now the files may well have been saved anew, which putting it back would undo.
      // Only the save's own files go.
      removeTemporaries(files);
      removeKept(files);
    }
  }
}

}  // namespace platform
