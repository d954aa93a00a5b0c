#include "frontend/board/mark_label.h"

#include <algorithm>
#include <cmath>

namespace brantic::core {

MarkLabel mark_label(Mark mark, int distance, int box_size) {
  MarkLabel label{{}, std::clamp(box_size * 3 / 10, LABEL_FONT_MIN, LABEL_FONT_MAX)};
  const std::string text = mark_text(mark, box_size);
  if (text.empty()) return label;
  label.lines.push_back(text);
  const bool decisive = mark == Mark::win || mark == Mark::loss;
  if (decisive && box_size >= LABEL_DISTANCE_MIN_SIZE)
    label.lines.push_back(distance > 0 ? std::to_string(distance) : DISTANCE_PENDING);
  return label;
}

// The width left at the top and bottom edges of a centred text block. For a box of 42 and text 24
// high, half is 20 and half_height 12: a square leaves 40, a diamond 16, a full circle 2 *
// sqrt(400 - 144) = 32.
int text_width_in_shape(MarkShape shape, int box_size, int text_height) {
  constexpr int MARGIN = 1;
  const double half = box_size / 2.0 - MARGIN;
  const double half_height = text_height / 2.0;
  if (half_height >= half) return 0;
  switch (shape) {
    case MarkShape::square:
      return static_cast<int>(2 * half);
    case MarkShape::diamond:
      // |x| + |y| <= half: the text's corners lie on the edges.
      return static_cast<int>(2 * (half - half_height));
    case MarkShape::ring: {
      const double inner = half - STRIP_RING_WIDTH;
      // Also keeps the square root below from a negative argument.
      if (half_height >= inner) return 0;
      return static_cast<int>(2 * std::sqrt(inner * inner - half_height * half_height));
    }
    default:
      return static_cast<int>(2 * std::sqrt(half * half - half_height * half_height));
  }
}

namespace {

bool fits(const MarkLabel& label, MarkShape shape, int box_size, const TextMeasure& measure) {
  const int height = static_cast<int>(label.lines.size()) * label.font_pixels;
  const int room = text_width_in_shape(shape, box_size, height);
  return std::all_of(label.lines.begin(), label.lines.end(), [&](const std::string& line) {
    return measure(line, label.font_pixels) <= room;
  });
}

}  // namespace

MarkLabel fit_label(MarkLabel label, MarkShape shape, int box_size, const TextMeasure& measure) {
  // Kept because the inner loop runs font_pixels down; after a line is dropped, the search starts
  // again from this size.
  const int largest = label.font_pixels;
  while (!label.lines.empty()) {
    for (label.font_pixels = largest; label.font_pixels >= LABEL_FONT_MIN; --label.font_pixels) {
      if (fits(label, shape, box_size, measure)) return label;
    }
    // The last remaining line is kept even if it fits at no size.
    if (label.lines.size() == 1) break;
    label.lines.pop_back();
  }
  label.font_pixels = LABEL_FONT_MIN;
  return label;
}

}  // namespace brantic::core
