/*
 * Changes the board and keeps the picture in step with it. The grid is altered first; then an
 * analysis of the old position is stopped, the board drawn and the window invalidated. Starting
 * and ending a game both go through the same reset.
 */
#include "frontend/actions/board_actions.h"

#include "frontend/actions/board_analysis.h"
#include "frontend/actions/modal_calls.h"

namespace brantic::core {

void negate_colours(GameState& state) {
  state.engine_colour = -state.engine_colour;
  state.human_colour = -state.human_colour;
}

void redraw(GameState& state, Platform& platform) {
  stop_analysis_if_moved(state, platform);
  platform.draw_board(state.grid);
  platform.invalidate(false);
}

int drop_and_draw(GameState& state, Platform& platform, int column, int colour) {
  const int result = drop_stone(state.grid, column, colour);
  // A refused stone leaves the grid as it was, so a running analysis goes on and nothing is
  // redrawn.
  if (result == DROP_REFUSED) return result;
  stop_analysis_if_moved(state, platform);
  platform.draw_board(state.grid);
  platform.invalidate(true);
  return result;
}

void reset_board(GameState& state, Platform& platform) {
  state.record.current = 0;
  state.thinking = 0;
  clear_grid(state.grid);
  redraw(state, platform);
  platform.clear_status_bar();
}

namespace {

// An empty board, with yellow, the human, to move.
void reset_for_new_game(GameState& state, Platform& platform) {
  reset_board(state, platform);
  // Set outright rather than negated, since a game can end with either side to move.
  state.engine_colour = -1;
  state.human_colour = 1;
}

}  // namespace

void start_from_empty_board(GameState& state, Platform& platform) {
  reset_for_new_game(state, platform);
  status_publish(state.status, "");
}

void end_game(GameState& state, Platform& platform, const std::string& text,
              const std::string& title) {
  // The message comes before the reset, so the final position is still on the board while it is
  // shown.
  modal_message_box(state, platform, text, title);
  reset_for_new_game(state, platform);
  state.record.count = 0;
}

}  // namespace brantic::core
