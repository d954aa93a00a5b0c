// The board: the background and the stones drawn from the images in bmp/, kept in its
// proportions and centred in the widget, whatever the widget's size.
#pragma once

#include <QImage>
#include <QWidget>
#include <array>

#include "frontend/board/board_grid.h"

namespace brantic::qt {

// The board area at start: cells of 49 pixels.
constexpr int BOARD_START_WIDTH = COLUMNS * 49;
constexpr int BOARD_START_HEIGHT = ROWS * 49;
// The least board area: cells of 24 pixels.
constexpr int BOARD_MIN_WIDTH = COLUMNS * 24;
constexpr int BOARD_MIN_HEIGHT = ROWS * 24;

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
