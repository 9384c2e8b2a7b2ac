/*
 * Turns the game state into the clock dialog's texts and decides which buttons appear. The button
 * tests rest on HumanCoachesHere, which in an internet game relies on SideCoachedHere. Nothing
 * here changes the state.
 */
#include "game/clock_dialog.h"

#include "model/arith.h"
#include "model/league_state.h"

namespace zentor {
namespace {

constexpr const char* kOrdinals[] = {"", "1st", "2nd", "3rd", "4th"};
constexpr char kQuarterPrefix[] = "Quarter: ";
constexpr char kTimeoutPrefix[] = "Timeout ";
constexpr char kTimeoutSuffix[] = " left)";

}  // namespace

std::string ClockDownText() {
  const GameState& g = State().game;
  // A down outside 1 to 4 is printed as a plain number, which keeps the table index in range.
  const std::string ordinal = g.Down >= 1 && g.Down <= 4 ? kOrdinals[g.Down] : NumText(g.Down);
  return ordinal + " " + " and" + Str(static_cast<long>(g.YardsToGo));
}

std::string ClockQuarterText() {
  return kQuarterPrefix + NumText(State().game.Quarter);
}

std::string ClockTimeText() {
  const Long clock = State().game.GameClock;
  // A clock of 65 gives 1 minute and 5 seconds, and the added zero makes it " 1:05".
  const Long seconds = clock % 60;
  return Str(static_cast<long>(clock / 60)) + ":" + (seconds < 10 ? "0" : "") + NumText(seconds);
}

std::string ClockTimeoutCaption(Long side) {
  const LeagueState& s = State();
  return kTimeoutPrefix + Trim(s.slots.TeamRec[side].City.str()) + "(" + NumText(s.game.TimeoutsLeft[side]) +
         kTimeoutSuffix;
}

Long SideCoachedHere() {
  const NetState& n = State().net;
  if (n.NetGameFlag == "Y") return n.NetRemoteSide;
  if (n.InternetClient == "Y") return n.NetLocalSide;
  return 0;
}

bool HumanCoachesHere(Long side) {
  const LeagueState& s = State();
  if (s.game.CoachTypes[side] == "C") return false;
  const bool internet = s.net.NetGameFlag == "Y" || s.net.InternetClient == "Y";
  // Outside an internet game SideCoachedHere returns 0, which matches neither side, so that case
  // is settled first.
  return !internet || SideCoachedHere() == side;
}

bool ClockTimeoutShown(Long side) {
  return HumanCoachesHere(side) && State().game.TimeoutsLeft[side] > 0;
}

bool ClockOffenceButtonsShown() {
  return HumanCoachesHere(State().game.OffenseTeam);
}

bool ClockTimeoutAsks(Long side) {
  const GameState& g = State().game;
  // Exactly 30 seconds does not ask; 29 does.
  return side == g.OffenseTeam && g.GameClock < 30;
}

std::string ClockTimeoutChoice(Long side, bool stop_now) {
  if (stop_now) return side == 1 ? "8" : "9";
  return side == 1 ? "1" : "2";
}

}  // namespace zentor
