// Game files: the 42 entries of the record, each written "%i ".
#pragma once

#include <string>

#include "frontend/board/move_list.h"
#include "frontend/files/replace_file.h"

namespace brantic::core {

// Whether a file was taken as a game, and if not, why, in words for the player.
struct GameLoad {
  bool loaded = false;
  std::string reason;
};

// What counts as a game: 1 to 42 numbers as "%i" reads them (signed decimal, hexadecimal with
// 0x, octal with a leading 0), with any white space around them; after the 42nd number the rest
// is never looked at. Every number is a column 0..6 or -1 for no move. Anything else, an empty
// file included, is not a game. The moves themselves are not tested, since the program writes
// records that cannot be replayed in full: a new move keeps the later entries of the game it
// replaced, so a column may overfill or a line of four come before the end. Replaying stops at
// a move that does not fit (see step_forward).
// A game replaces the whole record: its numbers, -1 in every later entry, count up to the first
// -1, current 0. A text that is not a game leaves the record alone.
GameLoad read_game(const std::string& text, MoveList& record);

// The file's text: every entry followed by one blank.
std::string game_text(const MoveList& record);

// Reads a regular file (never a pipe, device or folder) with read_game.
GameLoad load_game_file(const std::string& path, MoveList& record);

// Replaces the file with the record's 42 entries (see replace_file).
ReplaceResult save_game_file(const std::string& path, const MoveList& record);

}  // namespace brantic::core
