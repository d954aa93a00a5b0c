// The review panel's geometry and look, the same in every shell: where the panel goes, the graph
// of the game with one bar per move, and each row's cells, its verdict told by a symbol as well as
// by a colour.
#pragma once

#include <string>

#include "frontend/board/game_review.h"
#include "frontend/board/strip_layout.h"

namespace brantic::core {

constexpr int REVIEW_PANEL_WIDTH = 300;   // beside the board
constexpr int REVIEW_PANEL_HEIGHT = 260;  // below it
constexpr int REVIEW_GRAPH_HEIGHT = 96;
constexpr int REVIEW_ROW_HEIGHT = 20;

constexpr Rgb REVIEW_BACKGROUND{248, 248, 248};
constexpr Rgb REVIEW_TEXT{24, 24, 24};
constexpr Rgb REVIEW_MIDDLE_LINE{128, 128, 128};
constexpr Rgb REVIEW_YELLOW_BAR{196, 160, 0};
constexpr Rgb REVIEW_RED_BAR{200, 40, 40};
constexpr Rgb REVIEW_SHOWN_ROW{200, 220, 255};

// A row's verdict, its symbol and word, lies on a chip of the panel's background, so that the
// verdict's colour reads as well on the shown row's highlight as on the other rows.
constexpr int REVIEW_CHIP_PADDING = 4;  // left of the symbol and right of the word
constexpr int REVIEW_CHIP_INSET = 2;    // from the row's top and bottom edges
constexpr int REVIEW_CHIP_RADIUS = 3;

// Below the board on a portrait or narrow window, where a panel beside it would leave the board
// less room than the panel's own width; beside it otherwise.
bool review_panel_below(int window_width, int window_height);

struct VerdictMark {
  const char* symbol;  // read at a glance without the colour: "!", "?!", "?", "??"
  Rgb colour;          // dark enough to read on the panel's background, which its chip gives it
};

VerdictMark verdict_mark(solver::Verdict verdict);

// A row as the list shows it, cell by cell.
struct ReviewRowCells {
  std::string number;   // "9"
  std::string colour;   // "Yellow"
  std::string column;   // "5", counted 1 to 7
  std::string verdict;  // "mistake", or "waiting" while its values are computed
  std::string symbol;   // "?", empty while waiting
  std::string value;    // the value of the move played for its side: "draw", "win in 33"
};

ReviewRowCells review_row_cells(const ReviewRow& row);

// One cell line of the list: "9  Yellow  5  ? mistake  draw".
std::string review_row_line(const ReviewRow& row);

struct BarBox {
  int x, y, width, height;  // height 0: no bar (a draw, or a row still waiting)
};

// The bar of rows[index] in a graph of this size whose middle line lies halfway down: above it
// where yellow wins under perfect play after the move, below where red wins, taller the sooner.
BarBox review_bar_box(const std::vector<ReviewRow>& rows, int index, int graph_width,
                      int graph_height);

// The move index whose bar lies under x in a graph this wide, or -1.
int review_bar_at(int x, int count, int graph_width);

}  // namespace brantic::core
