#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "cli/cli.h"

namespace {

// Where the program lies: its link in /proc where there is one, else its name as started.
std::string program_folder(const char* argv0) {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::path executable = fs::read_symlink("/proc/self/exe", error);
  if (!error) return executable.parent_path().string();
  return argv0 ? fs::path(argv0).parent_path().string() : "";
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  const std::vector<std::string> args(argv + 1, argv + argc);
  const std::string book = brantic::cli::default_book_path(program_folder(argv[0]));
  const int status = brantic::cli::run(args, std::cin, std::cout, std::cerr, book);
  // Results lost to a full disk must not end in a success.
  if (!std::cout.flush()) {
    std::cerr << "brantic-cli: standard output: write error\n";
    return 2;
  }
  return status;
}
