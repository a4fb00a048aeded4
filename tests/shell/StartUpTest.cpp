#include "board/Attendance.h"
#include "core/RosterFiles.h"
#include "platform/Form.h"
#include "platform/PictureBundle.h"
#include "platform/PictureButton.h"
#include "platform/Program.h"
#include "platform/RenderedPicture.h"
#include "platform/StartPictures.h"
#include "roster/EditRoster.h"
#include "shell/About.h"
#include "shell/FirstTime.h"
#include "shell/Legend.h"
#include "shell/SetUpdate.h"
#include "shell/mainmenu.h"
#include "support/MappingWindowManager.h"
#include "support/QtPrinting.h"
#include "support/TestProgram.h"
#include "support/TestRoster.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPushButton>
#include <QResource>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <functional>
#include <iterator>

namespace {

using shell::FirstTime;
using shell::mainmenu;
using testing_support::click;
using testing_support::settle;
using testing_support::TestProgram;

TEST(StartUp, OffersTheFirstRunPromptAloneWhenTheClassHasNoStudents) {
  struct Case {
    const char* what;
    const char* bytes;  // null: no count file at all
    bool prompt;
  };
  const Case cases[] = {
      {"an empty line", "\r\n", true},
      {"0 bytes", "", true},
      {"no count file", nullptr, true},
      {"zero", "0\r\n", true},
      {"zero after another count", "12\r\n0\r\n", true},
      {"a leading zero is a count", "00\r\n", false},
      {"twelve", "12\r\n", false},
  };
  for (const Case& c : cases) {
    TestProgram test;
    if (c.bytes != nullptr) {
      test.writeFile(roster::kStudentCountFile, c.bytes);
    }
    mainmenu* menu = test.forms().start<mainmenu>();
    settle();
    EXPECT_EQ(menu->isVisible(), !c.prompt) << c.what;
    EXPECT_EQ(test.forms().find<FirstTime>() != nullptr, c.prompt) << c.what;
    EXPECT_FALSE(test.forms().ended()) << c.what;
  }
}

// While the menu waits for the teacher, the board's pictures render for the screen the menu is
// on, so the first Take finds them ready.
TEST(StartUp, TheMenuRendersTheBoardsPicturesWhileItWaits) {
  TestProgram test;
  test.writeFile(roster::kStudentCountFile, "12\r\n");
  const platform::Pictures& pictures = test.program().pictures();
  const QList<platform::PictureSize> board = board::Attendance::openingPictures(test.clock());
  ASSERT_FALSE(board.isEmpty());
  for (const platform::PictureSize& picture : board) {
    ASSERT_FALSE(pictures.isPrepared(picture.name, picture.size, 1)) << qPrintable(picture.name);
  }
  mainmenu* menu = test.forms().start<mainmenu>();
  // They start once the menu has painted, so that they do not hold up its first paint.
  EXPECT_FALSE(pictures.isPrepared(board[0].name, board[0].size, 1));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
  settle();
  for (const platform::PictureSize& picture : board) {
    EXPECT_TRUE(pictures.isPrepared(picture.name, picture.size, menu->devicePixelRatioF()))
        << qPrintable(picture.name);
  }
}

// Each thread loads a font the first time it lays out text in it, which Qt logs as a lookup. While
// the menu waits, it loads the board's fonts, so that Take has none left to look up on the
// user-interface thread (the workers rendering pictures look up fonts of their own).
class FontLookups {
 public:
  FontLookups() {
    s_count = 0;
    m_previous = qInstallMessageHandler(&FontLookups::record);
    QLoggingCategory::setFilterRules(QStringLiteral("qt.text.font.match.debug=true"));
  }
  ~FontLookups() {
    QLoggingCategory::setFilterRules(QString());
    qInstallMessageHandler(m_previous);
  }
  static int count() { return s_count; }

 private:
  static void record(QtMsgType /*type*/, const QMessageLogContext& /*context*/,
                     const QString& message) {
    if (QThread::currentThread() == QCoreApplication::instance()->thread() &&
        message.contains(QLatin1String("QFontDatabasePrivate::match"))) {
      ++s_count;
    }
  }

