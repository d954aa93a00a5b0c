/*
 * Reads integers from a stream with peek and get alone, so the character that ends a number stays
 * there for the next read. read_int takes the sign and the prefix, then leaves the digits to
 * read_digits in the base found.
 */
#include "frontend/files/number_reader.h"

#include <climits>

namespace brantic::core {

namespace {

int digit_value(int c, int base) {
  int value = -1;
  if (c >= '0' && c <= '9') value = c - '0';
  if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
  if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
  return value < base ? value : -1;
}

bool is_space(int c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Reads the digits of this base; the count of digits read, the magnitude clamped just beyond int.
int read_digits(std::istream& in, int base, long long& magnitude) {
  // One more than INT_MAX, so that -2147483648 is still exact. Clamping after each digit keeps the
  // next product far inside long long.
  constexpr long long CAP = static_cast<long long>(INT_MAX) + 1;
  int digits = 0;
  for (int value = digit_value(in.peek(), base); value >= 0; value = digit_value(in.peek(), base)) {
    in.get();
    magnitude = magnitude * base + value;
    if (magnitude > CAP) magnitude = CAP;
    ++digits;
  }
  return digits;
}

}  // namespace

void skip_white_space(std::istream& in) {
  while (is_space(in.peek())) in.get();
}

std::optional<int> read_int(std::istream& in) {
  skip_white_space(in);
  bool negative = false;
  if (in.peek() == '+' || in.peek() == '-') negative = in.get() == '-';
  long long magnitude = 0;
  // The 0 is itself a number, so no further digit is needed: "0x" gives 0, and "09" gives 0 with
  // the 9 left unread.
  if (in.peek() == '0') {
    in.get();
    if (in.peek() == 'x' || in.peek() == 'X') {
      in.get();
      read_digits(in, 16, magnitude);
    } else {
      read_digits(in, 8, magnitude);
    }
  } else if (read_digits(in, 10, magnitude) == 0) {
    return std::nullopt;
  }
  const long long value = negative ? -magnitude : magnitude;
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

}  // namespace brantic::core
