// brantic-cli: the engine's command-line front end, built on findmove.
#pragma once

#include <array>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "engine/move_finder.h"
#include "engine/move_string.h"

namespace brantic::cli {

enum class Mode { Play, Win, Values, Solve, Review };

// Seconds handed to findmove by the game's levels (their tenths of a second / 10).
constexpr double BEGINNER_SECONDS = 0.0;
constexpr double INTERMEDIATE_SECONDS = 0.8;
constexpr double EXPERT_SECONDS = 3.0;
constexpr double MASTER_SECONDS = 30.0;
constexpr double INFINITE_SECONDS = 860000.0;
// The Search Win and Game Theoretic Values levels.
constexpr double ANALYSIS_SECONDS = 8600000.0;

struct Options {
  Mode mode = Mode::Play;
  double seconds = INTERMEDIATE_SECONDS;
  bool seconds_given = false;
  bool level_given = false;
  int evaluation = 0;  // 0 Smart, 1 Average, 2 Dumb
  bool randomize = false;
  bool quiet = false;
  bool independent = false;     // each position answered as if it were the first of the run
  bool position_given = false;  // false or "-": batch mode from standard input
  std::string position;
  std::string book;      // solve and review modes: the book named by --book
  bool no_book = false;  // solve and review modes: --no-book
};

enum class Command { Run, Help, Bench, BenchSolver, Error };

// args excludes the program name.
Command parse_args(const std::vector<std::string>& args, Options& options, std::string& error);

std::string usage_text();

// A move string played out: the grid the engine is handed, the heights and the side to move.
using Board = MoveGrid;

// Empty string when the moves are legal; otherwise what is wrong, naming the first bad
// character or illegal move. A game over (a four made) is refused unless finished_allowed: the
// moves may then end with the move that made the four, but no move may follow it.
std::string parse_moves(std::string_view moves, Board& board, bool finished_allowed = false);

// Runs findmove on one legal position and returns the result line (without line end).
std::string analyse(const std::string& moves, const Board& board, const Options& options,
                    std::ostream* progress);

// The result line of one position from what findmove gave back.
std::string format_result(const std::string& moves, const Board& board, Mode mode, int result,
                          const SearchSummary& summary);

// The whole program; returns the exit status. default_book: the book solve mode reads unless
// told otherwise ("" for none).
int run(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
        std::ostream& err, const std::string& default_book = "");

// The book beside the program: in its folder, else in ../share/brantic as installed.
std::string default_book_path(const std::string& program_folder);

// The bench subcommand: fixed positions at fixed depths; returns the total node count.
std::uint64_t run_bench(std::ostream& out);

// bench --solver: the exact solver on fixed positions; returns the total node count.
std::uint64_t run_solver_bench(std::ostream& out);

}  // namespace brantic::cli
