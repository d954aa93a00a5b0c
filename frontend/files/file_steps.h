// The file system steps of replace_file, one implementation per system: the POSIX calls, or the
// Windows ANSI calls (so that every step reads a name in the same code page).
#pragma once

#include <string>

namespace brantic::core {

enum class NewFile { created, exists, failed };

// What a name stands for on the disk.
enum class PathKind { missing, file, folder, other };

// Follows symbolic links; other: a device, a pipe, or a name that cannot be looked at.
PathKind path_kind(const std::string& path);

// A folder in which this user may make no new file, or (POSIX) that no one may write: it has no
// write permission at all. On Windows, where a folder's read-only mark does not stop writing,
// never.
bool is_read_only_folder(const std::string& folder);

// Creates path, which must not exist yet, holding text; on POSIX readable by its owner alone
// until keep_attributes has given it its final mode. exists: a file or folder of that name is
// already there. failed: anything else; nothing is left behind.
NewFile write_new_file(const std::string& path, const std::string& text);
using NewFileWriter = NewFile (*)(const std::string& path, const std::string& text);

// The file that writing to path changes: on POSIX the end of a chain of symbolic links (which
// need not exist yet); elsewhere path itself.
std::string final_target(const std::string& path);

// An existing file that this user may not write, or (POSIX) that no one may: it has no write
// permission at all. On Windows, its read-only mark.
bool is_read_only_file(const std::string& path);

// Gives replacement what it needs to take original's place (POSIX): original's permission bits,
// owner and group, as far as this user may set them; the default mode for new files when there
// is no original. Nothing on Windows.
void keep_attributes(const std::string& original, const std::string& replacement);

// Renames from to to, replacing a file that is there.
bool move_over(const std::string& from, const std::string& to);

// Truncates and writes an existing file; never creates one.
bool write_existing_file(const std::string& path, const std::string& text);

void remove_file(const std::string& path);

}  // namespace brantic::core
