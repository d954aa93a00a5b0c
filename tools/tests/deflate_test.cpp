/*
 * Compresses inputs with zlib_deflate, unpacks them with a small decoder of its own and compares
 * the result, the checksum and the size. Inflater.run walks the stream bit by bit, turning
 * literals and matches back into bytes, while trailer reads the stored Adler-32 from the end, to
 * be held against a separately computed one. The inputs range from empty to random, each with a
 * limit on its compressed size.
 */
#include "tools/deflate.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>

namespace brantic {
namespace {

using Bytes = std::vector<std::uint8_t>;

// An inflater for the blocks zlib_deflate writes (fixed Huffman codes), written from the
// format's description.
class Inflater {
 public:
  // Keeps a reference, so the stream must outlive the inflater; a temporary would be gone before
  // run.
  explicit Inflater(const Bytes& stream) : in_(stream) {}

  Bytes run() {
    EXPECT_EQ((in_[0] * 256 + in_[1]) % 31, 0);  // the zlib header's check
    // Positions count bits, so this skips the two header bytes.
    at_ = 16;
    Bytes out;
    // Each block opens with one bit that marks the last block and two bits for its type, where 1
    // means fixed codes.
    for (bool last = false; !last;) {
      last = bits(1);
      EXPECT_EQ(bits(2), 1u);
      for (int symbol = next_symbol(); symbol != 256; symbol = next_symbol()) {
        if (symbol < 256) {
          out.push_back(static_cast<std::uint8_t>(symbol));
          continue;
        }
        static constexpr std::array<int, 29> base = {3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                                     15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                                     67, 83, 99, 115, 131, 163, 195, 227, 258};
        static constexpr std::array<int, 29> extra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                      2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
        // Symbols from 257 stand for lengths: 266 gives l = 9, so base 13 and one extra bit, a
        // length of 13 or 14.
        const int l = symbol - 257;
        const int length = base[l] + static_cast<int>(bits(extra[l]));
        const int d = static_cast<int>(code(5));
        const int d_extra = d < 4 ? 0 : d / 2 - 1;
        // Above 3, codes come in pairs that share a number of extra bits. Code 4 starts at 5 and
        // code 5 at 7, with one extra bit each; code 29 starts at 24577 and its 13 extra bits
        // reach 32768.
        const int d_base = d < 4 ? d + 1 : (2 + d % 2) << d_extra | 1;
        const int distance = d_base + static_cast<int>(bits(d_extra));
        EXPECT_LE(static_cast<std::size_t>(distance), out.size());
        // EXPECT_LE lets the test go on, and the copy below would then index before the start of
        // out.
        if (static_cast<std::size_t>(distance) > out.size()) return out;
        // Goes byte by byte because a match may overlap its own output: distance 1 repeats the
        // last byte length times.
        for (int i = 0; i < length; ++i) out.push_back(out[out.size() - distance]);
      }
    }
    return out;
  }

  // The Adler-32 after the last block.
  std::uint32_t trailer() const {
    const std::size_t end = in_.size();
    return static_cast<std::uint32_t>(in_[end - 4]) << 24 | in_[end - 3] << 16 | in_[end - 2] << 8 |
           in_[end - 1];
  }

 private:
  std::uint32_t bit() {
    const std::uint32_t b = (in_[at_ / 8] >> (at_ % 8)) & 1;
    ++at_;
    return b;
  }
  // Plain numbers arrive lowest bit first, unlike the Huffman codes read by code, which arrive
  // highest bit first. A count of 0 reads nothing and gives 0.
  std::uint32_t bits(int count) {
    std::uint32_t v = 0;
    for (int i = 0; i < count; ++i) v |= bit() << i;
    return v;
  }
  std::uint32_t code(int length) {
    std::uint32_t v = 0;
    for (int i = 0; i < length; ++i) v = v << 1 | bit();
    return v;
  }
  // Fixed codes have 7, 8 or 9 bits, told apart by value as bits are added. The letter 'a' (97) is
  // sent as 0x91: its first seven bits, 0x48, are above 0x17, so an eighth is read, and 0x91 -
  // 0x30 = 97.
  int next_symbol() {
    std::uint32_t v = code(7);
    if (v <= 0x17) return static_cast<int>(v) + 256;
    v = v << 1 | bit();
    if (v >= 0x30 && v <= 0xbf) return static_cast<int>(v) - 0x30;
    if (v >= 0xc0 && v <= 0xc7) return static_cast<int>(v) - 0xc0 + 280;
    v = v << 1 | bit();
    return static_cast<int>(v) - 0x190 + 144;
  }

  const Bytes& in_;
  std::size_t at_ = 0;
};

std::uint32_t adler32(const Bytes& data) {
  std::uint32_t a = 1, b = 0;
  for (std::uint8_t byte : data) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  return b << 16 | a;
}

// The fixed seed gives the same bytes in each run, so a failure can be repeated.
Bytes random_bytes(std::size_t size) {
  std::mt19937 random(7);
  Bytes data(size);
  for (auto& byte : data) byte = static_cast<std::uint8_t>(random());
  return data;
}

Bytes repeated(const std::string& unit, std::size_t size) {
  Bytes data;
  while (data.size() < size) data.push_back(unit[data.size() % unit.size()]);
  return data;
}

struct DeflateCase {
  const char* name;
  Bytes data;
  double largest_ratio;  // compressed size over the input's, at most
};

class DeflateRoundTrip : public ::testing::TestWithParam<DeflateCase> {};

TEST_P(DeflateRoundTrip, InflatesToTheInputWithItsChecksum) {
  const DeflateCase& c = GetParam();
  const Bytes stream = zlib_deflate(c.data);
  Inflater inflater(stream);
  EXPECT_EQ(inflater.run(), c.data);
  EXPECT_EQ(inflater.trailer(), adler32(c.data));
  // The 16 bytes allow for the header, block end and checksum, without which the empty input could
  // not meet its limit of 0.
  EXPECT_LE(static_cast<double>(stream.size()), c.largest_ratio * c.data.size() + 16);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, DeflateRoundTrip,
    ::testing::Values(DeflateCase{"empty", {}, 0}, DeflateCase{"one", {42}, 1},
                      // Matches of every length, the longest and ones overlapping themselves.
                      DeflateCase{"runs", repeated("a", 100000), 0.01},
                      DeflateCase{"pattern", repeated("yellow red board ", 200000), 0.02},
                      // Far matches, near the window's end.
                      DeflateCase{"far",
                                  [] {
                                    // The second copy lies 32000 bytes back, just within deflate's
                                    // window of 32768. Missing those matches would leave the
                                    // output larger than the input, far over 0.65.
                                    Bytes block = random_bytes(32000);
                                    Bytes data = block;
                                    data.insert(data.end(), block.begin(), block.end());
                                    return data;
                                  }(),
                                  0.65},
                      // Nothing to match: every byte a literal of 8 or 9 bits.
                      DeflateCase{"random", random_bytes(50000), 1.13}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace brantic
