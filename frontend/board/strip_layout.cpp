#include "frontend/board/strip_layout.h"

#include <algorithm>
#include <cctype>

#include "frontend/board/board_geometry.h"

namespace brantic::core {

MarkStyle mark_style(Mark mark) {
  switch (mark) {
    case Mark::win:
      return {MarkShape::disc, {0, 114, 178}, {255, 255, 255}, "win"};
    case Mark::draw:
      return {MarkShape::square, {220, 220, 220}, {0, 0, 0}, "draw"};
    case Mark::loss:
      return {MarkShape::diamond, {230, 159, 0}, {0, 0, 0}, "loss"};
    case Mark::undecided:
      return {MarkShape::ring, {170, 170, 170}, {255, 255, 255}, "?"};
    default:
      // The empty word makes mark_text return no text.
      return {MarkShape::none, STRIP_BACKGROUND, STRIP_BACKGROUND, ""};
  }
}

int mark_size(int column_width) {
  const int narrow = column_width - 4;
  if (narrow < STRIP_MARK_MAX) return std::max(1, narrow);
  return std::max(STRIP_MARK_MAX,
                  std::min(column_width * STRIP_MARK_SHARE / 100, STRIP_MARK_LARGEST));
}

int strip_height(int board_width) {
  return std::max(STRIP_HEIGHT, mark_size(board_width / COLUMNS) + 2 * STRIP_MARK_TOP);
}

int strip_height_in_area(int width, int height) {
  const auto wanted = [&](int strip) {
    return strip_height(board_rect(width, height - strip).width);
  };
  // The strip a board wants shrinks as the strip above it grows: the tallest strip no taller
  // than its board wants is found going up from the least. The strip its board wants is then
  // drawn, never shorter than its marks.
  int strip = STRIP_HEIGHT;
  while (strip + 1 <= wanted(strip + 1)) ++strip;
  return wanted(strip);
}

MarkBox mark_box(int column, int board_x, int board_width) {
  const int column_width = board_width / COLUMNS;
  const int size = mark_size(column_width);
  return {board_x + column * column_width + (column_width - size) / 2, STRIP_MARK_TOP, size};
}

std::string mark_text(Mark mark, int box_size) {
  const std::string word = mark_style(mark).word;
  if (box_size >= STRIP_WORD_MIN_SIZE || word.empty()) return word;
  // toupper is undefined for negative char values, hence the unsigned cast.
  return std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(word[0]))));
}

}  // namespace brantic::core
