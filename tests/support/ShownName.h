#pragma once

#include <QString>

class QLabel;

namespace testing_support {

// How a name label may show a name: on how many lines at most, in a font of at least how many
// pixels.
struct NameRule {
  int maxLines;
  int smallestPixels;
};

// Checks that `label` shows `name` inside itself, from its first letter: each drawn line fits
// its width, the lines fit its height, the font keeps to the rule, and the lines read the name
// (line breaks aside) to its end, or to a final "…" when `elided`.
void expectShowsName(const QLabel* label, const QString& name, NameRule rule, bool elided);

}  // namespace testing_support
