/*
 * Gives the shells each mark's look, place and text; the word in mark_style is also the source of
 * mark_text.
 */
#include "frontend/board/strip_layout.h"

#include <algorithm>
#include <cctype>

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

MarkBox mark_box(int column, int board_x, int board_width) {
  const int column_width = board_width / COLUMNS;
  // A board 350 wide has columns of 50: 46 is cut to 40, and column 2 starts at board_x + 105. At
  // 210 the size is 26. The lower bound keeps it positive for columns under 5 pixels.
  const int size = std::max(1, std::min(column_width - 4, STRIP_MARK_MAX));
  return {board_x + column * column_width + (column_width - size) / 2, STRIP_MARK_TOP, size};
}

std::string mark_text(Mark mark, int box_size) {
  const std::string word = mark_style(mark).word;
  if (box_size >= STRIP_WORD_MIN_SIZE || word.empty()) return word;
  // toupper is undefined for negative char values, hence the unsigned cast.
  return std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(word[0]))));
}

}  // namespace brantic::core
