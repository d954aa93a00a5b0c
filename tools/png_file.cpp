/*
 * Encodes a raster and its opacity flags as an RGBA PNG, and resamples icons to other sizes.
 * Pixels are first laid out as unfiltered rows; these are either wrapped as they are in stored
 * deflate blocks or filtered row by row and compressed. The result becomes the IDAT chunk between
 * IHDR and IEND, and the whole file is assembled in memory before it is written.
 */
#include "tools/png_file.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <fstream>

#include "tools/deflate.h"

namespace brantic {

namespace {

using Bytes = std::vector<std::uint8_t>;

// A stored deflate block holds at most this many bytes.
constexpr std::size_t STORED_BLOCK_MAX = 65535;

constexpr std::array<std::uint32_t, 256> make_crc_table() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    // One step of the bit-reversed CRC-32 division: the lowest bit decides whether the polynomial
    // is folded in. Eight steps handle one byte, so crc32 needs a single lookup per byte.
    for (int k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}
constexpr auto CRC_TABLE = make_crc_table();
static_assert(CRC_TABLE[1] == 0x77073096u);

std::uint32_t crc32(const std::uint8_t* data, std::size_t size) {
  std::uint32_t c = 0xffffffffu;
  for (std::size_t i = 0; i < size; ++i) c = CRC_TABLE[(c ^ data[i]) & 0xff] ^ (c >> 8);
  return c ^ 0xffffffffu;
}

// PNG and the zlib checksum store numbers with the highest byte first, unlike the BMP and ICO
// writers.
void put32_big(Bytes& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back((v >> shift) & 0xff);
}

void put_chunk(Bytes& out, const char type[5], const Bytes& body) {
  put32_big(out, static_cast<std::uint32_t>(body.size()));
  // Taken after the length field, because the chunk's CRC covers the type and the body but not the
  // length.
  const std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), body.begin(), body.end());
  put32_big(out, crc32(out.data() + start, out.size() - start));
}

// A zlib stream of stored blocks.
Bytes zlib_stored(const Bytes& data) {
  Bytes out = {0x78, 0x01};
  std::size_t at = 0;
  // The body runs at least once, so empty data still gets the final block a deflate stream must
  // have. 70000 bytes become a block of 65535 with flag 0 and one of 4465 with flag 1.
  do {
    const std::size_t length = std::min(STORED_BLOCK_MAX, data.size() - at);
    const bool last = at + length == data.size();
    out.push_back(last ? 1 : 0);
    out.push_back(length & 0xff);
    out.push_back(length >> 8);
    // The length is repeated with its bits inverted, as the format demands of stored blocks.
    out.push_back(~length & 0xff);
    out.push_back((~length >> 8) & 0xff);
    out.insert(out.end(), data.begin() + at, data.begin() + at + length);
    at += length;
  } while (at < data.size());
  // The checksum is taken over the unpacked data, not over the blocks.
  put32_big(out, adler32(data));
  return out;
}

// Scanlines with filter type 0, four bytes a pixel.
Bytes raw_rows(const Image& image, const std::vector<bool>& opaque) {
  Bytes rows;
  rows.reserve(static_cast<std::size_t>(image.height) * (1 + 4 * image.width));
  for (int y = 0; y < image.height; ++y) {
    rows.push_back(0);
    for (int x = 0; x < image.width; ++x) {
      const Rgb& p = image.at(x, y);
      const bool shown = opaque[static_cast<std::size_t>(y) * image.width + x];
      rows.insert(rows.end(), {p.r, p.g, p.b, static_cast<std::uint8_t>(shown ? 255 : 0)});
    }
  }
  return rows;
}

// Picks the neighbour closest to left + up - up_left. With left 10, up 20 and up_left 10 the
// estimate is 20, so up is returned. Ties must go to left, then up, then up_left, because a
// decoder repeats the same choice.
int paeth(int left, int up, int up_left) {
  const int p = left + up - up_left;
  const int pa = std::abs(p - left), pb = std::abs(p - up), pc = std::abs(p - up_left);
  if (pa <= pb && pa <= pc) return left;
  return pb <= pc ? up : up_left;
}

