// The call's texts are compared with play, route and defence codes in every rule of a play.
// std::string == char array calls strlen and an out-of-line compare; against a string_view the
// sizes are checked first and the bytes compared inline.
#pragma once

#include <cstddef>
#include <string_view>

namespace zentor {

template <std::size_t N>
constexpr std::string_view CodeView(const char (&code)[N]) {
  return std::string_view(code, N - 1);
}

}  // namespace zentor
