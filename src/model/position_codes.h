// Position codes of the player records whose text is this system's own choice (the others,
// "QB", "RB", "DE", "CB", "K-P" ..., are written as they stand).
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace zentor {

// Whether `code` is one of `codes`. Codes are a few letters tested in the innermost loops of a
// game, so they are compared in place rather than through a library call per code.
inline bool IsCodeIn(std::string_view code, std::initializer_list<std::string_view> codes) {
  for (std::string_view c : codes) {
    if (c.size() != code.size()) continue;
    std::size_t i = 0;
    while (i < c.size() && c[i] == code[i]) ++i;
    if (i == c.size()) return true;
  }
  return false;
}

// A code of at most 8 letters as one number, so that codes compare in one step: its bytes in
// order from the low one. A fixed text field gives its key through FixedText::key() (padding
// drops out); literal codes are "DE"_code. Codes hold no blanks.
using CodeKey = std::uint64_t;

// Matches no code.
inline constexpr CodeKey kNoCodeKey = ~CodeKey{0};

// The key of a code given as text: equal keys for equal text. Text that cannot be a code (longer
// than 8 bytes, or holding a blank or a zero byte) matches no code; empty text is key 0.
constexpr CodeKey KeyOfCode(std::string_view code) {
  if (code.size() > 8) return kNoCodeKey;
  CodeKey key = 0;
  for (std::size_t i = 0; i < code.size(); ++i) {
    const auto c = static_cast<unsigned char>(code[i]);
    if (c == ' ' || c == 0) return kNoCodeKey;
    key |= CodeKey{c} << (8 * i);
  }
  return key;
}

consteval CodeKey operator""_code(const char* text, std::size_t length) {
  const CodeKey key = KeyOfCode(std::string_view(text, length));
  if (key == kNoCodeKey || key == 0) throw "a code is 1 to 8 letters without blanks";
  return key;
}

inline bool IsKeyIn(CodeKey key, std::initializer_list<CodeKey> keys) {
  for (CodeKey k : keys)
    if (k == key) return true;
  return false;
}

// A player who plays linebacker or safety.
inline constexpr char LbDbPositionCode[] = "LB-S";
// A special-teams player: kicker, punter and returner alike.
inline constexpr char SpecialistPositionCode[] = "K-R";
// The returner code of older player files; loading a team turns it into "RET".
inline constexpr char LegacyReturnerCode[] = "R";
inline constexpr CodeKey kLbDbKey = KeyOfCode(LbDbPositionCode);
inline constexpr CodeKey kSpecialistKey = KeyOfCode(SpecialistPositionCode);
inline constexpr CodeKey kLegacyReturnerKey = KeyOfCode(LegacyReturnerCode);
// The offensive-line code of older player files; loading turns it into "OL".
inline constexpr char LegacyOffLineCode[] = "LINE";

}  // namespace zentor
