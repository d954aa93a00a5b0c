// A plain RGB raster and the colour arithmetic the drawings are built from.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace brantic {

struct Colour {
  double r = 0, g = 0, b = 0;  // 0..255
};

inline Colour operator*(Colour c, double k) {
  return {c.r * k, c.g * k, c.b * k};
}
inline Colour operator+(Colour a, Colour b) {
  return {a.r + b.r, a.g + b.g, a.b + b.b};
}

// a where t is 0, b where t is 1.
inline Colour mix(Colour a, Colour b, double t) {
  return a * (1 - t) + b * t;
}

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};

inline Rgb to_rgb(Colour c) {
  auto channel = [](double v) {
    return static_cast<std::uint8_t>(std::clamp(v + 0.5, 0.0, 255.0));
  };
  return {channel(c.r), channel(c.g), channel(c.b)};
}

// Rows from the top.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<Rgb> pixels;

  Image(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h) {}
  Rgb& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  const Rgb& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

}  // namespace brantic
