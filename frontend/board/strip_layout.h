// The analysis strip's geometry and look, the same in every shell: one mark per column, centred
// on the column and growing with it up to the strip's height, told apart by shape and text as
// well as by colour, in colours that stay apart for red-green colour blindness; a frame around
// the hint.
#pragma once

#include <string>

#include "frontend/board/column_marks.h"

namespace brantic::core {

constexpr int STRIP_HEIGHT = 48;
constexpr int STRIP_HINT_GAP = 2;  // the hint's frame lies this far outside the mark's box
constexpr int STRIP_HINT_WIDTH = 2;
// The hint's frame stays inside the strip.
constexpr int STRIP_MARK_TOP = STRIP_HINT_GAP + STRIP_HINT_WIDTH;
constexpr int STRIP_MARK_MAX = STRIP_HEIGHT - 2 * STRIP_MARK_TOP;
constexpr int STRIP_WORD_MIN_SIZE = 30;  // smaller boxes hold the word's first letter
constexpr int STRIP_RING_WIDTH = 3;

struct Rgb {
  int red, green, blue;
};

constexpr Rgb STRIP_BACKGROUND{64, 64, 64};
constexpr Rgb STRIP_HINT_FRAME{240, 228, 66};

// ring: an outline whose inside shows the strip.
enum class MarkShape { none, disc, square, diamond, ring };

struct MarkStyle {
  MarkShape shape;
  Rgb fill;
  Rgb text;
  const char* word;
};

MarkStyle mark_style(Mark mark);

struct MarkBox {
  int x, y, size;
};

// The square the column's mark fills, for a board whose left edge and width are given.
MarkBox mark_box(int column, int board_x, int board_width);

// The mark's word, or its first letter when the box is too small for the word.
std::string mark_text(Mark mark, int box_size);

}  // namespace brantic::core
