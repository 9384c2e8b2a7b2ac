/*
 * Loads a league's players into one in-memory list and turns that list into a filtered table, then
 * into fixed-width text lines. ReadPlayerDatabase copies the records out of the shared league
 * state and the free-agent file, so BuildDatabaseGrid can be run again with other choices without
 * reading anything more. A player reaches the grid only after passing the position, statistic,
 * team and minimum tests, and DatabaseReport then prints the finished rows as they stand. Report
 * numbers, position items and minimum items are plain list indexes, so the switches here must stay
 * in step with the lists they belong to.
 */
#include "career/player_database.h"
#include "career/league_teams.h"

#include "career/stat_reports.h"
#include "model/arith.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/position_codes.h"
#include "model/record_file.h"
#include "model/settings_files.h"
#include "model/team_files.h"

namespace zentor {

// The index of an entry is the item number that PassesPosition switches on, so "QB" at index 4 is
// case 4 there. Inserting or moving an entry means renumbering those cases. The first entry, 0,
// and the last, 27, have no case of their own and let everybody through.
const char* const kDatabasePositionItems[kDatabasePositions] = {"All",
                                                                "Snappers",
                                                                "Holders",
                                                                "Coverage",
                                                                "QB",
                                                                "RB",
                                                                "WR",
                                                                "TE",
                                                                "G",
                                                                "T",
                                                                "C",
                                                                "Backs/Receivers",
                                                                "Offensive Line",
                                                                "Defense",
                                                                "Defensive Line",
                                                                "DT",
                                                                "DE",
                                                                "ILB",
                                                                "OLB",
                                                                "CB",
                                                                "S",
                                                                "K",
                                                                "P",
                                                                "KR",
                                                                "PR",
                                                                "Linebackers",
                                                                "Defensive Backs",
                                                                "Everyone"};

namespace {

// Compares the whole code exactly, so padding would defeat a match; callers pass text that has
// already been trimmed.
bool In(const std::string& code, std::initializer_list<const char*> codes) {
  for (const char* c : codes) {
    if (code == c) return true;
  }
  return false;
}

bool IsLineman(const std::string& off) {
  return In(off, {"G", "T", "C", "C-G", "C-T", "G-T", "OL"});
}

// Decides whether a player belongs in a report at all, before any minimum applies. Reports that
// combine several figures test their sum, so one non-zero figure is enough to be listed. A report
// number without a case accepts everybody.
bool HasStatistic(int report, const PlayerBioRecord& b, const PlayerStatsRecord& s) {
  switch (report) {
    case 0:
      // A count above 999 is handled like no rushing at all and keeps the player out of this
      // report; report 3 tests the same field only for non-zero.
      return s.RushAttempts != 0 && s.RushAttempts <= 999;
    case 1:
      return s.Receptions != 0;
    case 3:
      return s.RushAttempts != 0 || s.Receptions != 0;
    case 2:
      return s.PassAttempts != 0;
    case 5:
      return s.KickReturns != 0;
    case 4:
      return s.PuntReturns != 0;
    case 10:
      return s.Tackles + s.Sacks + s.TacklesForLoss + s.PassesDefensed + s.Hurries != 0;
    case 9:
      return s.FieldGoalsMade + s.ExtraPointsMade + s.TwoPointConversions + AllTouchdowns(s) + s.Safeties !=
             0;
    case 7:
      return s.FieldGoalAttempts + s.ExtraPointAttempts != 0;
    case 6:
      return s.Punts != 0;
    case 8:
      return s.Interceptions != 0;
    case 11:
      return b.RunDefense + b.PassDefense + b.PassRush != 0;
    case 12:
      return b.PassBlock + b.RunBlock != 0;
    default:
      return true;
  }
}

// Here `m` is the chosen position in the list from DatabaseMinimumItems, not the threshold itself.
// Each formula rebuilds the number shown at that position: item 3 of report 2 reads "150
// Attempts", and 50 * 3 gives 150. A change to a step in either function needs the same change in
// the other. Position 0 is "No Minimum" and rejects nobody, and a player exactly on the threshold
// is kept.
bool BelowMinimum(int report, int m, const PlayerBioRecord& b, const PlayerStatsRecord& s) {
  if (m <= 0) return false;
  switch (report) {
    case 2:
      return s.PassAttempts < 50 * m;
    case 0:
      return s.RushAttempts < 50 * m;
    case 1:
      return s.Receptions < 10 * m;
    case 5:
      return s.KickReturns < 10 * m;
    case 4:
      return s.PuntReturns < 10 * m;
    case 6:
      return s.Punts < 10 * m;
    case 7:
      // This list starts at 10 and rises by 5, hence the added 5: item 1 gives 10 and item 9 gives
      // 50.
      return s.FieldGoalAttempts < 5 * m + 5;
    case 8:
      return s.Interceptions < m;
    case 12:
      // Linemen must average the full minimum over their two blocking ratings, other players only
      // half of it. With m = 6 and ratings 4 and 6, the average of 5 drops a guard but keeps a
      // tight end, whose limit is 3. Dividing by 2.0 keeps the halves that integer division would
      // lose.
      return (b.RunBlock + b.PassBlock) / 2.0 < (IsLineman(Trim(b.OffPositionCode.str())) ? m : m / 2.0);
    case 11:
      return b.RunDefense + b.PassDefense + b.PassRush < m;
    case 9:
      return ScoringPoints(s, true) < 10 * m;
    default:
      return false;
  }
}

// Returns thirteen cells in the order of the thirteen overview headings in BuildDatabaseGrid,
// including the blank ninth one that separates defense from blocking. Adding or removing a cell
// here without its heading shifts the columns after it.
std::vector<std::string> OverviewCells(const PlayerBioRecord& b) {
  std::string marks;
  // The marks are joined in a fixed order, so a player with all three flags shows "HCS" and one
  // with none shows an empty cell.
  if (b.HolderFlag == 1) marks += "H";
  if (b.CoverageFlag == 1) marks += "C";
  if (b.SnapperFlag == 1) marks += "S";
  return {Trim(b.OffPositionCode.str()),
          Trim(b.DefPositionCode.str()),
          Trim(b.SpecPositionCode.str()),
          marks,
          NumText(static_cast<long>(b.RunDefense + b.PassDefense + b.PassRush)),
          NumText(static_cast<long>(b.RunDefense)),
          NumText(static_cast<long>(b.PassDefense)),
          NumText(static_cast<long>(b.PassRush)),
          "",
          Trim(FormatMask(BlockingValue(b, true), "#0.#")),
          NumText(static_cast<long>(b.RunBlock)),
          NumText(static_cast<long>(b.PassBlock)),
          NumText(static_cast<long>(b.Durability))};
}

}  // namespace

std::string DatabaseReportCaption(int report) {
  if (report == kRatingsOverview) return "Ratings";
  // The bounds test guards the array lookup below; the ratings overview was answered above because
  // its caption does not come from that table.
  if (report < 0 || report >= kRatingsOverview) return "";
  return std::string(kStatReportCaptions[report]);
}

// Combined codes satisfy each filter they cover: "G-T" passes both item 8 and item 9, and "DE-LB"
// passes the end, outside linebacker and group filters. A new code therefore has to be added to
// every list it should appear under, group items included.
bool PassesPosition(int item, const PlayerBioRecord& b) {
  const std::string off = Trim(b.OffPositionCode.str()), def = Trim(b.DefPositionCode.str()),
                    specialist = Trim(b.SpecPositionCode.str());
  switch (item) {
    case 1:
      return b.SnapperFlag == 1;
    case 2:
      return b.HolderFlag == 1;
    case 3:
      return b.CoverageFlag == 1;
    case 4:
      return In(off, {"QB", "QB-RB", "QB-WR"});
    case 5:
      return In(off, {"RB", "QB-RB", "RB-WR", "HB"});
    case 6:
      return In(off, {"WR", "RB-WR", "QB-WR", "TE-WR"});
    case 7:
      return In(off, {"TE", "TE-WR", "HB"});
    case 8:
      return In(off, {"G", "C-G", "G-T", "OL"});
    case 9:
      return In(off, {"T", "G-T", "C-T", "OL"});
    case 10:
      return In(off, {"C", "C-G", "C-T", "OL"});
    case 11:
      return In(off, {"RB", "WR", "TE", "RB-WR", "TE-WR", "QB-WR", "QB-RB"});
    case 12:
      return IsLineman(off);
    case 13:
      return !def.empty();
    case 14:
      return In(def, {"DE", "DL", "DT", "DE-LB"});
    case 15:
      return In(def, {"DT", "DL"});
    case 16:
      return In(def, {"DE", "DL", "DE-LB"});
    case 17:
      return In(def, {"ILB", "LB"});
    case 18:
      return In(def, {"OLB", "LB", "DE-LB"});
    case 19:
      return In(def, {"CB", "DB"});
    case 20:
      return In(def, {"S", "DB", LbDbPositionCode});
    case 21:
      return In(specialist, {"K", "K-P"});
    case 22:
      return In(specialist, {"P", "K-P"});
    case 23:
      return In(specialist, {"KR", "RET"});
    case 24:
      return In(specialist, {"PR", "RET"});
    case 25:
      return In(def, {"OLB", "LB", "ILB", "DE-LB", LbDbPositionCode});
    case 26:
      return In(def, {"CB", "S", "DB", LbDbPositionCode});
    // Items 0 and 27 arrive here, as does any number outside the list, and none of them filters.
    default:
      return true;
  }
}

std::vector<std::string> DatabaseMinimumItems(int report) {
  std::vector<std::string> items = {"No Minimum"};
  // Appends `count` items, the first being `from`. Because "No Minimum" holds position 0, the item
  // for step i lands at position i + 1, which is the `m` that BelowMinimum receives.
  auto add = [&](long from, long step, long count, const char* word) {
    for (long i = 0; i < count; ++i) items.push_back(NumText(from + i * step) + " " + word);
  };
  switch (report) {
    case 2:
      add(50, 50, 10, "Attempts");
      break;
    case 0:
      add(50, 50, 10, "Attempts");
      break;
    case 1:
      add(10, 10, 10, "Catches");
      break;
    case 4:
    case 5:
      add(10, 10, 10, "Returns");
      break;
    case 6:
      add(10, 10, 10, "Punts");
      break;
    case 9:
      add(10, 10, 10, "Points");
      break;
    case 7:
      add(10, 5, 9, "Attempts");
      break;
    case 12:
    case 11:
      add(1, 1, 10, "Rating");
      break;
    case 8:
      add(1, 1, 10, "Interceptions");
      break;
    // Reports without a case, such as 3, 10 and the ratings overview, offer only "No Minimum",
    // matching the default in BelowMinimum.
    default:
      break;
  }
  return items;
}

std::vector<DatabasePlayer> ReadPlayerDatabase() {
  auto& st = State();
  std::vector<DatabasePlayer> players;
  LoadTeamList();
  // The callback reads roster slot 1 and loads nothing itself, so it depends on that slot holding
  // `team` at the time of the call. The records are copied into the list because the same slot
  // serves each team in turn.
  ForEachLeagueTeam([&](long team) {
    for (long p = 1; p <= st.slots.RosterSize[1]; ++p) {
      const PlayerBioRecord& bio = st.slots.PlayerBio(p, 1);
      // Skips roster places whose record does not carry this team's number.
      if (bio.TeamByte != team) continue;
      players.push_back({bio,
                         {st.slots.PlayerStats(p, 1, 1), st.slots.PlayerStats(p, 1, 2)},
                         st.slots.TeamRec[1].Abbreviation.str()});
    }
  });
  const auto pool = ReadWholeFile(LeagueFile(kAgentsFile));
  // The pool file is a run of seven-record blocks, one block per player. Only the first three
  // records are used here: the biography and the two statistics sets.
  const std::size_t block = 7 * kPlayerRecordLength;
  // The test asks for three whole records rather than seven, so a final block cut short after its
  // statistics is still read, and an empty file gives no passes.
  for (std::size_t at = 0; at + 3 * kPlayerRecordLength <= pool.size(); at += block) {
    const auto span = std::span<const std::uint8_t>(pool);
    DatabasePlayer agent;
    agent.bio = Unpacked<PlayerBioRecord>(span.subspan(at, kPlayerRecordLength));
    // Only records marked 255 are listed as free agents; BuildDatabaseGrid later recognises them
    // by the same value.
    if (agent.bio.TeamByte != 255) continue;
    agent.sets[0] = Unpacked<PlayerStatsRecord>(span.subspan(at + kPlayerRecordLength, kPlayerRecordLength));
    agent.sets[1] =
        Unpacked<PlayerStatsRecord>(span.subspan(at + 2 * kPlayerRecordLength, kPlayerRecordLength));
    agent.team = " * ";
    players.push_back(std::move(agent));
  }
  return players;
}

// Headings and widths are pushed in pairs, and the optional columns must be added in the same
// order as the cells of each row further down: position, age, report cells, fumbles, value.
// DatabaseReport also counts on the value column being last.
DatabaseGrid BuildDatabaseGrid(const std::vector<DatabasePlayer>& players, const DatabaseChoice& c) {
  DatabaseGrid grid;
  const int report = c.report;
  const bool overview = report == kRatingsOverview;
  grid.headings = {"", DatabaseReportCaption(report), "Team"};
  grid.widths = {500, 1500, 500};  // 450 cuts the heading
  // The overview skips this column because it already shows the offensive, defensive and special
  // codes separately.
  if (c.positions && !overview) grid.headings.push_back("Pos"), grid.widths.push_back(400);
  if (c.age) grid.headings.push_back("Age"), grid.widths.push_back(400);
  const std::vector<std::string> report_headings =
      overview ? std::vector<std::string>{"Off",  "Def", "Spec", "Role", "Def",  "Run", "Pass",
                                          "Rush", "",    "Blk",  "Run",  "Pass", "Dur"}
               : StatReportHeadings(report);
  for (const auto& h : report_headings) grid.headings.push_back(h), grid.widths.push_back(500);
  // The fumbles column exists only for reports 0 to 5, whatever the choice says, and the rows test
  // this same flag so both sides agree.
  const bool fumbles = c.fumbles && report <= 5;
  if (fumbles) grid.headings.push_back("Fum"), grid.widths.push_back(500);
  if (c.value) grid.headings.push_back("Value"), grid.widths.push_back(1000);
  // Set 2 selects the second statistics record; any other value falls back to the first.
  const int k = c.set == 2 ? 1 : 0;
  long n = 0;
  for (std::size_t i = 0; i < players.size(); ++i) {
    const DatabasePlayer& p = players[i];
    const PlayerStatsRecord& s = p.sets[k];
    if (!PassesPosition(c.position, p.bio)) continue;
    if (!overview && !HasStatistic(report, p.bio, s)) continue;
    const bool agent = p.bio.TeamByte == 255;
    // The three team tests work together. Team 0 takes all rostered players and adds free agents
    // only on request, 255 takes free agents whether or not that option is set, and any other
    // number takes that team alone.
    if (c.team == 0 && agent && !c.free_agents) continue;
    if (c.team == 255 && !agent) continue;
    if (c.team != 0 && c.team != 255 && p.bio.TeamByte != c.team) continue;
    if (!overview && BelowMinimum(report, c.minimum, p.bio, s)) continue;
    // The counter rises only here, after the last filter, so the listed rows are numbered from 1
    // without gaps.
    std::vector<std::string> row = {NumText(++n), Trim(p.bio.FullName.str()), Trim(p.team)};
    if (c.positions && !overview) {
      std::string pos = Trim(p.bio.OffPositionCode.str());
      // Falls back from the offensive code to the defensive and then the special one, so a player
      // with several codes shows just the first that is filled.
      if (pos.empty()) pos = Trim(p.bio.DefPositionCode.str());
      if (pos.empty()) pos = Trim(p.bio.SpecPositionCode.str());
      row.push_back(pos);
    }
    if (c.age) row.push_back(NumText(static_cast<long>(p.bio.Age)));
    std::vector<std::string> cells =
        overview ? OverviewCells(p.bio) : StatReportCells(report, p.bio, s, true);
    // Replaces the first cell of the blocking report with a value that shows a decimal only when
    // it has one: 4 prints as "4" and 4.5 as "4.5".
    if (report == 12) {
      const double v = BlockingValue(p.bio, false);
      cells[0] = v == Int(v) ? NumText(static_cast<long>(v)) : Trim(FormatMask(v, "#0.0"));
    }
    row.insert(row.end(), cells.begin(), cells.end());
    if (fumbles) row.push_back(NumText(static_cast<long>(s.Fumbles)));
    // The appended text scales the stored figure by a thousand: 1250 becomes "1,250" and then
    // "1,250,000".
    if (c.value) row.push_back(Trim(FormatMask(p.bio.Salary, "#,##0")) + ",000");
    grid.rows.push_back(std::move(row));
    // Pushed together with the row, so entry r always names the player of row r by position in the
    // list passed in. Reordering the rows alone would break that link.
    grid.players.push_back(static_cast<long>(i));
  }
  return grid;
}

std::vector<std::string> DatabaseReport(const DatabaseGrid& grid, int report, bool value, long max_lines) {
  std::vector<std::string> lines;
  const std::size_t last = grid.headings.size();
  // `value` must match the choice the grid was built with. It widens only the last column to 12,
  // since an amount such as "1,250,000" would not fit in 5.
  auto width = [&](std::size_t c) { return value && c + 1 == last ? std::size_t{12} : std::size_t{5}; };
  // The 26 characters span the row number (3), a space, the name (17) and the team column (5).
  // That is why the headings continue from column 3 while the rows below start adding at column 2.
  std::string heading = PadRight(DatabaseReportCaption(report).substr(0, 17), 26);
  for (std::size_t c = 3; c < last; ++c) heading += PadLeft(grid.headings[c], width(c));
  lines.push_back(heading);
  long n = static_cast<long>(grid.rows.size());
  // The limit counts player rows, not the heading: 60 on a grid of 200 rows returns 61 lines. Zero
  // or a negative limit prints all rows.
  if (max_lines > 0 && max_lines < n) n = max_lines;
  for (long i = 0; i < n; ++i) {
    const auto& row = grid.rows[static_cast<std::size_t>(i)];
    std::string line = PadLeft(row[0], 3) + " " + row[1].substr(0, 17);
    // Short names are filled up to 21 characters so that the columns after them line up.
    line = PadRight(line, 21);
    for (std::size_t c = 2; c < row.size(); ++c) line += PadLeft(Trim(row[c]), width(c));
    lines.push_back(line);
  }
  return lines;
}

}  // namespace zentor
