// The Smart evaluation's cache, keyed by the pair of open threat sets. Like the transposition
// table it is emptied for a new search by moving to its next generation.
#pragma once

#include <cstdint>

#include "engine/bitboard.h"

namespace brantic {

struct EvalCacheEntry {
  std::uint32_t check;  // high word of the threat key
  std::uint32_t data;   // bits 0-11: the value; bits 12-31: the generation that wrote it
};
static_assert(sizeof(EvalCacheEntry) == 8);

// A slot of another generation reads as an empty one (check 0, value 0); after the last
// generation the cache is cleared for real and the count starts again.
constexpr int EVAL_CACHE_GENERATION_SHIFT = 12;
constexpr std::uint32_t EVAL_CACHE_LAST_GENERATION = 0xfffff;
static_assert(EVAL_CACHE_LAST_GENERATION == 0xffffffffu >> EVAL_CACHE_GENERATION_SHIFT);

constexpr std::size_t EVAL_CACHE_SLOTS = 0x80000;
constexpr HashKey EVAL_CACHE_INDEX_MASK = 0x7ffff;

constexpr std::size_t EVAL_CACHE_BYTES = sizeof(EvalCacheEntry) * EVAL_CACHE_SLOTS;
static_assert(EVAL_CACHE_BYTES == 4 * 1024 * 1024);

// One block allocated at start-up, like the transposition table.
extern EvalCacheEntry* const eval_cache;
// 0 right after a clear, 1 to EVAL_CACHE_LAST_GENERATION afterwards.
extern std::uint32_t eval_cache_generation;

// Key of a made-up position with yellow stones on the yellow threats and red ones on the red.
HashKey threat_key(Bitboard yellow_threat_set, Bitboard red_threat_set);

// Zeroes every slot and goes back to generation 0.
void eval_cache_clear();
// Empties the cache for a new search: the next generation, or a clear after the last one.
void eval_cache_next_generation();
bool eval_cache_probe(Bitboard yellow_threat_set, Bitboard red_threat_set, int& value);
void eval_cache_store(Bitboard yellow_threat_set, Bitboard red_threat_set, int value);

// The same with the threat key already computed, so a miss does not compute it twice.
bool eval_cache_probe_key(HashKey key, int& value);
void eval_cache_store_key(HashKey key, int value);

}  // namespace brantic
