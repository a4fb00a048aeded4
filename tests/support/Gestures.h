#pragma once

#include <functional>
#include <vector>

class QWidget;

namespace testing_support {

// A way of pressing and letting go of the mouse over a control, as real mouse events, and
// whether a button would take it as a click.
struct Gesture {
  const char* what;
  std::function<void(QWidget* control)> perform;
  bool clicks;
};

// Clicks and near misses: a plain click, a press dragged off and back, a release with no press
// before it, a press dragged off, a release after a press elsewhere, the right button.
const std::vector<Gesture>& clickGestures();

// A quick double click in the middle of a control, with the events Qt delivers for one: a press
// and a release, then a double-click event in place of the second press, and its release. The
// work of the first click is done before the second half comes, and Qt tells a double click by
// time and place alone: the second half goes to whatever is under the same point of the screen
// by then, in the active window, which is the one in front, or where the point is off that one,
// in the program's window that the point is on.
void doubleClick(QWidget* control);

}  // namespace testing_support
