// Progress lines of engine turns. Each turn's worker publishes into a status line of its own,
// which forwards to the window's status line only while that turn is current: a cancelled
// search keeps running until it sees the abort, and its lines must not reach the fresh board.
#pragma once

#include <memory>
#include <mutex>

#include "engine/status_text.h"

namespace brantic::core {

struct StatusGate {
  std::mutex mutex;
  int current_turn = 0;  // the only turn whose lines reach the window's status line
};

// One turn's own status line and where it forwards to.
struct TurnStatus {
  StatusText own;
  StatusGate* gate = nullptr;
  StatusText* target = nullptr;
  int turn = 0;
};

// Makes turn the current one; from then on no line of an earlier turn is forwarded.
void set_current_turn(StatusGate& gate, int turn);

// A status line for the worker of turn, forwarding to target while turn is current.
std::shared_ptr<TurnStatus> make_turn_status(StatusGate& gate, StatusText& target, int turn);

}  // namespace brantic::core
