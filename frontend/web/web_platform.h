// The front end's window-system operations carried out by the page, for the window thread.
#pragma once

#include "frontend/web/lasting_worker.h"
#include "frontend/web/page_loop.h"
#include "frontend/window/platform.h"

namespace brantic::web {

class WebPlatform : public core::Platform {
 public:
  explicit WebPlatform(PageLoop& window) : window_(window) {}

  void check_menu_item(int command, bool checked) override;
  void enable_menu_item(int command, bool enabled) override;
  void message_box(const std::string& text, const std::string& title) override;
  void post_command(int command) override;
  void invalidate(bool erase) override;
  void draw_board(const core::BoardGrid& grid) override;
  void clear_status_bar() override;
  void set_toolbar_image(int command, core::ToolbarImage image) override;
  void show_analysis_strip(bool shown) override;
  void show_column_marks(const core::ColumnMarks& marks) override;
  void show_review_panel(bool shown) override;
  void show_review(const core::GameReview& review) override;
  void quit() override;
  std::optional<std::string> open_file_dialog() override;
  std::optional<std::string> save_file_dialog() override;
  core::DocumentOpening open_document(const std::string& target) override;
  std::optional<int> show_about(const std::string& book_note) override;
  bool start_worker(std::function<void()> work) override;
  void join_worker() override;
  bool start_analysis_worker(std::function<void()> work) override;
  void join_analysis_worker() override;
  void post_engine_result(int column, int turn) override;
  void post_analysis_news() override;

 private:
  PageLoop& window_;
  LastingWorker worker_;
  LastingWorker analysis_worker_;
};

}  // namespace brantic::web
