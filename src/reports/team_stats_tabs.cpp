/*
 * Builds one fixed-column text table of a team's season for a chosen tab. TeamStatTabLines sets
 * the statistics set and the slot in the shared state, sums the team, and passes a ReportText to
 * the writer of that table. Seven writers take their players from the box lists and close with a
 * team line from the summed totals; kicking, punting and fumbles walk player numbers 1 to 75 and
 * test the team themselves. The sum must run before a writer reads the totals. The cell widths in
 * a row must agree with those in its heading.
 */
#include "reports/team_stats_tabs.h"

#include <algorithm>

#include "model/league_state.h"
#include "model/passer_rating.h"
#include "reports/box_score.h"
#include "reports/report_cells.h"

namespace zentor {

using namespace cells;

namespace {

using BoxList = PlayState::BoxList;
using BoxTotals = PlayState::BoxTotals;

constexpr std::string_view kTotalLabel = "Team";

// The set is fixed at 2 here and does not follow StatSet. TeamStatTabLines sets StatSet to 2
// before summing, so the player lines and the team line speak of the same season.
const PlayerStatsRecord& Season(long player) {
  return State().slots.PlayerStats(player, 1, 2);
}

// Padding before the cut gives short names the full length too, so the cells after the name start
// in the same column.
std::string Name(long player, std::size_t length) {
  return State().slots.PlayerBio(player, 1).ShortName.padded().substr(0, length);
}

// A TeamNumber of 0 matches nobody, which keeps records with TeamByte 0 out of the tables that
// scan all player numbers.
bool OfTeam(long player) {
  auto& st = State();
  return st.sel.TeamNumber != 0 && st.slots.PlayerBio(player, 1).TeamByte == st.sel.TeamNumber;
}

// A line per listed player: the name, then the cells from `column`.
template <class Cells>
void PlayerLines(ReportText& out, const BoxList& list, std::size_t name_length, long column, Cells cells) {
  // The list counts from 1 and decides alone who is shown; there is no team test here. An empty
  // list prints no line, and the heading and team line still stand.
  for (long i = 1; i <= list.Count; ++i) {
    const long p = list.Players[i];
    out.Print(Name(p, name_length)).Tab(column).Print(cells(Season(p))).EndLine();
  }
}

std::string Passing(long att, long comp, long yards, long ints, long tds, double rating) {
  // Y/C is yards per completion, while the three percentages are taken of the attempts. The rating
  // comes in ready-made because player and team lines get it from different functions. The widths
  // 3, 4, 6, 5, 5, 6, 6 and 6 are those of the heading in PassingTab.
  return F(att, "##0", 3) + F(comp, "##0", 4) + F(Percent(comp, att), "##0.0", 6) + Yards(yards, 5) +
         F(RatioTenth(yards, comp), "#0.0", 5) + F(Percent(ints, att), "##0.0", 6) +
         F(Percent(tds, att), "##0.0", 6) + F(rating, "##0.0", 6);
}

std::string Tackles(long tackles, long sacks, long deflections, long hurries, long stuffs) {
  // Five cells of three characters, in the order of the heading Tk, Sk, PD, Hu, St.
  return F(tackles, "##0", 3) + F(sacks, "#0", 3) + F(deflections, "#0", 3) + F(hurries, "#0", 3) +
         F(stuffs, "#0", 3);
}

std::string Interceptions(long ints, long yards, long longest, long tds) {
  // Player and team lines both come through here, so the team average is made from the team's
  // totals and not from the players' averages. One interception for 30 yards and three for 10 give
  // 40 / 4 = 10.0.
  return F(ints, "#0", 2) + F(yards, "##0", 4) + F(Ratio(yards, ints), "##0.0", 5) + F(longest, "##0", 4) +
         F(tds, "#0", 3);
}

void RushingTab(ReportText& out, const PlayState& p, const BoxTotals& t) {
  out.Print("Rushing").Tab(12);
  out.Print(Headings({{"Att", 3}, {"Yds", 5}, {"Avg", 5}, {"10", 3}, {"FD", 4}, {"Lg", 3}, {"TD", 3}}))
      .EndLine();
  PlayerLines(out, p.BoxRushers, 10, 11, [](const PlayerStatsRecord& s) {
    // The cells begin at column 11 with a blank, which puts the numbers at column 12, where the
    // heading and the team line start.
    return " " + RushingColumns(s.RushAttempts, s.RushYards, s.Runs10Plus, s.RushFirstDowns, s.LongestRun,
                                s.RushTouchdowns);
  });
  // The team line stays when the attempts reach four digits: the cells widen.
  out.Print(kTotalLabel).Tab(12);
  out.Print(RushingColumns(t.RushAttempts, t.RushYards, t.Runs10Plus, t.RushFirstDowns, t.LongestRun,
                           t.RushTouchdowns));
  out.EndLine();
}

void ReceivingTab(ReportText& out, const PlayState& p, const BoxTotals& t) {
  out.Print("Receiving").Tab(13);
  out.Print(Headings(
                {{"Rec", 4}, {"Dr", 3}, {"Yds", 5}, {"Avg", 5}, {"25", 3}, {"FD", 3}, {"Lg", 3}, {"TD", 3}}))
      .EndLine();
  PlayerLines(out, p.BoxReceivers, 10, 13, [](const PlayerStatsRecord& s) {
    return ReceivingColumns(s.Receptions, s.Drops, s.ReceivingYards, s.Receptions25Plus,
                            s.ReceivingFirstDowns, s.LongestReception, s.ReceivingTouchdowns);
  });
  out.Print(kTotalLabel).Tab(13);
  // The arguments keep the order of the player lines above; a swap in one of the two calls would
  // put team figures under the wrong heading.
  out.Print(ReceivingColumns(t.Receptions, t.Drops, t.ReceivingYards, t.Receptions25Plus,
                             t.ReceivingFirstDowns, t.LongestReception, t.ReceivingTouchdowns));
  out.EndLine();
}

void PassingTab(ReportText& out, const PlayState& p, const BoxTotals& t) {
  out.Print("Passing").Tab(13);
  out
      .Print(Headings(
          {{"Att", 3}, {"Cmp", 4}, {"Pct", 6}, {"Yds", 5}, {"Y/C", 5}, {"Int%", 6}, {"TD%", 6}, {"Rate", 6}}))
      .EndLine();
  PlayerLines(out, p.BoxPassers, 10, 13, [](const PlayerStatsRecord& s) {
    return Passing(s.PassAttempts, s.PassCompletions, s.PassingYards, s.InterceptionsThrown,
                   s.PassingTouchdowns, PasserRatingOf(s));
  });
  // The team's interceptions are those of its own players.
  long ints = 0;
  // The total t.Interceptions cannot serve here, since InterceptionTab prints it as the
  // interceptions the team made. The sum over the team's passers feeds both the percentage and the
  // rating of the team line, so the two agree.
  for (long pl = 1; pl <= 75; ++pl)
    if (OfTeam(pl)) ints += Season(pl).InterceptionsThrown;
  out.Print(kTotalLabel).Tab(13);
  out.Print(Passing(
      t.PassAttempts, t.PassCompletions, t.PassingYards, ints, t.PassingTouchdowns,
      TeamPasserRating(t.PassAttempts, t.PassCompletions, t.PassingYards, t.PassingTouchdowns, ints)));
  out.EndLine();
}

void KickingTab(ReportText& out) {
  out.Print("Kicking").Tab(14);
  out
      .Print(Headings(
          {{"XP%", 3}, {"FGA", 5}, {"FGM", 4}, {"Pct", 6}, {"40+%", 7}, {"50+%", 6}, {"Lg", 5}, {"Pts", 6}}))
      .EndLine();
  for (long pl = 1; pl <= 75; ++pl) {
    if (!OfTeam(pl)) continue;
    const PlayerStatsRecord& s = Season(pl);
    // One try of either kind is enough to be listed. Widening the first count to long makes the
    // sum a long.
    if (long{s.ExtraPointAttempts} + s.FieldGoalAttempts <= 0) continue;
    out.Print(Name(pl, 10)).Tab(11);
    // The first cell is six wide from column 11 and so ends under "XP%", which starts at 14. The
    // 40+ column is band 1 as a share of band 2, and the 50+ column band 3 of band 4. Points are
    // one per extra point and three per field goal: 30 and 20 give 90.
    out.Print(F(Percent(s.ExtraPointsMade, s.ExtraPointAttempts), "##0.0", 6) +
              F(s.FieldGoalAttempts, "#0", 5) + F(s.FieldGoalsMade, "#0", 4) +
              F(Percent(s.FieldGoalsMade, s.FieldGoalAttempts), "##0.0", 6) +
              F(Percent(s.FieldGoalBands[1], s.FieldGoalBands[2]), "##0.0", 7) +
              F(Percent(s.FieldGoalBands[3], s.FieldGoalBands[4]), "##0.0", 6) +
              F(s.LongestFieldGoal, "#0", 5) + F(long{s.ExtraPointsMade} + 3L * s.FieldGoalsMade, "##0", 6));
    out.EndLine();
  }
}

void PuntingTab(ReportText& out) {
  out.Print("Punting").Tab(14);
  out.Print(Headings({{"No", 4},
                      {"Yds", 7},
                      {"Lg", 4},
                      {"TB", 3},
                      {"Bk", 3},
                      {"In", 3},
                      {"Ret", 6},
                      {"RYd", 5},
                      {"Net", 7},
                      {"Avg", 8}}))
      .EndLine();
  for (long pl = 1; pl <= 75; ++pl) {
    if (!OfTeam(pl)) continue;
    const PlayerStatsRecord& s = Season(pl);
    // Blocked punts count for the listing, so a player whose one punt was blocked still gets a
    // line.
    if (long{s.Punts} + s.PuntsBlocked <= 0) continue;
    // The touchback count sits in the byte after the longest punt.
    const long touchbacks = s.Reserved83;
    out.Print(Name(pl, 10)).Tab(14);
    // The net average takes return yards and 20 yards per touchback off the punt yards before
    // dividing by the punts. With 40 punts for 1700 yards, 300 yards returned and 5 touchbacks it
    // is (1700 - 300 - 100) / 40 = 32.5, against a plain average of 42.5.
    out.Print(F(s.Punts, "##0", 4) + Yards(s.PuntYards, 7) + F(s.LongestPunt, "#0", 4) +
              F(touchbacks, "#0", 3) + F(s.PuntsBlocked, "#0", 3) + F(s.PuntsInside20, "#0", 3) +
              F(s.PuntsReturned, "#0", 6) + F(s.PuntReturnYardsAllowed, "##0", 5) +
              F(RatioTenth(s.PuntYards - s.PuntReturnYardsAllowed - 20.0 * touchbacks, s.Punts), "#0.0", 7) +
              F(RatioTenth(s.PuntYards, s.Punts), "#0.0", 8));
    out.EndLine();
  }
}

void KickReturnTab(ReportText& out, const PlayState& p, const BoxTotals& t) {
  out.Print("Kick Returns").Tab(14);
  out.Print(Headings({{"No", 3}, {"Yds", 6}, {"Avg", 6}, {"Lg", 4}, {"TD", 3}})).EndLine();
  PlayerLines(out, p.BoxKickReturners, 10, 14, [](const PlayerStatsRecord& s) {
    return KickReturnColumns(s.KickReturns, s.KickReturnYardsTotal, s.LongestKickReturn,
                             s.KickReturnTouchdowns);
  });
  out.Print(kTotalLabel).Tab(14);
  // The totals pass through the same column function as the players, so the team average is total
  // yards over total returns.
  out.Print(
      KickReturnColumns(t.KickReturns, t.KickReturnYardsTotal, t.LongestKickReturn, t.KickReturnTouchdowns));
  out.EndLine();
}

void PuntReturnTab(ReportText& out, const PlayState& p, const BoxTotals& t) {
  out.Print("Punt Ret").Tab(13);
  out.Print(Headings({{"No", 3}, {"FC", 3}, {"Yds", 6}, {"Avg", 5}, {"Lg", 4}, {"TD", 3}})).EndLine();
  PlayerLines(out, p.BoxPuntReturners, 10, 13, [](const PlayerStatsRecord& s) {
    return PuntReturnColumns(s.PuntReturns, s.FairCatches, s.PuntReturnYardsTotal, s.LongestPuntReturn,
                             s.PuntReturnTouchdowns);
  });
  out.Print(kTotalLabel).Tab(13);
  out.Print(PuntReturnColumns(t.PuntReturns, t.FairCatches, t.PuntReturnYardsTotal, t.LongestPuntReturn,
                              t.PuntReturnTouchdowns));
  out.EndLine();
}

void TacklesTab(ReportText& out, const PlayState& p, const BoxTotals& t) {
  out.Print("Tackles").Tab(13);
  out.Print(Headings({{"Tk", 3}, {"Sk", 3}, {"PD", 3}, {"Hu", 3}, {"St", 3}})).EndLine();
  PlayerLines(out, p.BoxTacklers, 10, 13, [](const PlayerStatsRecord& s) {
    return Tackles(s.Tackles, s.Sacks, s.PassesDefensed, s.Hurries, s.TacklesForLoss);
  });
  // The team line stays when the tackles reach four digits: the cells widen.
  out.Print(kTotalLabel).Tab(13);
  out.Print(Tackles(t.Tackles, t.Sacks, t.PassesDefensed, t.Hurries, t.TacklesForLoss));
  out.EndLine();
}

void InterceptionTab(ReportText& out, const PlayState& p, const BoxTotals& t) {
  out.Print("Ints").Tab(13);
  out.Print(Headings({{"No", 2}, {"Yds", 4}, {"Avg", 5}, {"Lg", 4}, {"TD", 3}})).EndLine();
  // Names are cut to nine characters here, one less than in the other tables; the cells still
  // start at column 13.
  PlayerLines(out, p.BoxInterceptors, 9, 13, [](const PlayerStatsRecord& s) {
    return Interceptions(s.Interceptions, s.InterceptionReturnYardsTotal, s.LongestInterceptionReturn,
                         s.InterceptionTouchdowns);
  });
  out.Print(kTotalLabel).Tab(13);
  out.Print(Interceptions(t.Interceptions, t.InterceptionReturnYardsTotal, t.LongestInterceptionReturn,
                          t.InterceptionTouchdowns));
  out.EndLine();
}

void FumblesTab(ReportText& out, const BoxTotals& t) {
  out.Print("Fumbles").Tab(13).Print("Fu  Rc  TD").EndLine();
  for (long pl = 1; pl <= 75; ++pl) {
    if (!OfTeam(pl)) continue;
    const PlayerStatsRecord& s = Season(pl);
    // A fumble or a recovery puts a player on the list; with neither he is left out.
    if (s.Fumbles == 0 && s.FumblesRecovered == 0) continue;
    out.Print(Name(pl, 10)).Tab(13);
    out.Print(F(s.Fumbles, "#0", 2) + "  " + FormatMask(s.FumblesRecovered, "#0") + "  " +
              FormatMask(s.FumbleTouchdowns, "0"));
    out.EndLine();
  }
  out.Print(kTotalLabel).Tab(14);
  out.Print(FormatMask(t.Fumbles, "#0") + F(t.FumblesRecovered, "#0", 3) + F(t.FumbleTouchdowns, "0", 3));
  out.EndLine();
}

}  // namespace

double TeamPasserRating(long attempts, long completions, long yards, long touchdowns, long interceptions) {
  // Without this test the divisions below would divide by zero.
  if (attempts <= 0) return 0;
  const double a = attempts;
  // Each part is held within its limits before adding, so one extreme figure cannot outweigh the
  // other three. Four full parts add up to 9.5, which gives the highest rating, 158.3.
  const auto part = [](double x) { return std::clamp(x, 0.0, 2.375); };
  // Dividing by the double a keeps the fractions that whole-number division would drop. For 100
  // attempts, 60 completions, 700 yards, 5 touchdowns and 3 interceptions the parts are 1.5, 1.0,
  // 1.0 and 1.625, together 5.125.
  const double sum = part((100 * completions / a - 30) / 47.5 * 2.375) + part((yards / a - 3) / 9.5 * 2.375) +
                     part(100 * touchdowns / a * 0.2) + part((9.5 - 100 * interceptions / a) / 9.5 * 2.375);
  // Adding 0.5 before the cut rounds to one decimal: 5.125 x 100 / 6 is 85.417, times 10 plus 0.5
  // is 854.67, cut to 854, so 85.4.
  const double rating = static_cast<double>(Int(sum * 100 / 6 * 10 + 0.5)) / 10;
  return std::max(rating, 0.0);
}

std::vector<std::string> TeamStatTabLines(int tab) {
  auto& st = State();
  // Both settings stay in the shared state after the call; a caller that needs other values must
  // set them again.
  st.sel.StatSet = 2;
  st.sel.TeamSlot = 1;
  SumTeamGameStats();
  const PlayState& p = st.play;
  const BoxTotals& t = p.BoxTeamTotals;
  ReportText out;
  // The cases follow the order of kTeamStatTabCaptions, so a new or moved tab has to change in
  // both places. A number outside 0 to 9 returns no lines, though the team has been summed.
  switch (tab) {
    case 0:
      RushingTab(out, p, t);
      break;
    case 1:
      ReceivingTab(out, p, t);
      break;
    case 2:
      PassingTab(out, p, t);
      break;
    case 3:
      KickingTab(out);
      break;
    case 4:
      PuntingTab(out);
      break;
    case 5:
      KickReturnTab(out, p, t);
      break;
    case 6:
      PuntReturnTab(out, p, t);
      break;
    case 7:
      TacklesTab(out, p, t);
      break;
    case 8:
      InterceptionTab(out, p, t);
      break;
    case 9:
      FumblesTab(out, t);
      break;
    default:
      break;
  }
  return out.TakeLines();
}

}  // namespace zentor
