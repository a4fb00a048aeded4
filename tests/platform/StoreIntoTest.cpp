/*
 * Checks that platform::storeInto makes a box a target for ReadLastField: each field read replaces
 * the box's text, a 0-byte or missing file changes nothing, and awkward values written by
 * WriteValueLine come back unchanged.
 */
#include "platform/StoreInto.h"

#include "core/TextFiles.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <QLineEdit>

namespace {

using testing_support::TestFiles;

// A file with no value leaves the box's text alone.
TEST(StoreInto, AFileWithNoValueLeavesTheBoxAsItWas) {
  TestFiles test;
  QLineEdit box;
  box.setText("kept");
  test.writeFile("empty.txt", "");
  // Neither read passes a field, so nothing reaches the box and it keeps the text set before them.
  test.files().ReadLastField("empty.txt", platform::storeInto(&box));
  test.files().ReadLastField("missing.txt", platform::storeInto(&box));
  EXPECT_EQ(box.text(), "kept");
}

TEST(StoreInto, AwkwardValuesComeBackIntoABoxExactlyAfterAWriteAndARead) {
  TestFiles test;
  for (const char* utf8 : {"Smith, John", " leading", "trailing ", "\"quoted\"", "", "   ",
                           "O\"Neil", "Zoë", "Дима", "a,\"b\",c"}) {
    const QString value = QString::fromUtf8(utf8);
    ASSERT_TRUE(test.files().WriteValueLine("Student1.txt", {value}).ok());
    QLineEdit box;
    // Starting from other text shows the read really replaced it, even when the value written is
    // empty.
    box.setText("before");
    test.files().ReadLastField("Student1.txt", platform::storeInto(&box));
    EXPECT_EQ(box.text(), value) << utf8;
  }
}

}  // namespace
