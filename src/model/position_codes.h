// Position codes of the player records whose text is this system's own choice (the others,
// "QB", "RB", "DE", "CB", "K-P" ..., are written as they stand).
#pragma once

namespace zentor {

// A player who plays linebacker or safety.
inline constexpr char LbDbPositionCode[] = "LB-S";
// A special-teams player: kicker, punter and returner alike.
inline constexpr char SpecialistPositionCode[] = "SPEC";
// The returner code of older player files; loading a team turns it into "RET".
inline constexpr char LegacyReturnerCode[] = "R";
// The offensive-line code of older player files; loading turns it into "OL".
inline constexpr char LegacyOffLineCode[] = "LINE";

}  // namespace zentor
