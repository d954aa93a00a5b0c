// brantic-cli --mode review: every move of a game judged against the exact values of the
// position it was made in, from the opening book and the solver.
#pragma once

#include <atomic>
#include <iosfwd>
#include <string>

#include "cli/solve_mode.h"

namespace brantic::cli {

// Writes the result lines of one legal game (see parse_moves with a finished game allowed) to
// out, one per move as it is judged: "NUMBER COLUMN VERDICT PLAYED BEST", e.g.
// "9 5 mistake draw win 33". A move whose values were not all known when abort was set reads
// "NUMBER COLUMN ? PLAYED ?". progress (may be null) gets a line for each column as it becomes
// known.
void review_game(const std::string& moves, const Options& options, SolveSession& session,
                 std::ostream& out, std::ostream* progress, const std::atomic<int>& abort);

}  // namespace brantic::cli
