/*
 * Turns one player's records into a row of text cells for a tab of the edit grid and writes an
 * edited row back, returning messages for typed values it refused or changed. The statistics tabs
 * run on column tables with heading, getter, setter and range, so showing and storing walk the
 * same list. General and Ratings have their own code, where the column numbers must agree by hand
 * between headings, cells and storing. A row is stored left to right, straight into the records,
 * because some limits are fields stored earlier in that same row.
 */
#include "teams/roster_grid_editor.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "league/typed_values.h"
#include "model/arith.h"
#include "model/league_state.h"
#include "model/position_codes.h"
#include "teams/roster_codes.h"

namespace zentor {
namespace {

// Holds references, not copies, so a setter changes the stored record at once. There is nothing to
// roll back: when one cell of a row is refused, the values accepted before and after it stay
// stored.
struct Player {
  PlayerBioRecord& bio;
  PlayerStatsRecord& st;
  PlayerPhotoRecord& photo;
};

// A numeric column: the field, its lowest value, and its highest (fixed, or another field's).
struct NumCol {
  const char* heading;
  long (*get)(const Player&);
  void (*set)(Player&, long);
  long lo;
  long hi;
  // When set, this limit replaces hi and is read at the moment the cell is stored, so it sees what
  // earlier columns of the row have just written.
  long (*hiOf)(const Player&);
};

// The field is a template argument, so each column gets a plain function whose address fits in the
// table, and fields of different widths all pass through long.
template <auto M>
long StatGet(const Player& p) {
  return p.st.*M;
}
template <auto M>
void StatSet(Player& p, long v) {
  // The expression has a reference type, which has to be stripped before it can serve as the cast
  // target. The cast narrows without a check, so the range given in a column table must fit the
  // field's type; StoreNumber tests that range first.
  p.st.*M = static_cast<std::remove_cvref_t<decltype(p.st.*M)>>(v);
}
template <auto M>
constexpr NumCol S(const char* heading, long lo, long hi) {
  return {heading, &StatGet<M>, &StatSet<M>, lo, hi, nullptr};
}
// 0 up to the value of another statistic (made up to attempted ...).
template <auto M, auto Limit>
constexpr NumCol Upto(const char* heading) {
  // The fixed hi of 0 is a filler that is not consulted, since hiOf is set.
  return {heading, &StatGet<M>, &StatSet<M>, 0, 0, &StatGet<Limit>};
}
// A member pointer can't name a single array element, so the field goal bands need accessors by
// index.
template <int I>
long BandGet(const Player& p) {
  return p.st.FieldGoalBands[I];
}
template <int I>
void BandSet(Player& p, long v) {
  p.st.FieldGoalBands[I] = static_cast<Byte>(v);
}
template <auto M>
long BioGet(const Player& p) {
  return p.bio.*M;
}
template <auto M>
void BioSet(Player& p, long v) {
  p.bio.*M = static_cast<std::remove_cvref_t<decltype(p.bio.*M)>>(v);
}
template <auto M>
constexpr NumCol B(const char* heading, long lo, long hi) {
  return {heading, &BioGet<M>, &BioSet<M>, lo, hi, nullptr};
}

using R = PlayerStatsRecord;
using Bio = PlayerBioRecord;

const std::vector<NumCol>& OffenseColumns() {
  static const std::vector<NumCol> c = {
      S<&R::RushAttempts>("Att", 0, 999),
      S<&R::RushYards>("Yds", -99, 3999),
      S<&R::LongestRun>("Long", -99, 99),
      S<&R::RushTouchdowns>("TD", 0, 99),
      S<&R::RushFirstDowns>("1st", 0, 255),
      S<&R::Runs10Plus>("10+", 0, 255),
      S<&R::Receptions>("Rec", 0, 255),
      S<&R::ReceivingYards>("Yds", -29, 3999),
      S<&R::LongestReception>("Long", -29, 99),
      S<&R::ReceivingTouchdowns>("TD", 0, 99),
      S<&R::ReceivingFirstDowns>("1st", 0, 255),
      S<&R::Receptions25Plus>("25+", 0, 255),
      S<&R::Drops>("Drop", 0, 255),
      S<&R::YardsAfterCatch>("YAC", -99, 2999),
      S<&R::Fumbles>("Fum", 0, 99),
      S<&R::FumblesRecovered>("FR", 0, 99),
      S<&R::FumbleTouchdowns>("FTD", 0, 99),
  };
  return c;
}

// Order matters here: attempts are stored before completions, and completions before touchdowns.
// With 30 attempts and 20 completions typed, 21 touchdowns are refused, because the limit is the
// 20 stored a moment before.
const std::vector<NumCol>& PassingColumns() {
  static const std::vector<NumCol> c = {
      S<&R::PassAttempts>("Att", 0, 999),       Upto<&R::PassCompletions, &R::PassAttempts>("Comp"),
      S<&R::PassingYards>("Yds", -99, 9999),    Upto<&R::PassingTouchdowns, &R::PassCompletions>("TD"),
      S<&R::InterceptionsThrown>("Int", 0, 99), S<&R::LongestPass>("Long", 0, 99),
      S<&R::TimesSacked>("Sckd", 0, 199),       S<&R::OutOfPositionThrows>("Bad", 0, 199),
      S<&R::Completions25Plus>("25+", 0, 99),
  };
  return c;
}

const std::vector<NumCol>& DefenseColumns() {
  static const std::vector<NumCol> c = {
      S<&R::Interceptions>("Int", 0, 99),
      S<&R::InterceptionReturnYardsTotal>("Yds", -10, 999),
      S<&R::LongestInterceptionReturn>("Long", -10, 999),
      S<&R::InterceptionTouchdowns>("TD", 0, 9),
      S<&R::Tackles>("Tackles", 0, 255),
      S<&R::Sacks>("Sacks", 0, 99),
      S<&R::Hurries>("Hurries", 0, 99),
      S<&R::TacklesForLoss>("Stuffs", 0, 99),
      S<&R::PassesDefensed>("Defl", 0, 99),
      S<&R::Safeties>("Saf", 0, 9),
      S<&R::ForcedFumbles>("FF", 0, 19),
  };
  return c;
}

// The touchdown and fair catch columns must stay to the right of the return counts that limit
// them.
const std::vector<NumCol>& ReturnsColumns() {
  static const std::vector<NumCol> c = {
      S<&R::KickReturns>("KR", 0, 255),
      S<&R::KickReturnYardsTotal>("Yds", -99, 2999),
      S<&R::LongestKickReturn>("Long", -9, 109),
      Upto<&R::KickReturnTouchdowns, &R::KickReturns>("TD"),
      S<&R::PuntReturns>("Punt Ret", 0, 255),
      Upto<&R::FairCatches, &R::PuntReturns>("FC"),
      S<&R::PuntReturnYardsTotal>("Yds", -99, 2999),
      S<&R::LongestPuntReturn>("Long", -9, 109),
      Upto<&R::PuntReturnTouchdowns, &R::PuntReturns>("TD"),
  };
  return c;
}

// Each limiting column stands left of the columns it limits. With FGA 20 and 40A 8 typed, 40M may
// be 0 to 8, and 50A is again measured against the 20. The TB column lives in Reserved83.
const std::vector<NumCol>& KickingColumns() {
  // Band 2 and 4 hold the attempts from 40 and from 50 yards, bands 1 and 3 the kicks made.
  static const std::vector<NumCol> c = {
      S<&R::ExtraPointAttempts>("XPA", 0, 255),
      Upto<&R::ExtraPointsMade, &R::ExtraPointAttempts>("XPM"),
      S<&R::FieldGoalAttempts>("FGA", 0, 255),
      Upto<&R::FieldGoalsMade, &R::FieldGoalAttempts>("FGM"),
      S<&R::LongestFieldGoal>("Long", 0, 99),
      {"40A", &BandGet<2>, &BandSet<2>, 0, 0, &StatGet<&R::FieldGoalAttempts>},
      {"40M", &BandGet<1>, &BandSet<1>, 0, 0, &BandGet<2>},
      {"50A", &BandGet<4>, &BandSet<4>, 0, 0, &StatGet<&R::FieldGoalAttempts>},
      {"50M", &BandGet<3>, &BandSet<3>, 0, 0, &BandGet<4>},
      S<&R::Punts>("Punts", 0, 255),
      S<&R::PuntYards>("Yds", 0, 6999),
      S<&R::LongestPunt>("Long", 0, 99),
      Upto<&R::PuntsBlocked, &R::Punts>("Blk"),
      Upto<&R::Reserved83, &R::Punts>("TB"),
      Upto<&R::PuntsInside20, &R::Punts>("In20"),
      Upto<&R::PuntsReturned, &R::Punts>("Ret"),
      S<&R::PuntReturnYardsAllowed>("RYds", 0, 3999),
  };
  return c;
}

// The numeric columns of General from column 7 on (column 8 games is of the statistics set).
const std::vector<NumCol>& GeneralNumbers() {
  static const std::vector<NumCol> c = {
      B<&Bio::Salary>("Salary", 0, 32000),  S<&R::GamesPlayed>("Game", 0, 25),
      B<&Bio::UniformNumber>("No", 0, 99),  S<&R::Fumbles>("Fum", 0, 99),
      S<&R::FumblesRecovered>("FR", 0, 99), S<&R::FumbleTouchdowns>("FTD", 0, 99),
  };
  return c;
}

// Null means that the tab has no column table and is handled by the General or Ratings code. The
// pointer stays valid because the tables are function statics.
const std::vector<NumCol>* NumericSection(int tab) {
  switch (tab) {
    case 2:
      return &OffenseColumns();
    case 3:
      return &PassingColumns();
    case 4:
      return &DefenseColumns();
    case 5:
      return &ReturnsColumns();
    case 6:
      return &KickingColumns();
    default:
      return nullptr;
  }
}

// The cols value counts the name column too and must equal the number of headings built in
// EditGridColumnsOf, which indexes the headings by the width count. Offense, for example, has 17
// table entries plus the name, which gives 18.
struct Section {
  const char* keyword;
  const char* caption;
  int cols;
  int width;
};
// The position in this array is the tab number, so the order must match the cases in
// NumericSection, with General at 0 and Ratings at 1.
constexpr std::array<Section, kEditSectionCount> kSections = {{
    {kGeneralSection, "General Information", 17, 450},
    {kRatingsSection, "Ratings", 12, 750},
    {"OFFENSE", "Offense Statistics", 18, 475},
    {"PASSING", "Passing Statistics", 10, 575},
    {"DEFENSE", "Defensive Statistics", 12, 750},
    {kReturnsSection, "Returns", 10, 575},
    {kKickingSection, "Kicking/Punting", 18, 485},
}};

// Column 0 holds the short name: wide enough to read it.
constexpr int kNameColumnWidth = 1100;

bool OneOf(std::string_view code, std::initializer_list<std::string_view> codes) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}
// A separate overload is needed for the named code tables, as a braced list can't be deduced as an
// array. Both compare exactly, so "rb" does not match "RB".
template <std::size_t N>
bool OneOf(std::string_view code, const std::array<std::string_view, N>& codes) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}
constexpr std::array<std::string_view, 16> kOffenseCodes = {"HB",    "TE",    "QB-WR", "QB", "RB", "WR",
                                                            "QB-RB", "RB-WR", "TE-WR", "C",  "G",  "T",
                                                            "C-G",   "C-T",   "G-T",   "OL"};
