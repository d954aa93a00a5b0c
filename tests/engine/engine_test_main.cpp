// Engine tests run in a private folder (the engine writes its log and learn file into the
// current directory) and build the tables on a fresh thread, so the hash keys come from the
// generator's first draws whatever the tests draw before.
#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

#include "engine/tables.h"
#include "scratch_folder.h"

namespace {

class EngineEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    folder_ = brantic::testing::make_scratch_folder("brantic-engine-tests");
    std::filesystem::current_path(folder_);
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
