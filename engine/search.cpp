/*
 * Searches by negamax, making and unmaking stones on one position. A node tries the transposition
 * table, then an immediate win from the threat sets, then the leaf evaluation, and only then
 * orders and searches its moves. The key, ply and threat sets are globals that a node restores
 * before it returns, so prepare_search must run before the first call and two searches cannot run
 * at once.
 */
#include "engine/search.h"

#include "engine/eval_cache.h"
#include "engine/tables.h"
#include "engine/threats.h"
#include "engine/transposition_table.h"

namespace brantic {

HashKey current_key = 0;
int ply = 0;
int root_stones = 0;
int max_ply = 0;
std::uint64_t node_count = 0;
Bitboard killers[MAX_PLY] = {};
Bitboard root_best_move = 0;

namespace {
const std::atomic<int> never_abort{0};
}

const std::atomic<int>* abort_ptr = &never_abort;
LeafEval leaf_eval = smart_eval;

namespace {

constexpr int BLOCK_BONUS = 1024;
constexpr int HASH_MOVE_BONUS = 256;
constexpr int KILLER_BONUS = 64;
constexpr int SEARCHED = -1;

constexpr int GENERATION_ORDER[COLUMNS] = {3, 2, 4, 1, 5, 0, 6};

struct MoveList {
  Bitboard moves[COLUMNS];
  int squares[COLUMNS];
  int scores[COLUMNS];
  int count;
};

// Edge columns keep a static score of 0 whatever their line count.
void generate_moves(Bitboard playable, MoveList& list) {
  list.count = 0;
  for (const int c : GENERATION_ORDER) {
    const Bitboard square = playable & COLUMN_MASK[c];
    if (!square) continue;
    const int s = bit_scan(square);
    list.moves[list.count] = square;
    list.squares[list.count] = s;
    list.scores[list.count] = (c == 0 || c == 6) ? 0 : square_lines[s].count;
    ++list.count;
  }
}

// Selects one move at a time, since a cutoff often makes sorting the rest needless. Ties go to the
// lower index, which is nearer the centre. Call it at most count times, or it returns a move
// already tried.
int pick_best(MoveList& list) {
  int best = 0;
  for (int i = 1; i < list.count; ++i)
    if (list.scores[i] > list.scores[best]) best = i;
  list.scores[best] = SEARCHED;
  return best;
}

// The children probe the table first thing; start loading their slots now so that the
// memory reads overlap.
void prefetch_children(const MoveList& list, int mover) {
  for (int i = 0; i < list.count; ++i)
    tt_prefetch(current_key ^ zobrist_keys[mover][list.squares[i]]);
}

}  // namespace

void reset_move_hints() {
  for (Bitboard& killer : killers) killer = 0;
  root_best_move = 0;
}

void prepare_search(const Position& pos) {
  tt_next_generation();
  eval_cache_next_generation();
  node_count = 0;
  ply = 0;
  root_stones = bit_count(occupied(pos));
  max_ply = 0;
  hash_hits = 0;
  hash_misses = 0;
  current_key = position_key(pos);
}

int alphabeta(Position* pos, int depth, int alpha, int beta) {
  ++node_count;
  if (abort_ptr->load(std::memory_order_relaxed)) return 0;
  if (ply > max_ply) max_ply = ply;
  // A full board is a draw: the search never plays a winning stone, as the threat test below
  // scores it beforehand.
  if (root_stones + ply == SQUARES) return 0;

  const HashKey saved_key = current_key;
  // The table needs the window as it was on entry, because alpha rises in the move loop.
  const int entry_alpha = alpha;
  const int entry_beta = beta;
  int hash_move = -1;
  if (depth >= 1) {
    int cut;
    if (tt_probe(current_key, depth, alpha, beta, hash_move, cut)) return cut;
  }

  Bitboard playable = playable_squares_node(*pos);
  const Bitboard saved_yellow_threats = yellow_threats;
  const Bitboard saved_red_threats = red_threats;
  const bool yellow_to_move = pos->to_move == YELLOW;
  const Bitboard own_threats = yellow_to_move ? yellow_threats : red_threats;
  const Bitboard opponent_threats = yellow_to_move ? red_threats : yellow_threats;
  const bool threat_present = playable & (yellow_threats | red_threats);
  if (threat_present && (playable & own_threats)) {
    if (ply == 0) root_best_move = playable & own_threats;
    // Quicker wins score higher: 999 at ply 1, 997 at ply 3.
    return WIN_SCORE - ply;
  }
  // Most nodes are quiet leaves, which need no move list.
  if (depth <= 0 && !threat_present) return leaf_eval(pos);
  // A stone directly below an opponent threat hands the opponent the win.
  playable &= ~(opponent_threats >> 1);

  MoveList list;
  generate_moves(playable, list);
  const int mover = pos->to_move;
  // Children probe the table only from depth 1 up, so below depth 2 the loads would be wasted.
  if (depth >= 2) prefetch_children(list, mover);

  bool must_block = false;
  for (int i = 0; i < list.count; ++i)
    if (list.moves[i] & opponent_threats) {
      list.scores[i] += BLOCK_BONUS;
      must_block = true;
    }
  // The table holds an index into the move list, not a square; it fits because the same position
  // generates the same list.
  if (hash_move >= 0 && hash_move < list.count) list.scores[hash_move] += HASH_MOVE_BONUS;
  for (int i = 0; i < list.count; ++i)
    if (list.moves[i] == killers[ply]) {
      list.scores[i] += KILLER_BONUS;
      break;
    }

  // The value of losing to the opponent's next stone. It stands when every move was removed above:
  // at ply 2 it is -997, matching the opponent's 997 at ply 3.
  int best_value = ply - (WIN_SCORE - 1);
  int best_index = 0;
  for (int pass = 0; pass < list.count; ++pass) {
    const int i = pick_best(list);
    const Bitboard move = list.moves[i];
    make_move(*pos, move);
    const int s = list.squares[i];
    update_threats(*pos);
    ++ply;
    current_key ^= zobrist_keys[mover][s];

    const int v = -alphabeta(pos, depth - 1, -beta, -alpha);

    --ply;
    current_key = saved_key;
    unmake_move(*pos, move);
    yellow_threats = saved_yellow_threats;
    red_threats = saved_red_threats;

    if (v >= beta) {
      best_value = v;
      best_index = i;
      break;
    }
    if (v > alpha) {
      alpha = v;
      best_index = i;
    }
    if (v > best_value) best_value = v;
    // One block is enough to try: any other move, or a second threat left open, loses to the
    // opponent's next stone.
    if (must_block) break;
  }

  if (depth >= 1) tt_store(current_key, depth, entry_alpha, entry_beta, best_value, best_index);
  const Bitboard best_move = list.count ? list.moves[best_index] : 0;
  killers[ply] = best_move;
  if (ply == 0) root_best_move = best_move;
  return best_value;
}

}  // namespace brantic
