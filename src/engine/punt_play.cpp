/*
 * Plays one punt, or the free kick after a safety, from the snap to the saved game. RunPunt fixes
 * the two sides, then either ends early on a foul before the snap, hands a fake or bad snap to the
 * scrimmage play, or draws the kick's length and passes through result, return, narrative, foul,
 * statistics and ball placement. The steps share the global play state: PuntResult says how the
 * kick ended, FumbleResult who holds a loose ball, TouchdownFlag whether somebody scored. BallSpot
 * is the distance to the goal the offence attacks, and it keeps its value from the snap until
 * PlaceTheBall turns it round. Statistics must therefore be booked before the ball is placed, and
 * the play state is reset only after the log line is written.
 */
#include "engine/punt_play.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

#include "coach/lineups.h"
#include "coach/play_call.h"
#include "engine/code_view.h"
#include "engine/down_distance.h"
#include "engine/field_players.h"
#include "engine/fumbles.h"
#include "engine/game_clock.h"
#include "engine/kick_formulas.h"
#include "engine/kick_results.h"
#include "engine/kicking_play_steps.h"
#include "engine/penalties.h"
#include "engine/periods.h"
#include "engine/play_state.h"
#include "engine/player_finders.h"
#include "engine/scrimmage_setup.h"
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

constexpr char kLogKick[] = "Punt";
// The pieces appended to another text carry their own leading space, so the code that joins them
// adds none.
constexpr char kLogReturn[] = " return";
constexpr char kLogSideline[] = " sideline";
constexpr char kLogBlock[] = " block";
constexpr char kLogFakeWatch[] = "/fake";
constexpr char kLogDeep[] = "Punt deep";
constexpr char kLogCoffin[] = "Punt sideline";
constexpr char kForeFoulText[] = "foul ";
constexpr char kBlockedText[] = " blocked punt";
constexpr char kPenaltyText[] = " penalty ";
constexpr char kFumbleText[] = " fum";
constexpr char kTouchdownText[] = " TD";
constexpr char kScoresOn[] = " ";
constexpr char kPuntReturnText[] = " punt return";
constexpr char kRecoveryText[] = " blocked punt return";
constexpr char kFumbleReturnText[] = " fumble return";

// Team numbers as they stood at the snap. OffenseTeam and DefenseTeam are exchanged while the play
// is settled, so the later steps take the sides from here and not from the game state.
struct Sides {
  long punting = 0;
  long receiving = 0;
};

long Punter(const Sides& sides) {
  return State().slots.SpecialSlot2[sides.punting];
}
// Reads the slot afresh on each call, so a returner replaced by RestReturner is seen by every
// later step.
long Returner(const Sides& sides) {
  return State().slots.SpecialSlot3[sides.receiving];
}

bool Is(std::string_view result, std::string_view code) {
  return result == code;
}

// The entry follows PlayNumber, so it must be asked for after the play has been counted; HandOver
// lowers that number again.
PlayLogRecord& LogEntry() {
  GameState& g = State().game;
  return g.PlayLog[g.PlayNumber];
}

void WriteLogEntry() {
  LeagueState& s = State();
  const PlayCall& call = s.call;
  PlayLogRecord& entry = LogEntry();
  entry.OffensePlatoonText = kLogKick;
  entry.DefenseSetText = kLogKick;
  std::string defence;
  // Lowers ASCII letters only and leaves digits and signs as they are. The suffixes below are then
  // added to this text, so a watch for the fake can follow any of the return calls.
  for (char c : call.ReturnType) defence += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  if (call.ReturnType == CodeView(PuntReturnChoice1Code)) defence += kLogReturn;
  if (call.ReturnType == CodeView(PuntReturnChoice3Code)) defence += kLogSideline;
  if (call.ReturnType == "BLOCK"sv) defence += kLogBlock;
  if (IsMark(call.FakeAlert, 'Y')) defence += kLogFakeWatch;
  entry.DefenseCallText = defence;
  // Only these two calls write OffenseCallText here; for any other play the field keeps what it
  // had.
  if (call.OffensePlayType == "PUNTDEEP"sv) entry.OffenseCallText = kLogDeep;
  if (call.OffensePlayType == "PUNTSIDELINE"sv) entry.OffenseCallText = kLogCoffin;
  SetMark(s.play.LineupChanged, 'Y');
  s.call.DefenseAlignment = BasicDefenseCode;
}

