/*
 * Builds TextFiles over save steps that tests can make fail later.
 */
#include "support/FailingTextFiles.h"

#include <memory>

namespace testing_support {

FailingTextFiles::FailingTextFiles(const QString& folder)
    : FailingTextFiles(folder, new FailingSaveSteps) {}

// The unique_ptr handed to TextFiles owns steps; m_steps is a second, non-owning pointer to the
// same object.
FailingTextFiles::FailingTextFiles(const QString& folder, FailingSaveSteps* steps)
    : TextFiles(folder, std::unique_ptr<platform::SaveSteps>(steps)), m_steps(steps) {}

}  // namespace testing_support
