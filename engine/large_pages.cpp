#include "engine/large_pages.h"

#include <cstdint>
#include <new>

#if defined(_WIN32)
#include <windows.h>
#elif defined(__EMSCRIPTEN__)
#include <unistd.h>
#else
#include <sys/mman.h>
#endif

namespace brantic {

namespace {

constexpr std::size_t round_up(std::size_t n, std::size_t step) {
  return (n + step - 1) / step * step;
}

#if defined(_WIN32)

// Large pages need the lock-memory privilege, which the token may hold but not have enabled.
bool enable_lock_memory_privilege() {
  HANDLE token;
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &token))
    return false;
  TOKEN_PRIVILEGES privileges{};
  privileges.PrivilegeCount = 1;
  privileges.Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
  bool enabled =
      LookupPrivilegeValueW(nullptr, L"SeLockMemoryPrivilege", &privileges.Privileges[0].Luid) &&
      AdjustTokenPrivileges(token, FALSE, &privileges, 0, nullptr, nullptr) &&
      GetLastError() == ERROR_SUCCESS;
  CloseHandle(token);
  return enabled;
}

void* allocate_pages(std::size_t bytes) {
  const std::size_t large = GetLargePageMinimum();
  if (large && enable_lock_memory_privilege()) {
    void* block = VirtualAlloc(nullptr, round_up(bytes, large),
                               MEM_RESERVE | MEM_COMMIT | MEM_LARGE_PAGES, PAGE_READWRITE);
    if (block) return block;
  }
  return VirtualAlloc(nullptr, bytes, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
}

#elif defined(__EMSCRIPTEN__)

// The browser's memory comes zeroed, and the heap's allocator never hands memory back below its
// break: memory taken above the break has never been written. Zeroing it instead would touch
// every page of the tables at start, on the page's own thread, as they are made before main().
void* allocate_pages(std::size_t bytes) {
  void* top = sbrk(static_cast<std::intptr_t>(bytes + TABLE_ALIGNMENT));
  if (top == reinterpret_cast<void*>(-1)) return nullptr;
  return reinterpret_cast<void*>(round_up(reinterpret_cast<std::uintptr_t>(top), TABLE_ALIGNMENT));
}

#else

constexpr std::size_t HUGE_PAGE = std::size_t{2} << 20;

// Maps a little more than asked, keeps a huge-page-aligned stretch and asks the kernel to back it
// with huge pages; anonymous pages come zeroed.
void* allocate_pages(std::size_t bytes) {
  const std::size_t length = round_up(bytes, HUGE_PAGE);
  void* mapping =
      mmap(nullptr, length + HUGE_PAGE, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapping == MAP_FAILED) return nullptr;
  const auto start = reinterpret_cast<std::uintptr_t>(mapping);
  auto* block = reinterpret_cast<char*>(round_up(start, HUGE_PAGE));
#if defined(MADV_HUGEPAGE)
  madvise(block, length, MADV_HUGEPAGE);
#endif
  return block;
}

#endif

}  // namespace

void advise_large_pages([[maybe_unused]] void* block, [[maybe_unused]] std::size_t bytes) {
#if !defined(_WIN32) && defined(MADV_HUGEPAGE)
  const auto start = reinterpret_cast<std::uintptr_t>(block);
  const std::uintptr_t first = round_up(start, HUGE_PAGE);
  const std::uintptr_t end = (start + bytes) / HUGE_PAGE * HUGE_PAGE;
  if (first < end) madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
#endif
}

void* allocate_table_memory(std::size_t bytes) {
  void* block = allocate_pages(bytes);
  if (!block) throw std::bad_alloc();
  return block;
}

}  // namespace brantic
