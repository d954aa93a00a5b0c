/*
 * Fills the line, square and hash key tables and then raises tables_ready. The per-square lists
 * are picked out of line_table, so that table has to be filled first.
 */
#include "engine/tables.h"

#include "engine/random.h"
#include "engine/search_log.h"

namespace brantic {

Bitboard line_table[LINE_COUNT];
SquareLines square_lines[64];
HashKey zobrist_keys[3][64];
std::atomic<int> tables_ready{0};

namespace {

// The four calls give 12 + 12 + 24 + 21 = 69 lines, exactly LINE_COUNT; changing a range would
// leave gaps or write past the array.
void fill_line_table() {
  int index = 0;
  auto add_lines = [&](int first_row, int last_row, int last_column, int step) {
    for (int c = 0; c <= last_column; ++c)
      for (int r = first_row; r <= last_row; ++r) {
        const int s = square_index(c, r);
        line_table[index++] = (Bitboard{1} << s) | (Bitboard{1} << (s + step)) |
                              (Bitboard{1} << (s + 2 * step)) | (Bitboard{1} << (s + 3 * step));
      }
  };
  add_lines(3, 5, 3, 7);  // falling diagonals
  add_lines(0, 2, 3, 9);  // rising diagonals
  add_lines(0, 5, 3, 8);  // horizontals
  add_lines(0, 2, 6, 1);  // verticals
}

// A line without a vertical neighbour of s counts. A vertical line counts when s is its third
// square from the bottom: of squares 0 to 3, just s = 2 passes, as the empty fourth must lie on
// top.
bool line_counts_for_square(Bitboard line, int s) {
  const Bitboard above = Bitboard{1} << (s + 1);
  const Bitboard below = s >= 1 ? Bitboard{1} << (s - 1) : 0;
  const Bitboard two_below = s >= 2 ? Bitboard{1} << (s - 2) : 0;
  if (!(line & above) && !(line & below)) return true;
  return (line & above) && (line & two_below);
}

void fill_square_lines() {
  for (int s = 0; s < 64; ++s) {
    SquareLines& record = square_lines[s];
    record.count = 0;
    if (!((BOARD_MASK >> s) & 1)) continue;
    for (const Bitboard line : line_table)
      if (((line >> s) & 1) && line_counts_for_square(line, s)) record.lines[record.count++] = line;
  }
}

HashKey draw_key() {
  HashKey key = 0;
  for (int shift = 0; shift < 48; shift += 8) key += static_cast<HashKey>(engine_rand()) << shift;
  return key;
}

void fill_zobrist_keys() {
  for (auto& row : zobrist_keys)
    for (HashKey& key : row) key = draw_key();
}

}  // namespace

void init_tables() {
  if (tables_ready.load(std::memory_order_acquire)) return;
  log_reset();
  fill_line_table();
  fill_square_lines();
  fill_zobrist_keys();
  // The release store pairs with the acquire load above: a thread that reads 1 also sees the
  // filled tables.
  tables_ready.store(1, std::memory_order_release);
}

}  // namespace brantic
