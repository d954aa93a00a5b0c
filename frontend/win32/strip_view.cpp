/*
 * Paints the strip into the back buffer: the background, then one mark for each column, then the
 * depth line. The board's rectangle from board_on_screen fixes where the marks go, so they stay in
 * line with the columns below. The strip layout functions supply boxes, styles and texts, and the
 * code here turns them into GDI calls. Pens, brushes and fonts are made for a single use and
 * deleted right after it.
 */
#include "frontend/win32/strip_view.h"

#include <string>

#include "frontend/board/strip_layout.h"
#include "frontend/win32/window_frame.h"

namespace brantic::win32 {

namespace {

constexpr int MARK_FONT_SIZE = 11;
constexpr int LETTER_FONT_SIZE = 12;
constexpr int DEPTH_FONT_SIZE = 10;

COLORREF colour(core::Rgb rgb) {
  return RGB(rgb.red, rgb.green, rgb.blue);
}

// The negative height asks for the height of the characters rather than of the whole line cell.
// The caller owns the font and must delete it.
HFONT make_font(int pixels, bool bold) {
  return CreateFontA(-pixels, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                     ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                     DEFAULT_PITCH | FF_SWISS, "Tahoma");
}

// Draws with a pen and a brush of its own, leaving the back buffer's selection as it was.
class Tools {
 public:
  // Takes over the pen and the brush: callers pass newly created ones and do not delete them.
  Tools(HDC dc, HPEN pen, HBRUSH brush)
      : dc_(dc),
        pen_(pen),
        brush_(brush),
        old_pen_(SelectObject(dc, pen)),
        old_brush_(SelectObject(dc, brush)) {}
  ~Tools() {
    // The old objects go back first, because a pen or brush must not be deleted while it is
    // selected into a context.
    SelectObject(dc_, old_pen_);
    SelectObject(dc_, old_brush_);
    DeleteObject(pen_);
    DeleteObject(brush_);
  }
  // A copy would delete the same pen and brush a second time.
  Tools(const Tools&) = delete;
  Tools& operator=(const Tools&) = delete;

 private:
  HDC dc_;
  HPEN pen_;
  HBRUSH brush_;
  HGDIOBJ old_pen_;
  HGDIOBJ old_brush_;
};

HBRUSH no_brush() {
  LOGBRUSH hollow{BS_HOLLOW, 0, 0};
  return CreateBrushIndirect(&hollow);
}

void draw_shape(HDC dc, const RECT& box, const core::MarkStyle& style) {
  const COLORREF fill = colour(style.fill);
  switch (style.shape) {
    case core::MarkShape::disc: {
      // The null pen draws no outline, so the disc consists of its fill alone; the square and the
      // diamond do the same.
      Tools tools(dc, CreatePen(PS_NULL, 0, 0), CreateSolidBrush(fill));
      Ellipse(dc, box.left, box.top, box.right + 1, box.bottom + 1);
      break;
    }
    case core::MarkShape::square: {
      Tools tools(dc, CreatePen(PS_NULL, 0, 0), CreateSolidBrush(fill));
      Rectangle(dc, box.left, box.top, box.right + 1, box.bottom + 1);
      break;
    }
    case core::MarkShape::diamond: {
      Tools tools(dc, CreatePen(PS_NULL, 0, 0), CreateSolidBrush(fill));
      const int cx = (box.left + box.right) / 2;
      const int cy = (box.top + box.bottom) / 2;
      // The corners are the middles of the four sides, with halves rounded down: a box from 10 to
      // 29 has its centre at 19.
      const POINT corners[] = {{cx, box.top}, {box.right, cy}, {cx, box.bottom}, {box.left, cy}};
      Polygon(dc, corners, 4);
      break;
    }
    case core::MarkShape::ring: {
      // PS_INSIDEFRAME keeps the whole width of the line within the box; an ordinary pen would
      // spill half of it outside. The hollow brush leaves what is inside the ring visible.
      Tools tools(dc, CreatePen(PS_INSIDEFRAME, core::STRIP_RING_WIDTH, fill), no_brush());
      Ellipse(dc, box.left, box.top, box.right, box.bottom);
      break;
    }
    case core::MarkShape::none:
      break;
  }
}

void draw_hint_frame(HDC dc, const RECT& box) {
  Tools tools(dc, CreatePen(PS_INSIDEFRAME, core::STRIP_HINT_WIDTH, colour(core::STRIP_HINT_FRAME)),
              no_brush());
  const int gap = core::STRIP_HINT_GAP;
  // The frame lies outside the mark by the gap on each side. If the gap were 2, a box from 100 to
  // 119 would give 98 and 122, which is 24 pixels for a mark of 20.
  Rectangle(dc, box.left - gap, box.top - gap, box.right + gap + 1, box.bottom + gap + 1);
}

void draw_text(HDC dc, RECT area, const std::string& text, core::Rgb rgb, int pixels, bool bold) {
  HFONT font = make_font(pixels, bold);
  HGDIOBJ old_font = SelectObject(dc, font);
  // Without this the text would be drawn on a filled rectangle that covers the mark.
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, colour(rgb));
  DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &area,
            DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP);
  SelectObject(dc, old_font);
  DeleteObject(font);
}

void draw_mark(HDC dc, const core::MarkBox& at, core::Mark mark, bool hint) {
  const core::MarkStyle style = core::mark_style(mark);
  // The layout counts y from the top of the strip, which begins below the toolbar band.
  const int top = TOOLBAR_HEIGHT + at.y;
  // Right and bottom are the last pixels of the box.
  const RECT box{at.x, top, at.x + at.size - 1, top + at.size - 1};
  draw_shape(dc, box, style);
  if (hint) draw_hint_frame(dc, box);
  // The box's size picks the font: from this size on the smaller one for words, below it the
  // slightly larger one for letters.
  const bool word = at.size >= core::STRIP_WORD_MIN_SIZE;
  draw_text(dc, {box.left, box.top, box.right + 1, box.bottom + 1}, core::mark_text(mark, at.size),
            style.text, word ? MARK_FONT_SIZE : LETTER_FONT_SIZE, true);
}

}  // namespace

void draw_strip(BoardView& view) {
  if (!view.back_dc || view.strip_height <= 0) return;
  HBRUSH background = CreateSolidBrush(colour(core::STRIP_BACKGROUND));
  // The fill spans the back buffer's full width, not just the window's.
  const RECT strip{0, TOOLBAR_HEIGHT, view.screen_width, TOOLBAR_HEIGHT + view.strip_height};
  FillRect(view.back_dc, &strip, background);
  DeleteObject(background);
  const core::BoardRect board = board_on_screen(view);
  for (int c = 0; c < COLUMNS; ++c) {
    // A hint that is no column number matches nothing, so no frame is drawn.
    draw_mark(view.back_dc, core::mark_box(c, board.x, board.width), view.marks.marks[c],
              c == view.marks.hint);
  }
  // The depth text is centred in the client area, not over the board.
  const RECT depth_line{0, TOOLBAR_HEIGHT + core::STRIP_DEPTH_TOP, view.board_width,
                        TOOLBAR_HEIGHT + core::STRIP_HEIGHT};
  draw_text(view.back_dc, depth_line, core::depth_text(view.marks), core::STRIP_DEPTH_TEXT,
            DEPTH_FONT_SIZE, false);
}

}  // namespace brantic::win32
