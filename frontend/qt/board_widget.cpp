#include "frontend/qt/board_widget.h"

#include <QMouseEvent>
#include <QPainter>

#include "frontend/board/stone_layout.h"

namespace brantic::qt {

namespace {

using core::BACKGROUND_SOURCE_SIZE;
using core::STONE_SOURCE_SIZE;

const QColor DARK_GREY(64, 64, 64);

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

BoardWidget::BoardWidget(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  // The window's own stop in the keyboard's Tab order beside the review panel's list, so that Tab
  // leaves the list again; a click on the board takes the keyboard back from the list too. The
  // game's keys are the window's wherever the keyboard is.
  setFocusPolicy(Qt::StrongFocus);
  setAccessibleName("Board");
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

void BoardWidget::show_grid(const core::BoardGrid& grid) {
  grid_ = grid;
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
  const core::BoardRect board = core::board_rect(width(), height());
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  // The background's foot falls below the rows, cut at the widget's edge where there is no room.
  if (!background_.isNull()) {
    const core::BoardRect picture = core::background_rect(board);
    painter.drawImage(QRect(picture.x, picture.y, picture.width, picture.height), background_,
                      QRect(0, 0, BACKGROUND_SOURCE_SIZE, BACKGROUND_SOURCE_SIZE));
  }
  core::for_each_stone(grid_, board, [&](const core::PlacedStone& stone) {
    const QImage& sprite = stone.colour == 1 ? yellow_sprite_ : red_sprite_;
    if (sprite.isNull()) return;
    painter.drawImage(QRect(stone.x, stone.y, stone.size, stone.size), sprite);
  });
}

void BoardWidget::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const core::BoardRect board = core::board_rect(width(), height());
  emit pressed(static_cast<int>(event->position().x()) - board.x, board.width);
}

}  // namespace brantic::qt
