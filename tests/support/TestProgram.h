#pragma once

#include "platform/Clock.h"
#include "platform/Forms.h"
#include "platform/Program.h"
#include "platform/RecordingLinks.h"
#include "platform/RecordingSound.h"
#include "support/FailingTextFiles.h"
#include "support/TestFolder.h"

#include <memory>

class QWidget;

namespace testing_support {

// A program in a fresh temporary folder with a fixed clock and recording sound and links.
class TestProgram : public TestFolder {
 public:
  TestProgram();
  ~TestProgram();

  platform::Program& program() { return *m_program; }
  platform::Forms& forms() { return m_program->forms(); }
  FailingTextFiles& files() { return *m_files; }
  platform::RecordingSound& sound() { return m_sound; }
  platform::RecordingLinks& links() { return m_links; }
  platform::FixedClock& clock() { return m_clock; }

 private:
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
