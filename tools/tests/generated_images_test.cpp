/*
 * Writes the generated pictures to files, reads them back and checks the sizes, colour depths and
 * palettes the program relies on. BMP files pass through shape_of, which also runs them through
 * the program's own bmp_data_ok, while the icon's fields are read directly. The mask and stones
 * are compared pixel by pixel in memory, with no file between them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "frontend/win32/bmp_check.h"
#include "tools/board_art.h"
#include "tools/icon_art.h"
#include "tools/image_files.h"
#include "tools/tests/bmp_bytes.h"

namespace brantic {
namespace {

// Raw values of the info header; colours is the palette's entry count as stored there.
struct BmpShape {
  std::uint32_t width, height, bits, colours;
};

class GeneratedImages : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("generated_images_" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(dir_);
  }
  // Runs after a failed test too, so the folder doesn't stay behind.
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::string path(const char* name) const { return (dir_ / name).string(); }

  // The file as the program reads it: well formed, with its shape from the info header.
  static BmpShape shape_of(const std::vector<std::uint8_t>& data) {
    EXPECT_TRUE(win32::bmp_data_ok(data.data(), data.size()));
    return {field32(data, 18), field32(data, 22), field16(data, 28), field32(data, 46)};
  }

  std::filesystem::path dir_;
};

TEST_F(GeneratedImages, BoardImagesHaveTheSizesTheDrawingUses) {
  ASSERT_TRUE(write_bmp24(path("background.bmp"), board_background()));
  ASSERT_TRUE(write_bmp24(path("stone.bmp"), stone(-1)));
  BmpShape background = shape_of(read_file(path("background.bmp")));
  // The background has just a lower limit on its size, while the stones must match theirs exactly.
  EXPECT_GE(background.width, 346u);
  EXPECT_GE(background.height, 346u);
  BmpShape stone_shape = shape_of(read_file(path("stone.bmp")));
  EXPECT_EQ(stone_shape.width, 100u);
  EXPECT_EQ(stone_shape.height, 100u);
}

TEST_F(GeneratedImages, MaskIsWhiteAroundAndBlackInsideWhereTheStonesAreBlackAround) {
  const Image mask = stone_mask();
  const Rgb black{0, 0, 0}, white{255, 255, 255};
  // One mask serves both stones, so each is checked against it. Combined with the board by AND,
  // white leaves a pixel as it was and black clears it; the stone is then laid over, and its black
  // surroundings change nothing.
  for (const Image& s : {stone(1), stone(-1)}) {
    for (int y = 0; y < STONE_SIZE; ++y) {
      for (int x = 0; x < STONE_SIZE; ++x) {
        const Rgb m = mask.at(x, y);
        // An in-between grey would mix some bits of the board into the stone's edge, so smoothed
        // edges are not allowed in the mask.
        ASSERT_TRUE(m == black || m == white) << x << "," << y;
        // Where the mask keeps the board, the stone must add nothing to it.
        if (m == white) {
          ASSERT_EQ(s.at(x, y), black) << x << "," << y;
        }
      }
    }
  }
  // The corner and the centre rule out a mask of one colour, which could otherwise get through the
  // loop.
  EXPECT_EQ(mask.at(0, 0), white);
  EXPECT_EQ(mask.at(50, 50), black);
  EXPECT_NE(stone(1).at(50, 50), stone(-1).at(50, 50));
}

TEST_F(GeneratedImages, ToolbarStripAndAboutPictureAreEightBitWithFullPalettes) {
  // The list names colours the palette must hold exactly. The strip has its backdrop to keep, the
  // about picture none.
  ASSERT_TRUE(write_bmp8(path("toolbar.bmp"), toolbar_strip(), {TOOLBAR_BACKDROP}));
  ASSERT_TRUE(write_bmp8(path("about.bmp"), about_picture(), {}));
  BmpShape strip = shape_of(read_file(path("toolbar.bmp")));
  EXPECT_EQ(strip.width, 112u);
  EXPECT_EQ(strip.height, 16u);
  EXPECT_EQ(strip.bits, 8u);
  EXPECT_EQ(strip.colours, 256u);
  BmpShape about = shape_of(read_file(path("about.bmp")));
  EXPECT_EQ(about.width, 200u);
  EXPECT_EQ(about.height, 79u);
  EXPECT_EQ(about.bits, 8u);
  EXPECT_EQ(about.colours, 256u);
}

TEST_F(GeneratedImages, ToolbarStripKeepsItsTransparentColourExact) {
  const Image strip = toolbar_strip();
  EXPECT_EQ(strip.at(0, 0), TOOLBAR_BACKDROP);
  // Reduction to 256 colours may shift a colour slightly, and a backdrop that is off by one would
  // no longer match the transparent colour.
  ASSERT_TRUE(write_bmp8(path("toolbar.bmp"), strip, {TOOLBAR_BACKDROP}));
  const std::vector<std::uint8_t> data = read_file(path("toolbar.bmp"));
  // The first palette entry is the kept colour, stored blue, green, red.
  EXPECT_EQ(data[54], 192);
  EXPECT_EQ(data[55], 192);
  EXPECT_EQ(data[56], 192);
}

TEST_F(GeneratedImages, IconIsOne32By32SixteenColourImage) {
  IconImage icon = application_icon();
  ASSERT_TRUE(write_ico4(path("icon.ico"), icon.image, icon.opaque));
  const std::vector<std::uint8_t> data = read_file(path("icon.ico"));
  // Stops before the reads below if the 6-byte directory, the 16-byte entry (22 together) and the
  // 40-byte info header aren't all there.
  ASSERT_GE(data.size(), 22u + 40u);
  EXPECT_EQ(field16(data, 2), 1);  // an icon
  EXPECT_EQ(field16(data, 4), 1);  // one image
  EXPECT_EQ(data[6], 32);
  EXPECT_EQ(data[7], 32);
  EXPECT_EQ(data[8], 16);
  // The entry's data size must cover everything after the directory, which holds when there is one
  // image and nothing behind it.
  EXPECT_EQ(field32(data, 14), data.size() - 22);
  EXPECT_EQ(field16(data, 22 + 14), 4);   // bits per pixel
  // An icon's info header gives twice the height, as the 32 rows of the mask follow the 32 rows of
  // colour.
  EXPECT_EQ(field32(data, 22 + 8), 64u);  // image and mask
}

}  // namespace
}  // namespace brantic
