/*
 * Rebuilds both colours' threat sets from nothing over all the lines, giving update_threats the
 * complete sets it builds on.
 */
#include "engine/threats.h"

#include "engine/tables.h"

namespace brantic {

Bitboard yellow_threats = 0;
Bitboard red_threats = 0;

void compute_threats(const Position& pos) {
  yellow_threats = 0;
  red_threats = 0;
  for (const Bitboard line : line_table) {
    red_threats |= threat_square(line, pos.red, pos.yellow);
    yellow_threats |= threat_square(line, pos.yellow, pos.red);
  }
}

}  // namespace brantic
