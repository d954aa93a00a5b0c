#include "engine/eval_cache.h"

#include <cstring>

#include "engine/large_pages.h"
#include "engine/tables.h"

namespace brantic {

EvalCacheEntry* const eval_cache =
    static_cast<EvalCacheEntry*>(allocate_table_memory(EVAL_CACHE_BYTES));

HashKey threat_key(Bitboard yellow_threat_set, Bitboard red_threat_set) {
  HashKey key = 0;
  for (Bitboard b = yellow_threat_set; b; b &= b - 1) key ^= zobrist_keys[2][bit_scan(b)];
  for (Bitboard b = red_threat_set; b; b &= b - 1) key ^= zobrist_keys[1][bit_scan(b)];
  return key;
}

void eval_cache_clear() {
  std::memset(eval_cache, 0, EVAL_CACHE_BYTES);
}

bool eval_cache_probe(Bitboard yellow_threat_set, Bitboard red_threat_set, int& value) {
  return eval_cache_probe_key(threat_key(yellow_threat_set, red_threat_set), value);
}

void eval_cache_store(Bitboard yellow_threat_set, Bitboard red_threat_set, int value) {
  eval_cache_store_key(threat_key(yellow_threat_set, red_threat_set), value);
}

bool eval_cache_probe_key(HashKey key, int& value) {
  const EvalCacheEntry& slot = eval_cache[key & EVAL_CACHE_INDEX_MASK];
  if (slot.check != static_cast<std::uint32_t>(key >> 32)) return false;
  value = static_cast<int>(static_cast<std::int32_t>(slot.data << 20) >> 20);
  return true;
}

void eval_cache_store_key(HashKey key, int value) {
  EvalCacheEntry& slot = eval_cache[key & EVAL_CACHE_INDEX_MASK];
  slot.check = static_cast<std::uint32_t>(key >> 32);
  slot.data = static_cast<std::uint32_t>(value) & 0xfff;
}

}  // namespace brantic