constexpr std::array<std::string_view, 11> kDefenseCodes = {"DL",  "DE", "DT", "LB", "DE-LB",         "OLB",
                                                            "ILB", "DB", "S",  "CB", LbDbPositionCode};
constexpr std::array<std::string_view, 7> kSpecialCodes = {"RET", "P", SpecialistPositionCode, "K-P", "K",
                                                           "KR",  "PR"};
// These two groups decide the blocking cap in StoreRatings. QB, WR, QB-WR and QB-RB are in
// neither, so those players carry no blocking rating.
constexpr std::array<std::string_view, 5> kBackCodes = {"RB", "RB-WR", "TE", "TE-WR", "HB"};
constexpr std::array<std::string_view, 7> kLineCodes = {"G", "T", "C", "C-G", "C-T", "G-T", "OL"};

// Highest run defence, pass defence and pass rush of a defensive code.
std::array<long, 3> DefenseCaps(std::string_view code) {
  // The order is run defence, pass defence, pass rush, the same as the grid columns. A code found
  // in none of the groups gets zeros, which leaves 0 as the one value StoreRatings accepts.
  if (OneOf(code, {"DL", "DE", "DT", "DE-LB"})) return {10, 0, 6};
  if (OneOf(code, {"LB", "OLB", "ILB"})) return {7, 5, 4};
  if (code == LbDbPositionCode) return {6, 5, 4};
  if (OneOf(code, {"DB", "CB"})) return {3, 10, 1};
  if (code == "S") return {4, 10, 1};
  return {0, 0, 0};
}

