// Colour tables for the images stored with 8 or 4 bits per pixel.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/image.h"

namespace brantic {

// 256 colours for the image: the exact colours listed in keep first, then the most used
// colours of the image (grouped at 5 bits per channel), the rest black.
std::vector<Rgb> popular_palette(const Image& image, const std::vector<Rgb>& keep);

// The 16 colours of the standard VGA palette.
std::vector<Rgb> vga_palette();

// Index of the palette entry nearest to the colour.
std::uint8_t nearest_index(const std::vector<Rgb>& palette, Rgb colour);

}  // namespace brantic
