#include "frontend/actions/board_moves.h"

#include "frontend/actions/modal_calls.h"

namespace brantic::core {

namespace {

// Hands the move to the other side: a stone went in or came out.
void pass_the_move(GameState& state) {
  state.side_to_move = -state.side_to_move;
}

}  // namespace

bool replay_next(GameState& state) {
  if (!step_forward(state.record, state.grid, state.side_to_move)) return false;
  pass_the_move(state);
  return true;
}

bool take_back(GameState& state) {
  if (!step_back(state.record, state.grid)) return false;
  pass_the_move(state);
  return true;
}

void redraw(GameState& state, Platform& platform) {
  platform.draw_board(state.grid);
  platform.invalidate(false);
}

int drop_and_draw(GameState& state, Platform& platform, int column) {
  const int result = drop_stone(state.grid, column, state.side_to_move);
  if (result == DROP_REFUSED) return result;
  pass_the_move(state);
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
  state.side_to_move = YELLOW;
}

}  // namespace

void start_from_empty_board(GameState& state, Platform& platform) {
  reset_for_new_game(state, platform);
  status_publish(state.status, "");
}

void end_game(GameState& state, Platform& platform, const std::string& text,
              const std::string& title) {
  modal_message_box(state, platform, text, title);
  reset_for_new_game(state, platform);
  state.record.count = 0;
}

}  // namespace brantic::core