  static inline int s_count = 0;
  QtMessageHandler m_previous;
};

TEST(StartUp, TheBoardOpensInTheFontsTheMenuLoadedWhileItWaited) {
  TestProgram test;
  testing_support::writeRoster(test, testing_support::fullClass("30"));
  mainmenu* menu = test.forms().start<mainmenu>();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
  settle();
  const FontLookups lookups;
  click(menu->Take);
  auto* opened = test.forms().find<board::Attendance>();
  ASSERT_NE(opened, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(opened));
  EXPECT_EQ(FontLookups::count(), 0);
}

TEST(StartUp, TheMenuReadsTheCountAndHidesItsTestButton) {
  TestProgram test;
  test.writeFile(roster::kStudentCountFile, "12\r\n");
  mainmenu* menu = test.forms().start<mainmenu>();
  EXPECT_EQ(menu->windowTitle(), "Welcome To Kestrova");
  EXPECT_EQ(menu->StudentNum, "12");
  EXPECT_TRUE(menu->findChildren<QLineEdit*>().isEmpty());
  EXPECT_TRUE(menu->Command1->isHidden());
  EXPECT_TRUE(menu->Edit->isVisibleTo(menu));
  EXPECT_EQ(menu->size(), QSize(782, 584));
}

// The pictures of the start come ready-made with the program: exactly the pixels the program
// renders from its SVGs, for each screen scale they are kept for.
TEST(StartUp, TheReadyMadeStartPicturesAreThoseTheProgramRenders) {
  const platform::PictureBundle bundle = platform::PictureBundle::builtIn();
  for (const qreal ratio : platform::kReadyRatios) {
    for (const platform::PictureSize& picture : platform::startPictures()) {
      const QString key = platform::pictureKey(picture.name, picture.size, ratio);
      const QImage ready = bundle.image(key);
      const platform::RenderedPicture rendered =
          platform::renderPicture(picture.name, picture.size, ratio);
      ASSERT_TRUE(rendered.found) << qPrintable(key);
      EXPECT_EQ(ready.format(), rendered.image.format()) << qPrintable(key);
      EXPECT_EQ(ready.devicePixelRatio(), ratio) << qPrintable(key);
      EXPECT_TRUE(ready == rendered.image) << qPrintable(key);
    }
  }
  EXPECT_EQ(bundle.size(), platform::startPictures().size() * std::size(platform::kReadyRatios));
}

// Everything the menu draws is ready-made, so its first paint renders nothing: the pixmaps draw
// from the bundle's bytes in place.
TEST(StartUp, TheMenuDrawsItsPicturesFromTheBundleInPlace) {
  TestProgram test;
  test.writeFile(roster::kStudentCountFile, "12\r\n");
  mainmenu* menu = test.forms().start<mainmenu>();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
  const qreal ratio = menu->devicePixelRatioF();
  QStringList ready;
  for (const platform::PictureSize& picture : platform::startPictures()) {
    ready.append(platform::pictureKey(picture.name, picture.size, ratio));
  }
  EXPECT_TRUE(ready.contains(platform::pictureKey("mainmenu-background", menu->size(), ratio)));
  const QList<platform::Picture*> drawn = menu->findChildren<platform::Picture*>();
  ASSERT_EQ(drawn.size(), 4);
  for (const platform::Picture* picture : drawn) {
    EXPECT_TRUE(ready.contains(platform::pictureKey(picture->picture(), picture->size(), ratio)))
        << qPrintable(picture->objectName());
  }

  const QResource bundle(":/start/start-pictures.bin");
  ASSERT_TRUE(bundle.isValid());
  const auto* first = bundle.data();
  for (const platform::PictureSize& picture : platform::startPictures()) {
    const QImage image =
        test.program().pictures().pixmap(picture.name, picture.size, ratio).toImage();
    EXPECT_TRUE(image.constBits() > first && image.constBits() < first + bundle.size())
        << qPrintable(picture.name);
  }
}

TEST(FirstRunPrompt, NoShowsTheMainMenuAndClosesThePrompt) {
  TestProgram test;
  test.writeFile(roster::kStudentCountFile, "0\r\n");
  mainmenu* menu = test.forms().start<mainmenu>();
  click(test.forms().find<FirstTime>()->NoButton);
  settle();
  EXPECT_TRUE(menu->isVisible());
  EXPECT_EQ(test.forms().find<FirstTime>(), nullptr);
  EXPECT_EQ(test.forms().find<mainmenu>(), menu);
}

TEST(FirstRunPrompt, NoCreatesTheMainMenuWhenItIsNotOpen) {
  TestProgram test;
  test.writeFile(roster::kStudentCountFile, "0\r\n");
  test.forms().start<mainmenu>();
  FirstTime* prompt = test.forms().find<FirstTime>();
  test.forms().unload(test.forms().find<mainmenu>());
  settle();

  // The new menu's load step offers the (already open) prompt again; No still shows the menu.
  click(prompt->NoButton);
  settle();
  mainmenu* menu = test.forms().find<mainmenu>();
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->isVisible());
  EXPECT_EQ(test.forms().find<FirstTime>(), nullptr);
  EXPECT_FALSE(test.forms().ended());
}

