#include "frontend/flow/moves_link.h"

#include <algorithm>
#include <cstdio>

#include "engine/move_string.h"
#include "frontend/actions/analysis_lifecycle.h"
#include "frontend/actions/board_moves.h"
#include "frontend/actions/modal_calls.h"
#include "frontend/flow/game_flow.h"
#include "frontend/window/command_ids.h"

namespace brantic::core {

KeptGame kept_game(const GameState& state) {
  KeptGame kept;
  const int length = recorded_length(state.record);
  for (int i = 0; i < length; ++i) kept.moves += static_cast<char>('1' + state.record.moves[i]);
  kept.shown = state.record.current;
  kept.two_players = state.two_players != 0;
  kept.randomize = state.randomize != 0;
  return kept;
}

RecordRead record_from_moves(const std::string& digits) {
  if (digits.size() > static_cast<std::size_t>(CELLS)) {
    return {std::nullopt, "A game has at most 42 moves."};
  }
  const MovesRead read = read_moves(digits);
  const std::string move = std::to_string(read.place);
  switch (read.fault) {
    case MoveFault::bad_character:
      return {std::nullopt, "Columns are the digits 1 to 7."};
    case MoveFault::after_four:
      return {std::nullopt, "The game is over before move " + move + "."};
    case MoveFault::full_column:
      return {std::nullopt, "Move " + move + " goes into a full column."};
    case MoveFault::none:
      break;
  }
  MoveList record;
  clear_record(record);
  for (std::size_t i = 0; i < digits.size(); ++i) record.moves[i] = digits[i] - '1';
  record.count = static_cast<int>(digits.size());
  return {record, ""};
}

void open_moves(GameState& state, Platform& platform, const std::string& digits, int shown,
                bool quiet) {
  const RecordRead read = record_from_moves(digits);
  if (!read.record && quiet) {
    std::fprintf(stderr, "Brantic: the kept game %s is dropped: %s\n", digits.c_str(),
                 read.reason.c_str());
    return;
  }
  if (!read.record) {
    modal_message_box(state, platform,
                      "Brantic could not load the game from\n#moves=" + digits + "\n" + read.reason,
                      "Error !");
    return;
  }
  start_from_empty_board(state, platform);
  state.record = *read.record;
  const int steps = std::min(shown, state.record.count);
  for (int i = 0; i < steps; ++i) handle_command(state, platform, CMD_FORWARD);
  // Each step starts the marks of its position; the empty board takes no step.
  update_analysis(state, platform);
}

}  // namespace brantic::core
