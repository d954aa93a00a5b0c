// brantic-book: the opening book's generator, in three steps that the make-book script runs.
//   brantic-book list K                    canonical keys of the positions with K stones
//   brantic-book solve [TABLE_MB]          solves the keys read, one "KEY SCORE" line each
//   brantic-book assemble K RESULTS... OUT the book file from the scores of the K-stone positions
// Keys are hexadecimal canonical keys (engine/solver/solver_position.h); scores are the
// solver's. The shallower positions are not searched: each takes the best of its children.
#include <algorithm>
#include <atomic>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "engine/solver/opening_book.h"
#include "engine/solver/position_enumeration.h"
#include "engine/solver/solver.h"

namespace {

using namespace brantic::solver;

// One level of the game, all positions with the same number of stones; scores[i] belongs to
// keys[i]. The keys must ascend, because score_in finds them by binary search.
struct ScoredLevel {
  std::vector<PositionKey> keys;  // ascending
  std::vector<int> scores;
};

int score_in(const ScoredLevel& level, PositionKey key) {
  const auto it = std::lower_bound(level.keys.begin(), level.keys.end(), key);
  if (it == level.keys.end() || *it != key) {
    // A gap in the level below ends the program, so no position above it can get a score from
    // incomplete children.
    std::fprintf(stderr, "brantic-book: position %" PRIx64 " has no score\n", key);
    std::exit(1);
  }
  return level.scores[static_cast<std::size_t>(it - level.keys.begin())];
}

// Negamax over the level below: a four made at once, else the best child.
ScoredLevel derive_level(int stones, const ScoredLevel& below) {
  ScoredLevel level;
  level.keys = positions_with_stones(stones);
  for (PositionKey key : level.keys) {
    const SolverPosition p = position_from_key(key);
    int best = MIN_SCORE - 1;
    for (int column = 0; column < brantic::COLUMNS; ++column) {
      const Squares move = column_move(p, column);
      if (!move) continue;
      int score;
      if (wins_at_once(p, move)) {
        score = immediate_win_score(p.stones);
      } else {
        SolverPosition child = p;
        play_square(child, move);
        score = -score_in(below, canonical_key(child));
      }
      best = std::max(best, score);
    }
    level.scores.push_back(best);
  }
  return level;
}

int list(int stones) {
  for (PositionKey key : positions_with_stones(stones)) std::printf("%" PRIx64 "\n", key);
  return 0;
}

int solve(std::size_t table_mb) {
  // Megabytes to bytes: 64 becomes 67108864.
  Solver solver(table_mb << 20);
  const std::atomic<int> never{0};
  std::string line;
  while (std::getline(std::cin, line)) {
    if (line.empty()) continue;
    const PositionKey key = std::strtoull(line.c_str(), nullptr, 16);
    const SolveResult result = solver.solve(position_from_key(key), never);
    std::printf("%" PRIx64 " %d\n", key, result.score);
    // Flushed line by line, so scores already found are kept if a long run is stopped.
    std::fflush(stdout);
  }
  return 0;
}

// Takes the scores of the deepest level from the files, derives each shallower level from the one
// before it, and writes all of them as one book. Nothing is written if a position of the deepest
// level has no score.
int assemble(int depth, const std::vector<std::string>& result_files, const std::string& out) {
  ScoredLevel level;
  std::vector<std::pair<PositionKey, int>> solved;
  for (const std::string& name : result_files) {
    std::ifstream file(name);
    PositionKey key;
    int score;
    while (file >> std::hex >> key >> std::dec >> score) solved.emplace_back(key, score);
  }
  // Pairs sort by key and then by score, which the binary search below depends on.
  std::sort(solved.begin(), solved.end());
  level.keys = positions_with_stones(depth);
  for (PositionKey key : level.keys) {
    // MIN_SCORE sorts before the key's other scores, so the search lands on the first entry for
    // the key. If the files hold a key twice, the lower score is taken.
    const auto it = std::lower_bound(solved.begin(), solved.end(), std::make_pair(key, MIN_SCORE));
    if (it == solved.end() || it->first != key) {
      std::fprintf(stderr, "brantic-book: position %" PRIx64 " was not solved\n", key);
      return 1;
    }
    level.scores.push_back(it->second);
  }

  std::vector<std::pair<PositionKey, std::int8_t>> entries;
  // Ends only at the break, after the empty board has been added: depth 2 adds levels 2, 1 and 0.
  for (int stones = depth;; --stones) {
    for (std::size_t i = 0; i < level.keys.size(); ++i) {
      const int score = level.scores[i];
      const int distance = distance_from_score(score, stones);
      // The sign carries the outcome and the size the distance; a score of 0 keeps the distance as
      // it is.
      entries.emplace_back(level.keys[i],
                           static_cast<std::int8_t>(score < 0 ? -distance : distance));
    }
    if (stones == 0) break;
    level = derive_level(stones - 1, level);
  }
  // Sorted by key across all levels. Only the distances are passed on, so a distance can be
  // matched to its key by its place in this order alone.
  std::sort(entries.begin(), entries.end());
  std::vector<std::int8_t> distances;
  for (const auto& entry : entries) distances.push_back(entry.second);
  const std::vector<std::uint8_t> bytes = opening_book_bytes(depth, distances);
  std::ofstream file(out, std::ios::binary);
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  // A file that could not be opened is caught here too, since the failed open leaves the stream in
  // error.
  if (!file) {
    std::fprintf(stderr, "brantic-book: cannot write %s\n", out.c_str());
    return 1;
  }
  std::printf("%s: depth %d, %zu positions, %zu bytes\n", out.c_str(), depth, distances.size(),
              bytes.size());
  return 0;
}

int usage() {
  std::fprintf(stderr,
               "usage: brantic-book list K\n"
               "       brantic-book solve [TABLE_MB] < KEYS > SCORES\n"
               "       brantic-book assemble K SCORES... BOOK\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 2 && args[0] == "list") return list(std::atoi(args[1].c_str()));
  if (args.size() <= 2 && !args.empty() && args[0] == "solve")
    return solve(args.size() == 2 ? std::strtoull(args[1].c_str(), nullptr, 10) : 64);
  if (args.size() >= 4 && args[0] == "assemble") {
    // The files between K and the last argument: "assemble 8 a b out" reads a and b and writes
    // out. The size check above ensures at least one.
    const std::vector<std::string> files(args.begin() + 2, args.end() - 1);
    return assemble(std::atoi(args[1].c_str()), files, args.back());
  }
  return usage();
}
