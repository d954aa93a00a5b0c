// Writes a whole small file so that the old one stays intact if the program dies half-way.
#pragma once

#include <string>

#include "frontend/files/file_steps.h"

namespace brantic::core {

enum class ReplaceResult {
  replaced,
  read_only,         // the file is read-only
  folder_in_place,   // the name is a folder's
  no_folder,         // the folder it would be in does not exist
  read_only_folder,  // a new file cannot be made in its folder
  failed,            // the system refused the write for another reason
};

// Why the file was not written, in words for the player; empty when it was.
std::string replace_failure_reason(ReplaceResult result);

// Writes text to a new file of a unique name beside the file path names (through symbolic
// links), as long as that file's own name, gives it the old file's permissions, owner and
// group, then moves it over the old file. Where no new file can be made there, an existing file
// is written in place instead. A read-only file is left alone. On failure the file is unchanged
// (unless the write in place failed half-way) and no temporary file is left; a folder that no
// one may write, or where this user may not make files, is not tried when the file is new.
// write_new is the step that makes the new file; tests replace it.
ReplaceResult replace_file(const std::string& path, const std::string& text,
                           NewFileWriter write_new = write_new_file);

}  // namespace brantic::core
