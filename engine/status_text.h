// The engine's progress line, written by the engine thread and read by the window's timer.
// Lines are published whole, so a reader never sees half of one.
#pragma once

#include <cstddef>
#include <mutex>
#include <string>

namespace brantic {

constexpr std::size_t STATUS_TEXT_SIZE = 256;

// Called by status_publish, on the publishing thread, with each whole line as published.
using StatusListener = void (*)(const char* line, void* context);

struct StatusText {
  mutable std::mutex mutex;
  char text[STATUS_TEXT_SIZE] = {};
  StatusListener listener = nullptr;
  void* listener_context = nullptr;
};

// Replaces the whole line (cut to 255 characters), then tells the listener, if any.
void status_publish(StatusText& status, const char* line);

// Copy of the line as it stands.
std::string status_read(const StatusText& status);

// Installs (or, with nullptr, removes) the listener that sees every published line.
void status_listen(StatusText& status, StatusListener listener, void* context);

}  // namespace brantic
