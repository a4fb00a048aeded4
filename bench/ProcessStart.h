#pragma once

namespace bench_support {

// The argument that makes the benchmark program a started program instead: it shows its first
// window as the program does (kStartChild menu FOLDER) or one plain window of the main menu's
// size (kStartChild bare FOLDER), and ends at once.
inline constexpr char kStartChild[] = "--start-child";

// Runs the started program; never returns.
[[noreturn]] void runStartChild(int argc, char** argv);

}  // namespace bench_support
