#pragma once

#include "core/SaveSteps.h"
#include "core/TextFiles.h"
#include "platform/Clock.h"
#include "platform/Forms.h"
#include "platform/Program.h"
#include "platform/RecordingLinks.h"
#include "platform/RecordingSound.h"

#include <QByteArray>
#include <QHash>
#include <QMap>
#include <QString>
#include <QTemporaryDir>

#include <cerrno>

#include <memory>

class QWidget;

namespace testing_support {

// The steps of a save, any of which fails for a chosen file the way a full disk or a broken
// network share makes it fail.
class FailingSaveSteps : public platform::SaveSteps {
 public:
  enum class Step { Open, Write, Sync, Close, Rename };

  // The step fails with the errno while the file at the path is saved; an empty path stands for
  // every file.
  void fail(Step step, const QString& targetPath, int error) {
    m_failures.insert({step, targetPath}, error);
  }

  int open(const QByteArray& path, int flags, mode_t mode) override;
  ssize_t write(int fd, const char* data, size_t size) override;
  int sync(int fd) override;
  int close(int fd) override;
  int rename(const QByteArray& from, const QByteArray& to) override;

 private:
  // Sets errno and says so when the step is to fail for the temporary file's target.
  bool fails(Step step, const QByteArray& temporaryPath) const;
  bool fails(Step step, int fd) const { return fails(step, m_pathOfFd.value(fd)); }

  QMap<std::pair<Step, QString>, int> m_failures;
  QHash<int, QByteArray> m_pathOfFd;
};

// TextFiles whose saves of chosen files fail, as a full disk would make them fail.
class FailingTextFiles : public platform::TextFiles {
 public:
  explicit FailingTextFiles(const QString& folder);
  void failWritesOf(const QString& name) { failStep(Step::Write, name, ENOSPC); }
  void failEveryWrite() { m_steps->fail(Step::Write, QString(), ENOSPC); }
  void failStep(FailingSaveSteps::Step step, const QString& name, int error) {
    m_steps->fail(step, path(name), error);
  }

 private:
  using Step = FailingSaveSteps::Step;
  FailingTextFiles(const QString& folder, FailingSaveSteps* steps);

  FailingSaveSteps* m_steps;
};

// A program in a fresh temporary folder with a fixed clock and recording sound and links.
class TestProgram {
 public:
  TestProgram();
  ~TestProgram();

  platform::Program& program() { return *m_program; }
  platform::Forms& forms() { return m_program->forms(); }
  FailingTextFiles& files() { return *m_files; }
  platform::RecordingSound& sound() { return m_sound; }
  platform::RecordingLinks& links() { return m_links; }
  platform::FixedClock& clock() { return m_clock; }
  QString folder() const { return m_dir.path(); }

  void writeFile(const QString& name, const QByteArray& bytes) const;
  // The file's bytes, or a null array when there is no such file.
  QByteArray readFile(const QString& name) const;
  bool fileExists(const QString& name) const;

 private:
  QTemporaryDir m_dir;
  platform::RecordingSound m_sound;
  platform::RecordingLinks m_links;
  platform::FixedClock m_clock;
  FailingTextFiles* m_files;
  std::unique_ptr<platform::Program> m_program;
};

// Lets queued work run, such as the check that ends the program when no window is visible.
void settle();

// A left click in the middle of a widget, as real mouse events.
void click(QWidget* widget);

}  // namespace testing_support
