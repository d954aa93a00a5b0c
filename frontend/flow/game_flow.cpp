#include "frontend/flow/game_flow.h"

#include <algorithm>
#include <array>

#include "frontend/actions/analysis_lifecycle.h"
#include "frontend/actions/board_moves.h"
#include "frontend/actions/engine_turn.h"
#include "frontend/actions/file_commands.h"
#include "frontend/actions/help_links.h"
#include "frontend/actions/modal_calls.h"
#include "frontend/actions/option_commands.h"
#include "frontend/board/finished_position.h"
#include "frontend/board/game_review.h"
#include "frontend/board/record_replay.h"
#include "frontend/window/command_ids.h"

namespace brantic::core {

namespace {

void new_game(GameState& state, Platform& platform) {
  cancel_engine_turn(state, platform);
  start_from_empty_board(state, platform);
  clear_record(state.record);
}

// After a step through the record the status line describes the position reached.
void show_step(GameState& state, Platform& platform) {
  redraw(state, platform);
  status_publish(state.status, position_status(state.grid).c_str());
}

void back(GameState& state, Platform& platform) {
  cancel_engine_turn(state, platform);
  if (take_back(state)) show_step(state, platform);
}

// Forward stops at a finished position and at a move that does not fit, as well as at the end of
// the record; a stop the board does not explain is said on the status line.
void forward(GameState& state, Platform& platform) {
  cancel_engine_turn(state, platform);
  if (replay_stop(state.record, state.grid) != ReplayStop::none) {
    const std::string why = replay_stop_text(state.record, state.grid);
    if (!why.empty()) status_publish(state.status, why.c_str());
    return;
  }
  replay_next(state);
  show_step(state, platform);
}

// Home: every replayed move taken back, yellow to move on the empty board.
void home(GameState& state, Platform& platform) {
  cancel_engine_turn(state, platform);
  bool moved = false;
  while (take_back(state)) moved = true;
  if (!moved) return;
  redraw(state, platform);
  status_publish(state.status, position_status(state.grid).c_str());
}

// End: Forward as often as it goes, stopping where it stops.
void end(GameState& state, Platform& platform) {
  cancel_engine_turn(state, platform);
  bool moved = false;
  while (replay_stop(state.record, state.grid) == ReplayStop::none) moved |= replay_next(state);
  if (moved) redraw(state, platform);
  const std::string why = replay_stop_text(state.record, state.grid);
  if (!why.empty()) {
    status_publish(state.status, why.c_str());
  } else if (moved) {
    status_publish(state.status, position_status(state.grid).c_str());
  }
}

// Back or Forward as often as it takes to show the position after the given number of moves,
// stopping where Forward stops.
void step_to(GameState& state, Platform& platform, int moves) {
  cancel_engine_turn(state, platform);
  // Right after a game has ended its moves are kept but cannot be replayed: a move of it chosen
  // in the review brings them back, so that Back and Forward go through the game from there.
  if (state.record.count == 0 && state.record.current == 0)
    state.record.count = static_cast<int>(reviewed_game(state.record).size());
  bool moved = false;
  while (state.record.current > moves && take_back(state)) moved = true;
  while (state.record.current < moves &&
         replay_stop(state.record, state.grid) == ReplayStop::none) {
    moved |= replay_next(state);
  }
  if (moved) redraw(state, platform);
  const std::string why =
      state.record.current < moves ? replay_stop_text(state.record, state.grid) : "";
  if (!why.empty()) {
    status_publish(state.status, why.c_str());
  } else if (moved) {
    status_publish(state.status, position_status(state.grid).c_str());
  }
}

// Position of the command in a menu group, or -1.
template <std::size_t N>
int index_of(int command, const std::array<int, N>& group) {
  const auto found = std::find(group.begin(), group.end(), command);
  return found == group.end() ? -1 : static_cast<int>(found - group.begin());
}

// Commands that are not a level or an evaluation.
void run_command(GameState& state, Platform& platform, int command) {
  switch (command) {
    case CMD_NEW_GAME:
      return new_game(state, platform);
    case CMD_QUIT:
      return platform.quit();
    case CMD_PLAY:
      return play(state, platform);
    case CMD_HELP:
    case CMD_HOMEPAGE:
    case CMD_TUTORIAL:
      return open_help_link(state, platform, command);
    case CMD_ABOUT:
      return show_about_box(state, platform);
    case CMD_SPARE_OPTION:
      return toggle_spare_option(state);
    case CMD_BACK:
      return back(state, platform);
    case CMD_FORWARD:
      return forward(state, platform);
    case CMD_HOME:
      return home(state, platform);
    case CMD_END:
      return end(state, platform);
    case CMD_LOAD_GAME:
      return load_game_command(state, platform);
    case CMD_SAVE_GAME:
      return save_game_command(state, platform);
    case CMD_LOAD_HELD_DROP:
      return load_held_drop(state, platform);
    case CMD_TWO_PLAYERS:
      return toggle_two_players(state, platform);
    case CMD_RANDOMIZE:
      return toggle_randomize(state, platform);
    case CMD_SHOW_ANALYSIS:
      return toggle_show_analysis(state, platform);
    case CMD_REVIEW_GAME:
      return toggle_review_game(state, platform);
    case CMD_PERFECT_OPPONENT:
      return toggle_perfect_opponent(state, platform);
    default:
      return;
  }
}

const char* human_end_text(const GameState& state, int result) {
  if (result == BOARD_FULL) return "draw";
  return state.two_players ? "game over" : "I lose";
}

void press(GameState& state, Platform& platform, int x, int board_width);

void carry_out(GameState& state, Platform& platform, int command) {
  if (modal_is_up(state)) {
    // A Play that a box swallows brings no engine turn.
    if (command == CMD_PLAY) state.engine_turn_due = false;
    return;
  }
  const int column = index_of(command, COLUMN_COMMANDS);
  if (column >= 0) return press(state, platform, column, COLUMNS);
  const int level = index_of(command, LEVEL_COMMANDS);
  const int evaluation = index_of(command, EVALUATION_COMMANDS);
  if (level >= 0) {
    select_level(state, platform, level);
  } else if (evaluation >= 0) {
    select_evaluation(state, platform, evaluation);
  } else {
    run_command(state, platform, command);
  }
  update_analysis(state, platform);
  platform.invalidate(true);
}

void press(GameState& state, Platform& platform, int x, int board_width) {
  if (modal_is_up(state)) return;
  const int column =
      board_width > 0 && x >= 0 ? static_cast<int>(x * 1LL * COLUMNS / board_width) : -1;
  const bool refused = state.thinking || game_is_over(state.grid);
  const int result = refused ? DROP_REFUSED : drop_and_draw(state, platform, column);
  if (result != DROP_REFUSED) {
    record_move(state.record, column);
    if (result != GAME_GOES_ON) {
      const char* title =
          result == FOUR_IN_A_LINE && state.two_players ? "game over!" : "game over";
      end_game(state, platform, human_end_text(state, result), title);
      return update_analysis(state, platform);
    }
    if (!state.two_players) {
      platform.post_command(CMD_PLAY);
      state.engine_turn_due = true;
    }
  }
  update_analysis(state, platform);
  platform.invalidate(true);
}

}  // namespace

void handle_command(GameState& state, Platform& platform, int command) {
  carry_out(state, platform, command);
  apply_held_input(state, platform);
}

void handle_click(GameState& state, Platform& platform, int x, int board_width) {
  press(state, platform, x, board_width);
  apply_held_input(state, platform);
}

void handle_review_step(GameState& state, Platform& platform, int moves) {
  if (modal_is_up(state)) return;
  step_to(state, platform, moves);
  update_analysis(state, platform);
  platform.invalidate(true);
  apply_held_input(state, platform);
}

void handle_engine_result(GameState& state, Platform& platform, int column, int turn) {
  apply_engine_move(state, platform, column, turn);
  apply_held_input(state, platform);
}

void apply_held_input(GameState& state, Platform& platform) {
  while (!modal_is_up(state) && !state.held_replies.empty()) {
    const HeldReply reply = state.held_replies.front();
    state.held_replies.erase(state.held_replies.begin());
    apply_engine_move(state, platform, reply.column, reply.turn);
  }
  if (!modal_is_up(state) && state.held_drop) platform.post_command(CMD_LOAD_HELD_DROP);
}

}  // namespace brantic::core
