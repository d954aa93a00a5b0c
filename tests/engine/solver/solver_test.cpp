// The exact solver: scores and distances against the oracle, a brute-force reference, its own
// parent/child consistency, the mirror image, the abort flag and two solvers at once.
#include "engine/solver/solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <thread>
#include <vector>

#include "engine/solver/column_values.h"
#include "engine/solver/position_enumeration.h"
#include "tests/engine/test_positions.h"

namespace brantic::solver {
namespace {

constexpr std::size_t TEST_TABLE_BYTES = std::size_t{8} << 20;
const std::atomic<int> never{0};

SolverPosition from_moves(const std::string& moves) {
  int colour = 1;
  const auto grid = testing::grid_from_moves(moves, &colour);
  return position_from_grid(grid.data(), colour);
}

// A random position with the stones given, no four, and a move left.
SolverPosition random_solver_position(int stones, std::mt19937& rng) {
  for (;;) {
    SolverPosition p;
    bool over = false;
    for (int i = 0; i < stones && !over; ++i) {
      std::vector<Squares> moves;
      for (int c = 0; c < COLUMNS; ++c)
        if (Squares m = column_move(p, c)) moves.push_back(m);
      const Squares move =
          moves[std::uniform_int_distribution<std::size_t>(0, moves.size() - 1)(rng)];
      over = wins_at_once(p, move);
      play_square(p, move);
    }
    if (!over && p.stones < CELLS) return p;
  }
}

// Plain minimax on the score, no pruning, no table: the reference for small endgames.
int brute_force_score(const SolverPosition& p) {
  if (p.stones == CELLS) return 0;
  int best = MIN_SCORE - 1;
  for (int c = 0; c < COLUMNS; ++c) {
    const Squares move = column_move(p, c);
    if (!move) continue;
    if (wins_at_once(p, move)) return immediate_win_score(p.stones);
    SolverPosition child = p;
    play_square(child, move);
    best = std::max(best, -brute_force_score(child));
  }
  return best;
}

// The oracle's score for a column (22 minus the winner's stones at its four) as a column value.
ColumnValue oracle_column(int score, int stones) {
  if (score == -1000) return {ColumnKind::Full, 0};
  if (score == 0) return {ColumnKind::Draw, 0};
  const bool mover_wins = score > 0;
  const int winner_stones = 22 - (mover_wins ? score : -score);
  const bool winner_starts = (stones % 2 == 0) == mover_wins;
  const int last_stone = winner_starts ? 2 * winner_stones - 1 : 2 * winner_stones;
  return {mover_wins ? ColumnKind::Win : ColumnKind::Loss, last_stone - stones};
}

void expect_oracle_columns(Solver& solver, const testing::OracleEntry& entry) {
  int colour = 1;
  const auto grid = testing::grid_from_moves(entry.moves, &colour);
  const auto values = solve_columns(solver, nullptr, grid.data(), colour, never, {});
  const int stones = static_cast<int>(entry.moves.size());
  for (int c = 0; c < COLUMNS; ++c) {
    const ColumnValue expected = oracle_column(entry.scores[c], stones);
    EXPECT_EQ(values[c].kind, expected.kind) << entry.moves << " column " << c + 1;
    EXPECT_EQ(values[c].distance, expected.distance) << entry.moves << " column " << c + 1;
  }
}

std::vector<testing::OracleEntry> oracle_entries(int min_stones) {
  std::vector<testing::OracleEntry> all;
  for (const char* name : {"solved-positions.txt", "solved-quiet-positions.txt"}) {
    for (const auto& e : testing::read_oracle(std::string(ORACLE_DIR) + "/" + name))
      if (static_cast<int>(e.moves.size()) >= min_stones) all.push_back(e);
  }
  return all;
}

TEST(SolverScore, DistanceAndScoreAreInverse) {
  for (int stones = 0; stones < CELLS; ++stones) {
    for (int distance = 1; stones + distance <= CELLS; ++distance) {
      const int score = score_from_distance(distance, stones);
      EXPECT_EQ(distance_from_score(score, stones), distance) << stones << " " << distance;
      EXPECT_EQ(score > 0, distance % 2 == 1);
    }
  }
}

TEST(SolverOracle, LatePositionsGiveTheOraclesValuesAndDistances) {
  // The earlier positions are in the slow suite (solver_oracle_tests).
  const auto entries = oracle_entries(20);
  ASSERT_GE(entries.size(), 400u);
  Solver solver(TEST_TABLE_BYTES);
  for (const auto& entry : entries) expect_oracle_columns(solver, entry);
}

TEST(SolverReference, EndgamesMatchPlainMinimax) {
  std::mt19937 rng(7);
  Solver solver(TEST_TABLE_BYTES);
  for (int i = 0; i < 60; ++i) {
    const SolverPosition p = random_solver_position(32 + i % 6, rng);
    EXPECT_EQ(solver.solve(p, never).score, brute_force_score(p)) << position_key(p);
  }
}

TEST(SolverConsistency, ParentIsTheBestOfItsChildren) {
  std::mt19937 rng(11);
  Solver solver(TEST_TABLE_BYTES);
  for (int i = 0; i < 30; ++i) {
    const SolverPosition p = random_solver_position(22 + i % 8, rng);
    int best = MIN_SCORE - 1;
    for (int c = 0; c < COLUMNS; ++c) {
      const Squares move = column_move(p, c);
      if (!move) continue;
      SolverPosition child = p;
      play_square(child, move);
      best = std::max(best, wins_at_once(p, move) ? immediate_win_score(p.stones)
                                                  : -solver.solve(child, never).score);
    }
    const SolveResult result = solver.solve(p, never);
    EXPECT_TRUE(result.complete);
    EXPECT_EQ(result.score, best) << position_key(p);
  }
}

TEST(SolverSymmetry, MirrorImagesScoreAlike) {
  std::mt19937 rng(5);
  Solver solver(TEST_TABLE_BYTES);
  for (int i = 0; i < 20; ++i) {
    const SolverPosition p = random_solver_position(20 + i % 6, rng);
    const SolverPosition mirror = position_from_key(mirrored_key(position_key(p)));
    EXPECT_EQ(canonical_key(p), canonical_key(mirror));
    solver.clear();
    const int score = solver.solve(p, never).score;
    solver.clear();
    EXPECT_EQ(solver.solve(mirror, never).score, score);
  }
}

TEST(SolverAbort, StopsWithTheBoundsProvedAndLeavesColumnsUnknown) {
  Solver solver(TEST_TABLE_BYTES);
  const std::atomic<int> stop{1};
  const SolveResult result = solver.solve(from_moves("44"), stop);
  EXPECT_FALSE(result.complete);
  EXPECT_LE(result.bounds.lower, result.bounds.upper);

  int colour = 1;
  // Yellow makes four in column 1 at once; any move but columns 1 and 2 lets red make four in
  // column 2; column 2 needs a search.
  const auto grid = testing::grid_from_moves("121212", &colour);
  std::vector<int> reported;
  const auto values =
      solve_columns(solver, nullptr, grid.data(), colour, stop,
                    [&](int column, const ColumnValue&) { reported.push_back(column); });
  EXPECT_EQ(reported, (std::vector<int>{0, 2, 3, 4, 5, 6}));
  EXPECT_EQ(values[0].kind, ColumnKind::Win);
  EXPECT_EQ(values[0].distance, 1);
  EXPECT_EQ(values[1].kind, ColumnKind::Unknown);
  for (int c = 2; c < COLUMNS; ++c) {
    EXPECT_EQ(values[c].kind, ColumnKind::Loss) << c;
    EXPECT_EQ(values[c].distance, 2) << c;
  }
}

TEST(SolverProgress, BoundsNarrowToTheScore) {
  Solver solver(TEST_TABLE_BYTES);
  std::vector<ScoreBounds> seen;
  const SolveResult result = solver.solve(from_moves("45143244313354"), never,
                                          [&](const ScoreBounds& b) { seen.push_back(b); });
  ASSERT_TRUE(result.complete);
  ASSERT_FALSE(seen.empty());
  for (std::size_t i = 0; i < seen.size(); ++i) {
    EXPECT_LE(seen[i].lower, result.score);
    EXPECT_GE(seen[i].upper, result.score);
    if (i > 0) {
      EXPECT_GE(seen[i].lower, seen[i - 1].lower);
      EXPECT_LE(seen[i].upper, seen[i - 1].upper);
    }
  }
  EXPECT_EQ(seen.back().lower, seen.back().upper);
}

TEST(SolverProgress, AnExpectedScoreIsProvedInTwoSearchesAndAWrongOneCostsOnlyTime) {
  Solver solver(TEST_TABLE_BYTES);
  const SolverPosition p = from_moves("45143244313354");
  const int score = solver.solve(p, never).score;
  for (const int expected : {score, score - 3, score + 3, MIN_SCORE, MAX_SCORE}) {
    solver.clear();
    int searches = 0;
    const SolveResult result = solver.solve(
        p, never, [&](const ScoreBounds&) { ++searches; }, expected);
    EXPECT_EQ(result.score, score) << expected;
    if (expected == score) {
      EXPECT_EQ(searches, 2);
    }
  }
}

// A known lower bound spares the searches below it; the score stays the same.
TEST(SolverProgress, AKnownLowerBoundSavesSearchesAndKeepsTheScore) {
  Solver solver(TEST_TABLE_BYTES);
  for (const auto& entry : oracle_entries(20)) {
    const SolverPosition p = from_moves(entry.moves);
    if (can_win_at_once(p)) continue;
    solver.clear();
    int searches_alone = 0;
    const int score = solver.solve(p, never, [&](const ScoreBounds&) { ++searches_alone; }).score;
    for (const int at_least : {score, score - 2, MIN_SCORE}) {
      solver.clear();
      int searches = 0;
      const SolveResult result = solver.solve(
          p, never, [&](const ScoreBounds&) { ++searches; }, {}, at_least);
      EXPECT_EQ(result.score, score) << entry.moves << " at least " << at_least;
      EXPECT_LE(searches, searches_alone) << entry.moves << " at least " << at_least;
    }
  }
}

TEST(SolverColumns, ImmediateWinsLossesFullColumnsAndFinishedGamesNeedNoSearch) {
  Solver solver(TEST_TABLE_BYTES);
  int colour = 1;
  // Column 5 makes four; every other open column lets the opponent make four; column 6 is full.
  const std::string moves = "457216463657276423466213";
  auto grid = testing::grid_from_moves(moves, &colour);
  auto values = solve_columns(solver, nullptr, grid.data(), colour, never, {});
  for (int c = 0; c < COLUMNS; ++c) {
    const ColumnKind kind = c == 4 ? ColumnKind::Win : c == 5 ? ColumnKind::Full : ColumnKind::Loss;
    EXPECT_EQ(values[c].kind, kind) << c;
    EXPECT_EQ(values[c].distance, c == 4 ? 1 : c == 5 ? 0 : 2) << c;
  }
  EXPECT_EQ(solver.nodes(), 0u);
  // After the four: nothing to play.
  grid = testing::grid_from_moves(moves + "5", &colour);
  values = solve_columns(solver, nullptr, grid.data(), colour, never, {});
  for (const ColumnValue& v : values) EXPECT_EQ(v.kind, ColumnKind::Full);
}

TEST(SolverColumns, AMirrorSymmetricPositionTakesMirroredValuesThatEqualTheirOwnSolves) {
  std::mt19937 rng(9);
  for (int found = 0; found < 5;) {
    // Random symmetric columns; yellow has as many stones as red, or one more.
    int grid[42] = {};
    int balance = 0, stones = 0;
    for (int c = 0; c <= 3; ++c) {
      const int height = std::uniform_int_distribution<int>(3, 6)(rng);
      for (int r = 0; r < height; ++r) {
        const int cell = rng() % 2 ? 1 : -1;
        grid[6 * c + r] = grid[6 * (6 - c) + r] = cell;
        const int copies = c == 3 ? 1 : 2;
        balance += cell * copies;
        stones += copies;
      }
    }
    if (balance != 0 && balance != 1) continue;
    const int colour = balance == 0 ? 1 : -1;
    const SolverPosition p = position_from_grid(grid, colour);
    if (has_four(p.mover) || has_four(opponent_stones(p)) || p.stones >= CELLS) continue;
    ++found;
    Solver solver(TEST_TABLE_BYTES);
    std::vector<int> solved;
    const auto values = solve_columns(solver, nullptr, grid, colour, never,
                                      [&](int column, const ColumnValue& value) {
                                        if (column_settled(value)) solved.push_back(column);
                                      });
    EXPECT_EQ(solved.size(), static_cast<std::size_t>(COLUMNS));
    for (int c = 0; c < COLUMNS; ++c) {
      const Squares move = column_move(p, c);
      if (!move || wins_at_once(p, move)) continue;
      SolverPosition child = p;
      play_square(child, move);
      solver.clear();
      const ColumnValue alone =
          column_value_from_score(-solver.solve(child, never).score, child.stones);
      EXPECT_EQ(values[c].kind, alone.kind) << c;
      EXPECT_EQ(values[c].distance, alone.distance) << c;
    }
  }
}

// On the children of oracle positions: wins, draws and losses alike.
TEST(SolverOutcome, IsTheSignOfTheScoreWithinBoundsThatHoldIt) {
  const auto entries = oracle_entries(14);
  Solver solver(TEST_TABLE_BYTES);
  Solver exact(TEST_TABLE_BYTES);
  std::set<int> outcomes;
  for (std::size_t i = 0; i < entries.size(); i += 7) {
    const SolverPosition p = from_moves(entries[i].moves);
    for (int c = 0; c < COLUMNS; ++c) {
      const Squares move = column_move(p, c);
      if (!move || wins_at_once(p, move)) continue;
      SolverPosition child = p;
      play_square(child, move);
      const int score = exact.solve(child, never).score;
      solver.clear();
      const SolveResult result = solver.solve_outcome(child, never);
      ASSERT_TRUE(result.complete);
      EXPECT_EQ(result.score, (score > 0) - (score < 0)) << entries[i].moves << " " << c + 1;
      EXPECT_EQ(-result.score, (entries[i].scores[c] > 0) - (entries[i].scores[c] < 0))
          << entries[i].moves << " " << c + 1;
      EXPECT_LE(result.bounds.lower, score) << entries[i].moves << " " << c + 1;
      EXPECT_GE(result.bounds.upper, score) << entries[i].moves << " " << c + 1;
      outcomes.insert(result.score);
    }
  }
  EXPECT_EQ(outcomes, (std::set<int>{-1, 0, 1}));
  const std::atomic<int> stop{1};
  EXPECT_FALSE(solver.solve_outcome(from_moves("44"), stop).complete);
}

// Every column's outcome is told before any distance is searched, each column once with its
// outcome and once with its distance (or once, a draw), and the outcome told is the final one.
TEST(SolverColumns, OutcomesComeFirstThenTheDistancesWinsBeforeLosses) {
  const auto entries = oracle_entries(10);
  Solver solver(TEST_TABLE_BYTES);
  int with_both = 0;
  for (std::size_t i = 0; i < entries.size(); i += 9) {
    const auto& entry = entries[i];
    int colour = 1;
    const auto grid = testing::grid_from_moves(entry.moves, &colour);
    std::vector<std::pair<int, ColumnValue>> told;
    const auto values = solve_columns(
        solver, nullptr, grid.data(), colour, never,
        [&](int column, const ColumnValue& value) { told.emplace_back(column, value); });
    std::array<int, COLUMNS> times{};
    bool distances_begun = false, losses_begun = false;
    for (const auto& [column, value] : told) {
      EXPECT_EQ(value.kind, values[column].kind) << entry.moves << " column " << column + 1;
      ++times[column];
      // Searched distances, after every outcome; a four at once needs no search.
      const bool searched_distance = times[column] == 2;
      if (searched_distance) {
        distances_begun = true;
        if (value.kind == ColumnKind::Loss) losses_begun = true;
        if (value.kind == ColumnKind::Win) {
          EXPECT_FALSE(losses_begun) << entry.moves;
        }
      } else {
        EXPECT_FALSE(distances_begun) << entry.moves << " column " << column + 1;
      }
      EXPECT_EQ(column_settled(value), searched_distance || value.distance > 0 ||
                                           value.kind == ColumnKind::Draw ||
                                           value.kind == ColumnKind::Full);
    }
    for (int c = 0; c < COLUMNS; ++c) {
      EXPECT_TRUE(column_settled(values[c])) << entry.moves << " column " << c + 1;
      const bool decisive = values[c].kind == ColumnKind::Win || values[c].kind == ColumnKind::Loss;
      EXPECT_LE(times[c], decisive ? 2 : 1) << entry.moves << " column " << c + 1;
    }
    with_both += distances_begun;
    expect_oracle_columns(solver, entry);
  }
  EXPECT_GE(with_both, 10);
}

TEST(SolverThreads, TwoSolversAtOnceAgree) {
  const auto entries = oracle_entries(24);
  ASSERT_GE(entries.size(), 20u);
  std::vector<int> first, second;
  const auto run = [&](std::vector<int>& out) {
    Solver solver(TEST_TABLE_BYTES);
    for (std::size_t i = 0; i < 20; ++i)
      out.push_back(solver.solve(from_moves(entries[i].moves), never).score);
  };
  std::thread a([&] { run(first); });
  std::thread b([&] { run(second); });
  a.join();
  b.join();
  EXPECT_EQ(first, second);
}

TEST(SolverTable, EntryIsFiveBytesAndSizeStaysWithinTheBytesGiven) {
  EXPECT_EQ(sizeof(TableEntry), 5u);
  Solver native(NATIVE_TABLE_BYTES);
  EXPECT_LE(native.table_bytes(), NATIVE_TABLE_BYTES);
  EXPECT_GT(native.table_bytes(), NATIVE_TABLE_BYTES - NATIVE_TABLE_BYTES / 16);
  EXPECT_LE(BROWSER_TABLE_BYTES, std::size_t{32} << 20);
}

// Keys that share a slot, or differ only above the stored bits, never read each other's bounds;
// the slot is found the same way from the smallest key to the largest.
TEST(SolverTable, HitsAreExactAcrossTheWholeKeyRange) {
  SolverTable table(TEST_TABLE_BYTES);
  const auto n = static_cast<PositionKey>(table.entries());
  const PositionKey largest = (PositionKey{1} << (COLUMNS * STRIDE)) - 1;
  const PositionKey cases[][2] = {
      {0, n},                  // one slot
      {n + 7, 3 * n + 7},      // one slot, further up
      {n - 1, n},              // the last slot and the first
      {largest, largest - n},  // the top of the range
      {largest - 1, largest},
  };
  for (const auto& [a, b] : cases) {
    table.clear();
    table.put(a, {TableBound::Lower, 5});
    EXPECT_EQ(table.get(a).kind, TableBound::Lower) << a;
    EXPECT_EQ(table.get(a).score, 5) << a;
    EXPECT_EQ(table.get(b).kind, TableBound::None) << a << " " << b;
    table.put(b, {TableBound::Upper, -3});
    EXPECT_EQ(table.get(b).kind, TableBound::Upper) << b;
    EXPECT_EQ(table.get(b).score, -3) << b;
  }
}

// Positions after n moves from the empty board with no four, without symmetry: the known counts.
TEST(SolverEnumeration, CountsOfPositionsAndOfMirrorPairs) {
  constexpr int KNOWN[] = {1, 7, 49, 238, 1120, 4263};
  std::set<PositionKey> level = {position_key(SolverPosition{})};
  for (int stones = 0; stones < 6; ++stones) {
    EXPECT_EQ(level.size(), static_cast<std::size_t>(KNOWN[stones])) << stones;
    std::set<PositionKey> canonical;
    for (PositionKey key : level) canonical.insert(canonical_key(position_from_key(key)));
    EXPECT_EQ(positions_with_stones(stones),
              std::vector<PositionKey>(canonical.begin(), canonical.end()));
    std::set<PositionKey> next;
    for (PositionKey key : level) {
      const SolverPosition p = position_from_key(key);
      for (int c = 0; c < COLUMNS; ++c) {
        const Squares move = column_move(p, c);
        if (!move || wins_at_once(p, move)) continue;
        SolverPosition child = p;
        play_square(child, move);
        next.insert(position_key(child));
      }
    }
    level = next;
  }
}

}  // namespace
}  // namespace brantic::solver
