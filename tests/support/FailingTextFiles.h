#pragma once

#include "core/TextFiles.h"
#include "support/FailingSaveSteps.h"

#include <QString>

#include <cerrno>

namespace testing_support {

// TextFiles whose saves of chosen files fail, as a full disk would make them fail.
class FailingTextFiles : public platform::TextFiles {
 public:
  explicit FailingTextFiles(const QString& folder);
  void failWritesOf(const QString& name) { failStep(Step::Write, name, ENOSPC); }
  void failEveryWrite() { m_steps->fail(Step::Write, QString(), ENOSPC); }
  void failStep(FailingSaveSteps::Step step, const QString& name, int error) {
    m_steps->fail(step, path(name), error);
  }
  void setTurnWait(std::chrono::milliseconds wait) { m_steps->setTurnWait(wait); }

 private:
  using Step = FailingSaveSteps::Step;
  FailingTextFiles(const QString& folder, FailingSaveSteps* steps);

  FailingSaveSteps* m_steps;
};

}  // namespace testing_support
