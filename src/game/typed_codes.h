// The codes a human coach types into the play list: two keys in the offence's and the
// defence's calls, one digit in the player and kicking choices.
#pragma once

#include <string_view>

#include "model/types.h"

namespace zentor {

// The second letter that starts a platoon code, beside "P", and the second time-out key.
inline constexpr char kSecondPlatoonKey = '*';
inline constexpr char kSecondTimeoutKey = '/';

enum class TypedKind {
  None,       // not a code: the typing starts over
  Play,       // a play number for ApplyCalledPlay
  Option,     // an option code for TogglePlayOptions
  Blitz,      // the blitz list's line 1..8
  Platoon,    // platoon 1..7
  Punt,       // the offence punts
  FieldGoal,  // the offence lines up for a field goal
};
struct TypedCode {
  TypedKind kind = TypedKind::None;
  Long number = 0;
};

// Whether a key may start a two-key code: a digit, "P" or the second platoon letter.
bool StartsTypedCode(char key);
bool IsPlatoonKey(char key);

// The offence's two-key codes: the first digit picks a group of plays, the second is added to
// the group's base, so the codes are the numbers printed on the play buttons; "x0" is the
// group's random play. "00".."09" are the options, "88" the punt, "99" the field goal.
TypedCode OffenseTypedCode(std::string_view code);
// The defence's two-key codes: options "00".."09" and "91".."99", blitz lines "81".."88" and
// the platoons.
TypedCode DefenseTypedCode(std::string_view code);
// The highest digit a kicking phase takes (0 for a phase that takes none).
Long KickingChoices(std::string_view phase);

}  // namespace zentor
