// The opening book: reading good and bad files, and the book the programs ship with.
#include "engine/solver/opening_book.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <random>
#include <thread>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "engine/solver/column_values.h"
#include "engine/solver/position_enumeration.h"
#include "tests/engine/scratch_folder.h"
#include "tests/engine/test_positions.h"

namespace brantic::solver {
namespace {

constexpr int SMALL_DEPTH = 2;

// A well-formed book of depth 2 whose values are made up: the reader checks form, not truth.
std::vector<std::uint8_t> small_book() {
  std::vector<std::int8_t> distances(positions_up_to(SMALL_DEPTH).size());
  for (std::size_t i = 0; i < distances.size(); ++i)
    distances[i] = static_cast<std::int8_t>(i % 2 ? 41 - SMALL_DEPTH : -(40 - SMALL_DEPTH));
  return opening_book_bytes(SMALL_DEPTH, distances);
}

void put_u32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

TEST(OpeningBook, AWellFormedBookLoadsAndAnswersUpToItsDepth) {
  const auto bytes = small_book();
  const BookLoad load = load_opening_book(bytes.data(), bytes.size());
  ASSERT_EQ(load.status, BookStatus::loaded) << load.reason;
  EXPECT_EQ(load.book.depth, SMALL_DEPTH);
  SolverPosition p;
  EXPECT_TRUE(book_score(load.book, p).has_value());
  play_square(p, column_move(p, 3));
  play_square(p, column_move(p, 0));
  EXPECT_TRUE(book_score(load.book, p).has_value());
  play_square(p, column_move(p, 6));
  EXPECT_FALSE(book_score(load.book, p).has_value());
}

struct BadBook {
  const char* name;
  std::function<void(std::vector<std::uint8_t>&)> spoil;
  const char* reason;
};

TEST(OpeningBook, BadFilesAreRefusedAsAWholeWithTheirReason) {
  const BadBook cases[] = {
      {"empty", [](auto& b) { b.clear(); }, "empty"},
      {"short header", [](auto& b) { b.resize(10); }, "truncated"},
      {"truncated values", [](auto& b) { b.pop_back(); }, "truncated"},
      {"trailing bytes", [](auto& b) { b.push_back(0); }, "bytes after"},
      {"wrong magic", [](auto& b) { b[0] = 'X'; }, "not a book"},
      {"wrong version", [](auto& b) { put_u32(b, 8, BOOK_VERSION + 1); }, "version"},
      {"depth too deep", [](auto& b) { put_u32(b, 12, MAX_BOOK_DEPTH + 1); }, "depth"},
      {"wrong checksum", [](auto& b) { b.back() ^= 1; }, "checksum"},
      {"count of another depth", [](auto& b) { put_u32(b, 12, SMALL_DEPTH - 1); }, "count"},
      // Refused from the header alone: enumerating this depth would take seconds.
      {"deepest depth, short count", [](auto& b) { put_u32(b, 12, MAX_BOOK_DEPTH); }, "count"},
  };
  for (const BadBook& bad : cases) {
    auto bytes = small_book();
    bad.spoil(bytes);
    const BookLoad load = load_opening_book(bytes.data(), bytes.size());
    EXPECT_EQ(load.status, BookStatus::refused) << bad.name;
    EXPECT_NE(load.reason.find(bad.reason), std::string::npos) << bad.name << ": " << load.reason;
    EXPECT_EQ(load.reason.find('\n'), std::string::npos) << bad.name;
    EXPECT_FALSE(book_score(load.book, SolverPosition{}).has_value()) << bad.name;
  }
}

TEST(OpeningBook, PositionCountsAreThoseEnumerated) {
  for (int depth = 0; depth <= 8; ++depth)
    EXPECT_EQ(positions_up_to(depth).size(), BOOK_POSITION_COUNTS[depth]) << depth;
}

TEST(OpeningBook, FilesMissingRefusedAndGood) {
  const auto folder = testing::make_scratch_folder("brantic-book");
  EXPECT_EQ(load_opening_book((folder / "none.book").string()).status, BookStatus::missing);
  auto bytes = small_book();
  const auto write = [&](const char* name) {
    std::ofstream(folder / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    return (folder / name).string();
  };
  EXPECT_EQ(load_opening_book(write("good.book")).status, BookStatus::loaded);
  bytes.resize(bytes.size() / 2);
  const BookLoad cut = load_opening_book(write("cut.book"));
  EXPECT_EQ(cut.status, BookStatus::refused);
  EXPECT_EQ(cut.reason, "truncated values");
  const BookLoad folder_load = load_opening_book(folder.string());
  EXPECT_EQ(folder_load.status, BookStatus::refused);
  EXPECT_EQ(folder_load.reason, "a folder, not a file");
  std::filesystem::remove_all(folder);
}

// The check says of every file what the load says, without a book.
TEST(OpeningBook, TheCheckTellsWhatTheLoadWould) {
  const auto folder = testing::make_scratch_folder("brantic-book-check");
  const auto good = small_book();
  auto damaged = good;
  damaged.back() ^= 1;
  auto cut = good;
  cut.resize(good.size() / 2);
  std::vector<std::string> paths = {(folder / "none.book").string(), folder.string()};
  for (const auto& [name, bytes] : {std::pair{"good.book", good},
                                    {"damaged.book", damaged},
                                    {"cut.book", cut},
                                    {"empty.book", std::vector<std::uint8_t>{}}}) {
    std::ofstream(folder / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    paths.push_back((folder / name).string());
  }
  std::vector<std::string> reasons;
  for (const std::string& path : paths) {
    const BookLoad load = load_opening_book(path);
    const BookLoad check = check_opening_book(path);
    EXPECT_EQ(check.status, load.status) << path;
    EXPECT_EQ(check.reason, load.reason) << path;
    EXPECT_EQ(check.book.depth, -1) << path;
    reasons.push_back(check.reason);
  }
  EXPECT_EQ(reasons, (std::vector<std::string>{"", "a folder, not a file", "", "checksum mismatch",
                                               "truncated values", "empty file"}));
  std::filesystem::remove_all(folder);
}

// Opening a named pipe blocks until something writes to it, and a device may never end.
TEST(OpeningBook, PipesAndDevicesAreRefused) {
#ifdef _WIN32
  GTEST_SKIP() << "named pipes and devices are not in the file system here";
#else
  const auto folder = testing::make_scratch_folder("brantic-book");
  const auto pipe = folder / "pipe.book";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  for (const std::string& path : {pipe.string(), std::string("/dev/zero")}) {
    const BookLoad load = load_opening_book(path);
    EXPECT_EQ(load.status, BookStatus::refused) << path;
    EXPECT_EQ(load.reason, "not a regular file") << path;
  }
  std::filesystem::remove_all(folder);
#endif
}

// The book in the repository: well formed, within its size, consistent, and right where the
// answer is known.
class ShippedBook : public ::testing::Test {
 protected:
  void SetUp() override {
    load_ = load_opening_book(std::string(BOOK_FILE));
    if (load_.status == BookStatus::missing) GTEST_SKIP() << "no book at " << BOOK_FILE;
    ASSERT_EQ(load_.status, BookStatus::loaded) << load_.reason;
  }
  BookLoad load_;
};

TEST_F(ShippedBook, IsSmallAndEveryEntryIsTheBestOfItsChildren) {
  EXPECT_LE(std::filesystem::file_size(BOOK_FILE), 1u << 20);
  const OpeningBook& book = load_.book;
  for (PositionKey key : book.keys) {
    const SolverPosition p = position_from_key(key);
    if (p.stones == book.depth) continue;
    int best = MIN_SCORE - 1;
    for (int c = 0; c < COLUMNS; ++c) {
      const Squares move = column_move(p, c);
      if (!move) continue;
      SolverPosition child = p;
      play_square(child, move);
      best = std::max(
          best, wins_at_once(p, move) ? immediate_win_score(p.stones) : -*book_score(book, child));
    }
    EXPECT_EQ(*book_score(book, p), best) << key;
  }
}

TEST_F(ShippedBook, TheEmptyBoardIsAFirstPlayerWinInTheCentre) {
  if (load_.book.depth < 1) GTEST_SKIP() << "the book stops at the empty board";
  Solver solver(std::size_t{1} << 20);
  const std::atomic<int> never{0};
  const int grid[42] = {};
  const auto values = solve_columns(solver, &load_.book, grid, 1, never, {});
  // Perfect play: the centre wins with the last stone but one; its neighbours draw; further out
  // the opponent wins, with the last stone, or two moves before.
  const ColumnValue expected[COLUMNS] = {
      {ColumnKind::Loss, 40}, {ColumnKind::Loss, 42}, {ColumnKind::Draw, 0}, {ColumnKind::Win, 41},
      {ColumnKind::Draw, 0},  {ColumnKind::Loss, 42}, {ColumnKind::Loss, 40}};
  for (int c = 0; c < COLUMNS; ++c) {
    EXPECT_EQ(values[c].kind, expected[c].kind) << c;
    EXPECT_EQ(values[c].distance, expected[c].distance) << c;
  }
  EXPECT_EQ(solver.nodes(), 0u);
}

// Solves for at most the time given; a solve stopped by then holds only the bounds it proved.
SolveResult solve_for_at_most(Solver& solver, const SolverPosition& p, int expected,
                              std::chrono::seconds limit) {
  std::atomic<int> abort{0};
  std::mutex mutex;
  std::condition_variable finished;
  bool done = false;
  std::thread timer([&] {
    std::unique_lock lock(mutex);
    if (!finished.wait_for(lock, limit, [&] { return done; })) abort = 1;
  });
  const SolveResult result = solver.solve(p, abort, {}, expected);
  {
    std::lock_guard lock(mutex);
    done = true;
  }
  finished.notify_one();
  timer.join();
  return result;
}

// The deepest entries come from the generator's searches alone, and one can take the solver
// minutes from scratch: each sampled one is solved for a few seconds, its book value tested
// first, and whatever is proved by then must hold that value.
TEST_F(ShippedBook, SampledDeepestEntriesAgreeWithTheSolverForBothMirrorImages) {
  const OpeningBook& book = load_.book;
  std::mt19937 rng(3);
  Solver solver(std::size_t{64} << 20);
  const auto deepest = positions_with_stones(book.depth);
  for (int i = 0; i < 6; ++i) {
    const PositionKey key =
        deepest[std::uniform_int_distribution<std::size_t>(0, deepest.size() - 1)(rng)];
    const SolverPosition p = position_from_key(key);
    const SolverPosition mirror = position_from_key(mirrored_key(position_key(p)));
    const int score = *book_score(book, p);
    EXPECT_EQ(*book_score(book, mirror), score) << key;
    for (const SolverPosition& q : {p, mirror}) {
      const SolveResult result = solve_for_at_most(solver, q, score, std::chrono::seconds{15});
      EXPECT_LE(result.bounds.lower, score) << key;
      EXPECT_GE(result.bounds.upper, score) << key;
      if (result.complete) {
        EXPECT_EQ(result.score, score) << key;
      }
    }
  }
}

}  // namespace
}  // namespace brantic::solver