// Zero is shown as an empty cell, and CellValue reads an empty cell as 0, so an untouched zero
// survives the trip through the grid.
std::string Shown(long v) {
  return v == 0 ? std::string() : std::to_string(v);
}
std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}
std::string Range(long lo, long hi) {
  return "must be from " + std::to_string(lo) + " to " + std::to_string(hi);
}

// The value of a cell: empty is 0; nothing when the cell holds no whole number.
std::optional<long> CellValue(const std::string& cell) {
  const std::string t = Trim(cell);
  if (t.empty()) return 0;
  return TypedWholeNumber(t);
}

// Collects what was typed and not stored as typed.
class Refusals {
 public:
  // The name is held by value, but cells, shown and columns are held by reference and must outlive
  // this object.
  Refusals(std::string name, const std::vector<std::string>& cells, const std::vector<std::string>& shown,
           const EditGridColumns& columns)
      : name_(std::move(name)), cells_(cells), shown_(shown), columns_(columns) {}
  // A column beyond the end of the row reads as empty, which the number columns take as 0. Callers
  // therefore need to pass the full row, or the missing columns whose range includes 0 are zeroed.
  std::string Cell(std::size_t col) const { return col < cells_.size() ? Trim(cells_[col]) : std::string(); }
  // Both texts are trimmed, so added blanks alone do not count as typing.
  bool Typed(std::size_t col) const {
    return Cell(col) != (col < shown_.size() ? Trim(shown_[col]) : std::string());
  }
  // A cell the user left alone gives no message even if its value is refused, so old values
  // outside today's ranges do not raise complaints on each save. A refused entry reads like: name,
  // Comp "31": must be from 0 to 30, kept.
  void Note(std::size_t col, const std::string& why) {
    if (!Typed(col)) return;
    const std::string heading = col < columns_.headings.size() ? columns_.headings[col] : std::string();
    lines_.push_back(name_ + ", " + heading + " \"" + Cell(col) + "\": " + why + ".");
  }
  // Empties the list by moving it out, so it is called once, after the whole row is stored.
  std::vector<std::string> Take() { return std::move(lines_); }

