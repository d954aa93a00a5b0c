#include "frontend/win32/review_graph.h"

#include "frontend/board/review_panel_layout.h"
#include "frontend/win32/gdi_colour.h"

namespace brantic::win32 {

namespace {

constexpr int SYMBOL_PIXELS = 11;
constexpr int SYMBOL_BOX_WIDTH = 16;

void fill(HDC dc, const RECT& area, core::Rgb rgb) {
  HBRUSH brush = CreateSolidBrush(colour_ref(rgb));
  FillRect(dc, &area, brush);
  DeleteObject(brush);
}

RECT rect_of(const Box& box) {
  return {box.x, box.y, box.x + box.width, box.y + box.height};
}

// Above a bar that rises from the middle line (or over the line where there is no bar), below
// one that falls from it; where the graph has no room left there, just across the line.
void draw_symbol(HDC dc, const Box& graph, const core::BarBox& bar, solver::Verdict verdict) {
  const core::VerdictMark mark = core::verdict_mark(verdict);
  const int middle = graph.height / 2;
  const int over_line = middle - SYMBOL_PIXELS - 1;
  const int under_line = middle + 2;
  int top = 0;
  if (bar.height > 0 && bar.y >= middle) {
    top = bar.y + bar.height + 1;
    if (top + SYMBOL_PIXELS > graph.height) top = over_line;
  } else {
    top = bar.y - SYMBOL_PIXELS - 1;
    if (top < 0) top = under_line;
  }
  const int centre = graph.x + bar.x + bar.width / 2;
  RECT area{centre - SYMBOL_BOX_WIDTH / 2, graph.y + top, centre + SYMBOL_BOX_WIDTH / 2,
            graph.y + top + SYMBOL_PIXELS};
  SetTextColor(dc, colour_ref(mark.colour));
  DrawTextA(dc, mark.symbol, -1, &area, DT_CENTER | DT_SINGLELINE | DT_NOCLIP);
}

void draw_graph(HDC dc, const Box& graph, const core::GameReview& review) {
  const auto& rows = review.rows;
  const int count = static_cast<int>(rows.size());
  if (review.shown_move > 0 && review.shown_move <= count) {
    const core::BarBox shown =
        core::review_bar_box(rows, review.shown_move - 1, graph.width, graph.height);
    fill(dc, {graph.x + shown.x, graph.y, graph.x + shown.x + shown.width, graph.y + graph.height},
         core::REVIEW_SHOWN_ROW);
  }
  const int middle = graph.y + graph.height / 2;
  for (int i = 0; i < count; ++i) {
    const core::BarBox bar = core::review_bar_box(rows, i, graph.width, graph.height);
    if (bar.height == 0) continue;
    const int top = graph.y + bar.y;
    fill(dc, {graph.x + bar.x, top, graph.x + bar.x + bar.width, top + bar.height},
         top < middle ? core::REVIEW_YELLOW_BAR : core::REVIEW_RED_BAR);
  }
  fill(dc, {graph.x, middle, graph.x + graph.width, middle + 1}, core::REVIEW_MIDDLE_LINE);

  HFONT font = CreateFontA(-SYMBOL_PIXELS, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, ANSI_CHARSET,
                           OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                           DEFAULT_PITCH | FF_SWISS, "Tahoma");
  HGDIOBJ old_font = SelectObject(dc, font);
  SetBkMode(dc, TRANSPARENT);
  for (int i = 0; i < count; ++i) {
    const core::ReviewRow& row = rows[static_cast<std::size_t>(i)];
    if (row.waiting) continue;
    if (row.verdict != solver::Verdict::mistake && row.verdict != solver::Verdict::blunder)
      continue;
    draw_symbol(dc, graph, core::review_bar_box(rows, i, graph.width, graph.height), row.verdict);
  }
  SelectObject(dc, old_font);
  DeleteObject(font);
}

}  // namespace

void draw_review_panel(BoardView& board, const ReviewView& review) {
  // A panel giving way to the board has no place.
  if (!board.back_dc || !review.shown || review.place.panel == Box{}) return;
  const ReviewPlace& place = review.place;
  fill(board.back_dc, rect_of(place.panel), core::REVIEW_BACKGROUND);
  draw_graph(board.back_dc, place.graph, review.review);
}

int review_move_at(const ReviewView& review, int x, int y) {
  const Box& graph = review.place.graph;
  if (!review.shown || !graph.contains(x, y)) return 0;
  const int count = static_cast<int>(review.review.rows.size());
  return core::review_bar_at(x - graph.x, count, graph.width) + 1;
}

}  // namespace brantic::win32
