/*
 * Pins down how the transposition table finds, replaces and outdates its entries. A key's low bits
 * pick a home slot and its high word is the check compared there and in the slots that follow, so
 * tests place entries by hand from the home slot on. The table, its generation and the hit and
 * miss counters are globals, so each test begins from a cleared state. The later tests compare
 * whole runs of probes and stores to show that advancing the generation hides old entries as well
 * as a clear does.
 */
#include "engine/transposition_table.h"

#include <gtest/gtest.h>

#include <vector>

namespace brantic {
namespace {

class TranspositionTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tt_clear();
    hash_hits = hash_misses = 0;
  }

  struct Probe {
    bool cut;
    int value;
    int alpha;
    int beta;
    int hash_move;
  };

  // tt_probe may narrow the window and set the move through its reference arguments, so they start
  // from the caller's window and -1. As -1 is no column, a move still at -1 afterwards shows that
  // no slot matched.
  static Probe probe(HashKey key, int depth, int alpha, int beta) {
    Probe p{false, 0, alpha, beta, -1};
    p.cut = tt_probe(key, depth, p.alpha, p.beta, p.hash_move, p.value);
    return p;
  }

  static constexpr HashKey KEY = 0x0012345600001234ULL;
  static TTEntry* window(HashKey key) { return &transposition_table[key & TT_INDEX_MASK]; }
};

// The empty board's key is 0, and so is the check of an unused slot. The probe therefore counts a
// hit and reads move 0, yet must not take the empty data for a result. The store has to settle in
// slot 0 and leave slot 1 alone.
TEST_F(TranspositionTableTest, EmptyBoardKeyMatchesAnEmptySlotWithoutCutting) {
  const Probe p = probe(0, 1, -1000, 1000);
  EXPECT_FALSE(p.cut);
  EXPECT_EQ(p.hash_move, 0);
  EXPECT_EQ(hash_hits, 1u);
  EXPECT_EQ(hash_misses, 0u);
  tt_store(0, 3, -1000, 1000, 0, 0);
  EXPECT_EQ(transposition_table[0].check, 0u);
  EXPECT_EQ(transposition_table[1].data, 0u);
}

TEST_F(TranspositionTableTest, ExactEntryCutsOnlyUpToItsDepth) {
  // The value 17 lies inside the storing window of -1000 to 1000, so it is kept as exact. At depth
  // 6 the depth 5 entry is too shallow to cut or narrow the window, but its move 4 is still handed
  // back.
  tt_store(KEY, 5, -1000, 1000, 17, 4);
  const Probe shallow = probe(KEY, 5, -1000, 1000);
  EXPECT_TRUE(shallow.cut);
  EXPECT_EQ(shallow.value, 17);
  const Probe deep = probe(KEY, 6, -1000, 1000);
  EXPECT_FALSE(deep.cut);
  EXPECT_EQ(deep.hash_move, 4);
  EXPECT_EQ(deep.alpha, -1000);
  EXPECT_EQ(deep.beta, 1000);
}

// A stored 50 with window -1000 to 40 reached beta and is a lower bound; a stored -50 with window
// -40 to 1000 stayed at or below alpha and is an upper bound. In rows that cut, new_alpha and
// new_beta are not compared.
struct BoundCase {
  int stored_value;
  int entry_alpha, entry_beta;  // the storing node's window decides the bound kind
  int alpha, beta;              // the probing window
  bool cut;
  int new_alpha, new_beta;
  bool counted_as_miss;
};

TEST_F(TranspositionTableTest, BoundKinds) {
  const BoundCase cases[] = {
      {50, -1000, 40, 0, 45, true, 0, 45, false},          // lower bound at or above beta
      {50, -1000, 40, 0, 100, false, 50, 100, false},      // lower bound raises alpha
      {50, -1000, 40, 60, 100, false, 60, 100, true},      // lower bound below alpha: next slot
      {-50, -40, 1000, -45, 0, true, -45, 0, false},       // upper bound at or below alpha
      {-50, -40, 1000, -100, 0, false, -100, -50, false},  // upper bound lowers beta
      {-50, -40, 1000, -100, -60, false, -100, -60, true},
  };
  for (const BoundCase& c : cases) {
    // Each row needs an empty table and zero counters; otherwise the hits of earlier rows would
    // add up.
    SetUp();
    tt_store(KEY, 4, c.entry_alpha, c.entry_beta, c.stored_value, 2);
    const Probe p = probe(KEY, 4, c.alpha, c.beta);
    EXPECT_EQ(p.cut, c.cut) << c.stored_value << " " << c.alpha << " " << c.beta;
    if (c.cut) {
      EXPECT_EQ(p.value, c.stored_value);
    } else {
      EXPECT_EQ(p.alpha, c.new_alpha);
      EXPECT_EQ(p.beta, c.new_beta);
    }
    // The slot matches in every row, so there is one hit even where the bound is of no use. In
    // those rows the probe goes on, finds nothing more and counts a miss as well.
    EXPECT_EQ(hash_hits, 1u);
    EXPECT_EQ(hash_misses, c.counted_as_miss ? 1u : 0u);
  }
}

TEST_F(TranspositionTableTest, ValuesReadBackWithTheirSign) {
  // 2047 and -2048 are the ends of a signed 12-bit range. Reading back the other fields shows that
  // a negative value's sign bits do not spill into them.
  for (const int value : {-999, 1000, 0, -1, 2047, -2048}) {
    const std::uint32_t data = tt_pack(value, BOUND_EXACT, 42, 6);
    EXPECT_EQ(tt_value(data), value);
    EXPECT_EQ(tt_bound(data), BOUND_EXACT);
    EXPECT_EQ(tt_depth(data), 42);
    EXPECT_EQ(tt_move_index(data), 6);
  }
}

