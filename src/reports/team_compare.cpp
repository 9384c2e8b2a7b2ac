/*
 * Ranks teams by figures worked out from their season totals and lays the rankings out as text.
 * LoadCompareTeams gathers the teams, SideOf turns one team's totals into the figures of one side,
 * and the chart values are derived from those. Ordered sorts positions in the team vector rather
 * than the teams themselves, so the chart builders look teams up again by index.
 * BuildCompareCharts needs the main chart first, because its length limits how many teams the
 * smaller charts may show. The league state is read here and not changed.
 */
#include "reports/team_compare.h"

#include <algorithm>
#include <functional>

#include "model/arith.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/record_file.h"
#include "reports/box_score.h"
#include "reports/report_cells.h"

namespace zentor {

using namespace cells;

// The position in this table is the category number that CompareFigure switches on and that the
// two category lists below hold. Moving a name means changing all of them together.
const std::string_view kCompareCategoryNames[kCompareCategories + 1] = {
    "",
    "Total Yards",
    "Total Yards/Game",
    "Points",
    "Points/Game",
    "Run Attempts",
    "Run Yards",
    "Run Yards/Game",
    "Run TDs",
    "Yards/Run",
    "Run TD %",
    "Pass Attempts",
    "Completions",
    "Pass Yards (Net)",
    "Net Pass Yards/Game",
    "Interceptions",
    "Pass TDs",
    "Pass Yards/Attempt",
    "Pass Yards/Completion",
    "Pass Completion %",
    "Interception %",
    "TD Pass %",
    "Times Sacked",
    "Sack %",
    "Passer Rating",
    "First Downs",
    "Fumbles",
    "Penalties",
    "Giveaways",
};

namespace {

constexpr std::string_view kChartTitle = " Team Comparison Charts - ";
constexpr std::string_view kCategoryPrefix = "  ";
// Categories shown as whole numbers.
constexpr int kWholeCategories[] = {1, 3, 5, 6, 8, 11, 12, 13, 15, 16, 22, 25, 26, 27, 28};
// On defence these go most first; every other defensive chart goes fewest first.
constexpr int kDefenseMostFirst[] = {15, 20, 22, 23, 26, 28};

bool In(const int* begin, const int* end, int category) {
  return std::find(begin, end, category) != end;
}

// The side's season figures: the team's own, or its opponents'.
struct Side {
  // The order of these fields must match the braced list that SideOf returns, since the values are
  // assigned by position. They are doubles so that the ratios built from them keep their
  // fractions.
  double points, rush_att, rush_yards, rush_tds, pass_att, comp, pass_yards, sack_yards, sacked, ints,
      pass_tds, first_downs, fumbles, penalties;
};

Side SideOf(const CompareTeam& t, bool defense) {
  namespace k = season_total;
  const auto& v = t.rec.SeasonTotals;
  // The same field holds what a team gained on offence and what it allowed on defence: rush_yards
  // comes from kOwnRushYards or from kOppRushYards. Code after this point needs no separate
  // defensive formulas.
  const auto at = [&](long own, long opp) { return static_cast<double>(v[defense ? opp : own]); };
  return {at(k::kPointsFor, k::kPointsAgainst),
          at(k::kOwnRushAttempts, k::kOppRushAttempts),
          at(k::kOwnRushYards, k::kOppRushYards),
          at(k::kOwnRushTouchdowns, k::kOppRushTouchdowns),
          at(k::kOwnPassAttempts, k::kOppPassAttempts),
          at(k::kOwnPassCompletions, k::kOppPassCompletions),
          at(k::kOwnPassYards, k::kOppPassYards),
          at(k::kOwnSackYardsLost, k::kOppSackYardsLost),
          at(k::kOwnTimesSacked, k::kOppTimesSacked),
          at(k::kOwnInterceptionsThrown, k::kOppInterceptionsThrown),
          at(k::kOwnPassTouchdowns, k::kOppPassTouchdowns),
          at(k::kOwnFirstDowns, k::kOppFirstDowns),
          at(k::kOwnFumbles, k::kOppFumbles),
          at(k::kOwnPenalties, k::kOppPenalties)};
}

double TotalYards(const Side& s) {
  // Pass yards come in before sack losses, so those are taken off here: 2000 rushing, 3500 passing
  // and 200 lost to sacks make 5300.
  return s.rush_yards + s.pass_yards - s.sack_yards;
}
double Plays(const Side& s) {
  // A sack counts as a play of its own beside the pass attempts, just as the sack percentage adds
  // the two. With 450 runs, 500 passes and 30 sacks there are 980 plays, so 5300 yards give about
  // 5.4 per play.
  return s.rush_att + s.pass_att + s.sacked;
}
double YardsPerPlay(const CompareTeam& t, bool defense) {
  const Side s = SideOf(t, defense);
  return Ratio(TotalYards(s), Plays(s));
}

// The system's insertion by exchange: the key of the team being placed is taken once, and it
// changes places with every team before it that it goes ahead of. Equal keys never move.
std::vector<std::size_t> Ordered(const std::vector<CompareTeam>& teams,
                                 const std::function<double(std::size_t)>& key, bool highest_first) {
  // The result holds indexes into teams, best first, and teams with equal keys keep their incoming
  // order. Placing key 4 after 5, 3, 1 first exchanges it with 3, giving 5, 4, 1, 3, and then
  // exchanges 3 with 1, giving 5, 4, 3, 1.
  std::vector<std::size_t> order(teams.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  for (std::size_t i = 0; i < order.size(); ++i) {
    // The key has to be held in a variable: after the first exchange order[i] is a displaced team,
    // and reading its key again would compare the wrong one. The displaced teams thereby shift
    // down one place in order.
    const double placed = key(order[i]);
    for (std::size_t j = 0; j <= i; ++j) {
      const double other = key(order[j]);
      if (highest_first ? placed > other : placed < other) std::swap(order[i], order[j]);
    }
  }
  return order;
}

std::string City(const CompareTeam& t, std::size_t length) {
  // Cutting before padding gives a fixed width for long and short names alike, which keeps the
  // figures after it in their columns.
  return PadRight(t.rec.City.str().substr(0, length), length);
}

}  // namespace

std::vector<CompareTeam> LoadCompareTeams() {
  auto& st = State();
  std::vector<CompareTeam> teams;
  RecordFile file(LeagueFile(kTeamsFile), kTeamRecordLength, false);
  if (!file.ok()) return teams;
  for (long n = 1; n <= 192; ++n) {
    // The team number serves as the index into both tables and as the record number in the file,
    // so a skipped team costs no read.
    if (st.tables.TeamNames[n].empty() || st.rep.TeamIncluded[n] != 1) continue;
    CompareTeam t;
    t.number = n;
    t.rec = file.Read<TeamRecord>(n);
    t.games = long{t.rec.Wins} + t.rec.Losses + t.rec.Ties;
    // A team without games is dropped here, so the per-game figures later divide by at least 1.
    if (t.games > 0) teams.push_back(t);
  }
  return teams;
}

double TeamPassRate(double attempts, double completions, double interceptions, double touchdowns,
                    double yards) {
  if (attempts <= 0) return 0;
  // Each part is limited to 2.375 at the top. For 20 of 30 passes, 240 yards, 2 touchdowns and 1
  // interception the parts are about 1.83, 1.33, 1.54 and 1.25 in the order computed, and the
  // rating comes to 99.3.
  const double a = std::min((100 * completions / attempts - 30) / 47.5 * 2.375, 2.375);
  const double c = std::min(100 * touchdowns / attempts * 0.2, 2.375);
  // This part shrinks as interceptions rise: none gives the full 2.375, and 9.5 or more per 100
  // attempts gives 0.
  const double d = std::max(9.5 - 100 * interceptions / attempts, 0.0) / 9.5 * 2.375;
  const double b = std::clamp((yards / attempts - 3) / 9.5 * 2.375, 0.0, 2.375);
  const double rating = static_cast<double>(Int((a + b + c + d) * 16.666 * 10 + 0.5)) / 10;
  // The completion part can be negative, down to -1.5 with no completions, so the sum can fall
  // below zero and is raised to 0 here.
  return std::max(rating, 0.0);
}

double CompareFigure(const CompareTeam& team, int category, bool defense) {
  const Side s = SideOf(team, defense);
  const double g = static_cast<double>(team.games);
  // Net yards serve the two net passing categories. Yards per attempt, yards per completion and
  // the passer rating use the yards before sack losses.
  const double net_pass = s.pass_yards - s.sack_yards;
  switch (category) {
    case 1:
      return TotalYards(s);
    case 2:
      return Ratio(TotalYards(s), g);
    case 3:
      return s.points;
    case 4:
      return Ratio(s.points, g);
    case 5:
      return s.rush_att;
    case 6:
      return s.rush_yards;
    case 7:
      return Ratio(s.rush_yards, g);
    case 8:
      return s.rush_tds;
    case 9:
      return Ratio(s.rush_yards, s.rush_att);
    case 10:
      return 100 * Ratio(s.rush_tds, s.rush_att);
    case 11:
      return s.pass_att;
    case 12:
      return s.comp;
    case 13:
      return net_pass;
    case 14:
      return Ratio(net_pass, g);
    case 15:
      return s.ints;
    case 16:
      return s.pass_tds;
    case 17:
      return Ratio(s.pass_yards, s.pass_att);
    case 18:
      return Ratio(s.pass_yards, s.comp);
    case 19:
      return 100 * Ratio(s.comp, s.pass_att);
    case 20:
      return 100 * Ratio(s.ints, s.pass_att);
    case 21:
      return 100 * Ratio(s.pass_tds, s.pass_att);
    case 22:
      return s.sacked;
    case 23:
      return 100 * Ratio(s.sacked, s.sacked + s.pass_att);
    case 24:
      return TeamPassRate(s.pass_att, s.comp, s.ints, s.pass_tds, s.pass_yards);
    case 25:
      return s.first_downs;
    case 26:
      return s.fumbles;
    case 27:
      return s.penalties;
    case 28:
      return s.fumbles + s.ints;
    default:
      return 0;
  }
}

std::vector<std::string> MainChartLines(const std::vector<CompareTeam>& teams, bool defense) {
  const auto key = [&](std::size_t i) {
    const double ypp = YardsPerPlay(teams[i], defense);
    if (!defense) return ypp;
    // Subtracting from 100 lets one highest-first sort put the fewest yards allowed on top: 4.5
    // becomes 95.5 and goes ahead of 5.2, which becomes 94.8. A team with no yards per play would
    // get 100 and lead, so its key is set to 0.
    const double k = 100 - ypp;
    return k == 100 ? 0.0 : k;
  };
  std::vector<std::string> lines;
  long rank = 0;
  for (std::size_t i : Ordered(teams, key, true)) {
    const CompareTeam& t = teams[i];
    const double ypp = YardsPerPlay(t, defense);
    // Skipping before the rank is raised leaves no gap in the numbering. It also means that this
    // chart can be shorter than the team list.
    if (ypp == 0) continue;
    const Side s = SideOf(t, defense);
    const double g = static_cast<double>(t.games);
    lines.push_back(Plain(++rank, 3) + " " + City(t, 12) + F(Ratio(s.rush_yards, g), "##0.0", 7) +
                    F(Ratio(s.pass_yards - s.sack_yards, g), "##0.0", 7) +
                    F(Ratio(TotalYards(s), g), "##0.0", 7) + F(ypp, "#0.0", 6));
  }
  return lines;
}

std::vector<std::string> CategoryChartLines(const std::vector<CompareTeam>& teams, int category,
                                            bool defense) {
  // On offence a high figure leads in all categories, including interceptions and sacks. On
  // defence the figures are the opponents', so few usually ranks first, except where many of them
  // favour the defence, such as interceptions.
  const bool highest_first =
      !defense || In(std::begin(kDefenseMostFirst), std::end(kDefenseMostFirst), category);
  const bool whole = In(std::begin(kWholeCategories), std::end(kWholeCategories), category);
  const auto key = [&](std::size_t i) { return CompareFigure(teams[i], category, defense); };
  std::vector<std::string> lines;
  long rank = 0;
  for (std::size_t i : Ordered(teams, key, highest_first)) {
    const double v = key(i);
    lines.push_back(Plain(++rank, 3) + " " + City(teams[i], 13) + (whole ? Yards(v, 5) : F(v, "##0.0", 6)));
  }
  return lines;
}

std::vector<std::string> BuildCompareCharts(const std::vector<CompareTeam>& teams, bool defense,
                                            long main_typed, long secondary_typed) {
  const std::vector<std::string> main = MainChartLines(teams, defense);
  const long listed = static_cast<long>(main.size());
  // Typed counts are brought into 0 to the number of listed teams: -3 becomes 0, and 50 with 32
  // teams listed becomes 32. The later indexing into main depends on this.
  const long m = std::clamp<long>(std::min<long>(main_typed, 192), 0, listed);
  const long s = std::clamp<long>(std::min<long>(secondary_typed, 192), 0, listed);

  ReportText out;
  out.Line(State().settings.LeagueName + std::string(kChartTitle) +
           std::string(defense ? kDefenseSide : kOffenseSide));
  out.Line();
  // The second heading stands 45 columns after the first, the same distance as between the two
  // columns of teams, which start at 1 and 46.
  out.Tab(19).Print(kCompareColumnHeading).Tab(64).Print(kCompareColumnHeading).EndLine();
  // Two columns: the first half down the left, the rest beside it.
  const long rows = Int(m / 2.0 + 0.5);
  // An odd count puts the extra team on the left: 5 teams take 3 rows, with ranks 1 to 3 on the
  // left and 4 and 5 on the right, and the third row has no right half.
  for (long i = 1; i <= rows; ++i) {
    out.Print(main[static_cast<std::size_t>(i - 1)]);
    if (rows + i <= m) out.Tab(46).Print(main[static_cast<std::size_t>(rows + i - 1)]);
    out.EndLine();
  }
  out.Line();
  if (s == 0) return out.TakeLines();

  std::vector<std::vector<std::string>> charts(kCompareCategories + 1);
  for (int c = 1; c <= kCompareCategories; ++c) {
    charts[static_cast<std::size_t>(c)] = CategoryChartLines(teams, c, defense);
    // This can only shorten a chart, because s is at most the length of the main chart and a
    // category chart has a line for every team. Ranking comes before the cut, so the charts may
    // show different teams.
    charts[static_cast<std::size_t>(c)].resize(static_cast<std::size_t>(s));
  }
  // Group 0 holds categories 1 to 3 and group 8 holds 25 to 27.
  for (int group = 0; group < 9; ++group) {
    const int first = 3 * group + 1;
    out.Print(kCategoryPrefix).Print(kCompareCategoryNames[first]);
    out.Tab(28).Print(kCategoryPrefix).Print(kCompareCategoryNames[first + 1]);
    out.Tab(57).Print(
        PadRight(std::string(kCategoryPrefix) + std::string(kCompareCategoryNames[first + 2]), 25));
    out.EndLine();
    // The pass after the last team prints empty cells, which leaves a spacer row below the charts.
    for (long r = 1; r <= s + 1; ++r) {
      const auto line = [&](int c) {
        const auto& chart = charts[static_cast<std::size_t>(c)];
        return r <= s ? chart[static_cast<std::size_t>(r - 1)] : std::string();
      };
      out.Print("  ")
          .Print(line(first))
          .Tab(30)
          .Print(line(first + 1))
          .Tab(59)
          .Print(line(first + 2))
          .EndLine();
    }
    out.Line();
  }
  return out.TakeLines();
}

}  // namespace zentor
