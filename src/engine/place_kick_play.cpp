/*
 * Resolves the two plays at the goal posts, the field goal and the try after a touchdown, and
 * books their points, statistics, log texts and the phase that follows. A field goal passes a
 * range test, a possible foul before the snap and the hand-over of fakes before its result is
 * drawn, told and booked by the helper for a good, missed or loose kick. The try turns TryType
 * from the call into the result and extends the touchdown's own scoring line. The steps share the
 * global state, so their order matters: booking must read the play's marks before ResetPlayState()
 * clears them.
 */
#include "engine/place_kick_play.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

#include "coach/play_call.h"
#include "engine/code_view.h"
#include "engine/down_distance.h"
#include "engine/field_players.h"
#include "engine/fumbles.h"
#include "engine/game_clock.h"
#include "engine/game_notices.h"
#include "engine/kick_results.h"
#include "engine/kicking_play_steps.h"
#include "engine/pass_result_formula.h"
#include "engine/pass_yardage_formula.h"
#include "engine/penalties.h"
#include "engine/periods.h"
#include "engine/play_state.h"
#include "engine/player_finders.h"
#include "engine/run_formula.h"
#include "engine/scrimmage_setup.h"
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

// The texts are joined directly to names and abbreviations, so those that follow a name carry
// their own leading blank.
constexpr char kLogKick[] = "FG";
constexpr char kLogFieldGoal[] = "Field goal";
constexpr char kLogBlock[] = " rush";
constexpr char kForeFoulText[] = "foul ";
constexpr char kFieldGoalText[] = " FG ";
constexpr char kGoodText[] = " good";
constexpr char kMissedText[] = " no good";
constexpr char kLostText[] = " bad hold";
constexpr char kBlockedText[] = " blocked";
constexpr char kPenaltyText[] = " penalty ";
constexpr char kScoresOn[] = " ";
constexpr char kFieldGoalSummary[] = " field goal by ";
constexpr char kFumbleReturnText[] = " blocked kick return";
constexpr char kDriveClose[] = " drive)";
constexpr char kTwoPointGood[] = " two-point try good by ";
constexpr char kTwoPointFailed[] = " two-point try failed";
constexpr char kHoldLost[] = " try botched";
constexpr char kKickBlocked[] = " kick blocked";
constexpr char kKickMissed[] = " kick no good";
// The two parts enclose the kicker's name, so a good kick adds " (", the name and " kick)" to the
// touchdown's line.
constexpr char kKickGood[] = " (";
constexpr char kKickGoodClose[] = " kick)";
constexpr char kChampionLine[] = " are the champions!";

// Sides are 1 for the visitors and 2 for the home team. The number returned is the player index
// that StatsOf() and ShortNameOf() take together with the side.
long Kicker(long side) {
  return State().slots.SpecialSlot1[side];
}
long Holder(long side) {
  return State().slots.SpecialSlot6[side];
}

bool CollegeRules() {
  const std::string& level = State().settings.RulesLevel;
  return level == "COLLEGE"sv || IsMark(level, 'C');
}
bool HighSchoolRules() {
  return State().settings.RulesRec.HighSchoolRules != 0;
}
// Asks for the full word "COLLEGE", while CollegeRules() also accepts the mark 'C'. The last lines
// of RunConversionTry() depend on this difference.
bool CollegeOvertime() {
  return State().game.Quarter >= 5 && State().settings.RulesLevel == "COLLEGE"sv;
}

// PlayNumber picks the entry, so the meaning changes with the count: RunFieldGoal() opens a new
// entry through BuildSituationText(), while the try opens none and keeps writing to the
// touchdown's entry.
PlayLogRecord& LogEntry() {
  GameState& g = State().game;
  return g.PlayLog[g.PlayNumber];
}

// BallSpot counts yards to the opponent's goal line, so 25 is the opponent's 25. The side in
// possession is not touched here; callers that change possession swap the teams themselves.
void FirstAndTenAt25() {
  GameState& g = State().game;
  g.PlayPhase = "OFFENSE";
  g.Down = 1;
  g.YardsToGo = 10;
  g.BallSpot = 25;
}

