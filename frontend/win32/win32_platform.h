// The front end's window-system operations carried out with Win32 calls.
#pragma once

#include <windows.h>

#include "frontend/win32/shell.h"
#include "frontend/window/platform.h"

namespace brantic::win32 {

// Posted by the engine worker to the main window: wparam the column, lparam the turn.
constexpr UINT WM_ENGINE_RESULT = WM_APP + 1;
constexpr UINT WM_ANALYSIS_NEWS = WM_APP + 2;

class Win32Platform : public core::Platform {
 public:
  explicit Win32Platform(Shell& shell) : shell_(shell) {}
  ~Win32Platform() override;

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
  Shell& shell_;
  HANDLE worker_ = nullptr;
  HANDLE analysis_worker_ = nullptr;
};

}  // namespace brantic::win32
