// The learn file "vx.lrn": 20-byte little-endian records of decided positions, appended only.
#pragma once

#include <array>
#include <cstdint>

#include "engine/position.h"

namespace brantic {

inline constexpr const char* LEARN_FILE = "vx.lrn";
constexpr int LEARN_RECORD_SIZE = 20;

struct LearnRecord {
  Bitboard yellow;
  Bitboard red;
  std::int32_t value;
};

// The record's bytes in file order: yellow, red, value, each little-endian.
std::array<unsigned char, LEARN_RECORD_SIZE> encode_learn_record(const LearnRecord& record);

// Nothing in a quiet search (search_options.h).
void learn_append(const Position& pos, int value);

}  // namespace brantic
