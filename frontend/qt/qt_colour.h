// The shared layouts' colours as Qt's.
#pragma once

#include <QColor>

#include "frontend/board/strip_layout.h"

namespace brantic::qt {

inline QColor qt_colour(core::Rgb rgb) {
  return QColor(rgb.red, rgb.green, rgb.blue);
}

}  // namespace brantic::qt
