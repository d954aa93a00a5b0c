// The search log "brantic.txt": every write opens the file, appends one piece and closes it.
// A quiet search (search_options.h) writes nothing.
#pragma once

#include <cstdint>

#include "engine/position.h"

namespace brantic {

inline constexpr const char* SEARCH_LOG_FILE = "brantic.txt";

// Empties the log; in a quiet search, leaves that to log_catch_up.
void log_reset();
// Empties the log if a quiet search left that to the next one that logs.
void log_catch_up();
void log_position(const Position& pos);
void log_depth_line(int depth, int highest_ply, int move_number, int value, std::uint64_t nodes,
                    double seconds);
void log_mark(const char* mark);

}  // namespace brantic
