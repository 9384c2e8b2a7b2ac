/*
 * Prints one team's full statistics as fixed-column tables, from rushing and receiving down to
 * interceptions, for the slot and statistics set selected in the league state. The totals step
 * runs first and leaves player lists and team totals in the play state; most tables then walk a
 * list, look each player's record up through the same selection, and close with the team line.
 * Kicking and punting have no such list and scan the player numbers instead. Headings and cells
 * are built separately, so their widths must be changed together.
 */
#include "reports/expanded_team_stats.h"

#include <algorithm>
#include <functional>
#include <string>

#include "model/arith.h"
#include "model/league_state.h"
#include "model/passer_rating.h"
#include "reports/report_cells.h"

namespace zentor {

using namespace cells;

namespace {

using BoxList = PlayState::BoxList;
using BoxTotals = PlayState::BoxTotals;

std::string T(long x) {
  return NumText(x);
}
// A value by its mask, right-aligned in `width`.

std::string Name(long player, long slot, std::size_t length) {
  // Rushing rows depend on this exact cut: ten characters and one space put the first cell at
  // column 12, under its heading, without a Tab.
  return State().slots.PlayerBio(player, slot).ShortName.padded().substr(0, length);
}

// The record is looked up through the current selection at every call, so TeamSlot and StatSet
// must stay the same from the summing to the last table.
const PlayerStatsRecord& Stats(long player) {
  auto& st = State();
  return st.slots.PlayerStats(player, st.sel.TeamSlot, st.sel.StatSet);
}

// Team number 0 matches nobody, not even a player whose own team byte is 0.
bool OfTeam(long player) {
  auto& st = State();
  return st.sel.TeamNumber != 0 && st.slots.PlayerBio(player, st.sel.TeamSlot).TeamByte == st.sel.TeamNumber;
}

// The standard rating of a passing line: four parts, each within 0..2.375.
double TeamPasserRating(const BoxTotals& t) {
  // Without attempts the rating is 0, which also keeps the divisions below from dividing by zero.
  if (t.PassAttempts <= 0) return 0;
  const double a = t.PassAttempts;
  auto part = [](double x) { return std::clamp(x, 0.0, 2.375); };
  // Worked example: 20 of 30 for 240 yards, 2 touchdowns and 1 interception gives 1.833 + 1.25 +
  // 1.333 + 1.542 = 5.958, a rating of 99.3. With all four parts at their limit the result is
  // 158.3.
  const double sum = part((t.PassCompletions / a - 0.3) * 5) + part((t.PassingYards / a - 3) * 0.25) +
                     part(t.PassingTouchdowns / a * 20) + part(2.375 - t.InterceptionsThrown / a * 25);
  return sum * 100 / 6;
}

// Shared by the player rows and the team line; the rating is passed in because the two compute it
// differently. The counts are all plain longs, so two arguments in the wrong order still compile
// and only show up as numbers under the wrong heading.
std::string PassingColumns(long att, long comp, long yards, long longest, long bad, long twenty_fives,
                           long ints, long sacked, long tds, double rating) {
  // The widths add up to 65 characters, columns 13 to 77 of the line. The average divides yards by
  // completions, not by attempts.
  return F(att, "##0", 3) + F(comp, "##0", 4) + F(Percent(comp, att), "##0.0", 6) + Yards(yards, 5) +
         F(Ratio(yards, comp), "##0.0", 5) + F(longest, "#0", 4) + F(bad, "##0", 4) +
         F(twenty_fives, "#0", 3) + F(ints, "#0", 4) + F(Percent(ints, att), "##0.0", 6) +
         F(sacked, "##0", 5) + F(tds, "#0", 4) + F(Percent(tds, att), "##0.0", 6) + F(rating, "##0.0", 6);
}

// The widths 2, 4, 5, 4 and 3 repeat those of the "Ints" heading; the average goes through
// RatioTenth, where the passing line uses Ratio.
std::string InterceptionColumns(long ints, long yards, long longest, long tds) {
  return F(ints, "#0", 2) + F(yards, "##0", 4) + F(RatioTenth(yards, ints), "##0.0", 5) +
         F(longest, "##0", 4) + F(tds, "#0", 3);
}

// A list in six columns, filled down the rows first; an entry shows only with a value above 0.
void SixColumns(ReportText& out, const BoxList& list,
                const std::function<long(const PlayerStatsRecord&)>& value, std::string_view mask,
                std::size_t width) {
  const long slot = State().sel.TeamSlot;
  // Adding 0.9 rounds up, since a partly filled row leaves at least one sixth: 12 entries give 2.9
  // and so 2 rows, 13 give 3.07 and so 3. An empty list gives no rows.
  const long rows = Int(list.Count / 6.0 + 0.9);
  for (long r = 1; r <= rows; ++r) {
    for (long k = 1; k <= 6; ++k) {
      // Lists count from 1. With 13 entries in 3 rows, the first row shows entries 1, 4, 7, 10 and
      // 13.
      const long entry = (k - 1) * rows + r;
      // The last columns can run out before the last row; those cells stay blank.
      if (entry > list.Count) continue;
      const long player = list.Players[entry];
      const long v = value(Stats(player));
      // The cell is left empty and later entries do not move up, so each keeps the place its list
      // position gives it.
      if (v <= 0) continue;
      out.Tab(15 * (k - 1)).Print(Name(player, slot, 8));
      // In the second column the name takes 15 to 22 and the value starts at 25, so it may be at
      // most five characters wide before the next name at column 30.
      out.Tab(15 * (k - 1) + 10).Print(F(v, mask, width));
    }
    out.EndLine();
  }
}

}  // namespace

// The caller selects TeamSlot and StatSet beforehand, and TeamNumber too unless a game is in
// progress. A TeamNumber set here is not put back afterwards.
void DiskPrintTeamStats(ReportText& out) {
  auto& st = State();
  // This has to come before the summing, which reads TeamNumber, as does the player filter of the
  // kicking and punting tables.
  if (st.game.GameInProgress == "Y") st.sel.TeamNumber = st.sel.SlotTeam[st.sel.TeamSlot];
  SumTeamGameStats();
  const auto& p = st.play;
  const BoxTotals& t = p.BoxTeamTotals;
  const long slot = st.sel.TeamSlot;
  // Set 3 holds a single game; the flag turns on the upper limit for kicking and punting rows.
  const bool game = st.sel.StatSet == 3;
  const TeamRecord& team = st.slots.TeamRec[slot];

  if (p.ReportKind != "TEAMREPORT") out.Line();
  out.Print(T(team.BaseYear)).Print(" ").Print(team.City.str()).Print(" ");
  // A team whose nickname equals its city is printed with the name once.
  if (team.Nickname.str() != team.City.str()) out.Print(team.Nickname.str());
  out.EndLine().EndLine();

  // Rushing and receiving, side by side.
  out.Print("Rushing").Tab(12).Print(
      Headings({{"Att", 3}, {"Yds", 5}, {"Avg", 5}, {"10+", 3}, {"FD", 4}, {"Lg", 3}, {"TD", 3}}));
  // The rushing cells end at column 37, which leaves two blank columns before the receiving half.
  out.Tab(40)
      .Print("Receiving")
      .Tab(51)
      .Print(Headings(
          {{"Rec", 4}, {"Dr", 3}, {"Yds", 5}, {"Avg", 5}, {"25+", 3}, {"FD", 3}, {"Lg", 3}, {"TD", 3}}));
  out.EndLine();
  const long rushers = p.BoxRushers.Count, receivers = p.BoxReceivers.Count;
  // One pass more than the longer list makes room for its team line. With 3 rushers and 5
  // receivers, the rushing totals stand on row 4 and the receiving totals on row 6; with both
  // lists empty, row 1 holds both totals.
  for (long i = 1; i <= std::max(rushers, receivers) + 1; ++i) {
    if (i <= rushers) {
      const long pl = p.BoxRushers.Players[i];
      const PlayerStatsRecord& s = Stats(pl);
      out.Print(Name(pl, slot, 10)).Print(" ");
      out.Print(RushingColumns(s.RushAttempts, s.RushYards, s.Runs10Plus, s.RushFirstDowns, s.LongestRun,
                               s.RushTouchdowns));
    } else if (i == rushers + 1) {
      // A season's team line stays when its attempts reach four digits: the cells widen.
      out.Tab(12).Print(RushingColumns(t.RushAttempts, t.RushYards, t.Runs10Plus, t.RushFirstDowns,
                                       t.LongestRun, t.RushTouchdowns));
    }
    // Each half advances on its own, and Tab keeps this one in place when the left half has run
    // out. If widened rushing cells push the line past column 40, this half goes on a new line.
    if (i <= receivers) {
      const long pl = p.BoxReceivers.Players[i];
      const PlayerStatsRecord& s = Stats(pl);
      out.Tab(40).Print(Name(pl, slot, 10)).Tab(51);
      out.Print(ReceivingColumns(s.Receptions, s.Drops, s.ReceivingYards, s.Receptions25Plus,
                                 s.ReceivingFirstDowns, s.LongestReception, s.ReceivingTouchdowns));
    } else if (i == receivers + 1) {
      out.Tab(51).Print(ReceivingColumns(t.Receptions, t.Drops, t.ReceivingYards, t.Receptions25Plus,
                                         t.ReceivingFirstDowns, t.LongestReception, t.ReceivingTouchdowns));
    }
    out.EndLine();
  }

  // Passing.
  out.EndLine().EndLine();
  out.Print("Passing").Tab(13).Print(Headings({{"Att", 3},
                                               {"Cmp", 4},
                                               {"Pct", 6},
                                               {"Yds", 5},
                                               {"Y/C", 5},
                                               {"Lg", 4},
                                               {"Bad", 4},
                                               {"25+", 3},
                                               {"Int", 4},
                                               {"Int%", 6},
                                               {"Sck", 5},
                                               {"TD", 4},
                                               {"TD%", 6},
                                               {"Rate", 6}}));
  out.EndLine();
  for (long i = 1; i <= p.BoxPassers.Count; ++i) {
    const long pl = p.BoxPassers.Players[i];
    const PlayerStatsRecord& s = Stats(pl);
    // The first listed passer without attempts ends the table, so nobody after him is printed and
    // the order of the list matters.
    if (s.PassAttempts <= 0) break;
    out.Print(Name(pl, slot, 10)).Tab(13);
    out.Print(PassingColumns(s.PassAttempts, s.PassCompletions, s.PassingYards, s.LongestPass,
                             s.OutOfPositionThrows, s.Completions25Plus, s.InterceptionsThrown, s.TimesSacked,
                             s.PassingTouchdowns, PasserRatingOf(s)));
    out.EndLine();
  }
  // The team line is printed even when no passer was; its rating comes from the summed totals, not
  // from an average of the players' ratings.
  out.Tab(13).Print(PassingColumns(t.PassAttempts, t.PassCompletions, t.PassingYards, t.LongestPass,
                                   t.OutOfPositionThrows, t.Completions25Plus, t.InterceptionsThrown,
                                   t.TimesSacked, t.PassingTouchdowns, TeamPasserRating(t)));
  out.EndLine();
  out.Line();

  // Kicking.
  out.Print("Kicking").Tab(14).Print(Headings({{"XPA", 3},
                                               {"XPM", 4},
                                               {"Pct", 6},
                                               {"FGA", 5},
                                               {"FGM", 4},
                                               {"Pct", 6},
                                               {"40+%", 7},
                                               {"50+%", 6},
                                               {"Lg", 5},
                                               {"Pts", 6}}));
  out.EndLine();
  // Every player number from 1 to 75 is tried, so rows come out in number order, and no team line
  // follows.
  for (long pl = 1; pl <= 75; ++pl) {
    if (!OfTeam(pl)) continue;
    const PlayerStatsRecord& s = Stats(pl);
    const long tries = long{s.ExtraPointAttempts} + s.FieldGoalAttempts;
    // Players without a try are left out. In a single game a count above 20 is left out as well,
    // while other sets have no upper limit.
    if (tries <= 0 || (game && tries > 20)) continue;
    out.Print(Name(pl, slot, 10)).Tab(14);
    // Bands 1 and 2 supply the 40+% column and bands 3 and 4 the 50+% column, the dividend first
    // in each pair. Points count 1 per extra point and 3 per field goal: 3 and 2 make 9.
    out.Print(F(s.ExtraPointAttempts, "#0", 3) + F(s.ExtraPointsMade, "#0", 4) +
              F(100 * Ratio(s.ExtraPointsMade, s.ExtraPointAttempts), "##0.0", 6) +
              F(s.FieldGoalAttempts, "#0", 5) + F(s.FieldGoalsMade, "#0", 4) +
              F(100 * Ratio(s.FieldGoalsMade, s.FieldGoalAttempts), "##0.0", 6) +
              F(100 * Ratio(s.FieldGoalBands[1], s.FieldGoalBands[2]), "##0.0", 7) +
              F(100 * Ratio(s.FieldGoalBands[3], s.FieldGoalBands[4]), "##0.0", 6) +
              F(s.LongestFieldGoal, "#0", 5) + F(long{s.ExtraPointsMade} + 3L * s.FieldGoalsMade, "##0", 6));
    out.EndLine();
  }

  // Punting.
  out.Print("Punting").Tab(14).Print(Headings({{"No", 4},
                                               {"Yds", 6},
                                               {"Lg", 4},
                                               {"TB", 3},
                                               {"Bk", 3},
                                               {"In", 3},
                                               {"Ret", 6},
                                               {"RYd", 5},
                                               {"Net", 7},
                                               {"Avg", 8}}));
  out.EndLine();
  for (long pl = 1; pl <= 75; ++pl) {
    if (!OfTeam(pl)) continue;
    const PlayerStatsRecord& s = Stats(pl);
    // Blocked punts are added to the others, so a player whose only punt was blocked still gets a
    // row.
    const long kicks = long{s.Punts} + s.PuntsBlocked;
    if (kicks <= 0 || (game && kicks > 20)) continue;
    // The touchback count sits in the byte after the longest punt.
    const long touchbacks = s.Reserved83;
    out.Print(Name(pl, slot, 10)).Tab(14);
    // Net takes return yards and 20 yards per touchback off the total: 5 punts for 220 yards with
    // 30 returned and 1 touchback give 170 / 5 = 34.0, against an average of 44.0. Blocked punts
    // are not in the divisor.
    out.Print(F(s.Punts, "##0", 4) + Yards(s.PuntYards, 6) + F(s.LongestPunt, "#0", 4) +
              F(touchbacks, "#0", 3) + F(s.PuntsBlocked, "#0", 3) + F(s.PuntsInside20, "#0", 3) +
              F(s.PuntsReturned, "#0", 6) + F(s.PuntReturnYardsAllowed, "##0", 5) +
              F(Ratio(s.PuntYards - s.PuntReturnYardsAllowed - 20.0 * touchbacks, s.Punts), "#0.0", 7) +
              F(Ratio(s.PuntYards, s.Punts), "#0.0", 8));
    out.EndLine();
  }

  // Kick and punt returns, side by side.
  out.Print("Kick Returns")
      .Tab(14)
      .Print(Headings({{"No", 3}, {"Yds", 6}, {"Avg", 6}, {"Lg", 4}, {"TD", 3}}));
  // The leading space puts the title at column 42, above the names, and the text ends at column
  // 53, just before the first heading cell.
  out.Tab(41)
      .Print(" Punt Returns")
      .Tab(54)
      .Print(Headings({{"No", 3}, {"FC", 3}, {"Yds", 6}, {"Avg", 5}, {"Lg", 4}, {"TD", 3}}));
  out.EndLine();
  const long kick_returners = p.BoxKickReturners.Count, punt_returners = p.BoxPuntReturners.Count;
  // Same scheme as rushing and receiving: each half puts its team line right under its own last
  // player, so the two may stand on different rows.
  for (long i = 1; i <= std::max(kick_returners, punt_returners) + 1; ++i) {
    if (i <= kick_returners) {
      const long pl = p.BoxKickReturners.Players[i];
      const PlayerStatsRecord& s = Stats(pl);
      out.Print(Name(pl, slot, 10)).Tab(14);
      out.Print(KickReturnColumns(s.KickReturns, s.KickReturnYardsTotal, s.LongestKickReturn,
                                  s.KickReturnTouchdowns));
    } else if (i == kick_returners + 1) {
      out.Tab(14).Print(KickReturnColumns(t.KickReturns, t.KickReturnYardsTotal, t.LongestKickReturn,
                                          t.KickReturnTouchdowns));
    }
    if (i <= punt_returners) {
      const long pl = p.BoxPuntReturners.Players[i];
      const PlayerStatsRecord& s = Stats(pl);
      out.Tab(42).Print(Name(pl, slot, 10)).Tab(54);
      out.Print(PuntReturnColumns(s.PuntReturns, s.FairCatches, s.PuntReturnYardsTotal, s.LongestPuntReturn,
                                  s.PuntReturnTouchdowns));
    } else if (i == punt_returners + 1) {
      out.Tab(54).Print(PuntReturnColumns(t.PuntReturns, t.FairCatches, t.PuntReturnYardsTotal,
                                          t.LongestPuntReturn, t.PuntReturnTouchdowns));
    }
    out.EndLine();
  }

  // Fumbles.
  out.Line("Fumbles" + std::string(72, ' '));
  SixColumns(
      out, p.BoxFumblers, [](const PlayerStatsRecord& s) { return long{s.Fumbles}; }, "#0", 2);

  // The defensive chart: six lists side by side.
  out.Print("Sacks").Tab(14).Print("Hurries").Tab(27).Print("Stuffs").Tab(40).Print("Deflect");
  out.Tab(53).Print("Coverage").Tab(66).Print("Fum Rec").EndLine();
  // One column of the chart. The list is only pointed to, so it must stay unchanged while the
  // chart prints.
  struct Chart {
    const BoxList* list;
    long name_column, value_column;
    std::string_view mask;
    std::function<long(const PlayerStatsRecord&)> value;
  };
  // Entries must run from left to right, because Tab to a column already passed starts a new line.
  // The columns repeat those of the heading texts above.
  const Chart chart[] = {
      {&p.BoxSackers, 0, 10, "#0", [](const PlayerStatsRecord& s) { return long{s.Sacks}; }},
      {&p.BoxHurriers, 14, 23, "#0", [](const PlayerStatsRecord& s) { return long{s.Hurries}; }},
      {&p.BoxStuffers, 27, 36, "#0", [](const PlayerStatsRecord& s) { return long{s.TacklesForLoss}; }},
      {&p.BoxDeflectors, 40, 49, "#0", [](const PlayerStatsRecord& s) { return long{s.PassesDefensed}; }},
      {&p.BoxCoverage, 53, 62, "#0", [](const PlayerStatsRecord& s) { return long{s.ForcedFumbles}; }},
      {&p.BoxFumbleRecoverers, 66, 75, "0",
       [](const PlayerStatsRecord& s) { return long{s.FumblesRecovered}; }},
  };
  // The longest list sets the number of rows; when all six are empty, only the heading appears.
  long chart_rows = 0;
  for (const Chart& c : chart) chart_rows = std::max<long>(chart_rows, c.list->Count);
  for (long r = 1; r <= chart_rows; ++r) {
    for (const Chart& c : chart) {
      // A shorter list leaves its cells blank, and the lists to its right still land on their own
      // columns.
      if (r > c.list->Count) continue;
      const long pl = c.list->Players[r];
      out.Tab(c.name_column).Print(Name(pl, slot, 8));
      // Unlike the six-column lists, a value of zero is printed here as well.
      out.Tab(c.value_column).Print(F(c.value(Stats(pl)), c.mask, 2));
    }
    out.EndLine();
  }

  // Tackles.
  out.Line("Tackles" + std::string(72, ' '));
  // Three characters per value, one more than for fumbles, still end two columns before the next
  // name.
  SixColumns(
      out, p.BoxTacklers, [](const PlayerStatsRecord& s) { return long{s.Tackles}; }, "##0", 3);

  // Interceptions.
  out.Print("Ints").Tab(10).Print(" " + Headings({{"No", 2}, {"Yds", 4}, {"Avg", 5}, {"Lg", 4}, {"TD", 3}}));
  out.EndLine();
  for (long i = 1; i <= p.BoxInterceptors.Count; ++i) {
    const long pl = p.BoxInterceptors.Players[i];
    const PlayerStatsRecord& s = Stats(pl);
    out.Print(Name(pl, slot, 9)).Tab(11);
    out.Print(InterceptionColumns(s.Interceptions, s.InterceptionReturnYardsTotal,
                                  s.LongestInterceptionReturn, s.InterceptionTouchdowns));
    out.EndLine();
  }
  // The team line closes the table even when nobody is listed.
  out.Tab(11).Print(InterceptionColumns(t.Interceptions, t.InterceptionReturnYardsTotal,
                                        t.LongestInterceptionReturn, t.InterceptionTouchdowns));
  out.EndLine();
  out.Line();
}

}  // namespace zentor
