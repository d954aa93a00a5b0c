#include "frontend/actions/modal_calls.h"

#include <vector>

#include "frontend/actions/analysis_lifecycle.h"

namespace brantic::core {

namespace {

// What arrives meanwhile is held; the game flow applies it once its handler has returned. The
// window's own loop runs under the box and relays the analysis: it must fit the board first.
template <typename Call>
auto run_modal(GameState& state, Platform& platform, Call call) {
  update_analysis(state, platform);
  ++state.modal_depth;
  auto result = call();
  --state.modal_depth;
  return result;
}

}  // namespace

bool modal_is_up(const GameState& state) {
  return state.modal_depth > 0;
}

std::optional<std::string> modal_open_file_dialog(GameState& state, Platform& platform) {
  return run_modal(state, platform, [&] { return platform.open_file_dialog(); });
}

std::optional<std::string> modal_save_file_dialog(GameState& state, Platform& platform) {
  return run_modal(state, platform, [&] { return platform.save_file_dialog(); });
}

void modal_message_box(GameState& state, Platform& platform, const std::string& text,
                       const std::string& title) {
  run_modal(state, platform, [&] {
    platform.message_box(text, title);
    return true;
  });
}

std::optional<int> modal_show_about(GameState& state, Platform& platform) {
  const std::string& note = book_note(state);
  return run_modal(state, platform, [&] { return platform.show_about(note); });
}

}  // namespace brantic::core
