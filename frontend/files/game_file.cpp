#include "frontend/files/game_file.h"

#include <filesystem>
#include <fstream>

#include "frontend/files/number_reader.h"

namespace brantic::core {

void read_moves(std::istream& in, MoveList& record) {
  for (int& move : record.moves) {
    const std::optional<int> number = read_int(in);
    if (!number) return;
    move = *number;
  }
}

std::string game_text(const MoveList& record) {
  std::string text;
  for (int move : record.moves) text += std::to_string(move) + " ";
  return text;
}

bool load_game_file(const std::string& path, MoveList& record) {
  // A folder opens for reading on some systems but is never a game file.
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) return false;
  std::ifstream in(path);
  if (!in.is_open()) return false;
  read_moves(in, record);
  record.count = recorded_length(record);
  return true;
}

ReplaceResult save_game_file(const std::string& path, const MoveList& record) {
  return replace_file(path, game_text(record));
}

}  // namespace brantic::core
