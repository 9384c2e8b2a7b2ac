/*
 * Supplies the roster screen with its tables, depth charts and lineup lists, and carries out the
 * assignments made there. A roster page is built by one path: the page number picks the columns,
 * the player's position codes decide whether he is listed, and a sort key places his row. Depth
 * ranks and lineup marks are kept in the slot records of shared state, which the assignment
 * functions change directly. Formation analysis leaves its result in the shared play fields, and
 * the offensive lineup list runs it before labelling. Players, platoons and lineup places count
 * from 1, with 0 meaning nobody, while page numbers count from 0.
 */
#include "teams/roster_display.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>

#include "coach/lineups.h"
#include "model/arith.h"
#include "model/league_state.h"
#include "model/position_codes.h"
#include "model/team_records.h"

namespace zentor {

namespace {

constexpr long kMaxPlayers = 75;
constexpr long kPlatoons = 7;

// Slot numbers index the shared records directly, so the public functions that take a slot test it
// here before using it.
bool ValidSlot(long slot) {
  return slot >= 1 && slot <= 2;
}

std::string Code(const FixedText<5>& code) {
  return Trim(code.str());
}

bool In(const std::string& code, std::initializer_list<std::string_view> codes) {
  return IsCodeIn(code, codes);
}

std::string Whole(long v) {
  return NumText(v);
}

// a / b by the mask, 0 when b is not above 0.
std::string Ratio(double a, double b, std::string_view mask) {
  return FormatMask(b > 0 ? a / b : 0.0, mask);
}

struct Column {
  const char* heading;
  int width;
};

// Headings and widths of a page's statistics columns. PageCells must produce its texts in the same
// order and number, so a column added here needs its cell there; the kicking page, for instance,
// has 15 headings for groups of 4, 3, 2 and 6 cells.
std::vector<Column> PageColumns(int page) {
  switch (page) {
    case kSkillPage:
      return {{"Att", 380},   {"Yds", 500}, {"Avg", 500}, {"Lg", 380},  {"TD", 380}, {"Rec", 380},
              {"Drp", 380},   {"Yds", 500}, {"Avg", 500}, {"Lg", 380},  {"TD", 380}, {"Fum", 380},
              {"Style", 530}, {"SY", 350},  {"BA", 350},  {"Blk", 380}, {"Dur", 380}};
    case kQbPage:
      return {{"Att", 500},  {"Cmp", 500}, {"Pct", 500}, {"Yds", 500}, {"Y/A", 500}, {"Y/C", 500},
              {"TD", 380},   {"TD%", 500}, {"Int", 380}, {"In%", 500}, {"Sk", 380},  {"Lg", 380},
              {"Rate", 525}, {"Fum", 380}, {"Aud", 380}, {"Prs", 380}, {"Dur", 380}};
    case kOffLinePage:
      return {{"Avg", 500}, {"Run", 500}, {"Pass", 500}, {"Dur", 500}};
    case kDefLinePage:
    case kLbPage:
    case kDbPage:
      return {{"Tot", 380}, {"RD", 350},  {"PD", 350},  {"PR", 350}, {"Sck", 380}, {"Tck", 380},
              {"Stf", 380}, {"Hur", 380}, {"Dfl", 380}, {"FF", 350}, {"Int", 350}, {"Yds", 500},
              {"Avg", 500}, {"Lg", 380},  {"TD", 350},  {"Dur", 380}};
    case kKickingPage:
      return {{"FGM", 500}, {"FGA", 500}, {"FG%", 500},  {"Lg", 380},  {"XPM", 500},
              {"XPA", 500}, {"XP%", 530}, {"KO", 380},   {"KRA", 500}, {"Pnt", 500},
              {"Yds", 530}, {"Lg", 380},  {"In20", 500}, {"Blk", 380}, {"Avg", 500}};
    case kReturnsPage:
      return {{"KR", 380}, {"Yds", 500}, {"Lg", 380}, {"Avg", 500}, {"TD", 350}, {"PR", 380},
              {"FC", 350}, {"Yds", 500}, {"Lg", 380}, {"Avg", 500}, {"TD", 350}};
    case kSpecialPage:
      return {{"Unit 1", 1250}, {"Unit 2", 1250}, {"Unit 3", 1250}};
    default:
      return {{"No", 775}, {"Photo", 1200}};
  }
}

// The page a player is listed on, by his codes; `kr` when all three are empty.
bool FitsPage(int page, const PlayerBioRecord& bio, bool kr) {
  const std::string off = Code(bio.OffPositionCode), def = Code(bio.DefPositionCode);
  const std::string specialist = kr ? "KR" : Code(bio.SpecPositionCode);
  // A combined code can put a player on more than one page: "QB-RB" is listed under both skill and
  // quarterbacks, "DE-LB" under both defensive line and linebackers.
  switch (page) {
    case kSkillPage:
      return In(off, {"RB", "WR", "TE", "RB-WR", "TE-WR", "QB-RB", "QB-WR", "HB"});
    case kQbPage:
      return In(off, {"QB", "QB-RB", "QB-WR"});
    case kOffLinePage:
      return In(off, {"C", "G", "T", "G-T", "C-G", "C-T", "OL"});
    case kDefLinePage:
      return In(def, {"DT", "DE", "DL", "DE-LB"});
    case kLbPage:
      return In(def, {"ILB", "OLB", "LB", "DE-LB", LbDbPositionCode});
    case kDbPage:
      return In(def, {"CB", "S", "DB", LbDbPositionCode});
    case kKickingPage:
      return In(specialist, {"K", "P", "K-P", SpecialistPositionCode});
    case kReturnsPage:
      return In(specialist, {"KR", "PR", "RET", SpecialistPositionCode});
    case kSpecialPage:
      // This page goes by the three flags, whatever the position codes say.
      return bio.SnapperFlag == 1 || bio.HolderFlag == 1 || bio.CoverageFlag == 1;
    default:
      return true;
  }
}

// The code shown in the Pos column. The comparisons rely on the page numbers running from the
// offensive pages through the defensive ones to kicking and returns; a page inserted out of that
// order would show the wrong code.
std::string PagePosition(int page, const PlayerBioRecord& bio, bool kr) {
  const std::string off = Code(bio.OffPositionCode), def = Code(bio.DefPositionCode);
  const std::string specialist = kr ? "KR" : Code(bio.SpecPositionCode);
  if (page <= kOffLinePage) return off;
  if (page <= kDbPage) return def;
  if (page <= kReturnsPage) return specialist;
  // The special and alphabetical pages show the first code present: offence, then defence, then
  // specialist.
  return !off.empty() ? off : !def.empty() ? def : specialist;
}

long DefenceSum(const PlayerBioRecord& bio) {
  return bio.RunDefense + bio.PassDefense + bio.PassRush;
}

// Makes one number that sorts by position first and by the page's own figure second, highest on
// top. A "RB" with 120 rushes gets 5120 and stands above a "RB-WR" with 200, who gets 4200. This
// holds as long as the figure stays smaller than the gap between two position bases.
long SortKey(int page, const PlayerBioRecord& bio, const PlayerStatsRecord& st, bool kr) {
  const std::string off = Code(bio.OffPositionCode), def = Code(bio.DefPositionCode);
  const std::string specialist = kr ? "KR" : Code(bio.SpecPositionCode);
  switch (page) {
    case kSkillPage:
      if (off == "RB") return 5000 + st.RushAttempts;
      if (off == "RB-WR") return 4000 + st.RushAttempts;
      if (off == "WR") return 3000 + st.Receptions;
      if (off == "TE-WR") return 2000 + st.Receptions;
      if (off == "TE") return 1000 + st.Receptions;
      if (off == "HB") return 500 + st.Receptions;
      // Codes without a base, here "QB-RB" and "QB-WR", get 0 and go to the end of the page.
      return 0;
    case kQbPage:
      return st.PassAttempts;
    case kOffLinePage:
      // Combined codes such as "G-T" have no base and are ranked by their blocking sum alone, so a
      // "G" rated 3 and 4 gets 3007 and a "G-T" with the same ratings gets 7.
      return (off == "G" ? 3000 : off == "C" ? 2000 : off == "T" ? 1000 : 0) + bio.RunBlock + bio.PassBlock;
    case kDefLinePage:
      return (def == "DT" ? 3000 : def == "DE" ? 2000 : 0) + DefenceSum(bio);
    case kLbPage:
      return (def == "ILB" ? 3000 : def == "OLB" ? 2000 : def == "LB" ? 1000 : 0) + DefenceSum(bio);
    case kDbPage:
      return (def == "CB" ? 3000 : def == "S" ? 2000 : def == "DB" ? 1000 : 0) + DefenceSum(bio);
    case kKickingPage:
      if (specialist == "K") return 3000 + st.FieldGoalsMade;
      if (specialist == "P") return 1000 + st.Punts;
      // The combined kicking codes arrive here and follow the pure kickers and punters.
      return 0;
    case kReturnsPage:
      if (specialist == "KR") return 3000 + st.KickReturns;
      if (specialist == "RET") return 2000 + st.KickReturns;
      if (specialist == "PR") return 1000 + st.PuntReturns;
      return st.KickReturns;
    default:
      return 0;
  }
}

std::string StyleWord(const std::string& style) {
  if (style == "O") return "Out";
  if (style == "I") return "In";
  if (style == "B") return "Both";
  return "";
}

// The page's statistics columns of one player (as many as the page has headings).
std::vector<std::string> PageCells(int page, const PlayerBioRecord& bio, const PlayerStatsRecord& st,
                                   const PlayerPhotoRecord& photo) {
  std::vector<std::string> c;
  auto add = [&](std::string text) { c.push_back(std::move(text)); };
  // Empty cells stand in for a group without figures. Leaving them out would shift the following
  // cells under the wrong headings.
  auto blanks = [&](int n) { c.insert(c.end(), static_cast<std::size_t>(n), std::string()); };
  switch (page) {
    case kSkillPage:
      if (st.RushAttempts > 0) {
        add(Whole(st.RushAttempts)), add(Whole(st.RushYards));
        add(Ratio(st.RushYards, st.RushAttempts, "##0.0"));
        add(Whole(st.LongestRun)), add(Whole(st.RushTouchdowns));
      } else {
        blanks(5);
      }
      if (st.Receptions > 0) {
        add(Whole(st.Receptions)), add(Whole(st.Drops)), add(Whole(st.ReceivingYards));
        add(Ratio(st.ReceivingYards, st.Receptions, "##0.0"));
        add(Whole(st.LongestReception)), add(Whole(st.ReceivingTouchdowns));
      } else {
        blanks(6);
      }
      add(Whole(st.Fumbles)), add(StyleWord(Trim(bio.RunnerStyle.str())));
      add(Whole(bio.ShortYardage)), add(Whole(bio.Breakaway)), add(Whole(bio.RunBlock));
      add(Whole(bio.Durability));
      break;
    case kQbPage: {
      const double att = st.PassAttempts, cmp = st.PassCompletions;
      add(Whole(st.PassAttempts)), add(Whole(st.PassCompletions));
      add(Ratio(100 * cmp, att, "##0.0")), add(Whole(st.PassingYards));
      // Yards per attempt shows 0.0 when there is no completion, whatever yardage is stored.
      add(cmp > 0 ? Ratio(st.PassingYards, att, "#0.0") : FormatMask(0, "#0.0"));
      add(Ratio(st.PassingYards, cmp, "#0.0")), add(Whole(st.PassingTouchdowns));
      add(Ratio(100.0 * st.PassingTouchdowns, att, "##0.0")), add(Whole(st.InterceptionsThrown));
      add(Ratio(100.0 * st.InterceptionsThrown, att, "##0.0")), add(Whole(st.TimesSacked));
      add(Whole(st.LongestPass));
      add(FormatMask(RosterPasserRating(st.PassAttempts, st.PassCompletions, st.PassingYards,
                                        st.PassingTouchdowns, st.InterceptionsThrown),
                     "##0.0"));
      add(Whole(st.Fumbles)), add(Whole(bio.QbAudible)), add(Whole(bio.QbPressure));
      add(Whole(bio.Durability));
      break;
    }
    case kOffLinePage:
      // Dividing by 2.0 keeps the half: ratings 3 and 4 show as 3.5.
      add(FormatMask((bio.RunBlock + bio.PassBlock) / 2.0, "#0.0"));
      add(Whole(bio.RunBlock)), add(Whole(bio.PassBlock)), add(Whole(bio.Durability));
      break;
    case kDefLinePage:
    case kLbPage:
    case kDbPage:
      add(Whole(DefenceSum(bio))), add(Whole(bio.RunDefense)), add(Whole(bio.PassDefense));
      add(Whole(bio.PassRush)), add(Whole(st.Sacks)), add(Whole(st.Tackles));
      add(Whole(st.TacklesForLoss)), add(Whole(st.Hurries)), add(Whole(st.PassesDefensed));
      add(Whole(st.ForcedFumbles)), add(Whole(st.Interceptions));
      add(Whole(st.InterceptionReturnYardsTotal));
      add(Ratio(st.InterceptionReturnYardsTotal, st.Interceptions, "##0.0"));
      add(Whole(st.LongestInterceptionReturn)), add(Whole(st.InterceptionTouchdowns));
      add(Whole(bio.Durability));
      break;
    case kKickingPage:
      if (st.FieldGoalAttempts > 0) {
        add(Whole(st.FieldGoalsMade)), add(Whole(st.FieldGoalAttempts));
        add(Ratio(100.0 * st.FieldGoalsMade, st.FieldGoalAttempts, "##0.0"));
        add(Whole(st.LongestFieldGoal));
      } else {
        blanks(4);
      }
      if (st.ExtraPointAttempts > 0) {
        add(Whole(st.ExtraPointsMade)), add(Whole(st.ExtraPointAttempts));
        add(Ratio(100.0 * st.ExtraPointsMade, st.ExtraPointAttempts, "##0.0"));
      } else {
        blanks(3);
      }
      if (bio.KickoffAverage > 0) {
        add(Whole(bio.KickoffAverage)), add(Whole(bio.KickoffCoverageYards));
      } else {
        blanks(2);
      }
      if (st.Punts > 0) {
        add(Whole(st.Punts)), add(Whole(st.PuntYards)), add(Whole(st.LongestPunt));
        add(Whole(st.PuntsInside20)), add(Whole(st.PuntsBlocked));
        add(Ratio(st.PuntYards, st.Punts, "#0.0"));
      } else {
        blanks(6);
      }
      break;
    case kReturnsPage:
      if (st.KickReturns > 0) {
        add(Whole(st.KickReturns)), add(Whole(st.KickReturnYardsTotal)), add(Whole(st.LongestKickReturn));
        add(Ratio(st.KickReturnYardsTotal, st.KickReturns, "##0.0")), add(Whole(st.KickReturnTouchdowns));
      } else {
        blanks(5);
      }
      // Fair catches alone are enough to show the punt return group; the average is then 0.0,
      // because Ratio does not divide by 0 returns.
      if (st.PuntReturns + st.FairCatches > 0) {
        add(Whole(st.PuntReturns)), add(Whole(st.FairCatches)), add(Whole(st.PuntReturnYardsTotal));
        add(Whole(st.LongestPuntReturn));
        add(Ratio(st.PuntReturnYardsTotal, st.PuntReturns, "##0.0")), add(Whole(st.PuntReturnTouchdowns));
      } else {
        blanks(6);
      }
      break;
    case kSpecialPage:
      add(bio.SnapperFlag == 1 ? "X" : ""), add(bio.HolderFlag == 1 ? "X" : "");
      add(bio.CoverageFlag == 1 ? "X" : "");
      break;
    default:
      add(bio.UniformNumber > 0 ? Whole(bio.UniformNumber) : "");
      add(Trim(photo.Reserved44.str()));
      break;
  }
  return c;
}

}  // namespace

// The position in the array is the page number, so the order has to follow the page constants.
const std::array<std::string, kRosterPageCount>& RosterPageCaptions() {
  static const std::array<std::string, kRosterPageCount> captions = {
      "Skill ", "QB", "Off Line", "Def Line", "LB", "DB", "Kicking", "Returns", "Special", "Alpha"};
  return captions;
}

const std::array<std::string, kDepthPageCount>& DepthPageCaptions() {
  static const std::array<std::string, kDepthPageCount> captions = {"QB", "RB", "BK", "WR", "TE"};
  return captions;
}

// Adds four parts, for completions, yards, touchdowns and interceptions, each held within
// 0..2.375, and scales the sum by 100/6. With 20 attempts, 12 completions, 150 yards, 1 touchdown
// and 1 interception the parts are 1.5, 1.125, 1.0 and 1.125; the sum 4.75 gives 79.17, rounded to
// 79.2. Four full parts give the highest rating, 158.3.
double RosterPasserRating(long attempts, long completions, long yards, long touchdowns, long interceptions) {
  // Every part divides by the attempts, so a player without any is rated 0 before the formula
  // starts.
  if (attempts <= 0) return 0;
  const double a = attempts;
  auto clamp = [](double v) { return std::clamp(v, 0.0, 2.375); };
  const double parts = clamp((100 * completions / a - 30) / 20) + clamp((yards / a - 3) / 4) +
                       clamp(100 * touchdowns / a * 0.2) + clamp(2.375 - 100 * interceptions / a * 0.25);
  return Int(parts * 100 / 6 * 10 + 0.5) / 10.0;
}

// Collects the rows of one team's players for a page, each with its sort key, then orders them.
// Columns 0 and 1 have no heading and width 0; they carry the player number and the key, so a row
// can be traced back to its player after sorting. The list is read from statistics set 1.
RosterTable BuildRosterTable(long slot, long team, int page) {
  RosterTable table;
  // An unknown page number falls back to the skill page.
  if (page < 0 || page >= kRosterPageCount) page = kSkillPage;
  const auto columns = PageColumns(page);
  table.headings = {"", "", "Stat", "Pos", "Name"};
  table.widths = {0, 0, 495, page == kAlphaPage ? 775 : 475, 985};
  for (const Column& c : columns) {
    table.headings.emplace_back(c.heading);
    table.widths.push_back(c.width);
  }
  // With a bad slot the table still has its headings and widths, just no rows.
  if (!ValidSlot(slot)) return table;
  auto& slots = State().slots;
  const long end = std::min<long>(slots.RosterSize[slot], kMaxPlayers);
  std::vector<std::pair<long, std::vector<std::string>>> keyed;
  for (long p = 1; p <= end; ++p) {
    PlayerBioRecord& bio = slots.PlayerBio(p, slot);
    if (team < 1 || bio.TeamByte != team) continue;
    if (Trim(bio.ShortName.str()).empty()) {
      // Building a table can change the records: a nameless player of the team is given this name
      // in both places where the short name is kept. It happens before the page test, so it does
      // not depend on the page being shown.
      bio.ShortName = "Noname";
      slots.PlayerShortNames(p, slot) = "Noname";
    }
    const bool kr =
        bio.OffPositionCode.empty() && bio.DefPositionCode.empty() && bio.SpecPositionCode.empty();
    std::string status;
    // Later tests overwrite earlier ones, so an injury with games left wins over the inactive
    // mark, and that wins over an injury in the current game. A player inactive and hurt for 3
    // games shows "Inj3".
    if (slots.PlayerGameInjury(p, slot) == 1) status = "Out";
    if (bio.InactiveMark == 99) status = "Inact";
    if (bio.InjuryGames > 0) status = "Inj" + Whole(bio.InjuryGames);
    if (!FitsPage(page, bio, kr)) continue;
    const PlayerStatsRecord& st = slots.PlayerStats(p, slot, 1);
    const long key = SortKey(page, bio, st, kr);
    std::vector<std::string> row = {Whole(p), Whole(key), status, PagePosition(page, bio, kr),
                                    Trim(bio.ShortName.str())};
    for (auto& cell : PageCells(page, bio, st, slots.PlayerPhotoRec(p, slot))) row.push_back(std::move(cell));
    keyed.emplace_back(key, std::move(row));
  }
  // Element 4 of a row is the short name. Both sorts are stable, so players with equal names or
  // keys stay in order of their numbers.
  if (page == kAlphaPage) {
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.second[4] < b.second[4]; });
  } else {
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
  }
  for (auto& [key, row] : keyed) table.rows.push_back(std::move(row));
  return table;
}

