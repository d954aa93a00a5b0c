// The text inside a mark: its word (or first letter), with the distance under it where the box
// has room ("..." while it is searched), at the largest font size that keeps every line inside
// the mark's shape. The shells
// draw the lines centred in the box, one under the other, each line as high as the font size.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "frontend/board/strip_layout.h"

namespace brantic::core {

constexpr int LABEL_FONT_MAX = 28;  // pixels, in the largest mark
constexpr int LABEL_FONT_MIN = 8;
// Boxes this large or larger show a win's or a loss's distance under the word.
constexpr int LABEL_DISTANCE_MIN_SIZE = 32;

// Under a win or a loss whose distance is still being searched; plain dots, which every shell's
// font draws.
inline constexpr const char* DISTANCE_PENDING = "...";

struct MarkLabel {
  std::vector<std::string> lines;  // empty: no text
  int font_pixels;                 // the size to try first; fitting may make it smaller
};

// distance: a win's or a loss's distance, 0 while it is searched; 0 for the other marks.
MarkLabel mark_label(Mark mark, int distance, int box_size);

// The widest text a block of text_height pixels may take, centred in the shape of a box of this
// size, one pixel clear of its edge.
int text_width_in_shape(MarkShape shape, int box_size, int text_height);

// A line's width in pixels as the shell's bold font draws it at this size.
using TextMeasure = std::function<int(const std::string& line, int font_pixels)>;

// The label as drawn: at the largest size, from the label's down to LABEL_FONT_MIN, at which
// every line fits inside the shape; without the distance when the two lines fit at no size; at
// the least size when even the word alone does not fit.
MarkLabel fit_label(MarkLabel label, MarkShape shape, int box_size, const TextMeasure& measure);

}  // namespace brantic::core
