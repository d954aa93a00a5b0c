/*
 * Turns the system's refusal of a thread into false, and joins first because assigning over a
 * joinable std::thread ends the program.
 */
#include "frontend/engine_link/worker_thread.h"

#include <system_error>

namespace brantic::core {

bool WorkerThread::start(std::function<void()> work) {
  join();
  try {
    thread_ = std::thread(std::move(work));
  } catch (const std::system_error&) {
    return false;
  }
  return true;
}

void WorkerThread::join() {
  if (thread_.joinable()) thread_.join();
}

}  // namespace brantic::core
