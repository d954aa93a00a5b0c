// Game files: the 42 entries of the record, each written "%i ".
#pragma once

#include <istream>
#include <string>

#include "frontend/board/move_list.h"
#include "frontend/files/replace_file.h"

namespace brantic::core {

// Reads up to 42 numbers into moves[0], moves[1], ...; from the first one that is not a number
// on, the entries keep what they held. current and count are left alone.
void read_moves(std::istream& in, MoveList& record);

// The file's text: every entry followed by one blank.
std::string game_text(const MoveList& record);

// Reads the file into the record and sets count from its first -1; false (record unchanged)
// when it cannot be opened.
bool load_game_file(const std::string& path, MoveList& record);

// Replaces the file with the record's 42 entries (see replace_file).
ReplaceResult save_game_file(const std::string& path, const MoveList& record);

}  // namespace brantic::core
