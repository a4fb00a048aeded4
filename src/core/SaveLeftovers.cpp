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

// A file that a save kept by a hard link is still its target while the target was not replaced.
bool isSameFile(const QString& one, const QString& other) {
  const std::optional<struct stat> a = statusOf(one);
  const std::optional<struct stat> b = statusOf(other);
  return a && b && a->st_dev == b->st_dev && a->st_ino == b->st_ino;
}

void remove(const QString& path) { ::unlink(encoded(path).constData()); }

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

QStringList putBack(SaveSteps& steps, const QList<SaveFile>& files) {
  QStringList left;
  for (const SaveFile& file : files) {
    if (file.kind == SaveFileKind::Keeping) {
      if (!statusOf(file.path)) {
        continue;  // a file to be renamed aside that the save did not reach
      }
      if (isSameFile(file.path, file.target)) {
        remove(file.path);
      } else if (steps.rename(encoded(file.path), encoded(file.target)) != 0) {
        left.append(file.target);
      }
    } else if (file.kind == SaveFileKind::Adding) {
      const QString temporary = saveFilePath(file.target, SaveFileKind::Saving, file.save);
      // The target was renamed in by the save when its temporary file is gone.
      if (!statusOf(temporary) && isPlainFile(file.target) &&
          ::unlink(encoded(file.target).constData()) != 0) {
        left.append(file.target);
      } else {
        remove(file.path);
      }
    }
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

void removeLeftovers(const QStringList& folders) {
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
  SaveSteps steps;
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
