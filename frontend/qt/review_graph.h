// The graph of the game in the review panel: one bar per move, above the middle line where yellow
// wins under perfect play after the move, below where red wins; the mistakes and blunders marked
// with their symbols, and the bar of the position shown marked too.
#pragma once

#include <QWidget>
#include <vector>

#include "frontend/board/game_review.h"

namespace brantic::qt {

class ReviewGraph : public QWidget {
  Q_OBJECT

 public:
  explicit ReviewGraph(QWidget* parent = nullptr);

  void show_rows(const std::vector<core::ReviewRow>& rows, int shown_move);
  // Where the bar of rows[index] is drawn, in the graph's own coordinates (empty for none).
  QRect bar_rect(int index) const;

 signals:
  // A click on a bar: the number of the move it stands for.
  void bar_chosen(int moves);

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  int row_at(int x) const;

  std::vector<core::ReviewRow> rows_;
  int shown_move_ = 0;
};

}  // namespace brantic::qt
