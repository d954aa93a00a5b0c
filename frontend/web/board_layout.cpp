// The core's layouts for the page's painters, which redraw on the page's own thread whenever the
// board area changes size: pure computations that touch nothing the window thread uses.
#include <emscripten/emscripten.h>

#include <string>

#include "frontend/board/mark_label.h"
#include "frontend/board/stone_layout.h"
#include "frontend/board/strip_layout.h"

// cells: the 42 cells as the program gave them; width and height: the board area. out: the
// board's rectangle and the background picture's (x, y, width, height each), then four ints
// (x, y, size, colour) per stone. Returns the number of stones.
extern "C" EMSCRIPTEN_KEEPALIVE int web_board_layout(const int* cells, int width, int height,
                                                     int* out) {
  using namespace brantic::core;
  const BoardRect board = board_rect(width, height);
  const BoardRect picture = background_rect(board);
  for (const BoardRect& rect : {board, picture}) {
    *out++ = rect.x;
    *out++ = rect.y;
    *out++ = rect.width;
    *out++ = rect.height;
  }
  BoardGrid grid;
  for (int i = 0; i < CELLS; ++i) grid.cells[i] = cells[i];
  int count = 0;
  for_each_stone(grid, board, [&](const PlacedStone& stone) {
    int* slot = out + 4 * count++;
    slot[0] = stone.x;
    slot[1] = stone.y;
    slot[2] = stone.size;
    slot[3] = stone.colour;
  });
  return count;
}

// The square of a column's mark on the strip: out holds x, y and size.
extern "C" EMSCRIPTEN_KEEPALIVE void web_mark_box(int column, int board_x, int board_width,
                                                  int* out) {
  const brantic::core::MarkBox box = brantic::core::mark_box(column, board_x, board_width);
  out[0] = box.x;
  out[1] = box.y;
  out[2] = box.size;
}

// The strip's height in the area it shares with the board under it (strip_height_in_area).
extern "C" EMSCRIPTEN_KEEPALIVE int web_strip_height_in_area(int width, int height) {
  return brantic::core::strip_height_in_area(width, height);
}

// The mark's text in a box of this size: the font size in pixels, then each line after a
// newline, fitted inside the mark's shape; valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* web_mark_label(int mark, int distance, int box_size) {
  using namespace brantic::core;
  const Mark kind = static_cast<Mark>(mark);
  // The page's bold sans-serif runs about six tenths of its size per letter.
  const TextMeasure measure = [](const std::string& line, int font_pixels) {
    return static_cast<int>(line.size()) * font_pixels * 6 / 10;
  };
  const MarkLabel label =
      fit_label(mark_label(kind, distance, box_size), mark_style(kind).shape, box_size, measure);
  static std::string text;
  text = std::to_string(label.font_pixels);
  for (const std::string& line : label.lines) text += "\n" + line;
  return text.c_str();
}
