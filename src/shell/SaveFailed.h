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
    QString where;  // the file or folder at fault, relative to the program folder; may be empty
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

  QLabel* Message;

 private:
  QString m_message;
};

// Shows "Not Saved", first closing the notice by which an earlier save of the same kind said it
// had saved: a "Saved!" left standing beside it would tell the opposite.
template <class SavedNotice>
void reportNotSaved(platform::Program& program, const SaveFailed::Explanation& explanation) {
  platform::Forms& forms = program.forms();
  if (SavedNotice* saved = forms.find<SavedNotice>()) {
    forms.unload(saved);
  }
  forms.show<SaveFailed>()->explain(explanation);
}

}  // namespace shell
