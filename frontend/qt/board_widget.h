// The board: the background and the stones drawn from the images in bmp/, at the Windows
// program's geometry, kept in its proportions inside the widget.
#pragma once

#include <QImage>
#include <QWidget>
#include <array>

#include "frontend/board/board_grid.h"

namespace brantic::qt {

// The board area at start: 7 columns and 6 rows of 49 pixels.
constexpr int BOARD_START_WIDTH = 343;
constexpr int BOARD_START_HEIGHT = 294;
// The least board area: cells of 24 pixels.
constexpr int BOARD_MIN_WIDTH = 7 * 24;
constexpr int BOARD_MIN_HEIGHT = 6 * 24;

struct BoardRect {
  int x, y, width, height;
};

// The largest board area of width : height = 7 : 6 in a widget of this size, centred
// horizontally, at the top.
BoardRect board_rect(int widget_width, int widget_height);

// The height the background is stretched to for a board area of this height: its rows of
// holes then meet the stones' rows, the bottom row whole, and its foot falls below the board.
int background_height(int board_height);

class BoardWidget : public QWidget {
  Q_OBJECT

 public:
  explicit BoardWidget(QWidget* parent = nullptr);

  // Loads background.bmp, yellowstone.bmp, redstone.bmp and stonemask.bmp; an image that
  // cannot be read is left out of the drawing.
  void load_images(const QString& folder);
  // Keeps the cells to draw and repaints.
  void show_grid(const core::BoardGrid& grid);
  bool images_loaded() const;
  QSize sizeHint() const override;

 signals:
  // A left-button press: x relative to the board area, and the board area's width.
  void pressed(int x, int board_width);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  QImage background_;
  QImage yellow_sprite_;
  QImage red_sprite_;
  core::BoardGrid grid_;
};

}  // namespace brantic::qt
