#include "frontend/web/web_platform.h"

#include <system_error>

#include "frontend/board/board_grid.h"
#include "frontend/web/page_calls.h"
#include "frontend/web/page_events.h"
#include "frontend/web/window_thread.h"

namespace brantic::web {

namespace {

// The numbers the error message gives, as the desktop programs give them.
constexpr int FILE_NOT_FOUND = 2;
constexpr int NO_VIEWER = 31;

}  // namespace

WebPlatform::~WebPlatform() {
  join_worker();
}

void WebPlatform::check_menu_item(int command, bool checked) {
  page::check_menu_item(command, checked);
}

void WebPlatform::enable_menu_item(int command, bool enabled) {
  page::enable_menu_item(command, enabled);
}

void WebPlatform::message_box(const std::string& text, const std::string& title) {
  page::show_message(text, title);
  window_.run_until_reply();
}

void WebPlatform::post_command(int command) {
  page_events().push({EventKind::command, command, 0, std::nullopt});
}

void WebPlatform::invalidate(bool) {
  page::redraw();
}

void WebPlatform::draw_board(const core::BoardGrid& grid) {
  page::draw_board(grid.cells);
}

void WebPlatform::clear_status_bar() {
  page::set_status("");
}

void WebPlatform::set_toolbar_image(int command, core::ToolbarImage image) {
  page::set_toolbar_image(command, image);
}

void WebPlatform::show_analysis_strip(bool shown) {
  page::show_strip(shown);
}

void WebPlatform::show_column_marks(const core::ColumnMarks& marks) {
  page::show_marks(marks);
}

void WebPlatform::quit() {
  window_.end_loop();
}

std::optional<std::string> WebPlatform::open_file_dialog() {
  page::pick_file_to_open();
  return window_.run_until_reply().text;
}

// The page asks for the name (or lets the person pick the file); the game is written under that
// name in the current folder and handed over once the save has run.
std::optional<std::string> WebPlatform::save_file_dialog() {
  page::ask_save_name();
  const std::optional<std::string> name = window_.run_until_reply().text;
  if (name) window_.expect_save(*name);
  return name;
}

// Not a modal call in the core: nothing else is handled while the page looks for the page.
core::DocumentOpening WebPlatform::open_document(const std::string& target) {
  using core::DocumentResult;
  page::open_document(target);
  const auto result = static_cast<DocumentResult>(page_events().take_reply().a);
  switch (result) {
    case DocumentResult::opened:
      return {result, 0};
    case DocumentResult::not_found:
      return {result, FILE_NOT_FOUND};
    default:
      return {DocumentResult::no_viewer, NO_VIEWER};
  }
}

std::optional<int> WebPlatform::show_about() {
  page::show_about();
  window_.run_until_reply();
  return std::nullopt;
}

// Browsers give workers no priorities; the engine has a worker of its own.
bool WebPlatform::start_worker(std::function<void()> work) {
  join_worker();
  try {
    worker_ = std::thread(std::move(work));
  } catch (const std::system_error&) {
    return false;
  }
  return true;
}

void WebPlatform::join_worker() {
  if (worker_.joinable()) worker_.join();
}

void WebPlatform::post_engine_result(int column, int turn) {
  page_events().push({EventKind::engine_result, column, turn, std::nullopt});
}

}  // namespace brantic::web
