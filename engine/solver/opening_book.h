// The opening book: the exact value of every position up to a few stones, read from a file.
//
// File format (all numbers little-endian):
//   bytes  0..7   magic "BRNTBOOK"
//   bytes  8..11  version, 1
//   bytes 12..15  depth K: the book holds every position with 0..K stones and no four
//   bytes 16..19  count: how many positions that is (one per mirror pair)
//   bytes 20..23  checksum: CRC-32 (the zip polynomial) of the value bytes
//   bytes 24..    count value bytes, one per position, in ascending order of the positions'
//                 canonical keys (solver_position.h): the signed distance in moves, both
//                 sides counted, to the four that ends the game under perfect play, positive
//                 when the side to move wins, negative when it loses, 0 for a draw.
// The positions themselves are not stored: the reader enumerates them again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/solver/solver_position.h"

namespace brantic::solver {

constexpr char BOOK_MAGIC[8] = {'B', 'R', 'N', 'T', 'B', 'O', 'O', 'K'};
constexpr std::uint32_t BOOK_VERSION = 1;
constexpr std::size_t BOOK_HEADER_BYTES = 24;
// Deeper books would take the reader too long to enumerate.
constexpr int MAX_BOOK_DEPTH = 12;
// How many positions a book of each depth holds. A header is checked against it before the
// positions are enumerated, which takes seconds at the deepest.
constexpr std::uint32_t BOOK_POSITION_COUNTS[MAX_BOOK_DEPTH + 1] = {
    1, 5, 30, 151, 719, 2863, 11094, 38203, 129498, 399029, 1208493, 3356580, 9188816};

struct OpeningBook {
  int depth = -1;                      // K; -1: an empty book that knows nothing
  std::vector<PositionKey> keys;       // canonical keys, ascending
  std::vector<std::int8_t> distances;  // signed distances, as in the file
};

// The score (solver_position.h) of a position the book holds; nothing when it has more stones
// than the book's depth.
std::optional<int> book_score(const OpeningBook& book, const SolverPosition& position);

enum class BookStatus { missing, loaded, refused };

struct BookLoad {
  BookStatus status;
  std::string reason;  // refused: one line saying why
  OpeningBook book;    // empty unless loaded
};

BookLoad load_opening_book(const std::string& path);
BookLoad load_opening_book(const std::uint8_t* data, std::size_t size);
// What load_opening_book would say of the file, its book left empty: the file is read and
// checked, but the positions, which take most of a load's time, are not enumerated.
BookLoad check_opening_book(const std::string& path);

// The file's bytes for the depth and the distances given in ascending key order.
std::vector<std::uint8_t> opening_book_bytes(int depth, const std::vector<std::int8_t>& distances);

std::uint32_t crc32(const std::uint8_t* data, std::size_t size);

}  // namespace brantic::solver
