#include "frontend/web/lasting_worker.h"

#include <system_error>
#include <utility>

#include "engine/random.h"

namespace brantic::web {

LastingWorker::~LastingWorker() {
  {
    const std::lock_guard lock(mutex_);
    ending_ = true;
  }
  changed_.notify_all();
  if (thread_.joinable()) thread_.join();
}

bool LastingWorker::start(std::function<void()> work) {
  join();
  if (!thread_.joinable()) {
    try {
      thread_ = std::thread([this] { run(); });
    } catch (const std::system_error&) {
      return false;
    }
  }
  {
    const std::lock_guard lock(mutex_);
    work_ = std::move(work);
    busy_ = true;
  }
  changed_.notify_all();
  return true;
}

void LastingWorker::join() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return !busy_; });
}

// Blocks until there is work or the end; each piece starts with the engine's generator where a
// new thread's starts, as on the desktop, where every search has a thread of its own.
void LastingWorker::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return busy_ || ending_; });
    if (!busy_) return;
    std::function<void()> work = std::move(work_);
    lock.unlock();
    engine_rand_restart();
    work();
    lock.lock();
    busy_ = false;
    changed_.notify_all();
  }
}

}  // namespace brantic::web
