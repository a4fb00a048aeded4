/*
 * Checks that building a Program over a folder deletes a temporary save file left by an ended
 * save, while leaving the saved file itself untouched.
 */
#include "platform/Program.h"

#include "core/SaveFileNames.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

namespace {

using testing_support::TestProgram;

// The program starts by removing what a save of an ended process left behind.
TEST(Program, StartsByRemovingWhatAKilledSaveLeft) {
  TestProgram earlier;
  earlier.writeFile("Student1.txt", "Ann\r\n");
  // A save-in-progress path for Student1.txt, as a save interrupted before it finished would leave
  // it.
  const QString leftover = platform::saveFilePath("Student1.txt", platform::SaveFileKind::Saving,
                                                  platform::newSaveName());
  earlier.writeFile(leftover, "Bo\r\n");
  ASSERT_TRUE(earlier.fileExists(leftover));
  // The Program is built on the same folder, sound, links and clock as the earlier test program,
  // so it sees its files.
  platform::Program program(std::make_unique<platform::TextFiles>(earlier.folder()),
                            earlier.sound(), earlier.links(), earlier.clock());
  EXPECT_FALSE(earlier.fileExists(leftover));
  EXPECT_EQ(earlier.readFile("Student1.txt"), "Ann\r\n");
}

}  // namespace