// The drive that led to the score: "(" plays "-" yards "-" m:ss and a closing text.
std::string DriveText() {
  // Eight plays for 75 yards in 245 seconds give "(8-75-4:05 drive)": 245 / 60 is 4, and the
  // remainder 5 gets a leading zero.
  const PlayState& p = State().play;
  return "(" + NumText(p.DrivePlays) + "-" + NumText(p.DriveYards) + "-" + NumText(p.DriveSeconds / 60) +
         ":" + (p.DriveSeconds % 60 < 10 ? "0" : "") + NumText(p.DriveSeconds % 60) + kDriveClose;
}

// The score line of the narrative: visitor's city and score, home city and score.
std::string ScoreLine() {
  const GameState& g = State().game;
  return kicking::City(1) + " " + NumText(g.Score[1]) + " " + kicking::City(2) + " " + NumText(g.Score[2]);
}

// The bands work in pairs: entries 2 and 4 count attempts from 40 and from 50 yards, entries 1 and
// 3 the kicks made from there. They overlap, so a good kick from 52 adds to all four, while a miss
// from 43 adds only to entry 2.
void CountFieldGoalAttempt(long side, long distance, bool made) {
  GameState& g = State().game;
  PlayerStatsRecord& kick = StatsOf(Kicker(side), side, 3);
  AddToByte(kick.FieldGoalAttempts, 1);
  g.TeamFGAttempts[side] += 1;
  if (distance >= 40) AddToByte(kick.FieldGoalBands[2], 1);
  if (distance >= 50) AddToByte(kick.FieldGoalBands[4], 1);
  if (!made) return;
  AddToByte(kick.FieldGoalsMade, 1);
  g.TeamFGMade[side] += 1;
  if (distance > kick.LongestFieldGoal) kick.LongestFieldGoal = ClampByte(distance);
  if (distance >= 40) AddToByte(kick.FieldGoalBands[1], 1);
  if (distance >= 50) AddToByte(kick.FieldGoalBands[3], 1);
}

// The fakes go to the scrimmage play. True when the play was handed over.
bool HandOverFake(long side) {
  // Each fake sets PlayKind (1 for a run, 2 for a pass) and its ball carrier before the scrimmage
  // play starts. An ordinary field goal falls through to false with nothing changed.
  LeagueState& s = State();
  GameState& g = s.game;
  PlayState& p = s.play;
  const std::string& play = s.call.OffensePlayType;
  if (play == CodeView(FakeFieldGoalRunBCode)) {
    g.PlayKind = 1;
    p.BallCarrier = Holder(side);
  } else if (play == CodeView(FakeFieldGoalRunACode)) {
    g.PlayKind = 1;
    p.BallCarrier = Kicker(side);
  } else if (play == CodeView(FakeFieldGoalPassCode)) {
    g.PlayKind = 2;
    // LogEntry() still means the entry opened for this kick here, as the play count is taken back
    // only further down.
    LogEntry().PlayText = kicking::Abbreviation(side) + " ";
    kicking::DrawFakePassTarget(5);
  } else {
    return false;
  }
  // The scrimmage play counts the play again and writes its log entry afresh.
  g.PlayNumber -= 1;
  RunScrimmagePlay();
  return true;
}

// The common end of a field goal that was kicked (or stopped by a foul before the snap).
void EndFieldGoal() {
  LeagueState& s = State();
  GameState& g = s.game;
  PlayState& p = s.play;
  // The phase set by the caller stands unless one of the following tests replaces it. Later tests
  // win: a loose ball returned for a touchdown leads to EXTRAPOINT even where an earlier test
  // chose a kickoff.
  SetMark(p.NewSeriesFlag, 'Y');
  if (IsMark(p.OvertimeStartFlag, 'Y')) g.PlayPhase = "KICKOFF";
  if (CollegeOvertime()) FirstAndTenAt25();
  if (s.call.OffensePlayType == "STARTHALF"sv) {
    g.PlayPhase = "KICKOFF";
    g.OffenseTeam = p.OpeningDefense;
    g.DefenseTeam = p.OpeningOffense;
  }
  if (IsMark(p.TouchdownFlag, 'Y')) g.PlayPhase = "EXTRAPOINT";
  SetMark(p.PenaltyOnPlay, 'N');
  p.PenaltyYards = 0;
  g.OffPlatoon = 1;
  g.DefPlatoon = 1;
  // Runs once the phase and the sides are settled, and before the reset, so that the check still
  // finds the marks of this kick. Before overtime it is skipped while 165 seconds or more remain
  // in the quarter.
  if (g.GameClock < 165 || g.Quarter >= 5) CheckEndOfPeriod();
  // The values of this kick must not reach the next play (a kickoff reads the penalty and
  // kick marks), so the play state is reset as after every other play.
  ResetPlayState();
  if (Shown()) SaveGameInProgress();
  if (kicking::NetGame()) {
    GameScreen().SetBusyPointer(true);
    GameScreen().Pause(0.25);
    GameScreen().SetBusyPointer(false);
  }
}

