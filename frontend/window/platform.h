// What the game logic needs from the window system. Each shell implements it: the Windows
// program (frontend/win32/) with Win32 calls, the Linux program (frontend/qt/) with Qt, the browser
// program (frontend/web/) with the page; tests use a recording fake. A shell plugs into the core
// in three places: this interface, the window steps (window_steps.h: created, closing, a file
// dropped) and the game flow (game_flow.h: commands as plain ids, clicks, engine results). Every
// call is made on the window thread, except post_engine_result, which the engine worker calls,
// and post_analysis_news, which the analysis worker calls.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "frontend/window/document_opening.h"
#include "frontend/window/toolbar.h"

namespace brantic::core {

struct BoardGrid;
struct ColumnMarks;
struct GameReview;

class Platform {
 public:
  virtual ~Platform() = default;

  // Sets (checked) or clears the check mark of the menu item with this command id.
  virtual void check_menu_item(int command, bool checked) = 0;
  // Enables (enabled) or greys the menu item with this command id.
  virtual void enable_menu_item(int command, bool enabled) = 0;
  // Modal message box with one OK button, owned by the main window.
  virtual void message_box(const std::string& text, const std::string& title) = 0;
  // Queues a command to the main window; it runs after the current handler has returned.
  virtual void post_command(int command) = 0;
  // Invalidates the whole client area, erasing the background first when erase is true.
  virtual void invalidate(bool erase) = 0;
  // Draws the board with these cells into the back buffer and invalidates without erasing.
  virtual void draw_board(const BoardGrid& grid) = 0;
  // Blanks the status bar directly, leaving the status text and its relay copy alone.
  virtual void clear_status_bar() = 0;
  // Gives the toolbar button with this command id the picture of this tag.
  virtual void set_toolbar_image(int command, ToolbarImage image) = 0;
  // Shows the analysis strip between the toolbar and the board, the window growing by its
  // height so that the board keeps its size, or hides it again.
  virtual void show_analysis_strip(bool shown) = 0;
  // Paints these marks on the strip.
  virtual void show_column_marks(const ColumnMarks& marks) = 0;
  // Shows the review panel beside the board (below it on a narrow window), or hides it. A shell
  // without the panel ignores it.
  virtual void show_review_panel(bool shown) { static_cast<void>(shown); }
  // The review of the game as it now stands, while Review Game is on: given again whenever a
  // row becomes known, the record changes or the board steps to another move.
  virtual void show_review(const GameReview& review) { static_cast<void>(review); }
  // Ends the message loop with exit code 0.
  virtual void quit() = 0;
  // Open dialog for a game file: the chosen path, or nothing when cancelled.
  virtual std::optional<std::string> open_file_dialog() = 0;
  // Save dialog for a game file: the chosen path, or nothing when cancelled.
  virtual std::optional<std::string> save_file_dialog() = 0;
  // Opens a document or web address with its registered viewer.
  virtual DocumentOpening open_document(const std::string& target) = 0;
  // Shows the About box modally, with book_note (about_text.h) where it is not empty: nothing
  // when it ran, the system's last error code when it failed.
  virtual std::optional<int> show_about(const std::string& book_note) = 0;
  // Starts the engine worker thread (below normal priority) running work; false if it failed.
  virtual bool start_worker(std::function<void()> work) = 0;
  // Waits until the last started worker has returned; returns at once when there is none.
  virtual void join_worker() = 0;
  // The same for the analysis worker, which runs the marks' solver beside the engine's worker:
  // the solver keeps its own state, so the marks need not wait for a search.
  virtual bool start_analysis_worker(std::function<void()> work) = 0;
  virtual void join_analysis_worker() = 0;
  // Worker thread: hands the engine's column back without waiting; the window thread then
  // calls handle_engine_result(state, platform, column, turn).
  virtual void post_engine_result(int column, int turn) = 0;
  // Analysis worker: the mailbox holds news for the strip or the review panel; the window thread
  // then calls relay_column_marks(state, platform) at once rather than at its next timer tick.
  virtual void post_analysis_news() = 0;
};

}  // namespace brantic::core
