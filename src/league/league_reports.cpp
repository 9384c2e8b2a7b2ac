/*
 * Turns league data into text reports and fills the in-memory player database. The report builders
 * print into a ReportText and pass it to Finish, while the main menu's standings and the leaders
 * are stored as news lines in the shared state. Only ComputeStandingsOrder reads the team list
 * itself; the other builders rely on the team names already in memory and skip numbers without a
 * name. Builders that need rosters load one team after another into slot 1, which replaces the
 * team held there and moves the current selection.
 */
#include "league/league_reports.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "engine/end_of_game.h"
#include "model/arith.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/league_table_files.h"
#include "model/record_file.h"
#include "model/settings_files.h"
#include "model/team_files.h"
#include "reports/box_score.h"
#include "reports/report_file.h"
#include "reports/report_kinds.h"

namespace zentor {
namespace {

namespace st = season_total;

constexpr long kTeams = 192;
// The highest line the news arrays take; lines are stored from 1, so entry 0 stays blank.
constexpr long kNewsLines = 300;

// Games that count in the percentage: before 1972 a tie was no game.
long CountedGames(const TeamRecord& r) {
  // A record of 10-3-1 counts 13 games under a rules year of 1971 and 14 under 1972. A team with
  // nothing but ties has 0 games under the older rules, and the callers then treat it as not
  // having played.
  const long w = r.Wins, l = r.Losses, t = r.Ties;
  return State().settings.RulesYear <= 1971 ? w + l : w + l + t;
}

std::string Right(long value, std::size_t width) {
  return PadLeft(NumText(value), width);
}
// A value with one decimal, right-aligned.
std::string Tenths(double value, std::size_t width) {
  return PadLeft(FormatMask(value, "0.0"), width);
}

// Wins, losses and ties, each right-aligned in three.
std::string RecordText(long w, long l, long t) {
  return Right(w, 3) + Right(l, 3) + Right(t, 3);
}

// Every entry is cleared first, so a shorter report leaves no lines of a longer one behind. Lines
// after the 300th are dropped.
void StoreNews(Vb<std::string, 0, 300>& lines, Long& count, const std::vector<std::string>& text) {
  for (auto& line : lines) line.clear();
  count = 0;
  for (const std::string& line : text) {
    if (count == kNewsLines) break;
    lines[++count] = line;
  }
}

// The team's (or its opponents') season figures that the leaders rank.
struct LeaderFigures {
  std::string city;  // the record's 15 characters
  double points = 0, run = 0, pass = 0, total = 0, per_play = 0;
  long turnovers = 0;
};

// Makes one row for each named team that has played. For the defense, each figure is what the
// opponents did against the team.
std::vector<LeaderFigures> LeaderTable(bool defense) {
  const auto& s = State();
  std::vector<LeaderFigures> table;
  RecordFile teams(LeagueFile(kTeamsFile), kTeamRecordLength, false);
  for (long team = 1; team <= kTeams; ++team) {
    if (s.tables.TeamNames[team].empty()) continue;
    const TeamRecord r = teams.Read<TeamRecord>(team);
    // Ties count here in every rules year, unlike in CountedGames.
    const long games = long{r.Wins} + r.Losses + r.Ties;
    if (games == 0) continue;
    const auto& t = r.SeasonTotals;
    const long points = defense ? t[st::kPointsAgainst] : t[st::kPointsFor];
    const long rushes = defense ? t[st::kOppRushAttempts] : t[st::kOwnRushAttempts];
    const long rush_yards = defense ? t[st::kOppRushYards] : t[st::kOwnRushYards];
    const long passes = defense ? t[st::kOppPassAttempts] : t[st::kOwnPassAttempts];
    const long pass_yards = defense ? t[st::kOppPassYards] : t[st::kOwnPassYards];
    const long sacked = defense ? t[st::kOppTimesSacked] : t[st::kOwnTimesSacked];
    const long sack_yards = defense ? t[st::kOppSackYardsLost] : t[st::kOwnSackYardsLost];
    LeaderFigures f;
    f.city = r.City.padded();
    // Sacks count as plays and their yards come off the passing. 1,800 rushing yards, 3,000
    // passing yards and 200 lost, on 400 rushes, 480 passes and 20 sacks, make 4,600 yards in 900
    // plays, or 5.1 a play. Without plays the figure stays 0.
    const long plays = rushes + passes + sacked;
    const double total = static_cast<double>(rush_yards) + pass_yards - sack_yards;
    if (plays > 0) f.per_play = total / plays;
    f.total = total / games;
    f.points = static_cast<double>(points) / games;
    f.run = static_cast<double>(rush_yards) / games;
    f.pass = static_cast<double>(pass_yards - sack_yards) / games;
    // A season total, while points and yards are per game.
    f.turnovers = defense ? t[st::kOppTurnovers] : t[st::kOwnTurnovers];
    table.push_back(f);
  }
  return table;
}

// A missing team, or one whose yards are not above zero, gives an empty line, so the table keeps
// its length. The total is held to 999.0, the largest figure of that form that fits the five
// columns.
std::string LeaderRow(long rank, const LeaderFigures* f) {
  if (f == nullptr || !(f->total > 0)) return "";
  return PadLeft(NumText(rank), 3) + " " + f->city + Tenths(f->points, 5) + "  " + Tenths(f->run, 5) + "  " +
         Tenths(f->pass, 5) + "  " + Tenths(std::min(f->total, 999.0), 5) + " " + Right(f->turnovers, 4) +
         " " + Tenths(f->per_play, 5);
}

// Sorts in place with the exchange sort of the league's lists: every pair compared, swapped
// when the later one ranks higher; equal keys are never swapped.
template <class T, class Key>
void ExchangeSort(std::vector<T>& items, Key key) {
  // The order is descending. A swap with a distant item can still change the order of equals
  // around it: A 50, B 50 and C 60 come out as C, B, A. Putting a stable sort in its place would
  // therefore change how ties are listed.
  for (std::size_t i = 0; i < items.size(); ++i)
    for (std::size_t j = i + 1; j < items.size(); ++j)
      if (key(items[i]) < key(items[j])) std::swap(items[i], items[j]);
}

// The place of the next 14-column print zone after the given length of a line.
long NextPrintZone(std::size_t length) {
  // Zones start at columns 1, 15, 29 and so on. A length of 21 gives 21 / 14 + 1 = 2 and so column
  // 29; a length of exactly 28 moves on to column 43.
  return static_cast<long>(length / 14 + 1) * 14 + 1;
}

// The number a text starts with, as the directory reads a phone number.
long LeadingValue(const std::string& text) {
  // strtol stops at the first character that is no digit and gives 0 when the text does not begin
  // with a number: "555-0100" reads as 555, "(555)" as 0.
  return std::strtol(Trim(text).c_str(), nullptr, 10);
}

// The common end of the reports: the same lines go to the report file and back to the caller.
std::vector<std::string> Finish(ReportText& out) {
  std::vector<std::string> lines = out.TakeLines();
  WriteReportFile(lines);
  return lines;
}

// Loads every named team into slot 1 in turn.
template <class Visit>
void ForEachLoadedTeam(Visit visit) {
  auto& s = State();
  for (long team = 1; team <= kTeams; ++team) {
    if (s.tables.TeamNames[team].empty()) continue;
    // LoadTeam takes its slot and team from the shared selection, so both are set before each
    // call. Neither is put back afterwards: when the loop ends, the selection names the last team
    // loaded, so a caller must not count on a team that was in slot 1 before.
    s.sel.TeamSlot = 1;
    s.sel.TeamNumber = team;
    LoadTeam();
    visit(team);
  }
}

// Fills the next database entry, with `cap` as the highest entry it may take.
void AddDatabaseEntry(long cap, const PlayerBioRecord& bio, const PlayerStatsRecord& real,
                      const PlayerStatsRecord& season, std::string_view abbreviation) {
  auto& large = State().large;
  // At the cap the count stops rising and each further player takes the last entry: with a cap of
  // 7500, the 7501st player overwrites entry 7500.
  large.DatabaseCount = std::min<Long>(large.DatabaseCount + 1, static_cast<Long>(cap));
  const long n = large.DatabaseCount;
  large.DatabaseBios[n] = bio;
  // The second index tells the two sets of statistics apart: 1 for the real record, 2 for the
  // season.
  large.DatabaseStats(n, 1) = real;
  large.DatabaseStats(n, 2) = season;
  large.EntryTeamAbbrevs[n] = abbreviation;
}

}  // namespace

StandingsOrder ComputeStandingsOrder() {
  auto& s = State();
  // Read again here, so the standings do not depend on what an earlier step left in the table.
  LoadTeamList();
  StandingsOrder o;
  RecordFile teams(LeagueFile(kTeamsFile), kTeamRecordLength, false);
  std::vector<long> positions;
  for (long team = 1; team <= kTeams; ++team) {
    positions.push_back(team);
    if (s.tables.TeamNames[team].empty()) {
      // Lower than the key of any named team, which is 0 or more, so numbers without a team sort
      // to the end.
      o.key[team] = -99;
      continue;
    }
    const TeamRecord& r = o.record[team] = teams.Read<TeamRecord>(team);
    const long games = CountedGames(r);
    const double wins = r.Wins;
    if (games == 0) {
      // Just above 0, the key of a team that has played without a win or a tie that counts, so a
      // team yet to play is listed ahead of it.
      o.key[team] = 0.001;
    } else if (s.settings.RulesYear <= 1971) {
      o.key[team] = 1000.0 * wins / games + wins;
    } else {
      // The percentage carries most of the weight and the wins separate equals: 10-4-0 gives 714.3
      // + 10 = 724.3, while 9-3-2 has the same percentage and gives 714.3 + 9 = 723.3.
      o.key[team] = 1000.0 * (wins + 0.5 * r.Ties) / games + wins;
    }
    o.division[team] = DivisionOfTeam(team);
    // Only named teams are counted, so a count of 0 tells the reports to leave the division out.
    ++o.division_teams[o.division[team]];
  }
  // Each position moves in front of the first earlier one with a lower key: a stable order.
  std::stable_sort(positions.begin(), positions.end(), [&](long a, long b) { return o.key[a] > o.key[b]; });
  for (long p = 1; p <= kTeams; ++p) o.team[p] = positions[p - 1];
  return o;
}

void BuildMainMenuStandings() {
  auto& s = State();
  const StandingsOrder o = ComputeStandingsOrder();
  ReportText out;
  for (long d : kStandingsDivisionOrder) {
    if (o.division_teams[d] == 0) continue;
    out.Line();
    out.Print(" " + s.tables.DivisionNames[d].substr(0, 10)).Tab(14).Print(" W  L  T Pts Opp").EndLine();
    for (long p = 1; p <= kTeams; ++p) {
      const long team = o.team[p];
      if (o.division[team] != d) continue;
      const TeamRecord& r = o.record[team];
      // Names are cut to 12 characters so that the record can start at column 13.
      out.Print(s.tables.TeamNames[team].substr(0, 12)).Tab(13).Print(RecordText(r.Wins, r.Losses, r.Ties));
      out.Right(NumText(r.SeasonTotals[st::kPointsFor]), 4)
          .Right(NumText(r.SeasonTotals[st::kPointsAgainst]), 4);
      out.EndLine();
    }
  }
  const std::vector<std::string> lines = out.TakeLines();
  WriteReportFile(lines);
  StoreNews(s.rep.StandingsNewsLines, s.rep.StandingsNewsCount, lines);
}

void BuildLeaders() {
  auto& s = State();
  const long sort = s.settings.PrefsRec.OpeningLeaderSort;
  auto key = [sort](const LeaderFigures& f) {
    // A setting of 1 ranks by total yards per game, 2 by points per game, and any other value by
    // yards per play.
    return sort == 1 ? f.total : sort == 2 ? f.points : f.per_play;
  };
  std::vector<std::string> lines;
  for (int side = 0; side < 2; ++side) {
    const bool defense = side == 1;
    std::vector<LeaderFigures> table = LeaderTable(defense);
    std::stable_sort(table.begin(), table.end(), [&](const LeaderFigures& a, const LeaderFigures& b) {
      // The defense lists the lowest figure first, because its figures are what the team gave up.
      return defense ? key(a) < key(b) : key(a) > key(b);
    });
    if (defense) lines.emplace_back();
    lines.push_back(std::string(defense ? "    Defense          " : "    Offense          ") +
                    "Pts    Run   Pass  Total   To  Play");
    // Each side has ten lines, blank when there are fewer teams. With two headings and the gap
    // between them, the news is 23 lines long whatever the size of the league.
    for (long rank = 1; rank <= 10; ++rank) {
      const auto i = static_cast<std::size_t>(rank - 1);
      lines.push_back(LeaderRow(rank, i < table.size() ? &table[i] : nullptr));
    }
  }
  StoreNews(s.rep.LeaderNewsLines, s.rep.LeaderNewsCount, lines);
}

std::vector<std::string> BuildStandings() {
  auto& s = State();
  const StandingsOrder o = ComputeStandingsOrder();
  Vb<TeamMiscRecord, 0, 192> misc;
  RecordFile misc_file(LeagueFile(kTeamMiscFile), kTeamMiscRecordLength, false);
  // One team with internet games gives every row and heading the extra column, so this has to be
  // settled before the first heading is printed.
  bool internet = false;
  for (long team = 1; team <= kTeams; ++team) {
    if (s.tables.TeamNames[team].empty()) continue;
    TeamMiscRecord& m = misc[team] = misc_file.Read<TeamMiscRecord>(team);
    // Internet counts out of all reason are taken for none.
    if (m.NetTies > 10 || m.NetLosses > 20 || m.NetWins > 20) m.NetWins = m.NetLosses = m.NetTies = 0;
    if (m.NetWins + m.NetLosses + m.NetTies > 0) internet = true;
  }

  ReportText out;
  out.Line(s.settings.LeagueName + " Standings");
  out.Line();
  for (long d : kStandingsDivisionOrder) {
    if (o.division_teams[d] == 0) continue;
    out.Line();
    out.Print(" " + s.tables.DivisionNames[d]).Tab(19);
    out.Print(" W  L  T   Pct   Pts   Ave   Opp   Ave  Diff    Home    Division Conference");
    if (internet) out.Print(" Internet");
    out.EndLine();
    for (long p = 1; p <= kTeams; ++p) {
      const long team = o.team[p];
      if (o.division[team] != d) continue;
      const TeamRecord& r = o.record[team];
      // A copy, so the corrections below touch only the row being printed.
      TeamMiscRecord m = misc[team];
      const long games = CountedGames(r);
      const long points_for = r.SeasonTotals[st::kPointsFor];
      const long points_against = r.SeasonTotals[st::kPointsAgainst];
      double pct = 0, for_avg = 0, against_avg = 0;
      if (games > 0) {
        // Under the older rules a tie is left out of both halves of the fraction; later it counts
        // as half a win. A 9-3-2 team gets .750 in 1971 and .714 in 1972. Without counted games
        // the percentage and the averages stay 0.
        pct = (s.settings.RulesYear <= 1971 ? r.Wins : r.Wins + 0.5 * r.Ties) / games;
        for_avg = static_cast<double>(points_for) / games;
        against_avg = static_cast<double>(points_against) / games;
      }
      // A split count above the season's count of its kind is taken for none.
      auto within = [](Byte& count, Byte season) {
        if (count > season) count = 0;
      };
      // With 9 wins in the season, a stored count of 12 conference wins prints as 0. The home and
      // division counts are not tested and print as stored.
      within(m.ConferenceWins, r.Wins);
      within(m.ConferenceLosses, r.Losses);
      within(m.ConferenceTies, r.Ties);
      within(m.NetWins, r.Wins);
      within(m.NetLosses, r.Losses);
      within(m.NetTies, r.Ties);
      out.Print(s.tables.TeamNames[team]).Tab(18).Print(RecordText(r.Wins, r.Losses, r.Ties));
      out.Right(FormatMask(pct, "#.000"), 6).Right(NumText(points_for), 6).Print(Tenths(for_avg, 6));
      out.Right(NumText(points_against), 6)
          .Print(Tenths(against_avg, 6))
          .Print(Tenths(for_avg - against_avg, 6));
      out.Print(" " + RecordText(m.HomeWins, m.HomeLosses, m.HomeTies));
      out.Print(" " + RecordText(m.DivisionWins, m.DivisionLosses, m.DivisionTies));
      out.Print(" " + RecordText(m.ConferenceWins, m.ConferenceLosses, m.ConferenceTies));
      if (internet) out.Print(" " + RecordText(m.NetWins, m.NetLosses, m.NetTies));
      out.EndLine();
    }
  }
  s.play.ReportKind = std::string(kStandingsReportKind);
  return Finish(out);
}

std::vector<std::string> BuildRecords() {
  // The index is the record number, so the order has to match the record book: entry i names both
  // the game record and the season record of that kind. Entry 0 is not printed.
  static constexpr const char* kCategories[64] = {"",
                                                  "Rushing Att",
                                                  "Rushing Yds",
                                                  "Rushing TDs",
                                                  "Rushing Lg",
                                                  "Rushing 10+",
                                                  "Rushing FDs",
                                                  "Fumbles",
                                                  "Fumble Rec",
                                                  "Fumble TD",
                                                  "Total Off",
                                                  "Total Ret",
                                                  "Touchdowns",
                                                  "Kicker Pts",
                                                  "Receptions",
                                                  "Rec Yards",
                                                  "Rec Long",
                                                  "Rec TDs",
                                                  "Rec 25+",
                                                  "Rec FDs",
                                                  "Drops",
                                                  "Catch Att",
                                                  "Receiving RAC",
                                                  "Off Mistakes",
                                                  "Pass Att",
                                                  "Pass Comp",
                                                  "Pass Yds",
                                                  "Pass Int",
                                                  "Pass Long",
                                                  "Pass TD",
                                                  "Pass Sacks",
                                                  "Bad Throws",
                                                  "Punt Ret",
                                                  "Punt Ret Yds",
                                                  "Fair Catches",
                                                  "Punt Ret Lg",
                                                  "Punt Ret TD",
                                                  "Kick Returns",
                                                  "Kick Ret Yds",
                                                  "Kick Ret Lg",
                                                  "Kick Ret TD",
                                                  "XP Att",
                                                  "XP Made",
                                                  "FG Att",
                                                  "FG Made",
                                                  "FG Long",
                                                  "FG 40+",
                                                  "FG 50+",
                                                  "Ints",
                                                  "Int Ret Yds",
                                                  "Int Lg",
                                                  "Int TDs",
                                                  "Tackles",
                                                  "Sacks",
                                                  "Sack Yds",
                                                  "Stuffs",
                                                  "Stuff Yds",
                                                  "Pass Defensed",
                                                  "Hurries",
                                                  "Safeties",
                                                  "Punts",
                                                  "Punt Yards",
                                                  "Punts Bk",
                                                  "Punt Lg"};
  // Record numbers after which a blank line closes a group: 1 to 6 are the rushing lines, 7 to 9
  // the fumbles, and so on to the last row, 63.
  static constexpr long kGroupEnds[] = {6, 9, 13, 22, 31, 36, 40, 47, 51, 59, 63};
  LoadRecords();
  const auto& book = State().tables.LeagueRecords;
  ReportText out;
  out.Tab(20).Print("League Records").EndLine();
  out.Line();
  out.Tab(13).Print("Game").Tab(61).Print("Season" + std::string(15, ' ')).EndLine();
  for (long i = 1; i <= 63; ++i) {
    const RecordBookEntry& game = book[i];
    // Season records sit 100 places after the game records of the same kind: 1 to 63 are for a
    // game, 101 to 163 for a season.
    const RecordBookEntry& season = book[100 + i];
    out.Print(kCategories[i])
        .Tab(15)
        .Print(game.RecordHolder.padded() + " " + game.TeamAbbreviation.padded());
    out.Tab(29).Right(NumText(game.RecordValue), 5).Print(" ");
    out.Tab(35).Print(game.RecordDate.str() + " ");
    out.Tab(49).Print(season.RecordHolder.padded() + " " + season.TeamAbbreviation.padded());
    out.Tab(63).Right(NumText(season.RecordValue), 5);
    out.Tab(70).Print(season.RecordDate.str()).EndLine();
    if (std::find(std::begin(kGroupEnds), std::end(kGroupEnds), i) != std::end(kGroupEnds)) out.Line();
  }
  return Finish(out);
}

std::vector<std::string> BuildPowerRankings() {
  const auto& s = State();
  struct Rank {
    long team;
    double rating;
    std::string record;
  };
  std::vector<Rank> ranks;
  RecordFile teams(LeagueFile(kTeamsFile), kTeamRecordLength, false);
  for (long team = 1; team <= kTeams; ++team) {
    if (s.tables.TeamNames[team].empty()) continue;
    const TeamRecord r = teams.Read<TeamRecord>(team);
    const long games = long{r.Wins} + r.Losses + r.Ties;
    // A team without games keeps a rating of 0 and a blank record, far below the 50 that an even
    // point margin gives.
    Rank k{team, 0, ""};
    if (games > 0) {
      const long margin = long{r.SeasonTotals[st::kPointsFor]} - r.SeasonTotals[st::kPointsAgainst];
      // Starts from 50 and adds the point margin per game divided by 2.5. The extra quarter game
      // holds back short seasons: a margin of 7 after one game gives 52.2, while 70 after ten
      // games gives 52.7, though both are 7 points a game.
      k.rating = 50 + (margin / (games + 0.25)) / 2.5;
      // College teams are moved by their level: 8 changes nothing, 10 adds 4 and 5 takes away 6.
      if (r.TeamType == "C") k.rating += 2.0 * r.CollegeLevel - 16;
      k.record = (r.Wins < 10 ? " " : "") + NumText(r.Wins) + "-" + NumText(r.Losses) +
                 (r.Ties > 0 ? "-" + NumText(r.Ties) : "  ");
    }
    ranks.push_back(k);
  }
  ExchangeSort(ranks, [](const Rank& k) { return k.rating; });
  ReportText out;
  out.Line("Power Rankings");
  out.Line();
  long n = 0;
  for (const Rank& k : ranks) {
    out.Right(NumText(++n), 3).Print(" " + s.tables.TeamNames[k.team] + " ").Tab(20).Print(k.record);
    out.Tab(27).Right(FormatMask(k.rating, "##0.0"), 6).Print(" ").EndLine();
  }
  return Finish(out);
}

std::vector<std::string> BuildInjuryReport() {
  auto& s = State();
  ReportText out;
  out.Line("Injury Report");
  out.Line();
  ForEachLoadedTeam([&](long team) {
    for (long p = 1; p <= s.slots.RosterSize[1]; ++p) {
      const PlayerBioRecord& bio = s.slots.PlayerBio(p, 1);
      // A roster place can carry another team's number, so the byte is compared with the team just
      // loaded; a player with no injury games left is not listed.
      if (bio.TeamByte != team || bio.InjuryGames == 0) continue;
      std::string line = bio.ShortName.str() + " " + s.slots.TeamRec[1].Abbreviation.str();
      line = PadRight(line, 19) + Str(static_cast<long>(bio.InjuryGames));
      // The print zone is a column counted from 1, hence the 1 taken off for the padding: a line
      // of 21 characters is filled to 28, and the text goes on at column 29.
      line = PadRight(line, static_cast<std::size_t>(NextPrintZone(line.size()) - 1)) + " game(s)";
      out.Line(line);
    }
  });
  return Finish(out);
}

std::vector<std::string> BuildSalaryCapReport() {
  auto& s = State();
  // With the salary cap switched off the result is empty and no report file is written.
  if (s.settings.SalaryCapSwitch != "YES") return {};
  std::vector<std::pair<long, long>> payrolls;  // team, payroll in thousands
  // Every team number gets a pair, named or not, so that team - 1 finds it in the visit below.
  // This holds only until the sort; numbers without a name keep 0 and are left out when printing.
  for (long team = 1; team <= kTeams; ++team) payrolls.emplace_back(team, 0);
  ForEachLoadedTeam([&](long team) {
    long total = 0;
    for (long p = 1; p <= s.slots.RosterSize[1]; ++p) {
      if (s.slots.PlayerBio(p, 1).TeamByte == team) total += s.slots.PlayerBio(p, 1).Salary;
    }
    payrolls[static_cast<std::size_t>(team - 1)].second = total;
  });
  ExchangeSort(payrolls, [](const std::pair<long, long>& p) { return p.second; });
  // Amounts are kept in thousands and the last three zeros are added as text: 98500 prints as
  // 98,500,000.
  auto money = [](long thousands) { return PadLeft(FormatMask(thousands, "#,###,##0"), 6) + ",000"; };
  ReportText out;
  out.Line("League Salary Cap Report");
  out.Line();
  for (const auto& [team, payroll] : payrolls) {
    if (s.tables.TeamNames[team].empty()) continue;
    // Both amounts are in thousands. A payroll exactly at the cap gets no mark.
    out.Print(payroll > s.settings.SalaryCapAmount ? "* " : "  ").Print(s.tables.TeamNames[team]);
    out.Tab(18).Print(money(payroll)).EndLine();
  }
  out.Line();
  out.Line("Salary Cap:" + money(s.settings.SalaryCapAmount));
  out.Line();
  out.Line("* Over salary cap");
  return Finish(out);
}

std::vector<std::string> BuildLeagueDirectory() {
  auto& s = State();
  ReportText out;
  out.Line("League Directory");
  out.Line();
  out.Line();
  ForEachLoadedTeam([&](long) {
    const TeamRecord& r = s.slots.TeamRec[1];
    out.Line(r.NetCoachName.str());
    out.Line(r.AddressStreet.str());
    std::string city = r.AddressCity.str() + " " + r.AddressState.str() + " ";
    // A zip code and a phone number each bring an extra blank line, so an entry takes from six to
    // eight lines.
    const bool zip = !Trim(r.AddressZip.str()).empty();
    out.Line(zip ? city + r.AddressZip.str() : city);
    if (zip) out.Line();
    out.Line("Email: " + r.Email.str());
    // A phone number counts as present only when its text starts with a number above 0.
    const bool phone = LeadingValue(r.Phone.str()) > 0;
    out.Line(phone ? "Phone: " + r.Phone.str() : "Phone:");
    out.Line();
    if (phone) out.Line();
  });
  return Finish(out);
}

void LoadPlayerDatabase() {
  auto& s = State();
  RecordFile teams(LeagueFile(kTeamsFile), kTeamRecordLength, false);
  bool old_format = false;
  // Looks at one number in eight, 1, 9, 17 and so on to 185. A single named team among them with
  // another format year has the whole league converted.
  for (long team = 1; team <= 185; team += 8) {
    if (!s.tables.TeamNames[team].empty() && teams.Read<TeamRecord>(team).FormatYear != 2004)
      old_format = true;
  }
  if (old_format) {
    // The reading below expects seven records per player, so each named team is loaded and saved
    // again first. This goes through slot 1 and replaces the team held there.
    ForEachLoadedTeam([](long) { SaveTeam(); });
  }

  auto& large = s.large;
  large.DatabaseCount = 0;
  // Clears past the highest entry that can be filled, 7500, so no player of an earlier load
  // remains behind a smaller league.
  for (long n = 0; n <= 8000; ++n) {
    large.DatabaseBios[n] = {};
    large.DatabaseStats(n, 1) = {};
    large.DatabaseStats(n, 2) = {};
  }
  // Of a player's seven records only the first three are needed: biography, real statistics and
  // season statistics. Player 3 starts at record 15.
  auto read_block = [](RecordFile& file, long k, PlayerBioRecord& bio, PlayerStatsRecord& real,
                       PlayerStatsRecord& season) {
    file.Read(7 * (k - 1) + 1, bio);
    file.Read(7 * (k - 1) + 2, real);
    file.Read(7 * (k - 1) + 3, season);
  };
  for (long team = 1; team <= kTeams; ++team) {
    if (s.tables.TeamNames[team].empty()) continue;
    const TeamRecord r = teams.Read<TeamRecord>(team);
    RecordFile file(PlayerFilePath(team), kPlayerRecordLength, false);
    // A named team whose player file cannot be opened adds no players, and the load goes on with
    // the next team.
    if (!file.ok()) continue;
    const long players = std::min<long>(PlayersInPlayerFile(file.ByteLength(), true), 75);
    for (long k = 1; k <= players; ++k) {
      PlayerBioRecord bio;
      PlayerStatsRecord real, season;
      read_block(file, k, bio, real, season);
      // Places whose team byte names another team or none are left out, so a player is entered
      // only under the team he belongs to.
      if (bio.TeamByte == team) AddDatabaseEntry(7500, bio, real, season, r.Abbreviation.str());
    }
  }
  RecordFile agents(LeagueFile(kAgentsFile), kPlayerRecordLength, false);
  if (agents.ok()) {
    // A player takes 700 bytes, seven records of 100; adding a half before the cut rounds to the
    // nearest whole player.
    const long count = Int(static_cast<double>(agents.ByteLength()) / 700 + 0.5);
    for (long k = 1; k <= count; ++k) {
      PlayerBioRecord bio;
      PlayerStatsRecord real, season;
      read_block(agents, k, bio, real, season);
      // Free agents carry the team byte 255 and show " * " where others have a team abbreviation.
      // They follow the teams' players, since the count runs on.
      if (bio.TeamByte == 255) AddDatabaseEntry(7000, bio, real, season, " * ");
    }
  }
}

}  // namespace zentor
