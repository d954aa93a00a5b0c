// The core's review panel layout for the page's painter (review.js), which redraws the graph on
// the page's own thread whenever the panel changes size: pure computations on the rows the page
// was given, touching nothing the window thread uses.
#include <emscripten/emscripten.h>

#include <vector>

#include "frontend/board/review_panel_layout.h"
#include "frontend/web/review_row_fields.h"

// Whether the panel goes below the board in a game area of this size rather than beside it.
extern "C" EMSCRIPTEN_KEEPALIVE int web_review_panel_below(int width, int height) {
  return brantic::core::review_panel_below(width, height) ? 1 : 0;
}

// fields: count rows of REVIEW_ROW_FIELDS ints each, as the review gave them. out: each row's
// bar in a graph of this size, four ints (x, y, width, height; height 0 for no bar).
extern "C" EMSCRIPTEN_KEEPALIVE void web_review_bars(const int* fields, int count, int width,
                                                     int height, int* out) {
  using namespace brantic;
  std::vector<core::ReviewRow> rows;
  for (int i = 0; i < count; ++i)
    rows.push_back(web::review_row_from_fields(fields + i * web::REVIEW_ROW_FIELDS));
  for (int i = 0; i < count; ++i) {
    const core::BarBox box = core::review_bar_box(rows, i, width, height);
    *out++ = box.x;
    *out++ = box.y;
    *out++ = box.width;
    *out++ = box.height;
  }
}

// The index of the row whose bar lies under x in a graph this wide, or -1.
extern "C" EMSCRIPTEN_KEEPALIVE int web_review_bar_at(int x, int count, int width) {
  return brantic::core::review_bar_at(x, count, width);
}
