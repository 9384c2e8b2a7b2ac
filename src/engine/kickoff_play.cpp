/*
 * Plays a kickoff from the opening lines to the booked result, with OffenseTeam as the receivers
 * and DefenseTeam as the kickers. RunKickoff sets up the play and then takes one of three routes:
 * a kick out of bounds, an onside kick, or a kick that comes down to a returner and may be run
 * back. The steps pass their findings on through the shared play and game state, so their order
 * matters: distance, returner, landing, return, booking, end. BallSpot counts the yards to the
 * goal the receivers attack, so 80 is their own 20 and anything above 100 lies in their end zone.
 */
#include "engine/kickoff_play.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "coach/lineups.h"
#include "coach/play_call.h"
#include "engine/code_view.h"
#include "engine/field_players.h"
#include "engine/formation_roles.h"
#include "engine/fumbles.h"
#include "engine/game_clock.h"
#include "engine/game_notices.h"
#include "engine/kick_formulas.h"
#include "engine/kick_results.h"
#include "engine/kicking_play_steps.h"
#include "engine/penalties.h"
#include "engine/periods.h"
#include "engine/play_state.h"
#include "engine/player_finders.h"
#include "exchange/net_services.h"
#include "game/game_screen_services.h"
#include "model/arith.h"
#include "model/game_start.h"
#include "model/league_state.h"
#include "model/random.h"
#include "presentation/presentation_services.h"

