/*
 * Checks the naming rule for temporary save files, and that the parser maps each well-formed name
 * back to its target and rejects every other form.
 */
#include "platform/SaveLeftovers.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

TEST(SaveLeftovers, ATemporaryFileSaysWhatItIsAndNamesItsTarget) {
  const QString temporary = platform::temporaryPathFor("/school/Student7.txt");
  // The name is the target path, a saving marker, this process's id and a dash, followed by more
  // characters.
  EXPECT_TRUE(temporary.startsWith("/school/Student7.txt.kestrova-saving-" +
                                   QString::number(::getpid()) + "-"))
      << temporary.toStdString();
  EXPECT_EQ(platform::targetOfTemporary(temporary), "/school/Student7.txt");
  // Two calls for the same target give different names, so each save gets its own temporary file.
  EXPECT_NE(platform::temporaryPathFor("/school/Student7.txt"), temporary);
  for (const char* other : {"/school/Student7.txt", "/school/Student7.txt.kestrova-saving-",
                            "/school/Student7.txt.kestrova-saving-12-abc",
                            "/school/Student7.txt.kestrova-saving-12-abcdef.txt",
                            "/school/Student7.txt.Kestrova-saving-12-abcdef"}) {
    // Each of these returns an empty string: no marker, nothing after the marker, "abc" as the
    // last part, a trailing extension, and a marker written with a capital letter, so the match is
    // case-sensitive.
    EXPECT_EQ(platform::targetOfTemporary(other), "") << other;
  }
}

}  // namespace
