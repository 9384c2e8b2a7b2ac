/*
 * Calls the offence's next play from the score, clock, down, field position and coach's tables.
 * CallOffensivePlay refreshes the shared per-call values, then lets the kicking rules try first; a
 * punt or field goal ends the call there. Otherwise it sorts the situation into small table
 * classes, picks a platoon from the coach's tables, sets special formations, rests players and
 * hands over to SelectOffensivePlay. The steps pass results through the shared league state and
 * one OffenseSituation, so their order matters. Within the kicking rules a later match overwrites
 * an earlier one.
 */
#include "coach/offense_coach.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "coach/lineups.h"
#include "coach/offense_play_selection.h"
#include "coach/play_call.h"
#include "engine/code_view.h"
#include "game/game_screen_services.h"
#include "model/arith.h"
#include "model/league_state.h"
#include "model/random.h"

namespace zentor {

using namespace std::string_view_literals;
namespace coaching {

// First and second down give 0 and 1; third and later share 2. The result indexes the coach's
// situation table, so down must be at least 1: a down of 0 would give -1.
long DownClass(long down) {
  return down >= 3 ? 2 : down - 1;
}

// Each upper bound belongs to its own class: 4 yards is class 1, 5 is class 2, 12 is class 3 and
// 13 is class 4. Zero yards falls in class 0.
long DistanceClass(long yards_to_go) {
  if (yards_to_go <= 1) return 0;
  if (yards_to_go <= 4) return 1;
  if (yards_to_go <= 8) return 2;
  if (yards_to_go <= 12) return 3;
  return 4;
}

// The spot counts yards to the goal line ahead, so the class rises as the offence gets closer: 31
// gives 0, 30 and 10 give 1, and 9 gives 2.
long FieldZone(long ball_spot) {
  if (ball_spot > 30) return 0;
  if (ball_spot >= 10) return 1;
  return 2;
}

// Classes 1 to 4 are growing deficits and 5 to 8 growing leads, with 0 for a tie; -5 gives 2 and
// 10 gives 7. Margins past 99 either way get the caller's own value; CallOffensivePlay passes 0,
// the class of a tie.
long ScoreClass(long margin, long beyond_range) {
  if (margin == 0) return 0;
  if (margin >= -3 && margin <= -1) return 1;
  if (margin >= -7 && margin <= -4) return 2;
  if (margin >= -14 && margin <= -8) return 3;
  if (margin >= -99 && margin <= -15) return 4;
  if (margin >= 1 && margin <= 3) return 5;
  if (margin >= 4 && margin <= 7) return 6;
  if (margin >= 8 && margin <= 14) return 7;
  if (margin >= 15 && margin <= 99) return 8;
  return beyond_range;
}

// Only the second quarter and those after the third look at the clock. Overtime shares the fourth
// quarter's classes, which rise as time runs out: 400 seconds gives 3, 200 gives 4, 100 gives 5
// and 60 gives 6.
long TimeClass(long quarter, long game_clock) {
  if (quarter <= 1) return 0;
  if (quarter == 2) return game_clock <= 180 ? 1 : 0;
  if (quarter == 3) return 2;
  if (game_clock <= 60) return 6;
  if (game_clock <= 180) return 5;
  if (game_clock <= 360) return 4;
  return 3;
}

namespace {

// Bio and statistics are held as addresses, so a kept slot sees later changes to those records by
// itself. The code key and the two roles are worked out here once, and go stale if the position
// code changes; CurrentOffenceSlots compares the codes for that reason.
OffenceSlot LookUpSlot(long k, Long player, Long side) {
  LeagueState& s = State();
  OffenceSlot at;
  at.player = player;
  at.bio = &s.slots.PlayerBio(player, side);
  at.real = &s.slots.PlayerStats(player, side, 1);
  at.season = &s.slots.PlayerStats(player, side, 2);
  at.game = &s.slots.PlayerStats(player, side, 3);
  at.code = at.bio->OffPositionCode.trimmed_key();
  at.role = SlotRoleOfKey(k, at.code);
  at.as_listed = SlotRoleOfKey(k, at.code, false);
  return at;
}

}  // namespace

// Returns the six slots of the offence's current platoon, looking up again only those whose player
// or position code differs from the kept copy. If only slot 4 changed, slots 1 to 3 pass the first
// loop, 4 is looked up, and 5 and 6 are compared and kept. The reference is to static storage, so
// a later call can rewrite what an earlier caller still holds.
const OffenceSlots& CurrentOffenceSlots() {
  using Lineups = decltype(TeamSlots::OffenseLineups);
  using Bios = decltype(TeamSlots::PlayerBio);
  // Kept per side and platoon, with the player and code each slot was read with. A slot keeps
  // no player (kNone, which no lineup holds) until it is read with a player inside the tables, so
  // a player outside them, like a side or platoon outside them, is read afresh every time.
  constexpr Long kNone = -1;
  struct Kept {
    OffenceSlots slots;
    Long players[7] = {kNone, kNone, kNone, kNone, kNone, kNone, kNone};
    decltype(PlayerBioRecord::OffPositionCode) codes[7];
  };
  // Indexed directly by side and platoon, with index 0 unused in normal play. It must cover every
  // pair that InRange accepts, so enlarging the lineup tables means enlarging this too.
  static Kept kept[3][8];
  static Kept scratch;
  const LeagueState& s = State();
  const Long side = s.game.OffenseTeam;
  const Long platoon = s.game.OffPlatoon;
  const bool keepable = Lineups::InRange(side, 1, platoon);
  Kept& entry = keepable ? kept[side][platoon] : scratch;
  // The usual snap finds every slot as kept: it only reads, so the lineup is read slot by slot
  // as it is checked. From the first slot to be read again on, the rest are read first, as a
  // slot's record written meanwhile could be anywhere as far as the compiler knows.
  long k = 1;
  // For a side or platoon outside the tables the loop does not run at all; k stays 1 and all six
  // slots are read into the scratch entry.
  for (; keepable && k <= 6; ++k) {
    const OffenceSlot& at = entry.slots.slot[k];
    // A kept player has been read, so his record is there to compare codes with.
    if (entry.players[k] != s.slots.OffenseLineups(side, k, platoon) ||
        std::memcmp(at.bio->OffPositionCode.bytes, entry.codes[k].bytes, sizeof entry.codes[k]) != 0) {
      break;
    }
  }
  // k reaches 7 only when all six slots matched, so nothing has to be looked up.
  if (k > 6) return entry.slots;
  Long players[7] = {};
  for (long j = k; j <= 6; ++j) players[j] = s.slots.OffenseLineups(side, j, platoon);
  for (; k <= 6; ++k) {
    const Long player = players[k];
    OffenceSlot& at = entry.slots.slot[k];
    // The player must be compared first: a slot never filled has no bio record to follow, and the
    // short circuit keeps the code comparison away from it.
    if (entry.players[k] == player &&
        std::memcmp(at.bio->OffPositionCode.bytes, entry.codes[k].bytes, sizeof entry.codes[k]) == 0) {
      continue;
    }
    at = LookUpSlot(k, player, side);
    entry.codes[k] = at.bio->OffPositionCode;
    entry.players[k] = keepable && Bios::InRange(player, side) ? player : kNone;
  }
  return entry.slots;
}

// Draws a point for picking among weights that add up to total. A total rounding below 1 is raised
// to 1. Above 32767 the draw is made over 32767 and stretched, so with a total of 65534 a draw of
// 100 becomes 200; such results may carry a fraction and skip values in between.
double DrawOverWeights(double total) {
  constexpr long kLargest = 32767;
  long whole = RoundHalfEven(total);
  if (whole < 1) whole = 1;
  if (whole <= kLargest) return static_cast<double>(RandomNumber(whole));
  return static_cast<double>(RandomNumber(kLargest)) * total / kLargest;
}

}  // namespace coaching

namespace {

using coaching::All;
using coaching::Any;
using coaching::AtLeast;
using coaching::AtMost;
using coaching::Below;
using coaching::D;
using coaching::Exceeds;
using coaching::Open;

// Anything other than "L" or "R", an empty side included, comes back unchanged.
std::string OtherSide(const std::string& side) {
  if (side == "L") return "R";
  if (side == "R") return "L";
  return side;
}

void DrawBothFormations() {
  GameScreen().DrawOffenseFormation();
  GameScreen().DrawDefenseFormation();
}

// The offence's kicker: his field-goal range and accuracy.
struct KickingValues {
  double distance = 0;  // G: length of a try from here
  double range = 0;     // R
  double accuracy = 0;  // A
};

// Resets the flags of the previous call and works out the values the later steps read. The margin
// is handed back from the offence's view: positive when it leads.
void SetUpCall(long& margin) {
  LeagueState& s = State();
  auto& g = s.game;
  auto& play = s.play;
  auto& call = s.call;
  const Long off = g.OffenseTeam;
  const Long def = g.DefenseTeam;

  SetMark(play.TightGameFlag, 'N');
  SetMark(play.BlowoutFlag, 'N');
  call.RunDirection = call.StrongSide;
  if (Exceeds(s.slots.CoachRec[off].OffenseOptions[6], 0, 100))
    call.RunDirection = OtherSide(call.StrongSide);
  SetMark(play.TimeoutCalled[1], 'N');
  SetMark(play.TimeoutCalled[2], 'N');
  play.ScoreDifference = g.Score[off] - g.Score[def];
  // 901 stands for "not near the end": it exceeds the fixed limits the rules below compare with,
  // the largest being 600. Rules for little time left thus stay quiet before the fourth quarter,
  // while tests such as left > 300 pass.
  play.SecondsLeftInGame = g.Quarter < 4 ? 901 : g.GameClock;
  // A real clock is stored only in the second quarter, so the rules on HalfClockLeft act at the
  // end of the first half and not at the end of the game.
  play.HalfClockLeft = g.Quarter == 2 ? g.GameClock : 901;
  margin = play.ScoreDifference;
}

void SetAudibles(long m) {
  LeagueState& s = State();
  auto& g = s.game;
  auto& biases = s.play.CoachBiases;
  const Long off = g.OffenseTeam;
  const long left = s.play.SecondsLeftInGame;
  const bool computer = IsMark(g.CoachTypes[off], 'C');

  // A computer coach's biases are zeroed on each call, so none set for an earlier snap carries
  // over; those of other coach types are kept at this step.
  if (computer) {
    for (long k = 1; k <= 10; ++k) biases(k, off) = 0;
  }
  if (!All({D(5) == 1, computer})) return;
  if (g.Down == 1 || g.Down == 2) {
    if (All({D(2) == 1, g.YardsToGo > 8 + D(3)})) {
      for (long k = 1; k <= 3; ++k) biases(k, off) = 1 + D(2);
      for (long k = 4; k <= 5; ++k) biases(k, off) = 3 + D(5);
    }
    biases(6, off) = 1;
  } else if (g.Down == 3) {
    if (g.YardsToGo <= D(3)) {
      for (long k = 4; k <= 5; ++k) biases(k, off) = 3 + D(5);
    }
    if (g.YardsToGo < D(5)) biases(6, off) = 1;
  }
  // The wider the margin, the earlier this applies: a 15-point lead drops the biases from under
  // 600 seconds, a 10-point lead only from under 360. It comes last so that it also removes what
  // was just set above.
  if ((left < 360 && m < -7) || (left < 600 && m < -14) || (left < 360 && m > 7) || (left < 600 && m > 14)) {
    biases.clear();
  }
}

// Stores the offence's pace for this snap. Values 3 and 4 go to a side that leads, 1 and 2 to one
// that trails, and a tied score keeps 0.
void SetPace(long m) {
  LeagueState& s = State();
  const auto& g = s.game;
  Long& pace = s.play.SidePace[g.OffenseTeam];
  pace = 0;
  if (g.Quarter == 1 || g.Quarter == 2) {
    if (m > 20) pace = 4;
  } else if (g.Quarter == 3) {
    if (m > 14) {
      pace = 4;
    } else if (m > 7) {
      if (g.GameClock < 500) pace = 3;
    } else if (m < -14) {
      pace = 1;
    } else if (m < -7) {
      if (g.GameClock < 360) pace = 1;
    }
  } else if (g.Quarter == 4 && g.GameClock < 560) {
    // Wide margins are tested before narrow ones. At -10 the first two tests fail and m < -7 gives
    // 2; with m < 0 tested first, the same margin would end up with 1.
    if (m > 8) {
      pace = 4;
    } else if (m > 0) {
      pace = 3;
    } else if (m < -7) {
      pace = 2;
    } else if (m < 0) {
      pace = 1;
    }
  } else if (g.Quarter == 4) {
    if (m >= 14) {
      pace = 4;
    } else if (m > 7) {
      pace = 3;
    } else if (m < -7) {
      pace = 1;
    }
  }
  // In quarters 1 to 4 the branches above already give 4 at this margin, so the line makes a
  // difference only in overtime, where none of them runs.
  if (m > 21) pace = 4;
}

// Fixes which inside and which outside run this snap may use and stores them in the situation for
// the play selection. It runs before the kicking decision, so a kick leaves these choices unused.
void ChooseRunKinds(coaching::OffenseSituation& sit) {
  LeagueState& s = State();
  const long inside = D(10);
  if (inside <= 2) {
    sit.inside_kind = "TRAP";
  } else if (inside <= 6) {
    sit.inside_kind = "OFFTACKLE";
  } else {
    sit.inside_kind = DiveCode;
  }
  if (D(10) <= 4) {
    sit.outside_kind = "PITCH";
  } else {
    sit.outside_kind = "SWEEP";
    if (Open(s.slots.TeamRec[s.game.OffenseTeam].BaseYear > 2000, 1) && D(5) == 1)
      sit.outside_kind = StretchCode;
  }
}

KickingValues KickerValues() {
  LeagueState& s = State();
  const Long off = s.game.OffenseTeam;
  KickingValues k;
  // The try is longer than the spot by 7 yards with the posts on the goal line and by 17
  // otherwise: from the 20 it is 27 or 37 yards.
  k.distance = s.game.BallSpot + (s.settings.GoalPostRule == "GOALLINE"sv ? 7 : 17);
  const auto& kicks = s.slots.PlayerStats(s.slots.SpecialSlot1[off], off, 1);
  // The added 1 avoids a division by zero for a kicker without attempts and keeps the result below
  // 1: 9 of 9 gives 0.9.
  k.accuracy = static_cast<double>(kicks.FieldGoalsMade) / (1.0 + kicks.FieldGoalAttempts);
  // Two statements fix the order of the two calls; within one expression C++ would leave it open.
  const long up = D(3);
  const long down = D(3);
  k.range = kicks.LongestFieldGoal + up - down;
  if (k.range < 25) k.range = 25;
  if (kicks.FieldGoalsMade >= 1 && k.accuracy > 0 && k.range < 35) k.range = 35;
  // Comes after the lower limits of 25 and 35 on purpose: a kicker who has made none gets this
  // short range in their place. On fourth down KickingDecision lifts it to 35 again.
  if (k.accuracy == 0) k.range = 5 + D(15);
  return k;
}

// The kicking decision works on OffensePlayType: empty is "go for it".
struct Decision {
  // Refers to the shared OffensePlayType itself, so each Set call changes the play call at once
  // and no copying back is needed.
  std::string& type;
  bool Punt() const { return type == std::string_view(PuntDecisionCode); }
  bool FieldGoal() const { return type == std::string_view(FieldGoalDecisionCode); }
  bool Go() const { return type.empty(); }
  void SetPunt() { type = PuntDecisionCode; }
  void SetFieldGoal() { type = FieldGoalDecisionCode; }
  void SetGo() { type.clear(); }
};

// What the kicking rules read of the situation.
struct KickingSituation {
  const GameState& g;
  long m, left, year, spot, togo;
  double G, R, A;
  bool no_timeouts;  // the offence has none left
};

// The braces fill the members in the order they are declared. Several neighbours are plain
// numbers, so swapping two of them would still compile and mix up the rules.
KickingSituation SituationFor(const KickingValues& k, long m) {
  LeagueState& s = State();
  const GameState& g = s.game;
  return {g,
          m,
          s.play.SecondsLeftInGame,
          s.slots.TeamRec[g.OffenseTeam].BaseYear,
          g.BallSpot,
          g.YardsToGo,
          k.distance,
          k.range,
          k.accuracy,
          g.TimeoutsLeft[g.OffenseTeam] <= 0};
}

// These rules can only turn the call into a punt; none takes one back. That is left to
// EveryDownKickingRules, which runs afterwards.
void ThirdDownQuickKick(Decision& dec, const KickingSituation& ks) {
  const auto& g = ks.g;
  const long left = ks.left;
  const long year = ks.year;
  if (Exceeds(year, 1928, 5)) return;
  if (All({g.BallSpot > 30 + D(10), left > 120, g.YardsToGo > D(2)})) dec.SetPunt();
  if (All({g.BallSpot > 35, left > 200, g.YardsToGo > 1 + D(2)})) dec.SetPunt();
  if (All({g.BallSpot > 35, g.YardsToGo > 5 + D(5), left > 120})) dec.SetPunt();
}

// After a punt decision in range: go instead when close and short.
void GoWhenCloseAndShort(Decision& dec) {
  const auto& g = State().game;
  if (All({g.BallSpot < 30 + D(7), g.YardsToGo < D(3)})) dec.SetGo();
}

// Starts from a field goal and runs the rules in order, the last match winning. Down 5 in the
// fourth quarter with 200 seconds left and 8 to go, the field goal is replaced by go at left < 240
// && m < -3, whatever the distance.
void FourthDownInRange(Decision& dec, const KickingSituation& ks) {
  LeagueState& s = State();
  const auto& g = ks.g;
  const long m = ks.m, left = ks.left, year = ks.year, spot = ks.spot, togo = ks.togo;
  const double G = ks.G, R = ks.R, A = ks.A;

  if (g.Quarter >= 5 && s.settings.RulesLevel != "COLLEGE"sv) {
    if (spot <= 45 + D(10)) {
      dec.SetFieldGoal();
      return;
    }
    // Returning here keeps the decision the caller started with, a punt.
    if (D(10) <= 8) return;
  }
  dec.SetFieldGoal();
  if (All({G > R - D(3), g.Quarter <= 3, D(3) == 1})) {
    dec.SetPunt();
    GoWhenCloseAndShort(dec);
  }
  if (All({left > 300, G > 48 + D(5), A < 0.2 + 0.2 * UniformDraw(), D(2) == 1})) dec.SetPunt();

  if (All({m < -3, togo < 2 + D(3), left < 210})) dec.SetGo();
  if (All({togo == 0, spot<25 + D(10), g.Quarter <= 3, D(10) <= 4, g.GameClock> 120})) dec.SetGo();
  if (All({togo <= 1, G + D(3) > R, g.Quarter <= 3, D(5) <= 3})) dec.SetGo();
  if (All({togo <= 4, G > R, G > 45 + D(5), g.Quarter < 4, D(5) <= 2})) dec.SetGo();
  if (All({D(3) <= 2, g.Quarter<4, togo <= 1, spot> 40 + D(10), year <= 1973})) dec.SetGo();

  if (All({year <= 1925 + D(10), spot > 30, togo > 2 + D(2)})) dec.SetPunt();
  if (All({year <= 1928, spot > 30, togo > 4 + D(2)})) dec.SetPunt();

  if (spot == 1) {
    if (All({g.Quarter <= 3, D(2) == 1})) dec.SetGo();
    if (All({g.Quarter == 4, m < -3, D(3) <= 2})) dec.SetGo();
    if (All({g.Quarter == 4, m < -3, g.GameClock < 300 + D(600)})) dec.SetGo();
  }

  if (All({togo <= D(3), m < -3, left < 360})) dec.SetGo();
  if (All({g.Quarter <= 3, spot < 20 + D(10), D(3) == 1, togo <= D(2) - 1})) dec.SetGo();
  if (All({m < -3, g.Quarter <= 3, togo <= 1, D(3) <= 2})) dec.SetGo();
  // A field goal is worth three points, so a side more than three behind cannot draw level with
  // it; from here on yards to go no longer matter.
  if (left < 240 && m < -3) dec.SetGo();
  if (left < 480 && m < -14) dec.SetGo();

  // The end-of-half rules must follow the go rules above, which would otherwise overwrite the
  // field goal.
  if (s.play.HalfClockLeft < 25 && A > 0.1 && ks.no_timeouts) dec.SetFieldGoal();
  if (s.play.HalfClockLeft < 10) dec.SetFieldGoal();

  if (All({G >= 45 + D(5), g.Quarter == 4, g.GameClock<120, m> 0})) dec.SetPunt();
  if (s.call.TryType == "TRYTWO"sv) dec.SetGo();

  // This function runs only when the try is within range, so G >= R means the try needs the
  // kicker's full range.
  if (dec.FieldGoal() && m > 0 && G >= R) {
    dec.SetPunt();
    GoWhenCloseAndShort(dec);
  }
  if (All({dec.FieldGoal(), g.Quarter <= 3, m > -10, G >= R - D(3), D(2) == 1})) {
    dec.SetPunt();
    GoWhenCloseAndShort(dec);
  }
  if (All({dec.FieldGoal(), G > 30 + D(10), g.Quarter <= 3, A < 0.2 + 0.2 * UniformDraw()})) {
    if (All({togo < D(3), spot < 30 + D(15)})) dec.SetGo();
    if (spot > 35 + D(5)) dec.SetPunt();
  }
  if (All({dec.Go(), g.Quarter <= 3, togo >= 3 + D(3), spot >= 35 + D(10)})) dec.SetPunt();
}

// Works in bands of field position. The two nearer bands start from go and let rules bring the
// punt back; the two farther ones keep the caller's punt and let rules replace it with go.
void FourthDownOutOfRange(Decision& dec, const KickingSituation& ks) {
  const auto& g = ks.g;
  const long m = ks.m, left = ks.left, year = ks.year, b = ks.spot, togo = ks.togo;

  if (b < 35 + D(5)) {
    dec.SetGo();
    if (All({year <= 1925 + D(8), togo > 1 + D(2), b > 30})) dec.SetPunt();
    if (All({year <= 1925 + D(8), togo > 1 + D(3), b > 35})) dec.SetPunt();
  } else if (b <= 40 + D(10)) {
    dec.SetGo();
    if (All({b > 30, togo > 5 + D(5)})) dec.SetPunt();
    if (All({togo >= 2 + D(4), b >= 30 + D(10)})) dec.SetPunt();
    if (All({year <= 1929, togo > 1 + D(2), b > 25})) dec.SetPunt();
    // Reached only from the fourth quarter on. The yards worth trying grow with the deficit: 6
    // behind, go is set with 6 to go but not with 7; 11 behind, with up to 10. One to three
    // behind, the clock decides, and a tie changes nothing.
    if (left < 300) {
      if (m < -10) {
        if (togo < 11) dec.SetGo();
      } else if (m <= -4) {
        if (togo < 7) dec.SetGo();
      } else if (m <= -1) {
        if (g.GameClock < 180) dec.SetGo();
      } else if (m > 0) {
        if (togo > 0) dec.SetPunt();
        if (D(3) == 1) dec.SetPunt();
      }
    }
    if (m > 0 && g.Quarter == 4 && g.GameClock < 360 && togo > 0 && b > 35) dec.SetPunt();
  } else if (b < 50) {
    if (All({togo <= D(2), m < 1, D(2) == 1})) dec.SetGo();
    if (All({b < 40, g.Quarter < 4, D(3) < 3, togo <= D(2)})) dec.SetGo();
    if (All({b < 35, togo <= 3 + D(5)})) dec.SetGo();
    if (All({year <= 1929, togo >= 2 + D(2), b > 25})) dec.SetPunt();
  } else {
    if (left < 180 && m < 0) dec.SetGo();
    if (All({left < 600, m < -10, togo < 7, b < 50 + D(10)})) dec.SetGo();
    // Deep in its own half the offence punts even if a rule above chose go, unless 300 seconds or
    // fewer remain. Before the fourth quarter left is 901, so the time test passes.
    if (b > 65 && left > 300) dec.SetPunt();
    if (All({year <= 1925 + D(7), togo > 0, b > 25 + D(10)})) dec.SetPunt();
  }
}

// Runs on all downs and after the fourth-down rules, so it can overrule them. Here too the later
// rule wins: a field goal set near the end replaces a go set higher up.
void EveryDownKickingRules(Decision& dec, const KickingSituation& ks) {
  LeagueState& s = State();
  const auto& g = ks.g;
  const long m = ks.m, left = ks.left, year = ks.year, spot = ks.spot, togo = ks.togo;
  const double G = ks.G, R = ks.R, A = ks.A;

  if (Open(dec.Punt(), 2) && All({AtMost(togo, 2, 4), AtMost(spot, 35, 4)})) dec.SetGo();
  if (Open(dec.Punt(), 2) && All({AtMost(spot, 29, 5), AtMost(togo, 5, 5)})) dec.SetGo();
  if (dec.Punt() && spot <= 25) dec.SetGo();

  // Allows a try up to 3 yards beyond the range, on any down, but only in the last seconds of the
  // second quarter.
  if (s.play.HalfClockLeft < 20 && G < R + 3 && A > 0.25) dec.SetFieldGoal();

  if (Open(left < 180 && m < -3 && spot < 80, 1) && Exceeds(year, 1925, 20)) dec.SetGo();
  if (Open(left < 240 && m < -3 && spot < 50, 1) && Exceeds(year, 1925, 20)) dec.SetGo();
  if (Open(m < -10, 2) && All({Exceeds(year, 1925, 20), Below(left, 180, 190)})) dec.SetGo();

  if (Open(dec.Punt(), 1) && Below(spot, 30, 5)) dec.SetGo();

  if (s.call.TryType == "TRYTWO"sv) dec.SetGo();
  if (left < 60 && m > 0 && g.Down < 4) dec.SetGo();

  if (Open(dec.Punt() && left < 120, 1) && Any({m < 0, All({m == 0, Below(spot, 40, 10)})})) dec.SetGo();

  // With a deficit of 0 to 3 a field goal ties or wins, so on a last down it replaces the go that
  // earlier rules may have set.
  if (left < 30 && g.Down == 4 && G <= R + 3 && m >= -3 && m <= 0 && A > 0.25) dec.SetFieldGoal();

  if (Open(m >= -3 && m <= 0 && G < R + 3, 1) && Below(left, 28, 7)) {
    if (ks.no_timeouts && A > 0.25) dec.SetFieldGoal();
    // Under 25 seconds the accuracy and the remaining timeouts no longer count.
    if (left < 25) dec.SetFieldGoal();
  }

  if (s.settings.RulesLevel == "COLLEGE"sv && g.Quarter > 4 && dec.Punt()) dec.SetGo();
}

// Punt, field goal or go. Returns true when the call ends with a kick.
bool KickingDecision(long m) {
  LeagueState& s = State();
  auto& g = s.game;
  Decision dec{s.call.OffensePlayType};

  KickingValues k = KickerValues();
  // Fourth down sets its kicker's range first; the rules read nothing they change, so every
  // rule of the call reads one situation.
  if (g.Down == 4) {
    // Fourth down starts as a punt; both range functions rely on this, since some of their paths
    // leave the decision untouched.
    dec.SetPunt();
    if (g.Quarter >= 4 && g.GameClock < 180) {
      const auto& kicks = s.slots.PlayerStats(s.slots.SpecialSlot1[g.OffenseTeam], g.OffenseTeam, 1);
      k.range = kicks.LongestFieldGoal + D(4);
    }
    // With at least 35 yards of range, a fourth-down spot up to 28 with the posts on the goal
    // line, or 18 otherwise, goes to the in-range rules for any kicker.
    if (k.range < 35) k.range = 35;
  }
  const KickingSituation ks = SituationFor(k, m);
  if (g.Down == 3) ThirdDownQuickKick(dec, ks);
  if (g.Down == 4) {
    if (k.distance <= k.range) {
      FourthDownInRange(dec, ks);
    } else {
      FourthDownOutOfRange(dec, ks);
    }
  }
  EveryDownKickingRules(dec, ks);

  // With NoShowFlag at 'Y' the play phase is still set for a kick, but PlayKind and the drawings
  // are left alone.
  const bool shown = !IsMark(g.NoShowFlag, 'Y');
  if (dec.Punt()) {
    g.PlayPhase = "PUNTRETURN";
    if (shown) {
      g.PlayKind = 3;
      DrawBothFormations();
    }
    return true;
  }

  // In college overtime a field goal survives only on fourth down and with a deficit of at most
  // three.
  if (s.settings.RulesLevel == "COLLEGE"sv && g.Quarter >= 5) {
    if (m < -3) {
      dec.SetGo();
    } else if (g.Down < 4) {
      dec.SetGo();
    }
  }
  // Repeated because the closing-seconds rules may have set a field goal again after the earlier
  // test.
  if (s.call.TryType == "TRYTWO"sv) dec.SetGo();
  if (dec.FieldGoal() && ((g.Quarter == 4 && g.GameClock < 480 && m < -14) || m < -21)) dec.SetGo();

  // The decision code is replaced by the play code "FIELDGOAL"; a call that already carries the
  // play code is accepted too.
  if (dec.FieldGoal() || dec.type == "FIELDGOAL"sv) {
    dec.type = "FIELDGOAL";
    g.PlayPhase = "FIELDGOALRETURN";
    if (shown) {
      g.PlayKind = 4;
      DrawBothFormations();
    }
    return true;
  }
  return false;
}

// A formation code of the situation table (offset 0) or an override code (offset 1, whose
// codes run one higher).
void ApplyFormationCode(long code, long offset) {
  // Codes 0 to 6 name platoons 1 to 7 directly. An override code of 8 with offset 1 becomes 7 and
  // picks between platoons the same way as table code 7. Codes outside 0 to 12 leave the platoon
  // as it was.
  Long& platoon = State().game.OffPlatoon;
  const long c = code - offset;
  if (c >= 0 && c <= 6) {
    platoon = c + 1;
  } else if (c == 7) {
    platoon = 3 + D(2);
  } else if (c == 8) {
    platoon = 5 + D(2);
  } else if (c >= 9 && c <= 12) {
    platoon = 1;
    // Codes 9 to 12 fall back on platoon 1 or take 4 to 7: code 9 gives 4 and code 12 gives 7.
    if (D(2) == 1) platoon = c - 5;
  }
}

// The time and score table is asked first; a 0 there means no override, and the down, distance and
// zone table decides.
void ChooseFormation(const coaching::OffenseSituation& sit) {
  LeagueState& s = State();
  const CoachRecord& coach = s.slots.CoachRec[s.game.OffenseTeam];
  const long override_code = coach.OffenseScoreTimeTable(sit.time_class, sit.score_class, 0);
  if (override_code == 0) {
    ApplyFormationCode(coach.OffenseSituationTable(sit.down_class, sit.distance_class, sit.zone, 8), 0);
  } else if (override_code >= 1 && override_code <= 7) {
    s.game.OffPlatoon = override_code;
  } else {
    ApplyFormationCode(override_code, 1);
  }
  // Done last, since the tables have already overwritten the platoon; the one saved on entry is
  // put back.
  if (IsMark(s.play.KeepFormationFlag, 'Y')) s.game.OffPlatoon = sit.entry_platoon;
}

void ChooseSpecialFormation(long m) {
  LeagueState& s = State();
  const auto& g = s.game;
  auto& call = s.call;
  const Long off = g.OffenseTeam;
  const long year = s.slots.TeamRec[off].BaseYear;

  // SpecialPlayFlag holds one value, so a later rule that matches replaces an earlier one.
  // RbWidePlayer is not cleared with RbWide and means something only where its RbWide entry is 1.
  call.SpecialPlayFlag = 0;
  call.RbWide[1] = 0;
  call.RbWide[2] = 0;
  if (Open(s.play.FormationRBCount == 2, 1) && D(7) == 1) call.SpecialPlayFlag = 1;
  if (Open(s.play.FormationWRCount >= 2, 2) && All({Exceeds(g.YardsToGo, 8, 7), D(10) == 1})) {
    call.SpecialPlayFlag = 3;
    if (D(2) == 1) call.SpecialPlayFlag = 4;
  }
  // Down times yards to go measures how bad the situation is: first and 10 gives 10, third and 8
  // gives 24.
  const long stretch = g.Down * g.YardsToGo;
  if (Open(m < 0, 2) && All({Exceeds(stretch, 20, 10), D(20) == 1})) call.SpecialPlayFlag = 2;
  if (Open(m < 0, 2) && All({Exceeds(stretch, 20, 10), D(10) == 1})) {
    const long k = D(2);
    const Long p = coaching::OffensePlayerAt(k);
    if (All({s.slots.PlayerBio(p, off).OffPositionCode == "RB"sv, D(20) == 1,
             s.slots.PlayerStats(p, off, 1).Receptions > 20 + D(20)})) {
      call.RbWide[k] = 1;
      call.RbWidePlayer[k] = p;
    }
  }
  if (year < 1940) {
    const long qb_passes = s.slots.PlayerStats(coaching::OffensePlayerAt(6), off, 1).PassAttempts;
    const long back_passes = s.slots.PlayerStats(coaching::OffensePlayerAt(1), off, 1).PassAttempts;
    if (All({D(2) == 1, qb_passes<D(100), back_passes> 0})) call.SpecialPlayFlag = 5;
    if (All({D(2) == 1, back_passes > D(5) + D(5), back_passes > qb_passes})) call.SpecialPlayFlag = 5;
    if (All({D(2) == 1, back_passes > D(5) + D(5)})) call.SpecialPlayFlag = 5;
  }
}

// Whether the player in slot k is tired for what his role asks of him.
bool TiredByRole(CodeKey role, Long p, Long side) {
  // Each role has its own fatigue table. ShouldRest uses the same pairing, so a change here must
  // be made there as well.
  const auto& slots = State().slots;
  if (role == "RB"_code) return slots.PlayerFatigue2(p, side) > 0;
  if (role == "QB"_code) return slots.PlayerFatigue3(p, side) > 0;
  return slots.PlayerFatigue1(p, side) > 0;
}

// Per-game rate of a season total: total / (1 + games).
double PerGame(double total, double games) {
  // The added 1 covers a player without games and keeps the rate a little low: 255 carries in 16
  // games give 15, not 15.9.
  return total / (1.0 + games);
}

// Compares today's and the season's workload with the player's real per-game rate. A back with a
// real rate of 15 carries rests from his 16th, since 15.75 is the limit, and in the first half
// from his 11th, the limit there being 10. In a close fourth quarter a heavily used player is kept
// in after all, but not once he is tired.
bool ShouldRest(CodeKey role, Long p, long m) {
  LeagueState& s = State();
  const auto& g = s.game;
  const Long off = g.OffenseTeam;
  const auto& real = s.slots.PlayerStats(p, off, 1);
  const auto& season = s.slots.PlayerStats(p, off, 2);
  const auto& game = s.slots.PlayerStats(p, off, 3);
  const long margin = std::labs(m);
  const long left = s.play.SecondsLeftInGame;
  bool rest = false;

  if (role == "RB"_code) {
    const Byte tired = s.slots.PlayerFatigue2(p, off);
    const double r1 = PerGame(real.RushAttempts, real.GamesPlayed);
    const double r2 = PerGame(season.RushAttempts, season.GamesPlayed);
    if (tired > 0) rest = true;
    if ((m > 0 || margin > 14) && r2 > 1.1 * r1 + 1) rest = true;
    if (game.RushAttempts > 1.05 * r1) rest = true;
    if (g.Quarter <= 2 && game.RushAttempts > 0.6 * r1 + 1) rest = true;
    if (All({margin <= 8, g.Quarter >= 4, tired == 0, real.RushAttempts > 100 + D(100)})) rest = false;
  } else if (role == "QB"_code) {
    const Byte tired = s.slots.PlayerFatigue3(p, off);
    if (tired > 0) rest = true;
    if (All({margin > 14, left<300, game.PassAttempts> 200 + D(100)})) rest = true;
    if (margin <= 8 && g.Quarter >= 4 && tired == 0 && real.PassAttempts > 300) rest = false;
  } else {
    const Byte tired = s.slots.PlayerFatigue1(p, off);
    const double r1 = PerGame(real.Receptions, real.GamesPlayed);
    const double r2 = PerGame(season.Receptions, season.GamesPlayed);
    if (tired > 0) rest = true;
    if (game.Receptions > 1.05 * r1 + 1) rest = true;
    if (r2 > 1.1 * r1) rest = true;
    if (g.Quarter <= 2 && game.Receptions > 0.6 * r1 + 1) rest = true;
    if (All({margin <= 8, g.Quarter >= 4, g.GameClock<300, tired == 0, real.Receptions> 40 + D(50)})) {
      rest = false;
    }
  }
  if (g.Quarter == 4 && g.GameClock < 360 && margin > 14 && left < 360) rest = true;
  return rest;
}

// Takes a player out of every offensive platoon he has a place in.
void TakeOutOfLineups(Long p) {
  LeagueState& s = State();
  const Long off = s.game.OffenseTeam;
  for (long platoon = 1; platoon <= 7; ++platoon) {
    // The flag holds the player's position in that platoon and is the index of his lineup place.
    // The place must be emptied before the flag is zeroed, and both must change together.
    Byte& position = s.slots.OffensePlatoonFlags(p, off, platoon);
    if (position >= 1 && position <= 11) {
      s.slots.OffenseLineups(off, position, platoon) = 0;
      position = 0;
    }
  }
  // Only asks for a refill; RestAndSubstitute does it once, after all six slots have been judged.
  SetMark(s.play.CoachRefillLineups, 'Y');
}

void RestAndSubstitute(Long& slot, long m) {
  LeagueState& s = State();
  const auto& g = s.game;
  const Long off = g.OffenseTeam;
  if (IsMark(s.play.KeepFormationFlag, 'Y')) return;

  // Comes after the early return, so when the formation is kept the earlier resting marks stay
  // too.
  s.slots.PlayerResting.clear();
  double n = 7;
  bool tired = false;
  // The six slots' players and roles as the play call reads them: kept from snap to snap, where
  // working the roles out here cost more than the rest of this check. A counter of its own:
  // `slot` may be a shared index, which would be stored and read back at every step; it is left
  // as a loop over all six would leave it.
  const coaching::OffenceSlot* at = coaching::CurrentOffenceSlots().slot;
  for (long k = 1; k <= 6 && !tired; ++k) tired = TiredByRole(at[k].role, at[k].player, off);
  slot = 7;
  if ((g.Quarter >= 4 && g.GameClock < 300) || std::labs(m) > 20 || tired) n = 3;
  const long year = s.slots.TeamRec[off].BaseYear;
  // Both factors apply before 1950: 7 becomes 21, and 3 becomes 9. For 1955, 7 becomes 10.5, which
  // rounds to the even 10.
  if (year < 1960) n *= 1.5;
  if (year < 1950) n *= 2;
  if (s.slots.PlayerFatigue3(at[6].player, off) > 0) n = 1;
  // Cleared first so that the test at the end sees only removals made by this call.
  SetMark(s.play.CoachRefillLineups, 'N');

  if (D(RoundHalfEven(n)) == 1) {
    for (slot = 1; slot <= 6; ++slot) {
      const Long p = coaching::OffensePlayerAt(slot);
      const auto& bio = s.slots.PlayerBio(p, off);
      // The kept role, unless a rest above has emptied the slot.
      const CodeKey role =
          p == at[slot].player ? at[slot].role : coaching::SlotRoleKey(slot, bio.OffPositionCode);
      if (!ShouldRest(role, p, m)) continue;
      // A quarterback with Durability 5 gets no resting mark, though he is still taken out of the
      // lineups below.
      if (!(role == "QB"_code && bio.Durability == 5)) s.slots.PlayerResting(p, off) = 1;
      TakeOutOfLineups(p);
    }
  }
  if (IsMark(s.play.CoachRefillLineups, 'Y')) {
    // The refill takes no argument, so the team has to be selected before the call.
    s.sel.TeamSlot = off;
    FillTeamLineups();
    s.play.LineupChanged = "Y";
  }
}

}  // namespace

// The caller's loop_counter serves as the slot index of RestAndSubstitute and may come back
// changed; it stays untouched when a kick ends the call or the formation is kept.
void CallOffensivePlay(Long& loop_counter) {
  LeagueState& s = State();
  coaching::OffenseSituation sit;
  long m = 0;

  SetUpCall(m);
  SetAudibles(m);
  SetPace(m);
  // Must be saved before ChooseFormation overwrites the platoon, which may need it to restore the
  // formation.
  sit.entry_platoon = s.game.OffPlatoon;
  SetMark(s.call.StrongSide, 'R');
  if (D(2) == 1) SetMark(s.call.StrongSide, 'L');
  ChooseRunKinds(sit);
  // A kick leaves here, so platoon, special formation and lineups stay as they were.
  if (KickingDecision(m)) return;

  const auto& g = s.game;
  sit.margin = m;
  sit.down_class = coaching::DownClass(g.Down);
  sit.distance_class = coaching::DistanceClass(g.YardsToGo);
  sit.zone = coaching::FieldZone(g.BallSpot);
  sit.score_class = coaching::ScoreClass(m, 0);
  sit.time_class = coaching::TimeClass(g.Quarter, g.GameClock);

  ChooseFormation(sit);
  ChooseSpecialFormation(m);
  RestAndSubstitute(loop_counter, m);
  coaching::SelectOffensivePlay(sit);
}

}  // namespace zentor
