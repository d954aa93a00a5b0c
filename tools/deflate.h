// A zlib stream compressed with deflate's fixed Huffman codes and LZ77 matches: no match for a
// tuned compressor, but the board's background shrinks to a fraction, with no library needed.
#pragma once

#include <cstdint>
#include <vector>

namespace brantic {

// The zlib stream's check of the uncompressed data.
std::uint32_t adler32(const std::vector<std::uint8_t>& data);

std::vector<std::uint8_t> zlib_deflate(const std::vector<std::uint8_t>& data);

}  // namespace brantic
