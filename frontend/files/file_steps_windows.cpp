/*
 * Carries out, in Win32 calls, the file-system steps that replace_file puts together to swap a
 * file for a new one or write it in place. Both writers hand their open handle to write_and_close,
 * which closes it whether or not the writing worked. Links, read-only folders and old attributes
 * are not looked at: those three steps do nothing.
 */
#include <windows.h>

#include "frontend/files/file_steps.h"

namespace brantic::core {

namespace {

// Writes and closes; false if either failed.
bool write_and_close(HANDLE file, const std::string& text) {
  std::size_t done = 0;
  bool written = true;
  while (written && done < text.size()) {
    DWORD count = 0;
    // A write may take fewer bytes than asked, so the next one goes on from done. Success with no
    // bytes counts as a failure, or the loop would never end.
    written = WriteFile(file, text.data() + done, static_cast<DWORD>(text.size() - done), &count,
                        nullptr) &&
              count > 0;
    done += count;
  }
  return CloseHandle(file) && written;
}

}  // namespace

NewFile write_new_file(const std::string& path, const std::string& text) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    // After exists, replace_file tries another name; after failed, it turns to writing in place.
    return error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS ? NewFile::exists
                                                                       : NewFile::failed;
  }
  if (write_and_close(file, text)) return NewFile::created;
  // The half-written file is removed. It was opened without sharing, so it must be closed before
  // this, as write_and_close has done.
  DeleteFileA(path.c_str());
  return NewFile::failed;
}

std::string final_target(const std::string& path) {
  return path;
}

bool is_read_only_file(const std::string& path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY) &&
         (attributes & FILE_ATTRIBUTE_READONLY);
}

PathKind path_kind(const std::string& path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    const DWORD error = GetLastError();
    // Another error, such as a refused access, does not prove that the name is free.
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? PathKind::missing
                                                                          : PathKind::other;
  }
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) return PathKind::folder;
  return attributes & FILE_ATTRIBUTE_DEVICE ? PathKind::other : PathKind::file;
}

bool is_read_only_folder(const std::string&) {
  return false;
}

void keep_attributes(const std::string&, const std::string&) {}

bool move_over(const std::string& from, const std::string& to) {
  return MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
}

bool write_existing_file(const std::string& path, const std::string& text) {
  // Opening already empties the file, so a write that fails later leaves it short; a missing file
  // is not created.
  HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, TRUNCATE_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  return file != INVALID_HANDLE_VALUE && write_and_close(file, text);
}

void remove_file(const std::string& path) {
  DeleteFileA(path.c_str());
}

}  // namespace brantic::core
