#include "board/Attendance.h"
#include "platform/Picture.h"
#include "platform/PictureButton.h"
#include "shell/Legend.h"
#include "support/TestProgram.h"
#include "support/TestRoster.h"

#include <gtest/gtest.h>

#include <QImage>

#include <array>
#include <vector>

namespace {

using testing_support::click;
using testing_support::settle;
using testing_support::TestProgram;
using testing_support::fullClass;
using testing_support::writeRoster;

// A mark as seen without any colour: which of its pixels are lighter than its own mean grey.
std::vector<bool> lightPixels(QWidget* mark) {
  const QImage image = mark->grab().toImage();
  std::vector<int> greys;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      greys.push_back(qGray(image.pixel(x, y)));
    }
  }
  long long sum = 0;
  for (int grey : greys) {
    sum += grey;
  }
  const double mean = static_cast<double>(sum) / static_cast<double>(greys.size());
  std::vector<bool> light;
  for (int grey : greys) {
    light.push_back(grey > mean);
  }
  return light;
}

double shareDiffering(const std::vector<bool>& a, const std::vector<bool>& b) {
  int differing = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    differing += a[i] != b[i] ? 1 : 0;
  }
  return static_cast<double>(differing) / static_cast<double>(a.size());
}

// About one boy in twelve cannot tell red from green: absent, present and bus-note marks must
// differ in shape, on the board and in its legend, and not in colour alone.
TEST(Marks, AbsentPresentAndNoteDifferInShapeNotOnlyInColour) {
  TestProgram test;
  writeRoster(test, fullClass("5"));
  auto* board = test.forms().show<board::Attendance>();
  click(board->ShowLegendButton);
  settle();
  auto* legend = test.forms().find<shell::Legend>();
  ASSERT_NE(legend, nullptr);

  struct Marks {
    const char* where;
    std::array<QWidget*, 3> absentPresentNote;
  };
  const Marks places[] = {{"board", {board->no[1], board->yes[1], board->note[0]}},
                          {"legend", {legend->no1, legend->yes1, legend->note0}}};
  const char* names[] = {"absent", "present", "note"};
  for (const Marks& marks : places) {
    std::array<std::vector<bool>, 3> shapes;
    for (int i = 0; i < 3; ++i) {
      ASSERT_EQ(marks.absentPresentNote[i]->size(), QSize(34, 31)) << marks.where << names[i];
      shapes[i] = lightPixels(marks.absentPresentNote[i]);
    }
    for (int i = 0; i < 3; ++i) {
      for (int j = i + 1; j < 3; ++j) {
        EXPECT_GT(shareDiffering(shapes[i], shapes[j]), 0.1)
            << marks.where << ": " << names[i] << " and " << names[j];
      }
    }
  }
}

}  // namespace
