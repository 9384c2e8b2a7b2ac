#include "coach/coach_analysis.h"

#include "league/exchange_sort.h"
#include "model/arith.h"
#include "model/league_state.h"
#include "model/passer_rating.h"
#include "model/team_files.h"

namespace zentor {

namespace {

std::string RightTrimmed(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// Loads every included team with a name into slot 1 in turn and lets `sum` fill its rows.
template <class Sum>
AnalysisTable BuildTable(Sum sum) {
  AnalysisTable table;
  auto& st = State();
  for (long t = 1; t <= 192; ++t) {
    if (st.rep.TeamIncluded[t] != 1 || Trim(st.tables.TeamNames[t]).empty()) continue;
    st.sel.TeamNumber = t;
    st.sel.TeamSlot = 1;
    LoadTeam();
    ResetTeamGameStats();
    table.teams.push_back(t);
    std::array<AnalysisRow, 8> rows;
    for (long platoon = 1; platoon <= 7; ++platoon) {
      rows[static_cast<std::size_t>(platoon)].team = t;
      sum(platoon, rows[static_cast<std::size_t>(platoon)]);
    }
    table.rows.push_back(std::move(rows));
  }
  return table;
}

std::string Piece(const std::string& short_name, long score) {
  return RightTrimmed(short_name) + "(" + NumText(score) + ") ";
}

}  // namespace

const std::vector<std::string>& OffensiveAnalysisHeaders() {
  static const std::vector<std::string> h = {"Offense", "Run", "Pass", "QB Rt",    "Rush",
                                             "Avg",     "Rec", "Avg",  "Standouts"};
  return h;
}
const std::vector<int>& OffensiveAnalysisWidths() {
  static const std::vector<int> w = {1200, 450, 450, 650, 500, 500, 500, 500, 3800};
  return w;
}
const std::vector<std::string>& DefensiveAnalysisHeaders() {
  static const std::vector<std::string> h = {"Defense", "Total", "Run",  "Pass",
                                             "Rush",    "Int",   "Sack", "Standouts"};
  return h;
}
const std::vector<int>& DefensiveAnalysisWidths() {
  static const std::vector<int> w = {1200, 500, 500, 500, 500, 500, 500, 4300};
  return w;
}

AnalysisTable BuildOffensiveAnalysis() {
  auto& st = State();
  return BuildTable([&](long platoon, AnalysisRow& row) {
    auto& slots = st.slots;
    double run = 0, pass = 0, attempts = 0, rush_yards = 0, receptions = 0, rec_yards = 0, rating = 0;
    std::string standouts;
    for (long pos = 1; pos <= 11; ++pos) {
      const long p = slots.OffenseLineups(1, pos, platoon);
      const auto& bio = slots.PlayerBio(p, 1);
      const auto& real = slots.PlayerStats(p, 1, 1);
      run += bio.RunBlock;
      pass += bio.PassBlock;
      attempts += real.RushAttempts;
      rush_yards += real.RushYards;
      receptions += real.Receptions;
      rec_yards += real.ReceivingYards;
      if (pos == 6) {
        st.sel.StatSet = 1;
        st.sel.LoopIndex = p;
        PasserRating();
        rating = st.sel.PasserRatingResult;
      }
      const long score = RoundHalfEven((bio.RunBlock + bio.PassBlock) / 2.0);
      if (p != 0 && score >= 9) standouts += Piece(bio.ShortName.str(), score);
    }
    const double rush_avg = rush_yards / (1 + attempts);
    const double rec_avg = rec_yards / (1 + receptions);
    row.key = {0, run, pass, rating, attempts, rush_avg, receptions, rec_avg, 0};
    row.cells = {st.tables.TeamNames[row.team],
                 NumText(static_cast<long>(run)),
                 NumText(static_cast<long>(pass)),
                 FormatMask(rating, "##0.0"),
                 NumText(static_cast<long>(attempts)),
                 FormatMask(rush_avg, "##0.0"),
                 NumText(static_cast<long>(receptions)),
                 FormatMask(rec_avg, "##0.0"),
                 standouts};
  });
}

AnalysisTable BuildDefensiveAnalysis() {
  auto& st = State();
  return BuildTable([&](long platoon, AnalysisRow& row) {
    auto& slots = st.slots;
    double run = 0, pass = 0, rush = 0, ints = 0, sacks = 0;
    std::string standouts;
    for (long pos = 1; pos <= 11; ++pos) {
      const long p = slots.DefenseLineups(1, pos, platoon);
      const auto& bio = slots.PlayerBio(p, 1);
      const auto& real = slots.PlayerStats(p, 1, 1);
      run += bio.RunDefense;
      pass += bio.PassDefense;
      rush += bio.PassRush;
      ints += real.Interceptions;
      sacks += real.Sacks;
      const long score = bio.RunDefense + bio.PassDefense + bio.PassRush;
      if (p != 0 && score >= 9) standouts += Piece(bio.ShortName.str(), score);
    }
    const double total = run + pass + rush;
    row.key = {0, total, run, pass, rush, ints, sacks, 0};
    row.cells = {st.tables.TeamNames[row.team],     NumText(static_cast<long>(total)),
                 NumText(static_cast<long>(run)),   NumText(static_cast<long>(pass)),
                 NumText(static_cast<long>(rush)),  NumText(static_cast<long>(ints)),
                 NumText(static_cast<long>(sacks)), standouts};
  });
}

void SortAnalysisOrder(const AnalysisTable& table, long platoon, int column, int first, int last,
                       std::vector<std::size_t>& order) {
  if (column < first || column > last || platoon < 1 || platoon > 7) return;
  const auto key = [&](std::size_t i) {
    return table.rows[i][static_cast<std::size_t>(platoon)].key[static_cast<std::size_t>(column)];
  };
  ExchangeSort(order, [&](std::size_t a, std::size_t b) { return key(a) < key(b); });
}

}  // namespace zentor
