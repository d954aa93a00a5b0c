/*
 * Stores evaluation values in a direct-mapped table: the low bits of a threat key pick the one
 * slot, the high word confirms it, and a store overwrites whatever was there. The current
 * generation is stamped into each stored entry, so raising the counter retires the old ones
 * without touching their memory.
 */
#include "engine/eval_cache.h"

#include <cstring>

#include "engine/bit_cast.h"
#include "engine/large_pages.h"
#include "engine/tables.h"

namespace brantic {

EvalCacheEntry* const eval_cache =
    static_cast<EvalCacheEntry*>(allocate_table_memory(EVAL_CACHE_BYTES));
std::uint32_t eval_cache_generation = 0;

HashKey threat_key(Bitboard yellow_threat_set, Bitboard red_threat_set) {
  HashKey key = 0;
  for (Bitboard b = yellow_threat_set; b; b &= b - 1) key ^= zobrist_keys[2][bit_scan(b)];
  for (Bitboard b = red_threat_set; b; b &= b - 1) key ^= zobrist_keys[1][bit_scan(b)];
  return key;
}

void eval_cache_clear() {
  std::memset(eval_cache, 0, EVAL_CACHE_BYTES);
  eval_cache_generation = 0;
}

void eval_cache_next_generation() {
  // The clear puts the counter at 0 and the increment then makes it 1, so the zeroed slots count
  // as old.
  if (eval_cache_generation == EVAL_CACHE_LAST_GENERATION) eval_cache_clear();
  ++eval_cache_generation;
}

bool eval_cache_probe(Bitboard yellow_threat_set, Bitboard red_threat_set, int& value) {
  return eval_cache_probe_key(threat_key(yellow_threat_set, red_threat_set), value);
}

void eval_cache_store(Bitboard yellow_threat_set, Bitboard red_threat_set, int value) {
  eval_cache_store_key(threat_key(yellow_threat_set, red_threat_set), value);
}

bool eval_cache_probe_key(HashKey key, int& value) {
  const EvalCacheEntry& slot = eval_cache[key & EVAL_CACHE_INDEX_MASK];
  const auto hi = static_cast<std::uint32_t>(key >> 32);
  // The value bits stay out of the mask, so one 64-bit comparison tests the check word and the
  // generation together.
  constexpr auto mask =
      bit_cast_of<std::uint64_t>(EvalCacheEntry{~0u, ~0u << EVAL_CACHE_GENERATION_SHIFT});
  const auto want = bit_cast_of<std::uint64_t>(
      EvalCacheEntry{hi, eval_cache_generation << EVAL_CACHE_GENERATION_SHIFT});
  if (((bit_cast_of<std::uint64_t>(slot) ^ want) & mask) == 0) {
    // Shifting up and back down copies bit 11 into the upper bits: -5 is stored as 0xffb and comes
    // back as -5. Values from -2048 to 2047 survive.
    value = static_cast<int>(static_cast<std::int32_t>(slot.data << 20) >> 20);
    return true;
  }
  // A slot of an old generation reads as an empty one: check word 0, value 0.
  const bool old = slot.data >> EVAL_CACHE_GENERATION_SHIFT != eval_cache_generation;
  if (hi != 0 || !old) return false;
  value = 0;
  return true;
}

void eval_cache_store_key(HashKey key, int value) {
  EvalCacheEntry& slot = eval_cache[key & EVAL_CACHE_INDEX_MASK];
  slot.check = static_cast<std::uint32_t>(key >> 32);
  slot.data = (static_cast<std::uint32_t>(value) & 0xfff) | eval_cache_generation
                                                                << EVAL_CACHE_GENERATION_SHIFT;
}

}  // namespace brantic
