/*
 * Books one finished play into the league state: the analysis breakdowns, the play-log line, the
 * players' game figures, the team totals, the score with its summary lines, and the usage levels.
 * UpdatePlayStats drives it and hands runs to BookRun, passes to BookPass and safeties to
 * BookSafety, which all work on the shared State(). The marks in State().play (PassResult,
 * FumbleResult, TouchdownFlag) choose the branches, so they must be final before the booking reads
 * them. Order matters because a touchdown by the defense on a loose ball swaps OffenseTeam and
 * DefenseTeam midway; the booking functions therefore copy both sides first.
 */
#include "engine/play_statistics.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <string_view>

#include "coach/play_call.h"
#include "engine/call_kinds.h"
#include "engine/code_view.h"
#include "engine/engine_codes.h"
#include "engine/game_notices.h"
#include "engine/player_finders.h"
#include "exchange/net_services.h"
#include "model/arith.h"
#include "model/game_start.h"
#include "model/league_state.h"
#include "model/random.h"

namespace zentor {

using namespace std::string_view_literals;

namespace {

// A trick play's throw is not the passer's own: it never becomes his longest pass.
constexpr const char* GadgetPlayCode = TrickPlayCode;

// A tackle counts at most this many times in one game.
constexpr long kMaxGameTackles = 250;

// The wording of the play log, the scoring summary and the live-score notes.
constexpr char kSackedBy[] = "sacked by ";
// The blanks inside these texts count: they are joined straight onto names and numbers, with no
// separator added at the joins.
constexpr char kIntercepted[] = " int ";
constexpr char kIncomplete[] = " inc";
constexpr char kTouchdownMark[] = " TD";
constexpr char kFumbleMark[] = " fum";
constexpr char kPenaltyMark[] = " pen ";
constexpr char kScoreBy[] = " ";
constexpr char kSafetyText[] = " safety by ";
constexpr char kRunTouchdown[] = " yd run";
constexpr char kPassTouchdown[] = " yd pass to ";
constexpr char kInterceptionReturn[] = " yd interception return";
constexpr char kFumbleReturn[] = " yd fumble return";
constexpr char kFumbleRecovery[] = " fumble recovery";
constexpr char kTouchdownWord[] = "TD";
constexpr char kInterceptionsWord[] = "INT";
constexpr char kRushingClose[] = " rushing";
constexpr char kReceivingClose[] = " receiving";
constexpr char kInterceptionsNote[] = " interceptions";
constexpr char kZeroScore[] = " 0";

// Set 3 holds the figures of the current game; RaiseUsageLevel reads sets 1 and 2 beside it as the
// real and the season figures.
PlayerStatsRecord& GameStats(Long player, Long side) {
  return State().slots.PlayerStats(player, side, 3);
}

// The test comes before the addition, so the 250th tackle is still counted and the 251st is
// dropped.
void AddTackle(Byte& tackles) {
  if (tackles < kMaxGameTackles) AddTo(tackles, 1);
}

// Only a strictly larger value replaces the old one. A man whose longest is 0 and who then loses 3
// yards keeps 0.
void KeepLongest(Integer& longest, long value) {
  if (value > longest) longest = ClampInteger(value);
}

std::string Abbreviation(Long side) {
  return State().slots.TeamRec[side].Abbreviation.str();
}

// On this call BookPass splits the gain between two receivers, and a touchdown goes to the second
// one.
bool TwoReceiverCall() {
  return JoinedCallIs(TwoReceiverCallCode);
}

// Losses lower the yards at this index, but only a play of at least 1 yard counts as a gaining
// run.
void BookRunAnalysis(PlayerAnalysisBRecord& b, long index, bool touchdown) {
  const PlayState& p = State().play;
  AddTo(b.RushesByCall[index], 1);
  AddTo(b.RushYardsByCall[index], p.PlayYards);
  if (p.PlayYards > 0) AddTo(b.GainingRunsByCall[index], 1);
  if (touchdown) AddTo(b.RushTouchdownsByCall[index], 1);
}

// Books the play into both analysis sets (2 and 3): what the play was is worked out once.
void BookAnalysis() {
  LeagueState& s = State();
  const PlayState& p = s.play;
  const GameState& g = s.game;
  const Long side = g.OffenseTeam;
  // When a fumble was recovered by either side, the touchdown belongs to the recoverer, so the
  // runner, passer and receiver get none in the breakdowns.
  const bool touchdown =
      IsMark(p.TouchdownFlag, 'Y') && !IsMark(p.FumbleResult, 'O') && !IsMark(p.FumbleResult, 'D');

  if (g.PlayKind == 1) {
    const long kind = RunKindOf(s.call.OffensePlayType);
    for (Long set = 2; set <= 3; ++set)
      BookRunAnalysis(s.slots.PlayerAnalysisB(p.BallCarrier, side, set), kind, touchdown);
    return;
  }
  if (g.PlayKind != 2) return;
  // A pass is booked at its call index, and again at 7 on third down and at 8 in the fourth
  // quarter: the third-down and fourth-quarter breakdowns.
  long indexes[3] = {PassDepthOf(s.call.OffensePlayType), 0, 0};
  int count = 1;
  // On third down in the fourth quarter the list becomes depth, 7, 8 and count is 3; on first down
  // in the first quarter only the depth is booked.
  if (g.Down == 3) indexes[count++] = 7;
  if (g.Quarter == 4) indexes[count++] = 8;
  // A one-letter mark, as IsMark reads it.
  const char result = p.PassResult.size() == 1 ? p.PassResult[0] : '\0';
  for (Long set = 2; set <= 3; ++set) {
    // Each man's line is found once a set: the breakdowns book into the same two lines.
    PlayerAnalysisARecord& passer = s.slots.PlayerAnalysisA(p.Passer, side, set);
    PlayerAnalysisBRecord& target = s.slots.PlayerAnalysisB(p.BallCarrier, side, set);
    for (int i = 0; i < count; ++i) {
      const long k = indexes[i];
      if (result == 'R') {
        // The passer who ran has his run figures at run index 7, whichever breakdown is booked.
        BookRunAnalysis(target, 7, touchdown);
      } else if (result == 'K') {
        // A sack is no pass attempt and has no target, so the passer's sack count is the only
        // figure that moves.
        AddTo(passer.SacksByCall[k], 1);
      } else if (result == 'X') {
        AddTo(passer.PassAttemptsByCall[k], 1);
        AddTo(target.TargetsByCall[k], 1);
      } else if (result == 'C') {
        AddTo(passer.PassAttemptsByCall[k], 1);
        AddTo(passer.CompletionsByCall[k], 1);
        AddTo(passer.PassYardsByCall[k], p.PlayYards);
        if (touchdown) AddTo(passer.PassTouchdownsByCall[k], 1);
        AddTo(target.TargetsByCall[k], 1);
        AddTo(target.ReceptionsByCall[k], 1);
        AddTo(target.ReceivingYardsByCall[k], p.PlayYards);
        if (touchdown) AddTo(target.ReceivingTouchdownsByCall[k], 1);
      } else if (result == 'I') {
        AddTo(passer.PassAttemptsByCall[k], 1);
        AddTo(passer.InterceptionsByCall[k], 1);
      }
    }
  }
}

// The score of a scoring-summary line: the visitor's points right-aligned in two characters,
// "-", the home side's points.
std::string ScorePair() {
  const GameState& g = State().game;
  // Side 1 is the visitor and side 2 the home team. A score of 0 to 7 reads " 0-7" and 14 to 10
  // reads "14-10", so the dashes line up.
  const std::string visitor = g.Score[1] == 0 ? kZeroScore : PadLeft(NumText(g.Score[1]), 2);
  return visitor + "-" + NumText(g.Score[2]);
}

// Points for a side: the score, the points of the period and a new scoring-summary line.
void Score(Long side, Long points, const std::string& line) {
  GameState& g = State().game;
  g.Score[side] += points;
  g.PeriodPoints(g.Quarter, side) += points;
  // The count is raised first, so the new line stands at index ScoringCount. BookSafety relies on
  // this when it rewrites the line it has just added.
  g.ScoringCount += 1;
  g.ScoringSummary[g.ScoringCount] = line;
}

std::string QuarterText() {
  return NumText(State().game.Quarter);
}

void ClearDrive() {
  PlayState& p = State().play;
  p.DrivePlays = 0;
  p.DriveYards = 0;
  p.DriveSeconds = 0;
}

// Stores the note and sends it at once. The touchdown branches only fill LiveUpdateLine and do not
// send it themselves.
void SendNote(const std::string& note) {
  State().net.LiveUpdateLine = note;
  Net().SendLiveUpdates();
}

// A touchdown by the player who recovered a loose ball.
void FumbleTouchdown(bool on_run, bool clear_drive) {
  LeagueState& s = State();
  PlayState& p = s.play;
  GameState& g = s.game;
  // The mark 'D' means the defense recovered; with any other mark the touchdown goes to the
  // offense.
  const Long side = IsMark(p.FumbleResult, 'D') ? g.DefenseTeam : g.OffenseTeam;
  const std::string name = ShortName(p.FumbleRecoverer, side);
  AddTo(GameStats(p.FumbleRecoverer, side).FumbleTouchdowns, 1);
  std::string line = QuarterText() + " " + Abbreviation(side) + kScoreBy + name;
  if (on_run) line += " " + NumText(p.FumbleReturnYards) + kFumbleReturn;
  line += kFumbleRecovery;
  Score(side, 6, line);
  s.net.LiveUpdateLine = Abbreviation(side) + kScoreBy + name + kFumbleRecovery;
  if (side == g.DefenseTeam) {
    // The scoring side becomes the offense from here on. Code that runs later in the same play
    // must use side numbers copied before this call, as BookRun and BookPass do.
    std::swap(g.OffenseTeam, g.DefenseTeam);
    if (clear_drive) ClearDrive();
  }
}

// Milestones of a game figure: the marks passed on this play.
bool Reached(long before, long after, std::initializer_list<long> marks) {
  for (long mark : marks) {
    if (before < mark && after >= mark) return true;
  }
  return false;
}

// --- usage fatigue ---

double Share(Long real_games) {
  // The part of a 16-game season the player really played: 4 games give 0.25, 16 or more give 1.0,
  // and 0 games give the floor of 0.06 rather than nothing.
  return std::clamp(real_games / 16.0, 0.06, 1.0);
}

// Tries level 3 first, so the highest level whose limit is passed wins. A setting of 2 puts the
// limit at (100 + 10) / 100 = 1.10; a ratio equal to the limit does not pass it, and 0 means no
// limit was passed.
Byte SeasonLevel(double r) {
  const RulesRecord& rules = State().settings.RulesRec;
  for (long level = 3; level >= 1; --level) {
    if (r > (100.0 + 5.0 * rules.SeasonUsageLevels[level]) / 100.0) return static_cast<Byte>(level);
  }
  return 0;
}

// Works like SeasonLevel with another limit: a setting of 1 gives 0.05 + 0.05 * 2 = 0.15, and a
// setting of 2 gives 0.20.
Byte GameLevel(double g) {
  const RulesRecord& rules = State().settings.RulesRec;
  for (long level = 3; level >= 1; --level) {
    if (g > 0.05 + 0.05 * (1 + rules.GameUsageLevels[level])) return static_cast<Byte>(level);
  }
  return 0;
}

// Accepts both the full word and the one-letter mark; any other text leaves the rule off.
bool RuleOn(const std::string& rule) {
  return rule == "YES"sv || IsMark(rule, 'Y');
}

// Selects which of a player's three separate levels is raised and which count feeds it:
// receptions, rushing attempts or pass attempts.
enum class Usage { Receiving, Rushing, Passing };

// Raises one usage level of a player under the league's season and game rules; a level never
// falls here.
void RaiseUsageLevel(Long player, Long side, Usage usage) {
  LeagueState& s = State();
  // Player 0 stands for nobody, so this must come before the lookups below.
  if (player == 0) return;
  const PlayerStatsRecord& real = s.slots.PlayerStats(player, side, 1);
  const PlayerStatsRecord& season = s.slots.PlayerStats(player, side, 2);
  const PlayerStatsRecord& game = s.slots.PlayerStats(player, side, 3);
  const double scale = s.slots.RealLifeScale[side];
  Byte* level = nullptr;
  double factor = 0;
  long real_count = 0, season_count = 0, game_count = 0;
  bool too_few = false;
  switch (usage) {
    case Usage::Receiving:
      level = &s.slots.PlayerFatigue1(player, side);
      factor = 0.9801;
      real_count = real.Receptions, season_count = season.Receptions, game_count = game.Receptions;
      // With too few real-life plays of this kind the ratio is not used: apply sets level 3
      // whatever was computed.
      too_few = real.Receptions < 5;
      break;
    case Usage::Rushing:
      level = &s.slots.PlayerFatigue2(player, side);
      factor = 1.0001;
      real_count = real.RushAttempts, season_count = season.RushAttempts, game_count = game.RushAttempts;
      too_few = real.RushAttempts < 10;
      break;
    case Usage::Passing:
      level = &s.slots.PlayerFatigue3(player, side);
      factor = 0.9901;
      real_count = real.PassAttempts, season_count = season.PassAttempts, game_count = game.PassAttempts;
      // The man at place 6 of the current offensive lineup is exempt, so a starter there with few
      // real attempts is not pushed to level 3 for that reason.
      too_few = real.PassAttempts < 10 && s.slots.OffenseLineups(side, 6, s.game.OffPlatoon) != player;
      break;
  }
  // The game rule overwrites what the season rule set; only the level before the play is a
  // floor.
  const Byte before = *level;
  Byte value = before;
  // A computed 0 leaves the value alone instead of clearing it. As too_few is tested in here, it
  // has an effect only when at least one of the two rules is applied.
  auto apply = [&](Byte computed) {
    if (computed > 0) value = computed;
    if (too_few) value = 3;
  };
  if (IsMark(s.game.GameKind, 'L') && RuleOn(s.settings.SeasonUsageRule)) {
    // Compares use so far, this game included, with the scaled real count. With 200 real rushes, a
    // scale of 0.5, 95 season rushes and 15 in this game, the ratio is 1.0001 * 110 / 101, about
    // 1.089: above a limit of 1.05 but below 1.10. The added 1 keeps the divisor above zero for a
    // man with no real plays.
    apply(SeasonLevel(factor * (game_count + season_count) / (1 + real_count * scale)));
  }
  // Passers fall under the game rule only when QbGameUsage is 1; runners and receivers need no
  // such extra setting.
  const bool game_rule = usage != Usage::Passing || s.settings.RulesRec.QbGameUsage == 1;
  if (RuleOn(s.settings.GameUsageRule) && game_rule) {
    // With 199 real rushes in 16 games, 36 rushes today give 1.0 * 36 / 200 = 0.18. Had he played
    // only 8 real games, his share of 0.5 would make it 0.09.
    apply(GameLevel(Share(real.GamesPlayed) * game_count / (1 + real_count)));
  }
  *level = std::max(value, before);
}

// --- the play kinds ---

// A player's short name trimmed at both ends (as ShortName gives it), read in place.
std::string_view ShortNameText(Long player, Long side) {
  if (player == 0) return {};
  return TrimView(State().slots.PlayerShortNames(player, side));
}

// Books the defender's part first, then the runner's and the team's figures, and last the
// touchdown or a milestone note. It expects the fumble itself to be booked already by
// UpdatePlayStats.
void BookRun() {
  LeagueState& s = State();
  PlayState& p = s.play;
  GameState& g = s.game;
  const Long offense = g.OffenseTeam;
  const Long defense = g.DefenseTeam;
  const bool fumble = IsMark(p.FumbleResult, 'O') || IsMark(p.FumbleResult, 'D');
  // On a fake punt run the carries and yards go to the man in SpecialSlot2, not to BallCarrier.
  const Long runner =
      s.call.OffensePlayType == CodeView(FakePuntRunCode) ? s.slots.SpecialSlot2[offense] : p.BallCarrier;

  PlayerStatsRecord& tackler = GameStats(p.Tackler, defense);
  // Nobody was tackled on a touchdown, but a forced fumble below is credited either way.
  if (!IsMark(p.TouchdownFlag, 'Y')) AddTackle(tackler.Tackles);
  if (fumble) AddTo(tackler.ForcedFumbles, 1);
  if (p.PlayYards < 0) {
    AddTo(tackler.TacklesForLoss, 1);
    // The loss is kept as a positive number: a play of -3 yards adds 3.
    AddTo(tackler.TackleForLossYards, -p.PlayYards);
  }

  PlayerStatsRecord& st = GameStats(runner, offense);
  // Must be taken before the yards are added, or Reached could not tell which mark this play
  // crossed.
  const long yards_before = st.RushYards;
  AddTo(st.RushYards, p.PlayYards);
  AddTo(st.RushAttempts, 1);
  g.TeamRushAttempts[offense] += 1;
  g.TeamRushYards[offense] += p.PlayYards;
  KeepLongest(st.LongestRun, p.PlayYards);
  if (p.PlayYards >= 10) AddTo(st.Runs10Plus, 1);

  // Read in place: only the rare notes and scoring lines take a copy.
  const std::string_view name = ShortNameText(runner, offense);
  if (!IsMark(p.TouchdownFlag, 'Y')) {
    if (Reached(yards_before, st.RushYards, {100, 200, 300})) {
      std::string note = Abbreviation(offense) + " " + std::string(name) + " " + NumText(st.RushAttempts) +
                         "-" + NumText(st.RushYards);
      if (st.RushTouchdowns >= 1) note += " " + NumText(st.RushTouchdowns) + " " + kTouchdownWord;
      SendNote(note + kRushingClose);
    }
  } else if (fumble) {
    // The fumble has taken the touchdown from the runner: the recoverer gets the points, and the
    // summary line also names the return yards.
    FumbleTouchdown(true, true);
  } else {
    AddTo(GameStats(p.BallCarrier, offense).RushTouchdowns, 1);
    g.TeamRushTouchdowns[offense] += 1;
    Score(offense, 6,
          QuarterText() + " " + Abbreviation(offense) + kScoreBy + std::string(name) +
              Str(static_cast<long>(p.PlayYards)) + kRunTouchdown);
    s.net.LiveUpdateLine = Abbreviation(offense) + kScoreBy + std::string(name) +
                           Str(static_cast<long>(p.PlayYards)) + kRunTouchdown;
  }
  // Comes after the attempt is booked, because the level is worked out from the game count
  // including this play.
  RaiseUsageLevel(p.BallCarrier, offense, Usage::Rushing);
}

// Books what is common to the pass results first, then one branch per result: 'I' intercepted, 'X'
// incomplete, 'K' sack, 'C' complete. Touchdowns by interception or on a sack are finished inside
// their branches; the block after them handles the rest.
void BookPass() {
  LeagueState& s = State();
  PlayState& p = s.play;
  GameState& g = s.game;
  const Long offense = g.OffenseTeam;
  const Long defense = g.DefenseTeam;
  const bool fumble = IsMark(p.FumbleResult, 'O') || IsMark(p.FumbleResult, 'D');
  const Long passer_no = s.call.OffensePlayType == "FAKEPASS"sv ? s.slots.SpecialSlot2[offense] : p.Passer;
  PlayerStatsRecord& passer = GameStats(passer_no, offense);
  PlayerStatsRecord& target = GameStats(p.BallCarrier, offense);
  // Read in place: only the rare notes and scoring lines take a copy.
  const std::string_view passer_name = ShortNameText(passer_no, offense);

  if (!IsMark(p.PassResult, 'K')) AddTo(target.PassTargets, 1);
  if (p.PassDeflected == 1) AddTo(GameStats(p.Deflector, defense).PassesDefensed, 1);
  if (IsMark(p.BattedPass, 'Y')) AddTo(GameStats(p.BattingLineman, defense).PassesDefensed, 1);
  // A sack cancels the hurry, so the rush is not credited twice. This has to stand before the
  // hurry is counted on the next line.
  if (IsMark(p.PassResult, 'K')) SetMark(p.HurryCredited, 'N');
  if (IsMark(p.HurryCredited, 'Y')) AddTo(GameStats(p.PassRusher, defense).Hurries, 1);
  if (IsMark(p.PositionMismatch, 'Y')) AddTo(passer.OutOfPositionThrows, 1);

  if (IsMark(p.PassResult, 'I')) {
    // UpdatePlayStats has already added this play to the drive, so clearing here leaves the drive
    // at zero after the turnover.
    ClearDrive();
    AddTo(passer.InterceptionsThrown, 1);
    AddTo(passer.PassAttempts, 1);
    g.TeamInterceptionsThrown[offense] += 1;
    g.TeamPassAttempts[offense] += 1;
    g.TeamTurnovers[offense] += 1;
    PlayerStatsRecord& picker = GameStats(p.PassDefender, defense);
    AddTo(picker.Interceptions, 1);
    AddTo(picker.InterceptionReturnYardsTotal, p.InterceptionReturnYardage);
    g.TeamInterceptionReturnYards[defense] += p.InterceptionReturnYardage;
    KeepLongest(picker.LongestInterceptionReturn, p.InterceptionReturnYardage);
    if (IsMark(p.TouchdownFlag, 'Y')) {
      AddTo(picker.InterceptionTouchdowns, 1);
      const std::string name = ShortName(p.PassDefender, defense);
      const std::string yards = Str(static_cast<long>(p.InterceptionReturnYardage));
      Score(defense, 6,
            QuarterText() + " " + Abbreviation(defense) + kScoreBy + name + yards + kInterceptionReturn);
      s.net.LiveUpdateLine = Abbreviation(defense) + kScoreBy + name + yards + kInterceptionReturn;
    } else if (passer.InterceptionsThrown >= 3) {
      // The limit is not a one-time mark: the third interception and each later one send a note,
      // unless it was returned for a touchdown.
      SendNote(Abbreviation(offense) + " " + std::string(passer_name) +
               Str(static_cast<long>(passer.InterceptionsThrown)) + kInterceptionsNote);
    }
  } else if (IsMark(p.PassResult, 'X')) {
    AddTo(passer.PassAttempts, 1);
    g.TeamPassAttempts[offense] += 1;
    if (IsMark(p.DroppedPass, 'Y')) AddTo(target.Drops, 1);
  } else if (IsMark(p.PassResult, 'K')) {
    PlayerStatsRecord& sacker = GameStats(p.PickedDefender, defense);
    const long lost = -p.PlayYards;
    AddTo(sacker.Sacks, 1);
    // Outside the college rules the lost yards go to the team's sack total. Under them a sack is a
    // rushing attempt: a loss of 7 lowers both the passer's and the team's rushing yards by 7.
    if (s.settings.RulesLevel != "COLLEGE"sv) {
      g.TeamSackYardsLost[offense] += lost;
    } else {
      AddTo(passer.RushAttempts, 1);
      AddTo(passer.RushYards, p.PlayYards);
      g.TeamRushAttempts[offense] += 1;
      g.TeamRushYards[offense] += p.PlayYards;
    }
    AddTo(passer.TimesSacked, 1);
    g.TeamTimesSacked[offense] += 1;
    AddTackle(sacker.Tackles);
    if (fumble) AddTo(sacker.ForcedFumbles, 1);
    AddTo(sacker.SackYardsTotal, lost);
    // A touchdown on a sack counts only through a recovered fumble. It is booked here because the
    // touchdown block further down leaves out 'K'.
    if (IsMark(p.TouchdownFlag, 'Y') && fumble) FumbleTouchdown(false, true);
    // Leaves the sacker and his side selected in the shared selection state after the booking.
    s.sel.TeamSlot = defense;
    s.sel.LoopIndex = p.PickedDefender;
  } else if (IsMark(p.PassResult, 'C')) {
    const long after_catch = p.PlayYards - p.PassAirYards;
    const long receiving_before = target.ReceivingYards;
    const long passing_before = passer.PassingYards;
    // A 30-yard gain with 18 yards in the air has 12 after the catch: the second receiver gets
    // those 12 and the first gets 30 - 12 = 18. The passer is still credited with all 30.
    if (TwoReceiverCall()) {
      AddTo(GameStats(p.SecondReceiver, offense).ReceivingYards, after_catch);
      AddTo(target.ReceivingYards, p.PlayYards - after_catch);
    } else {
      AddTo(target.ReceivingYards, p.PlayYards);
    }
    AddTo(passer.PassingYards, p.PlayYards);
    AddTo(passer.PassAttempts, 1);
    AddTo(passer.PassCompletions, 1);
    g.TeamPassAttempts[offense] += 1;
    g.TeamPassCompletions[offense] += 1;
    if (s.call.OffensePlayType != GadgetPlayCode) KeepLongest(passer.LongestPass, p.PlayYards);
    if (p.PlayYards >= 25) {
      AddTo(target.Receptions25Plus, 1);
      AddTo(passer.Completions25Plus, 1);
    }
    PlayerStatsRecord& tackler = GameStats(p.Tackler, defense);
    if (!IsMark(p.TouchdownFlag, 'Y')) AddTackle(tackler.Tackles);
    if (fumble) AddTo(tackler.ForcedFumbles, 1);
    AddTo(target.Receptions, 1);
    AddTo(target.YardsAfterCatch, after_catch);
    g.TeamPassYards[offense] += p.PlayYards;
    KeepLongest(target.LongestReception, p.PlayYards);

    if (!IsMark(p.TouchdownFlag, 'Y')) {
      if (Reached(passing_before, passer.PassingYards, {200, 300, 400, 500})) {
        // Attempts come before completions: 22 of 30 for 305 yards reads "30-22-305", followed by
        // touchdowns and interceptions when there are any.
        std::string note = Abbreviation(offense) + " " + std::string(passer_name) + " " +
                           NumText(passer.PassAttempts) + "-" + NumText(passer.PassCompletions) + "-" +
                           NumText(passer.PassingYards);
        if (passer.PassingTouchdowns > 0)
          note += " " + NumText(passer.PassingTouchdowns) + " " + kTouchdownWord;
        if (passer.InterceptionsThrown > 0)
          note += " " + NumText(passer.InterceptionsThrown) + " " + kInterceptionsWord;
        SendNote(note);
      }
      // Tested apart from the passing mark, so one catch can send two notes. Each is sent at once,
      // so the second does not overwrite an unsent first.
      if (Reached(receiving_before, target.ReceivingYards, {100, 200, 300})) {
        std::string note = Abbreviation(offense) + " " + ShortName(p.BallCarrier, offense) + " " +
                           NumText(target.Receptions) + "-" + NumText(target.ReceivingYards);
        if (target.ReceivingTouchdowns >= 1)
          note += " " + NumText(target.ReceivingTouchdowns) + " " + kTouchdownWord;
        SendNote(note + kReceivingClose);
      }
    }
  }

  // Interceptions and sacks are left out because their branches have already given the points;
  // letting them in would score the play twice.
  if (IsMark(p.TouchdownFlag, 'Y') && !IsMark(p.PassResult, 'I') && !IsMark(p.PassResult, 'K')) {
    if (fumble) {
      FumbleTouchdown(false, true);
    } else {
      AddTo(passer.PassingTouchdowns, 1);
      g.TeamPassTouchdowns[offense] += 1;
      const Long scorer = TwoReceiverCall() ? p.SecondReceiver : p.BallCarrier;
      if (IsMark(p.PassResult, 'C')) AddTo(GameStats(scorer, offense).ReceivingTouchdowns, 1);
      const std::string text =
          Str(static_cast<long>(p.PlayYards)) + kPassTouchdown + ShortName(scorer, offense);
      Score(offense, 6,
            QuarterText() + " " + Abbreviation(offense) + kScoreBy + std::string(passer_name) + text);
      s.net.LiveUpdateLine = Abbreviation(offense) + kScoreBy + std::string(passer_name) + text;
    }
  }
  // Levels move only on a completion. Incomplete passes still raise the attempt count, which tells
  // at the passer's next completion.
  if (IsMark(p.PassResult, 'C')) {
    RaiseUsageLevel(p.BallCarrier, offense, Usage::Receiving);
    RaiseUsageLevel(passer_no, offense, Usage::Passing);
  }
}

// 24 characters hold any 64-bit number with its sign, which needs 20 at most, so the conversion
// cannot run out of room.
void AppendNumber(std::string& text, long value) {
  char digits[24];
  text.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

// A side's abbreviation as Abbreviation(side) gives it, appended in place.
void AppendAbbreviation(std::string& text, Long side) {
  const auto& bytes = State().slots.TeamRec[side].Abbreviation.bytes;
  const std::size_t from = text.size();
  text += TrimRightView({bytes, sizeof bytes});
  // Zero bytes inside the abbreviation become blanks. The replacement starts at the old end of the
  // text, so what was there before is not touched.
  std::replace(text.begin() + static_cast<std::ptrdiff_t>(from), text.end(), '\0', ' ');
}

// The play log's line, put together in one text: every play writes one. The text is kept from
// play to play, so that a line longer than a short string does not take memory each time; the
// view lasts until the next call.
std::string_view PlayLogText() {
  static std::string text;
  const LeagueState& s = State();
  const PlayState& p = s.play;
  const GameState& g = s.game;
  const Long offense = g.OffenseTeam;
  text.clear();
  if (g.PlayKind == 1) {
    AppendAbbreviation(text, offense);
    text += ' ';
    text += ShortNameText(p.BallCarrier, offense);
    text += ' ';
    AppendNumber(text, p.PlayYards);
  } else if (g.PlayKind == 2) {
    AppendAbbreviation(text, offense);
    text += ' ';
    // Names are cut to keep the line short: 7 characters for the passer, 8 for the receiver. The
    // defenders' names are not cut.
    const std::string_view passer = ShortNameText(p.Passer, offense).substr(0, 7);
    if (IsMark(p.PassResult, 'K')) {
      text += kSackedBy;
      text += ShortNameText(p.PickedDefender, g.DefenseTeam);
      text += ' ';
      // Losses bring their own minus sign; a sack without loss is written "+0".
      if (p.PlayYards >= 0) text += '+';
      AppendNumber(text, p.PlayYards);
    } else if (IsMark(p.PassResult, 'I')) {
      text += passer;
      text += kIntercepted;
      text += ShortNameText(p.PassDefender, g.DefenseTeam);
    } else {
      text += passer;
      text += '-';
      text += ShortNameText(p.BallCarrier, offense).substr(0, 8);
      if (IsMark(p.PassResult, 'X')) text += kIncomplete;
      if (IsMark(p.PassResult, 'C')) {
        text += ' ';
        AppendNumber(text, p.PlayYards);
      }
    }
  } else {
    // Other kinds of play keep the text already in their log entry and return before the touchdown
    // and fumble marks are added.
    text = g.PlayLog[g.PlayNumber].PlayText.str();
    return text;
  }
  if (IsMark(p.TouchdownFlag, 'Y')) text = Trim(text) + kTouchdownMark;
  if (IsMark(p.FumbleResult, 'O') || IsMark(p.FumbleResult, 'D')) text = Trim(text) + kFumbleMark;
  return text;
}

// Credits the safety to one defender, gives the defense 2 points and then rewrites the summary
// line with the new score in it.
void BookSafety() {
  LeagueState& s = State();
  PlayState& p = s.play;
  GameState& g = s.game;
  const Long defense = g.DefenseTeam;
  // A safety on a sack or an unexpected result goes to the defender the play picked.
  Long credited = p.PickedDefender;
  // A blank PassResult needs a defender picked now, while an empty one means the tackler gets the
  // credit. With any other result the defender already picked stands.
  if (IsMark(p.PassResult, ' ')) {
    PickDefender();
    credited = p.PickedDefender;
  } else if (p.PassResult.empty()) {
    credited = p.Tackler;
  }
  AddTo(GameStats(credited, defense).Safeties, 1);
  const std::string name = ShortName(credited, defense);
  std::string line =
      QuarterText() + " " + Abbreviation(defense) + kSafetyText + name + " " + Trim(p.PlayClockStamp);
  Score(defense, 2, line);
  ScoreText();
  // Built only after Score has added the 2 points, so the pair shows the new score. Padding and
  // cutting to 74 characters makes the pair start in column 76 whatever the length of the name.
  line = PadRight(line, 74).substr(0, 74) + " " + ScorePair();
  g.ScoringSummary[g.ScoringCount] = line;
  SendNote(Abbreviation(defense) + kSafetyText + name);
}

}  // namespace

// Runs once for each play. The log line, the clock stamp and the fumble are booked before BookRun
// and BookPass, because those may swap the sides or clear the drive.
void UpdatePlayStats() {
  LeagueState& s = State();
  PlayState& p = s.play;
  GameState& g = s.game;
  TeamSlots& t = s.slots;
  const Long offense = g.OffenseTeam;
  const Long defense = g.DefenseTeam;

  if (IsMark(s.net.NetGameFlag, 'Y')) {
    NetPlayRecord& r = s.net.NetPlayRec;
    r.OffenseSide = offense;
    r.DefenseSide = defense;
    r.OffensePlatoon = g.OffPlatoon;
    r.DefensePlatoon = g.DefPlatoon;
    // Both lineups are recorded at the start, under the sides as they stood during the play; the
    // statistics are sent at the very end.
    for (Long k = 1; k <= 11; ++k) {
      r.OffensePlayers[k] = t.OffenseLineups(offense, k, g.OffPlatoon);
      r.DefensePlayers[k] = t.DefenseLineups(defense, k, g.DefPlatoon);
    }
  }

  BookAnalysis();

  // A gain that reaches BallSpot cancels the fumble: from spot 12, a gain of 12 sets 'N'. The log
  // line and the run and pass booking read the mark, so it must change first, and the touchdown
  // then goes to the ball carrier or receiver.
  if (p.PlayYards >= g.BallSpot) SetMark(p.FumbleResult, 'N');
  const bool fumble = IsMark(p.FumbleResult, 'O') || IsMark(p.FumbleResult, 'D');
  if (fumble || IsMark(p.PassResult, 'I')) SetMark(p.LineupChanged, 'Y');

  // Written before the booking because the text uses the current OffenseTeam, which a fumble
  // touchdown may swap.
  g.PlayLog[g.PlayNumber].PlayText = PlayLogText();
  char stamp[kClockTextSize];
  // BookSafety prints this stamp in its summary line, so it has to be set first.
  p.PlayClockStamp = ClockStampIn(g.GameClock, stamp);

  if (IsMark(p.SafetyFlag, 'Y')) BookSafety();

  // The platoons are read once: a bounds-checked lookup makes the loop read them again for
  // every man.
  const Long off_platoon = g.OffPlatoon, def_platoon = g.DefPlatoon;
  for (Long k = 1; k <= 11; ++k) {
    const Long o = t.OffenseLineups(offense, k, off_platoon);
    const Long d = t.DefenseLineups(defense, k, def_platoon);
    // Set rather than added, so a man on the field for 60 plays still has one game. Place value 0
    // is an empty spot and is skipped.
    if (o != 0) GameStats(o, offense).GamesPlayed = 1;
    if (d != 0) GameStats(d, defense).GamesPlayed = 1;
  }

  if (p.PlayYards > g.YardsToGo) SetMark(p.FirstDownMade, 'Y');
  // Counted before any turnover is handled, so that ClearDrive also wipes this play.
  p.DrivePlays += 1;
  p.DriveYards += p.PlayYards;
  // Any setting other than "NO" becomes "YES" here, before RaiseUsageLevel asks whether the season
  // rule is on.
  if (!IsText(s.settings.SeasonUsageRule, "NO"sv)) SetCode(s.settings.SeasonUsageRule, "YES"sv);

  if (fumble) {
    // The ball carrier is the default; the tests below replace him, and the later ones win over
    // the earlier.
    Long fumbler = p.BallCarrier;
    if (g.PlayKind == 1) {
      fumbler = p.BallCarrier;
    } else if (g.PlayKind == 2) {
      // Only a completed pass puts the ball in the receiver's hands; on any other result the
      // passer lost it.
      fumbler = IsMark(p.PassResult, 'C') ? p.BallCarrier : p.Passer;
    } else if (g.PlayKind == 4) {
      fumbler = t.SpecialSlot6[offense];
    } else if (s.call.OffensePlayType == "FUMBLEPUNT"sv) {
      fumbler = t.SpecialSlot2[offense];
    }
    // On a bad pitch the fumble goes to the man at place 6 of the offensive lineup, whoever was
    // chosen above.
    if (IsMark(p.BadPitchFumble, 'Y')) fumbler = t.OffenseLineups(offense, 6, g.OffPlatoon);
    {
      // The random number is drawn on every fumble, not just on the two-receiver call. Moving the
      // draw into the condition below would change how many numbers a game uses.
      const bool long_gain = p.PlayYards > 10 + RandomNumber(4);
      if (TwoReceiverCall() && long_gain) fumbler = p.SecondReceiver;
    }
    AddTo(GameStats(fumbler, offense).Fumbles, 1);
    g.TeamFumbles[offense] += 1;
    // A ball the offense recovers is a fumble but no turnover; only the other case adds one and
    // ends the drive.
    if (IsMark(p.FumbleResult, 'O')) {
      AddTo(GameStats(p.FumbleRecoverer, offense).FumblesRecovered, 1);
    } else {
      AddTo(GameStats(p.FumbleRecoverer, defense).FumblesRecovered, 1);
      g.TeamTurnovers[offense] += 1;
      ClearDrive();
    }
  }

  if (g.PlayKind == 1) BookRun();
  if (g.PlayKind == 2) BookPass();
  if (g.PlayKind > 2 && p.PuntResult == "BK"sv) {
    AddTo(GameStats(t.SpecialSlot2[offense], offense).PuntsBlocked, 1);
    if (IsMark(p.TouchdownFlag, 'Y')) FumbleTouchdown(false, false);
  }

  // Adds to the log text stored earlier in this function, so it must follow that step. The sign is
  // dropped: -10 yards shows as " pen 10(" and then the penalty text.
  if (IsMark(p.PenaltyOnPlay, 'Y') && IsMark(p.PenaltyAddedToPlay, 'Y') && p.PenaltyYards != 0) {
    PlayLogRecord& entry = g.PlayLog[g.PlayNumber];
    entry.PlayText =
        entry.PlayText.str() + kPenaltyMark + NumText(std::labs(p.PenaltyYards)) + "(" + p.PenaltyText + ")";
  }
  // Stays last so that the figures sent include everything booked above.
  if (IsMark(s.net.NetGameFlag, 'Y')) Net().IntSendStats();
}

}  // namespace zentor
