#include "frontend/win32/bmp_check.h"

namespace brantic::win32 {

namespace {

constexpr std::size_t FILE_HEADER_SIZE = 14;
constexpr std::uint32_t INFO_HEADER_SIZE = 40;
// From this size on (the V4 and V5 headers) the colour masks are fields of the header.
constexpr std::uint32_t V4_HEADER_SIZE = 108;
constexpr std::uint32_t V5_HEADER_SIZE = 124;
constexpr std::uint32_t UNCOMPRESSED = 0;
constexpr std::uint32_t BIT_FIELDS = 3;
// Colour spaces of a V5 header whose profile (a file name or the profile itself) lies in the data.
constexpr std::uint32_t PROFILE_LINKED = 0x4c494e4b;    // 'LINK'
constexpr std::uint32_t PROFILE_EMBEDDED = 0x4d424544;  // 'MBED'

std::uint32_t read32(const std::uint8_t* p) {
  return p[0] | p[1] << 8 | p[2] << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

std::uint16_t read16(const std::uint8_t* p) {
  return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

bool supported_depth(std::uint16_t bits) {
  return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

// Four-byte entries that GDI reads after the info header: the three colour masks of a smaller
// header with bit fields, or the colour table.
std::uint64_t entries_after_header(std::uint32_t header_size, std::uint16_t bits,
                                   std::uint32_t used, std::uint32_t compression) {
  if (compression == BIT_FIELDS) return header_size < V4_HEADER_SIZE ? 3 : 0;
  if (bits > 8) return used;
  return used != 0 ? used : std::uint64_t{1} << bits;
}

// A V5 header may point at a colour profile; it must lie inside the data.
bool profile_inside(const std::uint8_t* info, std::uint32_t header_size, std::size_t info_size) {
  if (header_size < V5_HEADER_SIZE) return true;
  const std::uint32_t colour_space = read32(info + 56);
  if (colour_space != PROFILE_LINKED && colour_space != PROFILE_EMBEDDED) return true;
  return std::uint64_t{read32(info + 112)} + read32(info + 116) <= info_size;
}

}  // namespace

bool bmp_data_ok(const std::uint8_t* data, std::size_t size) {
  if (size < FILE_HEADER_SIZE + INFO_HEADER_SIZE) return false;
  if (data[0] != 'B' || data[1] != 'M' || read32(data + 2) != size) return false;

  const std::uint8_t* info = data + FILE_HEADER_SIZE;
  const std::uint32_t header_size = read32(info);
  const auto width = static_cast<std::int32_t>(read32(info + 4));
  const auto height = static_cast<std::int32_t>(read32(info + 8));
  const std::uint16_t planes = read16(info + 12);
  const std::uint16_t bits = read16(info + 14);
  const std::uint32_t compression = read32(info + 16);
  const std::uint32_t used = read32(info + 32);
  if (header_size < INFO_HEADER_SIZE || header_size > size - FILE_HEADER_SIZE) return false;
  if (width <= 0 || height == 0 || height == INT32_MIN || planes != 1) return false;
  if (!supported_depth(bits)) return false;
  if (compression != UNCOMPRESSED && !(compression == BIT_FIELDS && (bits == 16 || bits == 32))) {
    return false;
  }

  if (!profile_inside(info, header_size, size - FILE_HEADER_SIZE)) return false;

  const std::uint64_t table_end = FILE_HEADER_SIZE + std::uint64_t{header_size} +
                                  4 * entries_after_header(header_size, bits, used, compression);
  const std::uint64_t offset = read32(data + 10);
  const std::uint64_t stride =
      (std::uint64_t{static_cast<std::uint32_t>(width)} * bits + 31) / 32 * 4;
  const std::uint64_t rows = height < 0 ? -std::int64_t{height} : height;
  return table_end <= size && offset >= table_end && offset + stride * rows <= size;
}

std::uint32_t bmp_pixel_offset(const std::uint8_t* data) {
  return read32(data + 10);
}

}  // namespace brantic::win32
