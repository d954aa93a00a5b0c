// Feeds arbitrary bytes to the settings and game-file readers, then replays whatever record
// came out: nothing may crash or write outside the board, and written files must read back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "frontend/game_file.h"
#include "frontend/settings_file.h"

namespace {

void check(bool condition) {
  if (!condition) std::abort();
}

void fuzz_settings(const std::string& text) {
  brantic::Settings settings;
  std::istringstream in(text);
  brantic::read_settings(in, settings);
  brantic::Settings again{0, 0, 0};
  std::istringstream written(brantic::settings_text(settings));
  brantic::read_settings(written, again);
  check(brantic::settings_text(again) == brantic::settings_text(settings));
}

void replay(brantic::MoveList& record) {
  brantic::BoardGrid grid;
  int colour = 1;
  while (brantic::step_forward(record, grid, colour)) colour = -colour;
  brantic::check_end(grid.cells);
  while (brantic::step_back(record, grid)) {
  }
  check(record.current == 0);
  for (int cell : grid.cells) check(cell == 0);
  for (int height : grid.heights) check(height == 0);
}

void fuzz_game_file(const std::string& text) {
  brantic::MoveList record;
  brantic::clear_record(record);
  std::istringstream in(text);
  brantic::read_moves(in, record);
  record.count = brantic::recorded_length(record);
  replay(record);
  brantic::MoveList again;
  std::istringstream written(brantic::game_text(record));
  brantic::read_moves(written, again);
  check(again.moves == record.moves);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  fuzz_settings(text);
  fuzz_game_file(text);
  return 0;
}
