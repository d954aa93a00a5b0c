// Zugzwang reasoning over the open threats: who must first play below a threat once the
// squares that touch no threat are used up.
#pragma once

#include "engine/bitboard.h"

namespace brantic {

// Arguments: yellow-only, red-only and common threat squares. Returns +100, 0 or -100 for yellow.
int solve_threats(Bitboard yellow_only, Bitboard red_only, Bitboard common);

}  // namespace brantic
