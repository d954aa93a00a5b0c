#include "frontend/web/page_vocabulary.h"

#include "frontend/actions/file_commands.h"
#include "frontend/board/column_marks.h"
#include "frontend/board/review_panel_layout.h"
#include "frontend/board/strip_layout.h"
#include "frontend/web/json_text.h"
#include "frontend/web/page_events.h"
#include "frontend/web/review_row_fields.h"
#include "frontend/window/document_opening.h"
#include "frontend/window/menus.h"
#include "frontend/window/toolbar.h"

namespace brantic::web {

namespace {

std::string number(int value) {
  return std::to_string(value);
}

// These words go into the JSON without quoted(), so they must stay free of characters that need
// escaping. Any other kind is sent as plain.
const char* kind_name(core::MenuKind kind) {
  switch (kind) {
    case core::MenuKind::popup:
      return "popup";
    case core::MenuKind::check:
      return "check";
    case core::MenuKind::radio:
      return "radio";
    default:
      return "plain";
  }
}

const char* stock_name(core::StockImage stock) {
  switch (stock) {
    case core::StockImage::file_new:
      return "fileNew";
    case core::StockImage::file_save:
      return "fileSave";
    case core::StockImage::file_open:
      return "fileOpen";
    case core::StockImage::undo:
      return "undo";
    case core::StockImage::redo:
      return "redo";
    // Any value but the five above gives an empty string, so the page always finds the key.
    default:
      return "";
  }
}

const char* shape_name(core::MarkShape shape) {
  switch (shape) {
    case core::MarkShape::disc:
      return "disc";
    case core::MarkShape::square:
      return "square";
    case core::MarkShape::diamond:
      return "diamond";
    case core::MarkShape::ring:
      return "ring";
    default:
      return "none";
  }
}

std::string menus() {
  std::string out = "[";
  for (const core::MenuItem& item : core::MENU) {
    if (out.size() > 1) out += ",";
    out += "{\"level\":" + number(item.level) + ",\"label\":" + json_quoted(item.label) +
           ",\"command\":" + number(item.command) + ",\"kind\":\"" + kind_name(item.kind) + "\"}";
  }
  return out + "]";
}

// The accelerators every program has, and F1 for help as on a desktop; the Linux program's other
// extras are its own (the page's menus have their own keys, and a tab closes as the browser says).
bool page_key(const core::KeyBinding& key) {
  return key.set == core::KeySet::accelerator ||
         (key.command == CMD_HELP && key.modifiers == core::NO_MODIFIERS);
}

std::string keys() {
  std::string out = "[";
  for (const core::KeyBinding& key : core::KEYS) {
    if (!page_key(key)) continue;
    if (out.size() > 1) out += ",";
    out += "{\"key\":" + json_quoted(key.key) + ",\"command\":" + number(key.command) + "}";
  }
  return out + "]";
}

// By tag, in the order of ToolbarImage, the separator last.
std::string pictures() {
  std::string out = "[";
  // An entry's place in the array is its tag, so separator must stay the highest value: one added
  // after it would not be sent.
  for (int tag = 0; tag <= static_cast<int>(core::ToolbarImage::separator); ++tag) {
    const core::ToolbarPicture picture =
        core::toolbar_picture(static_cast<core::ToolbarImage>(tag));
    if (out.size() > 1) out += ",";
    out += "{\"strip\":" + number(picture.strip_index) + ",\"stock\":\"" +
           stock_name(picture.stock) + "\"}";
  }
  const core::StripBackdrop& backdrop = core::TOOLBAR_STRIP_BACKDROP;
  // Closes the array and then adds a second key, stripBackdrop, so the result is valid only as a
  // member's value inside an object, as page_vocabulary() uses it.
  return out + "],\"stripBackdrop\":[" + number(backdrop.red) + "," + number(backdrop.green) + "," +
         number(backdrop.blue) + "]";
}

// By Mark: shape, colours, the word and what a box too small for it shows.
std::string marks() {
  std::string out = "[";
  for (int value = 0; value <= static_cast<int>(core::Mark::full); ++value) {
    const auto mark = static_cast<core::Mark>(value);
    const core::MarkStyle style = core::mark_style(mark);
    if (out.size() > 1) out += ",";
    out += "{\"shape\":\"" + std::string(shape_name(style.shape)) +
           "\",\"fill\":" + json_colour(style.fill) + ",\"text\":" + json_colour(style.text) +
           ",\"word\":" + json_quoted(core::mark_text(mark, core::STRIP_WORD_MIN_SIZE)) +
           ",\"short\":" + json_quoted(core::mark_text(mark, core::STRIP_WORD_MIN_SIZE - 1)) + "}";
  }
  return out + "]";
}

std::string strip() {
  return "{\"markTop\":" + number(core::STRIP_MARK_TOP) +
         ",\"hintGap\":" + number(core::STRIP_HINT_GAP) +
         ",\"hintWidth\":" + number(core::STRIP_HINT_WIDTH) +
         ",\"wordMinSize\":" + number(core::STRIP_WORD_MIN_SIZE) +
         ",\"ringWidth\":" + number(core::STRIP_RING_WIDTH) +
         ",\"background\":" + json_colour(core::STRIP_BACKGROUND) +
         ",\"hintFrame\":" + json_colour(core::STRIP_HINT_FRAME) +
         ",\"undecided\":" + number(static_cast<int>(core::Mark::undecided)) + "}";
}

// The panel's sizes and colours, and by Verdict its symbol and colour.
std::string review() {
  std::string verdicts = "[";
  for (const auto verdict : {solver::Verdict::best, solver::Verdict::inaccuracy,
                             solver::Verdict::mistake, solver::Verdict::blunder}) {
    const core::VerdictMark mark = core::verdict_mark(verdict);
    if (verdicts.size() > 1) verdicts += ",";
    // The graph marks the moves that changed the outcome for the worse.
    const bool on_graph =
        verdict == solver::Verdict::mistake || verdict == solver::Verdict::blunder;
    verdicts += "{\"symbol\":" + json_quoted(mark.symbol) +
                ",\"colour\":" + json_colour(mark.colour) +
                ",\"onGraph\":" + (on_graph ? "true" : "false") + "}";
  }
  return "{\"width\":" + number(core::REVIEW_PANEL_WIDTH) +
         ",\"height\":" + number(core::REVIEW_PANEL_HEIGHT) +
         ",\"graphHeight\":" + number(core::REVIEW_GRAPH_HEIGHT) +
         ",\"rowHeight\":" + number(core::REVIEW_ROW_HEIGHT) +
         ",\"background\":" + json_colour(core::REVIEW_BACKGROUND) +
         ",\"text\":" + json_colour(core::REVIEW_TEXT) +
         ",\"middleLine\":" + json_colour(core::REVIEW_MIDDLE_LINE) +
         ",\"yellowBar\":" + json_colour(core::REVIEW_YELLOW_BAR) +
         ",\"redBar\":" + json_colour(core::REVIEW_RED_BAR) +
         ",\"shownRow\":" + json_colour(core::REVIEW_SHOWN_ROW) +
         ",\"rowFields\":" + number(REVIEW_ROW_FIELDS) + ",\"verdicts\":" + verdicts + "]}";
}

// The page sends one of these codes back as its reply's a, which WebPlatform::open_document casts
// to DocumentResult.
std::string documents() {
  using core::DocumentResult;
  return "{\"opened\":" + number(static_cast<int>(DocumentResult::opened)) +
         ",\"notFound\":" + number(static_cast<int>(DocumentResult::not_found)) +
         ",\"noViewer\":" + number(static_cast<int>(DocumentResult::no_viewer)) + "}";
}

std::string events() {
  const auto kind = [](EventKind k) { return number(static_cast<int>(k)); };
  return "{\"command\":" + kind(EventKind::command) + ",\"click\":" + kind(EventKind::click) +
         ",\"drop\":" + kind(EventKind::drop) + ",\"reply\":" + kind(EventKind::reply) +
         ",\"openMoves\":" + kind(EventKind::open_moves) +
         ",\"restoreOptions\":" + kind(EventKind::restore_options) +
         ",\"reviewStep\":" + kind(EventKind::review_step) + "}";
}

// The status lines that name keys, as a page worked with a finger says them instead.
std::string touch_status() {
  return "{" + json_quoted(core::GAME_LOADED_STATUS) + ":" +
         json_quoted("Game loaded, tap the toolbar's arrows to move through it.") + "}";
}

}  // namespace

std::string page_vocabulary() {
  return "{\"menus\":" + menus() + ",\"keys\":" + keys() + ",\"pictures\":" + pictures() +
         ",\"marks\":" + marks() + ",\"strip\":" + strip() + ",\"review\":" + review() +
         ",\"documents\":" + documents() + ",\"events\":" + events() +
         ",\"touchStatus\":" + touch_status() + ",\"columns\":" + number(COLUMNS) +
         ",\"rows\":" + number(ROWS) + "}";
}

}  // namespace brantic::web
