#pragma once

#include <array>

namespace board {

// Each column of the list panel holds this many rows: a class of up to fifteen needs only the
// first column, so the board can be narrower.
inline constexpr int kRowsPerListColumn = 15;

// The teacher's list panel: two columns of fifteen rows, one row per Slot. Column 1 keeps the
// order the board was always drawn in; column 2 runs Slots 16 to 30. Each row place has its own
// note mark, numbered by place and not by Slot, so the last row of column 2 holds note(15).
struct ListRow {
  int slot;
  int column;  // 1 or 2
  double plateTop;
  double labelTop;
  double markTop;  // the present and absent marks
  int note;        // index of the note mark at this place
  double noteTop;
};

struct ListColumn {
  double plateLeft;  // the plate and the name label
  double presentLeft;  // the present and note marks
  double absentLeft;
};

inline constexpr std::array<ListColumn, 2> kListColumns{{
    {11880, 13920, 14520},
    {15120, 17160, 17760},
}};

// Top to bottom, column 1 first.
inline constexpr std::array<ListRow, 30> kListRows{{
    {1, 1, 920, 960, 920, 0, 915},       {4, 1, 1440, 1560, 1440, 1, 1440},
    {10, 1, 1960, 2040, 1960, 2, 1965},  {8, 1, 2480, 2520, 2480, 3, 2475},
    {6, 1, 3000, 3120, 3000, 4, 3000},   {14, 1, 3525, 3600, 3525, 5, 3525},
    {9, 1, 4035, 4080, 4035, 6, 4035},   {3, 1, 4560, 4680, 4560, 7, 4560},
    {12, 1, 5075, 5160, 5075, 8, 5070},  {13, 1, 5595, 5640, 5595, 9, 5595},
    {5, 1, 6120, 6240, 6120, 10, 6120},  {11, 1, 6645, 6720, 6645, 11, 6645},
    {2, 1, 7155, 7200, 7155, 12, 7155},  {7, 1, 7680, 7800, 7680, 13, 7680},
    {15, 1, 8205, 8280, 8205, 14, 8205}, {16, 2, 920, 960, 920, 16, 915},
    {17, 2, 1440, 1440, 1440, 17, 1440}, {18, 2, 1960, 2040, 1960, 18, 1965},
    {19, 2, 2480, 2520, 2480, 19, 2475}, {20, 2, 3000, 3120, 3000, 20, 3000},
    {21, 2, 3525, 3600, 3525, 21, 3525}, {22, 2, 4035, 4080, 4035, 22, 4035},
    {23, 2, 4560, 4680, 4560, 23, 4560}, {24, 2, 5075, 5160, 5075, 24, 5070},
    {25, 2, 5595, 5640, 5595, 25, 5595}, {26, 2, 6120, 6240, 6120, 26, 6120},
    {27, 2, 6645, 6720, 6645, 27, 6645}, {28, 2, 7155, 7200, 7155, 28, 7155},
    {29, 2, 7680, 7800, 7680, 29, 7680}, {30, 2, 8205, 8280, 8205, 15, 8205},
}};

}  // namespace board
