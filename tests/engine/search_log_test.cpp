// The exact text of the search log's pieces.
#include "engine/search_log.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/data_folder.h"
#include "engine/learn_file.h"
#include "engine/search_options.h"
#include "scratch_folder.h"

namespace brantic {
namespace {

class SearchLogTest : public testing::ScratchFolderTest {
 protected:
  void SetUp() override { ScratchFolderTest::SetUp(); }
  void TearDown() override { ScratchFolderTest::TearDown(); }
  // Read in text mode: the log is a text file, with the platform's line ends.
  static std::string log_text() {
    std::ifstream in(SEARCH_LOG_FILE);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
};

TEST_F(SearchLogTest, PositionBlockOfTwoStonesInColumnThree) {
  // Yellow on column 3 row 0, red on column 3 row 1, yellow to move.
  log_position({square_bit(3, 0), square_bit(3, 1), YELLOW});
  EXPECT_EQ(log_text(),
            "\n"
            "y=16777216, r=33554432 \n"
            " .  .  .  .  .  .  . \n"
            " .  .  .  .  .  .  . \n"
            " .  .  .  .  .  .  . \n"
            " .  .  .  .  .  .  . \n"
            " .  .  .  x  .  .  . \n"
            " .  .  .  o  .  .  . \n"
            "2 to move (yellow 2, red 1)\n"
            "\n");
}

TEST_F(SearchLogTest, PositionBlockOfTheEmptyBoard) {
  log_position({0, 0, YELLOW});
  std::string rows;
  for (int r = 0; r < 6; ++r) rows += " .  .  .  .  .  .  . \n";
  EXPECT_EQ(log_text(), "\ny=0, r=0 \n" + rows + "2 to move (yellow 2, red 1)\n\n");
}

TEST_F(SearchLogTest, BitboardsPrintAsSignedDecimals) {
  // Top-left and top-right corners, and red to move.
  log_position({square_bit(0, 5), square_bit(6, 5), RED});
  const std::string text = log_text();
  EXPECT_EQ(text.rfind("\ny=32, r=", 0), 0u) << text;
  EXPECT_NE(text.find("r=" + std::to_string(std::int64_t{1} << 53) + " \n"), std::string::npos);
  EXPECT_NE(text.find("\n o  .  .  .  .  .  x \n"), std::string::npos) << text;
  EXPECT_NE(text.find("\n1 to move (yellow 2, red 1)\n\n"), std::string::npos);
}

TEST_F(SearchLogTest, IterationLineAndMarks) {
  log_depth_line(7, 12, 4, -15, 123456789012ULL, 1.234);
  log_mark("+");
  log_depth_line(6, 12, 11, 994, 5, 0.0);
  log_mark("-");
  EXPECT_EQ(log_text(),
            "\ndepth 7/12 move 4 value -15 nodes 123456789012 time 1.23+"
            "\ndepth 6/12 move 11 value 994 nodes 5 time 0.00-");
}

TEST_F(SearchLogTest, ResetEmptiesAndAppendsFollow) {
  log_mark("+");
  log_mark("+");
  EXPECT_EQ(log_text(), "++");
  log_reset();
  EXPECT_TRUE(std::filesystem::exists(SEARCH_LOG_FILE));
  EXPECT_EQ(log_text(), "");
  log_mark("-");
  EXPECT_EQ(log_text(), "-");
}

// A quiet search that comes first in a run leaves the emptying to the next search that logs.
TEST_F(SearchLogTest, AQuietSearchWritesNothingAndLeavesTheEmptyingToTheNext) {
  log_mark("+");
  search_options.quiet = true;
  log_reset();
  log_mark("-");
  learn_append({1, 2, YELLOW}, 0);
  log_catch_up();
  search_options.quiet = false;
  EXPECT_EQ(log_text(), "+");
  EXPECT_FALSE(std::filesystem::exists(LEARN_FILE));
  log_catch_up();
  EXPECT_EQ(log_text(), "");
  log_mark("+");
  log_catch_up();
  EXPECT_EQ(log_text(), "+");
}

TEST_F(SearchLogTest, AnUnopenableLogIsSkipped) {
  std::filesystem::create_directory(SEARCH_LOG_FILE);  // a folder cannot be opened for writing
  log_mark("+");
  log_position({0, 0, YELLOW});
  log_reset();
  EXPECT_TRUE(std::filesystem::is_directory(SEARCH_LOG_FILE));
}

// The log and the learn file follow the data folder, not the current directory.
TEST_F(SearchLogTest, FilesGoToTheDataFolder) {
  std::filesystem::create_directory("data");
  set_data_folder("data");
  log_reset();
  learn_append({square_bit(3, 0), 0, RED}, 0);
  set_data_folder("");
  EXPECT_TRUE(std::filesystem::exists("data/brantic.txt"));
  EXPECT_EQ(std::filesystem::file_size("data/vx.lrn"),
            static_cast<std::uintmax_t>(LEARN_RECORD_SIZE));
  EXPECT_FALSE(std::filesystem::exists(SEARCH_LOG_FILE));
  EXPECT_FALSE(std::filesystem::exists(LEARN_FILE));
}

TEST(PathInFolder, JoinsWithOneSeparator) {
  EXPECT_EQ(path_in_folder("", "vx.ini"), "vx.ini");
#ifdef _WIN32
  EXPECT_EQ(path_in_folder("C:\\games", "vx.ini"), "C:\\games\\vx.ini");
  EXPECT_EQ(path_in_folder("C:\\games\\", "vx.ini"), "C:\\games\\vx.ini");
#else
  EXPECT_EQ(path_in_folder("/home/a/data", "vx.ini"), "/home/a/data/vx.ini");
  EXPECT_EQ(path_in_folder("/home/a/data/", "vx.ini"), "/home/a/data/vx.ini");
#endif
}

}  // namespace
}  // namespace brantic
