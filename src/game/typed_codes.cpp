/*
 * Decodes a typed pair of keys by arithmetic on its characters alone; only the count of kicking
 * choices reads a league setting. Both sides' decoders refuse any length but two, pass a pair that
 * isn't all digits to the shared platoon decoder, and read two digits as a group and an offset
 * within it. A pair that fits no group comes back as a default TypedCode, whose kind is None.
 */
#include "game/typed_codes.h"

#include "model/league_state.h"

namespace zentor {
namespace {

bool Digit(char c) {
  return c >= '0' && c <= '9';
}

TypedCode PlatoonCode(std::string_view code) {
  if (code.size() == 2 && IsPlatoonKey(code[0]) && code[1] >= '1' && code[1] <= '7')
    return {TypedKind::Platoon, code[1] - '0'};
  return {};
}

}  // namespace

bool IsPlatoonKey(char key) {
  return key == 'P' || key == kSecondPlatoonKey;
}

bool StartsTypedCode(char key) {
  return Digit(key) || IsPlatoonKey(key);
}

TypedCode OffenseTypedCode(std::string_view code) {
  if (code.size() != 2) return {};
  if (!Digit(code[0]) || !Digit(code[1])) return PlatoonCode(code);
  const Long group = code[0] - '0';
  const Long d = code[1] - '0';
  const auto play = [](Long number) { return TypedCode{TypedKind::Play, number}; };
  switch (group) {
    case 0:
      return {TypedKind::Option, d};
    case 1:
      if (d <= 6) return play(1 + d);
      break;
    case 2:
      if (d <= 7) return play(8 + d);
      break;
    case 3:
      if (d <= 6) return play(15 + d);
      break;
    case 4:
      if (d <= 7) return play(22 + d);
      // This code stands apart from its group's run 22..29. Group 6 steps over the same number:
      // "62" gives play 37 and "63" gives play 39.
      if (d == 8) return play(38);
      break;
    case 5:
      if (d <= 5) return play(30 + d);
      break;
    case 6:
      if (d >= 1 && d <= 2) return play(35 + d);
      if (d >= 3 && d <= 6) return play(36 + d);
      break;
    case 7:
      return play(41 + d);
    case 8:
      if (d <= 1) return play(51 + d);
      if (d == 8) return {TypedKind::Punt, 0};
      break;
    case 9:
      if (d == 9) return {TypedKind::FieldGoal, 0};
      break;
    default:
      break;
  }
  return {};
}

TypedCode DefenseTypedCode(std::string_view code) {
  if (code.size() != 2) return {};
  if (!Digit(code[0]) || !Digit(code[1])) return PlatoonCode(code);
  const Long group = code[0] - '0';
  const Long d = code[1] - '0';
  if (group == 0) return {TypedKind::Option, d};
  // The number keeps its tens here, so "93" gives option 93 while "03" gives option 3; "90" is no
  // code.
  if (group == 9 && d >= 1) return {TypedKind::Option, 90 + d};
  if (group == 8 && d >= 1 && d <= 8) return {TypedKind::Blitz, d};
  return {};
}

Long KickingChoices(std::string_view phase) {
  if (phase == "EXTRAPOINT") return State().settings.TwoPointRule == "YES" ? 2 : 1;
  if (phase == "KICKOFF") return 4;
  if (phase == "KICKRETURN") return 2;
  if (phase == "PUNT") return 5;
  if (phase == "PUNTRETURN") return 4;
  if (phase == "FIELDGOAL") return 5;
  if (phase == "FIELDGOALRETURN") return 4;
  return 0;
}

}  // namespace zentor
