// The Smart evaluation's cache, keyed by the pair of open threat sets.
#pragma once

#include <cstdint>

#include "engine/bitboard.h"

namespace brantic {

struct EvalCacheEntry {
  std::uint32_t check;  // high word of the threat key
  std::uint32_t data;   // bits 0-11: the value
};
static_assert(sizeof(EvalCacheEntry) == 8);

constexpr std::size_t EVAL_CACHE_SLOTS = 0x80000;
constexpr HashKey EVAL_CACHE_INDEX_MASK = 0x7ffff;

constexpr std::size_t EVAL_CACHE_BYTES = sizeof(EvalCacheEntry) * EVAL_CACHE_SLOTS;
static_assert(EVAL_CACHE_BYTES == 4 * 1024 * 1024);

// One block allocated at start-up, like the transposition table.
extern EvalCacheEntry* const eval_cache;

// Key of a made-up position with yellow stones on the yellow threats and red ones on the red.
HashKey threat_key(Bitboard yellow_threat_set, Bitboard red_threat_set);

void eval_cache_clear();
bool eval_cache_probe(Bitboard yellow_threat_set, Bitboard red_threat_set, int& value);
void eval_cache_store(Bitboard yellow_threat_set, Bitboard red_threat_set, int value);

// The same with the threat key already computed, so a miss does not compute it twice.
bool eval_cache_probe_key(HashKey key, int& value);
void eval_cache_store_key(HashKey key, int value);

}  // namespace brantic
