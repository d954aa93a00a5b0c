#include "frontend/win32/bmp_check.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tools/board_art.h"
#include "tools/image_files.h"
#include "tools/tests/bmp_bytes.h"

namespace brantic {
namespace {

class BmpCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("bmp_check_" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(dir_);
    const std::string path = (dir_ / "stone.bmp").string();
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
  set32(data_, 2, static_cast<std::uint32_t>(data_.size() + 1));
  EXPECT_FALSE(ok());
}

TEST_F(BmpCheck, RejectsTruncatedPixelsEvenWithAMatchingSizeField) {
  data_.resize(data_.size() - 100);
  set32(data_, 2, static_cast<std::uint32_t>(data_.size()));
  EXPECT_FALSE(ok());
}

TEST_F(BmpCheck, RejectsAPixelOffsetBeyondTheFile) {
  set32(data_, 10, 0xfffffff0u);
  EXPECT_FALSE(ok());
}

TEST_F(BmpCheck, RejectsAnInfoHeaderLargerThanTheFile) {
  set32(data_, 14, 0x7fffffffu);
  EXPECT_FALSE(ok());
}

TEST_F(BmpCheck, RejectsAColourTableThatDoesNotFit) {
  data_[28] = 8;               // 8 bits per pixel: a 256-entry table follows the header
  set32(data_, 46, 1u << 30);  // ... or claims a billion entries
  EXPECT_FALSE(ok());
}

TEST_F(BmpCheck, RejectsFilesTooShortForTheHeaders) {
  for (std::size_t size : {0u, 2u, 14u, 53u}) {
    std::vector<std::uint8_t> head(data_.begin(), data_.begin() + size);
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

}  // namespace
}  // namespace brantic
