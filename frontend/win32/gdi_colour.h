// The core's colours as GDI takes them.
#pragma once

#include <windows.h>

#include "frontend/board/strip_layout.h"

namespace brantic::win32 {

inline COLORREF colour_ref(core::Rgb rgb) {
  return RGB(rgb.red, rgb.green, rgb.blue);
}

}  // namespace brantic::win32