void RestReturner(const Sides& sides) {
  LeagueState& s = State();
  // Only a side whose coach type is 'C' has its returner changed here; for others the chosen man
  // stays.
  if (!IsMark(s.game.CoachTypes[sides.receiving], 'C')) return;
  const long returner = Returner(sides);
  const bool usage = s.settings.SeasonUsageRule == "YES"sv || IsMark(s.settings.SeasonUsageRule, 'Y');
  bool rested = false;
  {
    // The limit is 110 percent of the returns in record 1: with 20 there, 22 in record 2 is still
    // within it and 23 is over.
    const bool over = StatsOf(returner, sides.receiving, 2).PuntReturns >
                      RoundHalfEven(1.1 * StatsOf(returner, sides.receiving, 1).PuntReturns);
    // Drawn before the conditions are tested, so the number of random draws does not depend on
    // them. Moving the draw into the condition would shift every later draw of the play.
    const bool chance = RandomNumber(2) == 1;
    if (usage && over && chance) rested = true;
  }
  {
    // With draws running from 1 to n, a base year up to 1926 always passes, 1935 passes one time
    // in ten, and 1936 or later never does.
    const bool early = s.slots.TeamRec[sides.receiving].BaseYear <= 1925 + RandomNumber(10);
    const bool chance = RandomNumber(2) == 1;
    if (early && chance) rested = true;
  }
  if (!rested) return;
  // Emptying the slot leaves it for FillTeamLineups to fill; TeamSlot has to name the receiving
  // side before the call, which takes no argument.
  s.slots.SpecialSlot3[sides.receiving] = 0;
  s.sel.TeamSlot = sides.receiving;
  FillTeamLineups();
}

// The foul before the snap: enforced at once; the punting side calls again.
void PreSnapFoul(const Sides& sides) {
  LeagueState& s = State();
  PlayState& p = s.play;
  // Two fouls in three, 8 of 12, go to the punting side.
  const bool offence = RandomNumber(12) <= 8;
  p.PenaltyCategory = offence ? "OFFPRE" : "DEFPRE";
  // Has to come before the log text, which quotes the penalty's yards and name. The yards are
  // signed, hence the absolute value in the text.
  CheckPenalty();
  const long fouler = offence ? sides.punting : sides.receiving;
  LogEntry().PlayText = kicking::Abbreviation(sides.punting) + " " + kForeFoulText +
                        kicking::Abbreviation(fouler) + NumText(std::abs(p.PenaltyYards)) + "(" +
                        p.PenaltyText + ")";
  s.game.PlayPhase = "OFFENSE";
  if (Shown()) SaveGameInProgress();
  ResetPlayState();
}

// The block and the bad snap of a real punt.
void DrawBlockAndSnap(const Sides& sides) {
  LeagueState& s = State();
  PlayState& p = s.play;
  const PlayerStatsRecord& punter = StatsOf(Punter(sides), sides.punting, 1);
  const long punts = punter.Punts;
  const long blocks = punter.PuntsBlocked;
  bool blocked = false;
  if (s.call.ReturnType == "BLOCK"sv) {
    // With 50 punts and 1 block the chance is 5 in 62, against 1 in 52 when no block is called.
    // The added 11 keeps the range above zero for a punter without a record, and the added 1
    // leaves even a punter who was never blocked some risk.
    if (RandomNumber(punts + blocks + 11) <= 4 * blocks + 1) blocked = true;
    // A second, separate chance on top of the first, which grows with the punter's past blocks: 1
    // in 200, 1 in 75 or 1 in 25.
    const long odds = blocks == 0 ? 200 : blocks == 1 ? 75 : 25;
    if (OneIn(odds)) blocked = true;
  } else if (RandomNumber(punts + blocks + 1) <= blocks) {
    blocked = true;
  }
  // A blocked kick ends the search here, so one punt cannot be both blocked and badly snapped.
  if (blocked) {
    p.PuntResult = "BK";
    return;
  }

  const long snapper = s.slots.SpecialSlot5[sides.punting];
  const PlayerBioRecord& bio = BioOf(snapper, sides.punting);
  const bool lineman = IsOneOf(bio.OffPositionCode.str(), {"C", "C-G", "C-T", "OL"});
  const long blocking = bio.PassBlock + bio.RunBlock;
  long risk = 0;
  if (s.slots.TeamRec[sides.punting].BaseYear >= 2002) {
    // From 2002 on, the snapper is weighed only when this platoon position is empty; otherwise his
    // risk stays at 0 and is raised to the minimum below.
    if (bio.OffensePlatoonPositions[2] == 0) {
      risk += 1;
      if (!lineman) risk += 3;
      if (blocking < 3) risk += 3;
    }
  } else {
    if (!lineman) risk += 3;
    if (blocking < 3) risk += 3;
  }
  // The lower bound of 1 also prevents a division by zero in the next step.
  risk = std::clamp<long>(risk, 1, 15);
  // These are odds of one in so many, so a larger number means a better snapper. Before 2002 a
  // lineman with blocking 6 has risk 1 and 200 + 60 = 260; a man from another position with
  // blocking 2 has risk 6 and 33.3 + 20, rounded to 53.
  p.FumbleOdds = RoundHalfEven(200.0 / risk + 10.0 * blocking);
  if (RandomNumber(p.FumbleOdds) == 1) {
    SetMark(p.PuntResult, 'F');
    // The changed play type is what makes HandOver treat the snap as a fumble.
    s.call.OffensePlayType = "FUMBLEPUNT";
  }
}