// An accepted foul that replaced the kick: the down is replayed from the enforced spot.
void KickWipedOut(long side) {
  LeagueState& s = State();
  GameState& g = s.game;
  PlayState& p = s.play;
  // An empty result keeps the wiped-out kick from being taken for a good, missed or blocked one in
  // the steps below.
  p.KickResult.clear();
  // The sign of PenaltyYards tells who fouled: negative yards are against the kicking side. With
  // side 1, -10 names team 1 and +5 names team 2.
  const long fouler = p.PenaltyYards < 0 ? side : (side == 1 ? 2 : 1);
  LogEntry().PlayText = kicking::Abbreviation(side) + kPenaltyText + kicking::Abbreviation(fouler);
  // Yards, fumble, touchdown and safety are cleared before UpdateDownAndDistance(), so that
  // nothing gained or lost on the kick adds to the enforcement.
  p.FumbleReturnYards = 0;
  p.PlayYards = 0;
  SetMark(p.FumbleResult, 'N');
  SetMark(p.TouchdownFlag, 'N');
  SetMark(p.SafetyFlag, 'N');
  UpdateDownAndDistance();
  RunGameClock();
  ResetPlayState();
  // The phase is set after the reset and starts as a normal down. The overtime tests below may
  // still replace it, and ResetPlayState() leaves OvertimeStartFlag alone, so it can still be read
  // here.
  g.PlayPhase = "OFFENSE";
  if (IsMark(p.OvertimeStartFlag, 'Y')) g.PlayPhase = "KICKOFF";
  if (CollegeOvertime()) FirstAndTenAt25();
  SetMark(p.PenaltyOnPlay, 'N');
  if (Shown()) SaveGameInProgress();
}

// Books the three points, the scoring line and the live update, then gives the other side the next
// possession. The clock stamp is taken before RunGameClock(), so the line shows the time at which
// the kick was made, not the time after the play has run off.
void BookGoodFieldGoal(long side, long distance) {
  LeagueState& s = State();
  GameState& g = s.game;
  PlayState& p = s.play;
  const std::string kicker = p.KickerName;
  const std::string stamp = Trim(ClockStamp(g.GameClock));
  p.PlayClockStamp = ClockStamp(g.GameClock);
  CountFieldGoalAttempt(side, distance, true);
  kicking::AddPoints(side, 3);
  kicking::AddScoringLine(kicking::WithScoreAtColumn75(
      kicking::QuarterText() + " " + kicking::Abbreviation(side) + kFieldGoalSummary + kicker +
      Str(distance) + " " + DriveText() + " " + stamp));
  s.net.LiveUpdateLine =
      kicking::Abbreviation(side) + kFieldGoalSummary + kicker + Str(distance) + " yards " + stamp;
  Net().SendLiveUpdates();
  RunGameClock();
  // The teams change places before the college overtime test, so the first and ten at the 25
  // belongs to the opponent of the side that has just scored.
  std::swap(g.OffenseTeam, g.DefenseTeam);
  ScoreText();
  g.PlayPhase = "KICKOFF";
  if (CollegeOvertime()) FirstAndTenAt25();
}

