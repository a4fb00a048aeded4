#pragma once

#include "core/TextFiles.h"
#include "platform/Clock.h"
#include "platform/Forms.h"
#include "platform/Program.h"
#include "platform/RecordingLinks.h"
#include "platform/RecordingSound.h"

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QTemporaryDir>

#include <memory>

class QWidget;

namespace testing_support {

// TextFiles whose writes of chosen files fail, as a full disk would make them fail.
class FailingTextFiles : public platform::TextFiles {
 public:
  using TextFiles::TextFiles;
  void failWritesOf(const QString& name) { m_failing.insert(path(name)); }
  void failEveryWrite() { m_failAll = true; }

 protected:
  bool replaceFile(const QString& path, const QByteArray& bytes) override;

 private:
  QSet<QString> m_failing;
  bool m_failAll = false;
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
