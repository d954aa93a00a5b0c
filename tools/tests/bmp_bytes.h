// Reading whole files and the little-endian fields of BMP headers in tests.
#pragma once

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace brantic {

// A file that can't be opened gives an empty vector, not an error, so callers that index the
// result should check its size first.
inline std::vector<std::uint8_t> read_file(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The top byte is widened before its shift, since 0x80 or more shifted by 24 would reach the sign
// bit of an int. Offset + 3 must lie inside data.
inline std::uint32_t field32(const std::vector<std::uint8_t>& data, std::size_t offset) {
  return data[offset] | data[offset + 1] << 8 | data[offset + 2] << 16 |
         static_cast<std::uint32_t>(data[offset + 3]) << 24;
}

inline std::uint16_t field16(const std::vector<std::uint8_t>& data, std::size_t offset) {
  return static_cast<std::uint16_t>(data[offset] | data[offset + 1] << 8);
}

inline void set32(std::vector<std::uint8_t>& data, std::size_t offset, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) data[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

}  // namespace brantic
