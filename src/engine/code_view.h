// The call's texts are compared with play, route and defence codes in every rule of a play.
// std::string == char array calls strlen and an out-of-line compare; against a string_view the
// sizes are checked first and the bytes compared inline.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zentor {

template <std::size_t N>
constexpr std::string_view CodeView(const char (&code)[N]) {
  return std::string_view(code, N - 1);
}

// Sets a one-letter mark ("Y", "N" ...) of the play. One that is a letter already is overwritten
// in place: assigning a literal goes through the string's general replace, and a play sets
// dozens of marks.
inline void SetMark(std::string& mark, char letter) {
  if (mark.size() == 1)
    mark[0] = letter;
  else
    mark.assign(1, letter);
}

}  // namespace zentor
