// Memory for the big hot tables: one zeroed block, on large pages where the system gives them.
#pragma once

#include <cstddef>

namespace brantic {

// The alignment every block has at least: a cache line.
constexpr std::size_t TABLE_ALIGNMENT = 64;

// A zero-filled block of the given size, aligned to TABLE_ALIGNMENT or more, that lives until the
// process ends. Throws std::bad_alloc when no memory is left.
void* allocate_table_memory(std::size_t bytes);

// Asks the system to back a block not yet written with large pages, where it gives them; the
// parts of the block outside whole large pages keep ordinary ones.
void advise_large_pages(void* block, std::size_t bytes);

}  // namespace brantic
