// The Open and Save dialogs for game files.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace brantic::win32 {

// The chosen path, or nothing when the dialog was cancelled.
std::optional<std::string> choose_game_to_open(HINSTANCE instance);

// As above; asks before an existing file is replaced.
std::optional<std::string> choose_game_to_save(HINSTANCE instance);

}  // namespace brantic::win32