 private:
  std::string name_;
  const std::vector<std::string>& cells_;
  const std::vector<std::string>& shown_;
  const EditGridColumns& columns_;
  std::vector<std::string> lines_;
};

// Stores the cell if it is a whole number within range; otherwise the field keeps its old value.
// An empty cell counts as 0, so clearing a column whose range starts at 1 is refused, while
// clearing one that starts at 0 stores 0.
void StoreNumber(const NumCol& c, Player& p, std::size_t col, Refusals& out) {
  const auto v = CellValue(out.Cell(col));
  if (!v) {
    out.Note(col, "not a whole number, kept");
    return;
  }
  const long hi = c.hiOf != nullptr ? c.hiOf(p) : c.hi;
  if (*v < c.lo || *v > hi) {
    out.Note(col, Range(c.lo, hi) + ", kept");
    return;
  }
  c.set(p, *v);
}

// Stores the General row, where each cell stands on its own: a refused name or code does not stop
// the rest. New position codes do not touch the ratings here; StoreRatings applies them when a
// Ratings row is stored.
void StoreGeneral(Player& p, Refusals& out) {
  auto& bio = p.bio;
  const std::string full = out.Cell(1);
  if (full.empty()) {
    out.Note(1, "a player needs a name, kept");
  } else {
    bio.FullName = full;
  }
  const std::string short_name = out.Cell(2);
  if (short_name.empty()) {
    out.Note(2, "a player needs a name, kept");
  } else {
    bio.ShortName = short_name;
  }
  StoreNumber(B<&Bio::Age>("Age", 0, 99), p, 3, out);
  // The template parameter lets one lambda take code tables of different lengths. The text must
  // match a table entry exactly, including upper case.
  auto code = [&](std::size_t col, FixedText<5>& field, const auto& valid) {
    const std::string c = out.Cell(col);
    if (OneOf(c, valid)) {
      field = c;
    } else {
      out.Note(col, "not a position code of this kind, kept");
    }
  };
  code(4, bio.OffPositionCode, kOffenseCodes);
  code(5, bio.DefPositionCode, kDefenseCodes);
  code(6, bio.SpecPositionCode, kSpecialCodes);
  const auto& numbers = GeneralNumbers();
  // Index 0 is the salary in column 7 and index 5 the fumble touchdowns in column 12.
  for (std::size_t i = 0; i < numbers.size(); ++i) StoreNumber(numbers[i], p, 7 + i, out);
  Byte* flags[3] = {&bio.SnapperFlag, &bio.HolderFlag, &bio.CoverageFlag};
  // Anything other than Y or y, including an empty cell, clears the flag, and no message is given.
  for (std::size_t i = 0; i < 3; ++i) *flags[i] = Upper(out.Cell(13 + i)) == "Y" ? 1 : 0;
  p.photo.Reserved44 = out.Cell(16);
}

