// The team report's analysis sections: quarterbacks and receivers by pass type, ball carriers
// by run type, from the computer season's analysis records.
#include <algorithm>
#include <functional>

#include "model/league_state.h"
#include "model/passer_rating.h"
#include "reports/report_cells.h"
#include "reports/team_report.h"

namespace zentor {

using namespace cells;

namespace {

// Passes are also booked on third down (7) and in the fourth quarter (8).
constexpr std::string_view kPassTypes[9] = {"",     "Screen", "Short",    "Medium", "Long",
                                            "Bomb", "Misc",   "3rd Down", "4th Qtr"};
// The position in the list is the run type used to index the tallies, so the order here is fixed:
// Trap is 3 and Off Tckl 4. Place 0 is unused because types count from 1.
constexpr std::string_view kRunTypes[8] = {"", "Dive", "Draw", "Trap", "Off Tckl", "Sweep", "Pitch", "Misc"};
constexpr std::string_view kTotalLabel = " Total";
// The headings end as the viewer expects of analysis headings ("Rate", "TD").
constexpr std::string_view kQbHeadings = "Att Cmp  Pct  Yds  Y/C Int Int% Sckd  TD  TD%  Rate";
constexpr std::string_view kReceiverHeadings = "Rec Trg  Pct  Yds  Avg  TD";
constexpr std::string_view kRunnerHeadings = "Att  Yds   Avg  Gain%  TD";

// Reads team slot 1 and statistics set 2 whatever StatSet holds at the time.
const PlayerStatsRecord& Season(long player) {
  return State().slots.PlayerStats(player, 1, 2);
}

// The team's players (of the first RosterSize places) who qualify, highest `key` first.
std::vector<long> Ordered(const std::function<double(long)>& key,
                          const std::function<bool(long)>& qualifies) {
  // Sorts all roster places first and filters afterwards. The exchange sort is not stable: places
  // A, B and C with keys 5, 5 and 9 come out as C, B, A, because C changes places with A.
  // Replacing it with std::sort or a stable sort could reorder tied players.
  auto& st = State();
  std::vector<long> players;
  for (long p = 1; p <= st.slots.RosterSize[1]; ++p) players.push_back(p);
  // The system's exchange: a pair is swapped only when the later one is strictly higher.
  for (std::size_t i = 0; i < players.size(); ++i)
    for (std::size_t j = i + 1; j < players.size(); ++j)
      if (key(players[j]) > key(players[i])) std::swap(players[i], players[j]);
  // Filtering before the sort could change the order of ties, since players who drop out here
  // still took part in the exchanges. A team number of 0 gives an empty list; otherwise places
  // whose TeamByte is 0 would count as members.
  std::vector<long> out;
  for (long p : players)
    if (st.sel.TeamNumber != 0 && st.slots.PlayerBio(p, 1).TeamByte == st.sel.TeamNumber && qualifies(p))
      out.push_back(p);
  return out;
}

void Title(ReportText& out, std::string_view title) {
  out.Print(" ").Print(State().slots.TeamRec[1].City.str()).Print(title).EndLine();
  out.Line();
}

void PlayerHeading(ReportText& out, long player, std::string_view headings) {
  out.Print(" ").Print(State().slots.PlayerBio(player, 1).ShortName.padded().substr(0, 11));
  out.Tab(14).Print(headings).EndLine();
}

// The cells must stay in the order of kQbHeadings. The yards average shown is per completion,
// while the rating passed in is worked out by the caller from yards per attempt.
std::string QbCells(long att, long comp, long yards, long ints, long sacked, long tds, double rating) {
  return F(att, "##0", 3) + F(comp, "##0", 4) + F(Percent(comp, att), "##0.0", 6) + Yards(yards, 5) +
         F(RatioTenth(yards, comp), "##0.0", 5) + F(ints, "#0", 4) + F(Percent(ints, att), "##0.0", 6) +
         F(sacked, "##0", 5) + F(tds, "#0", 4) + F(Percent(tds, att), "##0.0", 6) + F(rating, "##0.0", 6);
}

std::string ReceiverCells(long rec, long targets, long yards, long tds) {
  return F(rec, "##0", 3) + F(targets, "##0", 4) + F(Percent(rec, targets), "##0.0", 6) + Yards(yards, 5) +
         F(RatioTenth(yards, rec), "##0.0", 5) + F(tds, "#0", 4);
}

std::string RunnerCells(long att, long yards, long gains, long tds) {
  return F(att, "##0", 3) + Yards(yards, 5) + F(RatioTenth(yards, att), "##0.0", 6) +
         F(Percent(gains, att), "##0.0", 7) + F(tds, "#0", 4);
}

}  // namespace

// Adds four parts, each between 0 and 2.375, and scales the sum to one decimal. For 60%
// completions, 7 yards an attempt, 5% touchdowns and 2.5% interceptions the parts are 1.5, 1.0,
// 1.0 and 1.75; their sum 5.25 gives 87.5. The highest possible result is 158.3.
double PassTypeRating(long attempts, double completion_pct, double yards_per_attempt, double touchdown_pct,
                      double interception_pct) {
  // Without this, a pass type never thrown would still earn the full interception part and show
  // 39.6.
  if (attempts <= 0) return 0;
  const double a = std::clamp((completion_pct - 30) / 47.5 * 2.375, 0.0, 2.375);
  const double b = std::clamp((yards_per_attempt - 3) / 9.5 * 2.375, 0.0, 2.375);
  const double c = std::clamp(touchdown_pct * 0.2, 0.0, 2.375);
  const double d = std::max(9.5 - interception_pct, 0.0) / 9.5 * 2.375;
  // Multiplying by 10, adding 0.5 and taking the whole part rounds to the nearest tenth.
  const double rating = static_cast<double>(Int(100 * (a + b + c + d) / 6 * 10 + 0.5)) / 10;
  return std::max(rating, 0.0);
}

// Lists players by position code, not by use, so a quarterback without an attempt still gets a
// block of zeros. StatSet is left at 2 on return, as in the other two sections.
void QBANALYSISREPORT(ReportText& out) {
  auto& st = State();
  st.sel.StatSet = 2;
  Title(out, " Quarterback Analysis");
  const auto qbs = Ordered([](long p) { return double(Season(p).PassAttempts); },
                           [](long p) { return State().slots.PlayerBio(p, 1).OffPositionCode == "QB"; });
  for (long p : qbs) {
    const PlayerAnalysisARecord& a = st.slots.PlayerAnalysisA(p, 1, 2);
    PlayerHeading(out, p, kQbHeadings);
    for (long t = 1; t <= 8; ++t) {
      const long att = a.PassAttemptsByCall[t], comp = a.CompletionsByCall[t], yards = a.PassYardsByCall[t];
      const long tds = a.PassTouchdownsByCall[t], ints = a.InterceptionsByCall[t];
      const double rating =
          PassTypeRating(att, Percent(comp, att), Ratio(yards, att), Percent(tds, att), Percent(ints, att));
      out.Print(" ").Print(kPassTypes[t]).Tab(14);
      out.Print(QbCells(att, comp, yards, ints, a.SacksByCall[t], tds, rating)).EndLine();
    }
    // The total comes from the season record rather than from adding up the rows: types 7 and 8
    // repeat passes already booked under another type and would count them twice.
    const PlayerStatsRecord& s = Season(p);
    out.Print(kTotalLabel).Tab(14);
    out.Print(QbCells(s.PassAttempts, s.PassCompletions, s.PassingYards, s.InterceptionsThrown, s.TimesSacked,
                      s.PassingTouchdowns, PasserRatingOf(s)));
    out.EndLine().Line();
  }
}

void RecANALYSISREPORT(ReportText& out) {
  auto& st = State();
  st.sel.StatSet = 2;
  Title(out, " Receiver Analysis");
  // Qualifying takes one target, not one catch, so a player who was thrown to without a reception
  // is listed too, after those with catches.
  const auto receivers = Ordered([](long p) { return double(Season(p).Receptions); },
                                 [](long p) { return Season(p).PassTargets > 0; });
  for (long p : receivers) {
    const PlayerAnalysisBRecord& b = st.slots.PlayerAnalysisB(p, 1, 2);
    PlayerHeading(out, p, kReceiverHeadings);
    for (long t = 1; t <= 8; ++t) {
      out.Print(" ").Print(kPassTypes[t]).Tab(14);
      out.Print(ReceiverCells(b.ReceptionsByCall[t], b.TargetsByCall[t], b.ReceivingYardsByCall[t],
                              b.ReceivingTouchdownsByCall[t]));
      out.EndLine();
    }
    const PlayerStatsRecord& s = Season(p);
    out.Print(kTotalLabel).Tab(14);
    out.Print(ReceiverCells(s.Receptions, s.PassTargets, s.ReceivingYards, s.ReceivingTouchdowns));
    out.EndLine().Line();
  }
}

void RunAnalysisReport(ReportText& out) {
  auto& st = State();
  st.sel.StatSet = 2;
  Title(out, " Run Analysis");
  // Ordering is by yards, which can be negative, so a runner with losses comes after one with 0
  // yards.
  const auto runners = Ordered([](long p) { return double(Season(p).RushYards); },
                               [](long p) { return Season(p).RushAttempts > 0; });
  for (long p : runners) {
    const PlayerAnalysisBRecord& b = st.slots.PlayerAnalysisB(p, 1, 2);
    PlayerHeading(out, p, kRunnerHeadings);
    long gains = 0;
    for (long t = 1; t <= 7; ++t) {
      out.Print(" ").Print(kRunTypes[t]).Tab(14);
      out.Print(RunnerCells(b.RushesByCall[t], b.RushYardsByCall[t], b.GainingRunsByCall[t],
                            b.RushTouchdownsByCall[t]));
      out.EndLine();
      // Scrambles and other runs (type 7) are not counted among the gains of the season.
      if (t <= 6) gains += b.GainingRunsByCall[t];
    }
    const PlayerStatsRecord& s = Season(p);
    out.Print(kTotalLabel).Tab(14);
    // The gain share divides the gains of types 1 to 6 by all rushing attempts of the season: 20
    // such gains in 50 attempts show 40.0, whatever the type 7 row lists.
    out.Print(RunnerCells(s.RushAttempts, s.RushYards, gains, s.RushTouchdowns));
    out.EndLine().Line();
  }
}

}  // namespace zentor
