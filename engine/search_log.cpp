/*
 * Formats the search log and hands each piece to a replaceable writer, by default one that opens,
 * appends and closes the file. Quiet searches write nothing; a reset asked for while quiet is only
 * remembered, and log_catch_up carries it out once quiet is off.
 */
#include "engine/search_log.h"

#include <cinttypes>
#include <cstdio>
#include <string>

#include "engine/data_folder.h"
#include "engine/search_options.h"

namespace brantic {

namespace {

// A quiet search that comes first in a run leaves the emptying to the first search that logs.
bool reset_pending = false;

LogWriter log_writer = write_log_piece;

void append_to_log(const std::string& piece) {
  if (search_options.quiet) return;
  log_writer(data_file_path(SEARCH_LOG_FILE), piece, false);
}

const char* cell_text(const Position& pos, int column, int row) {
  const Bitboard square = square_bit(column, row);
  if (pos.red & square) return " x ";
  if (pos.yellow & square) return " o ";
  return " . ";
}

}  // namespace

// Closing the file after each piece flushes it, so the log can be read while a search is still
// running. A file that cannot be opened drops the piece.
void write_log_piece(const std::string& path, const std::string& piece, bool fresh) {
  std::FILE* file = std::fopen(path.c_str(), fresh ? "w" : "a");
  if (!file) return;
  std::fputs(piece.c_str(), file);
  std::fclose(file);
}

void set_log_writer(LogWriter writer) {
  log_writer = writer;
}

void log_reset() {
  reset_pending = search_options.quiet;
  if (reset_pending) return;
  log_writer(data_file_path(SEARCH_LOG_FILE), "", true);
}

void log_catch_up() {
  // log_reset clears the pending mark, so the file is emptied once and later calls keep what has
  // been logged.
  if (reset_pending && !search_options.quiet) log_reset();
}

void log_position(const Position& pos) {
  char line[128];
  std::snprintf(line, sizeof line, "\ny=%" PRId64 ", r=%" PRId64 " \n",
                static_cast<std::int64_t>(pos.yellow), static_cast<std::int64_t>(pos.red));
  std::string block = line;
  // Row 0 is the bottom of the board, so printing starts with the highest row.
  for (int row = ROWS - 1; row >= 0; --row) {
    for (int column = 0; column < COLUMNS; ++column) block += cell_text(pos, column, row);
    block += '\n';
  }
  std::snprintf(line, sizeof line, "%i to move (yellow %i, red %i)\n\n", pos.to_move, YELLOW, RED);
  block += line;
  append_to_log(block);
}

void log_depth_line(int depth, int highest_ply, int move_number, int value, std::uint64_t nodes,
                    double seconds) {
  char line[160];
  std::snprintf(line, sizeof line, "\ndepth %i/%i move %i value %i nodes %" PRId64 " time %.2f",
                depth, highest_ply, move_number, value, static_cast<std::int64_t>(nodes), seconds);
  append_to_log(line);
}

void log_mark(const char* mark) {
  append_to_log(mark);
}

}  // namespace brantic