// Counts the miss and hands the ball over at the spot chosen by MissedFieldGoalSpot.
// EndFieldGoal() afterwards replaces that spot with the 25 in college overtime.
void PlaceMissedFieldGoal(long side, long distance) {
  LeagueState& s = State();
  GameState& g = s.game;
  PlayState& p = s.play;
  CountFieldGoalAttempt(side, distance, false);
  const std::string& rule = s.settings.MissedFieldGoalSpot;
  // Turns the spot round to the new offence's view: 30 yards from the goal for the kicking side is
  // 70 yards to go for the other.
  const long fromLine = std::abs(g.BallSpot - 100);
  long spot = fromLine;
  // The seven yards back to the hold favour the new offence. A line at 30 gives 70 - 7 = 63 yards
  // to go, which is its own 37.
  if (rule == "LINE+7"sv) spot = std::max<long>(fromLine - 7, 20);
  if (rule == "20"sv) spot = 80;
  if (rule == "LINE"sv) spot = std::min<long>(fromLine, 80);
  // At most 80 yards to go means the new offence never starts behind its own 20. A line at 10
  // gives 90 - 7 = 83 under "LINE+7", cut to 80 here.
  g.BallSpot = std::clamp<long>(spot, 0, 80);
  g.Down = 1;
  // Inside the ten the goal line is nearer than a first down, so the distance to go shrinks to the
  // spot.
  g.YardsToGo = std::min<Long>(10, g.BallSpot);
  RunGameClock();
  // The drive totals belong to the side that missed and must not run on into the opponent's drive.
  p.DrivePlays = p.DriveYards = p.DriveSeconds = 0;
  std::swap(g.OffenseTeam, g.DefenseTeam);
  g.PlayPhase = "OFFENSE";
}

void LooseBallAtTheHold(long side) {
  LeagueState& s = State();
  GameState& g = s.game;
  PlayState& p = s.play;
  UpdateDownAndDistance();
  RunGameClock();
  // Only a defender's recovery carried to the end zone scores here. The defence becomes the
  // offence, so the try that EndFieldGoal() sets up belongs to it. The scoring line is left
  // without its score column because the try still appends to it.
  if (IsMark(p.TouchdownFlag, 'Y') && IsMark(p.FumbleResult, 'D')) {
    const long defence = side == 1 ? 2 : 1;
    kicking::AddPoints(defence, 6);
    const std::string name = ShortNameOf(p.FumbleRecoverer, defence);
    const std::string line = kicking::Abbreviation(defence) + kScoresOn + name +
                             Str(static_cast<long>(p.FumbleReturnYards)) + kFumbleReturnText;
    kicking::AddScoringLine(kicking::QuarterText() + " " + line);
    s.net.LiveUpdateLine = line;
    g.OffenseTeam = defence;
    g.DefenseTeam = side;
  }
}

}  // namespace

