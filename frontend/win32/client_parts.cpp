#include "frontend/win32/client_parts.h"

#include <initializer_list>

#include "frontend/board/board_geometry.h"
#include "frontend/board/strip_layout.h"

namespace brantic::win32 {

namespace {

ClientParts parts_with(int width, int height, int status_height, bool toolbar, bool strip,
                       bool review) {
  ClientParts parts{{toolbar ? TOOLBAR_HEIGHT : 0, 0}, review};
  if (strip) {
    // The strip and the board share the area without the strip, less the status bar's foot.
    const ClientSplit area = split_client(width, height, parts.bands, status_height, review);
    parts.bands.strip =
        core::strip_height_in_area(area.board_width, area.board_height - status_height);
  }
  return parts;
}

}  // namespace

int board_cell(int width, int height, int status_height, const ClientParts& parts) {
  const ClientSplit split = split_client(width, height, parts.bands, status_height, parts.review);
  return core::board_rect(split.board_width, split.board_height - status_height).width / COLUMNS;
}

ClientParts client_parts(int width, int height, int status_height, bool strip_on, bool review_on) {
  bool toolbar = true;
  bool strip = strip_on;
  bool review = review_on;
  ClientParts chosen = parts_with(width, height, status_height, toolbar, strip, review);
  int cell = board_cell(width, height, status_height, chosen);
  // Each part in the order they give way, left out while the board needs its room.
  for (bool* part : {&review, &strip, &toolbar}) {
    if (cell >= LEAST_CELL_SIZE || !*part) continue;
    *part = false;
    const ClientParts fewer = parts_with(width, height, status_height, toolbar, strip, review);
    const int fewer_cell = board_cell(width, height, status_height, fewer);
    if (cell == 0 || fewer_cell > cell) {
      chosen = fewer;
      cell = fewer_cell;
    } else {
      *part = true;
    }
  }
  return chosen;
}

}  // namespace brantic::win32
