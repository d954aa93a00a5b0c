#include "frontend/files/game_file.h"

#include <sstream>
#include <vector>

#include "frontend/files/number_reader.h"
#include "frontend/files/small_file.h"

namespace brantic::core {

namespace {

// Longest number quoted whole in a refusal; a longer one is cut, so that the box stays small.
constexpr std::size_t LONGEST_QUOTE = 24;

// A number as read, and as the file writes it, for the player to recognise.
struct FileNumber {
  int value;
  std::string text;
};

// The numbers of the text, or the reason it holds something else.
GameLoad read_numbers(const std::string& text, std::vector<FileNumber>& numbers) {
  std::istringstream in(text);
  while (numbers.size() < CELLS) {
    skip_white_space(in);
    if (in.peek() == std::char_traits<char>::eof()) break;
    const auto start = static_cast<std::size_t>(in.tellg());
    const std::optional<int> number = read_int(in);
    if (!number) return {false, "It holds text that is not a number."};
    // At the end of the text the stream has no position left to tell.
    const std::size_t end = in.eof() ? text.size() : static_cast<std::size_t>(in.tellg());
    numbers.push_back({*number, text.substr(start, end - start)});
  }
  if (numbers.empty()) return {false, "It holds no numbers."};
  return {true, ""};
}

GameLoad check_moves(const std::vector<FileNumber>& numbers) {
  for (const FileNumber& number : numbers) {
    if (number.value < NO_RECORDED_MOVE || number.value >= COLUMNS) {
      const std::string quote = number.text.size() <= LONGEST_QUOTE
                                    ? number.text
                                    : number.text.substr(0, LONGEST_QUOTE) + "...";
      // The board's messages count the columns from 1: say how a game file counts them.
      return {false, "It holds " + quote + "; a game file numbers the columns 0 to 6."};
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
    case SmallFileResult::path_too_long:
      return "The path is too long.";
    case SmallFileResult::too_large:
      return "It is too large to be a game.";
    default:
      return "The file cannot be opened.";
  }
}

}  // namespace

GameLoad read_game(const std::string& text, MoveList& record) {
  std::vector<FileNumber> numbers;
  GameLoad load = read_numbers(text, numbers);
  if (load.loaded) load = check_moves(numbers);
  if (!load.loaded) return load;
  record.moves.fill(NO_RECORDED_MOVE);
  for (std::size_t i = 0; i < numbers.size(); ++i) record.moves[i] = numbers[i].value;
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
