#include "frontend/actions/help_links.h"

#include <string>

#include "engine/data_folder.h"
#include "frontend/actions/modal_calls.h"
#include "frontend/files/box_lines.h"
#include "frontend/window/command_ids.h"

namespace brantic::core {

namespace {

const char* page_name(int command) {
  switch (command) {
    case CMD_HELP:
      return "help.htm";
    case CMD_TUTORIAL:
      return "vxtutorial.htm";
    case CMD_HOMEPAGE:
      return "brantic.htm";
    default:
      // Null makes open_help_link return before it asks the platform for anything.
      return nullptr;
  }
}

std::string message_before_code(const std::string& pages_folder, int command) {
  switch (command) {
    case CMD_HELP:
      return "Brantic could not open\nthe file help.htm\n";
    case CMD_TUTORIAL:
      return "Brantic could not open\nthe file vxtutorial.htm\n";
    case CMD_HOMEPAGE:
      return std::string("Brantic could not open the website \n") +
             in_box_lines(homepage_url(pages_folder)) + "\n";
    default:
      return "";
  }
}

// The message with the code, and the meaning of the two failures users meet most.
std::string help_link_message(const std::string& pages_folder, int command,
                              const DocumentOpening& opening) {
  // For CMD_HELP with code 2 and not_found the last line reads "Error code 2: File not found";
  // other failures show the number alone.
  std::string message = message_before_code(pages_folder, command) + "Error code " +
                        std::to_string(opening.error_code);
  if (opening.result == DocumentResult::not_found) message += ": File not found";
  if (opening.result == DocumentResult::no_viewer) message += ": no .htm viewer configured";
  return message;
}

}  // namespace

std::string homepage_url(const std::string& pages_folder) {
  return path_in_folder(pages_folder, "brantic.htm");
}

void open_help_link(GameState& state, Platform& platform, int command) {
  const char* page = page_name(command);
  if (!page) return;
  const std::string& pages_folder = state.folders.pages;
  const DocumentOpening opening = platform.open_document(path_in_folder(pages_folder, page));
  if (opening.result == DocumentResult::opened) return;
  modal_message_box(state, platform, help_link_message(pages_folder, command, opening), "Error !");
}

void report_open_failure(GameState& state, Platform& platform, const std::string& target,
                         const DocumentOpening& opening) {
  const std::string& pages_folder = state.folders.pages;
  for (int command : {CMD_HELP, CMD_TUTORIAL, CMD_HOMEPAGE}) {
    // The match is exact, so target must be the unaltered path; one that matches no page brings up
    // no box.
    if (target != path_in_folder(pages_folder, page_name(command))) continue;
    modal_message_box(state, platform, help_link_message(pages_folder, command, opening),
                      "Error !");
    return;
  }
}

void show_about_box(GameState& state, Platform& platform) {
  const std::optional<int> error = modal_show_about(state, platform);
  // The optional is tested, not the number, so a code of 0 would be reported too.
  if (!error) return;
  modal_message_box(state, platform, "error code " + std::to_string(*error), "Error");
}

}  // namespace brantic::core
