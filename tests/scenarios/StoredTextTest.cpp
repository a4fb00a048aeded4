/*
 * Checks that names and switch text read from the roster files are shown as literal characters,
 * never as rich text. Roster entries holding markup are loaded, and the board, the sign-in prompt,
 * the birthday celebration, the editor and the birthday entry are opened. Every label in every
 * open window is painted and must use Qt::PlainText. A recording resource provider shows that no
 * image named in a name was ever fetched.
 */
#include "birthdays/EnterBirthday.h"
#include "birthdays/HappyBirthday.h"
#include "board/Attendance.h"
#include "core/RosterFiles.h"
#include "platform/Form.h"
#include "platform/Forms.h"
#include "platform/Picture.h"
#include "roster/EditRoster.h"
#include "signin/Message2.h"
#include "signin/SignInBoard.h"
#include "support/TestProgram.h"
#include "support/TestRoster.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTextDocument>
#include <QUrl>

namespace {

using namespace testing_support;

// Every resource a text document asks for while the test runs, as an image in a label's text
// would ask for its picture.
class ResourceRequests {
 public:
  ResourceRequests() {
    // The provider is global to all QTextDocuments. It records each URL and returns an empty
    // QVariant, so nothing loads.
    QTextDocument::setDefaultResourceProvider([this](const QUrl& url) {
      m_urls.append(url.toString());
      return QVariant();
    });
  }
  // The provider is reset on destruction because its lambda captures this, and it must not outlive
  // the object.
  ~ResourceRequests() { QTextDocument::setDefaultResourceProvider({}); }
  // Copying is deleted because a copy would not be the object the installed lambda records into.
  ResourceRequests(const ResourceRequests&) = delete;
  ResourceRequests& operator=(const ResourceRequests&) = delete;

  const QStringList& urls() const { return m_urls; }

 private:
  QStringList m_urls;
};

const QString kBold = QStringLiteral("<b>Bo</b>");
// Rendering this as rich text would request the image source, which would show up in urls().
const QString kPicture = QStringLiteral("<img src=/nonexistent>");
const QString kSwitch = QStringLiteral("<b>ON</b>");

// Paints every open window, as the screen would, and checks each label in it shows its text as
// plain characters.
void expectEveryLabelPlain(TestProgram& test) {
  for (platform::Form* window : test.forms().openForms()) {
    // grab() paints the window, which is when a rich-text label would lay out its text and request
    // images.
    window->grab();
    for (const QLabel* label : window->findChildren<QLabel*>()) {
      EXPECT_EQ(label->textFormat(), Qt::PlainText)
          << window->objectName().toStdString() << " " << label->objectName().toStdString();
    }
  }
}

TEST(StoredText, NamesShowAsWrittenOnTheBoardThePromptAndTheCelebration) {
  ResourceRequests requests;
  TestProgram test;
  test.clock().setToday(QDate(2026, 5, 4));
  writeRoster(test, classOf({kBold, kPicture, "Cy"}, "ON"));
  // A birthday of May 4 for slot 2 matches the set date, so dropping that tag also opens
  // HappyBirthday.
  test.writeFile("StudentBday2.txt", "May\r\n4\r\n");
  auto* board = test.forms().show<board::Attendance>();
  expectEveryLabelPlain(test);
  EXPECT_EQ(board->TagLabel[1]->text(), kBold);
  EXPECT_EQ(board->TagLabel[2]->text(), kPicture);

  dragTag(*board, 2, kInsideZone);
  auto* prompt = test.forms().find<signin::Message2>();
  auto* celebration = test.forms().find<birthdays::HappyBirthday>();
  ASSERT_NE(prompt, nullptr);
  ASSERT_NE(celebration, nullptr);
  EXPECT_EQ(prompt->NameLBL->text(), kPicture);
  EXPECT_EQ(celebration->StudentNameLBL->text(), kPicture);
  expectEveryLabelPlain(test);
  EXPECT_EQ(requests.urls(), QStringList());
}

TEST(StoredText, TheEditorLeavesASwitchOfMarkupUnsetAndTheEntryShowsTheNameAsWritten) {
  ResourceRequests requests;
  TestProgram test;
  writeRoster(test, classOf({kBold, kPicture}, kSwitch.toUtf8()));
  auto* editor = test.forms().show<roster::EditRoster>();
  // The switch file holds markup, so the label shows it literally, and neither MsgON nor MsgOFF is
  // shown because the value is neither ON nor OFF.
  EXPECT_EQ(editor->MsgStatusLBL->text(), kSwitch);
  EXPECT_TRUE(editor->MsgON->isHidden());
  EXPECT_TRUE(editor->MsgOFF->isHidden());
  expectEveryLabelPlain(test);

  // S(2) opens the birthday entry for slot 2, whose stored name is the image tag.
  click(editor->S(2));
  auto* entry = test.forms().find<birthdays::EnterBirthday>();
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->StudentNameLBL->text(), kPicture);
  expectEveryLabelPlain(test);
  EXPECT_EQ(requests.urls(), QStringList());
}

}  // namespace
