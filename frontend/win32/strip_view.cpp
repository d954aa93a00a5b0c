#include "frontend/win32/strip_view.h"

#include <string>

#include "frontend/board/mark_label.h"
#include "frontend/board/strip_layout.h"
#include "frontend/win32/gdi_colour.h"

namespace brantic::win32 {

namespace {

// The marks' font: bold, pixels high.
HFONT make_font(int pixels) {
  return CreateFontA(-pixels, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, ANSI_CHARSET,
                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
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
  const COLORREF fill = colour_ref(style.fill);
  switch (style.shape) {
    case core::MarkShape::disc: {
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
      const POINT corners[] = {{cx, box.top}, {box.right, cy}, {cx, box.bottom}, {box.left, cy}};
      Polygon(dc, corners, 4);
      break;
    }
    case core::MarkShape::ring: {
      Tools tools(dc, CreatePen(PS_INSIDEFRAME, core::STRIP_RING_WIDTH, fill), no_brush());
      Ellipse(dc, box.left, box.top, box.right, box.bottom);
      break;
    }
    case core::MarkShape::none:
      break;
  }
}

void draw_hint_frame(HDC dc, const RECT& box) {
  Tools tools(dc,
              CreatePen(PS_INSIDEFRAME, core::STRIP_HINT_WIDTH, colour_ref(core::STRIP_HINT_FRAME)),
              no_brush());
  const int gap = core::STRIP_HINT_GAP;
  Rectangle(dc, box.left - gap, box.top - gap, box.right + gap + 1, box.bottom + gap + 1);
}

// A line's width in the bold strip font of this size.
int text_width(HDC dc, const std::string& line, int pixels) {
  HFONT font = make_font(pixels);
  HGDIOBJ old_font = SelectObject(dc, font);
  SIZE size{0, 0};
  GetTextExtentPoint32A(dc, line.c_str(), static_cast<int>(line.size()), &size);
  SelectObject(dc, old_font);
  DeleteObject(font);
  return size.cx;
}

// The word, and the distance under it where there is room, centred in the box and kept inside
// the shape by the widths this font gives.
void draw_label(HDC dc, const RECT& box, const core::MarkStyle& style,
                const core::MarkLabel& wanted) {
  const int size = box.right - box.left + 1;
  const core::MarkLabel label = core::fit_label(
      wanted, style.shape, size,
      [dc](const std::string& line, int pixels) { return text_width(dc, line, pixels); });
  HFONT font = make_font(label.font_pixels);
  HGDIOBJ old_font = SelectObject(dc, font);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, colour_ref(style.text));
  const int line_height = label.font_pixels;
  int top = box.top + (size - static_cast<int>(label.lines.size()) * line_height) / 2;
  for (const std::string& line : label.lines) {
    RECT area{box.left, top, box.right + 1, top + line_height};
    DrawTextA(dc, line.c_str(), static_cast<int>(line.size()), &area,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP);
    top += line_height;
  }
  SelectObject(dc, old_font);
  DeleteObject(font);
}

void draw_mark(HDC dc, int strip_top, const core::MarkBox& at, core::Mark mark, int distance,
               bool hint) {
  const core::MarkStyle style = core::mark_style(mark);
  const int top = strip_top + at.y;
  // Right and bottom are the last pixels of the box.
  const RECT box{at.x, top, at.x + at.size - 1, top + at.size - 1};
  draw_shape(dc, box, style);
  if (hint) draw_hint_frame(dc, box);
  draw_label(dc, box, style, core::mark_label(mark, distance, at.size));
}

}  // namespace

void draw_strip(BoardView& view) {
  if (!view.back_dc || view.strip_height <= 0) return;
  HBRUSH background = CreateSolidBrush(colour_ref(core::STRIP_BACKGROUND));
  // Over the board area only: a panel beside it keeps its own drawing.
  const RECT strip{0, view.band_height, view.board_width, view.band_height + view.strip_height};
  FillRect(view.back_dc, &strip, background);
  DeleteObject(background);
  const core::BoardRect board = board_on_screen(view);
  for (int c = 0; c < COLUMNS; ++c) {
    draw_mark(view.back_dc, strip.top, core::mark_box(c, board.x, board.width), view.marks.marks[c],
              view.marks.distances[c], c == view.marks.hint);
  }
}

}  // namespace brantic::win32