// A window that opens the menu while the class has no students gets the prompt from the menu's
// load step, and the menu is shown after it: the prompt must still come out in front, also when
// a window manager puts the menu on top as it maps it, after the event that showed it.
TEST(FirstRunPrompt, StandsInFrontOfAMenuThatAnotherWindowOpens) {
  struct Case {
    const char* what;
    std::function<void(roster::EditRoster*)> leaveEditor;
  };
  const Case cases[] = {
      {"Go Back from the editor", [](roster::EditRoster* editor) { click(editor->ExitButton); }},
      {"OK of Update Settings after saving a count of 0",
       [](roster::EditRoster* editor) {
         platform::Forms& forms = editor->program().forms();
         QTest::keyClicks(editor->StudentNum, "0");
         click(editor->SaveRoster);
         settle();  // the save closes the editor: it is gone from here on
         click(forms.find<shell::SetUpdate>()->okButton());
       }},
  };
  for (const Case& c : cases) {
    TestProgram test;
    testing_support::MappingWindowManager windowManager;
    test.forms().start<mainmenu>();  // no count file: the prompt alone
    click(test.forms().find<FirstTime>()->YesButton);
    settle();
    ASSERT_EQ(test.forms().find<mainmenu>(), nullptr) << c.what;
    c.leaveEditor(test.forms().find<roster::EditRoster>());
    settle();
    mainmenu* menu = test.forms().find<mainmenu>();
    FirstTime* prompt = test.forms().find<FirstTime>();
    ASSERT_NE(menu, nullptr) << c.what;
    ASSERT_NE(prompt, nullptr) << c.what;
    EXPECT_TRUE(menu->isVisible()) << c.what;
    EXPECT_TRUE(prompt->isVisible()) << c.what;
    EXPECT_EQ(QApplication::activeWindow(), prompt) << c.what;
  }
}

TEST(FirstRunPrompt, ClosedByItsTitleBarBoxWhileTheMenuIsHiddenEndsTheProgram) {
  TestProgram test;
  QSignalSpy ended(&test.forms(), &platform::Forms::programEnded);
  test.forms().start<mainmenu>();  // no count file: the prompt alone
  test.forms().find<FirstTime>()->close();
  settle();
  EXPECT_EQ(ended.count(), 1);
  EXPECT_TRUE(test.forms().openForms().isEmpty());
}

// Notes, as each window is asked to close, what the sound had been told until then:
// "About after play:Jolly.WAV, stop".
class SoundAtClose : public QObject {
 public:
  explicit SoundAtClose(const platform::RecordingSound& sound) : m_sound(sound) {}
  QStringList seen() const {
    QStringList sorted = m_seen;
    sorted.sort();
    return sorted;
  }

 protected:
  bool eventFilter(QObject* window, QEvent* event) override {
    if (event->type() == QEvent::Close) {
      m_seen.append(window->objectName() + " after " + m_sound.requests().join(", "));
    }
    return false;
  }

 private:
  const platform::RecordingSound& m_sound;
  QStringList m_seen;
};

TEST(MainMenu, ExitStopsTheSoundBeforeAnyWindowClosesThenEndsTheProgram) {
  TestProgram test;
  test.writeFile(roster::kStudentCountFile, "12\r\n");
  QSignalSpy ended(&test.forms(), &platform::Forms::programEnded);
  mainmenu* menu = test.forms().start<mainmenu>();
  click(menu->AboutButton);
  test.forms().show<shell::Legend>();
  test.forms().open<FirstTime>();  // a hidden window closes too
  test.sound().play("Jolly.WAV");

  SoundAtClose soundAtClose(test.sound());
  for (platform::Form* window : test.forms().openForms()) {
    window->installEventFilter(&soundAtClose);
  }
  click(menu->Exit);
  settle();

  EXPECT_EQ(test.sound().requests(), (QStringList{"play:Jolly.WAV", "stop"}));
  EXPECT_EQ(soundAtClose.seen(), (QStringList{"About after play:Jolly.WAV, stop",
                                              "FirstTime after play:Jolly.WAV, stop",
                                              "Legend after play:Jolly.WAV, stop",
                                              "mainmenu after play:Jolly.WAV, stop"}));
  EXPECT_TRUE(test.forms().openForms().isEmpty());
  EXPECT_EQ(ended.count(), 1);
}

}  // namespace