// Fakes and the bad snap go to the scrimmage play. True when the play was handed over.
bool HandOver(const Sides& sides) {
  LeagueState& s = State();
  GameState& g = s.game;
  PlayState& p = s.play;
  const std::string& play = s.call.OffensePlayType;
  if (play == CodeView(FakePuntRunCode)) {
    g.PlayKind = 1;
    p.BallCarrier = Punter(sides);
  } else if (play == "FAKEPASS"sv) {
    g.PlayKind = 2;
    p.Passer = Punter(sides);
    kicking::DrawFakePassTarget(5);
  } else if (play == "FUMBLEPUNT"sv) {
    g.PlayKind = 1;
    p.BallCarrier = Punter(sides);
    SetMark(p.FumbleResult, 'Y');
    const bool far = OneIn(10);
    // The loss is scaled to the room behind the line. At spot 69 there are 31 yards to the own
    // goal and the long loss is at most 30; at spot 79 the loss can be 21 and just reach the goal;
    // from 80 on the smaller range applies.
    if (g.BallSpot < 70 && far) {
      p.PlayYards = -15 - RandomNumber(15);
    } else if (g.BallSpot < 80) {
      p.PlayYards = -7 - RandomNumber(7) - RandomNumber(7);
    } else {
      p.PlayYards = -4 - RandomNumber(7) - RandomNumber(7);
    }
  } else {
    return false;
  }
  // The scrimmage play counts the play again and writes its log entry afresh.
  g.PlayNumber -= 1;
  RunScrimmagePlay();
  return true;
}

// Where the punt ends up: PuntResult by the order of the rules.
void DecideResult(const Sides& sides, bool freeKick) {
  // Code A is a touchback, code B a ball that goes dead without a catch or a return, and code C a
  // fair catch. Later rules overwrite earlier ones, so the order of the blocks decides which
  // result wins.
  LeagueState& s = State();
  GameState& g = s.game;
  PlayState& p = s.play;
  const std::string& choice = s.call.ReturnType;
  const bool blocked = p.PuntResult == "BK"sv;
  auto touchback = [&] { return Is(p.PuntResult, PuntResultCodeA); };

  // A kick at least as long as the distance to the goal is a touchback even when RunPunt has
  // already drawn it out of bounds: spot 40 and length 45 give code A.
  if (!blocked && p.PuntYardage >= g.BallSpot) p.PuntResult = PuntResultCodeA;
  if (choice == CodeView(PuntReturnChoice3Code) && !touchback() && !blocked) p.PuntResult = PuntResultCodeB;
  if (p.PuntYardage > 10 && choice == CodeView(PuntReturnChoice4Code) && !Is(p.PuntResult, PuntResultCodeB) &&
      !touchback() && !blocked)
    p.PuntResult = PuntResultCodeC;
  {
    // A ball coming down within 6 to 12 yards of the goal, the limit being drawn anew, runs into
    // the end zone one time in twenty. The length is stretched to the goal so that the punt's
    // yards agree with the touchback.
    const long near = 5 + RandomNumber(7);
    const bool chance = OneIn(20);
    if (!blocked && g.BallSpot - p.PuntYardage <= near && chance) {
      p.PuntResult = PuntResultCodeA;
      p.PuntYardage = g.BallSpot;
    }
  }

  const bool realPunt =
      !blocked && !IsMark(p.PuntResult, 'F') && !touchback() && !Is(p.PuntResult, PuntResultCodeB);
  if (realPunt) {
    const long returner = Returner(sides);
    const PlayerStatsRecord& ret = StatsOf(returner, sides.receiving, 1);
    const PlayerStatsRecord& punter = StatsOf(Punter(sides), sides.punting, 1);
    const long receivingYear = s.slots.TeamRec[sides.receiving].BaseYear;
    // The number of fair catches to expect in the returner's record, later drawn against his
    // returns and fair catches together. Before 1950 a man with more than 5 returns and no fair
    // catches is given 0.34 per return.
    double f = ret.FairCatches;
    if (ret.PuntReturns > 5 && receivingYear < 1950 && f == 0) f = 0.34 * ret.PuntReturns;
    // Scaled by the share of this punter's kicks that were not returned, measured against 0.48.
    // With 10 fair catches, 20 returns, and 24 of 50 punts returned, 10 * 0.52 / 0.48 is 10.8, so
    // draws 1 to 10 out of 30 are caught. The divisor of at least 1 covers a punter with no punts.
    f = f * (punter.Punts - punter.PuntsReturned) / std::max<long>(1, punter.Punts) / 0.48;
    if (f > ret.PuntReturns) f = ret.PuntReturns;
    if (receivingYear == 1965) f *= 0.65;
    const bool catches = RandomNumber(ret.PuntReturns + ret.FairCatches) <= f;
    if (!freeKick && catches && p.PuntYardage > 10) {
      p.PuntResult = PuntResultCodeC;
      const bool chance = RandomNumber(100) <= 99;
      // Within 4 to 8 yards of the goal the returner nearly always lets the ball go: it is then
      // dead there, or one time in seven a touchback.
      const long near = 3 + RandomNumber(5);
      if (chance && g.BallSpot - p.PuntYardage <= near) {
        p.PuntResult = PuntResultCodeB;
        if (OneIn(7)) p.PuntResult = PuntResultCodeA;
      }
    }
    // Repeated because the draws just above may have replaced the result that this call demands.
    if (choice == CodeView(PuntReturnChoice4Code) && p.PuntYardage > 10) p.PuntResult = PuntResultCodeC;
  }
  if (!blocked && !IsMark(p.PuntResult, 'F') && p.PuntResult != PuntResultCodeA &&
      p.PuntResult != PuntResultCodeB && p.PuntResult != PuntResultCodeC)
    p.PuntResult = "RET";
}

