#include "cli/cli.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <istream>
#include <memory>
#include <mutex>
#include <ostream>
#include <sstream>
#include <thread>

#include "cli/review_mode.h"
#include "cli/solve_mode.h"
#include "engine/data_folder.h"
#include "engine/random.h"
#include "engine/search.h"
#include "engine/status_text.h"
#include "engine/tables.h"

namespace brantic::cli {

namespace {

// Accepts the text only if strtod uses it up: "0.8" passes, while "0.8s" stops at the s and is
// refused. Empty text, negative numbers, NaN and infinity, which an overflow such as 1e999 also
// gives, are refused too. On failure seconds keeps its old value.
bool parse_seconds(const std::string& text, double& seconds) {
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  if (text.empty() || *end != '\0' || !std::isfinite(value) || value < 0) return false;
  seconds = value;
  return true;
}

// Visible ASCII is shown in quotes, anything else as a hex byte, so a blank reads "byte 0x20". The
// cast to unsigned char matters where char is signed: a byte such as 0xc3 would otherwise be
// negative and print as more than two hex digits.
std::string describe_char(char ch) {
  const auto byte = static_cast<unsigned char>(ch);
  char text[16];
  if (byte >= 0x21 && byte < 0x7f)
    std::snprintf(text, sizeof text, "'%c'", ch);
  else
    std::snprintf(text, sizeof text, "byte 0x%02x", byte);
  return text;
}

// Trims blanks, tabs and a carriage return at both ends.
std::string trim(const std::string& line) {
  const char* blanks = " \t\r\n";
  const auto first = line.find_first_not_of(blanks);
  // A line of blanks becomes the empty string, which parse_moves takes as the empty board, so it
  // still gets its result line.
  if (first == std::string::npos) return "";
  const auto last = line.find_last_not_of(blanks);
  return line.substr(first, last - first + 1);
}

// The input line as an error message quotes it: a legal position has at most 42 moves, so a
// longer line is cut after enough of it to be recognised. Control bytes are written as \xNN, so
// that a stray escape sequence in the input cannot act on the player's terminal.
std::string quoted(const std::string& moves) {
  // The limit counts input bytes, not characters written: an escaped control byte takes four
  // characters in the text but one of the 50.
  constexpr std::size_t QUOTED_MAX = 50;
  std::string text = "\"";
  for (std::size_t i = 0; i < moves.size() && i < QUOTED_MAX; ++i) {
    const auto byte = static_cast<unsigned char>(moves[i]);
    if (byte < 0x20 || byte == 0x7f) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
      text += escaped;
    } else {
      text += moves[i];
    }
  }
  return text + (moves.size() > QUOTED_MAX ? "...\"" : "\"");
}

// Ends a findmove call that outlives its --seconds by setting the abort flag, as Play does.
class AbortTimer {
 public:
  // The thread starts in the constructor body, when the mutex, the condition variable and
  // finished_ already exist. wait_for returns false only if the time is up and finished_ is still
  // unset; the predicate also covers spurious wake-ups and a destructor that runs before the
  // thread begins to wait.
  AbortTimer(double seconds, std::atomic<int>& flag) : flag_(flag) {
    thread_ = std::thread([this, seconds] {
      std::unique_lock lock(mutex_);
      const auto limit = std::chrono::duration<double>(seconds);
      if (!wake_.wait_for(lock, limit, [this] { return finished_; })) flag_.store(1);
    });
  }
  // finished_ is set under the mutex, so the change cannot slip in between the thread's check and
  // its sleep and leave the notification unheard. The lock is released before the join, because
  // the thread needs the mutex to wake up and leave.
  ~AbortTimer() {
    {
      std::lock_guard lock(mutex_);
      finished_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }
  // The running thread holds this, so a copy or an assignment would have no thread of its own to
  // stop.
  AbortTimer(const AbortTimer&) = delete;
  AbortTimer& operator=(const AbortTimer&) = delete;

 private:
  // Owned by the caller and used by the thread until the destructor has joined it, so the flag
  // must be declared before the timer.
  std::atomic<int>& flag_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool finished_ = false;
  std::thread thread_;
};

// context must have been passed as a std::ostream pointer, since the cast back from void cannot
// adjust a pointer to a derived stream. The flush makes a line appear while the search is still
// running.
void print_progress(const char* line, void* context) {
  auto& stream = *static_cast<std::ostream*>(context);
  stream << line << '\n' << std::flush;
}

}  // namespace

// The thinking times, option names and result formats are written out by hand here, so a change in
// parse_args or format_result needs the same change in this text. Inside the raw string, a closing
// parenthesis directly followed by a double quote would end the literal.
std::string usage_text() {
  return R"(usage: brantic-cli [options] [MOVES | -]
       brantic-cli bench [--solver]
       brantic-cli --help

Asks the Brantic engine about positions of the 7 x 6 connection game.

A position is a move string: the columns played from the empty board, digits 1 to 7
(1 = leftmost). The first move is yellow's, the colour that always starts; the sides
alternate. An empty string (or line) is the empty board; its result line then begins with
the blank that follows the empty MOVES field. With MOVES the one position is answered;
with "-" or no MOVES, one position is read per line from standard input (batch mode) and
one result line is written per input line, in order. As in the game, each search starts
from the move ordering hints the previous one left, so in a batch a result can depend on
the lines before it (--independent turns that off). Play mode's time limit also makes its
depth depend on the machine.

Options:
  --mode play|win|values|solve|review
        play (default): the engine's move.
        win: Search Win, a search for a forced win only.
        values: Game Theoretic Values, the value of every column.
        solve: the exact value of every column and the number of moves to the end,
        from the opening book where it has them, else from the exact solver.
        review: MOVES is a game; every move of it is judged against the exact values
        of the position it was made in (as in solve mode). The game may end with the
        move that completes four in a line.
  --book FILE
        solve and review modes: the opening book to read (default: brantic.book beside
        the program, or in ../share/brantic from it; a missing default book is passed
        over silently).
        A book that cannot be read, or is refused (truncated, not a book, another
        version, a wrong checksum), is named on standard error with the reason, and the
        positions are solved without it.
  --no-book
        solve and review modes: solve without the opening book.
  --level beginner|intermediate|expert|master|infinite
        thinking time of play mode: 0 (depths 1 and 3 only), 0.8, 3, 30 s, or no limit.
  --seconds S
        thinking time of play mode in seconds (default 0.8, Intermediate's). In win,
        values, solve and review modes, which run to their end by default, the search is
        stopped through its abort flag after S seconds (in review mode: for each game),
        as pressing Play in the game does.
        --level and --seconds exclude each other; --level is for play mode only.
  --eval smart|average|dumb
        the leaf evaluation (default smart).
  --randomize
        the Smart evaluation adds a little random noise. As in the game, where every
        search starts the noise afresh, the noise starts afresh for each position, so
        it never runs on from one line of a batch to the next.
  --quiet
        no progress lines.
  --independent
        each position is answered as if it were the first of the run: no best move and
        no killer moves are carried over from the line before. A batch split into pieces
        then gives, piece by piece, exactly the result lines of the whole batch (under
        --independent too), so the pieces can run at once on several cores or machines,
        e.g. with GNU parallel (see the README).
  --help
        this text.

Output: each status line the engine writes goes to standard error as it appears (the
lines the game shows in its status bar). The result, one line per position on standard
output, fields separated by single blanks:
  play:   MOVES COLUMN VALUE
          COLUMN 1..7, or 0 when there is none (full board); VALUE is the engine's value
          for the side to move (above 300: a won game, below -300: a lost one; 0 for a
          forced move, which is played without a search, and for a proven draw).
  win:    MOVES win COLUMN      or      MOVES nowin
          (nowin also when --seconds stopped the search before it found a win)
  values: MOVES CELL1 .. CELL7, one cell per column 1 to 7:
          win, loss, draw (the finished analysis leaves it undecided), full (the column
          is full), or ? (undecided because --seconds stopped the analysis first; win and
          loss are then what the searches completed before the stop proved). A stopped
          analysis ends its status lines with "stopped:" instead of "done:" and adds no
          draw record to the learn file.
  In win and values modes a forced move, which the engine answers without a search, is
  printed as: MOVES forced COLUMN  (a full board has no move: nowin, or seven full).
  solve:  MOVES CELL1 .. CELL7, one cell per column 1 to 7:
          win N, loss N, draw, full, or ? (--seconds stopped the solver first). N counts
          the moves of both sides to the four that ends the game under perfect play, the
          move in this column being the first: an immediate win is win 1, a move that
          lets the opponent win at once is loss 2. The progress lines on standard
          error tell each column as it becomes known, its outcome first:
          "solve: column C win" (or loss, or draw) once the outcome is proved, then
          "solve: column C win N" once the distance is. A column whose distance the stop
          left open is ? in the result line.
  review: one line per move of the game, in order:
          NUMBER COLUMN VERDICT PLAYED BEST     e.g.  9 5 mistake draw win 33
          NUMBER counts the moves from 1, COLUMN is 1..7. PLAYED is the value of the
          move made, BEST the best value the side that made it had, each written as a
          solve mode cell. VERDICT: best (the move's value is the best one: the same
          outcome and distance; also every move with only one playable or only one
          not losing column), inaccuracy (the same outcome, but a slower win or a
          quicker loss), mistake (one outcome down: a win given up for a draw, or a
          draw for a loss) or blunder (a win given up for a loss). A move whose values
          --seconds stopped before all were known reads: NUMBER COLUMN ? PLAYED ?
          In batch mode a blank line follows each game's lines. The progress lines
          read "review: move N column C CELL".

Errors: a bad position gets a message on standard error naming its line number and the
first bad character or illegal move (a move into a full column, a move after four in a
line; a position whose game is already over is not answered either, except in review
mode, whose game may end with the move that made the four). The other lines are
still answered, and the exit status is then 2. Standard input that cannot be read (a
folder, say) is named on standard error, with exit status 2, as is standard output that
cannot be written (a full disk). Bad options also exit with status 2.

brantic-cli bench searches a fixed built-in set of positions at fixed depths and prints
the total node count (the signature of the engine's search), the time and the speed; its
last line reads: bench: NODES nodes, SECONDS s, RATE nodes/s
brantic-cli bench --solver does the same for the exact solver of solve mode; its last
line reads: bench solver: NODES nodes, SECONDS s, RATE nodes/s

Files: like the game, the engine writes its files in the current directory: the search
log "brantic.txt" (emptied at the first engine call of each run) and the learn file
"vx.lrn" (only appended to). A Game Theoretic Values or Search Win run from a near-empty
board takes minutes or longer.
)";
}

Command parse_args(const std::vector<std::string>& args, Options& options, std::string& error) {
  if (args.size() == 1 && args[0] == "bench") return Command::Bench;
  if (args.size() == 2 && args[0] == "bench" && args[1] == "--solver") return Command::BenchSolver;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string arg = args[i];
    std::string value;
    bool has_value = false;
    if (arg.rfind("--", 0) == 0) {
      const auto eq = arg.find('=');
      if (eq != std::string::npos) {
        value = arg.substr(eq + 1);
        arg = arg.substr(0, eq);
        has_value = true;
      }
    }
    const auto take_value = [&]() -> bool {
      if (has_value) return true;
      if (i + 1 >= args.size()) {
        error = "option " + arg + " needs a value";
        return false;
      }
      value = args[++i];
      return true;
    };
    if (arg == "--help" || arg == "-h") return Command::Help;
    if (arg == "--mode") {
      if (!take_value()) return Command::Error;
      if (value == "play")
        options.mode = Mode::Play;
      else if (value == "win")
        options.mode = Mode::Win;
      else if (value == "values")
        options.mode = Mode::Values;
      else if (value == "solve")
        options.mode = Mode::Solve;
      else if (value == "review")
        options.mode = Mode::Review;
      else {
        error = "unknown mode '" + value + "' (play, win, values, solve or review)";
        return Command::Error;
      }
    } else if (arg == "--level") {
      if (!take_value()) return Command::Error;
      if (value == "beginner")
        options.seconds = BEGINNER_SECONDS;
      else if (value == "intermediate")
        options.seconds = INTERMEDIATE_SECONDS;
      else if (value == "expert")
        options.seconds = EXPERT_SECONDS;
      else if (value == "master")
        options.seconds = MASTER_SECONDS;
      else if (value == "infinite")
        options.seconds = INFINITE_SECONDS;
      else {
        error =
            "unknown level '" + value + "' (beginner, intermediate, expert, master or infinite)";
        return Command::Error;
      }
      options.level_given = true;
    } else if (arg == "--seconds") {
      if (!take_value()) return Command::Error;
      if (!parse_seconds(value, options.seconds)) {
        error = "--seconds needs a number of seconds, 0 or more, not '" + value + "'";
        return Command::Error;
      }
      options.seconds_given = true;
    } else if (arg == "--eval") {
      if (!take_value()) return Command::Error;
      if (value == "smart")
        options.evaluation = 0;
      else if (value == "average")
        options.evaluation = 1;
      else if (value == "dumb")
        options.evaluation = 2;
      else {
        error = "unknown evaluation '" + value + "' (smart, average or dumb)";
        return Command::Error;
      }
    } else if (arg == "--book") {
      if (!take_value()) return Command::Error;
      if (value.empty()) {
        error = "--book needs a file name";
        return Command::Error;
      }
      options.book = value;
    } else if (arg == "--no-book" && !has_value) {
      options.no_book = true;
    } else if (arg == "--randomize" && !has_value) {
      options.randomize = true;
    } else if (arg == "--quiet" && !has_value) {
      options.quiet = true;
    } else if (arg == "--independent" && !has_value) {
      options.independent = true;
    } else if (arg == "-" || arg.empty() || arg[0] != '-') {
      if (options.position_given || arg == "bench") {
        error = arg == "bench" ? "bench takes no options"
                               : "more than one position given: '" + arg + "'";
        return Command::Error;
      }
      if (arg != "-") {
        options.position_given = true;
        options.position = arg;
      }
    } else {
      error = "unknown option '" + args[i] + "'";
      return Command::Error;
    }
  }
  if (options.level_given && options.seconds_given) {
    error = "give --level or --seconds, not both";
    return Command::Error;
  }
  if (options.level_given && options.mode != Mode::Play) {
    error =
        "--level is for play mode; win, values, solve and review run to their end, or use "
        "--seconds";
    return Command::Error;
  }
  const bool exact = options.mode == Mode::Solve || options.mode == Mode::Review;
  if ((!options.book.empty() || options.no_book) && !exact) {
    error = "--book and --no-book are for solve mode and review mode";
    return Command::Error;
  }
  if (!options.book.empty() && options.no_book) {
    error = "give --book or --no-book, not both";
    return Command::Error;
  }
  return Command::Run;
}

std::string parse_moves(std::string_view moves, Board& board, bool finished_allowed) {
  const MovesRead read = read_moves(moves);
  board = read.board;
  const std::string place = std::to_string(read.place);
  const std::string move =
      read.place ? "illegal move " + std::string(1, moves[read.place - 1]) + " at place " + place
                 : "";
  switch (read.fault) {
    case MoveFault::bad_character:
      return "bad character " + describe_char(moves[read.place - 1]) + " at place " + place +
             " (a move is a digit 1 to 7)";
    case MoveFault::after_four:
      return move + ": move " + std::to_string(read.four_at) + " already completed four in a line";
    case MoveFault::full_column:
      return move + ": column " + std::string(1, moves[read.place - 1]) + " is full";
    case MoveFault::none:
      break;
  }
  if (read.four_at && !finished_allowed)
    return "the game is over: move " + std::to_string(read.four_at) +
           " completed four in a line, so there is nothing to answer";
  return "";
}

std::string format_result(const std::string& moves, const Board& board, Mode mode, int result,
                          const SearchSummary& summary) {
  std::string line = moves;
  const int column = result == NO_MOVE ? 0 : result + 1;
  if (mode == Mode::Play) {
    return line + " " + std::to_string(column) + " " + std::to_string(summary.value);
  }
  if (summary.forced) {
    if (column) return line + " forced " + std::to_string(column);
    if (mode == Mode::Win) return line + " nowin";
    for (int c = 0; c < COLUMNS; ++c) line += " full";
    return line;
  }
  if (mode == Mode::Win) {
    if (summary.value > DECIDED_SCORE && column) return line + " win " + std::to_string(column);
    return line + " nowin";
  }
  for (int c = 0; c < COLUMNS; ++c) {
    const int v = summary.column_values[c];
    const char* cell;
    if (board.heights[c] == ROWS)
      cell = "full";
    else if (v > DECIDED_SCORE)
      cell = "loss";  // the opponent's value after the move
    else if (v < -DECIDED_SCORE)
      cell = "win";
    else
      cell = summary.stopped ? "?" : "draw";
    line += ' ';
    line += cell;
  }
  return line;
}

// Answers one legal position through findmove. In play mode --seconds or --level is handed over as
// the engine's own time limit; in win and values modes the limit is ANALYSIS_SECONDS and a given
// --seconds works through the abort flag instead. A null progress means no listener and no
// progress lines.
std::string analyse(const std::string& moves, const Board& board, const Options& options,
                    std::ostream* progress) {
  StatusText status;
  if (progress) status_listen(status, print_progress, progress);
  std::atomic<int> abort_flag{0};
  const bool analysis = options.mode != Mode::Play;
  const double max_seconds = analysis ? ANALYSIS_SECONDS : options.seconds;
  int result;
  {
    // The inner scope ends the timer as soon as findmove has returned, and joins its thread while
    // abort_flag still exists.
    std::unique_ptr<AbortTimer> timer;
    if (analysis && options.seconds_given)
      timer = std::make_unique<AbortTimer>(options.seconds, abort_flag);
    // The game searches on a new thread each time, whose generator starts afresh. The hash keys
    // are drawn from it at the first call, so they are drawn before the restart.
    init_tables();
    engine_rand_restart();
    if (options.independent) forget_earlier_searches();
    result = findmove(board.grid.data(), board.colour, max_seconds, &status, &abort_flag,
                      options.mode == Mode::Win, options.randomize ? 1 : 0, 0,
                      options.mode == Mode::Values, options.evaluation);
  }
  return format_result(moves, board, options.mode, result, last_search);
}

namespace {

// Destruction runs in reverse order of declaration, so the timer's thread is joined before the
// flag goes away; the flag must stay first.
std::string solve_in_time(const std::string& moves, const Board& board, const Options& options,
                          SolveSession& session, std::ostream* progress) {
  std::atomic<int> abort_flag{0};
  std::unique_ptr<AbortTimer> timer;
  if (options.seconds_given) timer = std::make_unique<AbortTimer>(options.seconds, abort_flag);
  return solve_position(moves, board, options, session, progress, abort_flag);
}

void review_in_time(const std::string& moves, const Options& options, SolveSession& session,
                    std::ostream& out, std::ostream* progress) {
  std::atomic<int> abort_flag{0};
  std::unique_ptr<AbortTimer> timer;
  if (options.seconds_given) timer = std::make_unique<AbortTimer>(options.seconds, abort_flag);
  review_game(moves, options, session, out, progress, abort_flag);
}

}  // namespace

// Whether a file is there is tested by opening it. The second path is returned unchecked, so the
// result may name a file that does not exist.
std::string default_book_path(const std::string& program_folder) {
  const std::string beside = path_in_folder(program_folder, "brantic.book");
  if (std::ifstream(beside)) return beside;
  return path_in_folder(path_in_folder(program_folder, "../share/brantic"), "brantic.book");
}

int run(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
        std::ostream& err, const std::string& default_book) {
  Options options;
  std::string error;
  switch (parse_args(args, options, error)) {
    case Command::Help:
      out << usage_text();
      return 0;
    case Command::Bench:
      run_bench(out);
      return 0;
    case Command::BenchSolver:
      run_solver_bench(out);
      return 0;
    case Command::Error:
      err << "brantic-cli: " << error << "\nTry 'brantic-cli --help'.\n";
      return 2;
    case Command::Run:
      break;
  }
  // The results own standard output; the engine's "\ndone" goes nowhere.
  done_output = nullptr;
  std::ostream* progress = options.quiet ? nullptr : &err;
  SolveSession session;
  if (options.mode == Mode::Solve || options.mode == Mode::Review)
    session = start_solve_session(options, default_book, err);
  bool bad_input = false;
  const auto answer = [&](const std::string& raw, const std::string& where) {
    const std::string moves = trim(raw);
    Board board;
    const bool review = options.mode == Mode::Review;
    const std::string problem = parse_moves(moves, board, review);
    if (!problem.empty()) {
      err << "brantic-cli: " << where << ": " << quoted(moves) << ": " << problem << '\n'
          << std::flush;
      bad_input = true;
      return;
    }
    if (review) {
      review_in_time(moves, options, session, out, progress);
      // In a batch each game's lines end with a blank line.
      if (!options.position_given) out << '\n' << std::flush;
    } else if (options.mode == Mode::Solve) {
      out << solve_in_time(moves, board, options, session, progress) << '\n' << std::flush;
    } else {
      out << analyse(moves, board, options, progress) << '\n' << std::flush;
    }
  };
  if (options.position_given) {
    answer(options.position, "position");
  } else {
    std::string line;
    for (long number = 1; std::getline(in, line); ++number)
      answer(line, "line " + std::to_string(number));
    // A failed read ends the loop as the input's end does, but the lines after it went unanswered.
    if (in.bad()) {
      err << "brantic-cli: standard input: read error\n";
      bad_input = true;
    }
  }
  return bad_input ? 2 : 0;
}

}  // namespace brantic::cli
