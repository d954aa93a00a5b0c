// Checks a BMP file held in memory before its header and pixels are handed to GDI.
#pragma once

#include <cstddef>
#include <cstdint>

namespace brantic::win32 {

// True when the data is a BMP file whose size field equals its size and whose info header
// (40 bytes or larger, such as the V4 and V5 headers), colour masks, colour table, colour
// profile and pixel rows all lie inside the data.
bool bmp_data_ok(const std::uint8_t* data, std::size_t size);

// Byte offset of the pixel rows (the file header's offset field); only for data that passed.
std::uint32_t bmp_pixel_offset(const std::uint8_t* data);

}  // namespace brantic::win32
