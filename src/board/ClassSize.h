#pragma once

#include <QString>

#include <optional>

namespace board {

inline constexpr int kSlots = 30;

// The class size a count text names: exactly "0" to "30", compared as text with no trimming and
// no reading as a number, so "05", " 5" and "31" name no class size at all.
std::optional<int> classSizeOf(const QString& count);

}  // namespace board
