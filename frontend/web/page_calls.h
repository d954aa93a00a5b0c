// The page's side of the window: every call runs on the page's main thread (page.js), in the
// order made. Calls that only tell the page something do not wait for it (the window thread
// keeps on while the page draws) and hand it copies of their texts; the others wait, so that the
// strings and arrays they pass need only live for the call.
#pragma once

#include <array>
#include <string>

#include "frontend/board/board_grid.h"
#include "frontend/board/column_marks.h"
#include "frontend/board/game_review.h"
#include "frontend/flow/moves_link.h"
#include "frontend/window/toolbar.h"

namespace brantic::web::page {

// The window's vocabulary (page_vocabulary.h), before anything else.
void set_vocabulary(const std::string& json);
// The source squares of the background and the stone images.
void set_image_sizes(int background_size, int stone_size);
// The button's tooltip is not copied: it lives as long as the program, as the toolbar table's do.
void add_toolbar_button(const core::ToolbarButton& button);
void set_toolbar_image(int command, core::ToolbarImage image);
void check_menu_item(int command, bool checked);
void enable_menu_item(int command, bool enabled);
void draw_board(const std::array<int, core::CELLS>& cells);
// Shows or hides the analysis strip above the board, and the marks on it.
void show_strip(bool shown);
void show_marks(const core::ColumnMarks& marks);
// Shows or hides the review panel beside or below the board, and the review in it.
void show_review_panel(bool shown);
void show_review(const core::GameReview& review);
void redraw();
void set_status(const std::string& text);

// The About box's text.
void set_about_text(const std::string& title, const std::string& text);

// Start a dialog and return at once; the page posts a reply event when it closes.
// spoken: what the screen reader hears as the box comes up.
void show_message(const std::string& text, const std::string& title, const std::string& spoken);
void show_about();
void pick_file_to_open();
void ask_save_name();

// Hands the file written under this name to the download or the file the person picked, then
// removes it; a name with no file drops the pending save.
void finish_save(const std::string& name);
// Checks that the page exists and opens it in a new tab; the page posts a reply event whose code
// is a DocumentResult.
void open_document(const std::string& target);
// The page stores the game and shows its position in the address.
void keep_game(const core::KeptGame& game);
// The page posts the game it kept, or the position its address names, if any.
void restore_game();
// Read out by screen readers, once.
void announce(const std::string& text);
// Copies the data folder to the browser's storage, in the background.
void persist_data();
// The program has quit: the page says so.
void show_ended();

}  // namespace brantic::web::page
