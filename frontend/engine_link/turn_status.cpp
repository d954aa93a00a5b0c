#include "frontend/engine_link/turn_status.h"

namespace brantic::core {

namespace {

// The check and the write under the lock that set_current_turn takes, so that once a turn has
// been replaced none of its lines can slip through.
void forward_while_current(const char* line, void* context) {
  TurnStatus& status = *static_cast<TurnStatus*>(context);
  std::lock_guard lock(status.gate->mutex);
  if (status.gate->current_turn == status.turn) status_publish(*status.target, line);
}

}  // namespace

void set_current_turn(StatusGate& gate, int turn) {
  std::lock_guard lock(gate.mutex);
  gate.current_turn = turn;
}

std::shared_ptr<TurnStatus> make_turn_status(StatusGate& gate, StatusText& target, int turn) {
  auto status = std::make_shared<TurnStatus>();
  status->gate = &gate;
  status->target = &target;
  status->turn = turn;
  status_listen(status->own, forward_while_current, status.get());
  return status;
}

}  // namespace brantic::core
