#include "frontend/qt/board_widget.h"

#include <QMouseEvent>
#include <QPainter>

#include "frontend/win32/board_geometry.h"

namespace brantic {

namespace {

const QColor DARK_GREY(64, 64, 64);

// The background's six rows of holes lie 47 pixels apart in every 300 of its height, and its
// foot below them is what the Windows status bar covers.
constexpr int BACKGROUND_AREA_HEIGHT = 300;
constexpr int BACKGROUND_ROWS_HEIGHT = 6 * 47;

// The stone with the mask as its opacity: the mask is black on the stone and white around it,
// and the stone black around its shape, so this is what the AND and OR of the Windows program
// leave on the background.
QImage sprite(const QImage& stone, const QImage& mask) {
  if (stone.isNull() || mask.isNull()) return {};
  const QImage colours =
      stone.copy(0, 0, STONE_SOURCE_SIZE, STONE_SOURCE_SIZE).convertToFormat(QImage::Format_ARGB32);
  const QImage cover = mask.copy(0, 0, STONE_SOURCE_SIZE, STONE_SOURCE_SIZE)
                           .convertToFormat(QImage::Format_Grayscale8);
  QImage result = colours;
  for (int y = 0; y < result.height(); ++y) {
    for (int x = 0; x < result.width(); ++x) {
      QColor c = colours.pixelColor(x, y);
      c.setAlpha(255 - qGray(cover.pixel(x, y)));
      result.setPixelColor(x, y, c);
    }
  }
  return result;
}

}  // namespace

BoardRect board_rect(int widget_width, int widget_height) {
  int width = widget_width;
  int height = widget_width * 6 / 7;
  if (height > widget_height) {
    height = widget_height;
    width = widget_height * 7 / 6;
  }
  return {(widget_width - width) / 2, 0, width, height};
}

int background_height(int board_height) {
  return board_height * BACKGROUND_AREA_HEIGHT / BACKGROUND_ROWS_HEIGHT;
}

BoardWidget::BoardWidget(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Below this the board would be too small to play on.
  setMinimumSize(BOARD_MIN_WIDTH, BOARD_MIN_HEIGHT);
}

void BoardWidget::load_images(const QString& folder) {
  background_ = QImage(folder + "/background.bmp");
  const QImage mask(folder + "/stonemask.bmp");
  yellow_sprite_ = sprite(QImage(folder + "/yellowstone.bmp"), mask);
  red_sprite_ = sprite(QImage(folder + "/redstone.bmp"), mask);
  update();
}

void BoardWidget::show_grid(const BoardGrid& grid) {
  cells_ = grid.cells;
  update();
}

bool BoardWidget::images_loaded() const {
  return !background_.isNull() && !yellow_sprite_.isNull() && !red_sprite_.isNull();
}

QSize BoardWidget::sizeHint() const {
  return {BOARD_START_WIDTH, BOARD_START_HEIGHT};
}

void BoardWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), DARK_GREY);
  const BoardRect board = board_rect(width(), height());
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  if (!background_.isNull()) {
    painter.drawImage(QRect(board.x, board.y, board.width, background_height(board.height)),
                      background_, QRect(0, 0, BACKGROUND_SOURCE_SIZE, BACKGROUND_SOURCE_SIZE));
  }
  const int size = cell_size(board.width);
  const int step = board.height / ROWS;
  for (int c = 0; c < COLUMNS; ++c) {
    for (int r = 0; r < ROWS; ++r) {
      const int v = cells_[c * ROWS + r];
      const QImage* stone = v == 1 ? &yellow_sprite_ : v == -1 ? &red_sprite_ : nullptr;
      if (!stone || stone->isNull()) continue;
      painter.drawImage(QRect(board.x + c * size, board.y + (ROWS - 1 - r) * step, size, size),
                        *stone);
    }
  }
}

void BoardWidget::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const BoardRect board = board_rect(width(), height());
  emit pressed(static_cast<int>(event->position().x()) - board.x, board.width);
}

}  // namespace brantic