// Rows are filled from the bottom up: rank 1 goes to row 10, rank 10 to row 1, and row 0 stays
// empty. Ranks outside 1..10 are not shown. If two players of the team hold the same rank, the one
// with the higher number appears, as he is written last.
std::array<std::string, 11> DepthChartRows(long slot, long team, int page) {
  std::array<std::string, 11> rows;
  if (!ValidSlot(slot) || page < 0 || page >= kDepthPageCount) return rows;
  const auto& slots = State().slots;
  for (long p = 1; p <= kMaxPlayers; ++p) {
    const PlayerBioRecord& bio = slots.PlayerBio(p, slot);
    if (team < 1 || bio.TeamByte != team) continue;
    // Element 0 of the ranks is not used by the depth pages; page 0 has its ranks in element 1.
    const long rank = slots.PlayerDepthRec(p, slot).DepthRanks[page + 1];
    if (rank >= 1 && rank <= 10) rows[static_cast<std::size_t>(11 - rank)] = Trim(bio.FullName.str());
  }
  return rows;
}

// The cases follow DepthPageCaptions, where pages 1 and 2, "RB" and "BK", accept the same codes.
bool DepthCodeFits(int page, const std::string& code) {
  switch (page) {
    case 0:
      return In(code, {"QB", "QB-RB"});
    case 1:
    case 2:
      return In(code, {"RB", "QB-RB", "RB-WR", "HB"});
    case 3:
      return In(code, {"WR", "RB-WR", "TE-WR"});
    case 4:
      return In(code, {"TE", "TE-WR", "HB"});
    default:
      return false;
  }
}