// Stores the Ratings row against the position codes already in the record. Out-of-range input is
// treated in three ways: most fields keep their old value, blocking is forced to 0 for positions
// without it, and the short yardage and breakaway ratings fall back to a default.
void StoreRatings(Player& p, Refusals& out) {
  auto& bio = p.bio;
  const std::string off = Trim(bio.OffPositionCode.str());
  // True for the plain RB code alone; combined codes such as RB-WR get the defaults of the other
  // positions.
  const bool back = off == "RB";
  StoreNumber(B<&Bio::Durability>("Dur", 1, 5), p, 1, out);
  // Blocking by the offensive code.
  Byte* blocks[2] = {&bio.RunBlock, &bio.PassBlock};
  for (std::size_t i = 0; i < 2; ++i) {
    const std::size_t col = 2 + i;
    // The -1 marks a code with no blocking rating. It has to differ from a real cap, so that the
    // field is zeroed rather than checked.
    long cap = -1;
    if (OneOf(off, kBackCodes)) cap = 5;
    if (OneOf(off, kLineCodes)) cap = 10;
    if (cap < 0) {
      *blocks[i] = 0;
      // A cell that is no number counts as 1 here, so it is reported like a nonzero entry, while
      // an empty cell or a 0 passes quietly.
      if (CellValue(out.Cell(col)).value_or(1) != 0) out.Note(col, "0 for this position");
      continue;
    }
    const auto v = CellValue(out.Cell(col));
    if (v && *v >= 0 && *v <= cap) {
      *blocks[i] = static_cast<Byte>(*v);
    } else {
      out.Note(col, Range(0, cap) + ", kept");
    }
  }
  // Defence: the three together 0..10, each within the cap of the defensive code.
  const auto caps = DefenseCaps(Trim(bio.DefPositionCode.str()));
  Byte* defense[3] = {&bio.RunDefense, &bio.PassDefense, &bio.PassRush};
  std::array<std::optional<long>, 3> values;
  long sum = 0;
  bool numbers = true;
  // All three cells are read before any is stored, because the total decides whether the group is
  // considered at all.
  for (std::size_t i = 0; i < 3; ++i) {
    values[i] = CellValue(out.Cell(4 + i));
    if (values[i]) {
      sum += *values[i];
    } else {
      numbers = false;
    }
  }
  // One unreadable cell or a bad total leaves all three ratings as they were. Typing 6, 3 and 2
  // makes 11, so none is stored.
  if (!numbers || sum < 0 || sum > 10) {
    for (std::size_t i = 0; i < 3; ++i)
      out.Note(4 + i, "the three defense ratings together must be from 0 to 10, kept");
  } else {
    for (std::size_t i = 0; i < 3; ++i) {
      // The total alone is not enough. For an LB with caps 7, 5 and 4, typing 8, 2 and -1 makes 9
      // and passes it, but 8 is over the cap and -1 is negative, so only the 2 is stored.
      if (*values[i] >= 0 && *values[i] <= caps[i]) {
        *defense[i] = static_cast<Byte>(*values[i]);
      } else {
        out.Note(4 + i, Range(0, caps[i]) + " for this position, kept");
      }
    }
  }
  // Style: a valid one typed is stored; otherwise a valid stored style stays.
  const std::string style = out.Cell(7);
  if (style == "I" || style == "O" || style == "B") {
    bio.RunnerStyle = style;
  } else {
    const std::string stored = Trim(bio.RunnerStyle.str());
    // Repairs a record that holds no valid style, even when the user typed nothing: B for an RB, O
    // for the others. This runs before the message, which names the style that is finally stored.
    if (stored != "I" && stored != "O" && stored != "B") bio.RunnerStyle = back ? "B" : "O";
    out.Note(7, "must be I, O or B, kept as " + Trim(bio.RunnerStyle.str()));
  }
  // Unlike the other ratings, a bad or empty cell here does not keep the old value. A WR with 7
  // typed ends up with 1, an RB with 3, and the message names the value set.
  Byte* one_to_five[2] = {&bio.ShortYardage, &bio.Breakaway};
  for (std::size_t i = 0; i < 2; ++i) {
    const std::size_t col = 8 + i;
    const auto v = CellValue(out.Cell(col));
    if (v && *v >= 1 && *v <= 5) {
      *one_to_five[i] = static_cast<Byte>(*v);
    } else {
      *one_to_five[i] = back ? 3 : 1;
      out.Note(col, Range(1, 5) + ", set to " + std::to_string(*one_to_five[i]));
    }
  }
  StoreNumber(B<&Bio::QbAudible>("Aud", 0, 5), p, 10, out);
  StoreNumber(B<&Bio::QbPressure>("Pres", 0, 5), p, 11, out);
}

}  // namespace

