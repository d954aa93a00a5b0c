// The search log "brantic.txt": every write opens the file, appends one piece and closes it.
// A quiet search (search_options.h) writes nothing.
#pragma once

#include <cstdint>
#include <string>

#include "engine/position.h"

namespace brantic {

inline constexpr const char* SEARCH_LOG_FILE = "brantic.txt";

// Opens the file, appends the piece (emptying the file first when fresh) and closes it.
void write_log_piece(const std::string& path, const std::string& piece, bool fresh);
// What every piece of the log goes through, write_log_piece unless a program gives another: one
// whose file calls would hold up the searching thread hands them to another, in the same order.
using LogWriter = void (*)(const std::string& path, const std::string& piece, bool fresh);
void set_log_writer(LogWriter writer);

// Empties the log; in a quiet search, leaves that to log_catch_up.
void log_reset();
// Empties the log if a quiet search left that to the next one that logs.
void log_catch_up();
void log_position(const Position& pos);
void log_depth_line(int depth, int highest_ply, int move_number, int value, std::uint64_t nodes,
                    double seconds);
void log_mark(const char* mark);

}  // namespace brantic
