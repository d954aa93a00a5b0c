/*
 * Measures how far a point lies from text drawn with lines and arcs. The text functions walk the
 * letters from left to right, using the same glyph lookup and advances, so width and drawing
 * agree. Units are cap heights, with y growing upwards from the baseline; distances are to the
 * bare strokes, without any pen thickness.
 */
#include "tools/stroke_font.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "tools/shapes.h"

namespace brantic {

namespace {

struct Line {
  double ax, ay, bx, by;
};

// Arc around (cx, cy) from angle a0 to a1 in degrees, counter-clockwise.
struct Arc {
  double cx, cy, r, a0, a1;
};

struct Glyph {
  char letter;
  double advance;
  std::vector<Line> lines;
  std::vector<Arc> arcs;
};

// Cap height 1, x-height 0.6.
const std::vector<Glyph>& glyphs() {
  static const std::vector<Glyph> table = {
      {'B',
       0.68,
       {{0, 0, 0, 1}, {0, 1, 0.38, 1}, {0, 0.52, 0.42, 0.52}, {0, 0, 0.42, 0}},
       {{0.38, 0.76, 0.24, -90, 90}, {0.42, 0.26, 0.26, -90, 90}}},
      {'r', 0.32, {{0, 0, 0, 0.6}}, {{0.3, 0.3, 0.3, 90, 180}}},
      {'a', 0.6, {{0.6, 0, 0.6, 0.6}}, {{0.3, 0.3, 0.3, 0, 360}}},
      {'n', 0.6, {{0, 0, 0, 0.6}, {0.6, 0, 0.6, 0.3}}, {{0.3, 0.3, 0.3, 0, 180}}},
      {'t', 0.4, {{0.12, 0.9, 0.12, 0.14}, {0, 0.6, 0.38, 0.6}}, {{0.26, 0.14, 0.14, 180, 300}}},
      {'i', 0.0, {{0, 0, 0, 0.6}, {0, 0.86, 0, 0.86}}, {}},
      {'c', 0.54, {}, {{0.3, 0.3, 0.3, 45, 315}}},
  };
  return table;
}

const Glyph* find_glyph(char letter) {
  for (const Glyph& g : glyphs()) {
    if (g.letter == letter) return &g;
  }
  return nullptr;
}

constexpr double BLANK = 0.4;
constexpr double SPACING = 0.3;

double arc_distance(const Arc& arc, double x, double y) {
  double angle = std::atan2(y - arc.cy, x - arc.cx) * 180 / std::numbers::pi;
  // atan2 gives -180 to 180, while arcs may run up to 360: for the arc from 180 to 300, a point at
  // -90 becomes 270 and lies within it.
  if (angle < arc.a0) angle += 360;
  // Within the sweep the nearest point is on the circle itself; outside it, one of the two ends is
  // nearest.
  if (angle <= arc.a1) return std::abs(std::hypot(x - arc.cx, y - arc.cy) - arc.r);
  auto end = [&](double a) {
    double rad = a * std::numbers::pi / 180;
    return std::hypot(x - arc.cx - arc.r * std::cos(rad), y - arc.cy - arc.r * std::sin(rad));
  };
  return std::min(end(arc.a0), end(arc.a1));
}

double glyph_distance(const Glyph& g, double x, double y) {
  double best = std::numeric_limits<double>::max();
  for (const Line& l : g.lines)
    best = std::min(best, segment_distance(x, y, l.ax, l.ay, l.bx, l.by));
  for (const Arc& a : g.arcs) best = std::min(best, arc_distance(a, x, y));
  return best;
}

}  // namespace

double text_distance(const std::string& text, double x, double y) {
  double best = std::numeric_limits<double>::max();
  double left = 0;
  for (char letter : text) {
    const Glyph* g = find_glyph(letter);
    // A character without a glyph, such as a space, only moves the pen on.
    if (!g) {
      left += BLANK;
      continue;
    }
    // The point is shifted into the glyph's own coordinates. Taking the minimum joins overlapping
    // strokes without seams.
    best = std::min(best, glyph_distance(*g, x - left, y));
    left += g->advance + SPACING;
  }
  return best;
}

double text_width(const std::string& text) {
  double width = 0;
  for (char letter : text) {
    const Glyph* g = find_glyph(letter);
    width += g ? g->advance + SPACING : BLANK;
  }
  // Removes the gap added after the last glyph: "rt" is 0.32 + 0.3 + 0.4 = 1.02 wide.
  return width - SPACING;
}

}  // namespace brantic
