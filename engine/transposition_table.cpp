/*
 * Owns the table's memory and moves it from generation to generation; at 63 the slots are zeroed
 * and the count goes on from 1.
 */
#include "engine/transposition_table.h"

#include <cstring>

#include "engine/large_pages.h"

namespace brantic {

TTEntry* const transposition_table = static_cast<TTEntry*>(allocate_table_memory(TT_BYTES));
std::uint64_t hash_hits = 0;
std::uint64_t hash_misses = 0;
std::uint32_t tt_generation = 0;

void tt_clear() {
  std::memset(transposition_table, 0, TT_BYTES);
  tt_generation = 0;
}

void tt_next_generation() {
  if (tt_generation == TT_LAST_GENERATION) tt_clear();
  ++tt_generation;
}

}  // namespace brantic
