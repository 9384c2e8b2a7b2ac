#include "career/stat_reports.h"

#include <cstdlib>

#include "model/arith.h"
#include "model/passer_rating.h"

namespace zentor {

namespace {

std::string N(double v) {
  return NumText(static_cast<long>(v));
}
double Ratio(double a, double b) {
  return b == 0 ? 0 : a / b;
}
std::string Avg(double a, double b, const char* mask = "##0.0") {
  return Trim(FormatMask(Ratio(a, b), mask));
}
std::string Pct(double a, double b) {
  return Trim(FormatMask(100 * Ratio(a, b), "##0.0"));
}

bool IsLineman(const std::string& code, bool include_ol) {
  return code == "G" || code == "T" || code == "C" || code == "C-G" || code == "C-T" || code == "G-T" ||
         (include_ol && code == "OL");
}

bool ParseNumber(const std::string& text, double& value) {
  const std::string t = Trim(text);
  if (t.empty()) return false;
  std::string digits;
  for (char c : t) {
    if (c != ',') digits += c;
  }
  char* end = nullptr;
  value = std::strtod(digits.c_str(), &end);
  return end && *end == '\0';
}

}  // namespace

long AllTouchdowns(const PlayerStatsRecord& s) {
  return s.RushTouchdowns + s.ReceivingTouchdowns + s.InterceptionTouchdowns + s.KickReturnTouchdowns +
         s.PuntReturnTouchdowns + s.FumbleTouchdowns;
}

long ScoringPoints(const PlayerStatsRecord& s, bool safeties) {
  return 3L * s.FieldGoalsMade + s.ExtraPointsMade + 2L * s.TwoPointConversions + 6 * AllTouchdowns(s) +
         (safeties ? 2L * s.Safeties : 0);
}

double BlockingValue(const PlayerBioRecord& bio, bool include_ol) {
  if (IsLineman(Trim(bio.OffPositionCode.str()), include_ol)) return (bio.PassBlock + bio.RunBlock) / 2.0;
  return bio.RunBlock;
}

std::vector<std::string> StatReportHeadings(int report) {
  switch (report) {
    case 0:
      return {"Att", "Yds", "Avg", "Long", "TD"};
    case 1:
      return {"Rec", "Drop", "Yds", "Avg", "Long", "TD"};
    case 2:
      return {"Att", "Comp", "Pct", "Yds", "Y/A", "Y/C", "TD", "TD%", "Int", "Int%", "Sack", "Rate"};
    case 3:
      return {"Att", "Yds", "Avg", "Long", "TD", "Rec", "Drop", "Yds", "Avg", "Long", "TD", "Total"};
    case 4:
      return {"Ret", "FC", "Yds", "Avg", "Long", "TD"};
    case 5:
      return {"Ret", "Yds", "Avg", "Long", "TD"};
    case 6:
      return {"Punt", "Yds", "Long", "Avg", "TB", "In20", "Blk", "Ret", "RetY", "Net"};
    case 7:
      return {"Pts",  "FGA", "FGM", "Pct", "XPA", "XPM", "Pct",
              "Long", "40A", "40M", "Pct", "50A", "50M", "Pct"};
    case 8:
      return {"Int", "Yds", "Avg", "Long", "TD"};
    case 9:
      return {"Pts", "FG", "XP", "2Pt", "TD", "Rush", "Rec", "Int", "KR", "PR", "Fum", "Saf"};
    case 10:
      return {"Tkl", "Sack", "SkYd", "Stuf", "StYd", "Defl", "Hurr", "Cov", "FRec"};
    case 11:
      return {"Def", "Run", "Pass", "Rush"};
    case 12:
      return {"Blk", "Run", "Pass"};
    default:
      return {};
  }
}

std::vector<std::string> StatReportCells(int report, const PlayerBioRecord& b, const PlayerStatsRecord& s,
                                         bool short_rush_average) {
  const char* rush_mask = short_rush_average ? "#0.0" : "##0.0";
  const std::vector<std::string> rushing = {N(s.RushAttempts), N(s.RushYards),
                                            Avg(s.RushYards, s.RushAttempts, rush_mask), N(s.LongestRun),
                                            N(s.RushTouchdowns)};
  const std::vector<std::string> receiving = {N(s.Receptions),       N(s.Drops),
                                              N(s.ReceivingYards),   Avg(s.ReceivingYards, s.Receptions),
                                              N(s.LongestReception), N(s.ReceivingTouchdowns)};
  switch (report) {
    case 0:
      return rushing;
    case 1:
      return receiving;
    case 2:
      return {N(s.PassAttempts),
              N(s.PassCompletions),
              Pct(s.PassCompletions, s.PassAttempts),
              N(s.PassingYards),
              s.PassCompletions == 0 ? "0.0" : Avg(s.PassingYards, s.PassAttempts, "#0.0"),
              Avg(s.PassingYards, s.PassCompletions, "#0.0"),
              N(s.PassingTouchdowns),
              Pct(s.PassingTouchdowns, s.PassAttempts),
              N(s.InterceptionsThrown),
              Pct(s.InterceptionsThrown, s.PassAttempts),
              N(s.TimesSacked),
              Trim(FormatMask(PasserRatingOf(s), "##0.0"))};
    case 3: {
      std::vector<std::string> cells = rushing;
      cells.insert(cells.end(), receiving.begin(), receiving.end());
      cells.push_back(N(s.ReceivingYards + s.RushYards));
      return cells;
    }
    case 4:
      return {N(s.PuntReturns),          N(s.FairCatches),
              N(s.PuntReturnYardsTotal), Avg(s.PuntReturnYardsTotal, s.PuntReturns),
              N(s.LongestPuntReturn),    N(s.PuntReturnTouchdowns)};
    case 5:
      return {N(s.KickReturns), N(s.KickReturnYardsTotal), Avg(s.KickReturnYardsTotal, s.KickReturns),
              N(s.LongestKickReturn), N(s.KickReturnTouchdowns)};
    case 6:
      return {N(s.Punts),
              N(s.PuntYards),
              N(s.LongestPunt),
              Avg(s.PuntYards, s.Punts),
              N(s.Reserved83),
              N(s.PuntsInside20),
              N(s.PuntsBlocked),
              N(s.PuntsReturned),
              N(s.PuntReturnYardsAllowed),
              Avg(s.PuntYards - s.PuntReturnYardsAllowed - 20.0 * s.Reserved83, s.Punts, "#0.0")};
    case 7:
      return {N(3.0 * s.FieldGoalsMade + s.ExtraPointsMade),
              N(s.FieldGoalAttempts),
              N(s.FieldGoalsMade),
              Pct(s.FieldGoalsMade, s.FieldGoalAttempts),
              N(s.ExtraPointAttempts),
              N(s.ExtraPointsMade),
              Pct(s.ExtraPointsMade, s.ExtraPointAttempts),
              N(s.LongestFieldGoal),
              N(s.FieldGoalBands[2]),
              N(s.FieldGoalBands[1]),
              Pct(s.FieldGoalBands[1], s.FieldGoalBands[2]),
              N(s.FieldGoalBands[4]),
              N(s.FieldGoalBands[3]),
              Pct(s.FieldGoalBands[3], s.FieldGoalBands[4])};
    case 8:
      return {N(s.Interceptions), N(s.InterceptionReturnYardsTotal),
              Avg(s.InterceptionReturnYardsTotal, s.Interceptions), N(s.LongestInterceptionReturn),
              N(s.InterceptionTouchdowns)};
    case 9:
      return {N(static_cast<double>(ScoringPoints(s, false))),
              N(s.FieldGoalsMade),
              N(s.ExtraPointsMade),
              N(s.TwoPointConversions),
              N(static_cast<double>(AllTouchdowns(s))),
              N(s.RushTouchdowns),
              N(s.ReceivingTouchdowns),
              N(s.InterceptionTouchdowns),
              N(s.KickReturnTouchdowns),
              N(s.PuntReturnTouchdowns),
              N(s.FumbleTouchdowns),
              N(s.Safeties)};
    case 10:
      return {N(s.Tackles),
              N(s.Sacks),
              N(s.SackYardsTotal),
              N(s.TacklesForLoss),
              N(s.TackleForLossYards),
              N(s.PassesDefensed),
              N(s.Hurries),
              N(s.ForcedFumbles),
              N(s.FumblesRecovered)};
    case 11:
      return {N(b.RunDefense + b.PassDefense + b.PassRush), N(b.RunDefense), N(b.PassDefense), N(b.PassRush)};
    case 12: {
      const double value = (b.PassBlock + b.RunBlock) / 2.0;
      const std::string shown = value == Int(value) ? N(value) : Trim(FormatMask(value, "#0.0"));
      return {shown, N(b.RunBlock), N(b.PassBlock)};
    }
    default:
      return {};
  }
}

bool CellLess(const std::string& a, const std::string& b) {
  double x = 0, y = 0;
  const bool na = ParseNumber(a, x), nb = ParseNumber(b, y);
  if (na && nb) return x < y;
  if (na != nb) return na;
  return ToUpper(Trim(a)) < ToUpper(Trim(b));
}

}  // namespace zentor
