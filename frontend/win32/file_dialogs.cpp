#include "frontend/win32/file_dialogs.h"

#include <commdlg.h>

namespace brantic::win32 {

namespace {

// One entry per pair; the patterns begin with a blank.
constexpr char OPEN_FILTER[] = "Brantic games *.vx\0 *.vx\0";
constexpr char SAVE_FILTER[] = "Brantic games *.vx\0 *.vx\0 all files *.*\0 *.*\0";

// A path of MAX_PATH characters, each up to three bytes in the UTF-8 code page.
constexpr DWORD PATH_BYTES = 3 * MAX_PATH;

OPENFILENAMEA dialog_settings(HINSTANCE instance, const char* filter, char* path) {
  OPENFILENAMEA settings{};
  settings.lStructSize = OPENFILENAME_SIZE_VERSION_400A;
  settings.hInstance = instance;
  settings.lpstrFilter = filter;
  settings.lpstrFile = path;
  settings.nMaxFile = PATH_BYTES;
  // The current directory goes back where it was when the dialog closes; the program's own
  // files do not depend on it (their folder is fixed at start).
  settings.Flags = OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
  return settings;
}

}  // namespace

std::optional<std::string> choose_game_to_open(HINSTANCE instance) {
  char path[PATH_BYTES] = "";
  OPENFILENAMEA settings = dialog_settings(instance, OPEN_FILTER, path);
  if (!GetOpenFileNameA(&settings)) return std::nullopt;
  return std::string(path);
}

std::optional<std::string> choose_game_to_save(HINSTANCE instance) {
  char path[PATH_BYTES] = "";
  OPENFILENAMEA settings = dialog_settings(instance, SAVE_FILTER, path);
  // Replacing a file the user may still want needs a confirmation.
  settings.Flags |= OFN_OVERWRITEPROMPT;
  if (!GetSaveFileNameA(&settings)) return std::nullopt;
  return std::string(path);
}

}  // namespace brantic::win32
