#include "tests/frontend/fake_platform.h"

#include <chrono>

#include "frontend/flow/game_flow.h"

namespace brantic::core {

FakePlatform::~FakePlatform() {
  join_worker();
  join_analysis_worker();
}

void FakePlatform::message_box(const std::string& text, const std::string& title) {
  messages.push_back({text, title});
  // Runs after the message is stored, so the callback can already see it.
  if (during_message_box) during_message_box();
}

std::optional<std::string> FakePlatform::open_file_dialog() {
  // The callback runs before the answer is read and may therefore still change open_path.
  if (during_open_dialog) during_open_dialog();
  return open_path;
}

std::optional<std::string> FakePlatform::save_file_dialog() {
  if (during_save_dialog) during_save_dialog();
  return save_path;
}

std::optional<int> FakePlatform::show_about(const std::string& book_note) {
  about_notes.push_back(book_note);
  if (during_about) during_about();
  return about_error;
}

DocumentOpening FakePlatform::open_document(const std::string& target) {
  documents.push_back(target);
  return document_opening;
}

bool FakePlatform::start_worker(std::function<void()> work) {
  if (refuse_workers) return false;
  // Assigning to a joinable std::thread would end the program, so the last worker is waited for
  // first. A refused start neither waits nor counts.
  join_worker();
  ++workers_started;
  worker_ = std::thread(std::move(work));
  return true;
}

void FakePlatform::join_worker() {
  if (worker_.joinable()) worker_.join();
}

bool FakePlatform::start_analysis_worker(std::function<void()> work) {
  if (refuse_workers) return false;
  join_analysis_worker();
  ++analysis_workers_started;
  analysis_worker_ = std::thread(std::move(work));
  return true;
}

void FakePlatform::join_analysis_worker() {
  if (analysis_worker_.joinable()) analysis_worker_.join();
}

void FakePlatform::post_engine_result(int column, int turn) {
  {
    std::lock_guard<std::mutex> lock(results_mutex_);
    results_.push_back({column, turn});
  }
  results_ready_.notify_one();
}

std::optional<EngineResult> FakePlatform::wait_engine_result() {
  std::unique_lock<std::mutex> lock(results_mutex_);
  // The condition also covers a result posted before the wait began, and wakeups without one.
  if (!results_ready_.wait_for(lock, std::chrono::minutes(1), [&] { return !results_.empty(); })) {
    return std::nullopt;
  }
  const EngineResult result = results_.front();
  results_.pop_front();
  return result;
}

std::vector<EngineResult> FakePlatform::take_engine_results() {
  // Joins before locking, because the worker needs the same mutex to post its result and the two
  // would wait for each other.
  join_worker();
  std::lock_guard<std::mutex> lock(results_mutex_);
  std::vector<EngineResult> taken(results_.begin(), results_.end());
  results_.clear();
  return taken;
}

void settle(GameState& state, FakePlatform& platform) {
  for (;;) {
    // Posted commands go before results. When neither a command nor a turn is pending the loop
    // ends, and the late result of a stopped search stays in the queue.
    if (!platform.posted.empty()) {
      const int command = platform.posted.front();
      platform.posted.pop_front();
      handle_command(state, platform, command);
    } else if (state.thinking) {
      const std::optional<EngineResult> result = platform.wait_engine_result();
      if (!result) return;
      handle_engine_result(state, platform, result->column, result->turn);
    } else {
      return;
    }
  }
}

void click_column(GameState& state, FakePlatform& platform, int column) {
  handle_click(state, platform, column * 100 + 50, 700);
  settle(state, platform);
}

MoveFinder scripted_finder(std::vector<int> columns,
                           std::shared_ptr<std::vector<EngineRequest>> requests) {
  // The script and the position are shared, so copies of the finder continue one sequence instead
  // of each starting again.
  auto script = std::make_shared<std::vector<int>>(std::move(columns));
  auto next = std::make_shared<std::size_t>(0);
  return
      [script, next, requests](const EngineRequest& request, StatusText&, const std::atomic<int>&) {
        if (requests) requests->push_back(request);
        return *next < script->size() ? (*script)[(*next)++] : 10;
      };
}

BoardGrid grid_after(const std::vector<int>& columns) {
  BoardGrid grid;
  int colour = 1;
  for (int column : columns) {
    // The colour changes even if a stone is refused, so it follows the position in the list: {2,
    // 2, 3} gives +1, -1, +1.
    place_stone(grid, column, colour);
    colour = -colour;
  }
  return grid;
}

}  // namespace brantic::core
