#include "engine/large_pages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "engine/eval_cache.h"
#include "engine/transposition_table.h"

namespace brantic {
namespace {

bool aligned(const void* p) {
  return reinterpret_cast<std::uintptr_t>(p) % TABLE_ALIGNMENT == 0;
}

TEST(LargePages, BlocksAreZeroedAlignedAndWritableToTheEnd) {
  for (const std::size_t bytes :
       {std::size_t{1}, std::size_t{4096} + 8, EVAL_CACHE_BYTES, TT_BYTES}) {
    auto* block = static_cast<unsigned char*>(allocate_table_memory(bytes));
    ASSERT_TRUE(aligned(block)) << bytes;
    EXPECT_TRUE(std::all_of(block, block + bytes, [](unsigned char b) { return b == 0; })) << bytes;
    block[0] = block[bytes - 1] = 0xff;
  }
}

// A probe's window starts at any slot: with the base on a cache line it spans at most two lines.
TEST(LargePages, TablesStartOnACacheLine) {
  EXPECT_TRUE(aligned(transposition_table));
  EXPECT_TRUE(aligned(eval_cache));
}

}  // namespace
}  // namespace brantic
