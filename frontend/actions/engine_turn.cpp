#include "frontend/actions/engine_turn.h"

#include <climits>
#include <memory>
#include <string>

#include "engine/move_finder.h"
#include "engine/solver/move_verdict.h"
#include "frontend/actions/analysis_lifecycle.h"
#include "frontend/actions/board_moves.h"
#include "frontend/actions/modal_calls.h"
#include "frontend/actions/option_commands.h"
#include "frontend/board/finished_position.h"
#include "frontend/window/command_ids.h"

namespace brantic::core {

namespace {

EngineRequest make_request(const GameState& state) {
  EngineRequest request;
  request.cells = state.grid.cells;
  request.colour = state.side_to_move;
  request.seconds = state.time_limit / 10.0;
  request.search_win = state.search_win;
  request.randomize = state.randomize;
  request.spare_option = state.settings.spare_option;
  request.game_theoretic_values = state.game_theoretic_values;
  request.evaluation = state.settings.Evaluation;
  return request;
}

// Perfect Opponent's turn on the worker: every column's value from the book and the solver, and
// the best column, by the hint's rule, of those known when the values are in or Play stopped it.
int perfect_move(const ColumnsFinder& finder, const AnalysisRequest& request, StatusText& status,
                 const std::atomic<int>& abort) {
  status_publish(status, "Perfect Opponent: the book and the solver");
  ColumnValues values = unknown_values();
  finder(request, abort, [&values](int column, const solver::ColumnValue& value) {
    if (column >= 0 && column < COLUMNS) values[column] = value;
  });
  const int column = solver::best_known_column(values);
  if (column < 0) return NO_MOVE;
  const std::string line =
      "Perfect Opponent: column " + std::to_string(column + 1) + ", " +
      (!solver::column_settled(values[column]) ? std::string("stopped before its value was known")
                                               : value_words(values[column]));
  status_publish(status, line.c_str());
  return column;
}

void next_turn(GameState& state) {
  state.turn = state.turn == INT_MAX ? 0 : state.turn + 1;
  set_current_turn(state.status_gate, state.turn);
}

}  // namespace

void play(GameState& state, Platform& platform) {
  state.engine_turn_due = false;
  if (state.thinking) {
    state.abort_flag = 1;
    return;
  }
  // A position with four in a line or a full board, reached through the record, is played no
  // further.
  if (game_is_over(state.grid)) return;
  // The engine's tables are process-wide: a cancelled search must be over before the next.
  platform.join_worker();
  state.thinking = 1;
  state.abort_flag = 0;
  next_turn(state);
  platform.enable_menu_item(CMD_NEW_GAME, false);

  // The engine's own move is searched alone, as fast as with the marks off; a values search
  // plays no move, and the marks of its position go on beside it.
  update_analysis(state, platform);
  const EngineRequest request = make_request(state);
  const int turn = state.turn;
  MoveFinder finder = state.move_finder;
  if (perfect_opponent_plays(state)) {
    const AnalysisRequest position{request.cells, request.colour};
    finder = [solve = state.analysis.finder, position](const EngineRequest&, StatusText& status,
                                                       const std::atomic<int>& abort) {
      return perfect_move(solve, position, status, abort);
    };
  }
  std::shared_ptr<TurnStatus> status = make_turn_status(state.status_gate, state.status, turn);
  const std::atomic<int>& abort = state.abort_flag;
  const bool started = platform.start_worker([finder, request, turn, status, &abort, &platform] {
    platform.post_engine_result(finder(request, status->own, abort), turn);
  });
  if (started) return;
  platform.enable_menu_item(CMD_NEW_GAME, true);
  state.thinking = 0;
}

void cancel_engine_turn(GameState& state, Platform& platform) {
  if (!state.thinking) return;
  state.abort_flag = 1;
  next_turn(state);
  // Its lines no longer reach the status line, and the last one must not stay there.
  status_publish(state.status, "");
  state.thinking = 0;
  platform.enable_menu_item(CMD_NEW_GAME, true);
}

namespace {

void apply_move(GameState& state, Platform& platform, int column, int turn) {
  if (modal_is_up(state)) {
    state.held_replies.push_back({column, turn});
    return;
  }
  if (turn != state.turn || !state.thinking) return;
  // The turn ends here, so that a second copy of this result finds nothing to apply, also
  // while the end-of-game box is up.
  state.thinking = 0;
  platform.enable_menu_item(CMD_NEW_GAME, true);
  // Game Theoretic Values shows its analysis on the status line and drops nothing.
  if (state.game_theoretic_values) return;
  const int result = drop_and_draw(state, platform, column);
  if (result != DROP_REFUSED) record_move(state.record, column);
  if (result == FOUR_IN_A_LINE) end_game(state, platform, "I win", "game over");
  if (result == BOARD_FULL) end_game(state, platform, "draw", "game over");
  redraw(state, platform);
}

}  // namespace

void apply_engine_move(GameState& state, Platform& platform, int column, int turn) {
  apply_move(state, platform, column, turn);
  update_analysis(state, platform);
}

}  // namespace brantic::core
