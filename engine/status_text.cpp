#include "engine/status_text.h"

#include <cstdio>

namespace brantic {

void status_publish(StatusText& status, const char* line) {
  std::lock_guard lock(status.mutex);
  std::snprintf(status.text, sizeof status.text, "%s", line);
}

std::string status_read(const StatusText& status) {
  std::lock_guard lock(status.mutex);
  return status.text;
}

}  // namespace brantic
