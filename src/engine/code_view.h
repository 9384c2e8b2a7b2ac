// The call's texts are compared with play, route and defence codes in every rule of a play.
// std::string == char array calls strlen and an out-of-line compare; against a string_view the
// sizes are checked first and the bytes compared inline.
#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace zentor {

template <std::size_t N>
constexpr std::string_view CodeView(const char (&code)[N]) {
  return std::string_view(code, N - 1);
}

// Whether a call's text is the code. The sizes are compared, then the bytes as one equality that
// the compiler writes out in place for a code of known length; string_view's == goes through its
// three-way compare, which the long play rules call out of line.
inline bool IsText(std::string_view text, std::string_view code) {
  return text.size() == code.size() && std::memcmp(text.data(), code.data(), code.size()) == 0;
}

// Sets a code of the game state ("NORMAL", "OFFENSE" ...). The same codes are set on every
// pass of the snap loop and most are set already or hold one of the same length, which is
// overwritten in place: assigning goes through the string's general replace.
inline void SetCode(std::string& text, std::string_view code) {
  if (text.size() == code.size())
    std::char_traits<char>::move(text.data(), code.data(), code.size());
  else
    text.assign(code);
}

// Whether a one-letter mark holds the letter: mark == "Y" in place (in the long play rules the
// string's == is not always inlined, and then goes out of line to memcmp).
inline bool IsMark(std::string_view mark, char letter) {
  return mark.size() == 1 && mark[0] == letter;
}
// SetCode for a one-letter mark ("Y", "N" ...), of which a play sets dozens. The letter goes
// by value: passed to SetCode as a view of one letter, the marks measured slower.
inline void SetMark(std::string& mark, char letter) {
  if (mark.size() == 1)
    mark[0] = letter;
  else
    mark.assign(1, letter);
}
// SetMark for several marks at once. Unrolled: a loop over a list of the marks' addresses
// first builds that list on the stack on every call.
template <class... Marks>
inline void SetMarks(char letter, Marks&... marks) {
  (SetMark(marks, letter), ...);
}

}  // namespace zentor
