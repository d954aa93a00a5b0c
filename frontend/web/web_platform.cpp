#include "frontend/web/web_platform.h"

#include "frontend/board/board_grid.h"
#include "frontend/web/page_calls.h"
#include "frontend/web/page_events.h"
#include "frontend/window/about_text.h"

namespace brantic::web {

void WebPlatform::check_menu_item(int command, bool checked) {
  page::check_menu_item(command, checked);
}

void WebPlatform::enable_menu_item(int command, bool enabled) {
  page::enable_menu_item(command, enabled);
}

void WebPlatform::message_box(const std::string& text, const std::string& title) {
  const std::string move = window_.unannounced_move();
  page::show_message(text, title, move.empty() ? text : move + " " + text);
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

void WebPlatform::show_review_panel(bool shown) {
  page::show_review_panel(shown);
}

void WebPlatform::show_review(const core::GameReview& review) {
  page::show_review(review);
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
  page::open_document(target);
  return core::document_opening(static_cast<core::DocumentResult>(page_events().take_reply().a));
}

std::optional<int> WebPlatform::show_about(const std::string& book_note) {
  page::set_about_text(core::ABOUT_TITLE, core::about_text("Brantic", book_note));
  page::show_about();
  window_.run_until_reply();
  return std::nullopt;
}

// Browsers give workers no priorities; the engine and the analysis have a worker each.
bool WebPlatform::start_worker(std::function<void()> work) {
  return worker_.start(std::move(work));
}

void WebPlatform::join_worker() {
  worker_.join();
}

bool WebPlatform::start_analysis_worker(std::function<void()> work) {
  return analysis_worker_.start(std::move(work));
}

void WebPlatform::join_analysis_worker() {
  analysis_worker_.join();
}

void WebPlatform::post_engine_result(int column, int turn) {
  page_events().push({EventKind::engine_result, column, turn, std::nullopt});
}

void WebPlatform::post_analysis_news() {
  page_events().push({EventKind::analysis_news, 0, 0, std::nullopt});
}

}  // namespace brantic::web
