#pragma once

#include <QString>

#include <cstddef>
#include <optional>

// The rule the roster editor keeps on its student count box, as plain functions over the text.
namespace roster {

// A class has at most this many students, each in a slot of its own, 1 to 30.
constexpr int kMaxStudents = 30;

// The size of an array indexed by slot, 1 to 30, whose element 0 is unused.
constexpr std::size_t kSlotArraySize = kMaxStudents + 1;

// Whether the count box may keep this text: empty, or one or two of the digits "0" to "9" with a
// value of at most 30 ("00" to "30", a leading zero allowed). Any other text is emptied as a whole.
bool CountBoxKeeps(const QString& text);

// The class size a count text names: exactly "0" to "30", compared as text with no trimming and
// no reading as a number, so "05", " 5" and "31" name no class size at all.
std::optional<int> classSizeOf(const QString& count);

// The number of rows a count text shows: K only for "1" to "30" written exactly so, with no
// leading zero, sign or blank. Every other text ("", "0", "05", ...) leaves the rows alone.
std::optional<int> RowsShownFor(const QString& text);

}  // namespace roster
