/*
 * Builds the program under test and lets queued events run.
 */
#include "support/TestProgram.h"

#include <QCoreApplication>
#include <QTest>
#include <QWidget>

namespace testing_support {

TestProgram::TestProgram() {
  auto files = std::make_unique<FailingTextFiles>(folder());
  // The raw pointer is taken before the unique_ptr moves into the Program, which then holds the
  // files.
  m_files = files.get();
  m_program = std::make_unique<platform::Program>(std::move(files), m_sound, m_links, m_clock);
}

TestProgram::~TestProgram() {
  // The program goes first, then its deferred deletes run while the folder still exists.
  m_program.reset();
  settle();
}

void settle() {
  // Three rounds, because handling one round can post more events and deletes.
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

void click(QWidget* widget) {
  QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

}  // namespace testing_support