char ReturnerFumbleChance(const Sides& sides) {
  const PlayerStatsRecord& r = StatsOf(Returner(sides), sides.receiving, 1);
  return FumbleMark(r.Fumbles, r.RushAttempts, r.Receptions, r.PuntReturns, r.KickReturns, r.TimesSacked);
}

void Return(const Sides& sides) {
  LeagueState& s = State();
  GameState& g = s.game;
  PlayState& p = s.play;
  const long returner = Returner(sides);
  const PlayerStatsRecord& ret = StatsOf(returner, sides.receiving, 1);
  const PlayerStatsRecord& punter = StatsOf(Punter(sides), sides.punting, 1);
  const double adjustment = s.settings.RulesYear < 1960 ? 6 : 8;
  // A returner without a record is given 3 yards. The punter then shifts the figure by what he
  // allows beyond 6 or 8 yards: a 10-yard returner facing a punter who allows 10 under 1970 rules
  // gets 10 + 10 - 8 = 12.
  double average =
      ret.PuntReturns == 0 ? 3.0 : static_cast<double>(ret.PuntReturnYardsTotal) / ret.PuntReturns;
  if (punter.PuntsReturned > 0)
    average += static_cast<double>(punter.PuntReturnYardsAllowed) / punter.PuntsReturned - adjustment;
  // When both teams are from before 1945 the two corrections cancel out, so only a meeting of
  // different eras moves the average. It may fall below zero, which the floor after them prevents.
  if (s.slots.TeamRec[sides.punting].BaseYear < 1945) average += 7;
  if (s.slots.TeamRec[sides.receiving].BaseYear < 1945) average -= 7;
  if (average < 0) average = 0;
  const long k = p.KeptPlayCount + 1;

  p.BallCarrier = returner;
  p.PuntReturnYardage = 0;
  if (p.PuntResult == "RET"sv) {
    SetMark(p.FumbleResult, ReturnerFumbleChance(sides));
    p.PuntReturnYardage =
        PuntReturnYards(average, ret.PuntReturns, ret.PuntReturnTouchdowns, ret.LongestPuntReturn);
    // A return to the punting side's goal line scores.
    const long toGoal = 100 - (g.BallSpot - p.PuntYardage);
    if (p.PuntReturnYardage >= toGoal) {
      p.PuntReturnYardage = toGoal;
      SetMark(p.TouchdownFlag, 'Y');
    }
    // The fumble was drawn before the length of the return was known; a runner who reached the
    // goal line keeps the ball.
    if (IsMark(p.TouchdownFlag, 'Y')) SetMark(p.FumbleResult, 'N');
  } else if (Is(p.PuntResult, PuntResultCodeC)) {
    // One fair catch in seven is put to the returner's fumble chance, so a muff is possible
    // although there are no return yards.
    if (OneIn(7)) {
      SetMark(p.FumbleResult, ReturnerFumbleChance(sides));
      if (IsMark(p.TouchdownFlag, 'Y')) SetMark(p.FumbleResult, 'N');
    }
  }
  p.PlaySummaryPuntReturn[k] = average;
  p.PlaySummaryResult[k] = p.PuntResult == "RET"sv ? NumText(p.PuntReturnYardage) : p.PuntResult;
}

