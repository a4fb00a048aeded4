#pragma once

#include <QPoint>

#include <optional>
#include <span>

namespace layout {

// One row of the tag places: where tag `tag` stands (Left and Top of its container, in twips)
// for every class size from `firstClassSize` to `lastClassSize`.
struct TagPlace {
  int tag;
  int firstClassSize;
  int lastClassSize;
  int left;
  int top;
};

// Small classes stand beside and above the Present Box; larger ones add rows above it and tags
// along the bottom; from 24 students on, one arrangement rings the box for every class size.
std::span<const TagPlace> tagLayout();

// Where tag `tag` stands for a class of `classSize`; none for a tag beyond the class.
std::optional<QPoint> tagPlace(int classSize, int tag);

}  // namespace layout
