/*
 * Reads a small file through Win32 calls: the attributes sort out missing names and folders, then
 * the open handle shows whether a disk file is behind the name. read_all tests the size and
 * collects the bytes, and the handle is closed on either outcome.
 */
#include <windows.h>

#include "frontend/files/small_file.h"

namespace brantic::core {

namespace {

SmallFileResult open_failure(DWORD error) {
  if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) {
    return SmallFileResult::missing;
  }
  return error == ERROR_FILENAME_EXCED_RANGE ? SmallFileResult::path_too_long
                                             : SmallFileResult::cannot_open;
}

SmallFileResult read_all(HANDLE file, std::string& text) {
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file, &size)) return SmallFileResult::cannot_read;
  if (size.QuadPart > static_cast<LONGLONG>(SMALL_FILE_LIMIT)) return SmallFileResult::too_large;
  char buffer[4096];
  for (;;) {
    DWORD count = 0;
    if (!ReadFile(file, buffer, sizeof buffer, &count, nullptr))
      return SmallFileResult::cannot_read;
    if (count == 0) return SmallFileResult::read;
    text.append(buffer, count);
    // Other programs may write to the file while it is open here, so it can outgrow the size
    // tested above.
    if (text.size() > SMALL_FILE_LIMIT) return SmallFileResult::too_large;
  }
}

}  // namespace

SmallFile read_small_file(const std::string& path) {
  SmallFile file;
  const DWORD attributes = GetFileAttributesA(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    file.result = open_failure(GetLastError());
    return file;
  }
  // Tested before opening, because CreateFileA refuses a folder when opened with these flags, and
  // the result would then be cannot_open.
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
    file.result = SmallFileResult::folder;
    return file;
  }
  // Sharing for reading and writing lets the file be opened while another program has it open for
  // writing, if that program shares it too.
  HANDLE handle = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    file.result = open_failure(GetLastError());
    return file;
  }
  // A device or a pipe behind the name is never read.
  file.result = GetFileType(handle) == FILE_TYPE_DISK ? read_all(handle, file.text)
                                                      : SmallFileResult::not_regular;
  CloseHandle(handle);
  if (file.result != SmallFileResult::read) file.text.clear();
  return file;
}

}  // namespace brantic::core
