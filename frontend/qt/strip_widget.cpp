#include "frontend/qt/strip_widget.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>
#include <QResizeEvent>

#include "frontend/board/board_geometry.h"
#include "frontend/board/mark_label.h"
#include "frontend/board/strip_layout.h"
#include "frontend/qt/board_widget.h"
#include "frontend/qt/qt_colour.h"

namespace brantic::qt {

namespace {

void draw_shape(QPainter& painter, const QRect& box, const core::MarkStyle& style) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(qt_colour(style.fill));
  switch (style.shape) {
    case core::MarkShape::disc:
      painter.drawEllipse(box);
      break;
    case core::MarkShape::square:
      painter.drawRect(box);
      break;
    case core::MarkShape::diamond: {
      const QPoint c = box.center();
      painter.drawPolygon(QPolygon({QPoint(c.x(), box.top()), QPoint(box.right(), c.y()),
                                    QPoint(c.x(), box.bottom()), QPoint(box.left(), c.y())}));
      break;
    }
    case core::MarkShape::ring:
      painter.setBrush(Qt::NoBrush);
      painter.setPen(QPen(qt_colour(style.fill), core::STRIP_RING_WIDTH));
      painter.drawEllipse(box.adjusted(1, 1, -1, -1));
      break;
    case core::MarkShape::none:
      break;
  }
}

// The word, and the distance under it where there is room, centred in the box and kept inside
// the shape by the widths this font gives.
void draw_label(QPainter& painter, const QRect& box, const core::MarkStyle& style,
                const core::MarkLabel& wanted) {
  QFont font = painter.font();
  font.setBold(true);
  const auto measure = [&font](const std::string& line, int pixels) {
    QFont sized = font;
    sized.setPixelSize(pixels);
    return QFontMetrics(sized).horizontalAdvance(QString::fromStdString(line));
  };
  const core::MarkLabel label = core::fit_label(wanted, style.shape, box.width(), measure);
  font.setPixelSize(label.font_pixels);
  painter.setFont(font);
  painter.setPen(qt_colour(style.text));
  const int line_height = label.font_pixels;
  int top = box.top() + (box.height() - static_cast<int>(label.lines.size()) * line_height) / 2;
  for (const std::string& line : label.lines) {
    painter.drawText(QRect(box.left(), top, box.width(), line_height), Qt::AlignCenter,
                     QString::fromStdString(line));
    top += line_height;
  }
}

void draw_mark(QPainter& painter, const core::MarkBox& at, core::Mark mark, int distance,
               bool hint) {
  const core::MarkStyle style = core::mark_style(mark);
  const QRect box(at.x, at.y, at.size, at.size);
  draw_shape(painter, box, style);
  if (hint) {
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(qt_colour(core::STRIP_HINT_FRAME), core::STRIP_HINT_WIDTH));
    const int gap = core::STRIP_HINT_GAP;
    painter.drawRect(box.adjusted(-gap, -gap, gap, gap));
  }
  draw_label(painter, box, style, core::mark_label(mark, distance, at.size));
}

}  // namespace

StripWidget::StripWidget(const BoardWidget* board, QWidget* parent)
    : QWidget(parent), board_(board) {
  // Qt no longer clears the background before a paint, so paintEvent has to fill the whole widget
  // itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFixedHeight(core::STRIP_HEIGHT);
}

void StripWidget::follow(QWidget* area, BoardWidget* board) {
  area->installEventFilter(this);
  board->installEventFilter(this);
}

// The height is set as the area takes its new size, before its layout places the strip and the
// board; the board's own new size comes later, and a drawing made in between would leave marks
// of the old columns where only part of the strip is drawn again.
bool StripWidget::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Resize) {
    if (watched != board_) {
      const QSize area = static_cast<QResizeEvent*>(event)->size();
      setFixedHeight(core::strip_height_in_area(area.width(), area.height()));
    }
    update();
  }
  return QWidget::eventFilter(watched, event);
}

void StripWidget::show_marks(const core::ColumnMarks& marks) {
  marks_ = marks;
  update();
}

QSize StripWidget::sizeHint() const {
  return {BOARD_START_WIDTH, core::STRIP_HEIGHT};
}

void StripWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), qt_colour(core::STRIP_BACKGROUND));
  painter.setRenderHint(QPainter::Antialiasing);
  const core::BoardRect board = core::board_rect(board_->width(), board_->height());
  for (int c = 0; c < COLUMNS; ++c) {
    draw_mark(painter, core::mark_box(c, board.x, board.width), marks_.marks[c],
              marks_.distances[c], c == marks_.hint);
  }
}

}  // namespace brantic::qt
