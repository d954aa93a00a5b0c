// Writes a whole small file so that the old one stays intact if the program dies half-way.
#pragma once

#include <string>

#include "frontend/files/file_steps.h"

namespace brantic::core {

enum class ReplaceResult { replaced, read_only, failed };

// Writes text to a new file of a unique name beside the file path names (through symbolic
// links), as long as that file's own name, gives it the old file's permissions, owner and
// group, then moves it over the old file. Where no new file can be made there, an existing file
// is written in place instead. A read-only file is left alone. On failure the file is unchanged
// (unless the write in place failed half-way) and no temporary file is left. write_new is the
// step that makes the new file; tests replace it.
ReplaceResult replace_file(const std::string& path, const std::string& text,
                           NewFileWriter write_new = write_new_file);

}  // namespace brantic::core
