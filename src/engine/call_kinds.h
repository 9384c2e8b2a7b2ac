// The offence's call read by kind: the run and pass kinds that the team tallies and the players'
// play analysis count, and the play type joined with its route.
#pragma once

#include <string>
#include <string_view>

#include "coach/play_call.h"
#include "engine/code_view.h"
#include "model/league_state.h"

namespace zentor {

// 1 dive, 2 draw, 3 trap, 4 off tackle, 5 sweep, 6 pitch, 7 any other run.
inline long RunKindOf(std::string_view play) {
  using namespace std::string_view_literals;
  if (IsText(play, CodeView(DiveCode))) return 1;
  if (IsText(play, CodeView(DrawCode))) return 2;
  if (IsText(play, "TRAP"sv)) return 3;
  if (IsText(play, "OFFTACKLE"sv)) return 4;
  if (IsText(play, "SWEEP"sv)) return 5;
  if (IsText(play, "PITCH"sv)) return 6;
  return 7;
}

// 1 screen, 2 short, 3 medium, 4 long, 5 bomb, 6 any other pass.
inline long PassDepthOf(std::string_view play) {
  using namespace std::string_view_literals;
  if (IsText(play, "SCREEN"sv)) return 1;
  if (IsText(play, "SHORT"sv)) return 2;
  if (IsText(play, "MEDIUM"sv)) return 3;
  if (IsText(play, "LONG"sv)) return 4;
  if (IsText(play, "BOMB"sv)) return 5;
  return 6;
}

// Whether the call's play type followed by its route is the code; the two are not joined into
// a new text.
inline bool JoinedCallIs(std::string_view code) {
  const std::string& type = State().call.OffensePlayType;
  const std::string& route = State().call.PassModifier;
  return type.size() + route.size() == code.size() && code.substr(0, type.size()) == type &&
         code.substr(type.size()) == route;
}

}  // namespace zentor
