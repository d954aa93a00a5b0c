// The relay that copies the engine's status line to a shell's status bar on a timer.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "engine/status_text.h"

namespace brantic::core {

// The relay's tick: how often the status bar catches up with the engine.
constexpr std::chrono::milliseconds STATUS_RELAY_PERIOD{100};

// Remembers the line last shown, so that the status bar is only written when the line changed.
class StatusRelay {
 public:
  // The line to show now, or nothing when the status bar already shows it.
  std::optional<std::string> changed_line(StatusText& status) {
    std::string line = status_read(status);
    if (line == shown_) return std::nullopt;
    shown_ = line;
    return line;
  }

 private:
  std::string shown_;
};

}  // namespace brantic::core
