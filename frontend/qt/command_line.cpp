/*
 * Turns the program's arguments into one request, then answers those that need no window with text
 * and an exit status. An empty status tells the caller to go on and open the window.
 */
#include "frontend/qt/command_line.h"

namespace brantic::qt {

namespace {

constexpr int BAD_USAGE_STATUS = 2;

StartRequest only(StartRequest::Kind kind, std::string problem = "") {
  return {kind, "", std::move(problem)};
}

}  // namespace

// The first argument that settles the matter wins: "--help --bad" gives Help, "--bad --help" gives
// BadUsage.
StartRequest read_command_line(const std::vector<std::string>& args) {
  StartRequest request;
  bool options_ended = false;
  for (const std::string& arg : args) {
    if (!options_ended && arg == "--") {
      options_ended = true;
    } else if (!options_ended && (arg == "--help" || arg == "-h")) {
      return only(StartRequest::Kind::Help);
    } else if (!options_ended && arg == "--version") {
      // A lone "-" is too short to count as an option and is taken as the game file, as is
      // anything after "--".
      return only(StartRequest::Kind::Version);
    } else if (!options_ended && arg.size() > 1 && arg.front() == '-') {
      return only(StartRequest::Kind::BadUsage, "unknown option '" + arg + "'");
    } else if (!request.game.empty()) {
      // An empty argument leaves the game empty, so a file name may still follow it.
      return only(StartRequest::Kind::BadUsage, "only one game file can be loaded");
    } else {
      request.game = arg;
    }
  }
  return request;
}

std::optional<int> answer_without_window(const StartRequest& request, const std::string& usage,
                                         std::ostream& out, std::ostream& err) {
  switch (request.kind) {
    case StartRequest::Kind::Run:
      return std::nullopt;
    case StartRequest::Kind::Version:
      out << "brantic " << BRANTIC_VERSION << '\n';
      return 0;
    case StartRequest::Kind::Help:
      out << usage;
      return 0;
    case StartRequest::Kind::BadUsage:
      err << "brantic: " << request.problem << '\n' << usage;
      return BAD_USAGE_STATUS;
  }
  return std::nullopt;
}

}  // namespace brantic::qt
