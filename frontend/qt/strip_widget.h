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

  void show_marks(const core::ColumnMarks& marks);
  const core::ColumnMarks& marks() const { return marks_; }
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const BoardWidget* board_;
  core::ColumnMarks marks_;
};

}  // namespace brantic::qt
