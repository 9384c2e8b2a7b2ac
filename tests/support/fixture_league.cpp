/*
 * Builds complete test leagues on disk by filling the global store and calling the model's own
 * save routines. Each public writer describes its league in a LeaguePlan, and WriteLeague carries
 * the plan out in a fixed order: reset, names, teams, settings, record book and playoffs,
 * schedule, reset. Since every step works through the one store, whatever it held before is lost,
 * and the finished league has to be read back from its folder. LoadFixtureTeams does that for two
 * teams, placing them in slots 1 and 2.
 */
#include "support/fixture_league.h"

#include <unistd.h>

#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "league/sample_league.h"
#include "model/league_state.h"
#include "model/league_table_files.h"
#include "model/settings_files.h"
#include "model/team_files.h"

namespace zentor::fixture {

namespace fs = std::filesystem;

namespace {

// The three arrays run in parallel with kFixtureTeams: entry i of each belongs to the same team,
// so a change of order must be made in all of them.
constexpr const char* kCities[8] = {"Harbor City", "Lakeview", "Pinecrest", "Red Rock",
                                    "Stonebridge", "Fairport", "Elmwood",   "Ironton"};
constexpr const char* kNicknames[8] = {"Mariners", "Herons", "Lumberjacks", "Coyotes",
                                       "Masons",   "Gulls",  "Owls",        "Foundrymen"};
constexpr const char* kAbbreviations[8] = {"HAR", "LAK", "PIN", "RED", "STO", "FAI", "ELM", "IRO"};

// The large league's other 24 teams.
constexpr const char* kMoreCities[24] = {
    "Ashford",   "Bayside",    "Cedar Falls", "Dover Hill", "Eastgate",   "Foxborough",
    "Glenmoor",  "Highpoint",  "Irongate",    "Juniper",    "Kingsport",  "Larkspur",
    "Millbrook", "Northwood",  "Oakhaven",    "Port Ellis", "Quarry Bay", "Riverside",
    "Silverton", "Timberline", "Upland",      "Valemont",   "Westfield",  "Yarrow"};
// Parallel to kMoreCities and kMoreAbbreviations; entry 0 is the ninth team of the large league.
constexpr const char* kMoreNicknames[24] = {
    "Archers", "Breakers", "Cardinals", "Drovers", "Eagles",  "Falcons", "Grizzlies", "Hawks",
    "Ironmen", "Jaguars",  "Knights",   "Lancers", "Millers", "Nomads",  "Otters",    "Pilots",
    "Quakers", "Rangers",  "Stallions", "Timbers", "Union",   "Vikings", "Wolves",    "Yeomen"};
constexpr const char* kMoreAbbreviations[24] = {"ASH", "BAY", "CED", "DOV", "EAS", "FOX", "GLE", "HIG",
                                                "IRG", "JUN", "KIN", "LAR", "MIL", "NOR", "OAK", "POR",
                                                "QUA", "RIV", "SIL", "TIM", "UPL", "VAL", "WES", "YAR"};

// Builds team `team` into slot 1 and saves it; `index` varies its roster (53 players down to
// 46), colours and names.
void BuildTeam(long team, long index, const char* city, const char* nickname, const char* abbreviation) {
  TeamBlueprint b;
  b.team = team;
  b.name_seed = index;
  // Index 0 gives 53 players and index 7 gives 46; index 8 starts again at 53.
  b.roster_size = 53 - index % 8;
  b.city = city;
  b.nickname = nickname;
  b.abbreviation = abbreviation;
  b.home_fore = 16777215;
  // Fills one of the three colour bytes by index: 255, 65280 or 16711680. The road colours are the
  // home pair swapped, so text and background always differ.
  b.home_back = 255L << (8 * (index % 3));
  b.road_fore = b.home_back;
  b.road_back = 16777215;
  // Stays within 1..15: index 14 gives 15 and index 15 wraps to 1.
  b.fore_colour_index = static_cast<Byte>(1 + index % 15);
  b.home_park = 1;
  BuildLeagueTeam(b);
}

// The fixture league's eight names first, then the large league's others.
const char* Name(const char* const* first8, const char* const* more, long i) {
  // Index 8 takes the first entry of the second array and index 31 its last, so i must stay below
  // 32.
  return i < 8 ? first8[i] : more[i - 8];
}

// Clears the whole record first, so nothing of an earlier game in place n survives. Games are
// numbered from 1, and the caller sets ScheduleCount afterwards.
ScheduleRecord& NewGame(long n, long week, long home, long visitor) {
  ScheduleRecord& game = State().tables.ScheduleGames[n];
  game = ScheduleRecord{};
  game.GameStatus = "U";
  game.GameWeek = static_cast<Byte>(week);
  game.HomeTeam = static_cast<Byte>(home);
  game.VisitorTeam = static_cast<Byte>(visitor);
  game.HomeCoachKind = "C";
  game.VisitorCoachKind = "C";
  return game;
}

void WriteSchedule() {
  // A single round robin: in week w team i meets team (w - i) mod 7 (the circle method).
  auto& t = State().tables;
  long n = 0;
  for (long week = 1; week <= 7; ++week) {
    long ring[8];
    ring[0] = 0;
    // Place 0 stays fixed while the other seven rotate by one each week. Week 1 gives 0 1 2 3 4 5
    // 6 7 and pairs 0-7, 1-6, 2-5, 3-4; week 2 gives 0 2 3 4 5 6 7 1 and pairs 0-1, 2-7, 3-6, 4-5.
    for (long i = 1; i < 8; ++i) ring[i] = 1 + (i - 1 + week - 1) % 7;
    for (long g = 0; g < 4; ++g) {
      const long a = ring[g];
      const long b = ring[7 - g];
      // Ring values are indexes, not team numbers. The parity of week + g alternates the home
      // side: in week 1 the first pair has team 1 at home to team 20, the second team 19 at home
      // to team 2.
      const long home = kFixtureTeams[(week + g) % 2 ? a : b];
      const long visitor = kFixtureTeams[(week + g) % 2 ? b : a];
      NewGame(++n, week, home, visitor);
    }
  }
  t.ScheduleCount = n;
  SaveSchedule();
}

// The first 17 rounds of a round robin of teams 1..32 by the circle method.
void WriteLargeSchedule() {
  // A full round robin of 32 teams takes 31 rounds, so in 17 no pair meets twice. Each week has 16
  // games, 272 in all.
  constexpr long kTeams = kLargeFixtureTeamCount;
  auto& t = State().tables;
  long n = 0;
  for (long week = 1; week <= 17; ++week) {
    long ring[kTeams];
    ring[0] = 0;
    for (long i = 1; i < kTeams; ++i) ring[i] = 1 + (i - 1 + week - 1) % (kTeams - 1);
    for (long g = 0; g < kTeams / 2; ++g) {
      // The ring counts from 0 and team numbers from 1; week 1 opens with team 1 at home to team
      // 32.
      const long a = 1 + ring[g];
      const long b = 1 + ring[kTeams - 1 - g];
      NewGame(++n, week, (week + g) % 2 ? a : b, (week + g) % 2 ? b : a);
    }
  }
  t.ScheduleCount = n;
  SaveSchedule();
}

// What differs between the fixture leagues.
struct LeaguePlan {
  std::vector<std::pair<long, std::string>> teams;  // team number, city
  std::vector<std::pair<long, std::string>> divisions;
  // Plain function pointers, so a lambda stored here must capture nothing and can use only
  // constants of this namespace.
  void (*build_teams)();
  void (*write_schedule)();
};

fs::path WriteLeague(const fs::path& folder, const LeaguePlan& plan) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  ResetLeagueState();
  UseFolder(folder);
  LoadPreferences();
  // Set again after the load, so whatever the load leaves in the folder fields, the save and all
  // later steps work on `folder`.
  UseFolder(folder);
  SavePreferences();

