/*
 * Turns a called run or pass into yardage, a result letter and the marks that go with it, all kept
 * in the shared league state. A pass first fixes its passer, depth factor and coverage setting,
 * then weighs the passer's season counts against target, era and defence to draw one letter. That
 * letter picks a handler, a dump-off changes the target and draws again, and a scramble goes over
 * to the run code. Other letters end in a last pass that settles conflicting marks. BallCarrier,
 * Passer, PassDepthFactor and CoveringDefender are read as they stand, so they must be set before
 * the step that uses them.
 */
#include "engine/scrimmage_resolution.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "coach/play_call.h"
#include "engine/code_view.h"
#include "engine/engine_codes.h"
#include "engine/field_players.h"
#include "engine/kick_formulas.h"
#include "engine/kick_results.h"
#include "engine/pass_result_formula.h"
#include "engine/pass_yardage_formula.h"
#include "engine/player_finders.h"
#include "engine/run_formula.h"
#include "model/arith.h"
#include "model/league_state.h"
#include "model/position_codes.h"
#include "model/random.h"

namespace zentor {

using namespace std::string_view_literals;
namespace {

constexpr char kDumpOffMark[] = "/dump";

long Offence() {
  return State().game.OffenseTeam;
}
long Defence() {
  return State().game.DefenseTeam;
}

// The last argument picks the set of figures: 1 is the real-life season, while 2 is compared with
// it in FindDumpOffReceiver.
const PlayerStatsRecord& RealOf(long player) {
  return StatsOf(player, Offence(), 1);
}

// The fumble chance of a ball handler of the offence, from his real-life figures.
char FumbleChanceOf(long handler) {
  const PlayerStatsRecord& r = RealOf(handler);
  return FumbleMark(r.Fumbles, r.RushAttempts, r.Receptions, r.PuntReturns, r.KickReturns, r.TimesSacked);
}

// The comparison is strict: a draw equal to the limit fails, so Below(100, 25) needs a draw of 24
// or less.
bool Below(long range, long limit) {
  return RandomNumber(range) < limit;
}

// The receptions of a typical target in the target's season.
double EraReceptionScaleOf(long season) {
  // The tests run from top to bottom and the first match wins, so a single year must stand before
  // the range that holds it. 1967 gives 32 here, but would give 31 if the 1960 to 1967 test came
  // first.
  if (season < 1945) return 15;
  if (season < 1960) return 30;
  if (season == 1972 || season == 1975) return 34;
  if (season == 1984) return 40;
  if (season == 1967) return 32;
  if (season >= 1960 && season <= 1967) return 31;
  if (season >= 1968 && season <= 1977) return 35;
  if (season == 1982) return 25;
  if (season == 1987) return 35;
  if (season >= 1978 && season <= 1984) return 38;
  if (season >= 1985 && season <= 1990) return 40;
  if (season == 1991) return 43;
  if (season == 1992) return 41;
  if (season == 1993 || season == 1994) return 43.5;
  if (season == 1995) return 46;
  if (season == 1996) return 44;
  if (season == 2000) return 44;
  if (season == 2002) return 46;
  if (season == 2003) return 45;
  // Catches the years that no test names, such as 1998, and everything after 2003.
  return 43;
}

// The interceptions of a typical defence in the defence's season.
double EraCountScaleOf(long year, std::string_view teamType) {
  double n;
  // These two years come first because the ranges below would otherwise take them: 1982 would get
  // 18 and 1987 would get 16.
  if (year == 1982 || year == 1987) {
    n = 12.25;
  } else if (year < 1945) {
    n = 16;
  } else if (year <= 1959) {
    n = 21;
  } else if (year <= 1966) {
    n = 20;
  } else if (year <= 1984) {
    n = 18;
  } else if (year <= 1991) {
    n = 16;
  } else {
    n = 14;
  }
  // The type adjusts the year's figure: type C in 1990 gives 16 * 0.6 = 9.6, and type D gives 17.
  if (IsMark(teamType, 'D')) n += 1;
  if (IsMark(teamType, 'C')) n *= 0.6;
  return n;
}

// What the first target of the pass fixed for every later receiver of the play.
struct PassSetting {
  // compAdj is a change in completions per attempt and yardAdj a change in yards per completion.
  // Both are negative when the cover figure is above 30.
  double compAdj = 0;
  double yardAdj = 0;
  long coverer = 0;  // the defender covering the first target
};

// Builds the weights for the current target (BallCarrier) and draws the result letter.
void DrawPassResult(const PassSetting& setting) {
  LeagueState& s = State();
  GameState& g = s.game;
  PlayState& p = s.play;
  const long off = Offence();
  const long def = Defence();
  const long target = p.BallCarrier;
  const PlayerStatsRecord& passer = RealOf(p.Passer);
  const PlayerStatsRecord& receiver = RealOf(target);
  const TeamRecord& offTeam = s.slots.TeamRec[off];
  const TeamRecord& defTeam = s.slots.TeamRec[def];

  // The weights are season counts, not rates, so each rate below is multiplied by attempts before
  // it is added.
  double a = passer.PassAttempts;
  double c = passer.PassCompletions + setting.compAdj * a;
  double i = passer.InterceptionsThrown;
  double k = passer.TimesSacked;
  // A passer without attempts gets a made-up season of 100, better for the man at position 6 than
  // for anyone else. This overwrites c, so the coverage adjustment doesn't reach him.
  if (passer.PassAttempts == 0) {
    const bool quarterback = p.Passer == OffensePlayerAt(6);
    a = 100;
    c = quarterback ? 35 : 20;
    i = quarterback ? 10 : 15;
    k = 15;
  }

  // StatsYear is stored as an offset from 1850: 134 means 1984.
  const long targetSeason = receiver.StatsYear + 1850;
  const double e = EraReceptionScaleOf(targetSeason);
  p.EraReceptionScale = e;
  const double n = EraCountScaleOf(defTeam.BaseYear, defTeam.TeamType.str());
  p.EraCountScale = n;

  double t = 0;
  const std::string offType = offTeam.TeamType.str();
  if (IsMark(offType, 'P')) t = IsMark(g.CoachTypes[1], 'C') && IsMark(g.CoachTypes[2], 'C') ? 0 : 0.03;
  if (IsMark(offType, 'D')) t = 0.07;
  if (IsMark(offType, 'C')) t = 0.04;
  // A factor of 5 leaves t as it is; a bomb, with factor 8, turns 0.07 into 0.112.
  t = t * p.PassDepthFactor / 5;
  // Stretches the receptions to the team's full schedule: 30 catches in 8 of 16 games become 30 *
  // 16.1 / 8.1, about 60. The 0.1 keeps the divisor above zero for a player without games.
  const double pace =
      receiver.Receptions * (s.slots.TeamScheduleGames[off] + 0.1) / (receiver.GamesPlayed + 0.1);
  // A target who catches more than his era's typical one raises completions, and a lesser one
  // lowers them. With pace 60, e 40, t 0.03 and 400 attempts, the change is (1.5 * 0.03 - 0.03) *
  // 400 = 6.
  c += (pace / e * t - t) * passer.PassAttempts;

  double pool = 0;
  for (long pos = 4; pos <= 11; ++pos) pool += StatsOf(DefensePlayerAt(pos), def, 1).Interceptions;
  // Man coverage lets one defender count heavily: a pool of 16 and a coverer with 4 give 8 + 8 =
  // 16. The coverer remains that of the first target, even after a dump-off.
  if (s.call.CoverageScheme == CodeView(ManCoverageCode))
    pool = RoundHalfEven(0.5 * pool + 2 * StatsOf(setting.coverer, def, 1).Interceptions);
  // Matches the 0.6 that EraCountScaleOf applies to n for this type, so the ratio of pool to n
  // stays comparable.
  if (defTeam.TeamType == "C"sv) pool = RoundHalfEven(0.6 * pool);
  // When target and defence come from different seasons, the pool is held between a quarter and
  // two and a half times n; for n = 16, that is 4 to 40.
  if (targetSeason != defTeam.BaseYear) {
    if (pool > 2.5 * n) pool = RoundHalfEven(2.5 * n);
    if (pool < 0.25 * n) pool = RoundHalfEven(0.25 * n);
  }
  // Scales by the defence's strength against its era: 20 thrown, a pool of 24 and n = 16 give 30.
  i = i * pool / n;
  // A seldom used target draws more interceptions and a busy one fewer, within 0.5 to 1.5. With e
  // = 40, 79 receptions give 0.5, while 19 would give 2 and are held to 1.5.
  i *= std::clamp(e / (receiver.Receptions + 1), 0.5, 1.5);

  // A pass rush of 8 is neutral, and each point above it adds 1.2 sacks per 100 attempts. A rush
  // of 10 against 400 attempts adds 9.6.
  k += (s.play.PlatoonPassRush(def, g.DefPlatoon) - 8) * 0.012 * a;
  if (IsMark(offType, 'D')) k -= (s.play.PlatoonPassBlock(off, g.OffPlatoon) - 31) * 0.012 * a;
  // A strong line or weak rush could push the count below zero, so at least one sack per 100
  // attempts remains.
  if (k < 0.01 * a) k = 0.01 * a;
  double r = passer.RushAttempts;

  SetMark(p.PassResult, PassResultLetter(a, c, i, r, k, s.call.OffensePlayType));
}

// The second receiver of a dump-off, sought until one is found.
void FindDumpOffReceiver() {
  LeagueState& s = State();
  PlayState& p = s.play;
  const long off = Offence();
  // The search ends only when someone other than the current target can be named; without
  // such a player the pass stays with the target.
  bool anyone = false;
  for (long k = 1; k <= 5; ++k) {
    // With flag 5 the man at position 1 throws the pass, as ResolvePassPlay sets it, so position 6
    // takes his place among the candidates. The draw below makes the same swap.
    const long player = OffensePlayerAt(s.call.SpecialPlayFlag == 5 && k == 1 ? 6 : k);
    if (player != 0 && player != p.BallCarrier) anyone = true;
  }
  if (!anyone) {
    p.DumpOffReceiver = p.BallCarrier;
    return;
  }
  p.DumpOffReceiver = 0;
  while (p.DumpOffReceiver == 0) {
    long k = RandomNumber(5);
    if (s.call.SpecialPlayFlag == 5 && k == 1) k = 6;
    const long player = OffensePlayerAt(k);
    const PlayerStatsRecord& real = RealOf(player);
    bool stays = true;
    if (s.slots.PlayerFatigue1(player, off) > 0) stays = false;
    // A player whose count in set 2 has already passed his real receptions is not chosen by the
    // normal route.
    if (StatsOf(player, off, 2).Receptions > real.Receptions) stays = false;
    // The more passes he really caught, the likelier he gets past this draw.
    if (RandomNumber(10) + 3 > real.Receptions) stays = false;
    if (player == p.BallCarrier || player == p.Passer) stays = false;
    if (RandomNumber(100) <= 99 && player == p.DefenderPicks[1]) stays = false;
    if (RandomNumber(100) <= 99 && player == p.DefenderPicks[2]) stays = false;
    // The draw stands before the comparison, so it is made whether or not the player matches. A
    // doubled receiver gets through only on a draw of 100.
    if (RandomNumber(100) <= 99 && player == s.call.DoubledReceiver) stays = false;
    const CodeKey code = BioOf(player, off).OffPositionCode.key();
    if (code == "RB"_code || code == "RB-WR"_code) {
      // a back stays
    } else if (code == "TE"_code) {
      // Tight ends pass about 30 times in 100 and players who are neither backs nor tight ends
      // about 10, which steers dump-offs towards the backs.
      if (!(RandomNumber(100) <= 30)) stays = false;
    } else if (!(RandomNumber(100) <= 10)) {
      stays = false;
    }
    if (stays) p.DumpOffReceiver = player;
    // This rare way out ignores the tests above, and it is what ends the loop when nobody can pass
    // them. If it names an empty position, the receiver stays 0 and the search goes on.
    if (OneIn(1000) && OffensePlayerAt(k) != p.BallCarrier) p.DumpOffReceiver = OffensePlayerAt(k);
  }
}

void HandleIncompletion() {
  LeagueState& s = State();
  PlayState& p = s.play;
  const std::string& play = s.call.OffensePlayType;
  const PlayerStatsRecord& target = RealOf(p.BallCarrier);
  const double w = p.WeatherEffect;
  SetMark(p.FumbleResult, 'N');
  p.FumbleReturnYards = 0;

  // One draw is split into bands: the lowest always means a drop, the next depends on the target's
  // receptions, and the last two count only in bad enough weather.
  const long r = RandomNumber(42);
  if (r <= 2) SetMark(p.DroppedPass, 'Y');
  if (r >= 3 && r <= 8 && RandomNumber(100) > target.Receptions) SetMark(p.DroppedPass, 'Y');
  if (r >= 9 && r <= 12 && w < 0) SetMark(p.DroppedPass, 'Y');
  if (r >= 13 && r <= 17 && w < -0.5) SetMark(p.DroppedPass, 'Y');
  // Recorded drops replace the verdict of the bands in both directions. With 60 receptions and 4
  // drops, a draw from 60 must fall below 6.
  if (target.Drops > 0)
    SetMark(p.DroppedPass, RandomNumber(target.Receptions) < 1.5 * target.Drops ? 'Y' : 'N');

  if (Below(100, 25)) SetMark(p.PositionMismatch, 'Y');
  if (OneIn(10) && w < -0.5) SetMark(p.PositionMismatch, 'Y');

  if (IsOneOf(play, {"SHORT", "SCREEN"})) {
    if (Below(100, 15)) p.PassDeflected = 1;
  } else if (IsOneOf(play, {"LONG", "BOMB"})) {
    if (Below(100, 31)) p.PassDeflected = 1;
  } else if (Below(100, 21)) {
    p.PassDeflected = 1;
  }

  if (play == "SHORT"sv) {
    if (Below(100, 3)) SetMark(p.PasserPressured, 'Y');
    if (OneIn(5) && s.call.PassModifier == CodeView(ShovelRoute)) SetMark(p.PasserPressured, 'Y');
  } else if (IsOneOf(play, {"LONG", "BOMB"})) {
    if (Below(100, 15)) SetMark(p.PasserPressured, 'Y');
  } else if (Below(100, 11)) {
    SetMark(p.PasserPressured, 'Y');
  }
  p.PassTextDefender = p.PickedDefenderName;
  p.PlayYards = 0;
}

void HandleCompletion(const PassSetting& setting) {
  LeagueState& s = State();
  PlayState& p = s.play;
  const std::string play = s.call.OffensePlayType;
  const PlayerStatsRecord& passer = RealOf(p.Passer);
  // Without completions there is nothing to divide, so 7 yards stand in. Otherwise 3500 yards on
  // 250 completions give 14, and a yardAdj of -1.3 brings that to 12.7.
  const double perCompletion =
      passer.PassCompletions > 0 ? static_cast<double>(passer.PassingYards) / passer.PassCompletions : 7.0;
  const double average = perCompletion + setting.yardAdj;
  p.PlayYards = PassYardageFormula(average, RealOf(p.BallCarrier).LongestReception);
  p.Tackler = FindTackler(s.call.OffensePlayType);
  if (play == "SHORT"sv) {
    if (OneIn(100)) SetMark(p.PasserPressured, 'Y');
  } else if (IsOneOf(play, {"LONG", "BOMB"})) {
    if (Below(100, 6)) SetMark(p.PasserPressured, 'Y');
  } else if (Below(100, 4)) {
    SetMark(p.PasserPressured, 'Y');
  }
  if (OneIn(100)) p.PassDeflected = 1;
}

void HandleInterception() {
  LeagueState& s = State();
  GameState& g = s.game;
  PlayState& p = s.play;
  p.InterceptionDepth = p.PassAirYards + RandomNumber(5) - RandomNumber(5);
  // Comes after the depth draw and overrides it, so a shovel pass is picked off at the line.
  if (s.call.PassModifier == CodeView(ShovelRoute)) p.InterceptionDepth = 0;
  FindPassDefender();
  // BallSpot is the distance to the goal line, so this keeps the catch at most 9 yards into the
  // end zone.
  if (p.InterceptionDepth > g.BallSpot + 9) p.InterceptionDepth = g.BallSpot + 9;
  const PlayerStatsRecord& real = StatsOf(p.PassDefender, Defence(), 1);
  // Guards the division below; a defender without real interceptions gets no return.
  if (real.Interceptions == 0) {
    p.InterceptionReturnYardage = 0;
  } else {
    double average = static_cast<double>(real.InterceptionReturnYardsTotal) / real.Interceptions;
    p.InterceptionReturnYardage = InterceptionReturnYards(average);
    // Drops a return that doesn't bring the ball out of the end zone. At BallSpot 10 and depth 15
    // the catch lies at 105: a return of 5 leaves 100 and becomes 0, while 6 gives 99 and stands.
    if (100 - g.BallSpot + p.InterceptionDepth - p.InterceptionReturnYardage > 99)
      p.InterceptionReturnYardage = 0;
  }
  if (Below(10, 5)) SetMark(p.PasserPressured, 'Y');
  if (Below(100, 42)) p.PassDeflected = 1;
  if (Below(10, 3)) SetMark(p.PositionMismatch, 'Y');
  p.PassDefenderName = ShortNameOf(p.PassDefender, Defence());
  SetMark(p.SafetyFlag, 'N');
}

void SwitchToDumpOff() {
  LeagueState& s = State();
  PlayState& p = s.play;
  GameState& g = s.game;
  // Must run before BallCarrier is changed, because the search excludes the current target.
  FindDumpOffReceiver();
  p.BallCarrier = p.DumpOffReceiver;
  s.call.OffensePlayType = DumpOffCode;
  PlayLogRecord& entry = g.PlayLog[g.PlayNumber];
  // Only the log text gets the mark; the play code itself is replaced separately, and the next
  // draw of the letter uses that new code.
  entry.OffenseCallText = entry.OffenseCallText.str() + kDumpOffMark;
  if (OneIn(100)) s.call.OffensePlayType = LinemanDumpOffCode;
  const long k = 5 + RandomNumber(6);
  if (s.call.OffensePlayType == CodeView(LinemanDumpOffCode)) p.BallCarrier = OffensePlayerAt(k);
  s.net.PasserName = ShortNameOf(p.DumpOffReceiver, Offence());
  if (RandomNumber(100) <= 40) SetMark(p.PasserPressured, 'Y');
}

}  // namespace

void AfterThePassLetter() {
  LeagueState& s = State();
  GameState& g = s.game;
  PlayState& p = s.play;
  const std::string& result = p.PassResult;

  // Each letter's chance is drawn whatever the letter, so every pass takes the same draws.
  if (OneIn(10) && IsMark(result, 'X')) SetMark(p.BattedPass, 'Y');
  {
    const bool low = p.PassAirYards < RandomNumber(10);
    const bool chance = OneIn(50);
    if (IsMark(result, 'C') && low && chance) SetMark(p.BattedPass, 'Y');
  }
  if (OneIn(20) && IsMark(result, 'I')) SetMark(p.BattedPass, 'Y');
  // A drop, deflection or mismatch already explains the failed pass, so a batted ball gives way to
  // it.
  if (p.PassDeflected == 1 || IsMark(p.DroppedPass, 'Y') || IsMark(p.PositionMismatch, 'Y'))
    SetMark(p.BattedPass, 'N');
  if (IsMark(p.BattedPass, 'Y')) {
    const bool longSpared = RandomNumber(100) <= 80;
    const bool bombSpared = RandomNumber(100) <= 95;
    if (s.call.OffensePlayType == "LONG"sv && longSpared) SetMark(p.BattedPass, 'N');
    if (s.call.OffensePlayType == "BOMB"sv && bombSpared) SetMark(p.BattedPass, 'N');
  }
  // These play codes force the batted mark, so the test has to follow all the lines that can clear
  // it.
  if (IsOneOf(s.call.OffensePlayType, {LinemanDumpOffCode, BattedPassPlayCode, BattedPassQbCode}))
    SetMark(p.BattedPass, 'Y');
  if (IsMark(p.BattedPass, 'Y')) PickDefender();

  // A passer who really ran often is marked more often: 60 rushes succeed on draws below 60 out of
  // 300, about one in five.
  if (RandomNumber(300) < RealOf(p.Passer).RushAttempts) SetMark(p.PasserPressured, 'Y');

  if (IsMark(result, 'K')) {
    if (p.PlayYards >= g.BallSpot) {
      SetMark(p.FumbleResult, 'N');
      p.FumbleReturnYards = 0;
      SetMark(p.TouchdownFlag, 'Y');
    } else if (!IsMark(p.SafetyFlag, 'Y') && !IsMark(p.TouchdownFlag, 'Y')) {
      SetMark(p.FumbleResult, FumbleChanceOf(p.Passer));
    }
  } else if (IsMark(result, 'C')) {
    // Reaching the goal line scores and rules out a fumble: 25 yards from BallSpot 20 is a
    // touchdown. Short of it, the receiver's own figures decide.
    if (p.PlayYards >= g.BallSpot) {
      SetMark(p.FumbleResult, 'N');
      SetMark(p.TouchdownFlag, 'Y');
    } else {
      SetMark(p.FumbleResult, FumbleChanceOf(p.BallCarrier));
    }
  }

  const std::string& play = s.call.OffensePlayType;
  // These per-play corrections precede the hurry draw, which reads the mark they leave.
  if (Below(5, 5) && play == "SHORT"sv) SetMark(p.PasserPressured, 'N');
  if (Below(5, 4) && play == "MEDIUM"sv) SetMark(p.PasserPressured, 'N');
  if (Below(100, 95) && play == "SCREEN"sv) SetMark(p.PasserPressured, 'Y');

  if (RandomNumber(10) <= 4 && IsMark(p.PasserPressured, 'Y')) SetMark(p.HurryCredited, 'Y');
  // A credited hurry implies pressure and needs a rusher to name, so both are set together.
  if (IsMark(p.HurryCredited, 'Y')) {
    SetMark(p.PasserPressured, 'Y');
    FindPassRusher();
  }

  // Settles which mark survives: a drop beats a mismatch, and a deflection beats a drop. The order
  // matters, since a mismatch can still become a deflection on the next line.
  if (IsMark(p.DroppedPass, 'Y')) SetMark(p.PositionMismatch, 'N');
  if (OneIn(15) && IsMark(p.PositionMismatch, 'Y')) p.PassDeflected = 1;
  if (p.PassDeflected == 1) {
    SetMark(p.DroppedPass, 'N');
    FindDeflector();
  }
}

long PassDepthFactorOf(const std::string& play) {
  // Any other play type, MEDIUM included, gets the neutral 5.
  return play == "SCREEN"sv ? 2 : play == "SHORT"sv ? 3 : play == "LONG"sv ? 7 : play == "BOMB"sv ? 8 : 5;
}

double PassCoverFigure(long coverer) {
  const LeagueState& s = State();
  const long def = Defence();
  const double team = s.play.PlatoonPassDefense(def, s.game.DefPlatoon);
  // A rating of 4.7 gives the neutral 30, and deeper passes widen the gap: a 7 against a bomb
  // gives 30 + 2.3 * 8 = 48.4.
  const double individual = 30 + (BioOf(coverer, def).PassDefense - 4.7) * s.play.PassDepthFactor;
  // Man coverage leans on the coverer, other schemes on the team. With 48.4 for him and 35 for the
  // team, the results are 45.72 and 39.02.
  if (s.call.CoverageScheme == CodeView(ManCoverageCode)) return (8 * individual + 2 * team) / 10;
  return (3 * individual + 7 * team) / 10;
}

double ScrimmageEraReceptionScale(long season) {
  return EraReceptionScaleOf(season);
}

double ScrimmageEraCountScale(long year, std::string_view teamType) {
  return EraCountScaleOf(year, teamType);
}

void ResolveRunPlay() {
  LeagueState& s = State();
  GameState& g = s.game;
  PlayState& p = s.play;
  SetMark(p.FumbleResult, 'N');
  const long handler = p.BallCarrier;
  if (!IsMark(p.TouchdownFlag, 'Y') && !IsMark(p.SafetyFlag, 'Y'))
    SetMark(p.FumbleResult, FumbleChanceOf(handler));
  if (s.call.OffensePlayType == CodeView(TakeSafetyCode) || p.PlayYards >= g.BallSpot ||
      IsMark(p.SafetyFlag, 'Y'))
    SetMark(p.FumbleResult, 'N');

  const PlayerStatsRecord& real = RealOf(p.BallCarrier);
  // A ball handler without real rushes has no average, so 0 goes into the formula instead of a
  // division by zero.
  const double average =
      real.RushAttempts > 0 ? static_cast<double>(real.RushYards) / real.RushAttempts : 0.0;
  p.PlayYards = RunPlayFormula(average, real.LongestRun);
  p.Tackler = FindTackler(s.call.OffensePlayType);
}

void ResolvePassPlay() {
  LeagueState& s = State();
  GameState& g = s.game;
  PlayState& p = s.play;
  PlayCall& call = s.call;
  const long off = Offence();

  // Keeps the first target, since a dump-off or scramble later overwrites BallCarrier.
  p.PassTarget = p.BallCarrier;
  if (call.OffensePlayType == CodeView(FakeFieldGoalPassCode)) {
    // On the three trick passes excluded below, Passer isn't touched and must already be set by
    // the caller.
    p.Passer = s.slots.SpecialSlot6[off];
  } else if (!IsOneOf(call.OffensePlayType, {HalfbackPassCode, ReceiverPassCode, "FAKEPASS"})) {
    p.Passer = OffensePlayerAt(call.SpecialPlayFlag == 5 ? 1 : 6);
  }

  p.PassDepthFactor = PassDepthFactorOf(call.OffensePlayType);

  PassSetting setting;
  setting.coverer = p.CoveringDefender[p.PassTarget];
  const double cover = PassCoverFigure(setting.coverer);
  // A cover figure of 30 changes nothing. At 40 the pass loses 0.095 completions per attempt, or
  // 38 on 400 attempts, and 1.3 yards per completion.
  setting.compAdj = 0.0095 * (30 - cover);
  setting.yardAdj = 0.13 * (30 - cover);

  DrawPassResult(setting);
  // Only a dump-off comes round again; the other letters leave by break or return. The redraw
  // keeps the first target's setting and depth factor.
  for (;;) {
    const std::string result = p.PassResult;
    if (IsMark(result, 'K')) {
      std::string playType = call.OffensePlayType;
      p.PlayYards = SackYards(playType);
      // The play type passes through a local and is written back, so a change made by SackYards
      // reaches the call.
      call.OffensePlayType = playType;
      PickDefender();
      if (RandomNumber(100) < 99) SetMark(p.PasserPressured, 'Y');
    } else if (IsMark(result, 'X')) {
      HandleIncompletion();
    } else if (IsMark(result, 'C')) {
      HandleCompletion(setting);
    } else if (IsMark(result, 'R')) {
      // The passer becomes the ball carrier before the run is resolved, so its fumble chance and
      // average come from his own figures. The early return skips AfterThePassLetter.
      p.BallCarrier = p.Passer;
      g.PlayKind = 1;
      call.OffensePlayType = ScrambleCode;
      SetMark(p.FumbleResult, 'N');
      p.FumbleReturnYards = 0;
      if (RandomNumber(10) < 9) SetMark(p.PasserPressured, 'Y');
      ResolveRunPlay();
      return;
    } else if (IsMark(result, 'I')) {
      HandleInterception();
    } else if (IsMark(result, 'S')) {
      SwitchToDumpOff();
      DrawPassResult(setting);
      continue;
    }
    break;
  }
  AfterThePassLetter();
}

}  // namespace zentor
