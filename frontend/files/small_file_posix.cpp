/*
 * Reads a small file through POSIX calls, testing its kind and size by name and again on the open
 * handle. kind_of serves both tests, with read meaning that nothing speaks against reading;
 * read_all then collects the bytes. Text is handed back only with the result read.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "frontend/files/small_file.h"

namespace brantic::core {

namespace {

SmallFileResult kind_of(const struct stat& status) {
  if (S_ISDIR(status.st_mode)) return SmallFileResult::folder;
  if (!S_ISREG(status.st_mode)) return SmallFileResult::not_regular;
  if (status.st_size > static_cast<off_t>(SMALL_FILE_LIMIT)) return SmallFileResult::too_large;
  return SmallFileResult::read;
}

SmallFileResult read_all(int file, std::string& text) {
  char buffer[4096];
  for (;;) {
    const ssize_t count = ::read(file, buffer, sizeof buffer);
    // A signal broke in before any byte came, so the read is simply repeated.
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return SmallFileResult::cannot_read;
    if (count == 0) return SmallFileResult::read;
    text.append(buffer, static_cast<std::size_t>(count));
    // The size tested before may be out of date if the file is growing, so the bytes that really
    // came are counted too.
    if (text.size() > SMALL_FILE_LIMIT) return SmallFileResult::too_large;
  }
}

}  // namespace

SmallFile read_small_file(const std::string& path) {
  SmallFile file;
  struct stat status;
  // Looked at before opening, since opening a pipe or a device can wait or have effects.
  if (::stat(path.c_str(), &status) != 0) {
    // ENOTDIR means that a part of the path used as a folder is something else, so no such file
    // can exist.
    file.result = errno == ENOENT || errno == ENOTDIR ? SmallFileResult::missing
                  : errno == ENAMETOOLONG             ? SmallFileResult::path_too_long
                                                      : SmallFileResult::cannot_open;
    return file;
  }
  file.result = kind_of(status);
  if (file.result != SmallFileResult::read) return file;
  // Non-blocking and checked again on the open file: the name may have been replaced meanwhile.
  const int handle = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (handle < 0) {
    file.result = errno == ENOENT ? SmallFileResult::missing : SmallFileResult::cannot_open;
    return file;
  }
  file.result = ::fstat(handle, &status) == 0 ? kind_of(status) : SmallFileResult::cannot_read;
  if (file.result == SmallFileResult::read) file.result = read_all(handle, file.text);
  ::close(handle);
  // A read that broke off or passed the limit leaves a part of the file in text, which must not
  // pass for the whole.
  if (file.result != SmallFileResult::read) file.text.clear();
  return file;
}

}  // namespace brantic::core