// Gives the player the rank shown in `row`, the reverse of DepthChartRows: row 10 is rank 1, row 1
// is rank 10. A player has one rank per page, so a new one replaces his old one and leaves that
// row empty. Position and team of the player are not tested here; DepthCodeFits answers for the
// position.
void AssignDepth(long slot, long team, int page, int row, long player) {
  if (!ValidSlot(slot) || page < 0 || page >= kDepthPageCount || row < 1 || row > 10) return;
  if (player < 1 || player > kMaxPlayers) return;
  auto& slots = State().slots;
  const Byte rank = static_cast<Byte>(11 - row);
  for (long p = 1; p <= kMaxPlayers; ++p) {
    auto& ranks = slots.PlayerDepthRec(p, slot).DepthRanks;
    // Takes the rank from its present holder first, so that it is not held twice within the team.
    // Other teams' players in the slot keep theirs.
    if (team >= 1 && slots.PlayerBio(p, slot).TeamByte == team && ranks[page + 1] == rank)
      ranks[page + 1] = 0;
  }
  slots.PlayerDepthRec(player, slot).DepthRanks[page + 1] = rank;
}

// The empty first name lets a platoon number 1..7 serve as the index.
const std::array<std::string, 8>& OffensePlatoonNames() {
  static const std::array<std::string, 8> names = {"",       "Basic 1", "Basic 2", "Basic 3",
                                                   "Pass 1", "Pass 2",  "Run 1",   "Run 2"};
  return names;
}

