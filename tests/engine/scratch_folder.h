// A fresh, empty folder as the current directory for the length of one test: the engine writes
// its log and learn file into the current directory.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

namespace brantic::testing {

inline std::filesystem::path make_scratch_folder(const std::string& stem) {
  static int counter = 0;
  const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
  auto folder = std::filesystem::temp_directory_path() /
                (stem + "-" + std::to_string(stamp) + "-" + std::to_string(++counter));
  std::filesystem::create_directories(folder);
  return folder;
}

class ScratchFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    original_ = std::filesystem::current_path();
    folder_ = make_scratch_folder("brantic-test");
    std::filesystem::current_path(folder_);
  }
  void TearDown() override {
    std::filesystem::current_path(original_);
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

 private:
  std::filesystem::path original_;
  std::filesystem::path folder_;
};

}  // namespace brantic::testing
