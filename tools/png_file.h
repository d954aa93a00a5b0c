// A writer for the PNG icons of the desktop entry.
#pragma once

#include <string>
#include <vector>

#include "tools/image.h"

namespace brantic {

// How the pixel rows are packed: unfiltered in stored deflate blocks, which every PNG reader
// accepts, or filtered row by row and compressed, for files that travel.
enum class PngPacking { stored, compressed };

// 8-bit RGBA PNG; pixels where opaque is false are fully transparent. False if it could not be
// written.
bool write_png(const std::string& path, const Image& image, const std::vector<bool>& opaque,
               PngPacking packing = PngPacking::stored);

// The image resampled to size x size by averaging the covered source area, with its opacity:
// a pixel is opaque when at least half of the area it covers is.
struct ScaledIcon {
  Image image;
  std::vector<bool> opaque;
};
ScaledIcon scale_icon(const Image& image, const std::vector<bool>& opaque, int size);

}  // namespace brantic
