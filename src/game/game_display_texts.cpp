/*
 * Turns the shared league state into the strings and rows of the game screens: score, clock, down
 * and distance, weather, lineups, statistics and injuries. Side 1 is the visitor and side 2 the
 * home team; the functions for one side compare it with OffenseTeam or DefenseTeam to choose what
 * to show. Columns are made by padding, so headings, widths and gaps must change together.
 * WeatherText also writes to the play state, and TeamStatLines borrows the global selectors to
 * refresh the totals.
 */
#include "game/game_display_texts.h"

#include <algorithm>

#include "engine/engine_codes.h"
#include "model/arith.h"
#include "model/league_state.h"
#include "reports/box_score.h"

namespace zentor {
namespace {

// --- fixed words ---
constexpr std::string_view kInchesWord = "Inches";
constexpr std::string_view kGoalWord = "Goal";
constexpr std::string_view kAndInchesEnding = " & Inches";
constexpr std::string_view kBallOnPrefix = "Ball On: ";
constexpr std::string_view kOwnFallback = "Own";
constexpr std::string_view kOppFallback = "Opp";
constexpr std::string_view kFairWeather = "Fair";
// Code 248 was the degree mark of the old character set; it is 176 in the record text's.
constexpr char kDegreeMark = static_cast<char>(176);
constexpr std::string_view kCaptionSeparator = " at ";
constexpr std::string_view kParkSeparator = " - ";
constexpr std::string_view kTimeoutPrefix = "TO: ";
constexpr std::string_view kTimeoutSuffix = " time-outs left ";
constexpr std::string_view kChallengeSuffix = " challenges left";
constexpr std::string_view kDrivePrefix = "Drive: ";
constexpr std::string_view kYardsSuffix = " yds";
constexpr std::string_view kTacklesSuffix = "T";
constexpr std::string_view kSacksSuffix = "S";
constexpr std::string_view kInterceptionsSuffix = "I";
constexpr std::string_view kLineupMenuSuffix = " Lineup";

LeagueState& S() {
  return State();
}

// Removes blanks and NUL bytes at the end only; leading blanks stay.
std::string TrimRight(std::string text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\0')) text.pop_back();
  return text;
}

// The player comes first here, but the lineup tables take the side first, as in
// OffenseLineups(side, position, platoon).
const PlayerBioRecord& Bio(Long player, Long side) {
  return S().slots.PlayerBio(player, side);
}

// Set 3 holds the figures of the current game; CoverGridRows reads set 1 for the season.
const PlayerStatsRecord& GameStats(Long player, Long side) {
  return S().slots.PlayerStats(player, side, 3);
}

std::string Right(const std::string& text, std::size_t width) {
  return PadLeft(text, width);
}

std::string NumRight(long value, std::size_t width) {
  return PadLeft(NumText(value), width);
}

// Blanks in place of a zero.
std::string NonZeroRight(long value, std::size_t width) {
  // The blanks fill the whole width, so the columns to the right stay in place.
  return value == 0 ? std::string(width, ' ') : NumRight(value, width);
}

// Padding before cutting gives exactly `width` characters for short and long names alike, which
// the stat columns need.
std::string Cut(std::string_view text, std::size_t width) {
  return PadRight(text, width).substr(0, width);
}

// The team's record after its games, empty before its first.
std::string RecordMarks(const TeamRecord& team) {
  // Ties appear only when there are some: nine wins and six losses give (9-6), and one tie more
  // gives (9-6-1).
  if (team.Wins + team.Losses + team.Ties == 0) return "";
  std::string text = "(" + NumText(team.Wins) + "-" + NumText(team.Losses);
  if (team.Ties > 0) text += "-" + NumText(team.Ties);
  return text + ")";
}

// --- grade ladders: lower bounds from the best grade (above "A") to the one above "F" ---
struct Ladder {
  // Twelve bounds serve thirteen grades, as a total below the last one is an F. They must descend,
  // because Grade stops at the first bound reached.
  long bounds[12];
};
// Grade uses the numeric value of GradeLadder as the index here, so the rows must keep the order
// of that enum.
constexpr Ladder kLadders[] = {
    {{43, 40, 37, 34, 31, 26, 23, 20, 18, 15, 12, 9}},   // run defence
    {{45, 42, 39, 36, 33, 28, 25, 22, 20, 17, 14, 11}},  // pass defence
    {{16, 14, 12, 10, 9, 8, 7, 6, 5, 4, 3, 2}},          // pass rush
    {{48, 45, 42, 38, 35, 30, 27, 24, 22, 19, 16, 13}},  // run block
    {{45, 42, 39, 36, 33, 28, 25, 22, 20, 17, 14, 11}},  // pass block
};
constexpr std::string_view kGrades[13] = {"A+", "A",  "A-", "B+", "B",  "B-", "C+",
                                          "C",  "C-", "D+", "D",  "D-", "F"};

constexpr std::string_view kRunDefenseLabel = "Run D ";
constexpr std::string_view kPassDefenseLabel = "Pass D ";
constexpr std::string_view kPassRushLabel = "Rush ";
constexpr std::string_view kRunBlockLabel = "Run Blk ";
constexpr std::string_view kPassBlockLabel = "Pass Blk ";

// A run defense total of 34 gives "Run D 34 B+".
std::string RatingLine(std::string_view label, long total, GradeLadder ladder) {
  return std::string(label) + NumText(total) + " " + Grade(ladder, total);
}

// --- the team panels ---
constexpr std::string_view kDefenseHeading = "Defender   Tk  Sk Int";
// The headings are spaced by hand to fit the widths in TeamStatLines: here 11 characters for the
// name, then 3, 4 and 3 for the figures.
constexpr std::string_view kRushingHeading = "Rushing     At Yds TD";
constexpr std::string_view kReceivingHeading = "Receiving   No Yds TD";
constexpr std::string_view kPassingHeading = "Passing    At Cmp Yds";

// The index is the row order in GameStatsLines; the empty first label belongs to the row of team
// abbreviations.
constexpr std::string_view kGameStatLabels[10] = {"",          "First Downs", "Rushing",   "Passing",
                                                  "Total",     "Penalties",   "Turnovers", "3rd Downs",
                                                  "4th Downs", "Possession"};

// start_column counts from 1, so a value of 15 pads the label to 14 characters and the visitor's
// cell begins in the fifteenth.
std::string StatLine(std::string_view label, long start_column, const std::string& visitor,
                     const std::string& gap, const std::string& home) {
  return PadRight(label, static_cast<std::size_t>(start_column - 1)) + visitor + gap + home;
}

// Serves any pair of counts; the penalties row passes the number of penalties and their yards.
std::string Ratio(long made, long tried, std::size_t width) {
  return Right(NumText(made) + "-" + NumText(tried), width);
}

// Role words of the special-teams lines of the lineup grid.
constexpr std::string_view kKickerRole = " K";
// The role words begin with a blank because LineupGridRows joins them directly to the player's
// name.
constexpr std::string_view kKickoffRole = " KO";
constexpr std::string_view kPunterRole = " P";
constexpr std::string_view kPuntReturnerRole = " PR";
constexpr std::string_view kKickReturnerRole = " KR";
constexpr std::string_view kSnapperRole = " LS";
constexpr std::string_view kHolderRole = " H";
constexpr std::string_view kCoverageRole = " Cov";

// --- the injury report ---
constexpr std::string_view kInjuryTitleSuffix = " Injury Report";
constexpr std::string_view kOutOneGame = " - out 1 more game";
constexpr std::string_view kOutGamesSuffix = " more games";
constexpr std::string_view kOutGamesPrefix = " - out ";
constexpr std::string_view kHurtToday = " - hurt in this game";

}  // namespace

// The match is exact and case-sensitive. For any other phase, an empty one included,
// LineupGridRows shows the regular lineup.
bool IsKickingPhase(std::string_view phase) {
  return phase == "KICKOFF" || phase == "KICKRETURN" || phase == "PUNT" || phase == "PUNTRETURN" ||
         phase == "FIELDGOAL" || phase == "FIELDGOALRETURN";
}

// Negative times show as 0:00. Minutes are not carried into hours, and seconds below ten get a
// leading zero: 125 gives 2:05.
std::string ClockText(Long seconds) {
  if (seconds < 0) seconds = 0;
  const Long rest = seconds % 60;
  return NumText(seconds / 60) + ":" + (rest < 10 ? "0" : "") + NumText(rest);
}

DownDistanceTexts DownDistanceText() {
  const LeagueState& s = S();
  const GameState& g = s.game;
  DownDistanceTexts t;
  const Long spot = g.BallSpot;
  // BallSpot counts the yards to the goal the offense attacks. A spot of 80 is therefore the
  // offense's own 20, and a spot of 20 is the defense's 20.
  t.yard_line = spot > 50 ? 100 - spot : spot;
  static constexpr std::string_view kOrdinals[5] = {"", "1st", "2nd", "3rd", "4th"};
  // The range test keeps the index inside the table; a down outside 1 to 4 leaves the ordinal
  // empty.
  const std::string ordinal(g.Down >= 1 && g.Down <= 4 ? kOrdinals[g.Down] : "");
  std::string distance = NumText(g.YardsToGo);
  if (g.YardsToGo == 0) distance = kInchesWord;
  // Tested after the inches so that it wins over them. With the ball on the 8 and 10 yards to go,
  // the distance reads Goal.
  if (spot <= g.YardsToGo) distance = kGoalWord;
  std::string side;
  // Exactly at midfield neither branch runs, so no team is named with the 50. Any team number
  // other than 2 reads slot 1, which keeps the index valid.
  if (spot > 50) {
    side = TrimRight(s.slots.TeamRec[g.OffenseTeam == 2 ? 2 : 1].Abbreviation.str());
    if (side.empty()) side = kOwnFallback;
  } else if (spot < 50) {
    side = TrimRight(s.slots.TeamRec[g.DefenseTeam == 2 ? 2 : 1].Abbreviation.str());
    if (side.empty()) side = kOppFallback;
  }
  t.down = ordinal + " and " + distance;
  // The short form differs from the one above: "3rd  7" against "3rd and 7", and "3rd & Inches"
  // against "3rd and Inches".
  t.offense_down = g.YardsToGo == 0 ? ordinal + std::string(kAndInchesEnding) : ordinal + "  " + distance;
  t.ball_on_offense = side + " " + NumText(t.yard_line);
  t.ball_on = std::string(kBallOnPrefix) + t.ball_on_offense;
  t.red_zone = spot <= 20;
  return t;
}

std::string ScoreLabelText(Long side) {
  const LeagueState& s = S();
  const std::string nickname = Trim(s.slots.TeamRec[side].Nickname.str());
  const std::string score = Str(static_cast<long>(s.game.Score[side]));
  return side == 1 ? nickname + " " + score : " " + nickname + " " + score;
}

std::string YardageLineText(Long side) {
  const GameState& g = S().game;
  const long rushing = g.TeamRushYards[side];
  // Yards lost to sacks come off the passing yards, as in GameStatsLines: 210 passing yards with
  // 15 lost show as 195, and the total uses that net figure.
  const long passing = g.TeamPassYards[side] - g.TeamSackYardsLost[side];
  return "Run " + NumText(rushing) + "  Pass " + NumText(passing) + "  Tot " + NumText(rushing + passing);
}

std::string TimeoutText(Long side) {
  return std::string(kTimeoutPrefix) + NumText(S().game.TimeoutsLeft[side]);
}

std::string TimeoutTip(Long side) {
  const LeagueState& s = S();
  std::string tip = "  " + NumText(s.game.TimeoutsLeft[side]) + std::string(kTimeoutSuffix);
  // The rule decides, not the count left, so a side that has used all its challenges still sees 0
  // challenges left.
  if (s.settings.RulesRec.ChallengesPerTeam > 0)
    tip += NumText(s.game.ChallengesLeft[side]) + std::string(kChallengeSuffix);
  return tip + "  ";
}

std::string DriveText() {
  const PlayState& p = S().play;
  if (p.DrivePlays < 1) return "";
  // Plays, yards and time in that order: 8 plays for 65 yards in 245 seconds give "Drive: 8-65
  // 4:05".
  return std::string(kDrivePrefix) + NumText(p.DrivePlays) + "-" + NumText(p.DriveYards) + "  " +
         ClockText(p.DriveSeconds);
}

// Changes the shared play state as well as returning text: WindDirection is set again on each
// call, so its value depends on the quarter and the offense at the latest call.
std::string WeatherText() {
  LeagueState& s = S();
  PlayState& p = s.play;
  const GameState& g = s.game;
  // The word is cleared in the play state itself, so later readers of these settings find them
  // empty too.
  if (Trim(p.WindSetting) == "Dome") p.WindSetting.clear();
  if (Trim(p.WeatherSetting) == "Dome") p.WeatherSetting.clear();
  // NONE in any letter case becomes Fair; an empty setting stays empty.
  const std::string word = ToUpper(p.WeatherSetting) == "NONE" ? std::string(kFairWeather) : p.WeatherSetting;
  const bool won_toss = g.OffenseTeam == p.CoinTossWinner;
  p.WindDirection = "-";
  // The team that won the toss gets WithWindCode while on offense in quarters 2 and 3, the other
  // team in quarters 1 and 4. The mark can thus change with possession as well as with the
  // quarter. In any other quarter the dash set above remains.
  if (((g.Quarter == 2 || g.Quarter == 3) && won_toss) || ((g.Quarter == 1 || g.Quarter == 4) && !won_toss))
    p.WindDirection = WithWindCode;
  return NumText(p.GameTemperature) + kDegreeMark + " " + word + "  " + p.WindSetting + p.WindDirection + " ";
}

std::string GameCaption(const std::string& weather) {
  const LeagueState& s = S();
  const TeamRecord& visitor = s.slots.TeamRec[1];
  const TeamRecord& home = s.slots.TeamRec[2];
  std::string caption = Trim(visitor.City.str()) + RecordMarks(visitor) + std::string(kCaptionSeparator) +
                        Trim(home.City.str()) + RecordMarks(home);
  const ParkRecord& park = s.tables.GamePark;
  // The park's name is added only when its city has more than three characters. The weather
  // depends on the name alone, so it can appear without the park being named.
  if (Trim(park.ParkCity.str()).size() > 3)
    caption += std::string(kParkSeparator) + TrimRight(park.ParkName.str());
  if (!Trim(park.ParkName.str()).empty()) caption += "  " + weather;
  return caption;
}

std::string LineupTeamText(Long side) {
  const TeamRecord& team = S().slots.TeamRec[side];
  std::string text = Trim(team.Nickname.str());
  // Follows the same rules as RecordMarks, but without the brackets; a team without games shows
  // its nickname alone.
  if (team.Wins + team.Losses + team.Ties > 0) {
    text += Str(static_cast<long>(team.Wins)) + "-" + NumText(team.Losses);
    if (team.Ties > 0) text += "-" + NumText(team.Ties);
  }
  return text;
}

std::string LineupMenuText(Long side) {
  return Trim(S().slots.TeamRec[side].City.str()) + std::string(kLineupMenuSuffix);
}

std::string Grade(GradeLadder ladder, long total) {
  const Ladder& bounds = kLadders[static_cast<int>(ladder)];
  // The first bound reached decides, and a total equal to a bound earns that grade. For run
  // defense 26 is a B- and 25 a C+; below 9 the loop finds nothing and the F remains.
  for (int k = 0; k < 12; ++k)
    if (total >= bounds.bounds[k]) return std::string(kGrades[k]);
  return std::string(kGrades[12]);
}

// Returns three lines for either side; the offense has only two ratings, so an empty line comes
// first. A side that is not the current DefenseTeam is rated as the offense.
std::vector<std::string> RatingLines(Long side) {
  const LeagueState& s = S();
  const GameState& g = s.game;
  const PlayState& p = s.play;
  if (side == g.DefenseTeam) {
    const Long platoon = g.DefPlatoon;
    return {RatingLine(kRunDefenseLabel, p.PlatoonRunDefense(side, platoon), GradeLadder::RunDefense),
            RatingLine(kPassDefenseLabel, p.PlatoonPassDefense(side, platoon), GradeLadder::PassDefense),
            RatingLine(kPassRushLabel, p.PlatoonPassRush(side, platoon), GradeLadder::PassRush)};
  }
  const Long platoon = g.OffPlatoon;
  return {"", RatingLine(kRunBlockLabel, p.PlatoonRunBlock(side, platoon), GradeLadder::RunBlock),
          RatingLine(kPassBlockLabel, p.PlatoonPassBlock(side, platoon), GradeLadder::PassBlock)};
}

std::string OffensiveFieldStat(long position) {
  const LeagueState& s = S();
  const GameState& g = s.game;
  const Long side = g.OffenseTeam;
  const Long player = s.slots.OffenseLineups(side, position, g.OffPlatoon);
  // Zero marks an empty lineup slot, so it must be caught before the records are looked up.
  if (player == 0) return "";
  const PlayerStatsRecord& st = GameStats(player, side);
  // Position 6 counts as the quarterback whatever code the player carries, so a substitute there
  // shows passing figures.
  const std::string code = position == 6 ? "QB" : Trim(Bio(player, side).OffPositionCode.str());
  if (code == "QB") {
    if (st.PassAttempts <= 0) return "";
    return NumText(st.PassCompletions) + "-" + NumText(st.PassAttempts) + "-" + NumText(st.PassingYards) +
           std::string(kYardsSuffix);
  }
  // These codes show rushing only, even for a back who has also caught passes. Every remaining
  // code falls through to receptions, so a player without a catch shows nothing.
  if (code == "RB" || code == "RB-WR" || code == "QB-RB" || code == "FB") {
    if (st.RushAttempts <= 0) return "";
    return NumText(st.RushAttempts) + "-" + NumText(st.RushYards) + std::string(kYardsSuffix);
  }
  if (st.Receptions <= 0) return "";
  return NumText(st.Receptions) + "-" + NumText(st.ReceivingYards) + std::string(kYardsSuffix);
}

std::string DefensiveFieldStat(long position) {
  const LeagueState& s = S();
  const GameState& g = s.game;
  const Long side = g.DefenseTeam;
  const Long player = s.slots.DefenseLineups(side, position, g.DefPlatoon);
  if (player == 0) return "";
  const PlayerStatsRecord& st = GameStats(player, side);
  std::string text;
  if (st.Tackles > 0) text += NumText(st.Tackles) + std::string(kTacklesSuffix);
  // The blanks are added even when a figure is missing, and the final Trim removes only the outer
  // ones. Four tackles and one interception give "4T  1I" with two blanks between.
  text += " ";
  if (st.Sacks > 0) text += NumText(st.Sacks) + std::string(kSacksSuffix);
  text += " ";
  if (st.Interceptions > 0) text += NumText(st.Interceptions) + std::string(kInterceptionsSuffix);
  return Trim(text);
}

std::vector<std::string> GameStatsLines() {
  const LeagueState& s = S();
  const GameState& g = s.game;
  // Builds a row from a function that returns one side's cell at a given width. Start, width and
  // gap vary by row, but visitor cells end in column 17 and home cells in column 23: 14 + 3 + 3 +
  // 3 for plain numbers, 11 + 6 + 0 + 6 for penalties. Keep these sums when changing a width.
  auto both = [&](std::string_view label, long start, auto value, std::size_t width, const std::string& gap) {
    return StatLine(label, start, value(1, width), gap, value(2, width));
  };
  // The inner function holds a reference to the totals, which works because they belong to the
  // league state and outlive the row being built.
  auto number = [](const Vb<Long, 0, 2>& totals) {
    return [&totals](Long side, std::size_t width) { return NumRight(totals[side], width); };
  };
  auto net_passing = [&](Long side) { return g.TeamPassYards[side] - g.TeamSackYardsLost[side]; };
  std::vector<std::string> lines;
  lines.push_back(both(
      kGameStatLabels[0], 15,
      [&](Long side, std::size_t w) { return Right(TrimRight(s.slots.TeamRec[side].Abbreviation.str()), w); },
      3, "   "));
  lines.push_back(both(kGameStatLabels[1], 15, number(g.TeamFirstDowns), 3, "   "));
  lines.push_back(both(kGameStatLabels[2], 15, number(g.TeamRushYards), 3, "   "));
  lines.push_back(both(
      kGameStatLabels[3], 15, [&](Long side, std::size_t w) { return NumRight(net_passing(side), w); }, 3,
      "   "));
  lines.push_back(both(
      kGameStatLabels[4], 15,
      [&](Long side, std::size_t w) { return NumRight(g.TeamRushYards[side] + net_passing(side), w); }, 3,
      "   "));
  lines.push_back(both(
      kGameStatLabels[5], 12,
      [&](Long side, std::size_t w) { return Ratio(g.TeamPenalties[side], g.TeamPenaltyYards[side], w); }, 6,
      ""));
  lines.push_back(both(kGameStatLabels[6], 15, number(g.TeamTurnovers), 3, "   "));
  lines.push_back(both(
      kGameStatLabels[7], 13,
      [&](Long side, std::size_t w) {
        return Ratio(g.TeamThirdDownConversions[side], g.TeamThirdDownAttempts[side], w);
      },
      5, " "));
  lines.push_back(both(
      kGameStatLabels[8], 14,
      [&](Long side, std::size_t w) {
        return Ratio(g.TeamFourthDownConversions[side], g.TeamFourthDownAttempts[side], w);
      },
      4, "  "));
  auto possession = [&](Long side) {
    // The stored time is rounded to whole seconds first, with halves going to the even second,
    // because ClockText works on whole seconds.
    return ClockText(RoundHalfEven(s.slots.TeamMiscRec[side].TimeOfPossession[3]));
  };
  // Possession has unequal cells, 6 and 5 wide with one blank between, which still end in columns
  // 17 and 23.
  lines.push_back(StatLine(kGameStatLabels[9], 12, Right(possession(1), 6), " ", Right(possession(2), 5)));
  return lines;
}

std::vector<std::string> TeamStatLines(Long side) {
  LeagueState& s = S();
  const GameState& g = s.game;
  Selectors& sel = s.sel;
  // SumTeamGameStats takes no arguments and works from these selectors. They are pointed at this
  // side and the current game for the call and put back right after it, so the selection made
  // elsewhere is not disturbed.
  const Long saved_slot = sel.TeamSlot, saved_team = sel.TeamNumber, saved_set = sel.StatSet;
  sel.StatSet = 3;
  sel.TeamSlot = side;
  sel.TeamNumber = sel.SlotTeam[side];
  SumTeamGameStats();
  sel.TeamSlot = saved_slot;
  sel.TeamNumber = saved_team;
  sel.StatSet = saved_set;

  const PlayState& p = s.play;
  auto name = [&](Long player, std::size_t width) {
    return Cut(Trim(Bio(player, side).ShortName.str()), width);
  };
  std::vector<std::string> lines;
  // The defense lists the eleven men of its current platoon, whether or not they have figures. The
  // offense lists players from the box-score lists instead.
  if (side == g.DefenseTeam) {
    lines.emplace_back(kDefenseHeading);
    for (long position = 1; position <= 11; ++position) {
      const Long player = s.slots.DefenseLineups(side, position, g.DefPlatoon);
      const PlayerStatsRecord& st = GameStats(player, side);
      // The widths 10, 3, 4 and 4 match kDefenseHeading, whose last letter stands in column 21.
      lines.push_back(name(player, 10) + NonZeroRight(st.Tackles, 3) + NonZeroRight(st.Sacks, 4) +
                      NonZeroRight(st.Interceptions, 4));
    }
    return lines;
  }
  // A block of the side's players: a heading, at most `most` lines, an empty line.
  auto block = [&](const PlayState::BoxList& list, std::string_view heading, long most,
                   std::size_t name_width, auto figures) {
    // An empty list adds nothing at all, neither its heading nor the separating line.
    if (list.Count <= 0) return;
    lines.emplace_back(heading);
    // The list counts its players from 1, so the loop includes Count itself.
    for (long k = 1; k <= std::min<long>(most, list.Count); ++k) {
      const Long player = list.Players[k];
      lines.push_back(name(player, name_width) + figures(GameStats(player, side)));
    }
    lines.emplace_back();
  };
  block(p.BoxRushers, kRushingHeading, 3, 11, [](const PlayerStatsRecord& st) {
    return NumRight(st.RushAttempts, 3) + NumRight(st.RushYards, 4) + NumRight(st.RushTouchdowns, 3);
  });
  block(p.BoxReceivers, kReceivingHeading, 5, 11, [](const PlayerStatsRecord& st) {
    return NumRight(st.Receptions, 3) + NumRight(st.ReceivingYards, 4) + NumRight(st.ReceivingTouchdowns, 3);
  });
  // The name is one character shorter here because the last figure needs four columns instead of
  // three; the line still comes to 21.
  block(p.BoxPassers, kPassingHeading, 2, 10, [](const PlayerStatsRecord& st) {
    return NumRight(st.PassAttempts, 3) + NumRight(st.PassCompletions, 4) + NumRight(st.PassingYards, 4);
  });
  return lines;
}

LineupGridText LineupGridRows(Long side) {
  const LeagueState& s = S();
  const GameState& g = s.game;
  const TeamSlots& t = s.slots;
  LineupGridText grid;
  // In a kicking phase the grid lists roles instead of positions. Only the first cell of each row
  // is filled, with name and role together, and the flag tells the caller which form it has.
  if (IsKickingPhase(g.PlayPhase)) {
    grid.kicking = true;
    // Adds a row without testing for an empty slot, so the kicking grid has eleven rows, as many
    // as the regular lineup.
    auto line = [&](Long player, const std::string& role) {
      grid.rows.push_back({TrimRight(Bio(player, side).ShortName.str()) + role, "", ""});
    };
    // The rows follow the order of the roles, not of the slot numbers: the kickoff man from slot 4
    // comes second, before the punter from slot 2.
    line(t.SpecialSlot1[side], std::string(kKickerRole));
    line(t.SpecialSlot4[side], std::string(kKickoffRole));
    line(t.SpecialSlot2[side], std::string(kPunterRole));
    line(t.SpecialSlot3[side], std::string(kPuntReturnerRole));
    for (long k = 1; k <= 3; ++k) line(t.ReturnerSlots(side, k), std::string(kKickReturnerRole) + Str(k));
    line(t.SpecialSlot5[side], std::string(kSnapperRole));
    line(t.SpecialSlot6[side], std::string(kHolderRole));
    line(t.SpecialPlayers(side, 1), std::string(kCoverageRole));
    line(t.SpecialPlayers(side, 2), std::string(kCoverageRole));
    return grid;
  }
  const bool offence = side == g.OffenseTeam;
  for (long position = 1; position <= 11; ++position) {
    std::array<std::string, 3> row;
    if (offence) {
      const Long player = t.OffenseLineups(side, position, g.OffPlatoon);
      const PlayerBioRecord& bio = Bio(player, side);
      // The test against 0 is needed because an empty lineup slot is 0 as well; without it such a
      // slot would be marked FB whenever no lead blocker is set.
      row[0] =
          s.play.LeadBlocker != 0 && player == s.play.LeadBlocker ? "FB" : Trim(bio.OffPositionCode.str());
      row[1] = t.PlayerShortNames(player, side);
      // A run block rating of zero leaves the cell empty, whereas the defense below shows its sum
      // even when it is zero.
      if (bio.RunBlock != 0) row[2] = NumText(bio.RunBlock) + " ";
    } else {
      const Long player = t.DefenseLineups(side, position, g.DefPlatoon);
      const PlayerBioRecord& bio = Bio(player, side);
      row[0] = Trim(bio.DefPositionCode.str());
      row[1] = t.PlayerShortNames(player, side);
      // The three ratings are added into one figure, so 5, 3 and 7 show as 15. Starting from a
      // long makes the whole sum a long.
      row[2] = NumText(long{bio.RunDefense} + bio.PassRush + bio.PassDefense) + " ";
    }
    grid.rows.push_back(row);
  }
  return grid;
}

std::vector<std::array<std::string, 2>> CoverGridRows() {
  const LeagueState& s = S();
  const GameState& g = s.game;
  const Long offence = g.OffenseTeam, defence = g.DefenseTeam;
  std::vector<std::array<std::string, 2>> rows;
  // Pairs the men in the first five offensive positions with the defenders assigned to cover them,
  // one row for each position.
  for (long position = 1; position <= 5; ++position) {
    const Long player = s.slots.OffenseLineups(offence, position, g.OffPlatoon);
    const PlayerStatsRecord& season = s.slots.PlayerStats(player, offence, 1);
    // The test avoids a division by zero for a player without a catch. 40 receptions for 500 yards
    // read "40 - 12.5" after the name.
    const double average =
        season.Receptions == 0 ? 0.0 : static_cast<double>(season.ReceivingYards) / season.Receptions;
    // CoveringDefender is indexed by player, so numbers outside 0 to 100 are kept away from it and
    // give defender 0, whose record is then read for the second cell.
    const Long cover = player >= 0 && player <= 100 ? s.play.CoveringDefender[player] : 0;
    rows.push_back(
        {Trim(Bio(player, offence).ShortName.str()) + " " + NumText(season.Receptions) + " - " +
             FormatMask(average, "#0.0"),
         Trim(Bio(cover, defence).ShortName.str()) + " " + NumText(Bio(cover, defence).PassDefense)});
  }
  return rows;
}

std::vector<std::string> GameInjuryReport() {
  const LeagueState& s = S();
  const TeamSlots& t = s.slots;
  std::vector<std::string> lines;
  // The title is added before any player is examined, so a report without injuries still has one
  // line.
  lines.push_back(Trim(t.TeamRec[1].City.str()) + " @ " + Trim(t.TeamRec[2].City.str()) +
                  std::string(kInjuryTitleSuffix));
  for (Long side = 1; side <= 2; ++side) {
    const std::string abbreviation = " (" + TrimRight(t.TeamRec[side].Abbreviation.str()) + ")";
    for (Long player = 1; player <= t.RosterSize[side]; ++player) {
      const PlayerBioRecord& bio = Bio(player, side);
      // Roster entries with a TeamByte of 0 or 255 are passed over, whatever injury they carry.
      if (bio.TeamByte == 0 || bio.TeamByte == 255) continue;
      const std::string who =
          Trim(t.PlayerFirstNames(player, side)) + " " + Trim(bio.ShortName.str()) + abbreviation;
      if (bio.InjuryGames > 0) {
        lines.push_back(who + (bio.InjuryGames == 1
                                   ? std::string(kOutOneGame)
                                   : std::string(kOutGamesPrefix) + NumText(bio.InjuryGames) +
                                         std::string(kOutGamesSuffix)));
      }
      // Tested apart from the games to miss, so a player hurt today who will also miss games gets
      // two lines, the games first.
      if (t.PlayerGameInjury(player, side) == 1) lines.push_back(who + std::string(kHurtToday));
    }
  }
  return lines;
}

}  // namespace zentor
