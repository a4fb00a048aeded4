#pragma once

#include <QString>

namespace platform {

class SaveSteps;

// A save's turn in the program folder. Two copies of the program may share the folder, on one
// computer or over a network share; while one of them saves or tidies the folder, the other waits,
// so that their saves never mix. The turn is a lock on a file of the folder, which the system lets
// go of when the process ends, however it ends. A disk that cannot lock, as some network shares
// cannot, gives every save its turn at once.
class SaveLock {
 public:
  // Waits for the turn as long as the steps say.
  SaveLock(SaveSteps& steps, const QString& folder);
  ~SaveLock();
  SaveLock(const SaveLock&) = delete;
  SaveLock& operator=(const SaveLock&) = delete;

  // Another copy kept its turn for longer than a save waits: this save must not go on.
  bool busy() const { return m_busy; }

 private:
  int m_fd = -1;
  bool m_busy = false;
};

// The file whose lock is the turn, in the program folder. The program never removes it: a copy
// waiting on it would otherwise lock a file that has lost its name while another locks a new one.
extern const char kSaveLockFile[];

}  // namespace platform