void RunFieldGoal() {
  LeagueState& s = State();
  GameState& g = s.game;
  PlayState& p = s.play;
  PlayCall& call = s.call;
  const long side = g.OffenseTeam;
  const long kicker = Kicker(side);
  const PlayerStatsRecord& real = StatsOf(kicker, side, 1);

  // The kick is measured from the hold seven yards behind the line, with ten more yards when the
  // posts stand behind the end zone. From the 30 that makes 47, or 37 with posts on the goal line.
  const long reach = g.BallSpot + (s.settings.GoalPostRule == "GOALLINE"sv ? 7 : 17);
  const long range = std::max<long>(real.LongestFieldGoal + 10, 45);
  // A longest kick of 48 gives a range of 58 and allows up to 65 yards; a kicker without long
  // kicks is still allowed 52. A refusal returns before anything is counted or logged, so the
  // offence can call again. Fakes must pass the same test.
  if (range + 7 < reach) {
    g.PlayPhase = "OFFENSE";
    return;
  }

  kicking::MarkPlayed(s.slots.SpecialSlot5[side], side);
  kicking::MarkPlayed(Holder(side), side);
  call.SpecialPlayFlag = 0;
  p.PenaltyTextLine = 0;
  // Counted before the fakes are handed over, so a fake in such an overtime also uses up a
  // possession.
  if (g.Quarter > 4 && (CollegeRules() || HighSchoolRules())) p.OvertimePossessions[side] += 1;
  if (Shown()) {
    // The screen shows every kick as a field goal, so a fake is not given away.
    const std::string called = call.OffensePlayType;
    call.OffensePlayType = "FIELDGOAL";
    GameScreen().DrawOffenseFormation();
    GameScreen().DrawDefenseFormation();
    call.OffensePlayType = called;
  }

  const bool fake =
      IsOneOf(call.OffensePlayType, {FakeFieldGoalRunACode, FakeFieldGoalRunBCode, FakeFieldGoalPassCode});
  // A fake is counted here too, so that its log entry (or that of a foul before the snap) is
  // its own and not the previous play's; the scrimmage play takes the count back over.
  BuildSituationText();
  LogEntry().OffenseCallText = fake ? "Fake FG" : kLogFieldGoal;
  LogEntry().OffensePlatoonText = kLogKick;
  LogEntry().DefenseSetText = kLogKick;
  {
    // The defence's call is logged in lower case, and "BLOCK" becomes "block rush". The comparison
    // reads the original call, not the lowered copy.
    std::string block;
    for (char c : call.BlockCall) block += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (call.BlockCall == "BLOCK"sv) block += kLogBlock;
    LogEntry().DefenseCallText = block;
  }
  SetMark(p.LineupChanged, 'Y');

  bool preSnapFlag = RandomNumber(656) < 4;
  // The draw comes before the test for a shown game, so it uses up a random number either way.
  // Fouls during the kick arise only in games that are shown.
  bool flag = OneIn(100) && Shown();
  if (CollegeOvertime()) preSnapFlag = flag = false;
  call.CoverageScheme = "ZONE";
  if (Shown()) GameScreen().SelectCoverageOption(1);
  SetMark(p.KeepFormationFlag, 'N');
  SetMark(p.ClockStopped, 'Y');
  // This is the distance that is told and booked. It follows the rules year, while the range test
  // above follows GoalPostRule.
  p.FieldGoalDistance = g.BallSpot + (s.settings.RulesYear > 1973 ? 17 : 7);
  p.KickerName = ShortNameOf(kicker, side);
  p.KickerMaxRange = std::max<long>(real.LongestFieldGoal + 5, 49);

  // Tested ahead of the fakes, so a foul before the snap stops a fake as well. No kick is drawn
  // and no attempt is counted.
  if (preSnapFlag) {
    SetMark(p.PenaltyOnPlay, 'Y');
    const bool offence = RandomNumber(12) <= 8;
    p.PenaltyCategory = offence ? "OFFPRE" : "DEFPRE";
    CheckPenalty();
    const long fouler = offence ? side : (side == 1 ? 2 : 1);
    LogEntry().PlayText = kicking::Abbreviation(side) + " " + kForeFoulText + kicking::Abbreviation(fouler) +
                          NumText(std::abs(p.PenaltyYards)) + "(" + p.PenaltyText + ")";
    // Must precede EndFieldGoal(), which may still replace the phase for overtime or at the end of
    // a period.
    g.PlayPhase = "OFFENSE";
    EndFieldGoal();
    return;
  }
  if (HandOverFake(side)) return;

  // With one attempt or none the rate would be undefined or meaningless, so a fixed 0.2 stands in.
  // A kicker with 18 of 24 gets 0.75.
  const double accuracy =
      real.FieldGoalAttempts <= 1 ? 0.2 : static_cast<double>(real.FieldGoalsMade) / real.FieldGoalAttempts;
  p.BallCarrier = kicker;
  p.KickResult = FieldGoalResult(accuracy, real.LongestFieldGoal);
  const long distance = p.FieldGoalDistance;
  const bool loose = IsOneOf(p.KickResult, {"F", "BK", "K"});
  if (loose) {
    call.OffensePlayType = "FUMBLEPUNT";
    SetMark(p.FumbleResult, 'Y');
    p.BallCarrier = Holder(side);
    // The loss is counted from the line of scrimmage, and the holder is the carrier because the
    // ball never got away as a kick.
    p.PlayYards = -RandomNumber(5) - 6;
    // A blocked kick counts as an attempt only; the 40- and 50-yard counts take kicks that got
    // away.
    if (p.KickResult == "BK"sv) {
      AddToByte(StatsOf(kicker, side, 3).FieldGoalAttempts, 1);
      g.TeamFGAttempts[side] += 1;
    }
    // 100 - BallSpot is the distance back to the kicking side's own goal line; a loss that reaches
    // it is a safety. At BallSpot 95 that is a loss of five yards or more.
    if (std::abs(p.PlayYards) >= std::abs(100 - g.BallSpot)) SetMark(p.SafetyFlag, 'Y');
  }
  {
    const bool chance = RandomNumber(100) <= 3;
    // The limit is drawn between about 20 and 40 seconds: with more than 40 left a foul is still
    // possible, below 20 it never is.
    const bool late = g.GameClock < 20 + RandomNumber(20);
    if (chance && Shown()) flag = true;
    if (late || CollegeOvertime()) flag = false;
  }

  kicking::ClearPlayText();
  g.PlayKind = 4;
  if (Shown()) Presentation().BuildPlayText();
  if (loose) HandleFumble();
  p.KickerName = ShortNameOf(kicker, side);
  if (IsMark(p.KickResult, 'G')) {
    AddLine("");
    // The three points are lent to the score only while the line is written. They are booked later
    // by BookGoodFieldGoal(), because an enforced foul can still cancel the kick; leaving them in
    // would count them twice.
    g.Score[side] += 3;
    AddLine(ScoreLine());
    g.Score[side] -= 3;
  }
  if (flag) SetMark(p.PenaltyOnPlay, 'Y');
  kicking::RemarkPeerAndShow();

  if (flag) {
    p.PenaltyCategory = RandomNumber(100) <= 75 ? "OFF" : "DEF";
    CheckPenalty();
  }

  std::string result = kicking::Abbreviation(side) + kFieldGoalText + p.KickerName + Str(distance);
  if (IsMark(p.KickResult, 'G')) result += kGoodText;
  if (IsMark(p.KickResult, 'M')) result += kMissedText;
  if (IsMark(p.KickResult, 'K') || IsMark(p.KickResult, 'F')) result += kLostText;
  if (p.KickResult == "BK"sv) result += kBlockedText;
  LogEntry().PlayText = result;
  // Leaves before the good or missed kick is booked, so an enforced foul costs neither points nor
  // an attempt for these.
  if (IsMark(p.PenaltyEnforced, 'Y')) {
    KickWipedOut(side);
    return;
  }

  if (loose) {
    LooseBallAtTheHold(side);
  } else if (IsMark(p.KickResult, 'M')) {
    PlaceMissedFieldGoal(side, distance);
  } else if (IsMark(p.KickResult, 'G')) {
    BookGoodFieldGoal(side, distance);
  }
  EndFieldGoal();
}