const std::array<std::string, 8>& DefensePlatoonNames() {
  static const std::array<std::string, 8> names = {"",     "Basic 1", "Basic 2", "Nickel",
                                                   "Dime", "Quarter", "Run 1",   "Run 2"};
  return names;
}

// Decides which position a player fills at skill place `p`, 1..5, by his offensive code. Plain
// codes stand as they are; combined ones depend on the place: "RB-WR" is a back at place 2 and a
// receiver at place 3, "HB" is a tight end at place 5 and a back elsewhere. Any other code goes by
// place alone: 1 and 2 back, 3 and 4 receiver, 5 tight end.
std::string SkillPositionAt(const std::string& code, long p) {
  if (code == "RB" || code == "TE" || code == "WR") return code;
  if (code == "HB") return p == 5 ? "TE" : "RB";
  if (code == "TE-WR") return p == 5 ? "TE" : "WR";
  if (code == "RB-WR") return p < 3 ? "RB" : "WR";
  if (code == "QB-RB") return "RB";
  if (code == "QB-WR") return "WR";
  return p <= 2 ? "RB" : p <= 4 ? "WR" : "TE";
}

// Counts backs, tight ends and receivers at the five skill places of a platoon and picks the
// tailback and lead blocker. The results go to the shared play fields, so each call replaces those
// of the one before.
void AnalyseFormation(long slot, long platoon) {
  auto& s = State();
  auto& play = s.play;
  // Cleared ahead of the argument check, so a bad slot or platoon leaves zeros and not the result
  // of an earlier call.
  play.FormationRBCount = play.FormationTECount = play.FormationWRCount = 0;
  play.Tailback = play.TailbackSlot = play.LeadBlocker = play.LeadBlockerSlot = 0;
  if (!ValidSlot(slot) || platoon < 1 || platoon > kPlatoons) return;
  const auto& slots = s.slots;
  long best = -1, best_attempts = 0;
  for (long p = 1; p <= 5; ++p) {
    const long who = slots.OffenseLineups(slot, p, platoon);
    if (who == 0) continue;
    const std::string pos = SkillPositionAt(Code(slots.PlayerBio(who, slot).OffPositionCode), p);
    if (pos == "RB") {
      ++play.FormationRBCount;
      // The first back found is the tailback for now; the step after the loop may change that.
      if (play.Tailback == 0) {
        play.Tailback = who;
        play.TailbackSlot = p;
      }
      const long block = slots.PlayerBio(who, slot).RunBlock;
      const long attempts = slots.PlayerStats(who, slot, 1).RushAttempts;
      // The best run blocker leads, and on a tie the back with fewer rushes. Two backs who both
      // block 3, with 200 and 40 rushes, give the second as lead blocker and leave the first as
      // tailback.
      if (block > best || (block == best && attempts < best_attempts)) {
        best = block;
        best_attempts = attempts;
        play.LeadBlocker = who;
        play.LeadBlockerSlot = p;
      }
    } else if (pos == "TE") {
      ++play.FormationTECount;
    } else {
      ++play.FormationWRCount;
    }
  }
  // A lone back has nobody to block for, and a best rating below 2 is too low to name a lead
  // blocker. The tailback found above remains.
  if (play.FormationRBCount <= 1 || best < 2) {
    play.LeadBlocker = play.LeadBlockerSlot = 0;
    return;
  }
  // One man cannot fill both roles, so the ball goes to another back whose code is exactly "RB";
  // with several, the last place wins. If there is none, the tailback is left unchanged.
  if (play.LeadBlocker == play.Tailback) {
    for (long p = 1; p <= 5; ++p) {
      const long who = slots.OffenseLineups(slot, p, platoon);
      if (p == play.LeadBlockerSlot || who == 0) continue;
      if (Code(slots.PlayerBio(who, slot).OffPositionCode) == "RB") {
        play.Tailback = who;
        play.TailbackSlot = p;
      }
    }
  }
}

