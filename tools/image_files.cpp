/*
 * Builds complete BMP or single-image ICO files in memory, then writes each buffer to disk in one
 * go. The put helpers append little-endian fields byte by byte, so the result does not depend on
 * the host's byte order or on struct padding. Pixel rows are packed before the headers, which need
 * their size. The indexed formats choose their palette before that, since each pixel is stored as
 * the index of its nearest entry.
 */
#include "tools/image_files.h"

#include <cstdint>
#include <fstream>

#include "tools/palette.h"

namespace brantic {

namespace {

using Bytes = std::vector<std::uint8_t>;

void put16(Bytes& out, unsigned v) {
  out.push_back(v & 0xff);
  out.push_back((v >> 8) & 0xff);
}

void put32(Bytes& out, std::uint32_t v) {
  put16(out, v & 0xffff);
  put16(out, v >> 16);
}

// Rows are padded to a multiple of 4 bytes, as both formats require: 3 pixels at 24 bits are 72
// bits, (72 + 31) / 32 = 3 words, so 12 bytes instead of 9.
int row_bytes(int width, int bits) {
  return (width * bits + 31) / 32 * 4;
}

// BITMAPINFOHEADER; stored_height is doubled in icons (image and mask).
void put_info_header(Bytes& out, int width, int stored_height, int bits, int colours,
                     std::uint32_t image_size) {
  put32(out, 40);
  put32(out, width);
  put32(out, stored_height);
  put16(out, 1);
  put16(out, bits);
  put32(out, 0);  // BI_RGB
  put32(out, image_size);
  put32(out, 2835);  // 72 dpi
  put32(out, 2835);
  put32(out, colours);
  put32(out, 0);
}

void put_palette(Bytes& out, const std::vector<Rgb>& palette) {
  for (Rgb c : palette) {
    // Palette entries are stored blue first, and their fourth byte is reserved.
    out.push_back(c.b);
    out.push_back(c.g);
    out.push_back(c.r);
    out.push_back(0);
  }
}

// Pixel rows bottom-up, each given as index values packed at bits per pixel.
template <typename IndexOf>
void put_rows(Bytes& out, int width, int height, int bits, IndexOf index_of) {
  int stride = row_bytes(width, bits);
  for (int y = height - 1; y >= 0; --y) {
    Bytes row(stride, 0);
    for (int x = 0; x < width; ++x) {
      unsigned v = index_of(x, y);
      int bit = x * bits;
      // The leftmost pixel takes the highest bits. At 4 bits, x = 2 is shifted by 4 into the high
      // half of byte 1 and x = 3 by 0 into its low half. The index must fit in the given bits, or
      // it could spill into a neighbouring pixel.
      row[bit / 8] |= static_cast<std::uint8_t>(v << (8 - bits - bit % 8));
    }
    out.insert(out.end(), row.begin(), row.end());
  }
}

bool save(const std::string& path, const Bytes& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  return bool(file);
}

// File header and info header followed by the palette and the pixel rows.
Bytes bmp_file(const Image& image, int bits, const std::vector<Rgb>& palette, const Bytes& rows) {
  // The pixels start after both headers and 4 bytes per palette entry: at 54 without a palette, at
  // 1078 with 256 entries.
  std::uint32_t offset = 14 + 40 + static_cast<std::uint32_t>(palette.size()) * 4;
  Bytes out;
  out.push_back('B');
  out.push_back('M');
  put32(out, offset + static_cast<std::uint32_t>(rows.size()));
  put32(out, 0);
  put32(out, offset);
  put_info_header(out, image.width, image.height, bits, static_cast<int>(palette.size()),
                  static_cast<std::uint32_t>(rows.size()));
  put_palette(out, palette);
  out.insert(out.end(), rows.begin(), rows.end());
  return out;
}

}  // namespace

bool write_bmp24(const std::string& path, const Image& image) {
  Bytes rows;
  int stride = row_bytes(image.width, 24);
  for (int y = image.height - 1; y >= 0; --y) {
    Bytes row(stride, 0);
    for (int x = 0; x < image.width; ++x) {
      Rgb c = image.at(x, y);
      row[3 * x] = c.b;
      row[3 * x + 1] = c.g;
      row[3 * x + 2] = c.r;
    }
    rows.insert(rows.end(), row.begin(), row.end());
  }
  return save(path, bmp_file(image, 24, {}, rows));
}

bool write_bmp8(const std::string& path, const Image& image, const std::vector<Rgb>& keep) {
  std::vector<Rgb> palette = popular_palette(image, keep);
  Bytes rows;
  put_rows(rows, image.width, image.height, 8,
           [&](int x, int y) { return nearest_index(palette, image.at(x, y)); });
  return save(path, bmp_file(image, 8, palette, rows));
}

bool write_ico4(const std::string& path, const Image& image, const std::vector<bool>& opaque) {
  std::vector<Rgb> palette = vga_palette();
  Bytes pixels;
  put_rows(pixels, image.width, image.height, 4, [&](int x, int y) {
    // Transparent pixels get index 0, black, because the set mask bit keeps the screen's pixel and
    // the colour is then combined with it; black leaves it unchanged.
    return opaque[y * image.width + x] ? nearest_index(palette, image.at(x, y)) : 0;
  });
  Bytes mask;  // 1 = transparent
  put_rows(mask, image.width, image.height, 1,
           [&](int x, int y) { return opaque[y * image.width + x] ? 0u : 1u; });

  Bytes entry;
  put_info_header(entry, image.width, image.height * 2, 4, 16,
                  static_cast<std::uint32_t>(pixels.size() + mask.size()));
  put_palette(entry, palette);
  entry.insert(entry.end(), pixels.begin(), pixels.end());
  entry.insert(entry.end(), mask.begin(), mask.end());

  Bytes out;
  put16(out, 0);
  put16(out, 1);  // icon
  put16(out, 1);  // one image
  out.push_back(static_cast<std::uint8_t>(image.width));
  out.push_back(static_cast<std::uint8_t>(image.height));
  out.push_back(16);
  out.push_back(0);
  put16(out, 1);  // planes
  put16(out, 4);  // bits per pixel
  put32(out, static_cast<std::uint32_t>(entry.size()));
  // The image data follows the 6-byte directory header and its single 16-byte entry.
  put32(out, 6 + 16);
  out.insert(out.end(), entry.begin(), entry.end());
  return save(path, out);
}

}  // namespace brantic
