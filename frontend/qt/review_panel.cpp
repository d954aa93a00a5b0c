#include "frontend/qt/review_panel.h"

#include <QVBoxLayout>

#include "frontend/board/review_panel_layout.h"
#include "frontend/qt/qt_colour.h"

namespace brantic::qt {

namespace {

constexpr int MARGIN = 4;

QLabel* summary_label(QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setWordWrap(true);
  label->setTextFormat(Qt::PlainText);
  return label;
}

}  // namespace

ReviewPanel::ReviewPanel(QWidget* parent)
    : QWidget(parent),
      graph_(new ReviewGraph(this)),
      list_(new ReviewList(this)),
      yellow_summary_(summary_label(this)),
      red_summary_(summary_label(this)),
      turning_point_(summary_label(this)) {
  QPalette colours = palette();
  colours.setColor(QPalette::Window, qt_colour(core::REVIEW_BACKGROUND));
  colours.setColor(QPalette::WindowText, qt_colour(core::REVIEW_TEXT));
  setPalette(colours);
  setAutoFillBackground(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(MARGIN, MARGIN, MARGIN, MARGIN);
  layout->setSpacing(MARGIN);
  layout->addWidget(graph_);
  layout->addWidget(list_, 1);
  layout->addWidget(yellow_summary_);
  layout->addWidget(red_summary_);
  layout->addWidget(turning_point_);
  connect(graph_, &ReviewGraph::bar_chosen, this, &ReviewPanel::step_chosen);
  connect(list_, &ReviewList::row_chosen, this, &ReviewPanel::step_chosen);
  set_below(false);
}

void ReviewPanel::show_review(const core::GameReview& review) {
  graph_->show_rows(review.rows, review.shown_move);
  list_->show_rows(review.rows, review.shown_move);
  yellow_summary_->setText(QString::fromStdString(review.yellow_summary));
  red_summary_->setText(QString::fromStdString(review.red_summary));
  turning_point_->setText(QString::fromStdString(review.first_turning_point));
}

void ReviewPanel::set_below(bool below) {
  below_ = below;
  if (below) {
    setMinimumWidth(0);
    setMaximumWidth(QWIDGETSIZE_MAX);
    setFixedHeight(core::REVIEW_PANEL_HEIGHT);
  } else {
    setMinimumHeight(0);
    setMaximumHeight(QWIDGETSIZE_MAX);
    setFixedWidth(core::REVIEW_PANEL_WIDTH);
  }
}

// Only the fixed side counts: the other follows the board.
QSize ReviewPanel::sizeHint() const {
  return below_ ? QSize(0, core::REVIEW_PANEL_HEIGHT) : QSize(core::REVIEW_PANEL_WIDTH, 0);
}

}  // namespace brantic::qt
