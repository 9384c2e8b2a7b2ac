/*
 * Supplies the small shared steps of kicking plays, working on the one global LeagueState and
 * keeping nothing of its own. A play empties its text buffer first, adds lines as it unfolds, then
 * shows them and sends them to an internet peer. Points must be added before a scoring line is
 * built with the score, because that line reads the running totals.
 */
#include "engine/kicking_play_steps.h"

#include <array>
#include <string_view>

#include "engine/code_view.h"
#include "engine/field_players.h"
#include "engine/formation_roles.h"
#include "engine/play_lines.h"
#include "exchange/net_services.h"
#include "game/game_screen_services.h"
#include "model/arith.h"
#include "model/league_state.h"
#include "model/random.h"
#include "presentation/presentation_services.h"

namespace zentor::kicking {

using namespace std::string_view_literals;

namespace {
// The visitor's score of 0 as a scoring line shows it.
constexpr char kZeroScore[] = " 0";
}  // namespace

bool Shown() {
  return !IsMark(State().game.NoShowFlag, 'Y');
}

bool NetGame() {
  return IsMark(State().net.NetGameFlag, 'Y');
}

void ClearPlayText() {
  LeagueState& s = State();
  s.text.PlayTextCount = 0;
  ClearPlayTextLines();
  s.play.SoundKinds.clear();
  s.play.TextLineSpotFlags.clear();
  for (long line = 0; line <= 25; ++line) s.play.TextLineBallSpot[line] = 999;
}

long AddLine(const std::string& text) {
  AddPlayTextLine(text);
  return State().text.PlayTextCount;
}

// Walks the ends and the texts in step: with ends {2, 10}, a draw of 3 passes 2 and takes the
// second text. A draw above the last end gets the last text, and an empty list gives an empty
// view.
std::string_view Wording(long r, std::initializer_list<long> ends,
                         std::initializer_list<std::string_view> texts) {
  auto text = texts.begin();
  for (long end : ends) {
    if (text == texts.end()) break;
    if (r <= end) return *text;
    ++text;
  }
  return texts.size() > 0 ? *(texts.end() - 1) : std::string_view();
}

void RemarkPeerAndShow() {
  LeagueState& s = State();
  if (IsMark(s.play.PenaltyOnPlay, 'Y') && Shown()) PlacePenaltyRemark();
  if (NetGame()) Net().IntSendPlayByPlay();
  SetMark(s.net.PbpReviewMode, 'N');
  if (Shown()) Presentation().ShowPlayByPlay();
}

void MarkPlayed(long player, long side) {
  if (player <= 0) return;
  StatsOf(player, side, 3).GamesPlayed = 1;
}

void AddTackle(long player, long side) {
  if (player <= 0) return;
  Byte& tackles = StatsOf(player, side, 3).Tackles;
  // Stopping at 250 keeps the Byte from wrapping round; the played mark is still set at the cap.
  if (tackles < 250) tackles = static_cast<Byte>(tackles + 1);
  MarkPlayed(player, side);
}

void AddPoints(long side, long points) {
  GameState& g = State().game;
  g.Score[side] += points;
  g.PeriodPoints(g.Quarter, side) += points;
}

void AddScoringLine(const std::string& line) {
  GameState& g = State().game;
  // The count goes up first, so the summary lines are numbered from 1.
  g.ScoringCount += 1;
  g.ScoringSummary[g.ScoringCount] = line;
}

std::string WithScoreAtColumn75(const std::string& line) {
  const GameState& g = State().game;
  // Side 1 is the visitor and side 2 the home team: 7 to 14 ends the line as " 7-14".
  const std::string visitor = g.Score[1] == 0 ? std::string(kZeroScore) : PadLeft(NumText(g.Score[1]), 2);
  return PadRight(line, 74).substr(0, 74) + " " + visitor + "-" + NumText(g.Score[2]);
}

std::string QuarterText() {
  return NumText(State().game.Quarter);
}

std::string Abbreviation(long side) {
  return TrimRight(State().slots.TeamRec[side].Abbreviation.str());
}

std::string City(long side) {
  return TrimRight(State().slots.TeamRec[side].City.str());
}

void DrawFakePassTarget(long die) {
  LeagueState& s = State();
  const long side = s.game.OffenseTeam;
  bool possible = false;
  // Two receptions are the least that can beat the lowest draw of 1, so without such a player the
  // loop below must stop after one pass.
  for (long player = 1; player <= 60; ++player)
    if (StatsOf(player, side, 1).Receptions >= 2) possible = true;
  do {
    s.play.BallCarrier = RandomNumber(60);
  } while (!(StatsOf(s.play.BallCarrier, side, 1).Receptions > RandomNumber(die)) && possible);
}

void SendSpecialResult(long p1, long s1, long p2, long s2, long p3, long s3, long p4, long s4, long p5,
                       long s5) {
  if (!NetGame()) return;
  const std::array<SpecialParticipant, 5> participants = {{{p1, s1}, {p2, s2}, {p3, s3}, {p4, s4}, {p5, s5}}};
  Net().IntSendSpecialResult(participants);
  GameScreen().Pause(0.25);
}

}  // namespace zentor::kicking
