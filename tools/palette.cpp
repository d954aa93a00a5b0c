/*
 * Chooses colour tables and maps colours to them. The adaptive table comes from counting pixels in
 * coarse colour buckets and averaging the fullest ones; the lookup is a linear search over
 * whichever table it is given.
 */
#include "tools/palette.h"

#include <algorithm>
#include <array>
#include <limits>

namespace brantic {

namespace {

constexpr std::size_t PALETTE_SIZE = 256;
constexpr int BUCKETS = 32 * 32 * 32;

// Keeps the top 5 bits of each channel: {255, 128, 0} gives 31 << 10 | 16 << 5 | 0 = 32256, below
// BUCKETS.
int bucket_of(Rgb c) {
  return (c.r >> 3) << 10 | (c.g >> 3) << 5 | (c.b >> 3);
}

struct Bucket {
  long count = 0;
  long r = 0, g = 0, b = 0;
};

}  // namespace

std::vector<Rgb> popular_palette(const Image& image, const std::vector<Rgb>& keep) {
  std::vector<Bucket> buckets(BUCKETS);
  for (Rgb c : image.pixels) {
    // Kept colours already have their own entries; counting them here would pull a bucket's
    // average towards them.
    if (std::find(keep.begin(), keep.end(), c) != keep.end()) continue;
    Bucket& b = buckets[bucket_of(c)];
    ++b.count;
    b.r += c.r, b.g += c.g, b.b += c.b;
  }
  std::vector<int> order(BUCKETS);
  for (int i = 0; i < BUCKETS; ++i) order[i] = i;
  // The stable sort leaves equal counts in bucket order, which makes the palette reproducible.
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return buckets[a].count > buckets[b].count; });

  std::vector<Rgb> palette = keep;
  for (int i : order) {
    if (palette.size() == PALETTE_SIZE || buckets[i].count == 0) break;
    const Bucket& b = buckets[i];
    palette.push_back({static_cast<std::uint8_t>(b.r / b.count),
                       static_cast<std::uint8_t>(b.g / b.count),
                       static_cast<std::uint8_t>(b.b / b.count)});
  }
  palette.resize(PALETTE_SIZE);
  return palette;
}

std::vector<Rgb> vga_palette() {
  return {{0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0},
          {0, 0, 128},     {128, 0, 128}, {0, 128, 128}, {192, 192, 192},
          {128, 128, 128}, {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
          {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};
}

std::uint8_t nearest_index(const std::vector<Rgb>& palette, Rgb colour) {
  long best = std::numeric_limits<long>::max();
  std::size_t best_index = 0;
  for (std::size_t i = 0; i < palette.size(); ++i) {
    long dr = long(palette[i].r) - colour.r;
    long dg = long(palette[i].g) - colour.g;
    long db = long(palette[i].b) - colour.b;
    long d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;  // roughly as the eye weighs them
    // The strict comparison lets the lowest index win a tie, so an earlier black entry is
    // preferred to the padding.
    if (d < best) best = d, best_index = i;
  }
  return static_cast<std::uint8_t>(best_index);
}

}  // namespace brantic