void Narrate(const Sides& sides) {
  LeagueState& s = State();
  GameState& g = s.game;
  PlayState& p = s.play;
  kicking::ClearPlayText();
  g.PlayKind = 3;
  const bool blocked = p.PuntResult == "BK"sv;
  if (blocked) {
    const bool far = OneIn(10);
    // The long loss applies only below spot 70, otherwise it is 8 to 14 yards. A loss that covers
    // the distance to the own goal is a safety: at spot 90, 10 yards are enough.
    p.PlayYards = g.BallSpot < 70 && far ? -15 - RandomNumber(15) : -7 - RandomNumber(7);
    if (std::abs(p.PlayYards) >= 100 - g.BallSpot) SetMark(p.SafetyFlag, 'Y');
  }
  if (Shown()) Presentation().BuildPlayText();
  // A blocked ball is loose without any fumble mark, so it needs a recovery as well. The later
  // steps read the outcome from FumbleResult: 'O' when the punting side has the ball, 'D' when the
  // receivers have it.
  if (IsMark(p.FumbleResult, 'Y') || blocked) {
    HandleFumble();
    if (blocked && IsMark(p.TouchdownFlag, 'Y')) g.PlayPhase = "EXTRAPOINT";
  }
  if (!blocked && !IsMark(p.TouchdownFlag, 'Y')) {
    const std::string yards = NumText(p.PuntYardage);
    const long r = RandomNumber(10);
    if (r <= 2) {
      AddLine("The punt travels " + yards);
    } else if (r <= 4) {
      AddLine(yards + " yards on the kick.");
    } else {
      AddLine("That punt went " + yards + " yards");
    }
  }
  // Kept in the play state because EndThePunt builds the log line from it.
  p.PunterName = ShortNameOf(Punter(sides), sides.punting);
  kicking::RemarkPeerAndShow();
}

// The foul during the kick. True when an enforced foul wiped the punt out.
bool FoulDuringTheKick(const Sides& sides, bool flag) {
  LeagueState& s = State();
  PlayState& p = s.play;
  if (!flag || IsMark(p.SafetyFlag, 'Y')) return false;
  const bool block = s.call.ReturnType == "BLOCK"sv;
  const std::string& result = p.PuntResult;
  std::string category;
  // A kick without a return is fouled mostly by the side under strain: 85 percent go to the
  // defence if it rushed for the block, otherwise to the offence. A blocked punt matches no branch
  // and draws no foul.
  if (Is(result, PuntResultCodeA) || Is(result, PuntResultCodeB) || Is(result, PuntResultCodeC)) {
    category = RandomNumber(100) <= 85 ? (block ? "DEF" : "OFF") : "DEF";
  } else if (result == "RET"sv && p.PuntReturnYardage > 3) {
    if (IsMark(p.FumbleResult, 'O') || IsMark(p.FumbleResult, 'D')) {
      category = "DEF";
    } else if (block) {
      category = "DEF";
    } else if (OneIn(10)) {
      category = "CLIP";
      SetMark(p.ReturnFoulFlag, 'Y');
    } else {
      category = "OFF";
    }
  } else if (result == "RET"sv) {
    category = RandomNumber(100) <= 80 ? (block ? "DEF" : "OFF") : "DEF";
  }
  if (category.empty()) return false;
  SetMark(p.PenaltyOnPlay, 'Y');
  p.PenaltyCategory = category;
  CheckPenalty();
  // Only an enforced foul outside the return cancels the punt. After a clip, or a foul that is not
  // enforced, the play counts and is booked as usual.
  if (IsMark(p.PenaltyEnforced, 'Y') && !IsMark(p.ReturnFoulFlag, 'Y')) {
    SetMark(p.TouchdownFlag, 'N');
    UpdateDownAndDistance();
    // The clock runs here because EndThePunt leaves it alone for a punt that was wiped out.
    RunGameClock();
    s.game.PlayPhase = "OFFENSE";
    (void)sides;
    return true;
  }
  return false;
}