void RunConversionTry() {
  LeagueState& s = State();
  GameState& g = s.game;
  PlayState& p = s.play;
  PlayCall& call = s.call;
  const long side = g.OffenseTeam;
  const long other = g.DefenseTeam;
  const long kicker = Kicker(side);

  kicking::MarkPlayed(Holder(side), side);
  p.KickerName = ShortNameOf(kicker, side);
  p.PenaltyTextLine = 0;
  // The try is told from the first line on; the touchdown's lines have been shown already.
  kicking::ClearPlayText();
  // A kick gets its own kind; for a two-point try the kind set by the call stays and later selects
  // the run or the pass.
  if (call.TryType == "TRYONE"sv) g.PlayKind = 6;
  p.Passer = OffensePlayerAt(6);

  bool tryMade = true;
  if (g.Quarter > 4) {
    if (CollegeRules() || HighSchoolRules()) {
      p.OvertimePossessions[side] += 1;
      // With possessions level and the scorer ahead the game is decided. After a field goal by the
      // first side, a touchdown by the second makes it 6 to 3 with one possession each, so no try
      // is played. The function still goes on to close the scoring line and check the period.
      if (p.OvertimePossessions[side] == p.OvertimePossessions[other] && g.Score[side] > g.Score[other])
        tryMade = false;
    } else {
      // Under other rules an overtime touchdown needs no try; the update is sent and the play ends
      // here.
      Net().SendLiveUpdates();
      return;
    }
  }

  g.OffPlatoon = 1;
  g.DefPlatoon = 1;
  g.BallSpot = 2;
  p.YardLine = 2;
  SetMark(p.TouchdownFlag, 'N');
  // The touchdown's yards must go, since the two-point test below reads PlayYards. An incomplete
  // pass leaves this zero standing and so fails.
  p.PlayYards = 0;
  SetMark(p.ClockStopped, 'Y');
  p.KickoffPenaltyYards = 0;
  p.PenaltyYards = 0;
  SetMark(p.PenaltyCategory, 'N');
  SetMark(p.PenaltyOnPlay, 'N');
  SetMark(p.KeepFormationFlag, 'N');
  RefreshWhenShown();

  // Remembered now because TryType is about to be overwritten with the result, after which the
  // call can no longer be told from it.
  const bool kick = call.TryType == "TRYONE"sv;
  if (tryMade && kick) {
    const PlayerStatsRecord& real = StatsOf(kicker, side, 1);
    const double accuracy = real.ExtraPointAttempts == 0
                                ? 0.0
                                : static_cast<double>(real.ExtraPointsMade) / real.ExtraPointAttempts;
    call.TryType = ExtraPointResult(accuracy);
  } else if (tryMade && call.TryType == "TRYTWO"sv) {
    const long offPlatoon = g.OffPlatoon;
    const long defPlatoon = g.DefPlatoon;
    if (g.PlayKind == 1) {
      const PlayerStatsRecord& real = StatsOf(p.BallCarrier, side, 1);
      const double average =
          real.RushAttempts > 0 ? static_cast<double>(real.RushYards) / real.RushAttempts : 0.0;
      // Each point of run defence below 28 and each point of run blocking above 34 adds a tenth of
      // a yard. An average of 4.0 against a defence of 23 with blocking of 39 gives 4.0 + 0.5 +
      // 0.5 = 5.0.
      const double figure = average + 0.1 * (28 - p.PlatoonRunDefense(other, defPlatoon)) +
                            0.1 * (p.PlatoonRunBlock(side, offPlatoon) - 34);
      p.PlayYards = RunPlayFormula(figure, real.LongestRun);
    } else if (g.PlayKind == 2) {
      const PlayerStatsRecord& passer = StatsOf(p.Passer, side, 1);
      double a = passer.PassAttempts;
      // The adjustments scale with the attempts. For 240 completions in 400 attempts, a pass
      // defence of 30 and a receiver with 60 receptions, this gives 240 + 0 + 2 + 16 = 258.
      double c = passer.PassCompletions + 0.008 * (30 - p.PlatoonPassDefense(other, defPlatoon)) * a +
                 0.005 * a + 0.08 * (StatsOf(p.BallCarrier, side, 1).Receptions / 40.0 - 1) * a;
      double i = passer.InterceptionsThrown + 0.007 * (p.PlatoonPassRush(other, defPlatoon) - 8) * a -
                 0.007 * (p.PlatoonPassBlock(side, offPlatoon) + 32) * a;
      double none = 0;
      double scrambles = 0;
      SetMark(p.PassResult, PassResultLetter(a, c, none, scrambles, i, call.OffensePlayType));
      // A sack loses seven yards and so fails the try; a completion still has to gain the two
      // yards.
      if (IsMark(p.PassResult, 'K')) {
        p.PlayYards = -7;
        PickDefender();
      } else if (IsMark(p.PassResult, 'C')) {
        p.PlayYards = PassYardageFormula(10, 10);
      }
    }
  }

  // The narrative of the try.
  const std::string& outcome = call.TryType;
  if (tryMade && kick) {
    AddLine(p.KickerName + " comes on for the extra point...");
    if (IsMark(outcome, 'F')) {
      AddLine("The snap is fumbled! No kick.");
    } else if (outcome == "BK"sv) {
      AddLine("The kick is blocked!");
    } else if (IsMark(outcome, 'M')) {
      const long r = RandomNumber(100);
      if (r == 1) {
        AddLine("It's up...");
        AddLine("It's wide...");
        AddLine("No good! An extra point missed!");
      } else if (r <= 30) {
        AddLine("It's no good!");
      } else {
        AddLine("Wide! The kick is missed.");
      }
    } else if (IsMark(outcome, 'G')) {
      const long r = RandomNumber(300);
      if (r == 1) {
        AddLine("It's up...");
        AddLine("It hits the upright...");
        AddLine("And bounces through! It's good!");
      } else if (r <= 25) {
        AddLine("Right down the middle.");
      } else if (r <= 30) {
        AddLine("It's up...");
        AddLine("It's good.");
      } else {
        AddLine("The kick is good.");
      }
    }
    // A fumbled snap means that no ball was kicked, so the sound is left unset.
    if (!IsMark(outcome, 'F')) p.SoundKinds[1] = 5;
  } else if (tryMade) {
    AddLine("Going for two...");
    p.SoundKinds[1] = 5;
    s.net.PasserName = ShortNameOf(p.BallCarrier, side);
    s.net.ThrowerName = ShortNameOf(OffensePlayerAt(6), side);
    if (Shown()) Presentation().BuildPlayText();
    // The ball lies on the 2, so two yards score. The result goes into TryType, which the booking
    // below reads through the reference outcome.
    if (p.PlayYards >= 2) {
      SetMark(p.TouchdownFlag, 'Y');
      call.TryType = TwoPointGoodCode;
    } else {
      call.TryType = TwoPointFailedCode;
    }
  }

  // Booking onto the touchdown's scoring line; the points count in the touchdown's quarter.
  const long quarter =
      g.GameClock == s.settings.RulesRec.MinutesPerQuarter * 60 && g.Quarter > 1 ? g.Quarter - 1 : g.Quarter;
  std::string addition;
  PlayLogRecord& entry = LogEntry();
  if (tryMade) {
    PlayerStatsRecord& kick = StatsOf(kicker, side, 3);
    if (outcome == CodeView(TwoPointGoodCode)) {
      AddToByte(StatsOf(p.BallCarrier, side, 3).TwoPointConversions, 1);
      g.Score[side] += 2;
      // A clock showing a full quarter means that the touchdown ended the quarter before. With
      // 15-minute quarters, 900 seconds in quarter 3 books the points in quarter 2.
      g.PeriodPoints(quarter, side) += 2;
      addition = kTwoPointGood + ShortNameOf(p.BallCarrier, side);
      entry.PlayText = entry.PlayText.str() + addition;
      ScoreText();
    } else if (outcome == CodeView(TwoPointFailedCode)) {
      addition = kTwoPointFailed;
    } else if (IsMark(outcome, 'F')) {
      // A fumbled snap is no kick, so it counts as no attempt; blocked and missed kicks below do.
      addition = kHoldLost;
    } else if (outcome == "BK"sv || IsMark(outcome, 'M')) {
      AddToByte(kick.ExtraPointAttempts, 1);
      g.TeamXPAttempts[side] += 1;
      addition = outcome == "BK"sv ? kKickBlocked : kKickMissed;
    } else if (IsMark(outcome, 'G')) {
      AddToByte(kick.ExtraPointAttempts, 1);
      AddToByte(kick.ExtraPointsMade, 1);
      g.TeamXPAttempts[side] += 1;
      g.TeamXPMade[side] += 1;
      g.Score[side] += 1;
      g.PeriodPoints(quarter, side) += 1;
      addition = kKickGood + p.KickerName + kKickGoodClose;
      entry.PlayText = entry.PlayText.str() + addition;
      ScoreText();
    }
  }
  const std::string drive = " " + DriveText();
  p.PlayClockStamp = ClockStamp(g.GameClock);
  // Refers to the latest scoring line, the touchdown's. The result, the drive and the time are
  // appended here, and the same reference is used again near the end to place the score.
  std::string& line = g.ScoringSummary[g.ScoringCount];
  line += addition + drive + " " + Trim(p.PlayClockStamp);
  s.net.LiveUpdateLine += addition + drive + " " + Trim(p.PlayClockStamp);
  Net().SendLiveUpdates();
  AddLine("");
  AddLine(ScoreLine());
  // The champions are announced during the fourth quarter only when the lead after the try is at
  // least 15 points.
  if (s.play.PlayoffGameNumber == 15 && g.Quarter == 4 && g.Score[side] - g.Score[other] > 14) {
    AddLine("");
    AddLine(kicking::City(side) + kChampionLine);
  }
  kicking::RemarkPeerAndShow();

  // The scorer kicks off.
  g.PlayPhase = "KICKOFF";
  if (CollegeOvertime()) FirstAndTenAt25();
  RefreshWhenShown();
  // The scorer's opponent is the offence from here on, so side and other, read at the start, no
  // longer match OffenseTeam and DefenseTeam.
  std::swap(g.OffenseTeam, g.DefenseTeam);
  if (g.GameClock < 165 || g.Quarter >= 5) CheckEndOfPeriod();
  ResetPlayState();
  // The score column is placed last, when the text of the line is complete; appending after it
  // would put words behind the score.
  line = kicking::WithScoreAtColumn75(line);
  g.PlayPhase = "KICKOFF";
  if (CollegeOvertime()) FirstAndTenAt25();
  // TryType holds a result by now, not a call, and must not be left for the next try.
  call.TryType.clear();
  if (Shown()) SaveGameInProgress();
  // Covers the overtimes that CollegeOvertime() does not recognise, such as high-school rules:
  // there too the other side starts at the 25 instead of receiving a kickoff.
  if (g.Quarter > 4 && s.settings.RulesLevel != "COLLEGE"sv) FirstAndTenAt25();
  p.NoTouchdownFlag.clear();
}

}  // namespace zentor
