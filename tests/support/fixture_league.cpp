#include "support/fixture_league.h"

#include <unistd.h>

#include <string>
#include <system_error>

#include "league/sample_league.h"
#include "model/league_state.h"
#include "model/league_table_files.h"
#include "model/settings_files.h"
#include "model/team_files.h"

namespace zentor::fixture {

namespace fs = std::filesystem;

namespace {

constexpr const char* kCities[8] = {"Harbor City", "Lakeview", "Pinecrest", "Red Rock",
                                    "Stonebridge", "Fairport", "Elmwood",   "Ironton"};
constexpr const char* kNicknames[8] = {"Mariners", "Herons", "Lumberjacks", "Coyotes",
                                       "Masons",   "Gulls",  "Owls",        "Foundrymen"};
constexpr const char* kAbbreviations[8] = {"HAR", "LAK", "PIN", "RED", "STO", "FAI", "ELM", "IRO"};

// Builds team `index` (0..7) into slot 1 and saves it: 53 players down to 46.
void BuildTeam(long index) {
  TeamBlueprint b;
  b.team = kFixtureTeams[index];
  b.name_seed = index;
  b.roster_size = 53 - index;
  b.city = kCities[index];
  b.nickname = kNicknames[index];
  b.abbreviation = kAbbreviations[index];
  b.home_fore = 16777215;
  b.home_back = 255L << (8 * (index % 3));
  b.road_fore = b.home_back;
  b.road_back = 16777215;
  b.fore_colour_index = static_cast<Byte>(1 + index);
  b.home_park = 1;
  BuildLeagueTeam(b);
}

void WriteSchedule() {
  // A single round robin: in week w team i meets team (w - i) mod 7 (the circle method).
  auto& t = State().tables;
  long n = 0;
  for (long week = 1; week <= 7; ++week) {
    long ring[8];
    ring[0] = 0;
    for (long i = 1; i < 8; ++i) ring[i] = 1 + (i - 1 + week - 1) % 7;
    for (long g = 0; g < 4; ++g) {
      const long a = ring[g];
      const long b = ring[7 - g];
      ScheduleRecord& game = t.ScheduleGames[++n];
      game = ScheduleRecord{};
      game.GameStatus = "U";
      game.GameWeek = static_cast<Byte>(week);
      game.HomeTeam = static_cast<Byte>(kFixtureTeams[(week + g) % 2 ? a : b]);
      game.VisitorTeam = static_cast<Byte>(kFixtureTeams[(week + g) % 2 ? b : a]);
      game.HomeCoachKind = "C";
      game.VisitorCoachKind = "C";
    }
  }
  t.ScheduleCount = n;
  SaveSchedule();
}

}  // namespace

fs::path TempFolder(std::string_view tag) {
  fs::path folder =
      fs::temp_directory_path() / ("zentor_" + std::string(tag) + "_" + std::to_string(::getpid()));
  std::error_code ec;
  fs::remove_all(folder, ec);
  fs::create_directories(folder);
  return folder;
}

void UseFolder(const fs::path& folder) {
  State().sel.ProgramFolder = folder.string();
  State().sel.LeagueFolder = folder.string();
}

fs::path WriteFixtureLeague(const fs::path& folder) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  ResetLeagueState();
  UseFolder(folder);
  LoadPreferences();
  UseFolder(folder);
  SavePreferences();

  auto& st = State();
  for (long n = 1; n <= 192; ++n) st.tables.TeamNames[n].clear();
  for (long i = 0; i < 8; ++i) st.tables.TeamNames[kFixtureTeams[i]] = std::string(kCities[i]).substr(0, 15);
  SaveTeamList();
  for (long d = 1; d <= 18; ++d) st.tables.DivisionNames[d].clear();
  st.tables.DivisionNames[1] = "Harbor Division";
  st.tables.DivisionNames[2] = "Ridge Division";
  SaveDivisionNames();

  for (long i = 0; i < 8; ++i) BuildTeam(i);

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
  WriteSchedule();

  ResetLeagueState();
  UseFolder(folder);
  return folder;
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
  const long teams[3] = {0, visitor, home};
  for (long slot = 1; slot <= 2; ++slot) {
    st.sel.TeamSlot = slot;
    st.sel.TeamNumber = teams[slot];
    st.sel.SlotTeam[slot] = teams[slot];
    LoadTeam();
    ResetTeamGameStats();
  }
  st.sel.TeamSlot = 1;
  st.sel.TeamNumber = visitor;
}

}  // namespace zentor::fixture
