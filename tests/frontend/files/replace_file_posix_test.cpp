// Replacing a file on POSIX systems: links, permissions, owners and who may write.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "frontend/files/replace_file.h"
#include "tests/frontend/temp_directory.h"

namespace brantic::core {
namespace {

namespace fs = std::filesystem;

// An account without rights of its own, for the tests that need a user other than the owner.
constexpr uid_t NOBODY = 65534;
constexpr gid_t NOGROUP = 65534;

std::string file_text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_text(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// Every name in the folder and below it; links are not followed.
std::set<std::string> names_below(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    names.insert(entry.path().string());
  }
  return names;
}

struct stat status_of(const std::string& path) {
  struct stat status {};
  EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
  return status;
}

class ReplaceFilePosix : public testing::Test {
 protected:
  TempDirectory directory_;
};

struct LinkCase {
  const char* name;
  const char* link;    // the name saved to
  const char* target;  // the file that must receive the text
  // Links made before the save, as (link, text of the link), in order.
  std::vector<std::pair<const char*, std::string>> links;
};

class LinkedTarget : public ReplaceFilePosix, public testing::WithParamInterface<LinkCase> {};

TEST_P(LinkedTarget, IsWrittenThroughTheLink) {
  const LinkCase& c = GetParam();
  fs::create_directory("games");
  write_text(c.target, "old");
  for (const auto& [link, text] : c.links) {
    fs::create_symlink(text == "ABSOLUTE" ? (directory_.path() / c.target).string() : text, link);
  }
  const std::set<std::string> before = names_below(".");
  ASSERT_EQ(replace_file(c.link, "new"), ReplaceResult::replaced);
  EXPECT_EQ(file_text(c.target), "new");
  for (const auto& [link, text] : c.links) EXPECT_TRUE(fs::is_symlink(link)) << link;
  EXPECT_EQ(names_below("."), before) << "a temporary file was left";
}

INSTANTIATE_TEST_SUITE_P(
    Links, LinkedTarget,
    testing::Values(
        LinkCase{"beside", "link.vx", "real.vx", {{"link.vx", "real.vx"}}},
        LinkCase{"into_a_folder", "link.vx", "games/real.vx", {{"link.vx", "games/real.vx"}}},
        LinkCase{"absolute", "link.vx", "games/real.vx", {{"link.vx", "ABSOLUTE"}}},
        LinkCase{"relative_to_its_folder",
                 "games/link.vx",
                 "real.vx",
                 {{"games/link.vx", "../real.vx"}}},
        LinkCase{"chain",
                 "first.vx",
                 "games/real.vx",
                 {{"games/second.vx", "real.vx"}, {"first.vx", "games/second.vx"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReplaceFilePosix, DanglingLinkGetsItsTargetMade) {
  fs::create_symlink("made.vx", "link.vx");
  ASSERT_EQ(replace_file("link.vx", "new"), ReplaceResult::replaced);
  EXPECT_TRUE(fs::is_symlink("link.vx"));
  EXPECT_EQ(file_text("made.vx"), "new");
}

class KeptMode : public ReplaceFilePosix, public testing::WithParamInterface<mode_t> {};

TEST_P(KeptMode, ReplacedFileKeepsItsPermissionBits) {
  write_text("game.vx", "old");
  ASSERT_EQ(::chmod("game.vx", GetParam()), 0);
  ASSERT_EQ(replace_file("game.vx", "new"), ReplaceResult::replaced);
  EXPECT_EQ(file_text("game.vx"), "new");
  EXPECT_EQ(status_of("game.vx").st_mode & 07777, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Modes, KeptMode, testing::Values(0600, 0640, 0604, 0755, 0664),
                         [](const auto& info) {
                           std::ostringstream name;
                           name << "mode_" << std::oct << info.param;
                           return name.str();
                         });

TEST_F(ReplaceFilePosix, NewFileGetsTheDefaultMode) {
  const mode_t mask = ::umask(022);
  ASSERT_EQ(replace_file("new.vx", "new"), ReplaceResult::replaced);
  ::umask(mask);
  EXPECT_EQ(status_of("new.vx").st_mode & 07777, 0644u);
}

TEST_F(ReplaceFilePosix, ReplacedFileKeepsItsOwnerAndGroup) {
  if (::geteuid() != 0) GTEST_SKIP() << "only the superuser can give a file to another owner";
  write_text("game.vx", "old");
  ASSERT_EQ(::chown("game.vx", NOBODY, NOGROUP), 0);
  ASSERT_EQ(replace_file("game.vx", "new"), ReplaceResult::replaced);
  EXPECT_EQ(status_of("game.vx").st_uid, NOBODY);
  EXPECT_EQ(status_of("game.vx").st_gid, NOGROUP);
}

TEST_F(ReplaceFilePosix, FileWithoutAnyWritePermissionIsRefusedEvenToTheSuperuser) {
  write_text("locked.vx", "kept");
  ASSERT_EQ(::chmod("locked.vx", 0444), 0);
  EXPECT_EQ(replace_file("locked.vx", "new"), ReplaceResult::read_only);
  EXPECT_EQ(file_text("locked.vx"), "kept");
}

// replace_file run as the user nobody in a child process; its result, or -1.
int replace_as_nobody(const std::string& path) {
  const pid_t child = ::fork();
  if (child == 0) {
    const bool dropped = ::setgid(NOGROUP) == 0 && ::setuid(NOBODY) == 0;
    ::_exit(dropped ? static_cast<int>(replace_file(path, "new")) : 100);
  }
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

// A file another user owns, with the usual 0644, in a folder everyone may write: the folder
// would let the file be replaced, but the file itself may not be written by this user.
TEST_F(ReplaceFilePosix, FileThisUserMayNotWriteIsRefused) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs the superuser to act as a second user";
  ASSERT_EQ(::chmod(directory_.path().c_str(), 0755), 0);
  fs::create_directory("shared");
  ASSERT_EQ(::chmod("shared", 0777), 0);
  write_text("shared/owned.vx", "kept");
  ASSERT_EQ(::chmod("shared/owned.vx", 0644), 0);
  EXPECT_EQ(replace_as_nobody((directory_.path() / "shared/owned.vx").string()),
            static_cast<int>(ReplaceResult::read_only));
  EXPECT_EQ(file_text("shared/owned.vx"), "kept");
}

}  // namespace
}  // namespace brantic::core
