#include "frontend/files/game_file.h"

#include <sstream>
#include <vector>

#include "frontend/files/number_reader.h"
#include "frontend/files/small_file.h"

namespace brantic::core {

namespace {

// The numbers of the text, or the reason it holds something else.
GameLoad read_numbers(const std::string& text, std::vector<int>& numbers) {
  std::istringstream in(text);
  while (numbers.size() < CELLS) {
    skip_white_space(in);
    if (in.peek() == std::char_traits<char>::eof()) break;
    const std::optional<int> number = read_int(in);
    if (!number) return {false, "It holds text that is not a number."};
    numbers.push_back(*number);
  }
  if (numbers.empty()) return {false, "It holds no numbers."};
  return {true, ""};
}

GameLoad check_moves(const std::vector<int>& numbers) {
  for (int number : numbers) {
    if (number < NO_RECORDED_MOVE || number >= COLUMNS) {
      return {false, "It holds " + std::to_string(number) + ", which is not a column."};
    }
  }
  return {true, ""};
}

std::string small_file_failure(SmallFileResult result) {
  switch (result) {
    case SmallFileResult::missing:
      return "The file does not exist.";
    case SmallFileResult::folder:
      return "It is a folder.";
    case SmallFileResult::not_regular:
      return "It is not a regular file.";
    case SmallFileResult::cannot_read:
      return "The file cannot be read.";
    case SmallFileResult::too_large:
      return "It is too large to be a game.";
    default:
      return "The file cannot be opened.";
  }
}

}  // namespace

GameLoad read_game(const std::string& text, MoveList& record) {
  std::vector<int> numbers;
  GameLoad load = read_numbers(text, numbers);
  if (load.loaded) load = check_moves(numbers);
  if (!load.loaded) return load;
  record.moves.fill(NO_RECORDED_MOVE);
  for (std::size_t i = 0; i < numbers.size(); ++i) record.moves[i] = numbers[i];
  record.count = recorded_length(record);
  record.current = 0;
  return load;
}

std::string game_text(const MoveList& record) {
  std::string text;
  for (int move : record.moves) text += std::to_string(move) + " ";
  return text;
}

GameLoad load_game_file(const std::string& path, MoveList& record) {
  const SmallFile file = read_small_file(path);
  if (file.result != SmallFileResult::read) return {false, small_file_failure(file.result)};
  return read_game(file.text, record);
}

ReplaceResult save_game_file(const std::string& path, const MoveList& record) {
  return replace_file(path, game_text(record));
}

}  // namespace brantic::core