// One text line per lineup place, in the place order that LineupPlaceFits and AssignLineupPlace
// use, so line i of the result belongs to place i + 1. Side "S" is the special teams, "O" the
// offence, and any other value lists the defence.
std::vector<std::string> LineupListLines(long slot, const std::string& side, long platoon) {
  std::vector<std::string> lines;
  if (!ValidSlot(slot)) return lines;
  const auto& slots = State().slots;
  // A place holding 0 or a number out of range gives an empty name, so its label still shows.
  auto name = [&](long p) {
    return p >= 1 && p <= kMaxPlayers ? slots.PlayerShortNames(p, slot) : std::string();
  };
  if (side == "S") {
    // The order follows the labels below, not the numbers in the field names: kickoffs come second
    // but are held in SpecialSlot4.
    const long players[11] = {
        slots.SpecialSlot1[slot],      slots.SpecialSlot4[slot],     slots.SpecialSlot2[slot],
        slots.SpecialSlot3[slot],      slots.ReturnerSlots(slot, 1), slots.ReturnerSlots(slot, 2),
        slots.ReturnerSlots(slot, 3),  slots.SpecialSlot5[slot],     slots.SpecialSlot6[slot],
        slots.SpecialPlayers(slot, 1), slots.SpecialPlayers(slot, 2)};
    const char* labels[11] = {"Kicker: ",         "Kickoffs: ",       "Punter: ",        "Punt Returns: ",
                              "Kick Returns 1 ",  "Kick Returns 2 ",  "Kick Returns 3 ", "Special Unit 1: ",
                              "Special Unit 2: ", "Special Unit 3: ", "Special Unit 3: "};
    for (int i = 0; i < 11; ++i) lines.push_back(labels[i] + name(players[i]));
    return lines;
  }
  // An unusable platoon number shows platoon 1; special teams have no platoons and were handled
  // above.
  if (platoon < 1 || platoon > kPlatoons) platoon = 1;
  if (side == "O") {
    // Has to run before the labels are made, since it sets LeadBlocker for this slot and platoon.
    // It also overwrites the other formation fields in shared state.
    AnalyseFormation(slot, platoon);
    const long lead = State().play.LeadBlocker;
    for (long p = 1; p <= 5; ++p) {
      const long who = slots.OffenseLineups(slot, p, platoon);
      std::string label;
      // The empty place is tested first because `lead` is also 0 when there is no lead blocker; in
      // the other order, empty places would be labelled "FB". An empty place 3 shows as " 3-".
      if (who == 0)
        label = " " + Whole(p) + "-";
      else if (who == lead)
        label = " FB";
      else
        label = " " + SkillPositionAt(Code(slots.PlayerBio(who, slot).OffPositionCode), p);
      lines.push_back(label + " " + name(who));
    }
    const char* labels[6] = {"QB ", "LT ", "LG ", "C  ", "RG ", "RT "};
    // Places 6 to 11 are the quarterback and the line from left to right, so place 6 takes label
    // 0.
    for (long p = 6; p <= 11; ++p)
      lines.push_back(labels[p - 6] + name(slots.OffenseLineups(slot, p, platoon)));
    return lines;
  }
  // Defense: positions 1..4 are the line; the rest follow the platoon's set.
  static const char* back_seven[8][7] = {{},
                                         {"MLB", "OLB", "OLB", "CB", "CB", "S", "S"},
                                         {"MLB", "OLB", "OLB", "CB", "CB", "S", "S"},
                                         {"LB", "OLB", "CB", "CB", "S", "S", "DB"},
                                         {"LB", "CB", "CB", "S", "S", "DB", "DB"},
                                         {"CB", "CB", "S", "S", "DB", "DB", "DB"},
                                         {"DL", "ILB", "OLB", "OLB", "CB", "S", "DB"},
                                         {"DL", "DL", "ILB", "OLB", "OLB", "DB", "DB"}};
  const std::string front[5] = {"", "LE", "RE", "DT", platoon == 4 || platoon == 5 ? "DL/LB" : "DT/LB"};
  for (long p = 1; p <= 11; ++p) {
    // Place 5 is the first entry of the platoon's row: in platoon 4, places 5, 6 and 7 are
    // labelled "LB", "CB" and "CB".
    const std::string label = p <= 4 ? front[p] : back_seven[platoon][p - 5];
    lines.push_back(PadRight(label, 6) + name(slots.DefenseLineups(slot, p, platoon)));
  }
  return lines;
}

