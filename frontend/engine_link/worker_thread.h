// The engine's worker thread for the shells that run it on a standard thread: one at a time,
// joined before the next starts and when the owner goes.
#pragma once

#include <functional>
#include <thread>

namespace brantic::core {

class WorkerThread {
 public:
  WorkerThread() = default;
  WorkerThread(const WorkerThread&) = delete;
  WorkerThread& operator=(const WorkerThread&) = delete;
  ~WorkerThread() { join(); }

  // Waits for the last worker, then runs work on a new thread; false when the system gives none.
  bool start(std::function<void()> work);
  // Waits until the last started worker has returned; returns at once when there is none.
  void join();

 private:
  std::thread thread_;
};

}  // namespace brantic::core
