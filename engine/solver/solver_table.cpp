#include "engine/solver/solver_table.h"

#include <cstring>

#include "engine/large_pages.h"

namespace brantic::solver {

namespace {

constexpr std::size_t MIN_ENTRIES = std::size_t{1} << 17;

bool is_prime(std::size_t n) {
  if (n < 2) return false;
  for (std::size_t d = 2; d * d <= n; ++d)
    if (n % d == 0) return false;
  return true;
}

// The largest prime that fits the bytes given, never below the size that keeps hits exact.
std::size_t prime_entries(std::size_t bytes) {
  std::size_t n = bytes / sizeof(TableEntry);
  while (n > MIN_ENTRIES && !is_prime(n)) --n;
  if (n <= MIN_ENTRIES) {
    n = MIN_ENTRIES + 1;
    while (!is_prime(n)) ++n;
  }
  return n;
}

}  // namespace

// The entries are left unwritten until the advice is given, so that they fault in as large pages.
SolverTable::SolverTable(std::size_t most_bytes)
    : count_(static_cast<std::int64_t>(prime_entries(most_bytes))),
      reciprocal_(1.0 / static_cast<double>(count_)),
      entries_(new TableEntry[count_]) {
  advise_large_pages(entries_.get(), bytes());
  clear();
}

void SolverTable::prefetch(PositionKey key) const {
#if defined(__GNUC__)
  __builtin_prefetch(&slot(key));
#endif
}

TableBound SolverTable::get(PositionKey key) const {
  const TableEntry& e = slot(key);
  const auto low = static_cast<std::uint32_t>(key);
  std::uint32_t stored;
  std::memcpy(&stored, e.key_low, sizeof stored);
  if (e.bound == 0 || stored != low) return {TableBound::None, 0};
  if (e.bound <= SCORE_SPAN) return {TableBound::Upper, e.bound - 1 + MIN_SCORE};
  return {TableBound::Lower, e.bound - 1 - SCORE_SPAN + MIN_SCORE};
}

void SolverTable::put(PositionKey key, TableBound bound) {
  TableEntry& e = slot(key);
  const auto low = static_cast<std::uint32_t>(key);
  std::memcpy(e.key_low, &low, sizeof low);
  const int code = bound.score - MIN_SCORE + 1;
  e.bound = static_cast<std::uint8_t>(bound.kind == TableBound::Upper ? code : code + SCORE_SPAN);
}

void SolverTable::clear() {
  std::memset(entries_.get(), 0, bytes());
}

}  // namespace brantic::solver
