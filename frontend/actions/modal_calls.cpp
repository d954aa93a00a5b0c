#include "frontend/actions/modal_calls.h"

#include <utility>
#include <vector>

#include "frontend/actions/engine_turn.h"
#include "frontend/command_ids.h"

namespace brantic::core {

namespace {

// Replies that came in while the last modal call was up, in the order they came. A file dropped
// meanwhile is loaded once the handler that opened the call has finished (an end-of-game box
// empties the board after it closes), through a command posted for it.
void apply_held_input(GameState& state, Platform& platform) {
  while (!modal_is_up(state) && !state.held_replies.empty()) {
    const HeldReply reply = state.held_replies.front();
    state.held_replies.erase(state.held_replies.begin());
    apply_engine_move(state, platform, reply.column, reply.turn);
  }
  if (!modal_is_up(state) && state.held_drop) platform.post_command(CMD_LOAD_HELD_DROP);
}

template <typename Call>
auto run_modal(GameState& state, Platform& platform, Call call) {
  ++state.modal_depth;
  auto result = call();
  --state.modal_depth;
  apply_held_input(state, platform);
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
  return run_modal(state, platform, [&] { return platform.show_about(); });
}

}  // namespace brantic::core
