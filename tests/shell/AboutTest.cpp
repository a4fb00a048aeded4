/*
 * Checks the About box's two link labels. Each click opens its address through test.links(), which
 * records it, and only a full press and release on the label counts. A double click opens once,
 * and the maker's link points at a local HTML file in the program folder. Exit closes the box and
 * leaves the menu as it was.
 */
#include "core/RosterFiles.h"
#include "platform/PictureButton.h"
#include "shell/About.h"
#include "shell/AboutLinks.h"
#include "shell/mainmenu.h"
#include "platform/PictureButton.h"
#include "support/Gestures.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>

namespace {

using testing_support::click;
using testing_support::settle;
using testing_support::TestProgram;

TEST(About, EachClickOnALinkOpensItsConfiguredAddressAgain) {
  TestProgram test;
  test.writeFile(roster::kStudentCountFile, "12\r\n");
  auto* menu = test.forms().start<shell::mainmenu>();
  click(menu->AboutButton);
  // Clicking About twice still leaves exactly two open forms: the menu and one About box.
  click(menu->AboutButton);
  auto* about = test.forms().find<shell::About>();
  ASSERT_NE(about, nullptr);
  EXPECT_EQ(test.forms().openForms().size(), 2);

  click(about->Label1);
  click(about->LinkToSite);
  click(about->Label1);
  // The maker's page is expected as a local file URL inside the test's program folder.
  const QUrl page = QUrl::fromLocalFile(QDir(test.folder()).filePath("Kestrova.html"));
  EXPECT_EQ(test.links().opened(),
            (QList<QUrl>{shell::soundProviderAddress(), page, shell::soundProviderAddress()}));
  // This pins the address soundProviderAddress() returns, so a change to that setting fails here.
  EXPECT_EQ(shell::soundProviderAddress(), QUrl("https://www.python.org/"));
  EXPECT_TRUE(about->isVisible());
}

TEST(About, ALinkOpensOnAPressAndReleaseOnItOnly) {
  // Each gesture's clicks flag says whether it should count as a click, and therefore whether one
  // link is expected.
  for (const auto& gesture : testing_support::clickGestures()) {
    for (const char* link : {"Label1", "LinkToSite"}) {
      TestProgram test;
      auto* about = test.forms().show<shell::About>();
      gesture.perform(about->findChild<QLabel*>(link));
      EXPECT_EQ(test.links().opened().size(), gesture.clicks ? 1 : 0)
          << link << ": " << gesture.what;
      // The pointing-hand cursor marks each label as a link.
      EXPECT_EQ(about->findChild<QLabel*>(link)->cursor().shape(), Qt::PointingHandCursor);
    }
  }
}

TEST(About, ADoubleClickOnALinkOpensItOnce) {
  for (const char* link : {"Label1", "LinkToSite"}) {
    TestProgram test;
    auto* about = test.forms().show<shell::About>();
    // A double click delivers two presses, yet the link must open only once.
    testing_support::doubleClick(about->findChild<QLabel*>(link));
    EXPECT_EQ(test.links().opened().size(), 1) << link;
  }
}

// The maker's page is a file shipped beside the program, not a site on the web.
TEST(About, TheMakersLinkSaysItOpensThePageBesideTheProgram) {
  TestProgram test;
  auto* about = test.forms().show<shell::About>();
  EXPECT_EQ(about->LinkToSite->text(), "Open the Kestrova page: Kestrova.html");
  click(about->LinkToSite);
  ASSERT_EQ(test.links().opened().size(), 1);
  EXPECT_EQ(test.links().opened().first().fileName(), "Kestrova.html");
  EXPECT_TRUE(test.links().opened().first().isLocalFile());
}

TEST(About, ExitClosesTheAboutBoxAndLeavesTheMenuAlone) {
  TestProgram test;
  test.writeFile(roster::kStudentCountFile, "12\r\n");
  auto* menu = test.forms().start<shell::mainmenu>();
  click(menu->AboutButton);
  click(test.forms().find<shell::About>()->ExitButton);
  settle();
  EXPECT_EQ(test.forms().find<shell::About>(), nullptr);
  EXPECT_TRUE(menu->isVisible());
  // Exit itself opens no link.
  EXPECT_TRUE(test.links().opened().isEmpty());
}

}  // namespace
