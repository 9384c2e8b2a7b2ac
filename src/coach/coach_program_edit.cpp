#include "coach/coach_program_edit.h"

#include <algorithm>

#include "model/arith.h"
#include "model/league_state.h"
#include "model/team_files.h"

namespace zentor {

namespace {

const std::string kNoChange = "(No Change)";

// The platoon names and the six random pairs of the offensive platoon codes 7..12.
const std::vector<std::string> kOffensePlatoons = {"Basic 1", "Basic 2", "Basic 3", "Pass 1",
                                                   "Pass 2",  "Run 1",   "Run 2"};
const std::vector<std::string> kOffensePairs = {"Pass 1 or Pass 2",  "Run 1 or Run 2",   "Basic 1 or Pass 1",
                                                "Basic 1 or Pass 2", "Basic 1 or Run 1", "Basic 1 or Run 2"};
const std::vector<std::string> kDefensePlatoons = {"Basic 1", "Basic 2", "Nickel", "Dime",
                                                   "Quarter", "Run 1",   "Run 2"};

std::vector<std::string> Joined(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

Byte ClampedStep(Byte value, long step) {
  return static_cast<Byte>(std::clamp<long>(value + step, 0, 100));
}

template <class F>
void EverySituation(F&& f) {
  for (long d = 0; d <= 2; ++d)
    for (long t = 0; t <= 4; ++t)
      for (long z = 0; z <= 2; ++z) f(d, t, z);
}

}  // namespace

const std::vector<std::string>& DownClassRows() {
  static const std::vector<std::string> rows = {"1st Down", "2nd Down", "3rd or 4th Down"};
  return rows;
}
const std::vector<std::string>& DistanceClassRows() {
  static const std::vector<std::string> rows = {"0-1 Yards To Go", "2-4 Yards To Go", "5-8 Yards To Go",
                                                "9-12 Yards To Go", "13+ Yards To Go"};
  return rows;
}
const std::vector<std::string>& OffenseZoneRows() {
  static const std::vector<std::string> rows = {"Beyond Opp 30", "Opp 30 to Opp 10", "Inside Opp 10"};
  return rows;
}
const std::vector<std::string>& DefenseZoneRows() {
  static const std::vector<std::string> rows = {"Beyond Own 30", "Own 30 to Own 10", "Inside Own 10"};
  return rows;
}
const std::vector<std::string>& TimeClassRows() {
  static const std::vector<std::string> rows = {"1st Half",    "Last 3 Min of Half", "3rd Quarter",
                                                "4th Quarter", "Last 6 Minutes",     "Last 3 Minutes",
                                                "Last Minute"};
  return rows;
}
const std::vector<std::string>& OffenseScoreRows() {
  static const std::vector<std::string> rows = {"Tied",           "Behind by 1-3", "Behind by 4-7",
                                                "Behind by 8-14", "Behind by 15+", "Ahead by 1-3",
                                                "Ahead by 4-7",   "Ahead by 8-14", "Ahead by 15+"};
  return rows;
}
const std::vector<std::string>& DefenseScoreRows() {
  static const std::vector<std::string> rows = [] {
    std::vector<std::string> out;
    for (long i : {0, 5, 6, 7, 8, 1, 2, 3, 4}) out.push_back(OffenseScoreRows()[static_cast<std::size_t>(i)]);
    return out;
  }();
  return rows;
}
const std::vector<std::string>& OffensePlatoonRows() {
  static const std::vector<std::string> rows = Joined(kOffensePlatoons, kOffensePairs);
  return rows;
}
const std::vector<std::string>& OffensePlatoonSwitchRows() {
  static const std::vector<std::string> rows = Joined(Joined({kNoChange}, kOffensePlatoons), kOffensePairs);
  return rows;
}
const std::vector<std::string>& OffenseAdjustmentRows() {
  static const std::vector<std::string> rows = {
      kNoChange,       "Run +10%",       "Run +20%",        "Run +30%",       "Run -10%",
      "Run -20%",      "Run -30%",       "Run Set To 100%", "Run Set To 90%", "Run Set To 80%",
      "Run Set To 0%", "Run Set To 10%", "Run Set To 20%"};
  return rows;
}
const std::vector<std::string>& DefensePlatoonRows() {
  // Codes 7..14 as the computer defence plays them.
  static const std::vector<std::string> rows = Joined(
      kDefensePlatoons, {"Nickel or Dime", "Nickel, Dime or Quarter", "Dime or Quarter", "Run 1 or Run 2",
                         "Basic 1 or Nickel", "Basic 1 or Dime", "Basic 1 or Run 1", "Basic 1 or Run 2"});
  return rows;
}
const std::vector<std::string>& DefensePlatoonSwitchRows() {
  // Switch codes 8..15 as the computer defence plays them: 8 and 10 both give nickel or dime.
  static const std::vector<std::string> rows =
      Joined(Joined({kNoChange}, kDefensePlatoons),
             {"Nickel or Dime", "Nickel, Dime or Quarter", "Nickel or Dime", "Run 1 or Run 2",
              "Basic 1 or Nickel", "Basic 1 or Dime", "Basic 1 or Run 1", "Basic 1 or Run 2"});
  return rows;
}
const std::vector<std::string>& DefenseAdjustmentRows() {
  static const std::vector<std::string> rows = {
      kNoChange,  "Run +11%",  "Run +22%",       "Run +33%",  "Pass +11%",  "Pass +22%",      "Pass +33%",
      "Run Only", "Run Heavy", "Run Very Heavy", "Pass Only", "Pass Heavy", "Pass Very Heavy"};
  return rows;
}

long DefenseOptionTableOfBar(long bar) {
  // Record tables: 1 man coverage, 2..4 blitz 1..3, 5 line slants, 6 vary depth, 7 key runners,
  // 8 double receivers.
  static constexpr long kTables[9] = {0, 1, 6, 5, 2, 3, 4, 7, 8};
  return bar >= 1 && bar <= 8 ? kTables[bar] : 0;
}

OffenseShares OffenseBreakdown(const std::array<long, 8>& weights) {
  OffenseShares out;
  long sum = 0;
  for (long w : weights) sum += w;
  if (sum < 1) sum = 1;
  for (std::size_t j = 0; j < 8; ++j) out.pct[j] = 100 * weights[j] / sum;
  const long run = weights[0] + weights[1] + weights[2];
  const long pass = weights[3] + weights[4] + weights[5] + weights[6] + weights[7];
  // Half up in whole numbers: floor(100 x / S + 0.5) = floor((200 x + S) / 2S).
  out.run = (200 * run + sum) / (2 * sum);
  out.pass = (200 * pass + sum) / (2 * sum);
  return out;
}

std::array<long, 5> DefenseBreakdown(const std::array<long, 5>& weights) {
  std::array<long, 5> out{};
  long sum = 0;
  for (long w : weights) sum += w;
  if (sum < 1) sum = 1;
  for (std::size_t j = 0; j < 5; ++j) out[j] = (200 * weights[j] + sum) / (2 * sum);
  return out;
}

void AdjustOffenseWeightEverywhere(CoachRecord& coach, long kind, long step) {
  if (kind < 0 || kind > 7) return;
  EverySituation([&](long d, long t, long z) {
    Byte& w = coach.OffenseSituationTable(d, t, z, kind);
    w = ClampedStep(w, step);
  });
}

void AdjustDefenseValueEverywhere(CoachRecord& coach, long button, long step) {
  if (button < 1 || button > 13) return;
  EverySituation([&](long d, long t, long z) {
    Byte& v = button <= 5 ? coach.DefenseSituationTable(d, t, z, button - 1)
                          : coach.DefenseOptionTables(d, t, z, DefenseOptionTableOfBar(button - 5));
    v = ClampedStep(v, step);
  });
}

void CopyOffenseProgram(const CoachRecord& from, CoachRecord& to) {
  to.OffenseSituationTable = from.OffenseSituationTable;
  to.OffenseScoreTimeTable = from.OffenseScoreTimeTable;
  to.OffenseOptions = from.OffenseOptions;
}

void CopyDefenseProgram(const CoachRecord& from, CoachRecord& to) {
  EverySituation([&](long d, long t, long z) {
    for (long e = 0; e <= 6; ++e)
      to.DefenseSituationTable(d, t, z, e) = from.DefenseSituationTable(d, t, z, e);
    for (long k = 1; k <= 8; ++k) to.DefenseOptionTables(d, t, z, k) = from.DefenseOptionTables(d, t, z, k);
  });
  to.DefenseScoreTimeTable = from.DefenseScoreTimeTable;
}

void LoadTeamForImport(long team) {
  auto& sel = State().sel;
  const Long saved = sel.TeamNumber;
  sel.TeamSlot = 2;
  sel.TeamNumber = team;
  LoadTeam();
  sel.TeamNumber = saved;
  sel.TeamSlot = 1;
}

}  // namespace zentor
