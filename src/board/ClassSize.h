#pragma once

#include "roster/StudentCountRule.h"

namespace board {

inline constexpr int kSlots = roster::kMaxStudents;

// The board reads the class size from the count file by the roster's own rule.
using roster::classSizeOf;

}  // namespace board
