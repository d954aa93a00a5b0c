// The About box's texts, the same in every program but for the program's name.
#pragma once

#include <string>
#include <string_view>

namespace brantic::core {

constexpr char ABOUT_TITLE[] = "About Brantic";
constexpr char PROGRAM_VERSION[] = "v4.0";
constexpr char ABOUT_NOTICE[] =
    "(c) 2026 The Brantic developers. Free to play and to pass on.\n\nBrantic would not exist in "
    "this form without the ideas, games and patience of Ada Marsh, Bruno Keel, Clara Voss, Dmitri "
    "Lund and Elin Hart.\n\n...Thank you!";

// The whole text: the program's name and version, an empty line, then the notice; and after
// another empty line what is wrong with the opening book, where something is.
inline std::string about_text(std::string_view program_name, std::string_view book_note = {}) {
  std::string text = std::string(program_name) + " " + PROGRAM_VERSION + "\n\n" + ABOUT_NOTICE;
  if (!book_note.empty()) text += "\n\n" + std::string(book_note);
  return text;
}

}  // namespace brantic::core
