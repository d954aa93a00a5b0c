/*
 * Turns shapes described by distances and opacities into smooth-edged pixels. A shader combines
 * the distance functions and paints into one Paint per point; render blends each sample with the
 * existing pixel and averages the results, so hard-edged shapes get soft borders.
 */
#include "tools/shapes.h"

#include <algorithm>
#include <cmath>

namespace brantic {

namespace {
constexpr int SAMPLES = 4;
}

void render(Image& image, const Shader& shader) {
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      Colour base{double(image.at(x, y).r), double(image.at(x, y).g), double(image.at(x, y).b)};
      Colour sum;
      for (int sy = 0; sy < SAMPLES; ++sy) {
        for (int sx = 0; sx < SAMPLES; ++sx) {
          Paint p = shader(x + (sx + 0.5) / SAMPLES, y + (sy + 0.5) / SAMPLES);
          // Blending happens per sample: white covering 4 of 16 samples over black averages 63.75,
          // stored as 64.
          sum = sum + mix(base, p.colour, std::clamp(p.alpha, 0.0, 1.0));
        }
      }
      image.at(x, y) = to_rgb(sum * (1.0 / (SAMPLES * SAMPLES)));
    }
  }
}

double circle_distance(double x, double y, double cx, double cy, double radius) {
  return std::hypot(x - cx, y - cy) - radius;
}

double segment_distance(double x, double y, double ax, double ay, double bx, double by) {
  double vx = bx - ax, vy = by - ay;
  double length2 = vx * vx + vy * vy;
  // Clamping t measures to the nearer end beyond the segment. A zero-length segment acts as a
  // point, without a division by zero.
  double t = length2 > 0 ? std::clamp(((x - ax) * vx + (y - ay) * vy) / length2, 0.0, 1.0) : 0;
  return std::hypot(x - ax - t * vx, y - ay - t * vy);
}

double ellipse_distance(double x, double y, double cx, double cy, double rx, double ry) {
  // Scaled to the smaller radius: exact enough for the nearly round shapes drawn here.
  double k = std::hypot((x - cx) / rx, (y - cy) / ry);
  return (k - 1) * std::min(rx, ry);
}

Paint over(Paint top, Paint bottom) {
  double alpha = top.alpha + bottom.alpha * (1 - top.alpha);
  // Nothing is visible here, and the division by alpha below would fail.
  if (alpha <= 0) return {};
  Colour c = top.colour * top.alpha + bottom.colour * (bottom.alpha * (1 - top.alpha));
  // The sum is weighted by opacity, so it is divided back: 0.5 over 0.5 gives weights 0.5 and 0.25
  // and alpha 0.75.
  return {c * (1 / alpha), alpha};
}

Colour shaded_disc(Colour base, double dx, double dy) {
  double d2 = dx * dx + dy * dy;
  // A shallow dome: the normal tilts outwards towards the rim.
  double nz = std::sqrt(std::max(0.0, 1 - 0.8 * d2));
  double nx = dx * 0.9, ny = dy * 0.9;
  double norm = std::sqrt(nx * nx + ny * ny + nz * nz);
  nx /= norm, ny /= norm, nz /= norm;
  const double lx = -0.45, ly = -0.55, lz = 0.70;  // light from the upper left, towards the viewer
  double diffuse = std::max(0.0, nx * lx + ny * ly + nz * lz);
  // The half vector between the light and a viewer at (0, 0, 1); the highlight peaks where the
  // normal points along it.
  double hx = lx, hy = ly, hz = lz + 1;
  double hn = std::sqrt(hx * hx + hy * hy + hz * hz);
  double specular = std::pow(std::max(0.0, (nx * hx + ny * hy + nz * hz) / hn), 40);
  Colour lit = base * (0.45 + 0.65 * diffuse);
  return mix(lit, Colour{255, 255, 255}, std::min(1.0, specular * 0.8));
}

}  // namespace brantic
