#include "frontend/qt/review_graph.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "frontend/board/review_panel_layout.h"
#include "frontend/qt/qt_colour.h"

namespace brantic::qt {

namespace {

// Room above and below the bars for the marks of mistakes and blunders.
constexpr int MARK_ROOM = 12;
constexpr int MARK_PIXELS = 11;
constexpr int BAR_AREA_HEIGHT = core::REVIEW_GRAPH_HEIGHT - 2 * MARK_ROOM;

bool marked(const core::ReviewRow& row) {
  return !row.waiting &&
         (row.verdict == solver::Verdict::mistake || row.verdict == solver::Verdict::blunder);
}

}  // namespace

ReviewGraph::ReviewGraph(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFixedHeight(core::REVIEW_GRAPH_HEIGHT);
  setAccessibleName("Graph of the game");
  setAccessibleDescription(
      "One bar per move: above the line where yellow wins, below where red wins, taller the "
      "sooner the win; mistakes and blunders marked with ? and ??.");
}

void ReviewGraph::show_rows(const std::vector<core::ReviewRow>& rows, int shown_move) {
  rows_ = rows;
  shown_move_ = shown_move;
  update();
}

QRect ReviewGraph::bar_rect(int index) const {
  const core::BarBox box = core::review_bar_box(rows_, index, width(), BAR_AREA_HEIGHT);
  return QRect(box.x, box.y + MARK_ROOM, box.width, box.height);
}

int ReviewGraph::row_at(int x) const {
  return core::review_bar_at(x, static_cast<int>(rows_.size()), width());
}

bool ReviewGraph::event(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QWidget::event(event);
  const auto* help = static_cast<QHelpEvent*>(event);
  const int index = row_at(help->pos().x());
  if (index < 0) {
    QToolTip::hideText();
    event->ignore();
  } else {
    QToolTip::showText(help->globalPos(), QString::fromStdString(core::row_text(rows_[index])),
                       this);
  }
  return true;
}

void ReviewGraph::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), qt_colour(core::REVIEW_BACKGROUND));
  const int count = static_cast<int>(rows_.size());
  // The shown move's place: a band behind its bar, outlined so that it shows beside any bar.
  if (shown_move_ > 0 && shown_move_ <= count) {
    const QRect bar = bar_rect(shown_move_ - 1);
    const QRect band(bar.x(), 0, bar.width(), height());
    painter.fillRect(band, qt_colour(core::REVIEW_SHOWN_ROW));
    painter.setPen(qt_colour(core::REVIEW_MIDDLE_LINE));
    painter.drawRect(band.adjusted(0, 0, -1, -1));
  }
  const int middle = MARK_ROOM + BAR_AREA_HEIGHT / 2;
  painter.setPen(qt_colour(core::REVIEW_MIDDLE_LINE));
  painter.drawLine(0, middle, width() - 1, middle);
  QFont font = painter.font();
  font.setBold(true);
  font.setPixelSize(MARK_PIXELS);
  painter.setFont(font);
  for (int i = 0; i < count; ++i) {
    const core::ReviewRow& row = rows_[i];
    const QRect bar = bar_rect(i);
    const bool above = bar.height() > 0 ? bar.top() < middle : row.colour == core::YELLOW;
    if (bar.height() > 0)
      painter.fillRect(bar, qt_colour(above ? core::REVIEW_YELLOW_BAR : core::REVIEW_RED_BAR));
    if (!marked(row)) continue;
    const core::VerdictMark mark = core::verdict_mark(row.verdict);
    // At the bar's outer end, or beside the middle line on the mover's side for a draw.
    const int top = above ? (bar.height() > 0 ? bar.top() : middle) - MARK_ROOM
                          : (bar.height() > 0 ? bar.bottom() + 1 : middle + 1);
    const int centre = bar.x() + bar.width() / 2;
    painter.setPen(qt_colour(mark.colour));
    painter.drawText(QRect(centre - MARK_ROOM, top, 2 * MARK_ROOM, MARK_ROOM), Qt::AlignCenter,
                     mark.symbol);
  }
}

void ReviewGraph::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const int index = row_at(static_cast<int>(event->position().x()));
  if (index >= 0) emit bar_chosen(index + 1);
}

}  // namespace brantic::qt
