// Feeds arbitrary bytes to the settings and game-file readers, then replays whatever record
// came out: nothing may crash or write outside the board, and written files must read back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "frontend/files/game_file.h"
#include "frontend/files/settings_file.h"

namespace {

void check(bool condition) {
  if (!condition) std::abort();
}

void fuzz_settings(const std::string& text) {
  brantic::core::Settings settings;
  std::istringstream in(text);
  brantic::core::read_settings(in, settings);
  brantic::core::Settings again{0, 0, 0};
  std::istringstream written(brantic::core::settings_text(settings));
  brantic::core::read_settings(written, again);
  check(brantic::core::settings_text(again) == brantic::core::settings_text(settings));
}

void replay(brantic::core::MoveList& record) {
  brantic::core::BoardGrid grid;
  int colour = 1;
  while (brantic::core::step_forward(record, grid, colour)) colour = -colour;
  brantic::core::check_end(grid.cells);
  while (brantic::core::step_back(record, grid)) {
  }
  check(record.current == 0);
  for (int cell : grid.cells) check(cell == 0);
  for (int height : grid.heights) check(height == 0);
}

void fuzz_game_file(const std::string& text) {
  brantic::core::MoveList record;
  brantic::core::clear_record(record);
  std::istringstream in(text);
  brantic::core::read_moves(in, record);
  record.count = brantic::core::recorded_length(record);
  replay(record);
  brantic::core::MoveList again;
  std::istringstream written(brantic::core::game_text(record));
  brantic::core::read_moves(written, again);
  check(again.moves == record.moves);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  fuzz_settings(text);
  fuzz_game_file(text);
  return 0;
}
