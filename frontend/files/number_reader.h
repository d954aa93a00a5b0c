// Reads integers the way the "%i" conversion does, without its undefined overflow.
#pragma once

#include <istream>
#include <optional>

namespace brantic::core {

// Skips the white space the conversion skips.
void skip_white_space(std::istream& in);

// Skips white space, then reads an optionally signed decimal number, or hexadecimal with a 0x
// prefix, or octal with a leading 0. Nothing when no number starts there (what was looked at is
// consumed, as with the conversion). Values beyond int are clamped to its range.
std::optional<int> read_int(std::istream& in);

}  // namespace brantic::core