void BookPunt(const Sides& sides) {
  LeagueState& s = State();
  GameState& g = s.game;
  PlayState& p = s.play;
  if (!IsMark(p.PlayStands, 'Y')) return;
  p.DrivePlays = p.DriveYards = p.DriveSeconds = 0;
  const long punter = Punter(sides);
  const long returner = Returner(sides);
  // Record 3 takes the results of this play, while the chances and averages above come from record
  // 1.
  PlayerStatsRecord& kick = StatsOf(punter, sides.punting, 3);
  if (p.PuntYardage > kick.LongestPunt) kick.LongestPunt = ClampInteger(p.PuntYardage);
  const bool fumble = IsMark(p.FumbleResult, 'O') || IsMark(p.FumbleResult, 'D');
  if (!IsMark(p.TouchdownFlag, 'Y')) {
    // The tackler belongs to the punting side, since it is the kicking team that brings the
    // returner down.
    kicking::AddTackle(p.Tackler, sides.punting);
    if (fumble) AddToByte(StatsOf(p.Tackler, sides.punting, 3).ForcedFumbles, 1);
  }
  // A block counts as a block only, never as a punt, so it adds nothing to the punter's yards or
  // average.
  if (p.PuntResult == "BK"sv) {
    AddToByte(kick.PuntsBlocked, 1);
    return;
  }
  // A free kick still carries the safety mark, so past this point it would enter the punting
  // statistics; it stops here.
  if (IsMark(p.SafetyFlag, 'Y')) return;
  AddToByte(kick.Punts, 1);
  kick.PuntYards = ClampInteger(kick.PuntYards + p.PuntYardage);
  g.TeamPunts[sides.punting] += 1;
  g.TeamPuntYards[sides.punting] += p.PuntYardage;
  // Distance from the receivers' goal where the play ended: 60 - 45 + 5 = 20. That is inside the
  // 20 for a fair catch or a dead ball, while a returned punt must end at 19 or nearer.
  const long spot = g.BallSpot - p.PuntYardage + p.PuntReturnYardage;
  PlayerStatsRecord& ret = StatsOf(returner, sides.receiving, 3);
  if (Is(p.PuntResult, PuntResultCodeB)) {
    if (spot >= 1 && spot <= 20) AddToByte(kick.PuntsInside20, 1);
  } else if (Is(p.PuntResult, PuntResultCodeA)) {
    AddToByte(kick.Reserved83, 1);  // touchbacks
  } else if (Is(p.PuntResult, PuntResultCodeC)) {
    AddToByte(ret.FairCatches, 1);
    if (spot >= 1 && spot <= 20) AddToByte(kick.PuntsInside20, 1);
  } else if (p.PuntResult == "RET"sv) {
    AddToByte(kick.PuntsReturned, 1);
    kick.PuntReturnYardsAllowed = ClampInteger(kick.PuntReturnYardsAllowed + p.PuntReturnYardage);
    ret.PuntReturns = ClampInteger(ret.PuntReturns + 1);
    ret.PuntReturnYardsTotal = ClampInteger(ret.PuntReturnYardsTotal + p.PuntReturnYardage);
    if (p.PuntReturnYardage > ret.LongestPuntReturn)
      ret.LongestPuntReturn = ClampInteger(p.PuntReturnYardage);
    g.TeamPuntReturns[sides.receiving] += 1;
    g.TeamPuntReturnYards[sides.receiving] += p.PuntReturnYardage;
    if (spot >= 1 && spot <= 19) AddToByte(kick.PuntsInside20, 1);
  }
}

// The yards go on the line only when they are known (a recovered muff has none of its own).
void ScoreTouchdown(long side, const std::string& name, const std::string& yards, const char* text) {
  LeagueState& s = State();
  kicking::AddPoints(side, 6);
  // One text serves both the scoring list, where the quarter is put in front, and the live update,
  // which goes without it.
  const std::string line = kicking::Abbreviation(side) + kScoresOn + name + yards + text;
  kicking::AddScoringLine(kicking::QuarterText() + " " + line);
  s.net.LiveUpdateLine = line;
}

void PlaceTheBall(const Sides& sides) {
  LeagueState& s = State();
  GameState& g = s.game;
  PlayState& p = s.play;
  // The mark has done its work once the statistics are booked; left standing, it would make the
  // next punt look like a free kick.
  SetMark(p.SafetyFlag, 'N');
  const bool touchback = Is(p.PuntResult, PuntResultCodeA);
  const bool blocked = p.PuntResult == "BK"sv;
  const bool fumble = IsMark(p.FumbleResult, 'O') || IsMark(p.FumbleResult, 'D');
  if (!fumble) {
    g.Down = 1;
    g.YardsToGo = 10;
    // The spot is turned round for the receivers: 100 - 60 + 45 - 5 = 80 yards to go. A touchback
    // gives the same 80 whatever the kick's length.
    g.BallSpot = std::max<Long>(0, 100 - g.BallSpot + p.PuntYardage - p.PuntReturnYardage + p.PenaltyYards);
    if (touchback) g.BallSpot = 80;
    // Inside the 10 the goal line is the line to gain: at spot 6 there are 6 yards to go.
    if (g.BallSpot < g.YardsToGo) g.YardsToGo = g.BallSpot;
    if (IsMark(p.TouchdownFlag, 'Y')) {
      const long returner = Returner(sides);
      AddToByte(StatsOf(returner, sides.receiving, 3).PuntReturnTouchdowns, 1);
      ScoreTouchdown(sides.receiving, ShortNameOf(returner, sides.receiving),
                     Str(static_cast<long>(p.PuntReturnYardage)), kPuntReturnText);
      // The scorers must be on offence for the extra point, and EndThePunt changes sides only when
      // there was no touchdown.
      std::swap(g.OffenseTeam, g.DefenseTeam);
    }
    return;
  }

  const bool punters = IsMark(p.FumbleResult, 'O');
  // A blocked punt is nobody's fumble.
  if (!blocked) {
    AddToByte(StatsOf(Returner(sides), sides.receiving, 3).Fumbles, 1);
    g.TeamFumbles[sides.receiving] += 1;
    if (punters) g.TeamTurnovers[sides.receiving] += 1;
  }
  const long recoverySide = punters ? sides.punting : sides.receiving;
  PlayerStatsRecord& recoverer = StatsOf(p.FumbleRecoverer, recoverySide, 3);
  if (IsMark(p.TouchdownFlag, 'Y')) {
    AddToByte(recoverer.FumbleTouchdowns, 1);
    AddToByte(recoverer.FumblesRecovered, 1);
    ScoreTouchdown(recoverySide, ShortNameOf(p.FumbleRecoverer, recoverySide),
                   blocked ? Str(static_cast<long>(p.FumbleReturnYards)) : std::string(),
                   blocked ? kRecoveryText : kFumbleReturnText);
    // Either side may have scored with the loose ball, so the teams are set outright; an exchange
    // would be wrong when the punting side recovered.
    g.OffenseTeam = recoverySide;
    g.DefenseTeam = recoverySide == 1 ? 2 : 1;
    return;
  }
  g.Down = 1;
  g.YardsToGo = 10;
  if (punters) {
    // The punting side keeps its direction, so the spot is not turned: 60 - 40 + 5 - 3 = 22. Had
    // the receivers recovered, the same figures would give 100 - 60 + 40 - 5 - 3 = 72.
    g.BallSpot = g.BallSpot - p.PuntYardage + p.PuntReturnYardage - p.FumbleReturnYards + p.PenaltyYards;
  } else {
    g.BallSpot = 100 - g.BallSpot + p.PuntYardage - p.PuntReturnYardage - p.FumbleReturnYards;
  }
  if (g.BallSpot < 0) g.BallSpot = 0;
  AddToByte(recoverer.FumblesRecovered, 1);
  if (g.BallSpot < g.YardsToGo) g.YardsToGo = g.BallSpot;
  // The mark here is 'D', so the exchange in EndThePunt, which asks for 'N', does not undo this
  // one.
  if (!punters) std::swap(g.OffenseTeam, g.DefenseTeam);
}

