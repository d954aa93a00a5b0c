// The 20-byte little-endian learn record.
#include "engine/learn_file.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "scratch_folder.h"

namespace brantic {
namespace {

// The tests count exact file sizes, so each needs a folder without a learn file from an earlier
// one.
class LearnFileTest : public testing::ScratchFolderTest {
 protected:
  void SetUp() override { ScratchFolderTest::SetUp(); }
  void TearDown() override { ScratchFolderTest::TearDown(); }
  static std::vector<unsigned char> file_bytes() {
    // Binary mode keeps the bytes from newline translation. A file that cannot be opened gives an
    // empty vector.
    std::ifstream in(LEARN_FILE, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
};

// The value is stored in two's complement: -980 is 0xfffffc2c, so its low byte 0x2c comes first.
TEST(LearnRecord, ExactBytes) {
  const auto bytes = encode_learn_record({0x0102030405060708ULL, 0x1122334455667788ULL, -980});
  const std::array<unsigned char, 20> expected = {
      0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01,  // yellow
      0x88, 0x77, 0x66, 0x55, 0x44, 0x33, 0x22, 0x11,  // red
      0x2c, 0xfc, 0xff, 0xff};                         // -980
  EXPECT_EQ(bytes, expected);
}

TEST_F(LearnFileTest, AppendWritesTheFieldsInOrder) {
  // Yellow on column 0 row 0, red on column 1 row 0, value 980.
  learn_append({square_bit(0, 0), square_bit(1, 0), RED}, 980);
  // Column 1 row 0 is bit 8, hence the 0x01 in the second byte of red's half. The side to move has
  // no place in the record.
  const std::vector<unsigned char> expected = {0x01, 0, 0, 0, 0, 0, 0,    0,    0x00, 0x01,
                                               0,    0, 0, 0, 0, 0, 0xd4, 0x03, 0,    0};
  EXPECT_EQ(file_bytes(), expected);
}

TEST_F(LearnFileTest, ThreeRecordsAddSixtyBytes) {
  learn_append({0, 0, YELLOW}, 0);
  learn_append({square_bit(3, 0), 0, RED}, 901);
  learn_append({square_bit(3, 0), square_bit(3, 1), YELLOW}, -990);
  const auto bytes = file_bytes();
  ASSERT_EQ(bytes.size(), 60u);
  EXPECT_EQ(std::vector<unsigned char>(bytes.begin(), bytes.begin() + 20),
            std::vector<unsigned char>(20, 0));
  const auto last = encode_learn_record({square_bit(3, 0), square_bit(3, 1), -990});
  // The third record starts at byte 40, after two of 20 bytes each.
  EXPECT_TRUE(std::equal(last.begin(), last.end(), bytes.begin() + 40));
}

TEST_F(LearnFileTest, TheFileOnlyGrows) {
  { std::ofstream(LEARN_FILE, std::ios::binary) << "earlier"; }
  learn_append({0, 0, YELLOW}, 5);
  const auto bytes = file_bytes();
  // The 7 bytes of "earlier" stay in front of the 20 new ones. The value follows 16 bytes of
  // stones, so its low byte is at 7 + 16 = 23.
  ASSERT_EQ(bytes.size(), 27u);
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 7), "earlier");
  EXPECT_EQ(bytes[23], 5);
}

// A directory of the same name makes the open fail; the call must still return and leave it in
// place.
TEST_F(LearnFileTest, AnUnopenableFileIsSkipped) {
  std::filesystem::create_directory(LEARN_FILE);
  learn_append({0, 0, YELLOW}, 5);
  EXPECT_TRUE(std::filesystem::is_directory(LEARN_FILE));
}

}  // namespace
}  // namespace brantic
