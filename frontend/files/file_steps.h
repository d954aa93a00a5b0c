// The file system steps of replace_file, one implementation per system: the POSIX calls, or the
// Windows ANSI calls (so that every step reads a name in the same code page).
#pragma once

#include <string>

namespace brantic::core {

enum class NewFile { created, exists, failed };

// Creates path, which must not exist yet, holding text. exists: a file or folder of that name
// is already there. failed: anything else; nothing is left behind.
NewFile write_new_file(const std::string& path, const std::string& text);
using NewFileWriter = NewFile (*)(const std::string& path, const std::string& text);

// An existing file whose read-only mark (the owner's write permission on POSIX) is set.
bool is_read_only_file(const std::string& path);

// Renames from to to, replacing a file that is there.
bool move_over(const std::string& from, const std::string& to);

// Truncates and writes an existing file; never creates one.
bool write_existing_file(const std::string& path, const std::string& text);

void remove_file(const std::string& path);

}  // namespace brantic::core
