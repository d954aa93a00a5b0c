// The engine's progress line, written by the engine thread and read by the window's timer.
// Lines are published whole, so a reader never sees half of one.
#pragma once

#include <cstddef>
#include <mutex>
#include <string>

namespace brantic {

constexpr std::size_t STATUS_TEXT_SIZE = 256;

struct StatusText {
  mutable std::mutex mutex;
  char text[STATUS_TEXT_SIZE] = {};
};

// Replaces the whole line (cut to 255 characters).
void status_publish(StatusText& status, const char* line);

// Copy of the line as it stands.
std::string status_read(const StatusText& status);

}  // namespace brantic
