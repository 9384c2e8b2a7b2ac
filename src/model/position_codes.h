// Position codes of the player records whose text is this system's own choice (the others,
// "QB", "RB", "DE", "CB", "K-P" ..., are written as they stand).
#pragma once

#include <cstddef>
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

// A player who plays linebacker or safety.
inline constexpr char LbDbPositionCode[] = "LB-S";
// A special-teams player: kicker, punter and returner alike.
inline constexpr char SpecialistPositionCode[] = "K-R";
// The returner code of older player files; loading a team turns it into "RET".
inline constexpr char LegacyReturnerCode[] = "R";
// The offensive-line code of older player files; loading turns it into "OL".
inline constexpr char LegacyOffLineCode[] = "LINE";

}  // namespace zentor
