// What the main window's client area holds beside the board at its size. The board comes first:
// below the least size, where a program or the window manager may still put the window, a part
// the player has on gives way while the board would be too small to play on and grows without
// it (the review panel first, then the strip, then the toolbar), or while no board fits at all.
// At the least size and above, every part that is on is laid out.
#pragma once

#include "frontend/win32/review_place.h"

namespace brantic::win32 {

struct ClientParts {
  Bands bands;
  bool review = false;  // the review panel placed
  bool operator==(const ClientParts&) const = default;
};

// The parts laid out in a client area of this size, with the strip and the review panel on or
// off; the strip as high as the board under it wants (strip_height_in_area).
ClientParts client_parts(int width, int height, int status_height, bool strip_on, bool review_on);

// The side of the board's cells in the client area with these parts.
int board_cell(int width, int height, int status_height, const ClientParts& parts);

}  // namespace brantic::win32
