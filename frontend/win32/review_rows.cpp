#include "frontend/win32/review_rows.h"

#include <algorithm>
#include <string>

#include "frontend/board/review_panel_layout.h"
#include "frontend/win32/gdi_colour.h"

namespace brantic::win32 {

namespace {

// Where each cell starts (the number: where it ends), from the row's left edge.
constexpr int NUMBER_RIGHT = 22;
constexpr int DISC_LEFT = 30;
constexpr int DISC_SIZE = 10;
constexpr int COLOUR_LEFT = 44;
constexpr int COLUMN_LEFT = 92;
constexpr int SYMBOL_LEFT = 110;
constexpr int VERDICT_LEFT = 128;
constexpr int VALUE_LEFT = 204;

void draw_cell(HDC dc, const RECT& row, int left, int right, const std::string& text,
               core::Rgb colour, UINT alignment = DT_LEFT) {
  RECT cell{row.left + left, row.top, right < 0 ? row.right : row.left + right, row.bottom};
  SetTextColor(dc, colour_ref(colour));
  DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &cell,
            alignment | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
}

void draw_disc(HDC dc, const RECT& row, int colour) {
  HBRUSH brush = CreateSolidBrush(
      colour_ref(colour == core::YELLOW ? core::REVIEW_YELLOW_BAR : core::REVIEW_RED_BAR));
  HGDIOBJ old_brush = SelectObject(dc, brush);
  HGDIOBJ old_pen = SelectObject(dc, GetStockObject(NULL_PEN));
  const int top = row.top + (row.bottom - row.top - DISC_SIZE) / 2;
  Ellipse(dc, row.left + DISC_LEFT, top, row.left + DISC_LEFT + DISC_SIZE + 1, top + DISC_SIZE + 1);
  SelectObject(dc, old_pen);
  SelectObject(dc, old_brush);
  DeleteObject(brush);
}

// The chip of the panel's background under the verdict's symbol and word, which start at
// SYMBOL_LEFT and VERDICT_LEFT; a word too long for its cell is cut there.
void draw_verdict_chip(HDC dc, const RECT& row, const std::string& word) {
  SIZE extent{};
  GetTextExtentPoint32A(dc, word.c_str(), static_cast<int>(word.size()), &extent);
  const int right = row.left + std::min<int>(VERDICT_LEFT + extent.cx, VALUE_LEFT);
  HBRUSH brush = CreateSolidBrush(colour_ref(core::REVIEW_BACKGROUND));
  HGDIOBJ old_brush = SelectObject(dc, brush);
  HGDIOBJ old_pen = SelectObject(dc, GetStockObject(NULL_PEN));
  // With a null pen the fill stops a pixel short of the right and bottom edges given.
  RoundRect(dc, row.left + SYMBOL_LEFT - core::REVIEW_CHIP_PADDING,
            row.top + core::REVIEW_CHIP_INSET, right + core::REVIEW_CHIP_PADDING + 1,
            row.bottom - core::REVIEW_CHIP_INSET + 1, 2 * core::REVIEW_CHIP_RADIUS,
            2 * core::REVIEW_CHIP_RADIUS);
  SelectObject(dc, old_pen);
  SelectObject(dc, old_brush);
  DeleteObject(brush);
}

}  // namespace

void measure_review_row(MEASUREITEMSTRUCT& item) {
  item.itemHeight = core::REVIEW_ROW_HEIGHT;
}

void draw_review_row(const ReviewView& review, const DRAWITEMSTRUCT& item) {
  const auto& rows = review.review.rows;
  // An empty list draws only its focus, as item -1.
  if (item.hwndItem != review.list || item.itemID >= rows.size()) return;
  const core::ReviewRow& row = rows[item.itemID];
  HDC dc = item.hDC;
  const RECT& box = item.rcItem;
  HBRUSH fill = CreateSolidBrush(colour_ref(
      (item.itemState & ODS_SELECTED) ? core::REVIEW_SHOWN_ROW : core::REVIEW_BACKGROUND));
  FillRect(dc, &box, fill);
  DeleteObject(fill);
  SetBkMode(dc, TRANSPARENT);

  const core::ReviewRowCells cells = core::review_row_cells(row);
  draw_cell(dc, box, 0, NUMBER_RIGHT, cells.number, core::REVIEW_TEXT, DT_RIGHT);
  draw_disc(dc, box, row.colour);
  draw_cell(dc, box, COLOUR_LEFT, COLUMN_LEFT, cells.colour, core::REVIEW_TEXT);
  draw_cell(dc, box, COLUMN_LEFT, SYMBOL_LEFT, cells.column, core::REVIEW_TEXT);
  if (row.waiting) {
    draw_cell(dc, box, SYMBOL_LEFT, -1, cells.verdict + "...", core::REVIEW_TEXT);
  } else {
    const core::Rgb verdict = core::verdict_mark(row.verdict).colour;
    draw_verdict_chip(dc, box, cells.verdict);
    draw_cell(dc, box, SYMBOL_LEFT, VERDICT_LEFT, cells.symbol, verdict);
    draw_cell(dc, box, VERDICT_LEFT, VALUE_LEFT, cells.verdict, verdict);
    draw_cell(dc, box, VALUE_LEFT, -1, cells.value, core::REVIEW_TEXT);
  }
  if (item.itemState & ODS_FOCUS) DrawFocusRect(dc, &box);
}

}  // namespace brantic::win32
