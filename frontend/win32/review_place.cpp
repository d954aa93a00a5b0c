#include "frontend/win32/review_place.h"

#include <algorithm>

#include "frontend/board/review_panel_layout.h"

namespace brantic::win32 {

ClientSplit split_client(int width, int height, Bands bands, int status_height,
                         bool review_placed) {
  const int below_bands = height - bands.toolbar - bands.strip;
  if (!review_placed) return {width, below_bands, false, {}};
  const bool below = core::review_panel_below(width, height);
  const Room room = review_room(below);
  const int foot = height - status_height;
  const Box panel =
      below ? Box{0, foot - room.height, width, room.height}
            : Box{width - room.width, bands.toolbar, room.width, std::max(0, foot - bands.toolbar)};
  return {width - room.width, below_bands - room.height, below, panel};
}

int review_inner_width(int panel_width) {
  return std::max(0, panel_width - 2 * REVIEW_PANEL_PADDING);
}

// The graph at the top, the summary at the foot, the list taking what lies between.
ReviewPlace review_parts(const Box& panel, bool below, int summary_height) {
  const int pad = REVIEW_PANEL_PADDING;
  const int inner_width = review_inner_width(panel.width);
  ReviewPlace place;
  place.below = below;
  place.panel = panel;
  place.graph = {panel.x + pad, panel.y + pad, inner_width, core::REVIEW_GRAPH_HEIGHT};
  const int graph_foot = place.graph.y + place.graph.height;
  const int summary_top = std::max(graph_foot, panel.y + panel.height - pad - summary_height);
  place.summary = {panel.x + pad, summary_top, inner_width, summary_height};
  const int list_top = graph_foot + pad;
  place.list = {panel.x + pad, list_top, inner_width, std::max(0, summary_top - pad - list_top)};
  return place;
}

Room review_room(bool below) {
  return below ? Room{0, core::REVIEW_PANEL_HEIGHT} : Room{core::REVIEW_PANEL_WIDTH, 0};
}

}  // namespace brantic::win32
