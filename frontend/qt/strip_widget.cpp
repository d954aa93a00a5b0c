/*
 * Paints a band of column marks that lines up with the board widget's columns. show_marks stores a
 * copy of the marks and only schedules a repaint; paintEvent then draws, taking the column
 * positions from the board widget's current size and sending each mark through draw_mark and
 * draw_shape. These helpers share one painter and leave their pen, brush and font on it, so each
 * step sets what it needs first.
 */
#include "frontend/qt/strip_widget.h"

#include <QPainter>
#include <QPolygon>

#include "frontend/board/board_geometry.h"
#include "frontend/board/strip_layout.h"
#include "frontend/qt/board_widget.h"

namespace brantic::qt {

namespace {

QColor colour(core::Rgb rgb) {
  return QColor(rgb.red, rgb.green, rgb.blue);
}

void draw_shape(QPainter& painter, const QRect& box, const core::MarkStyle& style) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour(style.fill));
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
      painter.setPen(QPen(colour(style.fill), core::STRIP_RING_WIDTH));
      // A pen's stroke straddles the outline, so the ellipse is pulled in by 1 pixel on each side.
      painter.drawEllipse(box.adjusted(1, 1, -1, -1));
      break;
    case core::MarkShape::none:
      break;
  }
}

void draw_mark(QPainter& painter, const core::MarkBox& at, core::Mark mark, bool hint) {
  const core::MarkStyle style = core::mark_style(mark);
  const QRect box(at.x, at.y, at.size, at.size);
  draw_shape(painter, box, style);
  if (hint) {
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(colour(core::STRIP_HINT_FRAME), core::STRIP_HINT_WIDTH));
    const int gap = core::STRIP_HINT_GAP;
    // Negative offsets move the left and top edges outwards: with a gap of 2, a 20 pixel box gets
    // a 24 pixel frame.
    painter.drawRect(box.adjusted(-gap, -gap, gap, gap));
  }
  QFont font = painter.font();
  // The larger boxes take the smaller font; mark_text is given the same size, so text and font
  // change together.
  font.setPixelSize(at.size >= core::STRIP_WORD_MIN_SIZE ? 11 : 12);
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(colour(style.text));
  painter.drawText(box, Qt::AlignCenter, QString::fromStdString(core::mark_text(mark, at.size)));
}

}  // namespace

StripWidget::StripWidget(const BoardWidget* board, QWidget* parent)
    : QWidget(parent), board_(board) {
  // Qt no longer clears the background before a paint, so paintEvent has to fill the whole widget
  // itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFixedHeight(core::STRIP_HEIGHT);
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
  painter.fillRect(rect(), colour(core::STRIP_BACKGROUND));
  painter.setRenderHint(QPainter::Antialiasing);
  const core::BoardRect board = core::board_rect(board_->width(), board_->height());
  for (int c = 0; c < COLUMNS; ++c) {
    draw_mark(painter, core::mark_box(c, board.x, board.width), marks_.marks[c], c == marks_.hint);
  }
  // The last draw_mark left its bold font on the painter.
  QFont font = painter.font();
  font.setPixelSize(10);
  font.setBold(false);
  painter.setFont(font);
  painter.setPen(colour(core::STRIP_DEPTH_TEXT));
  painter.drawText(
      QRect(0, core::STRIP_DEPTH_TOP, width(), core::STRIP_HEIGHT - core::STRIP_DEPTH_TOP),
      Qt::AlignCenter, QString::fromStdString(core::depth_text(marks_)));
}

}  // namespace brantic::qt
