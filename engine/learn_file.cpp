/*
 * Stores decided positions: learn_append packs both stone sets and the value through
 * encode_learn_record and adds the bytes at the file's end. A quiet search, or a file that cannot
 * be opened, leaves no record and reports nothing.
 */
#include "engine/learn_file.h"

#include <cstdio>

#include "engine/data_folder.h"
#include "engine/search_options.h"

namespace brantic {

namespace {

void put_little_endian(unsigned char* out, std::uint64_t value, int bytes) {
  // Shifting gives the same bytes whatever the host's byte order: 258 over 4 bytes becomes 2, 1,
  // 0, 0.
  for (int i = 0; i < bytes; ++i) out[i] = static_cast<unsigned char>(value >> (8 * i));
}

}  // namespace

std::array<unsigned char, LEARN_RECORD_SIZE> encode_learn_record(const LearnRecord& record) {
  std::array<unsigned char, LEARN_RECORD_SIZE> bytes{};
  put_little_endian(&bytes[0], record.yellow, 8);
  put_little_endian(&bytes[8], record.red, 8);
  put_little_endian(&bytes[16], static_cast<std::uint32_t>(record.value), 4);
  return bytes;
}

void learn_append(const Position& pos, int value) {
  if (search_options.quiet) return;
  std::FILE* file = std::fopen(data_file_path(LEARN_FILE).c_str(), "a+b");
  if (!file) return;
  const auto bytes = encode_learn_record({pos.yellow, pos.red, value});
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
}

}  // namespace brantic
