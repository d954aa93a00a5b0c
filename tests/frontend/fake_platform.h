// A Platform that records what the game asks of the window system, runs the engine worker on a
// real thread and queues posted commands and engine results like a message queue.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "frontend/board/board_grid.h"
#include "frontend/board/column_marks.h"
#include "frontend/board/game_review.h"
#include "frontend/flow/game_state.h"
#include "frontend/window/platform.h"

namespace brantic::core {

struct Message {
  std::string text;
  std::string title;
  bool operator==(const Message&) const = default;
};

struct EngineResult {
  int column;
  int turn;
};

class FakePlatform : public Platform {
 public:
  ~FakePlatform() override;

  void check_menu_item(int command, bool checked) override { checks[command] = checked; }
  void enable_menu_item(int command, bool enabled) override { enabled_items[command] = enabled; }
  void message_box(const std::string& text, const std::string& title) override;
  void post_command(int command) override { posted.push_back(command); }
  void invalidate(bool erase) override { ++(erase ? erasing_invalidations : invalidations); }
  void draw_board(const BoardGrid& grid) override { drawn.push_back(grid); }
  void clear_status_bar() override { ++status_bar_clears; }
  void set_toolbar_image(int command, ToolbarImage image) override {
    toolbar_images[command] = image;
  }
  void show_analysis_strip(bool shown) override { strip_shown = shown; }
  void show_column_marks(const ColumnMarks& marks) override { marks_shown.push_back(marks); }
  void show_review_panel(bool shown) override { review_panel_shown = shown; }
  void show_review(const GameReview& review) override { reviews_shown.push_back(review); }
  void quit() override { ++quits; }
  std::optional<std::string> open_file_dialog() override;
  std::optional<std::string> save_file_dialog() override;
  DocumentOpening open_document(const std::string& target) override;
  std::optional<int> show_about(const std::string& book_note) override;
  bool start_worker(std::function<void()> work) override;
  void join_worker() override;
  bool start_analysis_worker(std::function<void()> work) override;
  void join_analysis_worker() override;
  void post_engine_result(int column, int turn) override;
  void post_analysis_news() override { ++analysis_news; }

  // Waits for the next engine result (at most a minute); nothing if none came.
  std::optional<EngineResult> wait_engine_result();

  // Waits for the last started worker, then hands over every result posted so far.
  std::vector<EngineResult> take_engine_results();

  // What the game asked for.
  std::map<int, bool> checks;
  std::map<int, bool> enabled_items;
  std::vector<Message> messages;
  std::atomic<int> analysis_news{0};  // wakes from the analysis worker
  std::deque<int> posted;
  int invalidations = 0;
  int erasing_invalidations = 0;
  std::vector<BoardGrid> drawn;
  int status_bar_clears = 0;
  std::map<int, ToolbarImage> toolbar_images;
  bool strip_shown = false;
  std::vector<ColumnMarks> marks_shown;
  std::vector<std::string> about_notes;  // the book note of each About box shown
  bool review_panel_shown = false;
  std::vector<GameReview> reviews_shown;
  int quits = 0;
  std::vector<std::string> documents;
  int workers_started = 0;
  int analysis_workers_started = 0;

  // What the window system answers.
  std::optional<std::string> open_path;
  std::optional<std::string> save_path;
  DocumentOpening document_opening{DocumentResult::opened, 0};
  std::optional<int> about_error;
  bool refuse_workers = false;
  // Called while the box or dialog would be open: input and engine results the window gets
  // meanwhile.
  std::function<void()> during_message_box;
  std::function<void()> during_open_dialog;
  std::function<void()> during_save_dialog;
  std::function<void()> during_about;

 private:
  std::thread worker_;
  std::thread analysis_worker_;
  std::mutex results_mutex_;
  std::condition_variable results_ready_;
  std::deque<EngineResult> results_;
};

// The message loop: runs posted commands and applies engine results until nothing is pending.
void settle(GameState& state, FakePlatform& platform);

// One click at the middle of a column, on a board 700 pixels wide, then settle.
void click_column(GameState& state, FakePlatform& platform, int column);

// A search that answers with these columns in turn, then 10 (no move), and keeps the requests.
MoveFinder scripted_finder(std::vector<int> columns,
                           std::shared_ptr<std::vector<EngineRequest>> requests = nullptr);

// A grid holding these moves dropped in alternating colours, the first +1.
BoardGrid grid_after(const std::vector<int>& columns);

}  // namespace brantic::core
