/*
 * Works out the program's folders from the environment, the executable's place and the file
 * system, and words the help text around them. Failures come back as an empty string, false or a
 * fallback path, as the file system queries take an error code instead of throwing.
 */
#include "frontend/qt/program_paths.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace brantic::qt {

namespace fs = std::filesystem;

namespace {

// An unset variable and an empty one both give an empty string.
std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

std::string data_folder_from_environment() {
  // Relative values are to be ignored, as the base directory rules say.
  const std::string xdg = environment("XDG_DATA_HOME");
  if (!xdg.empty() && xdg.front() == '/') return (fs::path(xdg) / "brantic").string();
  const std::string home = environment("HOME");
  if (home.empty()) return "";
  return (fs::path(home) / ".local" / "share" / "brantic").string();
}

bool make_folder(const std::string& folder) {
  if (folder.empty()) return false;
  std::error_code error;
  // The call's own result is false for a folder that already exists, so the check below decides.
  fs::create_directories(folder, error);
  return fs::is_directory(folder, error);
}

std::string shared_files_folder(const std::string& executable_folder) {
  const fs::path here(executable_folder);
  std::error_code error;
  if (fs::is_directory(here / "bmp", error)) return here.string();
  // For /usr/bin the parent is /usr, which gives /usr/share/brantic.
  return (here.parent_path() / "share" / "brantic").lexically_normal().string();
}

std::string executable_folder() {
  std::error_code error;
  // Linux keeps this link to the running program's file; if it cannot be read, the current folder
  // stands in.
  const fs::path executable = fs::read_symlink("/proc/self/exe", error);
  return error ? fs::current_path(error).string() : executable.parent_path().string();
}

std::string usage_text(const std::string& data_folder, const std::string& shared_folder) {
  return "Usage: brantic [GAME.vx]\n"
         "       brantic --help | --version\n"
         "The vertical connection game. A game file given here is loaded at start.\n"
         "\n"
         "Settings, search log and learn file (vx.ini, brantic.txt, vx.lrn):\n  " +
         data_folder +
         "\n"
         "Board images:\n  " +
         (fs::path(shared_folder) / "bmp").string() +
         "\n"
         "Help pages:\n  " +
         shared_folder + "\n";
}

}  // namespace brantic::qt
