// Writers for the BMP and ICO files the program loads or is built with.
#pragma once

#include <string>
#include <vector>

#include "tools/image.h"

namespace brantic {

// Uncompressed 24-bit BMP, bottom-up. False if the file could not be written.
bool write_bmp24(const std::string& path, const Image& image);

// 8-bit BMP with a 256-entry palette chosen for the image; the colours in keep are exact.
bool write_bmp8(const std::string& path, const Image& image, const std::vector<Rgb>& keep);

// Icon file with one 16-colour image; pixels where opaque is false are transparent.
bool write_ico4(const std::string& path, const Image& image, const std::vector<bool>& opaque);

}  // namespace brantic
