// What the player is told of an opening book that is there but cannot be read: the marks then
// come from the solver alone, and the opening's take minutes.
#pragma once

#include <string>

namespace brantic::core {

// One sentence with the book reader's reason, e.g. "The opening book could not be read (checksum
// mismatch): analysis of the opening is slow."; empty for a good book, a missing one, or none
// (an empty path).
std::string book_refusal_note(const std::string& book_path);

}  // namespace brantic::core
