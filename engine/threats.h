// Threat squares: the empty square of a line that holds three stones of one colour and none of
// the other. During a search the sets only grow and are restored from copies, so they can still
// hold squares filled since; every reader masks those out or cannot meet them.
#pragma once

#include <initializer_list>

#include "engine/position.h"

namespace brantic {

extern Bitboard yellow_threats;
extern Bitboard red_threats;

// The square a line of three own stones lacks, or 0 when the line is not a threat.
inline Bitboard threat_square(Bitboard line, Bitboard own, Bitboard other) {
  const Bitboard rest = line & ~own;
  const bool three_own_no_other = !(line & other) && rest && !(rest & (rest - 1));
  return three_own_no_other ? rest : 0;
}

void compute_threats(const Position& pos);

// Every empty square that completes four own stones, over the whole board, by shifting along the
// four directions (1 up, 8 right, 7 and 9 the diagonals). A chain of shifts that leaves a column
// meets its padding rows 6 and 7, which hold no stone, so no line wraps into the next column.
constexpr Bitboard own_threat_squares(Bitboard own, Bitboard empty) {
  Bitboard found = 0;
  for (const int d : {1, 7, 8, 9}) {
    const Bitboard below = (own << d) & (own << 2 * d);
    const Bitboard above = (own >> d) & (own >> 2 * d);
    found |= (below & ((own << 3 * d) | (own >> d))) | (above & ((own >> 3 * d) | (own << d)));
  }
  return found & empty & BOARD_MASK;
}

// Adds the new threats of the side that just placed a stone. The sets hold every threat of the
// position before the move (compute_threats at the root, then these updates), so adding the
// mover's threats over the whole board adds exactly those on the lines through the new stone,
// in fewer steps than walking those lines.
inline void update_threats(const Position& pos) {
  const bool yellow_moved = pos.to_move == RED;
  const Bitboard own = yellow_moved ? pos.yellow : pos.red;
  (yellow_moved ? yellow_threats : red_threats) |= own_threat_squares(own, ~occupied(pos));
}

}  // namespace brantic
