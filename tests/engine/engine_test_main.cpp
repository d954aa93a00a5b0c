// Engine tests run in a private folder (the engine writes its log and learn file into the
// current directory) and build the tables on a fresh thread, so the hash keys come from the
// generator's first draws whatever the tests draw before.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/tables.h"

namespace {

std::string unique_suffix() {
  return std::to_string(std::chrono::steady_clock::now().time_since_epoch().count());
}

class EngineEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    namespace fs = std::filesystem;
    folder_ = fs::temp_directory_path() / ("brantic-engine-tests-" + unique_suffix());
    fs::create_directories(folder_);
    fs::current_path(folder_);
    std::thread(brantic::init_tables).join();
  }
  void TearDown() override {
    std::error_code ignored;
    std::filesystem::current_path(std::filesystem::temp_directory_path());
    std::filesystem::remove_all(folder_, ignored);
  }

 private:
  std::filesystem::path folder_;
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new EngineEnvironment);
  return RUN_ALL_TESTS();
}
