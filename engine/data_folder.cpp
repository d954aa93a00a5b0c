/*
 * Keeps one folder name for the whole process and joins file names to it; until it is set, names
 * come back bare.
 */
#include "engine/data_folder.h"

namespace brantic {

namespace {

std::string data_folder;

}  // namespace

bool is_path_separator(char c) {
#ifdef _WIN32
  return c == '\\' || c == '/' || c == ':';
#else
  return c == '/';
#endif
}

void set_data_folder(const std::string& folder) {
  data_folder = folder;
}

std::string data_file_path(const char* name) {
  return path_in_folder(data_folder, name);
}

std::string path_in_folder(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
#ifdef _WIN32
  constexpr char SEPARATOR = '\\';
#else
  constexpr char SEPARATOR = '/';
#endif
  // A separator already at the end is not doubled: "logs" and "logs/" both lead to "logs/name".
  return is_path_separator(folder.back()) ? folder + name : folder + SEPARATOR + name;
}

}  // namespace brantic
