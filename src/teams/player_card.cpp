/*
 * Builds the player card's texts as fixed-width lines from the records held in State(). Each small
 * row function turns one statistics record into the figures of one table, Tables pairs these
 * functions with their headings for a page, and CardStatGrids runs each of them over the
 * statistics sets. The play analysis, captions and opening pages are worked out separately from
 * the same slot records. PlayerGameLog is the one that also goes to the game files, and it borrows
 * the shared team selection while the scores are loaded, putting it back before it goes on.
 */
#include "teams/player_card.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "game/game_logs.h"
#include "game/saved_game_file.h"
#include "model/arith.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/passer_rating.h"
#include "reports/report_cells.h"
#include "reports/team_report.h"

namespace zentor {

using cells::F;
using cells::Percent;
using cells::Yards;

namespace {

// Index 0 is a blank filler, so the index is the call number 1..7 that also subscripts the ByCall
// arrays of the analysis record.
constexpr std::string_view kRunKinds[8] = {"", "Dive", "Draw", "Trap", "Off Tckl", "Sweep", "Pitch", "Misc"};
// Passes are also booked on third down (7) and in the fourth quarter (8).
constexpr std::string_view kPassKinds[9] = {"",     "Screen", "Short",    "Medium", "Long",
                                            "Bomb", "Misc",   "3rd Down", "4th Qtr"};
constexpr std::string_view kTotalLabel = "Total";
// Labels of the analysis rows get the ten columns before this stop; the longest of them,
// "Receiving", takes nine.
constexpr std::size_t kAnalysisTab = 11;
constexpr std::string_view kOutsideTeamText = "Not on a team";
constexpr std::string_view kNoNumberPrefix = "--  ";
// Subscripted together with the flags array in CardRatingTexts, so the two must keep the same
// order.
constexpr std::string_view kSpecialMarks[4] = {"", "Snapper", "Holder", "Coverage"};

// A code field filled with blanks comes back as an empty string, which is what the callers test to
// see whether the player has that position.
std::string Code(const FixedText<5>& code) {
  return Trim(code.str());
}

// Text starting at the tab stop (a 1-based column).
std::string AtTab(std::string_view lead, std::size_t tab) {
  // Padding to one less than the stop puts the next appended character on it: "Rushing" with tab
  // 12 becomes 11 characters, and the figures begin in column 12.
  return PadRight(lead, tab - 1);
}

// Each pair is a heading text and its column width. The order of the pairs has to follow the order
// in which the matching row function writes its cells.
std::string Headings(std::initializer_list<std::pair<std::string_view, std::size_t>> columns) {
  return cells::Headings(columns);
}

// The rushing attempts are padded as the plain number with its sign blank would be.
std::string SignPadded(long x, std::size_t width) {
  // One place is counted for the sign, so the text comes out a column narrower than width: 25 in
  // width 4 takes 3, gets one blank and fills three columns, as wide as the "Att" heading. The
  // comparison below is needed because the subtraction is unsigned and would wrap to a huge length
  // when the number is wider than the cell.
  const std::size_t taken = NumText(x).size() + 1;
  return std::string(width > taken ? width - taken : 0, ' ') + FormatMask(x, "##0");
}

double Avg(double a, double b) {
  return RatioTenth(a, b);
}

// Figures under the "Rushing" heading of Tables. The first cell goes through SignPadded instead of
// F, which is why its width argument is 4 while the heading says 3.
std::string Rushing(const PlayerStatsRecord& s) {
  return SignPadded(s.RushAttempts, 4) + Yards(s.RushYards, 5) +
         F(Avg(s.RushYards, s.RushAttempts), "#0.0", 5) + F(s.Runs10Plus, "##0", 3) +
         F(s.RushFirstDowns, "##0", 4) + F(s.LongestRun, "#0", 3) + F(s.RushTouchdowns, "#0", 3);
}
// The average is yards per catch, so drops do not lower it.
std::string Receiving(const PlayerStatsRecord& s) {
  return F(s.Receptions, "##0", 4) + F(s.Drops, "#0", 3) + Yards(s.ReceivingYards, 5) +
         F(Avg(s.ReceivingYards, s.Receptions), "##0.0", 5) + F(s.Receptions25Plus, "#0", 3) +
         F(s.ReceivingFirstDowns, "#0", 3) + F(s.LongestReception, "#0", 3) +
         F(s.ReceivingTouchdowns, "#0", 3);
}
std::string Passing(const PlayerStatsRecord& s) {
  const long att = s.PassAttempts, comp = s.PassCompletions;
  return F(att, "##0", 3) + F(comp, "##0", 4) + F(Percent(comp, att), "##0.0", 6) + Yards(s.PassingYards, 5) +
         F(Avg(s.PassingYards, comp), "##0.0", 5) + F(s.LongestPass, "#0", 4) +
         F(s.OutOfPositionThrows, "##0", 4) + F(s.Completions25Plus, "#0", 3) +
         F(s.InterceptionsThrown, "#0", 4) + F(Percent(s.InterceptionsThrown, att), "##0.0", 6) +
         F(s.TimesSacked, "##0", 5) + F(s.PassingTouchdowns, "#0", 4) +
         F(Percent(s.PassingTouchdowns, att), "##0.0", 6) + F(PasserRatingOf(s), "##0.0", 6);
}
// The offense page shows just this count; DefenseFumbles reads the same field and adds recoveries,
// forced fumbles and touchdowns.
std::string OwnFumbles(const PlayerStatsRecord& s) {
  return F(s.Fumbles, "#0", 2);
}
std::string KickReturns(const PlayerStatsRecord& s) {
  return F(s.KickReturns, "##0", 3) + Yards(s.KickReturnYardsTotal, 6) +
         F(Avg(s.KickReturnYardsTotal, s.KickReturns), "##0.0", 6) + F(s.LongestKickReturn, "##0", 4) +
         F(s.KickReturnTouchdowns, "#0", 3);
}
// Fair catches have their own column and are not part of the divisor, so the average is per punt
// actually returned.
std::string PuntReturns(const PlayerStatsRecord& s) {
  return F(s.PuntReturns, "#0", 3) + F(s.FairCatches, "#0", 3) + Yards(s.PuntReturnYardsTotal, 6) +
         F(Avg(s.PuntReturnYardsTotal, s.PuntReturns), "##0.0", 5) + F(s.LongestPuntReturn, "##0", 4) +
         F(s.PuntReturnTouchdowns, "#0", 3);
}
// The bands hold pairs, the kicks made followed by the kicks tried: elements 1 and 2 feed the 40+%
// column, 3 and 4 the 50+% column. Points count one for each extra point and three for each field
// goal, so 30 and 20 of them give 30 + 60 = 90.
std::string Kicking(const PlayerStatsRecord& s) {
  const auto& band = s.FieldGoalBands;
  return F(s.ExtraPointAttempts, "#0", 3) + F(s.ExtraPointsMade, "#0", 4) +
         F(Percent(s.ExtraPointsMade, s.ExtraPointAttempts), "##0.0", 6) + F(s.FieldGoalAttempts, "#0", 5) +
         F(s.FieldGoalsMade, "#0", 4) + F(Percent(s.FieldGoalsMade, s.FieldGoalAttempts), "##0.0", 6) +
         F(Percent(band[1], band[2]), "##0.0", 7) + F(Percent(band[3], band[4]), "##0.0", 6) +
         F(s.LongestFieldGoal, "#0", 5) + F(s.ExtraPointsMade + 3 * s.FieldGoalsMade, "##0", 6);
}
// Touchbacks are kept in the field named Reserved83, which the player editor fills from its
// touchbacks box. Net yards take off the return yards allowed and 20 for each touchback: 50 punts
// for 2100 yards with 200 returned and 5 touchbacks leave 2100 - 200 - 100 = 1800, so gross shows
// 42.0 and net 36.0.
std::string Punting(const PlayerStatsRecord& s) {
  const long touchbacks = s.Reserved83;
  const double net = s.PuntYards - s.PuntReturnYardsAllowed - 20.0 * touchbacks;
  return F(s.Punts, "##0", 4) + Yards(s.PuntYards, 7) + F(s.LongestPunt, "#0", 4) + F(touchbacks, "#0", 3) +
         F(s.PuntsBlocked, "#0", 3) + F(s.PuntsInside20, "#0", 3) + F(s.PuntsReturned, "#0", 6) +
         F(s.PuntReturnYardsAllowed, "##0", 5) + F(Avg(s.PuntYards, s.Punts), "#0.0", 7) +
         F(Avg(net, s.Punts), "#0.0", 8);
}
// The cells are wide because the heading words are long. "Deflect" is PassesDefensed and "Stuffs"
// is TacklesForLoss.
std::string Tackling(const PlayerStatsRecord& s) {
  return F(s.Tackles, "##0", 5) + F(s.Sacks, "#0", 7) + F(s.PassesDefensed, "#0", 11) +
         F(s.Hurries, "#0", 10) + F(s.TacklesForLoss, "#0", 9);
}
std::string Interceptions(const PlayerStatsRecord& s) {
  return F(s.Interceptions, "#0", 2) + F(s.InterceptionReturnYardsTotal, "##0", 4) +
         F(Avg(s.InterceptionReturnYardsTotal, s.Interceptions), "##0.0", 5) +
         F(s.LongestInterceptionReturn, "##0", 4) + F(s.InterceptionTouchdowns, "#0", 3);
}
// Spaced by hand with fixed blanks, to go with a heading that is one literal text in Tables and
// not a list of columns; a change to one means checking the other.
std::string DefenseFumbles(const PlayerStatsRecord& s) {
  return F(s.Fumbles, "#0", 2) + "   " + FormatMask(s.FumblesRecovered, "0") + "     " +
         FormatMask(s.ForcedFumbles, "0") + "     " + FormatMask(s.FumbleTouchdowns, "0");
}

// One grid of a page. The tab is used for the set names in front of the rows and must be the stop
// the heading was built with, or the figures would not start under their titles. The function
// pointer supplies the rest of a row.
struct StatTable {
  int first_col_width;
  std::size_t tab;
  std::string heading;
  std::string (*fields)(const PlayerStatsRecord&);
};

// The order within a page is the order of the grids on the card, since CardStatGrids keeps it. A
// new column needs a change in two places: the heading here and the row function named beside it.
std::vector<StatTable> Tables(long page) {
  switch (page) {
    case kCardOffense:
      return {
          {4100, 12,
           AtTab("Rushing", 12) +
               Headings({{"Att", 3}, {"Yds", 5}, {"Avg", 5}, {"10+", 4}, {"1st", 4}, {"Lg", 3}, {"TD", 3}}),
           Rushing},
          {4200, 10,
           AtTab("Receiving", 10) + Headings({{"Rec", 4},
                                              {"Drp", 4},
                                              {"Yds", 5},
                                              {"Avg", 5},
                                              {"25+", 4},
                                              {"1st", 4},
                                              {"Lg", 3},
                                              {"TD", 3}}),
           Receiving},
          {8300, 13,
           AtTab("Passing", 13) + Headings({{"Att", 3},
                                            {"Cmp", 4},
                                            {"Pct", 6},
                                            {"Yds", 5},
                                            {"Y/C", 5},
                                            {"Lg", 4},
                                            {"Bad", 4},
                                            {"25+", 4},
                                            {"Int", 4},
                                            {"Int%", 6},
                                            {"Sckd", 5},
                                            {"TD", 4},
                                            {"TD%", 6},
                                            {"Rate", 6}}),
           Passing},
          {1500, 11, AtTab("Fumbles", 11) + Headings({{"Fm", 2}}), OwnFumbles},
      };
    case kCardReturns:
      return {
          {4000, 14,
           AtTab("Kick Returns", 14) + Headings({{"Ret", 3}, {"Yds", 6}, {"Avg", 6}, {"Lg", 4}, {"TD", 3}}),
           KickReturns},
          {4200, 14,
           AtTab("Punt Returns", 14) +
               Headings({{"Ret", 3}, {"FC", 3}, {"Yds", 6}, {"Avg", 5}, {"Lg", 4}, {"TD", 3}}),
           PuntReturns},
      };
    case kCardKicking:
      return {{7200, 14,
               AtTab("Kicking", 14) + Headings({{"XPA", 3},
                                                {"XPM", 4},
                                                {"Pct", 6},
                                                {"FGA", 5},
                                                {"FGM", 4},
                                                {"Pct", 6},
                                                {"40+%", 7},
                                                {"50+%", 6},
                                                {"Lg", 5},
                                                {"Pts", 6}}),
               Kicking}};
    case kCardPunting:
      return {{6800, 14,
               AtTab("Punting", 14) + Headings({{"No", 4},
                                                {"Yds", 7},
                                                {"Lg", 4},
                                                {"TB", 3},
                                                {"Blk", 4},
                                                {"I20", 4},
                                                {"Ret", 6},
                                                {"RYds", 5},
                                                {"Gross", 7},
                                                {"Net", 8}}),
               Punting}};
    case kCardDefense:
      return {
          {6000, 12,
           AtTab("Tackling", 12) +
               Headings({{"Tkl", 5}, {"Sacks", 7}, {"Deflect", 11}, {"Hurries", 10}, {"Stuffs", 9}}),
           Tackling},
          {3600, 15,
           AtTab("Interceptions", 15) + Headings({{"No", 2}, {"Yds", 4}, {"Avg", 5}, {"Lg", 4}, {"TD", 3}}),
           Interceptions},
          {3300, 12, AtTab("Fumbles", 12) + "Fm Rec Forced TD", DefenseFumbles},
      };
    // The play analysis page ends here too, because CardAnalysisGrids builds it; for such a page
    // CardStatGrids returns an empty list.
    default:
      return {};
  }
}

// Places 1..75 belong to the team. This turns away both 0, when no player is chosen, and
// kOutsidePlayer, which is 76.
bool InRoster(long player) {
  return player >= 1 && player <= 75;
}

}  // namespace

// The last argument of PlayerStats picks the set: 1 real life, 2 the computer season, 3 the game
// being played.
std::vector<CardGrid> CardStatGrids(long page, long player, long slot) {
  const auto& s = State();
  // Read once before the loop, so all grids of a page agree in height: four lines during a game,
  // three otherwise, heading included.
  const bool in_game = s.game.GameInProgress == "Y";
  std::vector<CardGrid> grids;
  for (const StatTable& t : Tables(page)) {
    CardGrid g{t.first_col_width, {t.heading}};
    g.lines.push_back(AtTab(kRealLifeSetName, t.tab) + t.fields(s.slots.PlayerStats(player, slot, 1)));
    g.lines.push_back(AtTab(kComputerSetName, t.tab) + t.fields(s.slots.PlayerStats(player, slot, 2)));
    if (in_game)
      g.lines.push_back(AtTab(kGameSetName, t.tab) + t.fields(s.slots.PlayerStats(player, slot, 3)));
    grids.push_back(std::move(g));
  }
  return grids;
}

// Everything comes from set 2. Record A holds the passing by kind of call, record B the rushing
// and receiving. The total rows are taken from the season record and not added up from the rows
// above, with one exception, the gaining runs.
std::vector<CardGrid> CardAnalysisGrids(long player, long slot) {
  const auto& st = State().slots;
  const PlayerAnalysisARecord& a = st.PlayerAnalysisA(player, slot, 2);
  const PlayerAnalysisBRecord& b = st.PlayerAnalysisB(player, slot, 2);
  const PlayerStatsRecord& season = st.PlayerStats(player, slot, 2);
  // Sized to three at once because rushing, receiving and passing below are references into this
  // vector; adding elements later could move it and leave them dangling.
  std::vector<CardGrid> grids(3);

  // Shared by the kind rows and the total row so that both use the same columns. Gain% is the
  // share of runs that gained: 24 of 40 shows 60.0.
  const auto run = [](long att, long yards, long gains, long tds) {
    return F(att, "##0", 3) + Yards(yards, 5) + F(Avg(yards, att), "##0.0", 6) +
           F(Percent(gains, att), "##0.0", 7) + F(tds, "#0", 4);
  };
  CardGrid& rushing = grids[0];
  rushing.first_col_width = 4000;
  rushing.lines.push_back(AtTab("Rushing", kAnalysisTab) +
                          Headings({{"Att", 3}, {"Yds", 5}, {"Avg", 6}, {"Gain%", 7}, {"TD", 4}}));
  // Summed in the loop over kinds 1..6. With gains of 10, 5, 5, 20, 10 and 4, and 3 more under
  // "Misc", the total row works with 54, not 57.
  long gains = 0;
  for (long k = 1; k <= 7; ++k) {
    rushing.lines.push_back(AtTab(kRunKinds[k], kAnalysisTab) + run(b.RushesByCall[k], b.RushYardsByCall[k],
                                                                    b.GainingRunsByCall[k],
                                                                    b.RushTouchdownsByCall[k]));
    // Other runs (quarterback runs instead of a pass) are not counted among the season's gains.
    if (k <= 6) gains += b.GainingRunsByCall[k];
  }
  rushing.lines.push_back(AtTab(kTotalLabel, kAnalysisTab) +
                          run(season.RushAttempts, season.RushYards, gains, season.RushTouchdowns));

  // The percentage is catches per target while the average is yards per catch: 60 targets, 40
  // catches and 520 yards give 66.7 and 13.0.
  const auto catches = [](long targets, long rec, long yards, long tds) {
    return F(targets, "##0", 3) + F(rec, "##0", 4) + F(Percent(rec, targets), "##0.0", 6) + Yards(yards, 5) +
           F(Avg(yards, rec), "##0.0", 6) + F(tds, "#0", 4);
  };
  CardGrid& receiving = grids[1];
  receiving.first_col_width = 4150;
  receiving.lines.push_back(
      AtTab("Receiving", kAnalysisTab) +
      Headings({{"Trg", 3}, {"Rec", 4}, {"Pct", 6}, {"Yds", 5}, {"Avg", 6}, {"TD", 4}}));
  for (long k = 1; k <= 8; ++k)
    receiving.lines.push_back(AtTab(kPassKinds[k], kAnalysisTab) +
                              catches(b.TargetsByCall[k], b.ReceptionsByCall[k], b.ReceivingYardsByCall[k],
                                      b.ReceivingTouchdownsByCall[k]));
  // Third-down and fourth-quarter passes are booked twice, so the total is the season's.
  receiving.lines.push_back(AtTab(kTotalLabel, kAnalysisTab) + catches(season.PassTargets, season.Receptions,
                                                                       season.ReceivingYards,
                                                                       season.ReceivingTouchdowns));

  // The rating is computed from the five plain counts, because a kind of call has no whole
  // statistics record to hand to PasserRatingOf as the offense page does.
  const auto passes = [](long att, long comp, long yards, long tds, long ints) {
    return F(att, "##0", 3) + F(comp, "##0", 4) + F(Percent(comp, att), "##0.0", 6) + Yards(yards, 5) +
           F(tds, "#0", 4) + F(Percent(tds, att), "##0.0", 6) + F(ints, "#0", 4) +
           F(Percent(ints, att), "##0.0", 6) + F(GamePasserRating(att, comp, yards, tds, ints), "##0.0", 6);
  };
  CardGrid& passing = grids[2];
  passing.first_col_width = 7100;
  passing.lines.push_back(AtTab("Passing", kAnalysisTab) + Headings({{"Att", 3},
                                                                     {"Cmp", 4},
                                                                     {"Pct", 6},
                                                                     {"Yds", 5},
                                                                     {"TD", 4},
                                                                     {"TD%", 6},
                                                                     {"Int", 4},
                                                                     {"Int%", 6},
                                                                     {"Rate", 6}}));
  for (long k = 1; k <= 8; ++k)
    passing.lines.push_back(AtTab(kPassKinds[k], kAnalysisTab) +
                            passes(a.PassAttemptsByCall[k], a.CompletionsByCall[k], a.PassYardsByCall[k],
                                   a.PassTouchdownsByCall[k], a.InterceptionsByCall[k]));
  // Taken from the season record for the same reason as the receiving total: adding up all eight
  // rows would count a third-down or fourth-quarter pass twice.
  passing.lines.push_back(AtTab(kTotalLabel, kAnalysisTab) +
                          passes(season.PassAttempts, season.PassCompletions, season.PassingYards,
                                 season.PassingTouchdowns, season.InterceptionsThrown));
  return grids;
}

// The first position found decides, in the order offense, defense, special teams, so a receiver
// who also returns punts opens on Offense. A special teams code other than K or P, or no code at
// all, leads to Returns.
long FirstStatPage(const PlayerBioRecord& bio) {
  if (!Code(bio.OffPositionCode).empty()) return kCardOffense;
  if (!Code(bio.DefPositionCode).empty()) return kCardDefense;
  const std::string special = Code(bio.SpecPositionCode);
  if (special == "K") return kCardKicking;
  if (special == "P") return kCardPunting;
  return kCardReturns;
}

// The result is an index into kCardLogPages: 0 Run, 1 Rec, 2 Pass, 3 Def. The roster page the card
// was opened from outranks the player's position, so a receiver listed on the QB page opens on
// Pass; the position is looked at just for the remaining pages.
long FirstLogPage(std::string_view roster_page, const PlayerBioRecord& bio) {
  const std::string page = Trim(roster_page);
  if (page == "QB") return 2;
  if (page == "Def Line" || page == "LB" || page == "DB") return 3;
  const std::string code = Code(bio.OffPositionCode);
  if (code == "WR" || code == "TE" || code == "TE-WR") return 1;
  return 0;
}

// Falls back from offense to defense to special teams code. A player without a code keeps the
// blank after his name.
std::string CardListItem(long player, long slot) {
  const auto& st = State().slots;
  const PlayerBioRecord& bio = st.PlayerBio(player, slot);
  std::string code = Code(bio.OffPositionCode);
  if (code.empty()) code = Code(bio.DefPositionCode);
  if (code.empty()) code = Code(bio.SpecPositionCode);
  return Trim(st.PlayerShortNames(player, slot)) + " " + code;
}

std::string CardPlayerName(long player, long slot) {
  const auto& st = State().slots;
  const PlayerBioRecord& bio = st.PlayerBio(player, slot);
  // Places outside the roster leave here, before uniform numbers are considered.
  if (!InRoster(player)) return Trim(bio.FullName.str());
  const std::string name =
      Trim(st.PlayerFirstNames(player, slot)) + " " + Trim(st.PlayerShortNames(player, slot));
  bool numbered = false;
  // Three players are enough to tell whether the team uses numbers; if none of them has one, no
  // name on the team gets a prefix, not even the dashes.
  for (long p = 1; p <= 3; ++p) numbered = numbered || st.PlayerBio(p, slot).UniformNumber > 0;
  if (!numbered) return name;
  const long number = bio.UniformNumber;
  // On a numbered team 12 gives "12  " before the name and 0 gives the dashes. A value above 99 is
  // not shown and the bare name is returned.
  if (number >= 1 && number <= 99) return NumText(number) + "  " + name;
  if (number == 0) return std::string(kNoNumberPrefix) + name;
  return name;
}

CardRatings CardRatingTexts(long player, long slot) {
  const auto& s = State();
  const auto& st = s.slots;
  const PlayerBioRecord& bio = st.PlayerBio(player, slot);
  const auto n = [](long x) { return NumText(x); };
  CardRatings r;
  // Joins the codes that are filled in, offense first, with one blank between them: WR and PR
  // become "WR PR".
  for (const auto* code : {&bio.OffPositionCode, &bio.DefPositionCode, &bio.SpecPositionCode}) {
    const std::string c = Code(*code);
    if (c.empty()) continue;
    if (!r.positions.empty()) r.positions += " ";
    r.positions += c;
  }
  // An outside player must not be given the slot's team, which is why TeamRec is read for roster
  // places alone. The nickname stays empty when it equals the city, so the same word does not
  // appear twice.
  if (InRoster(player)) {
    const std::string city = Trim(st.TeamRec[slot].City.str());
    const std::string nickname = Trim(st.TeamRec[slot].Nickname.str());
    r.team = city;
    if (nickname != city) r.nickname = nickname;
  } else {
    r.team = kOutsideTeamText;
  }
  // The year is stored as an offset from 1850: 149 is shown as 1999.
  r.year = "Season: " + n(st.PlayerStats(player, slot, 1).StatsYear + 1850);
  const Byte flags[4] = {0, bio.SnapperFlag, bio.HolderFlag, bio.CoverageFlag};
  // Runs from the highest mark down, so a player with all three reads "Coverage Holder Snapper". A
  // flag counts as set at exactly 1.
  for (long k = 3; k >= 1; --k) {
    if (flags[k] != 1) continue;
    if (!r.special.empty()) r.special += " ";
    r.special += kSpecialMarks[k];
  }
  r.run_block = "Run Block: " + n(bio.RunBlock);
  r.pass_block = "Pass Block: " + n(bio.PassBlock);
  const std::string style = bio.RunnerStyle.str();
  // Any style other than O or I, a blank one included, reads as "Both".
  r.style = std::string("Run Style: ") + (style == "O" ? "Out" : style == "I" ? "In" : "Both");
  r.short_yardage = "Short: " + n(bio.ShortYardage);
  r.breakaway = "Breakaway: " + n(bio.Breakaway);
  r.pressure = "QB Pressure: " + n(bio.QbPressure);
  r.audible = "QB Audible: " + n(bio.QbAudible);
  r.run_defense = "Run: " + n(bio.RunDefense);
  r.pass_defense = "Pass: " + n(bio.PassDefense);
  r.pass_rush = "Rush: " + n(bio.PassRush);
  r.total = "Total: " + n(bio.RunDefense + bio.PassDefense + bio.PassRush);
  r.durability = "Durability: " + n(bio.Durability);
  // Salaries are stored in thousands, so 850 becomes $850,000. The conversion comes before the
  // multiplication, which keeps the product out of integer range limits.
  r.salary = "Salary: $" + FormatMask(static_cast<double>(bio.Salary) * 1000, "#,##0");
  r.kick_distance = "Kick Distance: " + n(bio.KickoffAverage);
  r.kick_return_allow = "Kick Ret Allow: " + n(bio.KickoffCoverageYards);
  // Real-life games first, then those of the computer season.
  r.games = "Games: " + n(st.PlayerStats(player, slot, 1).GamesPlayed) + " / " +
            n(st.PlayerStats(player, slot, 2).GamesPlayed);
  r.age = "Age: " + n(bio.Age);
  return r;
}

// The heading, game count and grid height are filled in before the early returns, so a caller can
// lay out an empty log even when there is no roster player to show.
CardGameLog PlayerGameLog(long page, long player, long slot, long team) {
  auto& s = State();
  CardGameLog log;
  log.heading = GameLogHeader(page);
  const long kept_team = s.sel.TeamNumber;
  // LoadGameScores takes no team argument, so the wanted team is put into the shared selection for
  // this one call. The old number has to be back before anything below returns, or the other
  // screens would find a different team selected.
  s.sel.TeamNumber = team;
  const std::vector<TeamGame> games = LoadGameScores();
  s.sel.TeamNumber = kept_team;
  log.games = std::max<long>(0, s.slots.TeamGamesPlayed[slot]);
  // Two rows are added to the games, for the heading and the total. 16 games need 18 and stay at
  // the minimum of 22; 21 games need 23.
  log.rows = static_cast<int>(std::max<long>(22, log.games + 2));
  if (player < 1) return log;
  // Player 76 stands outside the team: the team's games hold nothing of him.
  if (!InRoster(player)) return log;
  const PlayerBioRecord& bio = s.slots.PlayerBio(player, slot);
  // The check value is taken from the player's record when that record belongs to the team asked
  // for; otherwise 0 is handed on.
  const long check = bio.TeamByte == team ? PlayerCheck(bio) : 0;
  // Adds a line for each game played even when its score entry or the player's line in the file
  // cannot be found. Skipping one would break the rule that game g stands in lines[g - 1].
  for (long g = 1; g <= log.games; ++g) {
    PlayerStatsRecord line;
    if (g <= static_cast<long>(games.size())) {
      const TeamGame& game = games[static_cast<std::size_t>(g - 1)];
      // The side passed on is 2 for the home team and 1 for the visitors.
      const long side = game.score.HomeTeamNumber == team ? 2 : 1;
      const auto path = ConfinedPath(LeagueFolderPath(), GameBoxFile(game.game_number));
      line = GameFilePlayerLine(path, side, player, check).value_or(PlayerStatsRecord{});
    }
    log.lines.push_back(GameLogFigures(page, line, false));
  }
  // Comes from the stored computer season and not from adding up the lines, so a game whose file
  // gives nothing does not lower the totals.
  log.season_line = GameLogFigures(page, s.slots.PlayerStats(player, slot, 2), true);
  return log;
}

}  // namespace zentor
