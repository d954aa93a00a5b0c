#include "engine/solver/opening_book.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/solver/position_enumeration.h"

namespace brantic::solver {

namespace {

// Assembled byte by byte, so neither the machine's byte order nor the alignment of p matters; four
// bytes must be readable.
std::uint32_t read_u32(const std::uint8_t* p) {
  return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 |
         std::uint32_t{p[3]} << 24;
}

void append_u32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

BookLoad refused(std::string reason) {
  return {BookStatus::refused, std::move(reason), {}};
}

}  // namespace

std::uint32_t crc32(const std::uint8_t* data, std::size_t size) {
  std::uint32_t crc = 0xffffffffu;
  for (std::size_t i = 0; i < size; ++i) {
    crc ^= data[i];
    // The mask is all ones when the low bit is set and zero otherwise, which applies the
    // polynomial without a branch.
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

std::optional<int> book_score(const OpeningBook& book, const SolverPosition& position) {
  if (position.stones > book.depth) return std::nullopt;
  const PositionKey key = canonical_key(position);
  const auto it = std::lower_bound(book.keys.begin(), book.keys.end(), key);
  // A position within the depth can still be absent, for example one that already holds a four.
  if (it == book.keys.end() || *it != key) return std::nullopt;
  const int distance = book.distances[static_cast<std::size_t>(it - book.keys.begin())];
  // The sign can be dropped because parity carries it: a stored -2 at one stone becomes 2, which
  // is even, so the score is -((42 - 1 - 2) / 2 + 1) = -20.
  return score_from_distance(distance < 0 ? -distance : distance, position.stones);
}

namespace {

// Why the bytes are no book; nothing when they are one.
std::optional<std::string> refusal(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return "empty file";
  if (size < BOOK_HEADER_BYTES) return "truncated header";
  if (std::memcmp(data, BOOK_MAGIC, sizeof BOOK_MAGIC) != 0) return "not a book file";
  const std::uint32_t version = read_u32(data + 8);
  if (version != BOOK_VERSION)
    return "version " + std::to_string(version) + ", expected " + std::to_string(BOOK_VERSION);
  const std::uint32_t depth = read_u32(data + 12);
  if (depth > MAX_BOOK_DEPTH) return "depth " + std::to_string(depth) + " out of range";
  const std::uint32_t count = read_u32(data + 16);
  if (count != BOOK_POSITION_COUNTS[depth])
    return "count " + std::to_string(count) + " does not match depth " + std::to_string(depth);
  const std::size_t values = size - BOOK_HEADER_BYTES;
  if (values < count) return "truncated values";
  if (values > count) return "bytes after the values";
  if (crc32(data + BOOK_HEADER_BYTES, values) != read_u32(data + 20)) return "checksum mismatch";
  return std::nullopt;
}

// The file's bytes into bytes; else the load's outcome, missing or refused.
std::optional<BookLoad> read_book_file(const std::string& path, std::vector<std::uint8_t>& bytes) {
  // A folder opens like a file, and the library throws at its first read; a named pipe or a
  // device would block the open or never end.
  std::error_code error;
  const auto status = std::filesystem::status(path, error);
  if (std::filesystem::is_directory(status)) return refused("a folder, not a file");
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
    return refused("not a regular file");
  std::ifstream file(path, std::ios::binary);
  if (!file) return BookLoad{BookStatus::missing, {}, {}};
  try {
    bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  } catch (const std::ios_base::failure&) {
    return refused("read error");
  }
  if (file.bad()) return refused("read error");
  return std::nullopt;
}

}  // namespace

BookLoad load_opening_book(const std::uint8_t* data, std::size_t size) {
  if (const std::optional<std::string> why = refusal(data, size)) return refused(*why);
  const std::uint32_t depth = read_u32(data + 12);
  const std::uint32_t count = read_u32(data + 16);
  BookLoad load{BookStatus::loaded, {}, {}};
  load.book.keys = positions_up_to(static_cast<int>(depth));
  load.book.depth = static_cast<int>(depth);
  load.book.distances.resize(count);
  std::memcpy(load.book.distances.data(), data + BOOK_HEADER_BYTES, count);
  return load;
}

BookLoad load_opening_book(const std::string& path) {
  std::vector<std::uint8_t> bytes;
  if (std::optional<BookLoad> failed = read_book_file(path, bytes)) return std::move(*failed);
  return load_opening_book(bytes.data(), bytes.size());
}

BookLoad check_opening_book(const std::string& path) {
  std::vector<std::uint8_t> bytes;
  if (std::optional<BookLoad> failed = read_book_file(path, bytes)) return std::move(*failed);
  if (const std::optional<std::string> why = refusal(bytes.data(), bytes.size()))
    return refused(*why);
  return {BookStatus::loaded, {}, {}};
}

// The loader refuses the result unless distances has exactly BOOK_POSITION_COUNTS[depth] entries.
std::vector<std::uint8_t> opening_book_bytes(int depth, const std::vector<std::int8_t>& distances) {
  std::vector<std::uint8_t> out(BOOK_MAGIC, BOOK_MAGIC + sizeof BOOK_MAGIC);
  append_u32(out, BOOK_VERSION);
  append_u32(out, static_cast<std::uint32_t>(depth));
  append_u32(out, static_cast<std::uint32_t>(distances.size()));
  const auto* values = reinterpret_cast<const std::uint8_t*>(distances.data());
  append_u32(out, crc32(values, distances.size()));
  out.insert(out.end(), values, values + distances.size());
  return out;
}

}  // namespace brantic::solver