// Tells whether a player may take place `k` of a side, without assigning him. Kickers and
// returners are judged by the specialist code, places 8 to 11 of the special teams by flags, the
// offence by its position code, and the defence by CheckSlotPosition.
bool LineupPlaceFits(long slot, const std::string& side, long platoon, long k, long player) {
  if (!ValidSlot(slot) || player < 1 || player > kMaxPlayers) return false;
  auto& s = State();
  const PlayerBioRecord& bio = s.slots.PlayerBio(player, slot);
  if (side == "S") {
    const std::string specialist = Code(bio.SpecPositionCode);
    switch (k) {
      case 1:
      case 2:
        return In(specialist, {SpecialistPositionCode, "K", "K-P"});
      case 3:
        return In(specialist, {SpecialistPositionCode, "P", "K-P"});
      case 4:
        return In(specialist, {SpecialistPositionCode, "RET", "PR"});
      case 5:
      case 6:
      case 7:
        return In(specialist, {SpecialistPositionCode, "KR", "RET"});
      case 8:
        return bio.SnapperFlag != 0;
      case 9:
        return bio.HolderFlag != 0;
      case 10:
      case 11:
        return bio.CoverageFlag != 0;
      default:
        return false;
    }
  }
  if (side == "O") {
    const std::string off = Code(bio.OffPositionCode);
    // The five skill places accept the same codes; which position a player then fills is left to
    // SkillPositionAt.
    if (k >= 1 && k <= 5) return In(off, {"RB", "WR", "TE", "QB-RB", "RB-WR", "TE-WR", "QB-WR", "HB"});
    if (k == 6) return In(off, {"QB", "QB-WR", "QB-RB"});
    // The line is symmetrical: tackles at 7 and 11, guards at 8 and 10, the centre at 9.
    if (k == 7 || k == 11) return In(off, {"T", "G-T", "C-T", "OL"});
    if (k == 8 || k == 10) return In(off, {"G", "G-T", "C-G", "OL"});
    if (k == 9) return In(off, {"C", "C-G", "C-T", "OL"});
    return false;
  }
  // The defence asks the computer coach's own check, through its shared inputs.
  auto& sel = s.sel;
  // The two loop indexes are shared with other code, so they are lent to the check and put back
  // afterwards. DefPosition and PositionMismatch are not restored and keep the values of this
  // check.
  const long saved2 = sel.LoopIndex2, saved7 = sel.LoopIndex7;
  s.play.DefPosition = Code(bio.DefPositionCode);
  sel.LoopIndex2 = k;
  sel.LoopIndex7 = platoon;
  CheckSlotPosition();
  sel.LoopIndex2 = saved2;
  sel.LoopIndex7 = saved7;
  return s.play.PositionMismatch == "N";
}