  auto& st = State();
  // Empties every place before filling the planned ones, so numbers the plan leaves out, such as
  // 5..16 in the small league, have no name.
  for (long n = 1; n <= 192; ++n) st.tables.TeamNames[n].clear();
  for (const auto& [team, city] : plan.teams) st.tables.TeamNames[team] = city.substr(0, 15);
  SaveTeamList();
  for (long d = 1; d <= 18; ++d) st.tables.DivisionNames[d].clear();
  for (const auto& [division, name] : plan.divisions) st.tables.DivisionNames[division] = name;
  SaveDivisionNames();

  plan.build_teams();

  auto& set = st.settings;
  set.SeasonUsageRule = set.GameUsageRule = set.InjuryRule = "YES";
  set.TwoPointRule = set.HomeFieldRule = "YES";
  set.TickerOn = "NO";
  set.SalaryCapSwitch = "NO";
  set.LeagueName = "Fixture League";
  set.KickoffLine = 30;
  LoadLeagueRules();
  LoadParks();
  LoadRecords();
  SaveRecords();
  LoadPlayoffs();
  SavePlayoffs();
  plan.write_schedule();

  // Leaves none of the building work in the store. The folders are set once more because the reset
  // comes after the earlier calls.
  ResetLeagueState();
  UseFolder(folder);
  return folder;
}

}  // namespace