TEST_F(TranspositionTableTest, FullWindowReplacesTheLaterShallowestSlot) {
  const int depths[4] = {3, 1, 1, 2};
  TTEntry* w = window(KEY);
  // All four slots of the window hold foreign checks, so the store must evict one. Slots 1 and 2
  // tie at depth 1 and the later one gives way, leaving 0x101 in slot 1.
  for (int i = 0; i < 4; ++i) w[i] = {0x100u + i, tt_pack(0, BOUND_EXACT, depths[i], 0)};
  tt_store(KEY, 7, -1000, 1000, 9, 1);
  EXPECT_EQ(w[2].check, static_cast<std::uint32_t>(KEY >> 32));
  EXPECT_EQ(tt_depth(w[2].data), 7);
  EXPECT_EQ(w[1].check, 0x101u);
}

TEST_F(TranspositionTableTest, StoreReusesTheMatchingSlot) {
  TTEntry* w = window(KEY);
  // The deep foreign entry pushes KEY to slot 1. The second store must overwrite it there; a check
  // in slot 2 would mean the same key was held twice.
  w[0] = {0x100u, tt_pack(0, BOUND_EXACT, 9, 0)};
  tt_store(KEY, 2, -1000, 1000, 5, 0);
  tt_store(KEY, 3, -1000, 1000, 6, 1);
  EXPECT_EQ(tt_value(w[1].data), 6);
  EXPECT_EQ(w[2].check, 0u);
}

// Only the high word is compared, not the home index. KEY's probe walks one slot on, meets the
// entry stored for KEY + 1 and returns its 33.
TEST_F(TranspositionTableTest, NeighbouringWindowsShareSlots) {
  const HashKey other_home = KEY + 1;  // same high word, next home index
  tt_store(other_home, 4, -1000, 1000, 33, 3);
  const Probe p = probe(KEY, 4, -1000, 1000);
  EXPECT_TRUE(p.cut);
  EXPECT_EQ(p.value, 33);
}

// Keys sharing KEY's window: the same high word one slot on, the empty board's key (which meets
// an empty slot), and four other high words at the same home index, which force a replacement.
constexpr HashKey SCRIPT_KEYS[] = {
    0x0012345600001234ULL, 0x0012345600001235ULL, 0x1234,
    0x0000000100001234ULL, 0x0000000200001234ULL, 0x0000000300001234ULL,
    0x0000000400001234ULL,
};

// What the search would read from the table through a run of probes and stores.
std::vector<int> run_script() {
  std::vector<int> seen;
  hash_hits = hash_misses = 0;
  int n = 0;
  for (const int pass : {0, 1})
    for (const HashKey key : SCRIPT_KEYS) {
      int alpha = -20, beta = 20, hash_move = -1, cut = 0;
      const bool cutoff = tt_probe(key, 1 + pass, alpha, beta, hash_move, cut);
      seen.insert(seen.end(), {cutoff, cutoff ? cut : 0, alpha, beta, hash_move});
      // Values run from -30 to 48 in steps of 13 against the window -20 to 20: the first is an
      // upper bound, the next three are exact and the last three are lower bounds. The second pass
      // only reads, at depth 2, so entries stored at depth 1 cannot cut there.
      if (pass == 0) tt_store(key, 1 + n % 3, -20, 20, 13 * n - 30, n % 7);
      ++n;
    }
  seen.push_back(static_cast<int>(hash_hits));
  seen.push_back(static_cast<int>(hash_misses));
  return seen;
}

void fill_windows() {
  // Every other round of seven keys moves one home index on, so the entries crowd into overlapping
  // windows. Values fall from 5 to -34, exact at first and upper bounds from i = 25.
  for (int i = 0; i < 40; ++i)
    tt_store(SCRIPT_KEYS[i % 7] + (i / 7 % 2), 1 + i % 5, -20, 20, 5 - i, i % 7);
}

TEST_F(TranspositionTableTest, NextGenerationReadsLikeAClearedTable) {
  fill_windows();
  tt_clear();
  const std::vector<int> after_clear = run_script();
  tt_clear();
  tt_next_generation();
  // These entries belong to generation 1 and are outdated by the next call. The script must then
  // treat their slots as empty, including for the key 0x1234, whose zero check matches an empty
  // slot.
  fill_windows();
  tt_next_generation();
  EXPECT_EQ(run_script(), after_clear);
  EXPECT_EQ(tt_generation, 2u);
}

// Without a real clear at the wrap, a slot written in generation 1 would be current again.
TEST_F(TranspositionTableTest, GenerationWrapClearsTheTable) {
  tt_next_generation();
  tt_store(KEY, 5, -1000, 1000, 17, 4);
  while (tt_generation != TT_LAST_GENERATION) tt_next_generation();
  tt_store(KEY + 1, 5, -1000, 1000, 18, 3);
  tt_next_generation();
  EXPECT_EQ(tt_generation, 1u);
  for (const HashKey key : {KEY, KEY + 1}) {
    const Probe p = probe(key, 5, -1000, 1000);
    EXPECT_FALSE(p.cut);
    EXPECT_EQ(p.hash_move, -1);
  }
  EXPECT_EQ(hash_hits, 0u);
  // Five slots cover KEY's window of four and the last slot of its neighbour's. Zero data shows
  // they were really wiped, not just hidden by their generation.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(window(KEY)[i].data, 0u);
}

}  // namespace
}  // namespace brantic
