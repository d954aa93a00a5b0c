// The search log "brantic.txt": every write opens the file, appends one piece and closes it.
#pragma once

#include <cstdint>

#include "engine/position.h"

namespace brantic {

inline constexpr const char* SEARCH_LOG_FILE = "brantic.txt";

void log_reset();
void log_position(const Position& pos);
void log_depth_line(int depth, int highest_ply, int move_number, int value, std::uint64_t nodes,
                    double seconds);
void log_mark(const char* mark);

}  // namespace brantic
