/*
 * Turns each team of a league into seven-record player blocks, adds them to the end of one
 * program-wide file, and reads, filters, sorts and prints that file. Writing goes from the team
 * slots through an in-memory image to a single append, so teams are gathered before the file is
 * opened. Reading goes back through the same block layout into entries, which become text rows for
 * the grid and then report lines. Headings, rows and totals share column numbers: 0 to 3 are row
 * number, name, year and team, and the report's own figures start at 4.
 */
#include "career/encyclopedia.h"
#include "career/league_teams.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "career/stat_reports.h"
#include "model/arith.h"
#include "model/codec.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/passer_rating.h"
#include "model/record_file.h"
#include "model/settings_files.h"
#include "model/team_files.h"

namespace zentor {

namespace fs = std::filesystem;

namespace {

// One player-season is seven records in this order: bio, stats set 1, stats set 2, the two
// analysis records, photo, depth. ReadEncyclopedia finds records by this position, so
// AddTeamEntries must keep the order.
constexpr std::size_t kBlock = 7 * kPlayerRecordLength;

// Appends the roster of slot 1 to `image` as encyclopedia entries.
void AddTeamEntries(std::vector<std::uint8_t>& image) {
  auto& slots = State().slots;
  // Grows the image by exactly one zeroed record before packing, so the next record starts on a
  // record boundary and bytes the packing leaves alone stay zero.
  auto put = [&](const auto& record) {
    const std::size_t at = image.size();
    image.resize(at + kPlayerRecordLength, 0);
    PackInto(std::span<std::uint8_t>(image).subspan(at), record);
  };
  for (long p = 1; p <= slots.RosterSize[1]; ++p) {
    put(slots.PlayerBio(p, 1));
    put(slots.PlayerStats(p, 1, 1));
    put(slots.PlayerStats(p, 1, 2));
    // Analysis is kept for set 2 only, unlike the stats, which are kept for both sets.
    put(slots.PlayerAnalysisA(p, 1, 2));
    put(slots.PlayerAnalysisB(p, 1, 2));
    // Works on a copy, so the team name stamped into the entry does not reach the roster's own
    // photo record.
    PlayerPhotoRecord photo = slots.PlayerPhotoRec(p, 1);
    photo.TeamAbbreviation = slots.TeamRec[1].Abbreviation.str();
    put(photo);
    put(slots.PlayerDepthRec(p, 1));
  }
}

// Every team of the league folder's team list, as entries.
std::vector<std::uint8_t> LeagueEntries() {
  std::vector<std::uint8_t> image;
  // The callback ignores the team number because AddTeamEntries reads slot 1; each team has to be
  // in that slot when its turn comes.
  ForEachLeagueTeam([&](long) { AddTeamEntries(image); });
  return image;
}

// One write after the last whole or partial block, so a season lands in one piece.
bool AppendEntries(std::span<const std::uint8_t> image) {
  // Returning here also keeps a league without players from creating an empty file.
  if (image.empty()) return true;
  const fs::path path = EncyclopediaPath();
  const std::uint64_t size = FileSize(path);
  // Rounds the end of the file to a multiple of 100: 1400 bytes give 14.9 and stay 1400, while
  // 1450 give 15.4 and so start at 1500. The bytes skipped over read back as zeros.
  const std::uint64_t start = static_cast<std::uint64_t>(Int(static_cast<double>(size) / 100 + 0.9)) * 100;
  // Opened without truncation, since earlier seasons must survive the append.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT, 0644);
  if (fd < 0) return false;
  std::size_t done = 0;
  // pwrite may take fewer bytes than offered, so each pass goes on from what is already written.
  while (done < image.size()) {
    const ssize_t n =
        ::pwrite(fd, image.data() + done, image.size() - done, static_cast<off_t>(start + done));
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  ::close(fd);
  return done == image.size();
}

}  // namespace

fs::path EncyclopediaPath() {
  return ProgramFile(kEncyclopediaFile);
}

// Adding 0.9 before Int lets a cut-off block count: two and a half blocks give 3.4, hence 3
// entries.
long EncyclopediaEntries(std::uint64_t bytes) {
  return Int(static_cast<double>(bytes) / static_cast<double>(kBlock) + 0.9);
}

void CareerEnc() {
  AppendEntries(LeagueEntries());
}

void AddSeasonToEncyclopedia(const fs::path& folder) {
  // A folder without a team list holds no season; reading it would write a blank list there.
  std::error_code ec;
  if (!fs::exists(folder / kTeamListFile, ec)) return;
  auto& st = State();
  const std::string league = st.sel.LeagueFolder;
  st.sel.LeagueFolder = folder.string();
  // The team list belongs to the league folder, so it is reloaded after each switch; otherwise the
  // walk over the teams would follow the previous league's list.
  LoadTeamList();
  const auto image = LeagueEntries();
  st.sel.LeagueFolder = league;
  LoadTeamList();
  // The file lies in the program folder, so it can be written after the league folder is back in
  // place.
  AppendEntries(image);
}

void EraseEncyclopedia() {
  // With an error code given, remove does not throw, and a file that is already gone is no error.
  std::error_code ec;
  fs::remove(EncyclopediaPath(), ec);
}

std::vector<EncyclopediaEntry> ReadEncyclopedia() {
  const auto bytes = ReadWholeFile(EncyclopediaPath());
  const long count = EncyclopediaEntries(bytes.size());
  std::vector<EncyclopediaEntry> entries(static_cast<std::size_t>(count));
  // Starts from zeros and copies only bytes that exist, so a record beyond the end of a cut-off
  // file unpacks from zeros instead of reading past the buffer.
  auto record = [&](std::size_t at) {
    std::vector<std::uint8_t> r(kPlayerRecordLength, 0);
    for (std::size_t i = 0; i < kPlayerRecordLength && at + i < bytes.size(); ++i) r[i] = bytes[at + i];
    return r;
  };
  for (long i = 0; i < count; ++i) {
    const std::size_t at = static_cast<std::size_t>(i) * kBlock;
    EncyclopediaEntry& e = entries[static_cast<std::size_t>(i)];
    // Records 3, 4 and 6 of the block, the analysis and depth records, are passed over.
    e.bio = Unpacked<PlayerBioRecord>(record(at));
    e.sets[0] = Unpacked<PlayerStatsRecord>(record(at + kPlayerRecordLength));
    e.sets[1] = Unpacked<PlayerStatsRecord>(record(at + 2 * kPlayerRecordLength));
    e.photo = Unpacked<PlayerPhotoRecord>(record(at + 5 * kPlayerRecordLength));
  }
  return entries;
}

namespace {

// Text without a leading number gives 0, the same as an empty box, so callers that must tell the
// two apart also ask Blank.
double Val(const std::string& text) {
  return std::strtod(Trim(text).c_str(), nullptr);
}

bool Blank(const std::string& text) {
  return Trim(text).empty();
}

}  // namespace

EncyclopediaSearch SearchEncyclopedia(const std::vector<EncyclopediaEntry>& all, const EncyclopediaFilter& f,
                                      int set, long limit) {
  EncyclopediaSearch result;
  // Any value other than 2 selects the real-life set.
  const int k = set == 2 ? 1 : 0;
  const std::string name = ToUpper(Trim(f.name));
  const double first = Val(f.first_year), last = Val(f.last_year);
  double m[kEncyclopediaMinimums];
  for (int i = 0; i < kEncyclopediaMinimums; ++i) m[i] = Val(f.minimums[i]);
  // An empty box lets every code pass; otherwise the whole code must match, ignoring case and
  // outer spaces.
  auto code_fails = [](const std::string& box, const std::string& code) {
    return !Blank(box) && ToUpper(Trim(code)) != ToUpper(Trim(box));
  };
  for (const EncyclopediaEntry& e : all) {
    const long season = e.Season();
    // Season adds 1850 to the stored year, so a zeroed entry comes out as 1850 and is dropped
    // here.
    if (season > 2020 || season < 1918) continue;
    const PlayerBioRecord& b = e.bio;
    if (Trim(b.OffPositionCode.str()).empty() && Trim(b.DefPositionCode.str()).empty() &&
        Trim(b.SpecPositionCode.str()).empty()) {
      continue;
    }
    const PlayerStatsRecord& s = e.sets[k];
    if (m[0] > 0 && s.RushAttempts < m[0]) continue;
    // Yards can be negative, so an empty box must not act as a minimum of 0: a player with -3
    // yards passes an empty box but fails a typed 0.
    if (!Blank(f.minimums[1]) && s.RushYards < m[1]) continue;
    if (s.Receptions < m[2]) continue;
    if (!Blank(f.minimums[3]) && s.ReceivingYards < m[3]) continue;
    if (s.PassAttempts < m[4]) continue;
    if (!Blank(f.minimums[5]) && s.PassingYards < m[5]) continue;
    if (s.KickReturns < m[6] || s.PuntReturns < m[7] || s.Fumbles < m[8] || s.Punts < m[9]) continue;
    if (s.Tackles < m[10] || s.Sacks < m[11] || s.Interceptions < m[12] || s.FieldGoalsMade < m[13]) continue;
    // The defensive minimum applies to the sum of three ratings, whereas the blocking minimum
    // below applies to the average of two: a minimum of 50 needs a sum of 100, so 40 and 60 pass.
    if (b.RunDefense + b.PassDefense + b.PassRush < m[14]) continue;
    if (b.PassBlock + b.RunBlock < 2 * m[15]) continue;
    // A year of 0, which is also what an empty box gives, leaves that end of the range open.
    if (first != 0 && season < first) continue;
    if (last != 0 && season > last) continue;
    if (!name.empty()) {
      const std::string full = ToUpper(b.FullName.str()), short_name = ToUpper(Trim(b.ShortName.str()));
      // The typed name must be the beginning of either the full or the short name.
      if (full.rfind(name, 0) != 0 && short_name.rfind(name, 0) != 0) continue;
    }
    if (code_fails(f.offense, b.OffPositionCode.str()) || code_fails(f.defense, b.DefPositionCode.str()) ||
        code_fails(f.special, b.SpecPositionCode.str()) ||
        code_fails(f.team, e.photo.TeamAbbreviation.str())) {
      continue;
    }
    // Checked before adding, so exactly `limit` matches still fit and only one more discards them
    // all.
    if (static_cast<long>(result.entries.size()) >= limit) {
      result.overflow = true;
      result.entries.clear();
      return result;
    }
    result.entries.push_back(e);
  }
  return result;
}

// The order must match the cells of EncyclopediaRows. `report` indexes the captions unchecked, so
// it must be a valid report number.
std::vector<std::string> EncyclopediaHeadings(int report) {
  std::vector<std::string> headings = {"", std::string(kStatReportCaptions[report]), "Year", "Team"};
  for (auto& h : StatReportHeadings(report)) headings.push_back(h);
  return headings;
}

GridRows EncyclopediaRows(const std::vector<EncyclopediaEntry>& entries, int report, int set) {
  GridRows rows;
  rows.reserve(entries.size());
  long n = 0;
  for (const EncyclopediaEntry& e : entries) {
    std::vector<std::string> row = {NumText(++n), Trim(e.bio.FullName.str()), NumText(e.Season()),
                                    Trim(e.photo.TeamAbbreviation.str())};
    for (auto& cell : StatReportCells(report, e.bio, e.sets[set == 2 ? 1 : 0])) row.push_back(cell);
    rows.push_back(std::move(row));
  }
  return rows;
}

// Only chooses the direction; the caller has to keep `previous` between clicks for a repeated one
// to be noticed.
void SortGridRows(GridRows& rows, int column, int& previous) {
  bool ascending = column <= 1;
  if (column == previous) ascending = !ascending;
  previous = column;
  SortGridRowsBy(rows, column, ascending);
}

void SortGridRowsBy(GridRows& rows, int column, bool ascending) {
  // A row too short for the column sorts as if the cell were empty; the static string gives the
  // returned reference something lasting to refer to.
  auto cell = [column](const std::vector<std::string>& row) -> const std::string& {
    static const std::string none;
    return column < static_cast<int>(row.size()) ? row[static_cast<std::size_t>(column)] : none;
  };
  std::stable_sort(rows.begin(), rows.end(), [&](const auto& a, const auto& b) {
    // Descending order swaps the arguments rather than negating the result, so equal cells still
    // compare as equal and the stable sort keeps their order.
    return ascending ? CellLess(cell(a), cell(b)) : CellLess(cell(b), cell(a));
  });
  long n = 0;
  for (auto& row : rows) {
    if (!row.empty()) row[0] = NumText(++n);
  }
}

namespace {

// A totals line: figures right-aligned in `w` after a tab to column `t`.
struct TotalsLine {
  std::string text;
  // Add("1234", 9, 28) pads the line to 27 characters and ends the figure at column 36. Text
  // already past the tab is not cut; the figure simply follows it.
  void Add(const std::string& figure, std::size_t w, std::size_t t) {
    if (text.size() < t - 1) text = PadRight(text, t - 1);
    text += PadLeft(figure, w);
  }
};

}  // namespace

std::vector<std::string> EncyclopediaReport(int report, const std::vector<std::string>& headings,
                                            const GridRows& rows) {
  std::vector<std::string> lines;
  // Covers the row number, name and year columns, 3 + 1 + 17 + 5 = 26 characters, which is why the
  // headings continue from column 3.
  std::string heading = PadRight(std::string(kStatReportCaptions[report]).substr(0, 17), 26);
  if (report == 3) heading += " ";
  for (std::size_t c = 3; c < headings.size(); ++c) heading += PadLeft(headings[c], 5);
  lines.push_back(heading);
  for (const auto& row : rows) {
    std::string line =
        PadLeft(row.empty() ? "" : row[0], 3) + " " + (row.size() > 1 ? row[1].substr(0, 17) : "");
    line = PadRight(line, 21);
    for (std::size_t c = 2; c < row.size(); ++c) line += PadLeft(Trim(row[c]), 5);
    lines.push_back(line);
  }
  lines.push_back("");
  if (report == 8 || report > 10) return lines;

  // Column totals; the long columns keep their largest value.
  std::vector<double> c(headings.size() + 1, 0);
  // Columns listed here take the maximum, because adding up longest plays would mean nothing.
  std::vector<int> longs;
  switch (report) {
    case 0:
    case 5:
      longs = {7};
      break;
    case 1:
    case 4:
      longs = {8};
      break;
    case 3:
      longs = {7, 13};
      break;
    case 6:
      longs = {6};
      break;
    case 7:
      longs = {11};
      break;
    default:
      break;
  }
  for (const auto& row : rows) {
    // The fixed indexes used below reach c[16] in report 7, so `headings` must be the full list
    // for this same report.
    for (std::size_t k = 4; k < row.size() && k < c.size(); ++k) {
      const double v = std::strtod(Trim(row[k]).c_str(), nullptr);
      if (std::find(longs.begin(), longs.end(), static_cast<int>(k)) != longs.end()) {
        c[k] = std::max(c[k], v);
      } else {
        c[k] += v;
      }
    }
  }
  auto n = [](double v) { return NumText(static_cast<long>(v)); };
  // A zero divisor prints as 0 in the mask's format, so a column without attempts causes no
  // division by zero.
  auto r = [](double a, double b, const char* mask) { return Trim(FormatMask(b == 0 ? 0 : a / b, mask)); };
  // The figures alternate between two lines so that wide totals do not collide. Each ends under
  // its own column k, at position 16 + 5k: column 4 at 36 on the first line, column 5 at 41 on the
  // second.
  TotalsLine one, two;
  switch (report) {
    case 0:
    case 5:
      one.Add(n(c[4]), 9, 28), one.Add(r(c[5], c[4], "#0.0"), 7, 40), one.Add(n(c[8]), 6, 51);
      two.Add(n(c[5]), 9, 33), two.Add(n(c[7]), 7, 45);
      break;
    case 1:
    case 4:
      one.Add(n(c[4]), 9, 28), one.Add(n(c[6]), 7, 40), one.Add(n(c[8]), 6, 51);
      two.Add(n(c[5]), 9, 33), two.Add(r(c[6], c[4], "#0.0"), 7, 45), two.Add(n(c[9]), 7, 55);
      break;
    case 2:
      // Averages and percentages are worked out anew from the totals, as summed per-season values
      // would be wrong: 50 of 80 gives 62.5.
      one.Add(n(c[4]), 9, 28), one.Add(r(100 * c[5], c[4], "##0.0"), 7, 40),
          one.Add(r(c[7], c[4], "#0.0"), 7, 50);
      one.Add(n(c[10]), 6, 61), one.Add(n(c[12]), 6, 71), one.Add(n(c[14]), 6, 81);
      two.Add(n(c[5]), 9, 33), two.Add(n(c[7]), 7, 45), two.Add(r(c[7], c[5], "#0.0"), 7, 55);
      two.Add(r(100 * c[10], c[4], "#0.0"), 7, 65), two.Add(r(100 * c[12], c[4], "#0.0"), 7, 75);
      two.Add(Trim(FormatMask(PasserRatingOf(c[4], c[5], c[10], c[12], c[7]), "##0.0")), 7, 85);
      break;
    case 3:
      one.Add(n(c[4]), 9, 28), one.Add(r(c[5], c[4], "#0.0"), 7, 40), one.Add(n(c[8]), 6, 51);
      one.Add(n(c[10]), 9, 58), one.Add(r(c[11], c[9], "#0.0"), 9, 68), one.Add(n(c[14]), 6, 81);
      two.Add(n(c[5]), 9, 33), two.Add(n(c[7]), 7, 45), two.Add(n(c[9]), 9, 53), two.Add(n(c[11]), 7, 65);
      two.Add(n(c[13]), 7, 75), two.Add(n(c[15]), 7, 85);
      break;
    case 6:
      one.Add(n(c[4]), 9, 28), one.Add(n(c[6]), 7, 40), one.Add(n(c[8]), 6, 51), one.Add(n(c[10]), 6, 61);
      one.Add(n(c[12]), 6, 71);
      two.Add(n(c[5]), 9, 33), two.Add(r(c[5], c[4], "#0.0"), 7, 45), two.Add(n(c[9]), 7, 55);
      // Takes column 12 and 20 for each unit of column 8 off column 5 before averaging: 420 - 30 -
      // 20 * 2 = 350 over 10 gives 35.0.
      two.Add(n(c[11]), 7, 65), two.Add(r(c[5] - c[12] - 20 * c[8], c[4], "#0.0"), 7, 75);
      break;
    case 7:
      one.Add(n(c[4]), 9, 28), one.Add(n(c[6]), 7, 40), one.Add(n(c[8]), 6, 51);
      one.Add(r(100 * c[9], c[8], "##0.0"), 7, 60), one.Add(n(c[12]), 6, 71);
      one.Add(r(100 * c[13], c[12], "##0.0"), 7, 81), one.Add(n(c[16]), 6, 91);
      two.Add(n(c[5]), 9, 33), two.Add(r(100 * c[6], c[5], "##0.0"), 7, 45), two.Add(n(c[9]), 7, 55);
      two.Add(n(c[11]), 7, 65), two.Add(n(c[13]), 7, 75), two.Add(n(c[15]), 7, 85);
      two.Add(r(100 * c[16], c[15], "##0.0"), 7, 95);
      break;
    case 9:
      one.Add(n(c[4]), 9, 28), one.Add(n(c[6]), 7, 40), one.Add(n(c[8]), 6, 51), one.Add(n(c[10]), 6, 61);
      one.Add(n(c[12]), 6, 71), one.Add(n(c[14]), 6, 81);
      two.Add(n(c[5]), 9, 33), two.Add(n(c[7]), 7, 45), two.Add(n(c[9]), 7, 55), two.Add(n(c[11]), 7, 65);
      two.Add(n(c[13]), 7, 75), two.Add(n(c[15]), 7, 85);
      break;
    case 10:
      one.Add(n(c[4]), 9, 28), one.Add(n(c[6]), 7, 40), one.Add(n(c[8]), 6, 51), one.Add(n(c[10]), 6, 61);
      one.Add(n(c[12]), 6, 71);
      two.Add(n(c[5]), 9, 33), two.Add(n(c[7]), 7, 45), two.Add(n(c[9]), 7, 55), two.Add(n(c[11]), 7, 65);
      break;
    default:
      break;
  }
  lines.push_back(one.text);
  lines.push_back(two.text);
  return lines;
}

}  // namespace zentor
