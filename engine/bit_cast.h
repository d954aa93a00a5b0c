// The bits of a value as another type of the same size. The libc++ of the browser build has no
// std::bit_cast yet, so this calls the compilers' builtin that std::bit_cast is made of.
#pragma once

namespace brantic {

template <typename To, typename From>
constexpr To bit_cast_of(const From& from) {
  static_assert(sizeof(To) == sizeof(From));
  return __builtin_bit_cast(To, from);
}

}  // namespace brantic
