#include "frontend/web/kept_game.h"

#include <algorithm>
#include <cstdio>

#include "frontend/actions/board_actions.h"
#include "frontend/actions/board_analysis.h"
#include "frontend/actions/modal_calls.h"
#include "frontend/actions/option_commands.h"
#include "frontend/board/finished_position.h"
#include "frontend/command_ids.h"
#include "frontend/game_flow.h"

namespace brantic::web {

namespace {

const char* colour_name(int colour) {
  return colour == 1 ? "Yellow" : "Red";
}

}  // namespace

KeptGame kept_game(const core::GameState& state) {
  KeptGame kept;
  // The whole record is kept, moves taken back included; shown tells how many are on the board.
  // Column index 3 becomes the digit '4'.
  const int length = core::recorded_length(state.record);
  for (int i = 0; i < length; ++i) {
    kept.moves += static_cast<char>('1' + state.record.moves[i]);
  }
  kept.shown = state.record.current;
  kept.two_players = state.two_players != 0;
  kept.randomize = state.randomize != 0;
  return kept;
}

MovesRead read_moves(const std::string& digits) {
  if (digits.size() > static_cast<std::size_t>(core::CELLS)) {
    return {std::nullopt, "A game has at most 42 moves."};
  }
  core::MoveList record;
  core::clear_record(record);
  core::BoardGrid grid;
  int colour = 1;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    const char digit = digits[i];
    if (digit < '1' || digit > '7') return {std::nullopt, "Columns are the digits 1 to 7."};
    const int move = static_cast<int>(i) + 1;
    // Checked before the stone is placed, so the last move may itself end the game.
    if (core::game_is_over(grid)) {
      return {std::nullopt, "The game is over before move " + std::to_string(move) + "."};
    }
    // With 42 cells in seven columns, "1111111" fails here at move 7.
    if (!core::place_stone(grid, digit - '1', colour)) {
      return {std::nullopt, "Move " + std::to_string(move) + " goes into a full column."};
    }
    record.moves[i] = digit - '1';
    colour = -colour;
  }
  // Empty digits skip the loop and give a valid record of no moves.
  record.count = static_cast<int>(digits.size());
  return {record, ""};
}

void open_moves(core::GameState& state, core::Platform& platform, const std::string& digits,
                int shown, bool quiet) {
  const MovesRead read = read_moves(digits);
  if (!read.record && quiet) {
    std::fprintf(stderr, "Brantic: the kept game %s is dropped: %s\n", digits.c_str(),
                 read.reason.c_str());
    return;
  }
  if (!read.record) {
    core::modal_message_box(
        state, platform,
        "Brantic could not load the game from\n#moves=" + digits + "\n" + read.reason, "Error !");
    return;
  }
  core::start_from_empty_board(state, platform);
  state.record = *read.record;
  const int steps = std::min(shown, state.record.count);
  for (int i = 0; i < steps; ++i) core::handle_command(state, platform, CMD_FORWARD);
  // Each step starts the marks of its position; the empty board takes no step.
  core::update_analysis(state, platform);
}

void restore_options(core::GameState& state, core::Platform& platform, bool two_players,
                     bool randomize) {
  // The call flips the mode, so it is made only when the kept value differs from the present one.
  if ((state.two_players != 0) != two_players) core::toggle_two_players(state, platform);
  state.randomize = randomize;
  platform.check_menu_item(CMD_RANDOMIZE, randomize);
}

std::optional<std::string> move_announcement(const core::BoardGrid& before,
                                             const core::BoardGrid& after) {
  int changed = -1;
  for (int cell = 0; cell < core::CELLS; ++cell) {
    if (before.cells[cell] == after.cells[cell]) continue;
    if (changed >= 0) return std::nullopt;
    changed = cell;
  }
  if (changed < 0) return std::nullopt;
  const std::string column = " column " + std::to_string(changed / ROWS + 1) + ".";
  if (after.cells[changed] == 0) {
    // A step back: the stone's owner is to move again.
    const std::string owner = colour_name(before.cells[changed]);
    return owner + " takes back" + column + " " + owner + " to move.";
  }
  if (before.cells[changed] != 0) return std::nullopt;
  const int colour = after.cells[changed];
  const std::string text = std::string(colour_name(colour)) + " plays" + column;
  switch (core::check_end(after.cells)) {
    case core::FOUR_IN_A_LINE:
      return text + " " + colour_name(colour) + " wins.";
    case core::BOARD_FULL:
      return text + " The board is full: a draw.";
    default:
      return text + " " + colour_name(-colour) + " to move.";
  }
}

}  // namespace brantic::web
