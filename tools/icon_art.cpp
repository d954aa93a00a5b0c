/*
 * Draws the toolbar strip, the About picture and the application icon from formulas instead of
 * stored pixels. The shape functions take a point, with y growing downwards, and turn its signed
 * distance from an outline, negative inside, into a colour and an opacity; over then stacks such
 * paints, its first argument on top. The strip and the About picture hand a function of the point
 * to render, while the icon samples its own pixels to keep hard edges and exact colours.
 */
#include "tools/icon_art.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "tools/shapes.h"
#include "tools/stroke_font.h"

namespace brantic {

namespace {

constexpr int TILE = 16;

const Colour WHITE{255, 255, 255};
const Colour BLUE{30, 90, 210};
const Colour YELLOW{250, 206, 24};
const Colour RED{214, 28, 30};
const Colour SKIN{236, 190, 150};

// Opacity of a shape with the given signed distance, smoothed over a third of a pixel.
double cover(double distance, double softness = 0.35) {
  // Half opaque on the outline itself; at the default softness fully opaque from 0.35 inside and
  // gone from 0.35 outside.
  return std::clamp(0.5 - distance / (2 * softness), 0.0, 1.0);
}

// A shaded disc with a dark outline.
Paint disc(double x, double y, double cx, double cy, double r, Colour base) {
  double d = circle_distance(x, y, cx, cy, r);
  Colour c = shaded_disc(base, (x - cx) / r, (y - cy) / r);
  // The distance is turned round, so this darkens the outer part: full strength down to 0.55
  // inside the edge, none deeper than 1.25.
  c = mix(c, c * 0.5, cover(-d - 0.9));
  return {c, cover(d)};
}

Paint question_mark(double x, double y) {
  // Hook: an arc over the top, a short diagonal to the stem, then the dot.
  double a = std::atan2(y - 5.6, x - 8);
  // Distance from the middle line of the ring, so that inside and outside count alike; the stroke
  // gets its width in the last line.
  double ring = std::abs(std::hypot(x - 8, y - 5.6) - 2.6);
  bool on_hook = a < 0.9 || a > 2.6;  // leaves the lower left of the ring open
  // 99 is far beyond any stroke width, so the open part of the ring leaves the choice to the two
  // segments.
  double stroke = on_hook ? ring : 99;
  stroke = std::min(stroke, segment_distance(x, y, 9.8, 7.6, 8, 9.2));
  stroke = std::min(stroke, segment_distance(x, y, 8, 9.2, 8, 10.2));
  double dot = circle_distance(x, y, 8, 12.6, 1.1);
  return {WHITE, std::max(cover(stroke - 1.0), cover(dot))};
}

Paint help_disc(double x, double y) {
  return over(question_mark(x, y), disc(x, y, 8, 8, 7.3, BLUE));
}

Paint logo_disc(double x, double y) {
  Paint outer = disc(x, y, 8, 8, 7.3, YELLOW);
  Paint inner = disc(x, y, 8, 8, 3.6, RED);
  return over(inner, outer);
}

Paint exclamation(double x, double y) {
  // The bar narrows downwards: its half width is 2.0 at y = 2 and 1.44 at y = 9.
  double bar = segment_distance(x, y, 8, 2.2, 8, 9.4) - 2.0 + (y - 2) * 0.08;
  double dot = circle_distance(x, y, 8, 13, 1.7);
  double d = std::min(bar, dot);
  Colour c = mix(RED, Colour{255, 120, 110}, cover(x - 7.6));
  double rim = 1 - cover(d + 0.8);  // 1 at the outline, 0 well inside
  c = mix(c, Colour{120, 0, 0}, rim * 0.7);
  return {c, cover(d)};
}

// A person centred at cx, scaled by s (1 = full tile), in the given shirt colour.
Paint person(double x, double y, double cx, double s, Colour shirt) {
  // Scaling draws the head towards y = 8 as well as shrinking it: at s = 0.8 its centre is at 5.6
  // instead of 5.
  double head = circle_distance(x, y, cx, 5 * s + (1 - s) * 8, 2.8 * s);
  double body_top = 9.4 * s + (1 - s) * 9;
  double body = ellipse_distance(x, y, cx, 15.5, 5.4 * s, (15.5 - body_top) + 0.5);
  // The larger of two distances is the overlap of the shapes; this cuts the ellipse flat at its
  // centre line and leaves the shoulders.
  body = std::max(body, y - 15.5);
  // The outlines are the same shapes grown by 0.7 and laid underneath, so only a thin border of
  // them shows.
  Paint outline_head{Colour{60, 40, 30}, cover(head - 0.7)};
  Paint face{mix(SKIN, SKIN * 0.7, cover((x - cx) * 0.5 + 0.3)), cover(head)};
  Paint outline_body{shirt * 0.45, cover(body - 0.7)};
  Paint shirt_paint{mix(shirt, shirt * 0.7, std::clamp((x - cx) / (5 * s), 0.0, 1.0)), cover(body)};
  return over(over(face, outline_head), over(shirt_paint, outline_body));
}

Paint one_person(double x, double y) {
  return person(x, y, 8, 1, BLUE);
}

Paint two_persons(double x, double y) {
  Paint back = person(x, y, 10.6, 0.8, RED);
  Paint front = person(x - 0.5, y, 5.8, 0.85, BLUE);
  return over(front, back);
}

Paint open_book(double x, double y) {
  // Two pages rising towards the spine, each a quadrilateral bent at the top.
  double spine = 8;
  // Distance from the spine on either side, so one set of formulas draws both pages.
  double side = x < spine ? spine - x : x - spine;
  double top = 4 + side * 0.25;
  double bottom = 13 + side * 0.15;
  bool page = side <= 7 && y >= top && y <= bottom;
  double edge = std::min({std::abs(y - top), std::abs(y - bottom), std::abs(side - 7)});
  bool text_line = page && side > 1.5 && side < 6 && std::fmod(y - top, 2.0) < 0.6 && y > top + 1.5;
  Colour c = text_line ? Colour{120, 120, 140} : Colour{250, 250, 240};
  // Comes after the text colour so that the border and the spine win over it.
  if (edge < 0.7 || std::abs(side) < 0.4) c = Colour{90, 60, 30};
  return {c, page ? 1.0 : 0.0};
}

using Tile = Paint (*)(double, double);

}  // namespace

Image toolbar_strip() {
  const Tile tiles[] = {help_disc,   logo_disc, exclamation, one_person,
                        two_persons, open_book, help_disc};
  Image image(TILE * 7, TILE);
  // The tiles are transparent outside their shapes, so the backdrop has to be there before they
  // are drawn.
  for (Rgb& p : image.pixels) p = TOOLBAR_BACKDROP;
  render(image, [&](double x, double y) {
    // x = 37 falls in tile 2 at its own x of 5. The clamp keeps the index inside the array at the
    // edges.
    int i = std::clamp(static_cast<int>(x / TILE), 0, 6);
    return tiles[i](x - i * TILE, y);
  });
  return image;
}

Image about_picture() {
  Image image(200, 79);
  const std::string name = "Brantic";
  const double height = 25;  // cap height of the name, in pixels
  // Sets the name flush right with a margin of 8 pixels; text_width is in units of the cap height.
  const double left = 200 - 8 - text_width(name) * height;
  render(image, [&](double x, double y) {
    Paint backdrop{mix(Colour{250, 252, 255}, Colour{196, 214, 244}, y / 79), 1};
    Paint logo = over(disc(x, y, 31, 39.5, 11, RED), disc(x, y, 31, 39.5, 24, YELLOW));
    auto name_distance = [&](double dx, double dy) {
      // Changes pixels to units of the cap height with y upwards from the baseline at 52, so y =
      // 27 becomes 1, and changes the distance back to pixels.
      return text_distance(name, (x - left - dx) / height, (52 - dy - y) / height) * height;
    };
    Colour ink =
        mix(Colour{40, 110, 230}, Colour{16, 52, 140}, std::clamp((y - 27) / 25, 0.0, 1.0));
    Paint text{ink, cover(name_distance(0, 0) - 2.6, 0.5)};
    // The offsets move the shadow 1.5 pixels right and 1.5 down; greater softness and half opacity
    // blur it.
    Paint shadow{Colour{120, 130, 160}, cover(name_distance(1.5, -1.5) - 2.6, 1.2) * 0.5};
    return over(text, over(shadow, over(logo, backdrop)));
  });
  return image;
}

IconImage application_icon() {
  // Drawn in flat colours of the 16-colour palette, one sample per pixel, so that nothing is
  // lost when the icon is stored with 4 bits per pixel.
  const Colour navy{0, 0, 128}, blue{0, 0, 255}, white{255, 255, 255};
  const Colour dark_yellow{128, 128, 0}, yellow{255, 255, 0}, dark_red{128, 0, 0}, red{255, 0, 0};
  auto stone = [&](double x, double y, double cx, double cy, Colour rim, Colour body) -> Paint {
    double d = circle_distance(x, y, cx, cy, 5.5);
    if (d > 0) return {};
    if (circle_distance(x, y, cx - 1.6, cy - 1.6, 1.3) <= 0) return {white, 1};
    // The second circle is moved up and left, which makes the dark rim thicker at the lower right.
    return {d > -1.2 || circle_distance(x, y, cx - 1, cy - 1, 5) > 0 ? rim : body, 1};
  };
  auto shade = [&](double x, double y) {
    // Distance from a square of half width 15 around the centre. The outermost pixels, sampled at
    // 0.5 and 31.5, lie outside it and stay transparent.
    double plate = std::max(std::abs(x - 16) - 15, std::abs(y - 16) - 15);
    if (plate > 0) return Paint{};
    Paint p{plate > -1.5 ? navy : blue, 1};
    const double centres[2] = {9.5, 22.5};
    for (int i = 0; i < 4; ++i) {
      // i % 2 picks the column and i / 2 the row, so 0 and 3 are the diagonal from the upper left.
      bool is_yellow = i == 0 || i == 3;
      Paint s = stone(x, y, centres[i % 2], centres[i / 2], is_yellow ? dark_yellow : dark_red,
                      is_yellow ? yellow : red);
      if (s.alpha > 0) p = s;
    }
    return p;
  };
  IconImage icon{Image(32, 32), std::vector<bool>(32 * 32)};
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      Paint p = shade(x + 0.5, y + 0.5);
      icon.image.at(x, y) = to_rgb(p.colour);
      // Row by row, 32 to a row. The flag is needed because a transparent pixel still gets a
      // colour in the image.
      icon.opaque[y * 32 + x] = p.alpha > 0;
    }
  }
  return icon;
}

}  // namespace brantic
