/*
 * Saves text by writing it in full under path plus ".tmp" and then renaming that file over path,
 * which is not touched before the rename.
 */
#include "frontend/replace_file.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace brantic {

namespace {

bool write_whole(const std::string& path, const std::string& text) {
  std::FILE* file = std::fopen(path.c_str(), "w");
  if (!file) return false;
  const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  // Buffered text may reach the disk only at the close, so a failed close counts as a failed
  // write; the file is closed after a short write too.
  const bool closed = std::fclose(file) == 0;
  return written && closed;
}

}  // namespace

bool replace_file(const std::string& path, const std::string& text) {
  const std::string temporary = path + ".tmp";
  if (!write_whole(temporary, text)) {
    std::remove(temporary.c_str());
    return false;
  }
  // Unlike std::rename on Windows, this replaces an existing target there as well.
  std::error_code error;
  std::filesystem::rename(temporary, path, error);
  if (error) {
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}

}  // namespace brantic
