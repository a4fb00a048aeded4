#pragma once

#include "core/RosterFiles.h"
#include "core/TextFiles.h"
#include "platform/Clock.h"
#include "platform/Program.h"
#include "platform/RecordingLinks.h"
#include "platform/RecordingSound.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace bench_support {

inline void writeFile(const QTemporaryDir& folder, const QString& name, const QByteArray& bytes) {
  QFile file(QDir(folder.path()).filePath(name));
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
    qFatal("cannot write %s", qPrintable(name));
  }
}

// A class of 30 with the bus-note question on, in a folder of its own, and the services a test
// program has.
struct FullClass {
  FullClass() {
    writeFile(folder, roster::kClassNameFile, "Room 12\r\n");
    writeFile(folder, roster::kStudentCountFile, "30\r\n");
    writeFile(folder, roster::kMessageSwitchFile, "ON\r\n");
    for (int slot = 1; slot <= 30; ++slot) {
      writeFile(folder, roster::studentNameFile(slot),
                "Student " + QByteArray::number(slot) + "\r\n");
    }
  }

  // A program over the class with nothing rendered yet.
  std::unique_ptr<platform::Program> newProgram() {
    return std::make_unique<platform::Program>(
        std::make_unique<platform::TextFiles>(folder.path()), sound, links, clock);
  }

  QTemporaryDir folder;
  platform::RecordingSound sound;
  platform::RecordingLinks links;
  platform::FixedClock clock;
};

}  // namespace bench_support