// Each unfiltered row of raw_rows given the filter (of the five) whose bytes add up to the
// least as signed values: the usual rule of thumb for what compresses best.
Bytes filtered_rows(const Bytes& raw, int width, int height) {
  const std::size_t stride = 1 + 4 * static_cast<std::size_t>(width);
  Bytes out;
  out.reserve(raw.size());
  Bytes candidate(stride);
  for (int y = 0; y < height; ++y) {
    // Skips the filter byte that raw_rows puts before the pixels of each row.
    const std::uint8_t* row = raw.data() + y * stride + 1;
    const std::uint8_t* above = y > 0 ? raw.data() + (y - 1) * stride + 1 : nullptr;
    Bytes best;
    long best_sum = -1;
    for (std::uint8_t filter = 0; filter < 5; ++filter) {
      candidate[0] = filter;
      long sum = 0;
      for (std::size_t i = 0; i + 1 < stride; ++i) {
        // The same channel of the pixel to the left, 4 bytes back. Neighbours outside the image
        // count as 0, as a PNG decoder assumes. Predictions use the unfiltered bytes, which the
        // decoder has restored by then.
        const int a = i >= 4 ? row[i - 4] : 0;
        const int b = above ? above[i] : 0;
        const int c = above && i >= 4 ? above[i - 4] : 0;
        const int predicted = filter == 1   ? a
                              : filter == 2 ? b
                              : filter == 3 ? (a + b) / 2
                              : filter == 4 ? paeth(a, b, c)
                                            : 0;
        // The difference wraps modulo 256 and the decoder's addition wraps back: 3 - 5 is stored
        // as 254, which the sum below counts as 2.
        const auto value = static_cast<std::uint8_t>(row[i] - predicted);
        candidate[i + 1] = value;
        sum += value < 128 ? value : 256 - value;
      }
      // -1 marks that no filter has been tried yet; on equal sums the lower filter number stays.
      if (best_sum < 0 || sum < best_sum) {
        best_sum = sum;
        best = candidate;
      }
    }
    out.insert(out.end(), best.begin(), best.end());
  }
  return out;
}

}  // namespace

bool write_png(const std::string& path, const Image& image, const std::vector<bool>& opaque,
               PngPacking packing) {
  Bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  Bytes header;
  put32_big(header, image.width);
  put32_big(header, image.height);
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter, no interlace
  put_chunk(out, "IHDR", header);
  const Bytes rows = raw_rows(image, opaque);
  put_chunk(out, "IDAT",
            packing == PngPacking::stored
                ? zlib_stored(rows)
                : zlib_deflate(filtered_rows(rows, image.width, image.height)));
  put_chunk(out, "IEND", {});
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
  // Closing flushes the buffered bytes, so a write that fails only then still shows in the result.
  file.close();
  return static_cast<bool>(file);
}

ScaledIcon scale_icon(const Image& image, const std::vector<bool>& opaque, int size) {
  ScaledIcon scaled{Image(size, size), std::vector<bool>(static_cast<std::size_t>(size) * size)};
  const double kx = static_cast<double>(image.width) / size;
  const double ky = static_cast<double>(image.height) / size;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      Colour sum;
      double area = 0, covered = 0;
      // The source rectangle under this target pixel. From 32 to 48 pixels kx is 2/3, so x = 1
      // covers 0.667 to 1.333 and takes a third of a pixel from each of columns 0 and 1.
      const double x0 = x * kx, x1 = (x + 1) * kx, y0 = y * ky, y1 = (y + 1) * ky;
      for (int sy = static_cast<int>(y0); sy < y1 && sy < image.height; ++sy) {
        for (int sx = static_cast<int>(x0); sx < x1 && sx < image.width; ++sx) {
          const double w = (std::min<double>(sx + 1, x1) - std::max<double>(sx, x0)) *
                           (std::min<double>(sy + 1, y1) - std::max<double>(sy, y0));
          area += w;
          // Transparent pixels count towards the area but not the colour, so their hidden colour
          // does not bleed into the icon's edges.
          if (!opaque[static_cast<std::size_t>(sy) * image.width + sx]) continue;
          const Rgb& p = image.at(sx, sy);
          sum = sum + Colour{double(p.r), double(p.g), double(p.b)} * w;
          covered += w;
        }
      }
      // The second condition keeps the division by covered below from ever dividing by zero.
      const bool shown = covered * 2 >= area && covered > 0;
      scaled.opaque[static_cast<std::size_t>(y) * size + x] = shown;
      if (shown) scaled.image.at(x, y) = to_rgb(sum * (1 / covered));
    }
  }
  return scaled;
}

}  // namespace brantic
