/*
 * Checks that bmp_data_ok takes well-formed BMP files and refuses damaged ones. One group of tests
 * writes a real stone picture to disk, reads it back and spoils a field or cuts the bytes. The
 * other builds tiny files in memory with fixture_bytes, across header sizes, bit depths and mask
 * layouts. Tests that shorten the data also rewrite the file size field at offset 2 where there is
 * room for it, so that the refusal has to come from the check under test.
 */
#include "frontend/win32/bmp_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "tools/board_art.h"
#include "tools/image_files.h"
#include "tools/tests/bmp_bytes.h"

namespace brantic::win32 {
namespace {

class BmpCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name is part of the folder's, so tests running at the same time don't overwrite
    // or remove each other's file.
    dir_ = std::filesystem::temp_directory_path() /
           ("bmp_check_" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(dir_);
    const std::string path = (dir_ / "stone.bmp").string();
    // A failed write ends SetUp here, and the test body is then not run on empty data.
    ASSERT_TRUE(write_bmp24(path, stone(1)));
    data_ = read_file(path);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  bool ok() const { return bmp_data_ok(data_.data(), data_.size()); }

  std::filesystem::path dir_;
  std::vector<std::uint8_t> data_;
};

TEST_F(BmpCheck, AcceptsAWellFormedFile) {
  EXPECT_TRUE(ok());
  EXPECT_EQ(bmp_pixel_offset(data_.data()), 54u);
}

TEST_F(BmpCheck, RejectsAWrongSignature) {
  data_[0] = 'P';
  EXPECT_FALSE(ok());
}

TEST_F(BmpCheck, RejectsASizeFieldThatDiffersFromTheFileSize) {
  set32(data_, 2, 0);
  EXPECT_FALSE(ok());
  // One more than the real size: the field must match exactly, not just be non-zero.
  set32(data_, 2, static_cast<std::uint32_t>(data_.size() + 1));
  EXPECT_FALSE(ok());
}

TEST_F(BmpCheck, RejectsTruncatedPixelsEvenWithAMatchingSizeField) {
  data_.resize(data_.size() - 100);
  // With the size field corrected, what is left to find is that the pixel rows end 100 bytes
  // early.
  set32(data_, 2, static_cast<std::uint32_t>(data_.size()));
  EXPECT_FALSE(ok());
}

TEST_F(BmpCheck, RejectsAPixelOffsetBeyondTheFile) {
  // Close to the top of 32 bits on purpose: adding the 30000 bytes of a 100 x 100 picture would
  // wrap to 29984, which looks as if it lay inside the file.
  set32(data_, 10, 0xfffffff0u);
  EXPECT_FALSE(ok());
}

TEST_F(BmpCheck, RejectsAnInfoHeaderLargerThanTheFile) {
  set32(data_, 14, 0x7fffffffu);
  EXPECT_FALSE(ok());
}

TEST_F(BmpCheck, RejectsAColourTableThatDoesNotFit) {
  data_[28] = 8;               // 8 bits per pixel: a 256-entry table follows the header
  // At four bytes an entry this makes 2^32 bytes, which is 0 in 32-bit arithmetic and would pass
  // for an empty table.
  set32(data_, 46, 1u << 30);  // ... or claims a billion entries
  EXPECT_FALSE(ok());
}

TEST_F(BmpCheck, RejectsFilesTooShortForTheHeaders) {
  // Nothing at all, the signature alone, the file header alone, and one byte less than both
  // headers (14 + 40).
  for (std::size_t size : {0u, 2u, 14u, 53u}) {
    std::vector<std::uint8_t> head(data_.begin(), data_.begin() + size);
    // The size field fills bytes 2 to 5, so shorter heads have no room for it.
    if (size >= 6) set32(head, 2, static_cast<std::uint32_t>(size));
    EXPECT_FALSE(bmp_data_ok(head.data(), head.size())) << size;
  }
}

TEST_F(BmpCheck, RejectsCompressedAndOddFormats) {
  std::vector<std::uint8_t> compressed = data_;
  set32(compressed, 30, 1);  // run-length encoded
  EXPECT_FALSE(bmp_data_ok(compressed.data(), compressed.size()));
  std::vector<std::uint8_t> no_width = data_;
  set32(no_width, 18, 0);
  EXPECT_FALSE(bmp_data_ok(no_width.data(), no_width.size()));
}

// A small BMP file built field by field: 3 x 2 pixels, the given info header, the colour masks
// after it when asked, a colour table of table_entries and the pixel rows.
struct Fixture {
  const char* name;
  std::uint32_t header_size;
  std::uint16_t bits;
  std::uint32_t compression;
  // Adds 12 bytes for three masks between the header and the colour table. Headers of 108 bytes or
  // more hold the masks themselves.
  bool masks_after_header;
  // Entries really present in the file. The header's own count at offset 46 stays 0, which for 8
  // bits per pixel means the full 256.
  std::uint32_t table_entries;
  bool accepted;
};

constexpr std::uint32_t RGB = 0;
constexpr std::uint32_t BITFIELDS = 3;
constexpr std::uint32_t SRGB_SPACE = 0x73524742;  // 'sRGB'
constexpr std::uint32_t EMBEDDED_PROFILE = 0x4d424544;

void put16(std::vector<std::uint8_t>& data, std::size_t offset, std::uint16_t value) {
  data[offset] = static_cast<std::uint8_t>(value);
  data[offset + 1] = static_cast<std::uint8_t>(value >> 8);
}

std::vector<std::uint8_t> fixture_bytes(const Fixture& f) {
  constexpr std::uint32_t width = 3, height = 2;
  // Rows are padded to whole groups of four bytes: three pixels take 12 bytes at 24 bits (72 + 31
  // = 103, / 32 = 3, * 4), but 4 bytes at 8 bits.
  const std::uint32_t stride = (width * f.bits + 31) / 32 * 4;
  const std::uint32_t offset =
      14 + f.header_size + (f.masks_after_header ? 12 : 0) + 4 * f.table_entries;
  // The filler is non-zero, so a table or pixel byte read by mistake as a header field doesn't
  // pass for an unset one.
  std::vector<std::uint8_t> data(offset + stride * height, 0x5a);
  data[0] = 'B';
  data[1] = 'M';
  set32(data, 2, static_cast<std::uint32_t>(data.size()));
  set32(data, 6, 0);
  set32(data, 10, offset);
  // Clears the header before its fields are set; done later, it would wipe them.
  std::fill(data.begin() + 14, data.begin() + 14 + f.header_size, 0);
  set32(data, 14, f.header_size);
  set32(data, 18, width);
  set32(data, 22, height);
  put16(data, 26, 1);
  put16(data, 28, f.bits);
  set32(data, 30, f.compression);
  set32(data, 34, stride * height);
  const bool sixteen = f.bits == 16;
  // The masks start 40 bytes into a long header, which is also where they lie when they follow a
  // 40-byte one: offset 54 either way.
  const std::size_t masks = f.masks_after_header ? 14 + f.header_size : 14 + 40;
  // A 40-byte header without masks has its pixel rows at offset 54, so writing masks there would
  // turn the case meant to fail into something else.
  if (f.compression == BITFIELDS && (f.masks_after_header || f.header_size >= 108)) {
    set32(data, masks, sixteen ? 0xf800 : 0xff0000);
    set32(data, masks + 4, sixteen ? 0x07e0 : 0x00ff00);
    set32(data, masks + 8, sixteen ? 0x001f : 0x0000ff);
  }
  if (f.header_size >= 108) set32(data, 14 + 56, SRGB_SPACE);
  return data;
}

class BmpFixtures : public ::testing::TestWithParam<Fixture> {};

TEST_P(BmpFixtures, AreAcceptedWhenWellFormed) {
  const std::vector<std::uint8_t> data = fixture_bytes(GetParam());
  EXPECT_EQ(bmp_data_ok(data.data(), data.size()), GetParam().accepted);
  // A refused case has nothing more to show: cutting it would be refused as well.
  if (!GetParam().accepted) return;
  // Without their last byte, the pixel rows no longer fit.
  std::vector<std::uint8_t> short_by_one(data.begin(), data.end() - 1);
  set32(short_by_one, 2, static_cast<std::uint32_t>(short_by_one.size()));
  EXPECT_FALSE(bmp_data_ok(short_by_one.data(), short_by_one.size()));
}

// The refused rows each lack something the header calls for: the 256-entry table at 8 bits, or the
// masks for bit fields. The names become part of the test names, so they must be unique and use
// just letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Headers, BmpFixtures,
    ::testing::Values(Fixture{"Info24", 40, 24, RGB, false, 0, true},
                      Fixture{"Info8WithTable", 40, 8, RGB, false, 256, true},
                      Fixture{"Info8WithoutTable", 40, 8, RGB, false, 0, false},
                      Fixture{"Info16BitFields", 40, 16, BITFIELDS, true, 0, true},
                      Fixture{"Info32BitFields", 40, 32, BITFIELDS, true, 0, true},
                      Fixture{"Info32BitFieldsWithoutMasks", 40, 32, BITFIELDS, false, 0, false},
                      Fixture{"V4_32BitFields", 108, 32, BITFIELDS, false, 0, true},
                      Fixture{"V5_32BitFields", 124, 32, BITFIELDS, false, 0, true},
                      Fixture{"V5_32Rgb", 124, 32, RGB, false, 0, true},
                      Fixture{"V5_16BitFields", 124, 16, BITFIELDS, false, 0, true},
                      Fixture{"V5_8WithoutTable", 124, 8, RGB, false, 0, false}),
    [](const ::testing::TestParamInfo<Fixture>& info) { return std::string(info.param.name); });

TEST(BmpProfile, AnEmbeddedProfileMustLieInsideTheFile) {
  std::vector<std::uint8_t> data =
      fixture_bytes(Fixture{"V5_32BitFields", 124, 32, BITFIELDS, false, 0, true});
  set32(data, 14 + 56, EMBEDDED_PROFILE);
  // Offsets count from the start of the info header; the pixel rows stand in for the profile.
  const std::uint32_t rows_from_header = 124;
  // Here 162 - 14 - 124 = 24, the two rows of 12 bytes, so the profile ends exactly with the file.
  const std::uint32_t rows_size = static_cast<std::uint32_t>(data.size()) - 14 - rows_from_header;
  set32(data, 14 + 112, rows_from_header);
  set32(data, 14 + 116, rows_size);
  EXPECT_TRUE(bmp_data_ok(data.data(), data.size()));
  // One byte past the end is already too much.
  set32(data, 14 + 116, rows_size + 1);
  EXPECT_FALSE(bmp_data_ok(data.data(), data.size()));
  // Added up in 32 bits, 14 and these two values wrap round to 12, well inside the file; the sum
  // has to be made without overflow.
  set32(data, 14 + 112, 0xffffffffu);
  set32(data, 14 + 116, 0xffffffffu);
  EXPECT_FALSE(bmp_data_ok(data.data(), data.size()));
}

}  // namespace
}  // namespace brantic::win32
