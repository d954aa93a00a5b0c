// Anti-aliased drawing by sampling: a shader gives the colour at any point, render averages
// several samples per pixel.
#pragma once

#include <functional>

#include "tools/image.h"

namespace brantic {

// Colour and opacity (0..1) at a point in pixel coordinates (pixel x spans x .. x + 1).
struct Paint {
  Colour colour;
  double alpha = 0;
};

using Shader = std::function<Paint(double x, double y)>;

// Paints the shader over the image with 4 x 4 samples per pixel.
void render(Image& image, const Shader& shader);

// Signed distances in pixels: negative inside the shape.
double circle_distance(double x, double y, double cx, double cy, double radius);
double segment_distance(double x, double y, double ax, double ay, double bx, double by);
double ellipse_distance(double x, double y, double cx, double cy, double rx, double ry);

// 1 inside, 0 outside: the opacity of a hard-edged shape at one sample.
inline double inside(double distance) {
  return distance <= 0 ? 1.0 : 0.0;
}

// Paint of a stroked or filled shape on top of another.
Paint over(Paint top, Paint bottom);

// A lit, slightly domed disc: base colour, shading from the upper left and a highlight.
// d is the sample's offset from the centre divided by the radius (each axis).
Colour shaded_disc(Colour base, double dx, double dy);

}  // namespace brantic
