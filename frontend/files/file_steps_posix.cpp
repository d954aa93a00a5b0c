#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "frontend/files/file_steps.h"

namespace brantic::core {

namespace {

bool write_all(int file, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t written = ::write(file, text.data() + done, text.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    done += static_cast<std::size_t>(written);
  }
  return true;
}

// Writes and closes; false if either failed.
bool write_and_close(int file, const std::string& text) {
  const bool written = write_all(file, text);
  return ::close(file) == 0 && written;
}

}  // namespace

NewFile write_new_file(const std::string& path, const std::string& text) {
  const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (file < 0) return errno == EEXIST ? NewFile::exists : NewFile::failed;
  if (write_and_close(file, text)) return NewFile::created;
  ::unlink(path.c_str());
  return NewFile::failed;
}

bool is_read_only_file(const std::string& path) {
  struct stat status;
  return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
         !(status.st_mode & S_IWUSR);
}

bool move_over(const std::string& from, const std::string& to) {
  return std::rename(from.c_str(), to.c_str()) == 0;
}

bool write_existing_file(const std::string& path, const std::string& text) {
  const int file = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  return file >= 0 && write_and_close(file, text);
}

void remove_file(const std::string& path) {
  ::unlink(path.c_str());
}

}  // namespace brantic::core