// The keyword must match exactly; an unknown one selects General.
int EditSectionTab(const std::string& keyword) {
  for (int t = 0; t < kEditSectionCount; ++t)
    if (keyword == kSections[static_cast<std::size_t>(t)].keyword) return t;
  return 0;
}

const char* EditSectionKeyword(int tab) {
  // The tab is clamped, so a number past either end gives the first or last section instead of
  // reading outside the array.
  return kSections[static_cast<std::size_t>(std::clamp(tab, 0, kEditSectionCount - 1))].keyword;
}

const char* EditSectionCaption(int tab) {
  return kSections[static_cast<std::size_t>(std::clamp(tab, 0, kEditSectionCount - 1))].caption;
}

// Builds headings and widths for a tab. Section widths come first, then single columns are
// adjusted, and finally each column is raised to 60 plus 105 per heading character. "Tackles"
// needs 60 + 7 * 105 = 795, so it overrides the 750 of the Defense section.
EditGridColumns EditGridColumnsOf(int tab) {
  const auto& section = kSections[static_cast<std::size_t>(std::clamp(tab, 0, kEditSectionCount - 1))];
  EditGridColumns c;
  c.widths.assign(static_cast<std::size_t>(section.cols), section.width);
  c.widths[0] = kNameColumnWidth;
  c.headings.push_back("Player");
  if (const auto* numeric = NumericSection(tab)) {
    for (const auto& col : *numeric) c.headings.push_back(col.heading);
  } else if (tab == 0) {
    c.headings.insert(c.headings.end(),
                      {"Full Name", "Short Name", "Age", "Offense", "Defense", "Special", "Salary", "Game",
                       "No", "Fum", "FR", "FTD", "SU1", "SU2", "SU3", "Photo"});
    c.widths[1] = 1600;
    c.widths[2] = 1100;
    for (std::size_t i = 3; i <= 7; ++i) c.widths[i] = 700;
    c.widths[8] = 600;  // "Game" is wider than the rule of thumb below allows for
    c.widths[16] = 1100;
  } else {
    c.headings.insert(c.headings.end(), {"Dur", "RBlk", "PBlk", "RDef", "PDef", "PRush", "Style", "Short",
                                         "Break", "Aud", "Pres"});
  }
  // A column never clips its heading.
  for (std::size_t i = 0; i < c.widths.size(); ++i)
    c.widths[i] = std::max(c.widths[i], 60 + 105 * static_cast<int>(c.headings[i].size()));
  return c;
}

