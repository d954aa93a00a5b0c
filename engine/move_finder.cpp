/*
 * Answers one move request by iterative deepening. findmove sets up the tables, position, abort
 * flag, status buffer and evaluation; search_root then returns a forced column at once or searches
 * depths 1, 3, 5 and so on, either for one best move or for a value per column. After each
 * completed depth it publishes a status line, and it ends on the stop rule, the abort flag or when
 * the empty squares run out. Much of the state is global and shared with the search and threat
 * code, so two calls must not overlap.
 */
#include "engine/move_finder.h"

#include <chrono>
#include <cinttypes>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/learn_file.h"
#include "engine/learn_rule.h"
#include "engine/search.h"
#include "engine/search_log.h"
#include "engine/stop_rule.h"
#include "engine/tables.h"
#include "engine/threats.h"
#include "engine/transposition_table.h"

namespace brantic {

int shown_move = 0;
std::FILE* done_output = stdout;
SearchSummary last_search = {};
StatusText* status_buffer = nullptr;

namespace {

const std::atomic<int> no_abort{0};
double search_start = 0;

constexpr int FULL_WINDOW = 1000;
constexpr int FULL_COLUMN = -1;
constexpr int FALLBACK_ORDER[COLUMNS] = {3, 2, 4, 1, 5, 0, 6};

// A steady clock keeps the elapsed time right when the system time is changed during a search.
double clock_ms() {
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

double elapsed_seconds() {
  return (clock_ms() - search_start) / 1000.0;
}

void publish(const char* line) {
  if (status_buffer) status_publish(*status_buffer, line);
}

bool aborted() {
  return abort_ptr->load(std::memory_order_relaxed) != 0;
}

// Forced means one playable square, or an opponent threat directly above every playable square, so
// that any stone opens a winning square for the opponent. An empty playable set passes the second
// test too, and the caller then returns NO_MOVE.
bool is_forced(const Position& pos, Bitboard playable) {
  const Bitboard above = playable << 1;
  if (bit_count(playable) == 1) return true;
  if (pos.to_move == RED) return (above & ~yellow_threats) == 0;
  return (above & ~red_threats) == 0;
}

void publish_normal_line(int depth, int value, double elapsed) {
  // Both rates are guarded against division by zero: no probes yet, or no measurable time on the
  // first depth.
  const std::uint64_t probes = hash_hits + hash_misses;
  const float hit_rate =
      probes ? static_cast<float>(100 * hash_hits) / static_cast<float>(probes) : 0.0f;
  const float kilonodes = elapsed > 0 ? static_cast<float>(node_count / elapsed) / 1000.0f : 0.0f;
  char line[STATUS_TEXT_SIZE];
  std::snprintf(line, sizeof line,
                "depth %i/%i move %i value %i nodes %" PRId64 " time %.2f hash %.1f %.1fkN/s",
                depth, max_ply, shown_move, value, static_cast<std::int64_t>(node_count), elapsed,
                hit_rate, kilonodes);
  publish(line);
}

// A depth cut short by the abort flag proved nothing, unless it found a win before.
void publish_search_win_line(int depth, int value, double elapsed) {
  char line[STATUS_TEXT_SIZE];
  if (value <= DECIDED_SCORE && aborted())
    std::snprintf(line, sizeof line, "stopped: depth %i/%i time %.2fs", depth, max_ply, elapsed);
  else if (value > DECIDED_SCORE)
    std::snprintf(line, sizeof line, "depth %i/%i time %.2fs: win found: %i", depth, max_ply,
                  elapsed, shown_move);
  else
    std::snprintf(line, sizeof line, "depth %i/%i time %.2fs: no win found", depth, max_ply,
                  elapsed);
  publish(line);
}

// The values are seen from the opponent, who moves after the column.
const char* analysis_cell(int value, bool finished) {
  if (value > DECIDED_SCORE) return " loss ";
  if (value < -DECIDED_SCORE) return " win ";
  if (value == FULL_COLUMN) return " - ";
  return finished ? " = " : " ? ";
}

void publish_analysis_line(const char* head, const int* column_values, bool finished) {
  std::string line = head;
  for (int c = 0; c < COLUMNS; ++c) line += analysis_cell(column_values[c], finished);
  publish(line.c_str());
}

// Makes the child a root of its own: ply 0 and a fresh stone count, so win distances are counted
// from the child. The threat sets must be computed again here because the move was made without
// updating them.
void prepare_child(const Position& pos) {
  compute_threats(pos);
  current_key = position_key(pos);
  ply = 0;
  root_stones = bit_count(occupied(pos));
}

// False when the abort flag cut a search short: its value is not kept, and the pass ends there.
bool analysis_pass(Position& pos, Bitboard playable, int depth, int* column_values) {
  for (int c = 0; c < COLUMNS; ++c) {
    const Bitboard move = playable & COLUMN_MASK[c];
    if (!move) {
      column_values[c] = FULL_COLUMN;
      continue;
    }
    const int w = column_values[c];
    // A decided column is settled and is not searched again at greater depths. This also skips the
    // immediate wins that search_root enters as -1000.
    if (std::abs(w) > DECIDED_SCORE) continue;
    make_move(pos, move);
    prepare_child(pos);
    // First a narrow window around the last value: with w = 12 it is 11 to 13, and only exactly 12
    // confirms the old value. A result of 11 or less, or 13 or more, is just a bound, so the full
    // window is searched for the true value.
    int v = alphabeta(&pos, depth - 1, w - 1, w + 1);
    if (!aborted() && (v >= w + 1 || v <= w - 1)) {
      log_mark(v >= w + 1 ? "+" : "-");
      log_depth_line(depth - 1, max_ply, shown_move, v, node_count, elapsed_seconds());
      v = alphabeta(&pos, depth - 1, -FULL_WINDOW, FULL_WINDOW);
    }
    // The stone comes off before the abort test, so the caller gets its position back unchanged on
    // either path.
    unmake_move(pos, move);
    if (aborted()) return false;
    column_values[c] = v;
  }
  char head[32];
  std::snprintf(head, sizeof head, "depth %i:", depth);
  publish_analysis_line(head, column_values, false);
  return true;
}

// After an abort before the first iteration the best move can be left over from an earlier
// call; never hand back a column that cannot take a stone. An empty set stays 10.
int playable_result(Bitboard playable) {
  const int column = result_column(root_best_move);
  if (column == NO_MOVE || (playable & COLUMN_MASK[column])) return column;
  // Tries the centre first, then outwards, and takes the first column that still has room.
  for (const int c : FALLBACK_ORDER)
    if (playable & COLUMN_MASK[c]) return c;
  return NO_MOVE;
}

}  // namespace

int result_column(Bitboard squares) {
  const int column = highest_column(squares);
  return column < 0 ? NO_MOVE : column;
}

int shown_column(Bitboard squares) {
  const int column = highest_column(squares);
  return column < 0 ? NO_MOVE_SHOWN : column + 1;
}

void forget_earlier_searches() {
  reset_move_hints();
  shown_move = 0;
}

int search_root(Position& pos, double max_seconds, int search_win, int game_theoretic_values) {
  const Bitboard playable = playable_squares(pos);
  compute_threats(pos);
  last_search = {};
  if (is_forced(pos, playable)) {
    last_search.forced = 1;
    publish("forced move");
    return result_column(playable);
  }

  const bool root_threat = playable & (yellow_threats | red_threats);
  prepare_search(pos);
  search_start = clock_ms();
  int value = 0;
  // Taken before the loop because prepare_child overwrites root_stones during an analysis. The own
  // threats below are copied for the same reason.
  const int empty_squares = SQUARES - root_stones;
  log_position(pos);
  int column_values[COLUMNS] = {};
  const Bitboard own_threats = pos.to_move == YELLOW ? yellow_threats : red_threats;
  // A column where the side to move wins at once starts as a loss for the opponent, whose view the
  // column values take.
  for (int c = 0; c < COLUMNS; ++c)
    if (playable & COLUMN_MASK[c] & own_threats) column_values[c] = -FULL_WINDOW;
  int depth = 1;
  bool stopped = false;

  for (;;) {
    if (game_theoretic_values) {
      stopped = !analysis_pass(pos, playable, depth, column_values);
      if (stopped) break;
    } else {
      // Search Win only asks whether the value exceeds 300, so a window of 300 to 301 is enough
      // and cuts off far more than the full one.
      value = search_win ? alphabeta(&pos, depth, DECIDED_SCORE, DECIDED_SCORE + 1)
                         : alphabeta(&pos, depth, -FULL_WINDOW, FULL_WINDOW);
      const double elapsed = elapsed_seconds();
      shown_move = shown_column(root_best_move);
      if (search_win)
        publish_search_win_line(depth, value, elapsed);
      else
        publish_normal_line(depth, value, elapsed);
      log_depth_line(depth, max_ply, shown_move, value, node_count, elapsed_seconds());
      stopped = aborted();
      if (stop_after_iteration({max_seconds, elapsed, depth, value, stopped, root_threat})) break;
    }
    // Depths stay odd. With 12 empty squares the last search has depth 11 and the loop ends with
    // depth 13; learnt_value relies on this overshoot to see that the depths ran out.
    depth += 2;
    if (depth > empty_squares) break;
  }
  if (game_theoretic_values)
    publish_analysis_line(stopped ? "stopped:" : "done:", column_values, !stopped);

  // A learnt draw replaces the raw value, so a final 30 with the depths run out at 13 is both
  // stored and reported as 0.
  if (const std::optional<int> learnt = learnt_value({depth, empty_squares, value, stopped})) {
    value = *learnt;
    learn_append(pos, value);
  }
  last_search.value = value;
  last_search.depth = depth;
  last_search.stopped = stopped;
  for (int c = 0; c < COLUMNS; ++c) last_search.column_values[c] = column_values[c];
  return playable_result(playable);
}

int findmove(const int* grid, int colour, double max_seconds, StatusText* status,
             const std::atomic<int>* abort, int search_win, int randomize, int /*spare*/,
             int game_theoretic_values, int evaluation) {
  init_tables();
  Position pos = position_from_grid(grid, colour);
  if (done_output) std::fputs("\ndone", done_output);
  // A null flag is replaced by one that stays 0, so the search can load it at every node without a
  // null test.
  abort_ptr = abort ? abort : &no_abort;
  status_buffer = status;
  eval_noise = randomize;
  leaf_eval = select_evaluation(evaluation);
  const int result = search_root(pos, max_seconds, search_win, game_theoretic_values);
  // The caller's flag and buffer may be gone once it has the result.
  abort_ptr = &no_abort;
  status_buffer = nullptr;
  return result;
}

}  // namespace brantic
