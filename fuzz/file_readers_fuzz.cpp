// Feeds arbitrary bytes to the settings and game-file readers, then replays whatever record
// came out: nothing may crash or write outside the board, and written files must read back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "frontend/files/game_file.h"
#include "frontend/files/settings_file.h"

namespace {

void check(bool condition) {
  if (!condition) std::abort();
}

void fuzz_settings(const std::string& text) {
  brantic::core::Settings settings;
  brantic::core::read_settings(text, settings);
  brantic::core::Settings again{0, 0, 0};
  brantic::core::read_settings(brantic::core::settings_text(settings), again);
  check(brantic::core::settings_text(again) == brantic::core::settings_text(settings));
}

void replay(brantic::core::MoveList& record) {
  brantic::core::BoardGrid grid;
  int colour = 1;
  // Forward stops at a move that does not fit, such as one into a full column.
  while (brantic::core::step_forward(record, grid, colour)) colour = -colour;
  check(record.current <= record.count);
  brantic::core::check_end(grid.cells);
  while (brantic::core::step_back(record, grid)) {
  }
  check(record.current == 0);
  for (int cell : grid.cells) check(cell == 0);
  for (int height : grid.heights) check(height == 0);
}

// A text taken as a game replays within the board, and what is written of it is taken back
// unchanged.
void fuzz_game_file(const std::string& text) {
  brantic::core::MoveList record;
  brantic::core::clear_record(record);
  if (!brantic::core::read_game(text, record).loaded) {
    for (int move : record.moves) check(move == brantic::core::NO_RECORDED_MOVE);
    return;
  }
  replay(record);
  brantic::core::MoveList again;
  check(brantic::core::read_game(brantic::core::game_text(record), again).loaded);
  check(again.moves == record.moves && again.count == record.count);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  fuzz_settings(text);
  fuzz_game_file(text);
  return 0;
}
