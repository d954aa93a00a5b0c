#include "engine/solver/solver_table.h"

#include <sys/mman.h>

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

SolverTable::SolverTable(std::size_t bytes)
    : count_(prime_entries(bytes)), reciprocal_(1.0 / static_cast<double>(count_)) {
  void* m = mmap(nullptr, count_ * sizeof(TableEntry), PROT_READ | PROT_WRITE,
                 MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  madvise(m, count_ * sizeof(TableEntry), MADV_HUGEPAGE);
  entries_ = static_cast<TableEntry*>(m);
}
SolverTable::~SolverTable() {
  munmap(entries_, count_ * sizeof(TableEntry));
}
void SolverTable::prefetch(PositionKey key) const {
  __builtin_prefetch(&slot(key));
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
  std::memset(entries_, 0, count_ * sizeof(TableEntry));
}

}  // namespace brantic::solver
