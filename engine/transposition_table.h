// The search's hash table: 2^22 + 4 slots, four-slot windows, one packed data word per slot.
// Starting a search moves the table to its next generation instead of filling 32 MB with zeros.
#pragma once

#include <cstdint>

#include "engine/bit_cast.h"
#include "engine/bitboard.h"

namespace brantic {

constexpr int BOUND_LOWER = 0;
constexpr int BOUND_UPPER = 1;
constexpr int BOUND_EXACT = 2;

// Deepest search the move finder asks for; no stored depth exceeds it.
constexpr int MAX_STORED_DEPTH = 42;

struct TTEntry {
  std::uint32_t check;  // high word of the key; 0 marks an empty slot
  std::uint32_t data;   // value 0-11, bound 12-13, depth 14-21, move index 22-25, generation 26-31
};
static_assert(sizeof(TTEntry) == 8);

// A slot written in another generation than the current one reads as an empty slot (check 0,
// data 0), exactly what it would hold after a clear. After the last generation the table is
// cleared once for real and the count starts again, so an old slot never comes back to life.
constexpr int TT_GENERATION_SHIFT = 26;
constexpr std::uint32_t TT_LAST_GENERATION = 63;
static_assert(TT_LAST_GENERATION == 0xffffffffu >> TT_GENERATION_SHIFT);

constexpr std::size_t TT_SLOTS = (std::size_t{1} << 22) + 4;
constexpr HashKey TT_INDEX_MASK = 0x3fffff;

constexpr std::size_t TT_BYTES = sizeof(TTEntry) * TT_SLOTS;
static_assert(TT_BYTES == 33554464);

// TT_SLOTS slots in one block allocated at start-up, cache-line aligned and on large pages
// where possible: every probe lands on a random slot.
extern TTEntry* const transposition_table;
extern std::uint64_t hash_hits;
extern std::uint64_t hash_misses;
// 0 right after a clear (every slot is then zero), 1 to TT_LAST_GENERATION afterwards.
extern std::uint32_t tt_generation;

constexpr std::uint32_t tt_pack(int value, int bound, int depth, int move_index) {
  return (static_cast<std::uint32_t>(value) & 0xfff) | (static_cast<std::uint32_t>(bound) << 12) |
         ((static_cast<std::uint32_t>(depth) & 0xff) << 14) |
         ((static_cast<std::uint32_t>(move_index) & 0xf) << 22);
}
constexpr int tt_value(std::uint32_t data) {
  return static_cast<int>(static_cast<std::int32_t>(data << 20) >> 20);
}
constexpr int tt_bound(std::uint32_t data) {
  return (data >> 12) & 3;
}
constexpr int tt_depth(std::uint32_t data) {
  return (data >> 14) & 0xff;
}
constexpr int tt_move_index(std::uint32_t data) {
  return (data >> 22) & 0xf;
}

// Zeroes every slot and goes back to generation 0.
void tt_clear();
// Empties the table for a new search: the next generation, or a clear after the last one.
void tt_next_generation();

inline bool tt_current(const TTEntry& slot) {
  return slot.data >> TT_GENERATION_SHIFT == tt_generation;
}

// Whether the slot reads as check word hi: its check word and its generation compared in one
// step, so that the probe keeps one branch per slot.
inline bool tt_reads_as(const TTEntry& slot, std::uint32_t hi) {
  constexpr auto mask = bit_cast_of<std::uint64_t>(TTEntry{~0u, ~0u << TT_GENERATION_SHIFT});
  const auto want = bit_cast_of<std::uint64_t>(TTEntry{hi, tt_generation << TT_GENERATION_SHIFT});
  return ((bit_cast_of<std::uint64_t>(slot) ^ want) & mask) == 0 || (hi == 0 && !tt_current(slot));
}

// The slot as the probe sees it: an old one is empty.
inline TTEntry tt_seen(const TTEntry& slot) {
  return tt_current(slot) ? slot : TTEntry{0, 0};
}

// Starts loading a cache line. The compiler may drop a loop of bare prefetch builtins as dead
// code, which halves the node rate, so on x86 the instruction is spelt out.
inline void prefetch_line(const void* address) {
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
  asm volatile("prefetcht0 %0" : : "m"(*static_cast<const char*>(address)));
#elif defined(__GNUC__)
  __builtin_prefetch(address);
#endif
}

// A window's four slots span two cache lines when it starts in the last three slots of one.
inline void tt_prefetch(HashKey key) {
  const TTEntry* window = &transposition_table[key & TT_INDEX_MASK];
  prefetch_line(window);
  prefetch_line(window + 3);
}

// Looks the key up; may narrow alpha or beta and sets hash_move (-1 when no slot matched).
// Returns true with the value in cut when the node can return at once.
inline bool tt_probe(HashKey key, int depth, int& alpha, int& beta, int& hash_move, int& cut) {
  const auto hi = static_cast<std::uint32_t>(key >> 32);
  const TTEntry* window = &transposition_table[key & TT_INDEX_MASK];
  for (int i = 0; i < 4; ++i) {
    if (!tt_reads_as(window[i], hi)) continue;
    const std::uint32_t data = tt_seen(window[i]).data;
    ++hash_hits;
    hash_move = tt_move_index(data);
    if (tt_depth(data) < depth) return false;
    const int v = tt_value(data);
    switch (tt_bound(data)) {
      case BOUND_EXACT:
        cut = v;
        return true;
      case BOUND_LOWER:
        if (v >= beta) {
          cut = v;
          return true;
        }
        if (v > alpha) {
          alpha = v;
          return false;
        }
        break;
      case BOUND_UPPER:
        if (v <= alpha) {
          cut = v;
          return true;
        }
        if (v < beta) {
          beta = v;
          return false;
        }
        break;
      default:
        break;
    }
  }
  ++hash_misses;
  return false;
}

inline void tt_store(HashKey key, int depth, int entry_alpha, int entry_beta, int value,
                     int move_index) {
  int bound = BOUND_EXACT;
  if (value >= entry_beta) bound = BOUND_LOWER;
  if (value <= entry_alpha) bound = BOUND_UPPER;
  const auto hi = static_cast<std::uint32_t>(key >> 32);
  TTEntry* window = &transposition_table[key & TT_INDEX_MASK];
  TTEntry* slot = nullptr;
  for (int i = 0; i < 4 && !slot; ++i) {
    if (tt_reads_as(window[i], 0) || tt_reads_as(window[i], hi)) slot = &window[i];
  }
  // Every slot is of the current generation here.
  if (!slot) {
    int smallest = MAX_STORED_DEPTH;
    for (int i = 0; i < 4; ++i) {
      const int d = tt_depth(window[i].data);
      if (d <= smallest) {
        smallest = d;
        slot = &window[i];
      }
    }
  }
  slot->check = hi;
  slot->data = tt_pack(value, bound, depth, move_index) | tt_generation << TT_GENERATION_SHIFT;
}

}  // namespace brantic
