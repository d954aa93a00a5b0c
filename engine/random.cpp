/*
 * Advances a per-thread 32-bit state by a multiply and an add that wrap on overflow.
 */
#include "engine/random.h"

namespace brantic {

namespace {
constexpr std::uint32_t START_STATE = 1;
thread_local std::uint32_t rand_state = START_STATE;
}  // namespace

int engine_rand() {
  rand_state = rand_state * 214013u + 2531011u;
  // From state 1 the next state is 2745024, which gives 41.
  return static_cast<int>((rand_state >> 16) & 0x7fff);
}

void engine_srand(std::uint32_t state) {
  rand_state = state;
}

void engine_rand_restart() {
  rand_state = START_STATE;
}

}  // namespace brantic
