// The engine's linear congruential generator; each thread has its own state, starting at 1.
#pragma once

#include <cstdint>

namespace brantic {

// Next draw, 0..32767.
int engine_rand();

// Restarts the calling thread's generator at the given state.
void engine_srand(std::uint32_t state);

// Restarts the calling thread's generator where a new thread's starts.
void engine_rand_restart();

}  // namespace brantic
