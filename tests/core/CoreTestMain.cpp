#include <gtest/gtest.h>

// The rules need no window and no application object: these tests run anywhere, display or not.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
