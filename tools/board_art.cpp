#include "tools/board_art.h"

#include <algorithm>
#include <cmath>

#include "frontend/board/board_geometry.h"
#include "tools/shapes.h"

namespace brantic {

namespace {

// The program stretches the background's source square over the board area and draws stone
// squares of cell_size apart at rows row_step apart; the holes follow that layout at the start
// size of the board area.
constexpr double AREA_WIDTH = core::START_BOARD_WIDTH;
constexpr double AREA_HEIGHT = core::START_BOARD_HEIGHT;
constexpr double CELL = core::cell_size(core::START_BOARD_WIDTH);
constexpr double ROW_STEP = (AREA_HEIGHT - core::COVERED_FOOT) / 6.0;

// Radii as fractions of a cell: the hole is a little wider than the stone it holds.
constexpr double STONE_RADIUS = 0.445;
constexpr double HOLE_RADIUS = 0.465;
constexpr double MASK_RADIUS = STONE_RADIUS + 0.01;

const Colour BOARD_BLUE{28, 84, 196};
const Colour BOARD_BLUE_DARK{16, 52, 140};
const Colour HOLE_LIGHT{226, 234, 244};
const Colour HOLE_SHADOW{70, 86, 118};
const Colour YELLOW{250, 206, 24};
const Colour RED{214, 28, 30};

// Paint of one hole at a point, given in cells relative to the hole's centre.
Paint hole_paint(double dx, double dy) {
  double d = std::hypot(dx, dy);
  double rim = 0.06;
  if (d > HOLE_RADIUS + rim) return {};
  if (d > HOLE_RADIUS) {
    // A bevel: lit on the lower right edge, shaded on the upper left.
    double facing = (dx + dy) / std::max(d, 1e-9);
    Colour bevel = facing > 0 ? mix(BOARD_BLUE, Colour{120, 170, 250}, 0.6 * facing)
                              : mix(BOARD_BLUE, BOARD_BLUE_DARK, -facing);
    double t = (d - HOLE_RADIUS) / rim;
    return {bevel, 1 - t * t};
  }
  // Inside: the light behind the board, shadowed by the upper rim.
  double shadow = std::clamp((d / HOLE_RADIUS - 0.55) * 2.2, 0.0, 1.0);
  shadow *= std::clamp(0.5 - dy / HOLE_RADIUS * 0.7, 0.0, 1.0);
  return {mix(HOLE_LIGHT, HOLE_SHADOW, shadow), 1};
}

Colour board_surface(double y) {
  double t = y / BACKGROUND_SIZE;
  return mix(Colour{44, 104, 216}, BOARD_BLUE_DARK, t * 0.6);
}

}  // namespace

Image board_background() {
  Image image(BACKGROUND_SIZE, BACKGROUND_SIZE);
  double sx = BACKGROUND_SIZE / AREA_WIDTH;
  double sy = BACKGROUND_SIZE / AREA_HEIGHT;
  render(image, [&](double x, double y) {
    double ax = x / sx, ay = y / sy;  // position in the board area at the start size
    int column = std::clamp(static_cast<int>(ax / CELL), 0, 6);
    Paint paint{board_surface(y), 1};
    for (int row = 0; row < 6; ++row) {
      double cy = row * ROW_STEP + CELL / 2;
      Paint hole = hole_paint((ax - (column + 0.5) * CELL) / CELL, (ay - cy) / CELL);
      if (hole.alpha > 0) paint = over(hole, paint);
    }
    return paint;
  });
  return image;
}

Image stone(int colour) {
  Image image(STONE_SIZE, STONE_SIZE);
  Colour base = colour > 0 ? YELLOW : RED;
  double centre = STONE_SIZE / 2.0;
  double radius = STONE_RADIUS * STONE_SIZE;
  render(image, [&](double x, double y) {
    double dx = (x - centre) / radius, dy = (y - centre) / radius;
    double d = std::hypot(dx, dy);
    if (d > 1) return Paint{};
    Colour c = shaded_disc(base, dx, dy);
    // The raised ring of a playing disc: a thin groove inside the rim.
    double groove = std::exp(-std::pow((d - 0.74) / 0.035, 2));
    c = mix(c, c * 0.62, groove * 0.8);
    // A darker edge so the stone reads well against the board.
    c = mix(c, c * 0.55, std::clamp((d - 0.93) / 0.07, 0.0, 1.0));
    return Paint{c, 1};
  });
  return image;
}

Image stone_mask() {
  Image image(STONE_SIZE, STONE_SIZE);
  double centre = STONE_SIZE / 2.0;
  double radius = MASK_RADIUS * STONE_SIZE;
  // Hard-edged: the mask is combined bit by bit, so it holds only black and white.
  for (int y = 0; y < STONE_SIZE; ++y) {
    for (int x = 0; x < STONE_SIZE; ++x) {
      bool in = circle_distance(x + 0.5, y + 0.5, centre, centre, radius) <= 0;
      image.at(x, y) = in ? Rgb{0, 0, 0} : Rgb{255, 255, 255};
    }
  }
  return image;
}

}  // namespace brantic
