/*
 * Checks how the form registry creates, finds, shows, orders and forgets windows, and when it ends
 * the program. Sample counts its load() calls, so a test can tell whether a window was built again
 * or reused. Other only needs a distinct class. Each test takes its registry from its own test
 * program, so no window outlives a test.
 */
#include "platform/Forms.h"

#include "platform/Form.h"
#include "support/MappingWindowManager.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>

namespace {

using testing_support::settle;
using testing_support::TestProgram;

// A client area of 3000 × 1500 twips comes out as 200 × 100 pixels, which pins the conversion at
// 15 twips a pixel.
class Sample : public platform::Form {
  Q_OBJECT
 public:
  explicit Sample(platform::Program& program) : Form(program, QStringLiteral("Sample")) {
    setClientSizeTwips(3000, 1500);
  }
  void load() override { ++loads; }
  // Counts each load() call on this instance; a fresh instance starts again at zero.
  int loads = 0;
};

class Other : public platform::Form {
  Q_OBJECT
 public:
  explicit Other(platform::Program& program) : Form(program, QStringLiteral("Other")) {}
};

TEST(Forms, ShowCreatesOnceRunsTheLoadStepOnceAndNamesTheWindowByItsClass) {
  TestProgram test;
  auto& forms = test.forms();
  EXPECT_EQ(forms.find<Sample>(), nullptr);
  Sample* first = forms.show<Sample>();
  first->hide();
  // Showing a hidden window again must return the same instance without loading it a second time.
  Sample* again = forms.show<Sample>();
  EXPECT_EQ(first, again);
  EXPECT_EQ(again->loads, 1);
  EXPECT_TRUE(again->isVisible());
  EXPECT_EQ(again->objectName(), "Sample");
  EXPECT_EQ(again->size(), QSize(200, 100));
  EXPECT_EQ(forms.find<Sample>(), again);
}

TEST(Forms, OpenCreatesHiddenAndFindNeverCreates) {
  TestProgram test;
  auto& forms = test.forms();
  Sample* hidden = forms.open<Sample>();
  EXPECT_FALSE(hidden->isVisible());
  EXPECT_EQ(hidden->loads, 1);
  // find() only looks up: asking for a class never opened returns null and adds nothing to
  // openForms().
  EXPECT_EQ(forms.find<Other>(), nullptr);
  EXPECT_EQ(forms.openForms().size(), 1);
}

// A window shown in front stays in front of one that the same event shows after it, also when a
// window manager puts that one on top as it maps it, after the event.
TEST(Forms, ShowInFrontOutlastsAWindowShownLaterInTheSameEvent) {
  TestProgram test;
  testing_support::MappingWindowManager windowManager;
  auto& forms = test.forms();
  Sample* inFront = forms.showInFront<Sample>();
  // Other is shown after inFront within the same event, and the window manager would raise it as
  // it maps it.
  forms.show<Other>();
  settle();
  EXPECT_EQ(QApplication::activeWindow(), inFront);
}

TEST(Forms, ClosingByTheTitleBarBoxForgetsTheWindow) {
  TestProgram test;
  auto& forms = test.forms();
  // Other stays visible, so closing Sample does not leave the program without a visible window,
  // which would end it.
  forms.show<Other>();
  forms.show<Sample>()->close();
  EXPECT_EQ(forms.find<Sample>(), nullptr);
  // The closed instance is gone, so this builds a new one whose counter starts at zero.
  Sample* fresh = forms.show<Sample>();
  EXPECT_EQ(fresh->loads, 1);
}

TEST(Forms, TheProgramEndsWhenNoWindowIsVisibleAndClosesTheHiddenOnes) {
  TestProgram test;
  auto& forms = test.forms();
  QSignalSpy ended(&forms, &platform::Forms::programEnded);
  forms.open<Other>();  // hidden
  forms.show<Sample>();
  settle();
  EXPECT_EQ(ended.count(), 0);

  // Closing the only visible window ends the program even though the hidden Other is still open,
  // and closes Other too.
  forms.find<Sample>()->close();
  settle();
  EXPECT_EQ(ended.count(), 1);
  EXPECT_TRUE(forms.ended());
  EXPECT_EQ(forms.find<Other>(), nullptr);
}

TEST(Forms, AHandlerMayCloseItsOwnWindowAndThenShowAnother) {
  TestProgram test;
  auto& forms = test.forms();
  QSignalSpy ended(&forms, &platform::Forms::programEnded);
  // For a moment no window is visible. After settle() the program has not ended, so the end is
  // only decided once the pending events have run.
  forms.show<Sample>()->close();
  forms.show<Other>();
  settle();
  EXPECT_EQ(ended.count(), 0);
  EXPECT_TRUE(forms.find<Other>()->isVisible());
}

TEST(Forms, UnloadAllExceptKeepsOnlyTheGivenWindow) {
  TestProgram test;
  auto& forms = test.forms();
  forms.show<Other>();
  Sample* kept = forms.show<Sample>();
  // After this call openForms() must hold kept alone, with Other unloaded.
  forms.unloadAllExcept(kept);
  EXPECT_EQ(forms.openForms(), QList<platform::Form*>{kept});
}

}  // namespace

#include "FormsTest.moc"
