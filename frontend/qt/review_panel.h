// The review panel beside the board (below it on a narrow window): the graph of the game, the
// list of its moves and, under them, each side's summary and the first turning point. It draws
// the review it is given; a bar or row chosen in it is handed on as a step.
#pragma once

#include <QLabel>
#include <QWidget>

#include "frontend/board/game_review.h"
#include "frontend/qt/review_graph.h"
#include "frontend/qt/review_list.h"

namespace brantic::qt {

class ReviewPanel : public QWidget {
  Q_OBJECT

 public:
  explicit ReviewPanel(QWidget* parent = nullptr);

  void show_review(const core::GameReview& review);
  // Below the board the panel is as high as the shared layout says, beside it as wide.
  void set_below(bool below);
  bool below() const { return below_; }
  QSize sizeHint() const override;

  ReviewGraph* graph() const { return graph_; }
  ReviewList* list() const { return list_; }
  QLabel* yellow_summary() const { return yellow_summary_; }
  QLabel* red_summary() const { return red_summary_; }
  QLabel* turning_point() const { return turning_point_; }

 signals:
  // The player chose the position after this many moves.
  void step_chosen(int moves);

 private:
  ReviewGraph* graph_;
  ReviewList* list_;
  QLabel* yellow_summary_;
  QLabel* red_summary_;
  QLabel* turning_point_;
  bool below_ = false;
};

}  // namespace brantic::qt
