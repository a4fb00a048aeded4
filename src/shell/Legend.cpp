/*
 * Builds the sign-in legend: a notice whose background carries the text, plus the three mark
 * pictures in a column at the left.
 */
#include "shell/Legend.h"

#include "platform/Controls.h"
#include "platform/Program.h"

namespace shell {

Legend::Legend(platform::Program& program)
    : NoticeWindow(program, {QStringLiteral("Legend"), QStringLiteral("Sign In Legend"), 7365,
                             5280, QStringLiteral("Image1"), 2640, 3840}) {
  auto& pictures = program.pictures();
  no1 = platform::addPicture(this, pictures, "no1", "mark-absent", {720, 1320, 510, 465});
  yes1 = platform::addPicture(this, pictures, "yes1", "mark-present", {720, 2160, 510, 465});
  // The object name note(0) stands as given; the picture key mark-note picks the image.
  note0 = platform::addPicture(this, pictures, "note(0)", "mark-note", {720, 2880, 510, 465});
}

}  // namespace shell
