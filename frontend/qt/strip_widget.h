// The analysis strip between the toolbar and the board: the column marks, drawn over the
// board's columns.
#pragma once

#include <QWidget>

#include "frontend/board/column_marks.h"

namespace brantic::qt {

class BoardWidget;

class StripWidget : public QWidget {
  Q_OBJECT

 public:
  // The marks line up with the board area of board, which lies right below at the same width.
  StripWidget(const BoardWidget* board, QWidget* parent = nullptr);

  // The strip takes its height from the area it shares with the board, and is drawn again whole
  // whenever the board under it changes size, since every mark follows its column.
  void follow(QWidget* area, BoardWidget* board);

  void show_marks(const core::ColumnMarks& marks);
  const core::ColumnMarks& marks() const { return marks_; }
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  const BoardWidget* board_;
  core::ColumnMarks marks_;
};

}  // namespace brantic::qt
