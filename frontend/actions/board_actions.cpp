#include "frontend/actions/board_actions.h"

#include "frontend/actions/modal_calls.h"

namespace brantic::core {

void negate_colours(GameState& state) {
  state.engine_colour = -state.engine_colour;
  state.human_colour = -state.human_colour;
}

void redraw(GameState& state, Platform& platform) {
  platform.draw_board(state.grid);
  platform.invalidate(false);
}

int drop_and_draw(GameState& state, Platform& platform, int column, int colour) {
  const int result = drop_stone(state.grid, column, colour);
  if (result == DROP_REFUSED) return result;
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

void end_game(GameState& state, Platform& platform, const std::string& text,
              const std::string& title) {
  modal_message_box(state, platform, text, title);
  reset_board(state, platform);
  state.record.current = 0;
  state.record.count = 0;
  state.engine_colour = -1;
  state.human_colour = 1;
}

}  // namespace brantic::core
