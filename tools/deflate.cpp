/*
 * Packs bytes into a zlib stream made of a two-byte header, one block of fixed Huffman codes and a
 * checksum of the input. zlib_deflate walks the input once, looks for earlier copies of what comes
 * next, and sends literals and matches through put_symbol and put_match to the BitWriter. Earlier
 * positions are found by a hash of three bytes: head holds the newest position for a hash, and
 * previous links each position to the one before it. Positions must be inserted in ascending order
 * for these chains to run backwards.
 */
#include "tools/deflate.h"

#include <algorithm>
#include <array>

namespace brantic {

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr int WINDOW = 32768;
constexpr int MIN_MATCH = 3;
constexpr int MAX_MATCH = 258;
// Bounds the time spent on repetitive data, at the price of sometimes missing a longer match.
constexpr int MAX_CHAIN = 64;
constexpr int HASH_BITS = 15;
constexpr int END_OF_BLOCK = 256;

// Entry l is the shortest length of symbol 257 + l, and LENGTH_EXTRA[l] is the number of bits that
// pick a length above it. The two distance tables pair up in the same way.
constexpr std::array<int, 29> LENGTH_BASE = {3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                             15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                             67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, 29> LENGTH_EXTRA = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                              2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<int, 30> DISTANCE_BASE = {
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<int, 30> DISTANCE_EXTRA = {0, 0, 0,  0,  1,  1,  2,  2,  3,  3,
                                                4, 4, 5,  5,  6,  6,  7,  7,  8,  8,
                                                9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// Bits go out from the least significant end of each byte; Huffman codes most significant bit
// first.
class BitWriter {
 public:
  explicit BitWriter(Bytes& out) : out_(out) {}
  void bits(std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i) bit((value >> i) & 1);
  }
  void code(std::uint32_t value, int length) {
    for (int i = length - 1; i >= 0; --i) bit((value >> i) & 1);
  }
  // Also pads the last byte: bits not yet used stay zero. With no bits pending it adds nothing.
  void flush() {
    if (used_) out_.push_back(current_);
    current_ = 0;
    used_ = 0;
  }

 private:
  void bit(std::uint32_t b) {
    current_ |= static_cast<std::uint8_t>(b << used_);
    if (++used_ == 8) flush();
  }
  Bytes& out_;
  std::uint8_t current_ = 0;
  int used_ = 0;
};

// The fixed literal/length code of deflate's block type 1.
void put_symbol(BitWriter& out, int symbol) {
  if (symbol < 144) return out.code(0x30 + symbol, 8);
  if (symbol < 256) return out.code(0x190 + symbol - 144, 9);
  if (symbol < 280) return out.code(symbol - 256, 7);
  out.code(0xc0 + symbol - 280, 8);
}

void put_match(BitWriter& out, int length, int distance) {
  // Finds the last base not above the length. Length 20 gives l = 12 with base 19, so symbol 269
  // goes out, then 1 in two extra bits.
  const int l = static_cast<int>(std::upper_bound(LENGTH_BASE.begin(), LENGTH_BASE.end(), length) -
                                 LENGTH_BASE.begin()) -
                1;
  put_symbol(out, 257 + l);
  out.bits(length - LENGTH_BASE[l], LENGTH_EXTRA[l]);
  const int d =
      static_cast<int>(std::upper_bound(DISTANCE_BASE.begin(), DISTANCE_BASE.end(), distance) -
                       DISTANCE_BASE.begin()) -
      1;
  // In a fixed block distance codes are plain five-bit numbers, outside the literal/length code.
  out.code(d, 5);
  out.bits(distance - DISTANCE_BASE[d], DISTANCE_EXTRA[d]);
}

std::uint32_t hash_at(const Bytes& data, std::size_t at) {
  // Reads three bytes, so callers first check that at + MIN_MATCH fits in the data.
  const std::uint32_t v = data[at] | data[at + 1] << 8 | data[at + 2] << 16;
  return (v * 2654435761u) >> (32 - HASH_BITS);
}

}  // namespace

std::uint32_t adler32(const std::vector<std::uint8_t>& data) {
  std::uint32_t a = 1, b = 0;
  for (std::uint8_t byte : data) {
    // Reducing at every byte keeps both sums below 65521, so they fit the two halves of the
    // result. Empty data gives 1.
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  return b << 16 | a;
}

Bytes zlib_deflate(const Bytes& data) {
  // Deflate with a 32 KB window; the second byte makes the pair, read as 30721, a multiple of 31
  // as zlib demands.
  Bytes out = {0x78, 0x01};
  BitWriter writer(out);
  writer.bits(1, 1);  // the last block
  writer.bits(1, 2);  // fixed Huffman codes
  std::vector<int> head(1 << HASH_BITS, -1);
  std::vector<int> previous(WINDOW, -1);
  const auto insert = [&](std::size_t at) {
    if (at + MIN_MATCH > data.size()) return;
    const std::uint32_t h = hash_at(data, at);
    // The old head has to be saved before it is replaced, or the chain is lost.
    previous[at % WINDOW] = head[h];
    head[h] = static_cast<int>(at);
  };
  std::size_t at = 0;
  while (at < data.size()) {
    int best_length = 0, best_distance = 0;
    if (at + MIN_MATCH <= data.size()) {
      const std::size_t limit = std::min<std::size_t>(MAX_MATCH, data.size() - at);
      int candidate = head[hash_at(data, at)];
      for (int chain = 0; candidate >= 0 && chain < MAX_CHAIN; ++chain) {
        const int distance = static_cast<int>(at) - candidate;
        if (distance > WINDOW - 1) break;
        // The copy may run past at into bytes not yet written: a run of equal bytes matches at
        // distance 1, and a decoder rebuilds it byte by byte.
        std::size_t length = 0;
        while (length < limit && data[candidate + length] == data[at + length]) ++length;
        if (static_cast<int>(length) > best_length) {
          best_length = static_cast<int>(length);
          best_distance = distance;
          if (length == limit) break;
        }
        const int next = previous[candidate % WINDOW];
        if (next >= candidate) break;  // the slot was taken by a newer position
        candidate = next;
      }
    }
    if (best_length >= MIN_MATCH) {
      put_match(writer, best_length, best_distance);
      // Positions inside the match are inserted too, so that later matches can start there.
      for (int i = 0; i < best_length; ++i) insert(at + i);
      at += best_length;
    } else {
      put_symbol(writer, data[at]);
      insert(at);
      ++at;
    }
  }
  put_symbol(writer, END_OF_BLOCK);
  writer.flush();
  const std::uint32_t check = adler32(data);
  // The checksum goes out highest byte first, unlike the bits of the block.
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back((check >> shift) & 0xff);
  return out;
}

}  // namespace brantic
