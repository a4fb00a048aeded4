#pragma once

#include "platform/Forms.h"
#include "platform/Program.h"
#include "shell/NoticeWindow.h"

class QLabel;

namespace platform {
class SaveResult;
}

namespace shell {

// Says that a save failed: what was not saved, where, why, and whether anything on disk changed.
class SaveFailed : public NoticeWindow {
  Q_OBJECT

 public:
  struct Explanation {
    QString what;   // "The birthday of %1 was not saved.": "%1" stands for the name
    QString name;   // shortened when it is long
    QString where;  // the file or folder at fault, relative to the program folder, or the roster
                    // row that no longer holds the name; may be empty
    QString why;
    QString onDisk;  // what the failed save changed on disk; empty when it changed nothing
  };

  // The explanation of a save that failed in the file layer.
  static Explanation of(const QString& what, const QString& name,
                        const platform::SaveResult& result);

  explicit SaveFailed(platform::Program& program);

  void explain(const Explanation& explanation);

  // What the notice says, one part a line, before the parts are broken to fit the window.
  const QString& message() const { return m_message; }

  // The kind of save the notice tells of, named by the notice that a save of that kind shows
  // when it works; null before it tells of any.
  const QMetaObject* kind() const { return m_kind; }
  void setKind(const QMetaObject* kind) { m_kind = kind; }

  QLabel* Message;

 private:
  QString m_message;
  const QMetaObject* m_kind = nullptr;
};

// Shows "Not Saved", first closing the notice by which an earlier save of the same kind said it
// had saved: a "Saved!" left standing beside it would tell the opposite.
template <class SavedNotice>
void reportNotSaved(platform::Program& program, const SaveFailed::Explanation& explanation) {
  platform::Forms& forms = program.forms();
  if (SavedNotice* saved = forms.find<SavedNotice>()) {
    forms.unload(saved);
  }
  SaveFailed* notice = forms.show<SaveFailed>();
  notice->explain(explanation);
  notice->setKind(&SavedNotice::staticMetaObject);
}

// Closes the "Not Saved" of an earlier save of the same kind, once a save of that kind has
// worked: left standing, it would tell the opposite. One of another kind still holds.
template <class SavedNotice>
void closeNotSaved(platform::Program& program) {
  platform::Forms& forms = program.forms();
  SaveFailed* notice = forms.find<SaveFailed>();
  if (notice != nullptr && notice->kind() == &SavedNotice::staticMetaObject) {
    forms.unload(notice);
  }
}

// Shows the notice that a save worked, in place of a "Not Saved" of the same kind.
template <class SavedNotice>
void reportSaved(platform::Program& program) {
  closeNotSaved<SavedNotice>(program);
  program.forms().show<SavedNotice>();
}

}  // namespace shell
