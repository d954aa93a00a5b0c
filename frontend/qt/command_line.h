// What the native program's command line asks for.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace brantic::qt {

struct StartRequest {
  enum class Kind { Run, Version, Help, BadUsage };
  Kind kind = Kind::Run;
  // Run: the game file to load as a dropped file is loaded, or empty.
  std::string game;
  // BadUsage: what is wrong.
  std::string problem;
};

// The arguments after the program's name: --help (-h), --version, at most one game file;
// "--" ends the options.
StartRequest read_command_line(const std::vector<std::string>& args);

// Prints what a request without a window asks for and gives the exit status: the version or
// the usage on standard output, or the problem and the usage on standard error with status 2.
// Nothing for Run.
std::optional<int> answer_without_window(const StartRequest& request, const std::string& usage,
                                         std::ostream& out, std::ostream& err);

}  // namespace brantic::qt
