// The moves of the game in the review panel, one row per move: number, the mover's colour, the
// column, the verdict as a word with its symbol in its colour on a chip of the panel's background,
// and the value of the move played.
// The row of the position shown is current; choosing another row, with a click or with Up, Down,
// Page Up, Page Down, Home or End, asks for that position. Every other key is left to the main
// window's accelerators.
#pragma once

#include <QListWidget>
#include <vector>

#include "frontend/board/game_review.h"

namespace brantic::qt {

class ReviewList : public QListWidget {
  Q_OBJECT

 public:
  explicit ReviewList(QWidget* parent = nullptr);

  // The rows, the shown move's row current and scrolled into view (none for 0).
  void show_rows(const std::vector<core::ReviewRow>& rows, int shown_move);

 signals:
  // A row chosen by the player: the number of its move.
  void row_chosen(int moves);

 protected:
  bool event(QEvent* event) override;
  // Only the player's keys and clicks choose a row, so that the board never moves by itself.
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  // The list gives the focus no row of its own: the shown move's row stays current.
  void focusInEvent(QFocusEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  // Typing does not search the rows: a key that is no accelerator does nothing.
  void keyboardSearch(const QString&) override {}

 private:
  void show_current();
  // Hands on the row the player's event made current, if it changed.
  void tell_choice(int before);

  int shown_move_ = 0;
};

}  // namespace brantic::qt
