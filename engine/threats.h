// Threat squares: the empty square of a line that holds three stones of one colour and none of
// the other. During a search the sets only grow and are restored from copies, so they can still
// hold squares filled since; every reader masks those out or cannot meet them.
#pragma once

#include "engine/position.h"

namespace brantic {

extern Bitboard yellow_threats;
extern Bitboard red_threats;

// The square a line of three own stones lacks, or 0 when the line is not a threat.
// Without branches: which lines are threats is close to random, so a branch would mispredict.
inline Bitboard threat_square(Bitboard line, Bitboard own, Bitboard other) {
  const Bitboard rest = line & ~own;
  // Non-zero when the other colour is on the line or more than one square is missing; an empty
  // rest gives 0 either way.
  const Bitboard spoiled = (line & other) | (rest & (rest - 1));
  return spoiled ? 0 : rest;
}

void compute_threats(const Position& pos);

// Adds the new threats of the side that just placed a stone on square s.
inline void update_threats(const Position& pos, int s) {
  const bool yellow_moved = pos.to_move == RED;
  const Bitboard own = yellow_moved ? pos.yellow : pos.red;
  const Bitboard other = yellow_moved ? pos.red : pos.yellow;
  const SquareLines& record = square_lines[s];
  Bitboard found = 0;
  for (int i = 0; i < record.count; ++i) found |= threat_square(record.lines[i], own, other);
  (yellow_moved ? yellow_threats : red_threats) |= found;
}

}  // namespace brantic
