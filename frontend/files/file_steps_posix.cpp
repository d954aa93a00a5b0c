#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <sstream>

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

// As the system resolves names; a longer chain of links fails with ELOOP there too.
constexpr int MAX_LINKS = 40;
constexpr mode_t PERMISSION_BITS = 07777;
constexpr mode_t NEW_FILE_MODE = 0666;
constexpr mode_t DEFAULT_UMASK = 022;

// The link's own text, or nothing when path is not a symbolic link.
bool read_link(const std::string& path, std::string& text) {
  struct stat status;
  if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return false;
  std::string buffer(static_cast<std::size_t>(status.st_size) + 1, '\0');
  const ssize_t length = ::readlink(path.c_str(), buffer.data(), buffer.size());
  if (length <= 0 || static_cast<std::size_t>(length) >= buffer.size()) return false;
  text = buffer.substr(0, static_cast<std::size_t>(length));
  return true;
}

// A relative link is read from the folder that holds it.
std::string link_target(const std::string& link, const std::string& text) {
  if (text.front() == '/') return text;
  const std::size_t slash = link.rfind('/');
  return slash == std::string::npos ? text : link.substr(0, slash + 1) + text;
}

// The process's umask, read without changing it (umask() would change it for every thread).
mode_t current_umask() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("Umask:", 0) != 0) continue;
    unsigned mask = DEFAULT_UMASK;
    std::istringstream(line.substr(6)) >> std::oct >> mask;
    return static_cast<mode_t>(mask);
  }
  return DEFAULT_UMASK;
}

}  // namespace

NewFile write_new_file(const std::string& path, const std::string& text) {
  const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (file < 0) return errno == EEXIST ? NewFile::exists : NewFile::failed;
  if (write_and_close(file, text)) return NewFile::created;
  ::unlink(path.c_str());
  return NewFile::failed;
}

std::string final_target(const std::string& path) {
  std::string target = path;
  std::string text;
  for (int link = 0; link < MAX_LINKS && read_link(target, text); ++link) {
    target = link_target(target, text);
  }
  return target;
}

bool is_read_only_file(const std::string& path) {
  struct stat status;
  if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return false;
  // The superuser may write anything, but a file without any write permission is still kept.
  const bool nobody_writes = !(status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH));
  return nobody_writes || ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0;
}

PathKind path_kind(const std::string& path) {
  struct stat status;
  if (::stat(path.c_str(), &status) != 0) {
    return errno == ENOENT || errno == ENOTDIR ? PathKind::missing : PathKind::other;
  }
  if (S_ISDIR(status.st_mode)) return PathKind::folder;
  return S_ISREG(status.st_mode) ? PathKind::file : PathKind::other;
}

bool is_read_only_folder(const std::string& folder) {
  struct stat status;
  if (::stat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) return false;
  // As with files: the superuser may write anywhere, but a folder no one may write is kept.
  const bool nobody_writes = !(status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH));
  return nobody_writes || ::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0;
}

void keep_attributes(const std::string& original, const std::string& replacement) {
  struct stat status;
  if (::stat(original.c_str(), &status) != 0) {
    ::chmod(replacement.c_str(), NEW_FILE_MODE & ~current_umask());
    return;
  }
  // The owner first: only the superuser may give a file away. A member of the group may still
  // give it the group. Permission bits last, since a change of owner clears set-id bits.
  if (::chown(replacement.c_str(), status.st_uid, status.st_gid) != 0) {
    ::chown(replacement.c_str(), static_cast<uid_t>(-1), status.st_gid);
  }
  ::chmod(replacement.c_str(), status.st_mode & PERMISSION_BITS);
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