namespace zentor {

using namespace std::string_view_literals;
namespace {

using kicking::AddLine;
using kicking::Shown;
using kicking::Wording;

// --- texts ---
constexpr char kOpeningText[] = "Kickoff! ";
constexpr char kFinalLine[] = "The championship game is under way.";
constexpr char kFirstRoundLine[] = "A first-round playoff game.";
constexpr char kLaterRoundLine[] = "A playoff game with a trip to the next round at stake.";
constexpr char kExpectShortKick[] = " are looking for a short kick.";
constexpr char kPauseLine[] = "   ...";
constexpr char kLogKickoff[] = "KO";
constexpr char kLogReturn[] = "Return";
constexpr char kLogOnsideWatch[] = "Onside watch";
constexpr char kOutOfBoundsText[] = " kick out of bounds";
constexpr char kReturnText[] = " ret ";
constexpr char kTouchbackText[] = " touchback";
constexpr char kPenaltyText[] = " penalty ";
constexpr char kFumbleText[] = " fum";
constexpr char kTouchdownText[] = " TD";
constexpr char kReturnTouchdownText[] = " kickoff return";
constexpr char kScoresOn[] = " ";
constexpr char kFumbleReturnText[] = " fumble return";
constexpr char kSafetyText[] = " safety ";

constexpr std::string_view kKickerLines[] = {" kicks off.", " boots it deep.", " sends it away.",
                                             " puts his foot into it.", " kicks it off."};

bool Human(long side) {
  return IsMark(State().game.CoachTypes[side], 'H');
}

// Reads the side afresh at each call, so after OffenseTeam and DefenseTeam are swapped it names
// the team that kicked. Code that needs the original sides must save them before a swap.
long Receiving() {
  return State().game.OffenseTeam;
}
long Kicking() {
  return State().game.DefenseTeam;
}

// Any code other than the three tested counts as kind 1, the deep kick.
long KindOf(std::string_view play) {
  if (play == CodeView(KickoffChoice2Code)) return 2;
  if (play == CodeView(KickoffChoice3Code)) return 3;
  if (play == CodeView(KickoffChoice4Code)) return 4;
  return 1;
}

// The entry follows PlayNumber, so the number must be advanced before the first write for this
// play.
PlayLogRecord& LogEntry() {
  GameState& g = State().game;
  return g.PlayLog[g.PlayNumber];
}

// The narrative line that the ball spot of the play belongs to.
void MarkSpot(long spot) {
  PlayState& p = State().play;
  const long line = State().text.PlayTextCount;
  p.TextLineBallSpot[line] = spot;
  p.TextLineSpotFlags[line] = 1;
}

void OpeningLines() {
  LeagueState& s = State();
  GameState& g = s.game;
  // Passes only while the first quarter's clock is still full, for example 900 seconds with
  // 15-minute quarters.
  if (!(g.Quarter == 1 && g.GameClock == s.settings.RulesRec.MinutesPerQuarter * 60)) return;
  s.net.LiveUpdateLine = kOpeningText + Trim(s.play.PointSpreadText);
  Net().SendLiveUpdates();
  AddLine(TrimRight(s.tables.GamePark.ParkName.str()));
  if (IsMark(s.tables.PlayoffGame, 'Y')) {
    const long n = s.play.PlayoffGameNumber;
    // Game 15 is the final, games 1 to 8 are the first round, and other numbers get the
    // later-round wording.
    AddLine(n == 15 ? kFinalLine : n >= 1 && n <= 8 ? kFirstRoundLine : kLaterRoundLine);
  }
  AddLine("  ");
}

void WriteLogEntry(long kind) {
  LeagueState& s = State();
  PlayLogRecord& entry = LogEntry();
  entry.OffenseCallText = kind == 4   ? "Onside kick"
                          : kind == 2 ? "Squib kick"
                          : kind == 3 ? "Short kick"
                                      : "Deep kick";
  entry.OffensePlatoonText = kLogKickoff;
  entry.DefenseSetText = kLogKickoff;
  entry.DefenseCallText = IsMark(s.call.OnsideAlert, 'Y') ? kLogOnsideWatch : kLogReturn;
  entry.ClockText = ClockTextOf(s.game.GameClock);
  entry.DownText = kLogKickoff;
}

// Rests an overused first kick returner of a computer side: the others move up a place and
// the lineups are refilled.
void RestReturner() {
  LeagueState& s = State();
  const long side = Receiving();
  if (!IsMark(s.game.CoachTypes[side], 'C')) return;
  const long returner = s.slots.ReturnerSlots(side, 1);
  const PlayerStatsRecord& real = StatsOf(returner, side, 1);
  // Adds the returns of statistics set 2 to those of the current game, set 3; set 1 holds the
  // real-life figures they are measured against.
  const double used = StatsOf(returner, side, 2).KickReturns + StatsOf(returner, side, 3).KickReturns;
  const bool usage = s.settings.SeasonUsageRule == "YES"sv || IsMark(s.settings.SeasonUsageRule, 'Y');
  const double games = s.slots.TeamGamesPlayed[side];

  bool rested = false;
  {
    // With 20 real-life returns the limit is 1.1 * 21 = 23.1 plus a draw of 1 to 5, so 29 returns
    // are over it whatever the draw. Both draws are made before the usage rule is tested, so the
    // number of draws does not depend on that setting.
    const bool over = used > 1.1 * (real.KickReturns + 1) + RandomNumber(5);
    const bool chance = RandomNumber(3) == 1;
    if (usage && over && chance) rested = true;
  }
  {
    // A second test by rate, possible once more than 7 to 12 games are played. With 33 real-life
    // returns and a 16-game schedule the limit is 1.1 * 34 / 17 = 2.2 returns a game.
    const bool season = games > 6 + RandomNumber(6);
    const bool chance = RandomNumber(3) == 1;
    if (usage && season && chance && games != 0 &&
        used / games > 1.1 * (real.KickReturns + 1) / (s.slots.TeamScheduleGames[side] + 1))
      rested = true;
  }
  {
    // Teams of early years rest the returner half the time, whatever the usage rule says. The
    // limit falls between 1929 and 1938, so a 1928 team passes on any draw and a 1938 team on
    // none.
    const bool early = s.slots.TeamRec[side].BaseYear < 1928 + RandomNumber(10);
    const bool chance = RandomNumber(2) == 1;
    if (early && chance) rested = true;
  }
  if (!rested) return;
  s.slots.ReturnerSlots(side, 1) = s.slots.ReturnerSlots(side, 2);
  s.slots.ReturnerSlots(side, 2) = s.slots.ReturnerSlots(side, 3);
  // The emptied third place is 0, which ChooseReturner replaces with the first returner. TeamSlot
  // is set before FillTeamLineups to name the side to refill.
  s.slots.ReturnerSlots(side, 3) = 0;
  s.sel.TeamSlot = side;
  FillTeamLineups();
}

void KickerLines(long kind, const std::string& kicker) {
  LeagueState& s = State();
  if (IsMark(s.call.OnsideAlert, 'Y')) AddLine(kicking::City(Receiving()) + kExpectShortKick);
  if (Shown()) {
    const long r = RandomNumber(10);
    // The last wording covers draws 6 to 10 and so comes up half the time; the second to fourth
    // have one draw in ten each.
    const std::string_view text =
        Wording(r, {2, 3, 4, 5, 10},
                {kKickerLines[0], kKickerLines[1], kKickerLines[2], kKickerLines[3], kKickerLines[4]});
    AddLine(kicker + std::string(text));
    if (kind == 3)
      AddLine(std::string(
          Wording(RandomNumber(10), {2, 10}, {"It's a high pop-up kick...", "It's a short, high kick..."})));
    if ((kind == 1 || kind == 2) && s.settings.PrefsRec.ShortPlayByPlay == 0) {
      AddLine(kPauseLine);
      AddLine(kPauseLine);
    }
  }
  // Indexed by the current line count, so the sound kind goes to the latest line, which is a pause
  // line when a deep or squib kick has just added two.
  s.play.SoundKinds[s.text.PlayTextCount] = 5;
}

// The kick goes out of bounds: the receiving side takes the ball at its own 40.
void KickOutOfBounds() {
  LeagueState& s = State();
  GameState& g = s.game;
  AddLine(std::string(
      Wording(RandomNumber(10), {2, 10}, {"The kick sails out of bounds!", "It rolls out of bounds."})));
  if (Shown()) {
    PlacePenaltyRemark();
    SetMark(s.net.PbpReviewMode, 'N');
    Presentation().ShowPlayByPlay();
  }
  if (kicking::NetGame()) Net().IntSendPlayByPlay();
  // The category is set before CheckPenalty so that the check finds this foul's code in the play
  // state.
  s.play.PenaltyCategory = "KICKOB";
  CheckPenalty();
  LogEntry().PlayText = kicking::Abbreviation(Kicking()) + kOutOfBoundsText;
  g.PlayPhase = "OFFENSE";
  if (Shown()) SaveGameInProgress();
  // Set after CheckPenalty, so the spot is a fixed 60 yards from the goal, whatever the check did
  // to it.
  g.BallSpot = 60;
}

// A player at a formation place of a side's platoon.
long FormationPlayer(long side, long place, long platoon) {
  return State().slots.OffenseLineups(side, place, platoon);
}

// Settles an onside kick completely: who recovers, where, and who has the ball next. The kickers
// keep it on 25 draws in 100, or 10 when the receivers were on the alert. Nothing is run back, so
// RunKickoff goes from here straight to EndTheKickoff.
void ShortKick() {
  LeagueState& s = State();
  GameState& g = s.game;
  PlayState& p = s.play;
  const bool alert = IsMark(s.call.OnsideAlert, 'Y');
  const long r = RandomNumber(100);
  const bool kickersKeep = r <= (alert ? 10 : 25);
  const std::string kickLine(Wording(
      RandomNumber(10), {3, 4, 10},
      {"A little dribbler toward the sideline!", "An onside kick!", "The kicker taps it forward..."}));
  const std::string bounceLine(Wording(RandomNumber(10), {2, 4, 5, 10},
                                       {"It takes a crazy bounce!", "It hops end over end...",
                                        "It bounces high in the air!", "It skips along the turf..."}));
  auto scramble = [] {
    AddLine("There's a scramble for the ball!");
    AddLine(kPauseLine);
    AddLine(kPauseLine);
  };

  if (!kickersKeep) {
    // The base is 10 to 14 yards, and each of the two chances below can add 1 to 10 more, for 34
    // at the longest.
    p.KickoffYards = 9 + RandomNumber(5);
    if (OneIn(3)) p.KickoffYards += RandomNumber(10);
    if (OneIn(3)) p.KickoffYards += RandomNumber(10);
    // From a kickoff spot of 35, a 12-yard kick gives 47, the yards the receivers then have to the
    // kickers' goal.
    g.BallSpot = p.KickoffSpot + p.KickoffYards;
    // On the alert the recoverer comes from lineup places 1 to 5, otherwise from places 6 to 10.
    const long place = alert ? RandomNumber(5) : 6 + RandomNumber(5);
    const long platoon = RandomNumber(7);
    p.BallCarrier = FormationPlayer(Receiving(), place, platoon);
    s.net.ReturnerPosition = platoon;
    p.ReturnerName = ShortNameOf(p.BallCarrier, Receiving());
    AddLine(kickLine);
    const bool bounce = OneIn(5);
    if (bounce && p.KickoffYards < 15) AddLine(bounceLine);
    const bool scrambleChance = OneIn(20);
    if (scrambleChance && p.KickoffYards < 12) scramble();
    if (p.KickoffYards > 15) AddLine(p.KickerName + " kicked it a long way for an onside try.");
    AddLine("Recovered by " + p.ReturnerName + " of " + kicking::City(Receiving()) + ".");
    Byte& returns = StatsOf(p.BallCarrier, Receiving(), 3).KickReturns;
    // The return is counted here because this route does not pass through BookReturn; it adds no
    // return yards.
    returns = ClampByte(returns + 1);
    g.PlayPhase = "OFFENSE";
    s.call.OffensePlayType.clear();
    return;
  }
  p.KickoffYards = 9 + RandomNumber(5);
  // The kickers keep the ball, so the spot is counted toward the other goal: a 12-yard kick from
  // 35 leaves 100 - 35 - 12 = 53 yards to go.
  g.BallSpot = 100 - p.KickoffSpot - p.KickoffYards;
  const long place = 6 + RandomNumber(5);
  const long platoon = RandomNumber(7);
  p.BallCarrier = FormationPlayer(Kicking(), place, platoon);
  s.net.ReturnerPosition = place;
  p.ReturnerName = ShortNameOf(p.BallCarrier, Kicking());
  AddLine(kickLine);
  if (OneIn(2)) AddLine(bounceLine);
  if (OneIn(7)) scramble();
  AddLine("Recovered by " + p.ReturnerName + "!");
  AddLine(kicking::City(Kicking()) + " keeps the ball!");
  // Comes after the lines that use Kicking(), since from here on that call names the other team.
  std::swap(g.OffenseTeam, g.DefenseTeam);
  s.call.OffensePlayType.clear();
}

// Who fields a kick of kinds 1..3; sets BallCarrier and ReturnerPosition.
void ChooseReturner(long kind) {
  LeagueState& s = State();
  PlayState& p = s.play;
  const long side = Receiving();
  // Sets the player and his place number together, so that a fallback to the first returner also
  // changes the recorded place to 1.
  auto returner = [&](long n) {
    long player = s.slots.ReturnerSlots(side, n);
    // A returner place left empty falls back to the first returner.
    if (player == 0) {
      player = s.slots.ReturnerSlots(side, 1);
      n = 1;
    }
    p.BallCarrier = player;
    s.net.ReturnerPosition = n;
  };
  // The third returner replaces the second one time in three.
  auto secondOrThird = [&] {
    returner(2);
    if (OneIn(3)) returner(3);
  };

  if (kind == 1) {
    // Experience sets the percent chance that the first returner fields a deep kick, with 98 as
    // the default. The limits are drawn afresh at each test: 0 returns give 65 on any draw, 20
    // returns give 85 when the second draw is 21 or more, and 131 returns give 100.
    const long experience = StatsOf(s.slots.ReturnerSlots(side, 1), side, 1).KickReturns;
    long chance = 98;
    if (experience < RandomNumber(15)) {
      chance = 65;
    } else if (experience < RandomNumber(35)) {
      chance = 85;
    } else if (experience > 80 + RandomNumber(50)) {
      chance = 100;
    } else if (experience > 50 + RandomNumber(50)) {
      chance = 99;
    }
    if (RandomNumber(100) <= chance) {
      returner(1);
    } else {
      secondOrThird();
    }
    // A kick shorter than a limit of 51 to 60 yards goes to the second or third returner one time
    // in three, even when the first was already chosen.
    const bool chanceShort = OneIn(3);
    const bool shortKick = p.KickoffYards < 50 + RandomNumber(10);
    if (chanceShort && shortKick) secondOrThird();
  } else {
    const long r = RandomNumber(100);
    // Squib and short kicks go to the first returner on 65 draws in 100, the second on 30 and the
    // third on 5.
    returner(r <= 65 ? 1 : r <= 95 ? 2 : 3);
    // One short kick in three is taken by a lineup player from places 6 to 10 instead of a
    // returner.
    if (kind == 3 && OneIn(3)) {
      const long place = 6 + RandomNumber(5);
      const long platoon = RandomNumber(7);
      p.BallCarrier = FormationPlayer(side, place, platoon);
      s.net.ReturnerPosition = platoon;
    }
  }
  p.ReturnerName = ShortNameOf(p.BallCarrier, side);
}

// The real-life average return plus the opposing kicker's coverage figure: 500 yards on 20 returns
// with a coverage figure of 2 give 27. A player without returns gets a flat 10, which also avoids
// dividing by zero. It reads BallCarrier, so the returner must have been chosen first.
double ReturnFigure() {
  LeagueState& s = State();
  const PlayerStatsRecord& real = StatsOf(s.play.BallCarrier, Receiving(), 1);
  if (real.KickReturns == 0) return 10;
  const long kicker = s.slots.SpecialSlot4[Kicking()];
  return static_cast<double>(real.KickReturnYardsTotal) / real.KickReturns +
         BioOf(kicker, Kicking()).KickoffCoverageYards;
}

// Tells RunKickoff whether a return follows; a touchback skips both the return and its booking.
enum class Landing { Touchback, Returned };

void Touchback() {
  State().game.BallSpot = 80;
  State().game.Down = 1;
  State().game.YardsToGo = 10;
}

// Decides whether a kick 1 to 9 yards deep is downed or run out, by separate rules for computer
// and human sides. Later tests overrule earlier ones: a real-life return at least as long as the
// distance to the far goal brings the ball out, and high-school rules then make it dead in any
// case.
Landing InTheEndZone() {
  LeagueState& s = State();
  GameState& g = s.game;
  PlayState& p = s.play;
  const long side = Receiving();
  const long depth = g.BallSpot - 100;
  const bool highSchool = s.settings.RulesRec.HighSchoolRules != 0;
  const PlayerStatsRecord& real = StatsOf(p.BallCarrier, side, 1);
  AddLine(std::string(Wording(
      RandomNumber(10), {1, 2, 3, 6, 10},
      {"It's deep into the end zone...", "It carries into the end zone...", "Fielded in the end zone...",
       "It comes down in the end zone...", "Taken deep in the end zone..."})));
  const std::string depthText = NumText(depth) + (depth == 1 ? " yard deep" : " yards deep");
  bool down = false;
  if (!Human(side)) {
    // One yard deep does not pass this test, two yards pass on one draw in three, three yards on
    // two, and four or more on all. When it fails, one kick in five is downed anyway.
    if (g.BallSpot > 100 + RandomNumber(3)) {
      down = true;
    } else if (OneIn(5)) {
      down = true;
    }
    if (real.LongestKickReturn >= g.BallSpot) down = false;
    if (highSchool) down = true;
    if (down) {
      // The first returner is named as the one who downs it, whoever was chosen to field the kick.
      p.BallCarrier = s.slots.ReturnerSlots(side, 1);
      p.ReturnerName = ShortNameOf(p.BallCarrier, side);
      std::string line = p.ReturnerName + " downs it " + depthText + ".";
      if (OneIn(2))
        line = p.ReturnerName + " takes a knee on " + p.KickerName + "'s kick, " + depthText + ".";
      if (highSchool) line = "The ball is dead in the end zone.";
      AddLine(line);
      Touchback();
      return Landing::Touchback;
    }
    AddLine(p.ReturnerName +
            std::string(Wording(RandomNumber(10), {2, 10}, {" brings it out from ", " takes it out from "})) +
            depthText + ".");
  } else {
    // Only the telling differs here: depth then catch on 3 draws in 10, catch then depth on 2, and
    // both in one line on 5.
    const long r = RandomNumber(10);
    const std::string catchLine = p.ReturnerName + " makes the catch.";
    if (r <= 3) {
      AddLine(depthText + ".");
      AddLine(catchLine);
    } else if (r <= 5) {
      AddLine(catchLine);
      AddLine(depthText + ".");
    } else {
      AddLine(p.ReturnerName + " catches it " + depthText + ".");
    }
    if (g.BallSpot > 100 + RandomNumber(4)) {
      // The added 1 keeps the division valid for a player without returns and lowers the others
      // slightly: 500 yards on 20 returns count as 23.8.
      const double average = static_cast<double>(real.KickReturnYardsTotal) / (1 + real.KickReturns);
      // From two yards deep on, a coin toss may down the ball. An average under a limit of 13 to
      // 17 downs it, and one above a limit of 26 to 35 clears the mark again.
      if (OneIn(2)) down = true;
      if (average < 12 + RandomNumber(5)) down = true;
      if (average > 25 + RandomNumber(10)) down = false;
    }
    // Five yards deep passes on half the draws and six or more on all. This overrules a strong
    // average, unless the player's longest return covers the whole distance.
    const bool deep = g.BallSpot > 103 + RandomNumber(2);
    if (deep && real.LongestKickReturn < g.BallSpot) down = true;
    if (real.LongestKickReturn >= g.BallSpot) down = false;
    if (highSchool) down = true;
    if (down) {
      AddLine(std::string(
          Wording(RandomNumber(10), {2, 4, 10},
                  {"He downs it for a touchback.", "He takes a knee.", "He stays in the end zone."})));
      // Adds a change of mind to the text one time in fifty; the touchback stands.
      if (OneIn(50)) {
        AddLine("Wait...");
        AddLine("He changes his mind...");
        AddLine("No, he kneels after all.");
      }
      // Replaces the latest line instead of adding one, so the kneeling remark is not kept beside
      // the dead-ball wording.
      if (highSchool) s.text.PlayTextLines[s.text.PlayTextCount] = "The ball is dead in the end zone.";
      Touchback();
      return Landing::Touchback;
    }
  }
  AddLine(std::string(
      Wording(RandomNumber(10), {3, 10}, {"He comes out with it!", "He decides to run it out!"})));
  if (g.BallSpot > 104 + RandomNumber(3)) AddLine("From " + depthText + "!");
  return Landing::Returned;
}

// Tells where the kick lands and sorts it by BallSpot: 110 or more is through the end zone, 101 to
// 109 goes to InTheEndZone, 100 is the goal line, and less is in the field of play. The first is a
// touchback and the last two are returned.
Landing WhereTheKickComesDown() {
  LeagueState& s = State();
  GameState& g = s.game;
  PlayState& p = s.play;
  if (g.BallSpot > 109) {
    AddLine(std::string(Wording(RandomNumber(10), {1, 3, 5, 6, 10},
                                {"It's a booming kick...", "It's a long, long kick...", "Way back...",
                                 "High and deep...", "It's going all the way..."})));
    AddLine(std::string(Wording(RandomNumber(10), {2, 3, 5, 10},
                                {"Through the end zone!", "Out the back of the end zone!",
                                 "Nobody can reach it!", "Over everybody's head!"})));
    AddLine(std::string(Wording(RandomNumber(10), {3, 10}, {"Touchback.", "It will come out to the 20."})));
    Touchback();
    kicking::RemarkPeerAndShow();
    return Landing::Touchback;
  }
  // Only a kick through the end zone is shown at its touchback; one downed in the end zone ends
  // the kickoff with its lines unshown, as the kickoff has no return to tell.
  if (g.BallSpot > 100) return InTheEndZone();
  if (g.BallSpot == 100) {
    AddLine(p.ReturnerName +
            std::string(Wording(RandomNumber(10), {2, 4, 10},
                                {" catches it at the goal line.", " fields it right on the goal line.",
                                 " takes it at the goal line."})));
    return Landing::Returned;
  }
  {
    const bool crowd = RandomNumber(3) <= 2;
    // ReturnAndFoul sets PlayYards for this return later, so the figure read here is the one left
    // from before the kick.
    const bool bigGain = p.PlayYards > 20 + RandomNumber(30);
    if (crowd && bigGain)
      AddLine(std::string(Wording(RandomNumber(10), {1, 4, 5, 10},
                                  {"The crowd is still buzzing.", "The fans are on their feet.",
                                   "What a noise in this stadium!", "The crowd roars."})));
  }
  // Turns the distance to the far goal into the receivers' own yard line: a spot of 93 is the 7.
  const long yardLine = 100 - g.BallSpot;
  if (yardLine < 70 + RandomNumber(20))
    AddLine(std::string(Wording(RandomNumber(10), {2, 3, 4, 10},
                                {"A good hang time on that one.", "It hangs up there...", "A high kick...",
                                 "The coverage is racing downfield..."})));
  const std::string yard = NumText(yardLine);
  const long r = RandomNumber(10);
  std::string line;
  if (r == 1) {
    line = p.ReturnerName + " catches it at the " + yard + ".";
  } else if (r == 2) {
    line = p.ReturnerName + " takes it at the " + yard + ".";
  } else if (r == 3) {
    line = "Fielded at the " + yard + " by " + p.ReturnerName + ".";
  } else if (r == 4) {
    line = p.ReturnerName + " gathers it in at the " + yard + ".";
  } else if (r <= 6) {
    line = "Caught by " + p.ReturnerName + " at the " + yard + ".";
  } else if (r == 7) {
    line = p.ReturnerName + " has it at the " + yard + ".";
  } else {
    line = p.ReturnerName + " fields it at the " + yard + ".";
  }
  AddLine(line);
  return Landing::Returned;
}

// Runs the return in a fixed order: yards, touchdown, fumble, the showing of the play, and last a
// possible clipping foul. BookReturn then relies on the yards and marks set here.
void ReturnAndFoul() {
  LeagueState& s = State();
  GameState& g = s.game;
  PlayState& p = s.play;
  const long side = Receiving();
  const PlayerStatsRecord& real = StatsOf(p.BallCarrier, side, 1);
  double figure = ReturnFigure();
  if (IsMark(s.call.OnsideAlert, 'Y')) figure -= 5;
  // The floor of 1 keeps a weak returner facing an alert side, which costs five yards, from
  // sending zero or less into the yardage formula.
  if (figure < 1) figure = 1;
  p.PlayYards = KickReturnYards(figure, real.KickReturns, real.KickReturnTouchdowns, real.LongestKickReturn);
  if (p.PlayYards >= g.BallSpot) {
    // A return cannot be longer than the field ahead: 97 yards from a spot of 95 become 95 and a
    // touchdown.
    p.PlayYards = g.BallSpot;
    SetMark(p.TouchdownFlag, 'Y');
  }

  if (!IsMark(p.TouchdownFlag, 'Y')) {
    // A fumble is drawn only when the return did not score. HandleFumble must run on a 'Y' before
    // the booking, which looks for 'O' or 'D'.
    SetMark(p.FumbleResult, FumbleMark(real.Fumbles, real.RushAttempts, real.Receptions, real.PuntReturns,
                                       real.KickReturns, real.TimesSacked));
  } else {
    SetMark(p.FumbleResult, 'N');
  }
  if (Shown()) Presentation().BuildPlayText();
  if (IsMark(p.FumbleResult, 'Y')) HandleFumble();
  kicking::RemarkPeerAndShow();

  // The chance of a flag is 13 in 100, or 15 when the return beats a limit of 11 to 30 yards. It
  // becomes clipping only if the return also beats a second limit of 11 to 20 and there was no
  // fumble, so a 10-yard return is not flagged.
  const long limit = 10 + RandomNumber(20);
  const long chance = p.PlayYards > limit ? 15 : 13;
  const bool flag = RandomNumber(100) <= chance;
  const bool collegeOvertime = g.Quarter >= 5 && s.settings.RulesLevel == "COLLEGE"sv;
  if (flag && !collegeOvertime) {
    const bool longReturn = p.PlayYards > 10 + RandomNumber(10);
    if (longReturn && IsMark(p.FumbleResult, 'N')) {
      p.PenaltyCategory = "CLIP";
      SetMark(p.ReturnFoulFlag, 'Y');
      SetMark(p.PenaltyOnPlay, 'Y');
      CheckPenalty();
    }
  }
}

void BookSafety() {
  LeagueState& s = State();
  GameState& g = s.game;
  PlayState& p = s.play;
  const long kickers = Kicking();
  SetMark(p.KeepFormationFlag, 'N');
  SetMark(p.ClockStopped, 'Y');
  // The two points go in before the scoring line is built, because that line carries the running
  // score.
  kicking::AddPoints(kickers, 2);
  long credited = p.Tackler;
  // A blank pass result has PickDefender choose who gets the credit; otherwise it stays with the
  // tackler.
  if (IsMark(p.PassResult, ' ')) {
    PickDefender();
    credited = p.PickedDefender;
  }
  Byte& safeties = StatsOf(credited, kickers, 3).Safeties;
  safeties = ClampByte(safeties + 1);
  const std::string name = ShortNameOf(credited, kickers);
  p.PlayClockStamp = ClockStamp(g.GameClock);
  kicking::AddScoringLine(kicking::WithScoreAtColumn75(kicking::QuarterText() + " " +
                                                       kicking::Abbreviation(kickers) + kSafetyText + name +
                                                       " " + Trim(p.PlayClockStamp)));
  s.net.LiveUpdateLine = kicking::Abbreviation(kickers) + kSafetyText + name;
  Net().SendLiveUpdates();
  AddLine("Safety! " + name + " gets credit for it.");
  g.TeamSafeties[kickers] += 1;
  // Overtime ends at the first score, as after a safety on a scrimmage play.
  if (g.Quarter >= 5) {
    SetMark(p.GameOver, 'Y');
    return;
  }
  // The side scored upon kicks from its own 20.
  g.OffenseTeam = Receiving();
  g.DefenseTeam = kickers;
  g.BallSpot = 80;
  // EndTheKickoff recognises this phase together with the safety mark and does not put "OFFENSE"
  // in its place.
  g.PlayPhase = "PUNT";
}

void BookReturn() {
  LeagueState& s = State();
  GameState& g = s.game;
  PlayState& p = s.play;
  // A play that does not stand leaves the statistics, the score and the ball spot untouched.
  if (!IsMark(p.PlayStands, 'Y')) return;
  const long side = Receiving();
  const long kickers = Kicking();
  const bool touchdown = IsMark(p.TouchdownFlag, 'Y');
  const bool fumble = IsMark(p.FumbleResult, 'O') || IsMark(p.FumbleResult, 'D');

  if (!touchdown) {
    kicking::AddTackle(p.Tackler, kickers);
    // The tackler is credited with forcing the fumble whichever side recovered it.
    if (fumble) AddToByte(StatsOf(p.Tackler, kickers, 3).ForcedFumbles, 1);
  }
  PlayerStatsRecord& game = StatsOf(p.BallCarrier, side, 3);
  if (p.PlayYards > game.LongestKickReturn) game.LongestKickReturn = ClampInteger(p.PlayYards);
  // The return is booked before the outcome is sorted out, so its yards count even when the ball
  // is then fumbled.
  AddToByte(game.KickReturns, 1);
  game.KickReturnYardsTotal = ClampInteger(game.KickReturnYardsTotal + p.PlayYards);
  g.TeamKickReturns[side] += 1;
  g.TeamKickReturnYards[side] += p.PlayYards;

  if (!fumble && touchdown) {
    AddToByte(game.KickReturnTouchdowns, 1);
    kicking::AddPoints(side, 6);
    kicking::AddScoringLine(kicking::QuarterText() + " " + kicking::Abbreviation(side) + kScoresOn +
                            p.ReturnerName + Str(static_cast<long>(p.PlayYards)) + kReturnTouchdownText);
    s.net.LiveUpdateLine = kicking::Abbreviation(side) + kScoresOn + p.ReturnerName +
                           Str(static_cast<long>(p.PlayYards)) + kReturnTouchdownText;
    return;
  }
  if (!fumble) {
    g.Down = 1;
    g.YardsToGo = 10;
    // From a spot of 95, a 22-yard return without penalty yards leaves 73, the receivers' own 27.
    g.BallSpot = g.BallSpot - p.PlayYards - p.PenaltyYards;
    // Near the goal the distance to gain shrinks to what is left: a spot of 6 means 6 yards to go.
    if (g.BallSpot < g.YardsToGo) g.YardsToGo = g.BallSpot;
    g.BallSpot = std::max<Long>(0, std::min<Long>(99, g.BallSpot));
    return;
  }

  const bool kickersRecovered = IsMark(p.FumbleResult, 'D');
  AddToByte(game.Fumbles, 1);
  g.TeamFumbles[side] += 1;
  // Losing the ball counts as a turnover only when the kickers recover; the fumble itself is
  // charged either way.
  if (kickersRecovered) g.TeamTurnovers[side] += 1;
  const long recoverySide = kickersRecovered ? kickers : side;
  PlayerStatsRecord& recoverer = StatsOf(p.FumbleRecoverer, recoverySide, 3);
  AddToByte(recoverer.FumblesRecovered, 1);
  // The safety is tested before the touchdown, and BookSafety sets the score and the next phase
  // itself.
  if (IsMark(p.SafetyFlag, 'Y')) {
    BookSafety();
    return;
  }
  if (touchdown) {
    AddToByte(recoverer.FumbleTouchdowns, 1);
    kicking::AddPoints(recoverySide, 6);
    const std::string name = ShortNameOf(p.FumbleRecoverer, recoverySide);
    kicking::AddScoringLine(kicking::QuarterText() + " " + kicking::Abbreviation(recoverySide) + kScoresOn +
                            name + Str(static_cast<long>(p.FumbleReturnYards)) + kFumbleReturnText);
    s.net.LiveUpdateLine = kicking::Abbreviation(recoverySide) + kScoresOn + name + kFumbleReturnText;
    // Makes the scoring side the offence for the extra point. The names and points above use sides
    // saved before the swap.
    if (kickersRecovered) std::swap(g.OffenseTeam, g.DefenseTeam);
    return;
  }
  g.Down = 1;
  g.YardsToGo = 10;
  if (kickersRecovered) {
    // Counts the spot toward the receivers' goal: from 95, a 20-yard return and a 5-yard runback
    // give 100 - 95 + 20 - 5 = 20 yards to go.
    g.BallSpot = 100 - g.BallSpot + p.PlayYards - p.FumbleReturnYards;
  } else {
    // The returner's own side keeps the ball and its direction, so both runs count forward: 95 -
    // 20 - 5 = 70.
    g.BallSpot = g.BallSpot - p.PlayYards - p.FumbleReturnYards;
  }
  if (g.BallSpot < g.YardsToGo) g.YardsToGo = g.BallSpot;
  if (kickersRecovered) std::swap(g.OffenseTeam, g.DefenseTeam);
}

// Closes the kickoff: clock, next phase, log text, end of period, reset, and the result for the
// peer. The two sides come in as arguments because a recovery by the kickers may have swapped
// OffenseTeam and DefenseTeam by now.
void EndTheKickoff(bool touchback, long receivingSide, long kickingSide) {
  LeagueState& s = State();
  GameState& g = s.game;
  PlayState& p = s.play;
  const bool safety = g.PlayPhase == "PUNT"sv && IsMark(p.SafetyFlag, 'Y');
  // A touchback runs no time off the clock and keeps the "OFFENSE" phase set at the start of the
  // kickoff.
  if (!touchback) {
    RunGameClock();
    if (!safety) g.PlayPhase = "OFFENSE";
  }
  if (IsMark(p.TouchdownFlag, 'Y')) g.PlayPhase = "EXTRAPOINT";
  // An enforced penalty other than clipping cancels the result, and the kick is taken again. It is
  // tested after the touchdown so that "KICKOFF" replaces "EXTRAPOINT".
  const bool wipedOut =
      IsMark(p.PenaltyOnPlay, 'Y') && IsMark(p.PenaltyEnforced, 'Y') && p.PenaltyCategory != "CLIP"sv;
  if (wipedOut) g.PlayPhase = "KICKOFF";

  const long receiving = receivingSide;
  std::string result;
  if (wipedOut) {
    result = kicking::Abbreviation(receiving) + kPenaltyText + NumText(p.PenaltyYards);
  } else if (touchback) {
    result = kicking::Abbreviation(receiving) + kTouchbackText;
  } else {
    result = kicking::Abbreviation(receiving) + " " + p.ReturnerName + kReturnText + NumText(p.PlayYards);
    if (!IsMark(p.FumbleResult, 'N') && !p.FumbleResult.empty()) result += kFumbleText;
  }
  if (IsMark(p.TouchdownFlag, 'Y')) result += kTouchdownText;
  LogEntry().PlayText = result;

  // Without a touchdown the end of the period is checked once fewer than 165 seconds remain. After
  // a touchdown it is checked here only in overtime, when the clock is below its full length.
  if (!IsMark(p.TouchdownFlag, 'Y') && g.GameClock < 165) CheckEndOfPeriod();
  if (IsMark(p.TouchdownFlag, 'Y') && g.Quarter >= 5 &&
      g.GameClock < s.settings.RulesRec.MinutesPerQuarter * 60)
    CheckEndOfPeriod();
  // The play type arrives here as a kick code or empty, so "STARTHALF" can only have been set
  // during the closing steps; it calls for another kickoff.
  if (s.call.OffensePlayType == "STARTHALF"sv) g.PlayPhase = "KICKOFF";

  // The participants are copied out before ResetPlayState, so the result sent afterwards does not
  // depend on what the reset leaves in the play state.
  const long kicker = s.slots.SpecialSlot4[kickingSide];
  const long returner = p.BallCarrier;
  const long recoverer = p.FumbleRecoverer;
  const long recoverySide = p.FumbleRecoverySide;
  const long tackler = p.Tackler;
  ResetPlayState();
  kicking::SendSpecialResult(kicker, kickingSide, 0, 0, returner, receivingSide, recoverer, recoverySide,
                             tackler, kickingSide);
  if (g.BallSpot > 99) g.BallSpot = 99;
  if (Shown()) {
    SaveGameInProgress();
    GameScreen().RefreshGameDisplay();
  }
}

}  // namespace

void RunKickoff() {
  LeagueState& s = State();
  GameState& g = s.game;
  PlayState& p = s.play;
  PlayCall& call = s.call;

  // Both sides are saved now because a recovery by the kicking team swaps them before
  // EndTheKickoff needs them.
  const long receivingSide = Receiving();
  const long kickingSide = Kicking();
  call.SpecialPlayFlag = 0;
  p.PenaltyTextLine = 0;
  kicking::ClearPlayText();

  OpeningLines();

  g.PlayKind = 5;
  // Any play type that does not start with "KICK" is turned into the first kickoff choice.
  if (call.OffensePlayType.substr(0, 4) != "KICK"sv) call.OffensePlayType = KickoffChoice1Code;
  const long kind = KindOf(call.OffensePlayType);
  g.PlayPhase = "OFFENSE";
  // A kickoff line of 35 gives a spot of 65.
  g.BallSpot = 100 - s.settings.KickoffLine;
  p.TextLineBallSpot[s.text.PlayTextCount] = 100 - g.BallSpot;
  p.TextLineSpotFlags[s.text.PlayTextCount + 1] = 1;
  RefreshWhenShown();
  g.OffPlatoon = 1;
  g.DefPlatoon = 1;
  SetMark(p.LineupChanged, 'Y');
  // An internet client leaves the play number alone. Elsewhere it must rise before WriteLogEntry,
  // or the entry of the previous play would be overwritten.
  if (!IsMark(s.net.InternetClient, 'Y')) g.PlayNumber += 1;

  WriteLogEntry(kind);

  for (long n = 1; n <= 3; ++n) kicking::MarkPlayed(s.slots.ReturnerSlots(Receiving(), n), Receiving());
  const long kicker = s.slots.SpecialSlot4[Kicking()];
  kicking::MarkPlayed(kicker, Kicking());
  p.KickoffSpot = s.settings.KickoffLine + p.KickoffPenaltyYards;

  RestReturner();

  SetMark(p.ClockStopped, 'Y');
  p.KickerName = ShortNameOf(kicker, Kicking());
  call.CoverageScheme = "ZONE";
  if (Shown()) GameScreen().SelectCoverageOption(1);
  p.DrivePlays = p.DriveYards = p.DriveSeconds = 0;
  SetMark(p.KeepFormationFlag, 'N');
  // First and ten is set here for the routes that do not set it themselves, such as a recovered
  // onside kick.
  g.Down = 1;
  g.YardsToGo = 10;
  p.Tackler = FindTackler(call.OffensePlayType);
  KickerLines(kind, p.KickerName);

  SetMark(p.ShortKickoffFlag, 'N');
  if (kind != 4) {
    // The chance of a kick out of bounds is 1 in 100 for a deep kick, 1 in 20 for a squib and 1 in
    // 60 for a short kick. Rules years before 1995 cancel it after the draw.
    const long odds = kind == 2 ? 20 : kind == 3 ? 60 : 100;
    if (OneIn(odds)) SetMark(p.ShortKickoffFlag, 'Y');
    if (s.settings.RulesYear < 1995) SetMark(p.ShortKickoffFlag, 'N');
    // Affects the wording alone, not the distance; a kick out of bounds is always told as a low
    // one.
    bool low = false;
    if (kind == 1) low = OneIn(25);
    if (kind == 2) low = RandomNumber(3) < 3;
    if (kind == 3) low = OneIn(13);
    if (IsMark(p.ShortKickoffFlag, 'Y')) low = true;
    if (low)
      AddLine(std::string(Wording(
          RandomNumber(10), {2, 4, 10},
          {"A low, line-drive kick!", "It's a bouncing ball!", "A squibbed kick, skipping along..."})));
    if (IsMark(p.ShortKickoffFlag, 'Y')) {
      KickOutOfBounds();
      // Leaves without EndTheKickoff, which is why KickOutOfBounds writes the log text, phase and
      // spot itself.
      return;
    }
  }

  if (kind == 4) {
    ShortKick();
    EndTheKickoff(false, receivingSide, kickingSide);
    return;
  }

  double base = BioOf(kicker, Kicking()).KickoffAverage;
  // An average of 60 becomes 62 for a deep kick and 53 for a squib or short one. An average of 42
  // is raised to the floors of 45 and 40.
  base = kind == 1 ? std::max(base + 2, 45.0) : std::max(base - 7, 40.0);
  p.KickoffYards = KickoffDistance(base);
  // A short kick loses another 6 to 25 yards. This must precede ChooseReturner, which relies on
  // the kind and, for deep kicks, on the distance.
  if (kind == 3) p.KickoffYards -= RandomNumber(20) + 5;
  ChooseReturner(kind);

  p.PlaySummaryKickReturn[p.KeptPlayCount + 1] = ReturnFigure();
  // A 60-yard kick from 35 comes down at 95, the receivers' own 5; 70 yards would make it 105,
  // five yards deep in the end zone.
  g.BallSpot = p.KickoffSpot + p.KickoffYards;
  MarkSpot(g.BallSpot);

  if (WhereTheKickComesDown() == Landing::Touchback) {
    EndTheKickoff(true, receivingSide, kickingSide);
    return;
  }
  // ReturnAndFoul needs the landing spot to recognise a touchdown, and BookReturn moves the ball
  // on from that same spot, so neither may run before the landing is settled.
  ReturnAndFoul();
  BookReturn();
  EndTheKickoff(false, receivingSide, kickingSide);
}

}  // namespace zentor