void EndThePunt(const Sides& sides, bool wipedOut) {
  LeagueState& s = State();
  GameState& g = s.game;
  PlayState& p = s.play;
  const bool touchdown = IsMark(p.TouchdownFlag, 'Y');
  if (!wipedOut) {
    RunGameClock();
    g.PlayPhase = touchdown ? "EXTRAPOINT" : "OFFENSE";
    // The usual change of possession after a punt. Touchdowns and lost balls were settled in
    // PlaceTheBall.
    if (!touchdown && IsMark(p.FumbleResult, 'N')) std::swap(g.OffenseTeam, g.DefenseTeam);
  }

  std::string result;
  if (wipedOut) {
    result = kicking::Abbreviation(g.DefenseTeam) + kPenaltyText + NumText(std::abs(p.PenaltyYards));
  } else if (p.PuntResult == "BK"sv) {
    result = kicking::Abbreviation(sides.receiving) + kBlockedText;
  } else {
    result = kicking::Abbreviation(g.DefenseTeam) + " " + p.PunterName + NumText(p.PuntYardage) + "," +
             ShortNameOf(Returner(sides), sides.receiving) + NumText(p.PuntReturnYardage);
  }
  if (IsMark(p.FumbleResult, 'O') || IsMark(p.FumbleResult, 'D')) result += kFumbleText;
  if (touchdown) result += kTouchdownText;
  LogEntry().PlayText = result;

  if (!touchdown && g.GameClock < 165) CheckEndOfPeriod();
  // A touchdown in overtime can end the game before the extra point, so it is checked once time
  // has run off the clock.
  if (touchdown && g.Quarter >= 5 && g.GameClock < s.settings.RulesRec.MinutesPerQuarter * 60)
    CheckEndOfPeriod();

  // Copied out because ResetPlayState comes before the result is sent.
  const long punter = Punter(sides);
  const long returner = Returner(sides);
  const long recoverer = p.FumbleRecoverer;
  const long recoverySide = p.FumbleRecoverySide;
  const long tackler = p.Tackler;
  ResetPlayState();
  // Must follow the phase set above, since a half about to start overrides it with a kickoff.
  if (s.call.OffensePlayType == "STARTHALF"sv) g.PlayPhase = "KICKOFF";
  if (Shown()) {
    GameScreen().DrawOffenseFormation();
    GameScreen().DrawDefenseFormation();
    GameScreen().RefreshGameDisplay();
  }
  kicking::SendSpecialResult(0, 0, punter, sides.punting, returner, sides.receiving, recoverer, recoverySide,
                             tackler, sides.punting);
  if (Shown()) SaveGameInProgress();
}

}  // namespace

