#include "frontend/web/page_calls.h"

#include <emscripten/emscripten.h>

#include <cstring>

#include "frontend/board/strip_layout.h"
#include "frontend/web/review_message.h"

namespace brantic::web::page {

namespace {

// A copy of the text for a call that does not wait: the page frees it once read.
char* page_copy(const std::string& text) {
  // strdup allocates with malloc, which is what the scripts' _free expects; each copy must be
  // freed exactly once.
  return strdup(text.c_str());
}

}  // namespace

void set_vocabulary(const std::string& json) {
  MAIN_THREAD_ASYNC_EM_ASM(
      {
        BranticPage.setVocabulary(JSON.parse(UTF8ToString($0)));
        _free($0);
      },
      page_copy(json));
}

void set_image_sizes(int background_size, int stone_size) {
  MAIN_THREAD_ASYNC_EM_ASM({ BranticPage.setImageSizes($0, $1); }, background_size, stone_size);
}

void set_about_text(const std::string& title, const std::string& text) {
  MAIN_THREAD_ASYNC_EM_ASM(
      {
        BranticPage.setAboutText(UTF8ToString($0), UTF8ToString($1));
        _free($0);
        _free($1);
      },
      page_copy(title), page_copy(text));
}

// The tooltips are the toolbar table's own strings, there for the program's life.
void add_toolbar_button(const core::ToolbarButton& button) {
  // The image crosses as its enum number, so the order of core::ToolbarImage is part of what the
  // page relies on. Separators have a null tooltip and send an empty string.
  MAIN_THREAD_ASYNC_EM_ASM({ BranticPage.addToolbarButton($0, $1, UTF8ToString($2)); },
                           static_cast<int>(button.image), button.command,
                           button.tooltip ? button.tooltip : "");
}

void set_toolbar_image(int command, core::ToolbarImage image) {
  MAIN_THREAD_ASYNC_EM_ASM({ BranticPage.setToolbarImage($0, $1); }, command,
                           static_cast<int>(image));
}

void check_menu_item(int command, bool checked) {
  MAIN_THREAD_ASYNC_EM_ASM({ BranticPage.checkMenuItem($0, $1); }, command, checked);
}

void enable_menu_item(int command, bool enabled) {
  MAIN_THREAD_ASYNC_EM_ASM({ BranticPage.enableMenuItem($0, $1); }, command, enabled);
}

void draw_board(const std::array<int, core::CELLS>& cells) {
  // HEAP32 is indexed in ints, hence the shift: byte address 4096 is index 1024, and 42 cells end
  // before 1066. slice copies the numbers, so the page may hold them after the call returns.
  MAIN_THREAD_EM_ASM({ BranticPage.drawBoard(HEAP32.slice($0 >> 2, ($0 >> 2) + $1)); },
                     cells.data(), core::CELLS);
}

void show_strip(bool shown) {
  MAIN_THREAD_ASYNC_EM_ASM({ BranticPage.showStrip($0); }, shown);
}

void show_marks(const core::ColumnMarks& marks) {
  std::array<int, COLUMNS> kinds{};
  // The marks are widened to plain ints, because the script reads the array as 32-bit values.
  for (int c = 0; c < COLUMNS; ++c) kinds[c] = static_cast<int>(marks.marks[c]);
  // kinds is a local, which is fine only because this call waits. COLUMNS is also the length read
  // from distances, so that array must hold at least as many ints.
  MAIN_THREAD_EM_ASM(
      {
        BranticPage.showMarks(Array.from(HEAP32.slice($0 >> 2, ($0 >> 2) + $1)), $2,
                              Array.from(HEAP32.slice($3 >> 2, ($3 >> 2) + $1)));
      },
      kinds.data(), COLUMNS, marks.hint, marks.distances.data());
}

void show_review_panel(bool shown) {
  MAIN_THREAD_ASYNC_EM_ASM({ BranticPage.showReviewPanel($0); }, shown);
}

// Whenever a row becomes known: the window thread goes on with the next relay meanwhile.
void show_review(const core::GameReview& review) {
  MAIN_THREAD_ASYNC_EM_ASM(
      {
        BranticPage.showReview(JSON.parse(UTF8ToString($0)));
        _free($0);
      },
      page_copy(review_message(review)));
}

void redraw() {
  MAIN_THREAD_ASYNC_EM_ASM({ BranticPage.redraw(); });
}

// Several times a second while the engine thinks.
void set_status(const std::string& text) {
  // The caller may change or drop its text before the page gets to it, so the page reads a copy.
  MAIN_THREAD_ASYNC_EM_ASM(
      {
        BranticPage.setStatus(UTF8ToString($0));
        _free($0);
      },
      page_copy(text));
}

void show_message(const std::string& text, const std::string& title, const std::string& spoken) {
  MAIN_THREAD_EM_ASM(
      { BranticPage.showMessage(UTF8ToString($0), UTF8ToString($1), UTF8ToString($2)); },
      text.c_str(), title.c_str(), spoken.c_str());
}

void show_about() {
  MAIN_THREAD_EM_ASM({ BranticPage.showAbout(); });
}

void pick_file_to_open() {
  MAIN_THREAD_EM_ASM({ BranticPage.pickFileToOpen(); });
}

void ask_save_name() {
  MAIN_THREAD_EM_ASM({ BranticPage.askSaveName(); });
}

void finish_save(const std::string& name) {
  MAIN_THREAD_EM_ASM({ BranticPage.finishSave(UTF8ToString($0)); }, name.c_str());
}

void open_document(const std::string& target) {
  MAIN_THREAD_EM_ASM({ BranticPage.openDocument(UTF8ToString($0)); }, target.c_str());
}

void keep_game(const core::KeptGame& game) {
  MAIN_THREAD_EM_ASM({ BranticPage.keepGame(UTF8ToString($0), $1, $2, $3); }, game.moves.c_str(),
                     game.shown, game.two_players, game.randomize);
}

void restore_game() {
  MAIN_THREAD_EM_ASM({ BranticPage.restoreGame(); });
}

void announce(const std::string& text) {
  MAIN_THREAD_EM_ASM({ BranticPage.announce(UTF8ToString($0)); }, text.c_str());
}

void persist_data() {
  MAIN_THREAD_ASYNC_EM_ASM({ BranticPage.persistData(); });
}

void show_ended() {
  MAIN_THREAD_EM_ASM({ BranticPage.showEnded(); });
}

}  // namespace brantic::web::page
