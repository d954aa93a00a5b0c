// The three leaf evaluations. Each returns a value for the side to move.
#pragma once

#include <cstdint>

#include "engine/position.h"

namespace brantic {

using LeafEval = int (*)(const Position*);

// Non-zero: the Smart evaluation adds a small random term.
extern int eval_noise;

// Stones weighted by column plus ten per open threat square, in yellow's favour.
int count_score(const Position& pos, Bitboard yellow_threat_set, Bitboard red_threat_set);

int average_eval(const Position* pos);
int dumb_eval(const Position* pos);
int smart_eval(const Position* pos);

// 1 Average, 2 Dumb, anything else Smart.
LeafEval select_evaluation(int evaluation);

}  // namespace brantic
