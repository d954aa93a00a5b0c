#include "frontend/board/review_panel_layout.h"

#include <algorithm>
#include <cmath>

namespace brantic::core {

bool review_panel_below(int window_width, int window_height) {
  return window_width < window_height || window_width < 2 * REVIEW_PANEL_WIDTH;
}

VerdictMark verdict_mark(solver::Verdict verdict) {
  switch (verdict) {
    case solver::Verdict::best:
      return {"!", {30, 110, 40}};
    case solver::Verdict::inaccuracy:
      return {"?!", {140, 100, 0}};
    case solver::Verdict::mistake:
      return {"?", {190, 80, 0}};
    case solver::Verdict::blunder:
      return {"??", {180, 20, 20}};
  }
  return {"", REVIEW_TEXT};
}

ReviewRowCells review_row_cells(const ReviewRow& row) {
  // Built whole rather than assigned cell by cell, which GCC 12 warns about wrongly.
  if (row.waiting) {
    return {std::to_string(row.number),
            colour_name(row.colour),
            std::to_string(row.column + 1),
            "waiting",
            "",
            ""};
  }
  return {std::to_string(row.number),       colour_name(row.colour),
          std::to_string(row.column + 1),   solver::verdict_word(row.verdict),
          verdict_mark(row.verdict).symbol, value_words(row.played)};
}

std::string review_row_line(const ReviewRow& row) {
  const ReviewRowCells cells = review_row_cells(row);
  std::string line = cells.number + "  " + cells.colour + "  " + cells.column + "  ";
  if (row.waiting) return line + "waiting...";
  return line + cells.symbol + ' ' + cells.verdict + "  " + cells.value;
}

BarBox review_bar_box(const std::vector<ReviewRow>& rows, int index, int graph_width,
                      int graph_height) {
  const int count = static_cast<int>(rows.size());
  if (index < 0 || index >= count) return {0, 0, 0, 0};
  const int left = static_cast<int>(index * 1LL * graph_width / count);
  const int right = static_cast<int>((index + 1) * 1LL * graph_width / count);
  // A gap between bars wherever there is room for one.
  const int width = std::max(1, right - left - (right - left >= 4 ? 1 : 0));
  const int middle = graph_height / 2;
  const double share = bar_height(rows[static_cast<std::size_t>(index)]);
  // A bar that is there at all is at least a pixel tall.
  const int height =
      share == 0 ? 0 : std::max(1, static_cast<int>(std::lround(std::abs(share) * middle)));
  return {left, share > 0 ? middle - height : middle, width, height};
}

int review_bar_at(int x, int count, int graph_width) {
  if (count <= 0 || graph_width <= 0 || x < 0 || x >= graph_width) return -1;
  return static_cast<int>(x * 1LL * count / graph_width);
}

}  // namespace brantic::core
