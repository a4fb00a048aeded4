#include "support/Gestures.h"

#include "support/TestProgram.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace testing_support {

namespace {

QPoint middle(const QWidget* control) { return control->rect().center(); }

// A point beside the control, off it.
QPoint beside(const QWidget* control) { return control->rect().bottomRight() + QPoint(10, 10); }

// The window that a press at this point of the screen reaches: the active one, which is in front,
// when the point is on it, else another shown window that the point is on. The offscreen platform
// keeps no order of the windows behind the active one, so two of them there are a fault of the
// test. Null when no window is there.
QWidget* windowAt(QPoint screenPoint) {
  QWidget* active = QApplication::activeWindow();
  if (active != nullptr && active->frameGeometry().contains(screenPoint)) {
    return active;
  }
  QWidget* found = nullptr;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible() && window->frameGeometry().contains(screenPoint)) {
      EXPECT_EQ(found, nullptr) << "two windows behind the active one hold the point";
      found = window;
    }
  }
  return found;
}

}  // namespace

const std::vector<Gesture>& clickGestures() {
  static const std::vector<Gesture> gestures{
      {"a left click",
       [](QWidget* c) { QTest::mouseClick(c, Qt::LeftButton, Qt::NoModifier, middle(c)); },
       true},
      {"a press dragged off and back before the release",
       [](QWidget* c) {
         QTest::mousePress(c, Qt::LeftButton, Qt::NoModifier, middle(c));
         QTest::mouseMove(c, beside(c));
         QTest::mouseMove(c, middle(c));
         QTest::mouseRelease(c, Qt::LeftButton, Qt::NoModifier, middle(c));
       },
       true},
      {"a release with no press",
       [](QWidget* c) { QTest::mouseRelease(c, Qt::LeftButton, Qt::NoModifier, middle(c)); },
       false},
      {"a press dragged off before the release",
       [](QWidget* c) {
         QTest::mousePress(c, Qt::LeftButton, Qt::NoModifier, middle(c));
         QTest::mouseMove(c, beside(c));
         QTest::mouseRelease(c, Qt::LeftButton, Qt::NoModifier, beside(c));
       },
       false},
      {"a press on the window, then a release over the control",
       [](QWidget* c) {
         QTest::mousePress(c->window(), Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
         QTest::mouseRelease(c, Qt::LeftButton, Qt::NoModifier, middle(c));
       },
       false},
      {"a right click",
       [](QWidget* c) { QTest::mouseClick(c, Qt::RightButton, Qt::NoModifier, middle(c)); },
       false},
  };
  return gestures;
}

void doubleClick(QWidget* control) {
  const QPoint screenPoint = control->mapToGlobal(middle(control));
  QTest::mousePress(control, Qt::LeftButton, Qt::NoModifier, middle(control));
  QTest::mouseRelease(control, Qt::LeftButton, Qt::NoModifier, middle(control));
  settle();
  QWidget* window = windowAt(screenPoint);
  ASSERT_NE(window, nullptr) << "no window is left under the point for the second press";
  QWidget* under = window->childAt(window->mapFromGlobal(screenPoint));
  if (under == nullptr) {
    under = window;
  }
  const QPoint at = under->mapFromGlobal(screenPoint);
  QTest::mouseDClick(under, Qt::LeftButton, Qt::NoModifier, at);
  QTest::mouseRelease(under, Qt::LeftButton, Qt::NoModifier, at);
}

}  // namespace testing_support
