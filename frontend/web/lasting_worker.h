// The engine's worker in the browser: one thread, made at the first search and kept, that runs
// one piece of work at a time. A thread made per search would cost the page's thread a round
// trip each time (it starts every worker), and this emscripten does not give all of a joined
// thread's memory back: a few hundred searches used up the program's fixed memory.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace brantic::web {

class LastingWorker {
 public:
  LastingWorker() = default;
  LastingWorker(const LastingWorker&) = delete;
  LastingWorker& operator=(const LastingWorker&) = delete;
  ~LastingWorker();

  // Waits for the last work to return, then hands this one over; false when the system gives
  // no thread.
  bool start(std::function<void()> work);
  // Waits until the work handed over has returned; returns at once when there is none.
  void join();

 private:
  void run();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::function<void()> work_;
  bool busy_ = false;
  bool ending_ = false;
  std::thread thread_;
};

}  // namespace brantic::web
