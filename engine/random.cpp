#include "engine/random.h"

namespace brantic {

namespace {
thread_local std::uint32_t rand_state = 1;
}

int engine_rand() {
  rand_state = rand_state * 214013u + 2531011u;
  return static_cast<int>((rand_state >> 16) & 0x7fff);
}

void engine_srand(std::uint32_t state) {
  rand_state = state;
}

}  // namespace brantic
