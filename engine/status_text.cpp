/*
 * Keeps one status line behind a mutex: publishing writes the shared buffer and a private copy
 * under the lock, then hands that copy to the listener.
 */
#include "engine/status_text.h"

#include <cstdio>

namespace brantic {

void status_publish(StatusText& status, const char* line) {
  char copy[STATUS_TEXT_SIZE];
  StatusListener listener;
  void* context;
  {
    std::lock_guard lock(status.mutex);
    std::snprintf(status.text, sizeof status.text, "%s", line);
    std::snprintf(copy, sizeof copy, "%s", status.text);
    listener = status.listener;
    context = status.listener_context;
  }
  // Called with the mutex released, so a listener may itself call status_read or status_listen
  // without deadlocking.
  if (listener) listener(copy, context);
}

std::string status_read(const StatusText& status) {
  std::lock_guard lock(status.mutex);
  return status.text;
}

void status_listen(StatusText& status, StatusListener listener, void* context) {
  std::lock_guard lock(status.mutex);
  status.listener = listener;
  status.listener_context = context;
}

}  // namespace brantic