fs::path TempFolder(std::string_view tag) {
  // The process id keeps test programs running side by side apart. Within one process the same tag
  // means the same folder, and a second call wipes the first one's files.
  fs::path folder =
      fs::temp_directory_path() / ("zentor_" + std::string(tag) + "_" + std::to_string(::getpid()));
  std::error_code ec;
  fs::remove_all(folder, ec);
  // Without an error code this call throws, so a folder that cannot be made stops the test here.
  fs::create_directories(folder);
  return folder;
}

void UseFolder(const fs::path& folder) {
  State().sel.ProgramFolder = folder.string();
  State().sel.LeagueFolder = folder.string();
}

fs::path WriteFixtureLeague(const fs::path& folder) {
  LeaguePlan plan;
  for (long i = 0; i < 8; ++i) plan.teams.emplace_back(kFixtureTeams[i], kCities[i]);
  plan.divisions = {{1, "Harbor Division"}, {2, "Ridge Division"}};
  plan.build_teams = [] {
    // The roster follows the index, not the team number: team 17 has index 4 and so 49 players.
    for (long i = 0; i < 8; ++i) BuildTeam(kFixtureTeams[i], i, kCities[i], kNicknames[i], kAbbreviations[i]);
  };
  plan.write_schedule = WriteSchedule;
  return WriteLeague(folder, plan);
}

fs::path WriteLargeFixtureLeague(const fs::path& folder) {
  LeaguePlan plan;
  // Numbers run without a gap here, so a name can belong to another number than in the small
  // league: Stonebridge is team 17 there and team 5 here.
  for (long i = 0; i < kLargeFixtureTeamCount; ++i)
    plan.teams.emplace_back(i + 1, Name(kCities, kMoreCities, i));
  // Team numbers 1..8, 17..24, 9..16 and 25..32 make divisions 1, 2, 4 and 5.
  plan.divisions = {
      {1, "Harbor Division"}, {2, "Ridge Division"}, {4, "Valley Division"}, {5, "Coast Division"}};
  plan.build_teams = [] {
    for (long i = 0; i < kLargeFixtureTeamCount; ++i)
      BuildTeam(i + 1, i, Name(kCities, kMoreCities, i), Name(kNicknames, kMoreNicknames, i),
                Name(kAbbreviations, kMoreAbbreviations, i));
  };
  plan.write_schedule = WriteLargeSchedule;
  return WriteLeague(folder, plan);
}

fs::path FixtureLeague(std::string_view tag) {
  return WriteFixtureLeague(TempFolder(tag));
}

void LoadFixtureTeams(const fs::path& folder, long visitor, long home) {
  auto& st = State();
  UseFolder(folder);
  LoadTeamList();
  LoadDivisionNames();
  LoadLeagueRules();
  LoadParks();
  // Entry 0 is only a filler, so that the slot number can index the array directly.
  const long teams[3] = {0, visitor, home};
  for (long slot = 1; slot <= 2; ++slot) {
    // LoadTeam takes no arguments, so the slot and team selection must be in place before the
    // call.
    st.sel.TeamSlot = slot;
    st.sel.TeamNumber = teams[slot];
    st.sel.SlotTeam[slot] = teams[slot];
    LoadTeam();
    ResetTeamGameStats();
  }
  // The loop ends with slot 2 selected; this makes the visitor current again.
  st.sel.TeamSlot = 1;
  st.sel.TeamNumber = visitor;
}

}  // namespace zentor::fixture
