#include "engine/solver/solver_table.h"

#include <cstring>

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

SolverTable::SolverTable(std::size_t bytes) : entries_(prime_entries(bytes)) {}

TableBound SolverTable::get(PositionKey key) const {
  const TableEntry& e = entries_[key % entries_.size()];
  const auto low = static_cast<std::uint32_t>(key);
  std::uint32_t stored;
  std::memcpy(&stored, e.key_low, sizeof stored);
  if (e.bound == 0 || stored != low) return {TableBound::None, 0};
  if (e.bound <= SCORE_SPAN) return {TableBound::Upper, e.bound - 1 + MIN_SCORE};
  return {TableBound::Lower, e.bound - 1 - SCORE_SPAN + MIN_SCORE};
}

void SolverTable::put(PositionKey key, TableBound bound) {
  TableEntry& e = entries_[key % entries_.size()];
  const auto low = static_cast<std::uint32_t>(key);
  std::memcpy(e.key_low, &low, sizeof low);
  const int code = bound.score - MIN_SCORE + 1;
  e.bound = static_cast<std::uint8_t>(bound.kind == TableBound::Upper ? code : code + SCORE_SPAN);
}

void SolverTable::clear() {
  std::memset(entries_.data(), 0, entries_.size() * sizeof(TableEntry));
}

}  // namespace brantic::solver
