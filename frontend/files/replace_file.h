// Writes a whole small file so that the old one stays intact if the program dies half-way.
#pragma once

#include <string>

#include "frontend/files/file_steps.h"

namespace brantic::core {

enum class ReplaceResult { replaced, read_only, failed };

// Writes text to a new file of a unique name beside path, as long as path's own name, then
// moves it over path. Where no new file can be made there, an existing path is written in
// place instead. A read-only path is left alone. On failure path is unchanged (unless the
// write in place failed half-way) and no temporary file is left. write_new is the step that
// makes the new file; tests replace it.
ReplaceResult replace_file(const std::string& path, const std::string& text,
                           NewFileWriter write_new = write_new_file);

}  // namespace brantic::core
