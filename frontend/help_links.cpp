/*
 * Maps a help command to a document name or web address, has the platform open it, and shows a
 * message box when the returned code means failure. The command id picks both the target and the
 * first lines of that message. The About box takes its own path, where failure arrives as an
 * optional code instead of a threshold.
 */
#include "frontend/help_links.h"

#include <string>

#include "frontend/command_ids.h"

namespace brantic {

namespace {

// Codes above this are success; at or below it, the shell's error number.
constexpr int LAST_SHELL_ERROR = 31;
constexpr int FILE_NOT_FOUND = 2;
constexpr int NO_ASSOCIATION = 31;

// Null marks a command that is no help link, and open_help_link then does nothing. A new link
// needs a case here and in message_before_code, or its failure message would start at "Error
// code".
const char* help_target(int command) {
  switch (command) {
    case CMD_HELP:
      return "help.htm";
    case CMD_TUTORIAL:
      return "vxtutorial.htm";
    case CMD_HOMEPAGE:
      return HOMEPAGE_URL;
    default:
      return nullptr;
  }
}

std::string message_before_code(int command) {
  switch (command) {
    case CMD_HELP:
      return "Brantic could not open\nthe file help.htm\n";
    case CMD_TUTORIAL:
      return "Brantic could not open\nthe file vxtutorial.htm\n";
    case CMD_HOMEPAGE:
      return std::string("Brantic could not open the website \n") + HOMEPAGE_URL + "\n";
    default:
      return "";
  }
}

// The message with the code, and the meaning of the two codes users meet most.
std::string help_link_message(int command, int code) {
  std::string message = message_before_code(command) + "Error code " + std::to_string(code);
  if (code == FILE_NOT_FOUND) message += ": File not found";
  if (code == NO_ASSOCIATION) message += ": no .htm viewer configured";
  return message;
}

}  // namespace

void open_help_link(Platform& platform, int command) {
  const char* target = help_target(command);
  if (!target) return;
  const int code = platform.open_document(target);
  if (code > LAST_SHELL_ERROR) return;
  platform.message_box(help_link_message(command, code), "Error !");
}

void show_about_box(Platform& platform) {
  // An empty result means the box ran, so even an error code of 0 is reported.
  const std::optional<int> error = platform.show_about();
  if (!error) return;
  platform.message_box("error code " + std::to_string(*error), "Error");
}

}  // namespace brantic
