// Where the board area and the review panel's parts go in the main window's client area: the
// panel beside the board between the toolbar band and the status bar, or below the board, above
// the status bar, on a narrow or portrait client area.
#pragma once

#include "frontend/win32/window_frame.h"

namespace brantic::win32 {

struct Box {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool contains(int px, int py) const {
    return px >= x && px < x + width && py >= y && py < y + height;
  }
  bool operator==(const Box&) const = default;
};

// The panel's parts, in client coordinates: the graph of the game at its top, the summary at its
// foot and the list of moves between them. All empty while the panel is hidden.
struct ReviewPlace {
  bool below = false;
  Box panel;
  Box graph;
  Box list;
  Box summary;
  bool operator==(const ReviewPlace&) const = default;
};

struct ClientSplit {
  int board_width;   // the board area's, as BoardView keeps it: the client width left of the panel
  int board_height;  // below the bands, down to the panel or the client's foot
  bool panel_below;
  Box panel;  // empty while the panel is hidden
};

// What lies above the board area: the toolbar's band, below which a panel beside the board starts
// too, and the strip over the board; each 0 where it is not laid out.
struct Bands {
  int toolbar = TOOLBAR_HEIGHT;
  int strip = 0;
};

// The margin inside the panel around and between its parts.
constexpr int REVIEW_PANEL_PADDING = 4;

// The client area of this size split between the board and, when placed, the review panel.
ClientSplit split_client(int width, int height, Bands bands, int status_height, bool review_placed);

// The width of the panel's parts inside a panel this wide.
int review_inner_width(int panel_width);

// The panel's parts with a summary of this height (as its texts need at the inner width), the
// list taking what the graph and the summary leave.
ReviewPlace review_parts(const Box& panel, bool below, int summary_height);

// The room the panel takes from the board: its width beside it, its height below it.
Room review_room(bool below);

}  // namespace brantic::win32
