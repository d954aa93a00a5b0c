// Fail-soft negamax alpha-beta over one position held in place.
#pragma once

#include <atomic>
#include <cstdint>

#include "engine/evaluation.h"
#include "engine/position.h"

namespace brantic {

constexpr int WIN_SCORE = 1000;
// A value whose magnitude exceeds this is a decided win or loss.
constexpr int DECIDED_SCORE = 300;
constexpr int MAX_PLY = 42;

extern HashKey current_key;
extern int ply;
extern int root_stones;
extern int max_ply;
extern std::uint64_t node_count;
extern Bitboard killers[MAX_PLY];
extern Bitboard root_best_move;
// Non-zero flag: every node entered returns 0.
extern const std::atomic<int>* abort_ptr;
extern LeafEval leaf_eval;

// Puts killers and root_best_move back to their program-start zeros.
void reset_move_hints();

// Empties the transposition table and the evaluation cache (each moves to its next generation)
// and sets the key, ply, stone count and counters for a search from pos, whose threat sets must
// be computed already.
void prepare_search(const Position& pos);

// Value of the position for the side to move. Leaves the position, current_key, both threat
// sets and ply as they were.
int alphabeta(Position* pos, int depth, int alpha, int beta);

}  // namespace brantic
