// The analysis strip's geometry and look, the same in every shell: one mark per column, centred
// on the column and growing with it, the strip with them; told apart by shape and text as well
// as by colour, in colours that stay apart for red-green colour blindness; a frame around the
// hint.
#pragma once

#include <string>

#include "frontend/board/column_marks.h"

namespace brantic::core {

// The strip's height over narrow columns, and the least it has.
constexpr int STRIP_HEIGHT = 48;
constexpr int STRIP_HINT_GAP = 2;  // the hint's frame lies this far outside the mark's box
constexpr int STRIP_HINT_WIDTH = 2;
// The hint's frame stays inside the strip.
constexpr int STRIP_MARK_TOP = STRIP_HINT_GAP + STRIP_HINT_WIDTH;
// The largest mark over narrow columns: wider columns grow it up to STRIP_MARK_LARGEST, at
// STRIP_MARK_SHARE percent of the column's width, which reads well on a large board.
constexpr int STRIP_MARK_MAX = STRIP_HEIGHT - 2 * STRIP_MARK_TOP;
constexpr int STRIP_MARK_LARGEST = 96;
constexpr int STRIP_MARK_SHARE = 50;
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

// The side of a mark over a column this wide: the column less a margin up to STRIP_MARK_MAX,
// then the larger of STRIP_MARK_MAX and the column's share, up to STRIP_MARK_LARGEST.
int mark_size(int column_width);

// The strip's height over a board this wide: its marks with the hint's frame, at least
// STRIP_HEIGHT.
int strip_height(int board_width);

// The strip's height in an area that holds the strip and, under it, the board (board_rect of
// the rest): the height whose board is the largest that still leaves room for its strip. A
// function of the area alone, so that laying the area out again gives the same strip.
int strip_height_in_area(int width, int height);

// The square the column's mark fills, for a board whose left edge and width are given.
MarkBox mark_box(int column, int board_x, int board_width);

// The mark's word, or its first letter when the box is too small for the word.
std::string mark_text(Mark mark, int box_size);

}  // namespace brantic::core
