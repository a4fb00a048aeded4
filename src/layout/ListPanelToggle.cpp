#include "layout/ListPanelToggle.h"

#include "board/Attendance.h"
#include "core/ListPanel.h"
#include "core/StudentCountRule.h"
#include "platform/PictureButton.h"

#include <QLineEdit>

namespace layout {

namespace {
// Outer widths: everything left of the panel; with the panel's first column; with both.
constexpr double kPanelHiddenWidth = 11805;
// Slightly narrower than the widths the board opens with (15160 and 18405) on purpose: Show
// has always given these. Do not make the pairs equal.
constexpr double kFirstColumnWidth = 15150;
constexpr double kBothColumnsWidth = 18375;
}  // namespace

void HideButtonClick(board::Attendance& board) {
  board.HideButton->hide();
  board.ShowButton->show();
  board.setOuterWidthTwips(kPanelHiddenWidth);
}

void ShowButtonClick(board::Attendance& board) {
  board.HideButton->show();
  board.ShowButton->hide();
  // A class of 0, or a count that is no class size, keeps whatever width the board has.
  const int classSize = roster::classSizeOf(board.StudentNum->text()).value_or(0);
  if (classSize >= 1) {
    board.setOuterWidthTwips(classSize <= board::kRowsPerListColumn ? kFirstColumnWidth
                                                                   : kBothColumnsWidth);
  }
}

}  // namespace layout
