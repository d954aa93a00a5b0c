/*
 * Checks the PNG writer and the icon scaling. The PNG tests write an image to the temporary
 * folder, read the bytes back and take the pixel rows out with stored_rows, which needs no
 * inflater because it expects uncompressed blocks. The scaling test compares chosen pixels of a
 * half-transparent image at sizes below and above its own.
 */
#include "tools/png_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tools/tests/bmp_bytes.h"

namespace brantic {
namespace {

// PNG stores its numbers highest byte first, so field32 can't be used here.
std::uint32_t big32(const std::vector<std::uint8_t>& data, std::size_t offset) {
  return static_cast<std::uint32_t>(data[offset]) << 24 | data[offset + 1] << 16 |
         data[offset + 2] << 8 | data[offset + 3];
}

// The pixel rows of a PNG whose one IDAT chunk is a zlib stream of stored blocks.
std::vector<std::uint8_t> stored_rows(const std::vector<std::uint8_t>& png) {
  // A chunk adds 12 bytes to its data for length, type and checksum, and IHDR holds 13, so IDAT
  // starts at 33.
  const std::size_t idat = 8 + 12 + 13;  // signature, then the IHDR chunk
  EXPECT_EQ(std::string(png.begin() + idat + 4, png.begin() + idat + 8), "IDAT");
  std::vector<std::uint8_t> rows;
  std::size_t at = idat + 8 + 2;  // chunk length and type, zlib header
  for (bool last = false; !last;) {
    // Stored blocks begin and end on whole bytes, so the last-block flag is the lowest bit of the
    // first byte.
    last = png[at] & 1;
    const std::size_t length = png[at + 1] | png[at + 2] << 8;
    // The length is followed by its complement; a mismatch shows that the walk has lost its place.
    EXPECT_EQ(length ^ 0xffff, std::size_t(png[at + 3] | png[at + 4] << 8));
    rows.insert(rows.end(), png.begin() + at + 5, png.begin() + at + 5 + length);
    at += 5 + length;
  }
  return rows;
}

TEST(PngFile, HoldsTheImageAsRgbaRowsWithTransparency) {
  Image image(2, 2);
  image.at(0, 0) = {255, 0, 0};
  image.at(1, 1) = {0, 0, 255};
  const std::string path = (std::filesystem::temp_directory_path() / "png_file_test.png").string();
  ASSERT_TRUE(write_png(path, image, {true, false, false, true}));
  const std::vector<std::uint8_t> png = read_file(path);
  std::filesystem::remove(path);
  ASSERT_GT(png.size(), 8u);
  EXPECT_EQ(std::vector<std::uint8_t>(png.begin(), png.begin() + 8),
            (std::vector<std::uint8_t>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'}));
  EXPECT_EQ(big32(png, 16), 2u);
  EXPECT_EQ(big32(png, 20), 2u);
  EXPECT_EQ(png[24], 8);  // bits per channel
  EXPECT_EQ(png[25], 6);  // RGBA
  // Each row starts with a filter byte of 0, then four bytes a pixel: 2 * (1 + 2 * 4) = 18. The
  // two transparent pixels are zero throughout.
  EXPECT_EQ(stored_rows(png), (std::vector<std::uint8_t>{0, 255, 0, 0, 255, 0, 0, 0, 0,  //
                                                         0, 0, 0, 0, 0, 0, 0, 255, 255}));
}

TEST(PngFile, LargeImagesSpanSeveralStoredBlocks) {
  const Image image(200, 200);
  const std::string path =
      (std::filesystem::temp_directory_path() / "png_file_large_test.png").string();
  ASSERT_TRUE(write_png(path, image, std::vector<bool>(200 * 200, true)));
  const std::vector<std::uint8_t> png = read_file(path);
  std::filesystem::remove(path);
  // 200 rows of 801 bytes make 160200, and a stored block holds at most 65535, so at least three
  // are needed.
  EXPECT_EQ(stored_rows(png).size(), 200u * (1 + 4 * 200));
}

TEST(PngFile, UnwritablePathIsReported) {
  EXPECT_FALSE(write_png("/nonexistent-folder/icon.png", Image(1, 1), {true}));
}

struct ScaleCase {
  int size;
  int x, y;
  Rgb colour;
  // When false, the colour isn't compared.
  bool opaque;
};

TEST(ScaleIcon, AveragesTheCoveredAreaAndKeepsHalfCoveredPixels) {
  // Left half red and opaque, right half transparent.
  Image image(4, 4);
  std::vector<bool> opaque(16);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 2; ++x) {
      image.at(x, y) = {200, 0, 0};
      opaque[y * 4 + x] = true;
    }
  }
  // At size 1 the pixel covers the whole image, half of it transparent: it stays opaque, and its
  // red is 200, not 100, as transparent pixels don't count in the average. At size 3 the middle
  // pixel spans columns 1.33 to 2.67, again half red. At size 8, pixel 3 covers 1.5 to 2 and pixel
  // 4 covers 2 to 2.5, on either side of the edge.
  const ScaleCase cases[] = {
      {2, 0, 0, {200, 0, 0}, true}, {2, 1, 0, {0, 0, 0}, false},  {8, 3, 5, {200, 0, 0}, true},
      {8, 4, 5, {0, 0, 0}, false},  {1, 0, 0, {200, 0, 0}, true}, {3, 1, 1, {200, 0, 0}, true},
  };
  for (const ScaleCase& c : cases) {
    const ScaledIcon scaled = scale_icon(image, opaque, c.size);
    EXPECT_EQ(scaled.image.width, c.size);
    EXPECT_EQ(scaled.opaque[c.y * c.size + c.x], c.opaque) << c.size << " " << c.x;
    if (c.opaque) {
      EXPECT_EQ(scaled.image.at(c.x, c.y), c.colour) << c.size << " " << c.x;
    }
  }
}

}  // namespace
}  // namespace brantic
