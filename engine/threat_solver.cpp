/*
 * Decides the zugzwang by counting squares: parity tells which side must give up a threat, and the
 * recursion tries that side's choices until one side has none left or no threat remains.
 */
#include "engine/threat_solver.h"

#include <algorithm>

#include "engine/tables.h"

namespace brantic {

namespace {

constexpr Bitboard up(Bitboard squares) {
  return (squares & BELOW_TOP_ROW_SOLVER) << 1;
}

}  // namespace

int solve_threats(Bitboard yellow_only, Bitboard red_only, Bitboard common) {
  const Bitboard threats = yellow_only | red_only | common;
  if (!threats) return 0;
  Bitboard above = up(threats);
  for (int i = 0; i < 3; ++i) above |= up(above);
  // The shifts by one and two add the threat itself and the square just below it.
  const Bitboard excluded = (above | (above >> 1) | (above >> 2)) & BOARD_MASK;
  // The 22 off-board bits are even in number and leave the parity alone. A lone yellow threat on
  // row 2 excludes rows 1 to 5, so 59 bits remain: red gives way, has no threat to give, and the
  // result is 100.
  const bool red_gives_way = bit_count(~excluded) & 1;
  if (red_gives_way) {
    const Bitboard choices = red_only & ~above;
    if (!choices) return 100;
    int result = 1000;
    for (Bitboard g = choices; g; g &= g - 1) {
      const Bitboard s = Bitboard{1} << bit_scan(g);
      result = std::min(result, solve_threats(yellow_only, red_only & ~s, common));
      if (result == -100) return -100;
    }
    return result;
  }
  const Bitboard choices = yellow_only & ~above;
  if (!choices) return -100;
  int result = -1000;
  for (Bitboard g = choices; g; g &= g - 1) {
    const Bitboard s = Bitboard{1} << bit_scan(g);
    result = std::max(result, solve_threats(yellow_only & ~s, red_only, common));
    if (result == 100) return 100;
  }
  return result;
}

}  // namespace brantic
