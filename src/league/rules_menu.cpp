/*
 * Converts between the stored league rules and the values of the rules screen, and supplies the
 * texts of its lists. RulesScreenFromState turns stored numbers into list positions and replaces
 * texts it does not know with a default or an empty choice. StoreRulesScreen goes the other way:
 * it checks the three typed fields first and writes to the settings in memory only when all of
 * them pass. The list builders fix what each position means, so their order must agree with both
 * conversions.
 */
#include "league/rules_menu.h"

#include <optional>
#include <string>
#include <vector>

#include "league/typed_values.h"
#include "model/arith.h"
#include "model/league_state.h"

namespace zentor {
namespace {

std::vector<std::string> Percentages(int from, int to) {
  std::vector<std::string> entries;
  // Position n stands for from + 5 x n percent, so in the season list position 4 is 120 %. The
  // usage levels store these positions, not the percentages.
  for (int p = from; p <= to; p += 5) entries.push_back(std::to_string(p) + "% Of Real Life Usage");
  return entries;
}

std::string YesNo(bool on) {
  return on ? "YES" : "NO";
}

Byte Flag(bool on) {
  return on ? 1 : 0;
}

}  // namespace

std::vector<std::string> MinuteListEntries() {
  std::vector<std::string> entries;
  // Position 0 is one minute, so the stored minutes are the position plus 1; both conversions
  // depend on this shift.
  for (int m = 1; m <= 20; ++m) entries.push_back(std::to_string(m) + " minutes");
  return entries;
}

std::vector<std::string> ChallengeListEntries() {
  // With "None" in front, a position equals the number of challenges and needs no shift.
  std::vector<std::string> entries{"None"};
  for (int n = 1; n <= 9; ++n) entries.push_back(std::to_string(n));
  return entries;
}

std::vector<std::string> HomefieldListEntries() {
  std::vector<std::string> entries{"Use Actual Stadium"};
  for (int n = 1; n <= 5; ++n) entries.push_back("Advantage Of " + std::to_string(n));
  return entries;
}

std::vector<std::string> InjuryListEntries() {
  return {"Very High Frequency", "High Frequency", "Normal Frequency", "Low Frequency", "Very Low Frequency"};
}

std::vector<std::string> SeasonUsageEntries() {
  return Percentages(100, 200);
}

std::vector<std::string> GameUsageEntries() {
  return Percentages(10, 50);
}

RulesScreenValues RulesScreenFromState() {
  const Settings& set = State().settings;
  const RulesRecord& r = set.RulesRec;
  RulesScreenValues v;
  v.rules_year = Str(static_cast<long>(set.RulesYear));
  v.season_length = Str(static_cast<long>(set.SeasonLength));
  v.salary_cap = NumText(set.SalaryCapAmount);
  // A stored 15 becomes position 14. A stored 0 becomes -1, no choice, which StoreRulesScreen
  // recognises and leaves unsaved.
  v.minutes = r.MinutesPerQuarter - 1;
  v.challenges = r.ChallengesPerTeam;
  // A value above 5 has no entry and shows as position 0, the actual stadium; storing the screen
  // then writes that 0.
  v.home_field = r.HomeAdvantageOverride <= 5 ? r.HomeAdvantageOverride : 0;
  v.injury_frequency = r.InjuryFrequency - 1;
  for (int level = 1; level <= 3; ++level) {
    v.season_usage[level] = r.SeasonUsageLevels[level];
    v.game_usage[level] = r.GameUsageLevels[level];
  }
  v.overtime = r.PlayOvertime == 1;
  v.high_school = r.HighSchoolRules == 1;
  v.audibles = r.AllowAudibles == 1;
  v.ticker = set.TickerOn == "YES";
  v.two_point = set.TwoPointRule == "YES";
  v.home_field_on = set.HomeFieldRule == "YES";
  v.injuries = set.InjuryRule == "YES";
  v.game_fatigue = r.GameFatigueRule == 1;
  v.game_usage_on = set.GameUsageRule == "YES";
  v.season_usage_on = set.SeasonUsageRule == "YES";
  v.special_teams_usage = r.SpecialTeamsUsage == 1;
  v.qb_game_usage = r.QbGameUsage == 1;
  v.salary_cap_on = set.SalaryCapSwitch == "YES";
  // An unknown level shows as "PRO", and storing the screen makes that permanent.
  v.league_type = set.RulesLevel == "DRAFT" || set.RulesLevel == "COLLEGE" ? set.RulesLevel : "PRO";
  if (set.MissedFieldGoalSpot == "LINE+7" || set.MissedFieldGoalSpot == "20") {
    v.missed_field_goal = set.MissedFieldGoalSpot;
  } else {
    v.missed_field_goal = "LINE";
  }
  // An unknown rule shows neither choice; StoreRulesScreen turns the empty text into "GOALLINE".
  v.goal_posts = set.GoalPostRule == "ENDLINE" || set.GoalPostRule == "GOALLINE" ? set.GoalPostRule : "";
  v.kickoff_line =
      set.KickoffLine == 30 || set.KickoffLine == 35 || set.KickoffLine == 40 ? set.KickoffLine : 0;
  return v;
}

void DefaultUsagePenalties(RulesScreenValues& values) {
  // These are list positions with index 0 unused: season position 8 is 100 + 5 x 8 = 140 %, game
  // position 4 is 10 + 5 x 4 = 30 %. Only the passed values change until the screen is stored.
  static constexpr int kSeason[4] = {0, 2, 4, 8};
  static constexpr int kGame[4] = {0, 0, 2, 4};
  for (int level = 1; level <= 3; ++level) {
    values.season_usage[level] = kSeason[level];
    values.game_usage[level] = kGame[level];
  }
}

RulesCheck StoreRulesScreen(const RulesScreenValues& v) {
  // An empty optional means the text is not a whole number. The first failing field ends the call,
  // so just one message is returned.
  const std::optional<long> year = TypedWholeNumber(v.rules_year);
  if (!year || *year < kFirstRulesYear || *year > kLastRulesYear) {
    return {false, "You must select a valid year!", "Invalid year!"};
  }
  const std::optional<long> season = TypedWholeNumber(v.season_length);
  if (!season || *season < kShortestSeason || *season > kLongestSeason) {
    return {false,
            "The season length must be a whole number of games from " + NumText(kShortestSeason) + " to " +
                NumText(kLongestSeason) + ".",
            "Invalid season length!"};
  }
  // No cap typed is no cap.
  const std::optional<long> cap =
      Trim(v.salary_cap).empty() ? std::optional<long>(0) : TypedWholeNumber(v.salary_cap);
  // A blank cap has already become 0 here and passes.
  if (!cap || *cap < 0 || *cap > kLargestSalaryCap) {
    return {false, "The salary cap must be a whole number of thousands from 0 to 9,999,999.",
            "Invalid salary cap!"};
  }

  // From here on nothing can be refused, so the settings are never left half updated by a bad
  // entry.
  Settings& set = State().settings;
  RulesRecord& r = set.RulesRec;
  // Positions start at 0 and stored frequencies at 1; a negative position means no choice and
  // keeps the stored value.
  if (v.injury_frequency >= 0) r.InjuryFrequency = static_cast<Byte>(v.injury_frequency + 1);
  r.SpecialTeamsUsage = Flag(v.special_teams_usage);
  r.QbGameUsage = Flag(v.qb_game_usage);
  set.RulesYear = *year;
  set.SeasonLength = *season;
  set.GoalPostRule = v.goal_posts == "ENDLINE" ? "ENDLINE" : "GOALLINE";
  if (v.kickoff_line != 0) set.KickoffLine = v.kickoff_line;
  set.MissedFieldGoalSpot = v.missed_field_goal;
  r.GameFatigueRule = Flag(v.game_fatigue);
  set.SalaryCapSwitch = YesNo(v.salary_cap_on);
  set.SalaryCapAmount = *cap;
  set.HomeFieldRule = YesNo(v.home_field_on);
  set.RulesLevel = v.league_type;
  set.GameUsageRule = YesNo(v.game_usage_on);
  set.SeasonUsageRule = YesNo(v.season_usage_on);
  set.TickerOn = YesNo(v.ticker);
  set.TwoPointRule = YesNo(v.two_point);
  set.InjuryRule = YesNo(v.injuries);
  // The rules file's switch without a control on the screen.
  set.SpareSwitchB = "NO";
  r.AllowAudibles = Flag(v.audibles);
  r.HighSchoolRules = Flag(v.high_school);
  r.PlayOvertime = Flag(v.overtime);
  // The lists store their positions as they are clicked; these carry the same values. A list
  // without a choice (a stored value outside its entries) keeps the stored value.
  if (v.minutes >= 0) r.MinutesPerQuarter = static_cast<Byte>(v.minutes + 1);
  if (v.challenges >= 0) r.ChallengesPerTeam = static_cast<Byte>(v.challenges);
  if (v.home_field >= 0) r.HomeAdvantageOverride = static_cast<Byte>(v.home_field);
  for (int level = 1; level <= 3; ++level) {
    // Each level is tested by itself, so one list without a choice does not hold back the others.
    if (v.season_usage[level] >= 0) r.SeasonUsageLevels[level] = static_cast<Byte>(v.season_usage[level]);
    if (v.game_usage[level] >= 0) r.GameUsageLevels[level] = static_cast<Byte>(v.game_usage[level]);
  }
  // A default RulesCheck has ok set to true and no message.
  return {};
}

}  // namespace zentor