// Puts a player at place `k` and removes the mark of the man who held it. Position fit is not
// tested, so LineupPlaceFits should be asked first. Offence and defence record the place in
// platoon flags; any other side is treated as special teams, where both the slot's role number and
// the player's own mark are updated.
void AssignLineupPlace(long slot, const std::string& side, long platoon, long k, long player) {
  if (!ValidSlot(slot) || player < 1 || player > kMaxPlayers || k < 1 || k > 11) return;
  auto& slots = State().slots;
  if (side == "O" || side == "D") {
    if (platoon < 1 || platoon > kPlatoons) return;
    // The lineups are read here to find the present holder and are not written; the assignment
    // itself is recorded in the flags.
    auto& lineups = side == "O" ? slots.OffenseLineups : slots.DefenseLineups;
    auto& flags = side == "O" ? slots.OffensePlatoonFlags : slots.DefensePlatoonFlags;
    // The quarterback of the first platoon takes the snap in every platoon.
    const bool every = side == "O" && platoon == 1 && k == 6;
    // Usually one pass for the given platoon; for the quarterback of platoon 1 it runs over
    // platoons 1 to 7, replacing the holder in each.
    for (long pl = every ? 1 : platoon; pl <= (every ? kPlatoons : platoon); ++pl) {
      const long before = lineups(slot, k, pl);
      // The holder is cleared before the new flag is set, so assigning a player to the place he
      // already has leaves his flag in place. A player has one flag per platoon, so a new place
      // overwrites his former one.
      if (before >= 1 && before <= kMaxPlayers) flags(before, slot, pl) = 0;
      flags(player, slot, pl) = static_cast<Byte>(k);
    }
    return;
  }
  PlayerBioRecord& bio = slots.PlayerBio(player, slot);
  // Moves a role held by one player: the old holder's mark goes, the new one's is set, and the
  // slot's role number follows through the reference. Clearing comes first so that choosing the
  // same player again does not erase his mark. A role of 0 has no mark to clear.
  auto take_role = [&](Long& role, Byte PlayerBioRecord::*mark) {
    if (role >= 1 && role <= kMaxPlayers) slots.PlayerBio(role, slot).*mark = 0;
    bio.*mark = 1;
    role = player;
  };
  switch (k) {
    case 1:
      take_role(slots.SpecialSlot1[slot], &PlayerBioRecord::KickerMark);
      break;
    case 2:
      take_role(slots.SpecialSlot4[slot], &PlayerBioRecord::KickoffKickerMark);
      break;
    case 3:
      take_role(slots.SpecialSlot2[slot], &PlayerBioRecord::PunterMark);
      break;
    case 4:
      take_role(slots.SpecialSlot3[slot], &PlayerBioRecord::PuntReturnerMark);
      break;
    case 8:
      take_role(slots.SpecialSlot5[slot], &PlayerBioRecord::SnapperMark);
      break;
    case 9:
      take_role(slots.SpecialSlot6[slot], &PlayerBioRecord::HolderMark);
      break;
    case 5:
    case 6:
    case 7: {
      // Takes the player out of any return place he already has, so he is not listed twice. This
      // comes before the holder is read: if he held this very place, it now reads 0 and nobody's
      // mark is cleared.
      for (long r = 1; r <= 3; ++r)
        if (slots.ReturnerSlots(slot, r) == player) slots.ReturnerSlots(slot, r) = 0;
      const long place = k - 4;
      const long before = slots.ReturnerSlots(slot, place);
      if (before >= 1 && before <= kMaxPlayers) slots.PlayerBio(before, slot).KickReturnerMark = 0;
      // Unlike the single roles, this mark stores the return place: k = 6 gives 2, the second kick
      // returner.
      bio.KickReturnerMark = static_cast<Byte>(place);
      slots.ReturnerSlots(slot, place) = player;
      break;
    }
    // The check at the top limits `k` to 1..11, so 10 and 11 arrive here and become coverage
    // places 1 and 2. The steps are those of the kick returners: remove the player from both
    // places, clear the holder's mark, then store the new one.
    default: {
      for (long r = 1; r <= 2; ++r)
        if (slots.SpecialPlayers(slot, r) == player) slots.SpecialPlayers(slot, r) = 0;
      const long place = k - 9;
      const long before = slots.SpecialPlayers(slot, place);
      if (before >= 1 && before <= kMaxPlayers) slots.PlayerBio(before, slot).CoverageMark = 0;
      bio.CoverageMark = static_cast<Byte>(place);
      slots.SpecialPlayers(slot, place) = player;
      break;
    }
  }
}

}  // namespace zentor
