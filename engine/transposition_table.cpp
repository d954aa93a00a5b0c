#include "engine/transposition_table.h"

#include <cstring>

namespace brantic {

TTEntry transposition_table[TT_SLOTS];
std::uint64_t hash_hits = 0;
std::uint64_t hash_misses = 0;

void tt_clear() {
  std::memset(transposition_table, 0, sizeof(transposition_table));
}

}  // namespace brantic
