#pragma once

namespace bench_support {

// The argument that makes the benchmark program a started program instead: it shows its first
// window as the program does (kStartChild menu FOLDER), one plain window of the main menu's size
// (kStartChild bare FOLDER), or the board after the teacher's Take (kStartChild board FOLDER).
// It ends as soon as that window is on screen, writing its resident memory in kilobytes.
// (kStartChild take FOLDER WAIT_MS) is the board after a click on Take that comes WAIT_MS after
// the menu has rendered the board's pictures; it writes the microseconds from the click to the
// board on screen after its memory.
inline constexpr char kStartChild[] = "--start-child";

// Runs the started program; never returns.
[[noreturn]] void runStartChild(int argc, char** argv);

}  // namespace bench_support
