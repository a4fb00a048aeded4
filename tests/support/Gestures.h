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

}  // namespace testing_support
