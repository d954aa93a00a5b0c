// The engine's one entry: the column to play for the side to move, or an analysis.
#pragma once

#include <atomic>
#include <cstdio>

#include "engine/position.h"
#include "engine/status_text.h"

namespace brantic {

constexpr int NO_MOVE = 10;
constexpr int NO_MOVE_SHOWN = 11;

// Column of the last normal or Search Win iteration, 1..7 (11 none); 0 before any.
extern int shown_move;
// Where each call announces itself with "\ndone"; standard output unless a tool moves it
// (nullptr: nowhere).
extern std::FILE* done_output;

// What the last call found, for tools that report more than the column (not part of the game's
// interface; the game reads only the result and the status line).
struct SearchSummary {
  int forced;                  // 1: the forced-move rule answered, nothing was searched
  int value;                   // the final root value, after the draw rule (0 when forced)
  int depth;                   // the loop counter at the end (0 when forced)
  int column_values[COLUMNS];  // Game Theoretic Values mode: the values of the final line
  bool stopped;                // the abort flag ended the search: undecided values are not results
};
extern SearchSummary last_search;

// The status buffer of the running call; nullptr between calls.
extern StatusText* status_buffer;

// grid: 42 cells column-major (+1 yellow, -1 red); colour: 1 means yellow moves, else red.
// Returns the column 0..6, or 10 when there is none.
int findmove(const int* grid, int colour, double max_seconds, StatusText* status,
             const std::atomic<int>* abort, int search_win, int randomize, int spare,
             int game_theoretic_values, int evaluation);

// What a call inherits from the calls before it (killers, best move, shown column) goes back
// to how the program started, so that the next call answers as if it were the first.
void forget_earlier_searches();

int search_root(Position& pos, double max_seconds, int search_win, int game_theoretic_values);

// Result form (0..6, 10) and shown form (1..7, 11) of a set of squares: its highest column.
int result_column(Bitboard squares);
int shown_column(Bitboard squares);

}  // namespace brantic