void RunPunt() {
  LeagueState& s = State();
  GameState& g = s.game;
  PlayState& p = s.play;
  PlayCall& call = s.call;
  const Sides sides{g.OffenseTeam, g.DefenseTeam};
  // Read at the start, because the safety mark is changed later and a blocked punt can set it too.
  const bool freeKick = IsMark(p.SafetyFlag, 'Y');

  call.SpecialPlayFlag = 0;
  p.PenaltyTextLine = 0;
  p.PuntResult = "RET";
  g.PlayKind = 3;
  g.OffPlatoon = 1;
  g.DefPlatoon = 1;
  kicking::MarkPlayed(s.slots.SpecialSlot6[sides.punting], sides.punting);
  kicking::MarkPlayed(s.slots.SpecialSlot5[sides.punting], sides.punting);
  // A fake is counted here too, so that its log entry (or that of a foul before the snap)
  // is its own and not the previous play's; the scrimmage play takes the count back over.
  BuildSituationText();

  // Needs the play to be counted already, or it would overwrite the previous play's entry.
  WriteLogEntry();
  // Comes before the returner's name is taken and he is marked as having played, so that both go
  // to the man who really returns.
  RestReturner(sides);
  p.ReturnerName = ShortNameOf(Returner(sides), sides.receiving);
  kicking::MarkPlayed(Returner(sides), sides.receiving);
  kicking::MarkPlayed(Punter(sides), sides.punting);
  kicking::MarkPlayed(s.slots.SpecialSlot5[sides.punting], sides.punting);

  const bool collegeOvertime = g.Quarter >= 5 && s.settings.RulesLevel == "COLLEGE"sv;
  // 14 chances in 656, about 2 percent. The foul during the kick has 11 percent, or 16 when a
  // block is called.
  bool preSnapFlag = RandomNumber(656) < 15;
  bool flag = RandomNumber(100) <= (call.ReturnType == "BLOCK"sv ? 16 : 11);
  if (collegeOvertime || freeKick) preSnapFlag = flag = false;
  // The flag is up from the snap, so the narrative can place the remark before the foul is known.
  if (flag) SetMark(p.PenaltyOnPlay, 'Y');

  call.CoverageScheme = "ZONE";
  if (Shown()) GameScreen().SelectCoverageOption(1);
  SetMark(p.KeepFormationFlag, 'N');
  SetMark(p.ClockStopped, 'Y');
  // Blank means undecided. The block, the draw for out of bounds and DecideResult fill it in, and
  // what remains open becomes a return.
  SetMark(p.PuntResult, ' ');
  SetMark(p.PenaltyEnforced, 'N');

  if (freeKick) {
    // A free kick is always a deep punt with the first return choice, and it skips the foul before
    // the snap, the block and the bad snap.
    call.OffensePlayType = "PUNTDEEP";
    call.ReturnType = PuntReturnChoice1Code;
  } else {
    if (preSnapFlag) {
      SetMark(p.PenaltyOnPlay, 'Y');
      PreSnapFoul(sides);
      return;
    }
    // Drawn into named values because C++ does not fix the order in which arguments are evaluated.
    // This tackler serves a play that is handed over; a real punt replaces him below.
    const long place = RandomNumber(11);
    const long platoon = RandomNumber(7);
    p.Tackler = s.slots.DefenseLineups(sides.punting, place, platoon);
    DrawBlockAndSnap(sides);
  }
  if (HandOver(sides)) return;

  p.Tackler = FindTackler(call.OffensePlayType);
  {
    const long r = RandomNumber(100);
    const bool outOfBounds = (call.OffensePlayType == "PUNTDEEP"sv && r <= 3) ||
                             (call.OffensePlayType == "PUNTSIDELINE"sv && r <= 86);
    // A kick aimed at the sideline goes out 86 times in 100, a deep one 3 times. A block stands,
    // as that ball never got away.
    if (outOfBounds && p.PuntResult != "BK"sv) p.PuntResult = PuntResultCodeB;
  }
  const PlayerStatsRecord& punter = StatsOf(Punter(sides), sides.punting, 1);
  double average = punter.Punts == 0 ? 30.0 : static_cast<double>(punter.PuntYards) / punter.Punts;
  p.BallCarrier = Punter(sides);
  p.PuntYardage = PuntDistance(average);
  // A free kick counts as a deep punt and may have been drawn out of bounds just above; the blank
  // takes that back.
  if (freeKick) SetMark(p.PuntResult, ' ');
  // Replaces the drawn distance with a loss of 6 to 15 yards, so that no rule about the goal line
  // applies to a blocked ball.
  if (p.PuntResult == "BK"sv) p.PuntYardage = -5 - RandomNumber(10);

  DecideResult(sides, freeKick);
  Return(sides);
  Narrate(sides);
  const bool wipedOut = !freeKick && FoulDuringTheKick(sides, flag);
  if (!wipedOut) {
    // Must precede PlaceTheBall, which overwrites the spot of the snap and clears the safety mark
    // that the booking reads.
    BookPunt(sides);
    PlaceTheBall(sides);
  }
  EndThePunt(sides, wipedOut);
}

}  // namespace zentor
