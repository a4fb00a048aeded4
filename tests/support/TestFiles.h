#pragma once

#include "support/FailingTextFiles.h"
#include "support/TestFolder.h"

namespace testing_support {

// The file service over a fresh temporary folder, without a program or any window: what the file
// layer's own tests need.
class TestFiles : public TestFolder {
 public:
  FailingTextFiles& files() { return m_files; }

 private:
  FailingTextFiles m_files{folder()};
};

}  // namespace testing_support