// Produces the row in the column order of EditGridColumnsOf. The same row, kept unedited, serves
// as the shown argument of StoreEditGridCells, where it tells typed cells from untouched ones.
std::vector<std::string> EditGridCells(int tab, long player, long slot) {
  auto& slots = State().slots;
  Player p{slots.PlayerBio(player, slot), slots.PlayerStats(player, slot, 1),
           slots.PlayerPhotoRec(player, slot)};
  const auto& bio = p.bio;
  std::vector<std::string> cells{Trim(bio.ShortName.str())};
  if (const auto* numeric = NumericSection(tab)) {
    for (const auto& col : *numeric) cells.push_back(Shown(col.get(p)));
  } else if (tab == 0) {
    cells.push_back(Trim(bio.FullName.str()));
    cells.push_back(Trim(bio.ShortName.str()));
    cells.push_back(Shown(bio.Age));
    cells.push_back(Trim(bio.OffPositionCode.str()));
    cells.push_back(Trim(bio.DefPositionCode.str()));
    cells.push_back(Trim(bio.SpecPositionCode.str()));
    for (const auto& col : GeneralNumbers()) {
      const long v = col.get(p);
      // The getter's address identifies the uniform number column. Zero is a real number on a
      // shirt, so it is printed as 0 instead of being left blank.
      cells.push_back(col.get == &BioGet<&Bio::UniformNumber> ? std::to_string(v) : Shown(v));
    }
    for (Byte flag : {bio.SnapperFlag, bio.HolderFlag, bio.CoverageFlag})
      cells.push_back(flag == 1 ? "Y" : "");
    cells.push_back(Trim(p.photo.Reserved44.str()));
  } else {
    // This order has to match the Ratings headings and the column numbers in StoreRatings, with
    // the style in column 7 between the two groups.
    for (Byte v :
         {bio.Durability, bio.RunBlock, bio.PassBlock, bio.RunDefense, bio.PassDefense, bio.PassRush})
      cells.push_back(Shown(v));
    cells.push_back(Trim(bio.RunnerStyle.str()));
    for (Byte v : {bio.ShortYardage, bio.Breakaway, bio.QbAudible, bio.QbPressure}) cells.push_back(Shown(v));
  }
  return cells;
}

// Writes the row into the player's records and returns the messages, empty if nothing typed was
// refused or changed. Column 0 is a label and is not read back; the short name is edited in column
// 2 of General.
std::vector<std::string> StoreEditGridCells(int tab, long player, long slot,
                                            const std::vector<std::string>& cells,
                                            const std::vector<std::string>& shown) {
  auto& slots = State().slots;
  Player p{slots.PlayerBio(player, slot), slots.PlayerStats(player, slot, 1),
           slots.PlayerPhotoRec(player, slot)};
  const EditGridColumns columns = EditGridColumnsOf(tab);
  // The name is taken before anything is stored, so messages carry the short name the row had,
  // even when this same edit changes it.
  Refusals out(Trim(p.bio.ShortName.str()), cells, shown, columns);
  if (const auto* numeric = NumericSection(tab)) {
    // Table entry i belongs to grid column i + 1, because column 0 is the name.
    for (std::size_t i = 0; i < numeric->size(); ++i) StoreNumber((*numeric)[i], p, i + 1, out);
  } else if (tab == 0) {
    StoreGeneral(p, out);
  } else {
    StoreRatings(p, out);
  }
  return out.Take();
}

}  // namespace zentor
