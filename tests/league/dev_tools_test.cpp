// The developer tools on copies of the fixture league: the projection import from three
// earlier seasons and roster text files, the projection year advancement and the statistics
// conversion, checked by reading the files back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "league/dev_folders.h"
#include "league/dev_projection.h"
#include "league/dev_stats_conversion.h"
#include "model/arith.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/random.h"
#include "model/record_file.h"
#include "model/settings_files.h"
#include "support/fixture_league.h"

namespace zentor {
namespace {

namespace fs = std::filesystem;
namespace tr = testing_random;

// Runs the projection import, the year advancement and the statistics conversion on temporary
// league folders and reads the resulting record files back. A player takes seven 100-byte records,
// bio first and statistics line second, so the small readers turn a team and a player number into
// a record number: player 3 starts at 7 x 2 + 1 = 15. Tests of single functions build their input
// in memory; the DevToolsLeague tests work on year-stamped copies of one active league. The active
// folder and the random source are shared state, so they are set before a tool runs and the draws
// are released afterwards.
PlayerBioRecord BioIn(const fs::path& folder, long team, long p) {
  return RecordFile(folder / PlayerFileName(team), 100).Read<PlayerBioRecord>(7 * (p - 1) + 1);
}
// The statistics line directly follows the bio, hence + 2: player 3 has his bio in record 15 and
// his line in record 16.
PlayerStatsRecord LineIn(const fs::path& folder, long team, long p) {
  return RecordFile(folder / PlayerFileName(team), 100).Read<PlayerStatsRecord>(7 * (p - 1) + 2);
}
// Counts by file size, since seven records of 100 bytes make 700 a player: a file of 8400 bytes
// holds 12. A missing file counts as no players, so a team without a roster needs no special case
// in the callers.
long PlayersIn(const fs::path& folder, long team) {
  std::error_code ec;
  return fs::exists(folder / PlayerFileName(team), ec)
             ? static_cast<long>(fs::file_size(folder / PlayerFileName(team)) / 700)
             : 0;
}
// The team number is itself the record number here; unlike the player files, one record holds the
// whole team.
TeamRecord TeamIn(const fs::path& folder, long team) {
  return RecordFile(folder / kTeamsFile, kTeamRecordLength).Read<TeamRecord>(team);
}

// A roster text file: 8 lines a player.
std::string RosterLines(const std::vector<RosterEntry>& players) {
  std::string text;
  for (const RosterEntry& p : players) {
    text += std::to_string(p.uniform) + "\r\n" + p.name + "\r\n" + p.position + "\r\nx\r\nx\r\nx\r\n" +
            std::to_string(p.age) + "\r\nx\r\n";
  }
  return text;
}

// Builds one season of one player as the pool holds it. Only the fields the projection tests look
// at are filled; a test that needs others, such as returns or pass attempts, sets them on the
// result.
PooledSeason Season(long year, const char* name, long games, long rush_attempts, long rush_yards,
                    long longest, long pass_block) {
  PooledSeason s;
  s.bio.FullName = name;
  s.bio.PassBlock = static_cast<Byte>(pass_block);
  // Years are stored as the distance from 1850 so that they fit a byte: 2005 becomes 155.
  s.stats.StatsYear = static_cast<Byte>(year - 1850);
  s.stats.GamesPlayed = static_cast<Byte>(games);
  s.stats.RushAttempts = static_cast<Integer>(rush_attempts);
  s.stats.RushYards = static_cast<Integer>(rush_yards);
  s.stats.LongestRun = static_cast<Integer>(longest);
  return s;
}

// Covers the two ways a roster text can fall short. A text that ends in the middle of a player
// loses just that player without an error, while a number that can't be read rejects the whole
// text.
TEST(DevRosterText, ReadsEightLinesAPlayerAndRefusesAMissingNumber) {
  const std::string two = RosterLines({{12, "Doe, John", "QB", 24}, {88, "Roe, Rick", "wr", 31}});
  std::string error;
  // The tail adds two of the eight lines a player needs. The position "wr" of the second player is
  // in small letters to show that codes come back in capitals.
  const auto players = ReadRosterText(two + "7\r\nPartial, Pat\r\n", &error);
  EXPECT_TRUE(error.empty());
  ASSERT_EQ(players.size(), 2u);  // the unfinished last player is no player
  EXPECT_EQ(players[1].uniform, 88);
  EXPECT_EQ(players[1].name, "Roe, Rick");
  EXPECT_EQ(players[1].position, "WR");
  EXPECT_EQ(players[1].age, 31);

  std::string bad = RosterLines({{12, "Doe, John", "QB", 24}});
  // The first "24" in the text is the age, because neither the uniform number 12 nor the name
  // contains it.
  bad.replace(bad.find("24"), 2, "old");
  // The list comes back empty rather than cut short, so a caller can't take part of a bad roster
  // for the whole.
  EXPECT_TRUE(ReadRosterText(bad, &error).empty());
  EXPECT_NE(error.find("line 7"), std::string::npos) << error;
}

// The two tools have separate mappings. Each code fills one of the offence, defence and special
// fields and leaves the other two empty, so all three are compared for every code.
TEST(DevPositions, RosterAndConversionCodesMapToTheLeagueFields) {
  struct Case {
    const char* code;
    const char* off;
    const char* def;
    const char* specialist;
  };
  // Several codes share one league field, as FB and RBH both become RB, and "qb" shows that case
  // doesn't matter. LS is the one code that also sets the snapper flag, and it plays as a centre
  // on offence.
  const Case roster[] = {
      {"FS", "", "S", ""},  {"DBS", "", "S", ""},  {"MLB", "", "ILB", ""}, {"LBI", "", "ILB", ""},
      {"FB", "RB", "", ""}, {"RBH", "RB", "", ""}, {"NT", "", "DT", ""},   {"DLT", "", "DT", ""},
      {"HB", "TE", "", ""}, {"PK", "", "", "K"},   {"OLG", "G", "", ""},   {"OLT", "T", "", ""},
      {"OLC", "C", "", ""}, {"DBC", "", "CB", ""}, {"LBO", "", "OLB", ""}, {"DLE", "", "DE", ""},
      {"qb", "QB", "", ""}, {"P", "", "", "P"},    {"LS", "C", "", ""}};
  for (const Case& c : roster) {
    const MappedPosition m = MapRosterPosition(c.code);
    EXPECT_EQ(m.offence, c.off) << c.code;
    EXPECT_EQ(m.defence, c.def) << c.code;
    EXPECT_EQ(m.special, c.specialist) << c.code;
    EXPECT_EQ(m.snapper, std::string(c.code) == "LS") << c.code;
  }
  // The same code can end up elsewhere than in the roster mapping: LS goes to the special field
  // here instead of becoming a C. A plain LB counts as an outside linebacker.
  const Case conversion[] = {{"FB", "RB", "", ""},   {"NT", "", "DT", ""}, {"LB", "", "OLB", ""},
                             {"ILB", "", "ILB", ""}, {"WR", "WR", "", ""}, {"CB", "", "CB", ""},
                             {"K", "", "", "K"},     {"LS", "", "", "LS"}};
  for (const Case& c : conversion) {
    const MappedPosition m = MapConversionPosition(c.code);
    EXPECT_EQ(m.offence, c.off) << c.code;
    EXPECT_EQ(m.defence, c.def) << c.code;
    EXPECT_EQ(m.special, c.specialist) << c.code;
  }
}

// Follows one player through the full three-season case. Names are matched without regard to case,
// as "DOE, JOHN" counts for 2003, and the lines of another player or of 2001 would show up at once
// through their 999s.
TEST(DevProjection, WeighsTheThreeSeasonsAndScalesByAge) {
  const std::vector<PooledSeason> pool = {
      Season(2003, "DOE, JOHN", 16, 100, 400, 50, 1), Season(2004, "Doe, John", 12, 200, 900, 60, 3),
      Season(2005, "Doe, John", 16, 300, 1200, 70, 5), Season(2005, "Other, Al", 16, 999, 999, 99, 5),
      Season(2001, "Doe, John", 16, 999, 999, 99, 5)};  // too old to count
  // (0.15 x 100 + 0.33 x 200 + 0.52 x 300) / 1 = 237, x 0.9 at 33.
  const ProjectedPlayer p = ProjectPlayer({22, "Doe, John", "RBF", 33}, pool, 7);
  EXPECT_TRUE(p.found);
  // 237 x 0.9 = 213.3, stored as 213. The yards on the next line are 60 + 297 + 624 = 981, x 0.9 =
  // 882.9, stored as 883.
  EXPECT_EQ(p.stats.RushAttempts, RoundHalfEven(237 * 0.9));
  EXPECT_EQ(p.stats.RushYards, RoundHalfEven((0.15 * 400 + 0.33 * 900 + 0.52 * 1200) * 0.9));
  EXPECT_EQ(p.stats.LongestRun, RoundHalfEven((0.15 * 50 + 0.33 * 60 + 0.52 * 70) * 0.9));  // no cap
  EXPECT_EQ(p.stats.GamesPlayed, RoundHalfEven(0.15 * 16 + 0.33 * 12 + 0.52 * 16));         // 14.68: 15
  // Games and ratings are averaged by the same weights but not scaled by age, unlike the
  // statistics above.
  EXPECT_EQ(p.bio.Durability, 4);
  // 0.15 + 0.99 + 2.6 = 3.74, which rounds to 4.
  EXPECT_EQ(p.bio.PassBlock, RoundHalfEven(0.15 * 1 + 0.33 * 3 + 0.52 * 5));
  EXPECT_EQ(p.bio.OffPositionCode.str(), "RB");
  // Team, uniform number and position come from the call and the roster entry, not from the pool,
  // so a player who changed teams lands on the new one.
  EXPECT_EQ(p.bio.TeamByte, 7);
  EXPECT_EQ(p.bio.UniformNumber, 22);
  // The short name is the part of the full name before the comma.
  EXPECT_EQ(p.bio.ShortName.str(), "Doe");
  EXPECT_EQ(p.bio.RushingUsage, 3);
  // The projection stands for the year after the last of its three seasons.
  EXPECT_EQ(p.stats.StatsYear, 2006 - 1850);
}

// With fewer than three seasons the average rests on less, so other rules apply: a volume factor
// when last season is the only one, and a limit of 65 on the longest run.
TEST(DevProjection, LastSeasonOnlyGrowsByVolumeAndCapsLongGains) {
  struct Case {
    const char* position;
    long age;
    long attempts;
    double factor;
  };
  // A back found only last season with 40 carries: x 2.2; with 250: x 0.9; a young passer of 22
  // with 450 attempts: x 1.4 x 0.9.
  const Case cases[] = {{"RB", 27, 40, 2.2}, {"RB", 27, 250, 0.9}, {"QB", 22, 450, 1.4 * 0.9}};
  for (const Case& c : cases) {
    PooledSeason last = Season(2005, "Back, Bo", 10, c.attempts, 500, 80, 2);
    // The same count goes into rushes and passes, so one table serves both the backs and the
    // passer; the position then decides which of the two is checked.
    last.stats.PassAttempts = static_cast<Integer>(c.attempts);
    const ProjectedPlayer p = ProjectPlayer({1, "Back, Bo", c.position, c.age}, {last}, 1);
    if (std::string(c.position) == "RB")
      EXPECT_EQ(p.stats.RushAttempts, RoundHalfEven(c.attempts * c.factor)) << c.attempts;
    else
      EXPECT_EQ(p.stats.PassAttempts, RoundHalfEven(c.attempts * c.factor));
    // The run of 80 comes out as 65 in all three cases, whether the factor is 0.9 or 2.2.
    EXPECT_EQ(p.stats.LongestRun, 65) << c.position;
  }
  // Two older seasons weigh 0.48: long gains capped, no volume factor.
  const ProjectedPlayer two = ProjectPlayer(
      {1, "Back, Bo", "RB", 27},
      {Season(2003, "Back, Bo", 4, 40, 100, 80, 1), Season(2004, "Back, Bo", 4, 40, 100, 80, 1)}, 1);
  // The weights found are divided by their sum: (0.15 x 40 + 0.33 x 40) / 0.48 = 40. Without that
  // division two seasons would give only 19.
  EXPECT_EQ(two.stats.RushAttempts, 40);
  EXPECT_EQ(two.stats.LongestRun, 65);
  EXPECT_EQ(two.bio.Durability, 1);
}

// Starts with a player no season knows, then takes one known season to show how returns choose the
// special role.
TEST(DevProjection, UnknownPlayersGetDefaultsAndRolesByTheirReturns) {
  // Seeding makes any drawn default the same on every run. The passes are still only checked to be
  // above zero, so the test doesn't depend on one particular draw.
  tr::Seed(5);
  const ProjectedPlayer rookie = ProjectPlayer({9, "New, Guy", "QB", 21}, {}, 3);
  // Found is false, yet the record is filled in and usable: a roster player without a past season
  // still gets a line.
  EXPECT_FALSE(rookie.found);
  EXPECT_EQ(rookie.stats.GamesPlayed, 14);
  EXPECT_EQ(rookie.bio.Durability, 4);
  EXPECT_GT(rookie.stats.PassAttempts, 0);

  PooledSeason returner = Season(2005, "Fast, Fred", 3, 0, 0, 0, 0);
  // Kick and punt returns together make him RET; with the punt returns taken away below, the same
  // season gives KR.
  returner.stats.KickReturns = 20;
  returner.stats.PuntReturns = 10;
  const ProjectedPlayer both = ProjectPlayer({1, "Fast, Fred", "QB", 28}, {returner}, 3);
  EXPECT_EQ(both.bio.SpecPositionCode.str(), "RET");
  EXPECT_EQ(both.bio.Durability, 3);  // a passer of 3 games still gets 3
  returner.stats.PuntReturns = 0;
  EXPECT_EQ(ProjectPlayer({1, "Fast, Fred", "WR", 28}, {returner}, 3).bio.SpecPositionCode.str(), "KR");
  // The snapper role follows from the roster code alone, so an empty pool is enough here.
  const ProjectedPlayer snapper = ProjectPlayer({1, "Long, Sam", "LS", 28}, {}, 3);
  EXPECT_EQ(snapper.bio.OffPositionCode.str(), "C");
  EXPECT_EQ(snapper.bio.SnapperFlag, 1);
  tr::Release();
}

// Gives each test a folder named after it, with the active league inside and room beside it for
// season copies and tool folders. Whatever a test creates under root_ goes away with it.
class DevToolsLeague : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fixture::TempFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
    active_ = fixture::WriteFixtureLeague(root_ / "active");
    // The folder has to be active before the team list is loaded, because LoadTeamList takes no
    // folder and reads for the current one.
    fixture::UseFolder(active_);
    LoadTeamList();
  }
  void TearDown() override {
    // Done here too because a failed ASSERT leaves a test early, and its seed would otherwise
    // carry over into the next one.
    tr::Release();
    std::error_code ec;
    // The error code keeps a failed removal from throwing out of TearDown.
    fs::remove_all(root_, ec);
  }
  // A copy of the fixture league whose teams stand for `year`.
  fs::path SeasonCopy(const std::string& name, long year) {
    const fs::path folder = root_ / name;
    fs::create_directories(folder);
    // copy_file without options fails when the target exists, so a name can be used once in a
    // test.
    for (const auto& e : fs::directory_iterator(active_))
      fs::copy_file(e.path(), folder / e.path().filename());
    // Both the team records and the players' lines get the year. The records are read, changed in
    // one field and written back, so everything else stays equal to the active league.
    RecordFile teams(folder / kTeamsFile, kTeamRecordLength);
    for (long team : fixture::kFixtureTeams) {
      TeamRecord rec = teams.Read<TeamRecord>(team);
      rec.BaseYear = static_cast<Integer>(year);
      teams.Write(team, rec);
      RecordFile players(folder / PlayerFileName(team), 100);
      // The size is read again on each pass; that is harmless because records are overwritten in
      // place and the file doesn't grow.
      for (long p = 1; p <= PlayersIn(folder, team); ++p) {
        PlayerStatsRecord line = players.Read<PlayerStatsRecord>(7 * (p - 1) + 2);
        line.StatsYear = static_cast<Byte>(year - 1850);
        players.Write(7 * (p - 1) + 2, line);
      }
    }
    return folder;
  }
  fs::path root_, active_;
};

// Takes the import from end to end: three seasons into the pool, roster texts against the pool,
// and the result into a league folder of its own.
TEST_F(DevToolsLeague, ImportBuildsTheProjectionFromPoolAndRosters) {
  DevFolders f;
  // The three copies differ only in their year. A known player's average therefore equals his
  // original figures, and what changes afterwards comes from the age factor.
  f.seasons[0] = SeasonCopy("s2003", 2003).string();
  f.seasons[1] = SeasonCopy("s2004", 2004).string();
  const fs::path latest = SeasonCopy("s2005", 2005);
  f.seasons[2] = latest.string();
  const fs::path projection = root_ / "projection", rosters = root_ / "rosters", pool = root_ / "pool";
  for (const fs::path& p : {projection, rosters, pool}) fs::create_directories(p);
  f.projection = projection.string();
  f.rosters = rosters.string();
  f.pool = pool.string();

  // Team 1 ("Harbor City"): two known players and ten new ones; team 2 names only five.
  const PlayerBioRecord known1 = BioIn(latest, 1, 1), known2 = BioIn(latest, 1, 2);
  // The names are taken from the league itself so that they match the pool. At 36 the first player
  // gets an age factor, which makes the projection visible in the file.
  std::vector<RosterEntry> team1 = {{11, known1.FullName.str(), "QB", 36},
                                    {22, known2.FullName.str(), "XX", 25}};
  // These names occur in no season, so the ten take the path for unknown players and must appear
  // in the printout.
  for (int k = 0; k < 10; ++k) team1.push_back({40 + k, "Rookie, Number" + std::to_string(k), "OLG", 22});
  std::ofstream(rosters / "Harbor City.txt", std::ios::binary) << RosterLines(team1);
  // Five players are too few for the import to build the team, while the twelve of team 1 are
  // enough.
  std::vector<RosterEntry> team2(team1.begin(), team1.begin() + 5);
  // The text file is named after the team, and the table entry is trimmed first so that no padding
  // gets into the file name.
  std::ofstream(rosters / (Trim(State().tables.TeamNames[2]) + ".txt"), std::ios::binary)
      << RosterLines(team2);

  tr::Seed(11);
  const DevToolResult r = ImportProjectionRosters(f);
  ASSERT_TRUE(r.error.empty()) << r.error;

  // The pool: two records for every rostered player of the three seasons.
  long rostered = 0;
  for (long team : fixture::kFixtureTeams) rostered += PlayersIn(latest, team);
  // Each pooled player season takes 200 bytes, the bio and the statistics line; the other five
  // records of a player aren't pooled. The three copies have equal rosters, so counting one and
  // multiplying by 3 is exact.
  EXPECT_EQ(FileSize(pool / kProjectionPoolFile), static_cast<std::uint64_t>(3 * rostered * 200));

  // The projection league: the latest season's teams, team 1 rebuilt, the others emptied.
  EXPECT_TRUE(fs::exists(projection / kTeamListFile));
  // An ASSERT, because the checks below read players 1 and 3 and need those records to exist.
  ASSERT_EQ(PlayersIn(projection, 1), 12);
  EXPECT_EQ(PlayersIn(projection, 2), 0);
  // Team 17 had no roster text at all and ends as empty as team 2, whose text was too short.
  EXPECT_EQ(PlayersIn(projection, 17), 0);
  EXPECT_EQ(TeamIn(projection, 1).BaseYear, 2006);
  EXPECT_EQ(TeamIn(projection, 1).City.str(), TeamIn(latest, 1).City.str());

  // The known passer of 36: his three equal seasons averaged, x 0.85.
  const PlayerStatsRecord was = LineIn(latest, 1, 1);
  const PlayerStatsRecord now = LineIn(projection, 1, 1);
  // The weights 0.15 + 0.33 + 0.52 make 1, so three equal seasons return the original count before
  // the factor is applied.
  EXPECT_EQ(now.PassAttempts, RoundHalfEven(was.PassAttempts * 0.85));
  EXPECT_EQ(now.StatsYear, 2006 - 1850);
  const PlayerBioRecord bio = BioIn(projection, 1, 1);
  EXPECT_EQ(bio.FullName.str(), known1.FullName.str());
  EXPECT_EQ(bio.UniformNumber, 11);
  EXPECT_EQ(bio.Age, 36);
  // A rating passes through unscaled, whereas the platoon position checked next is cleared.
  EXPECT_EQ(bio.RunBlock, known1.RunBlock);
  EXPECT_EQ(bio.OffensePlatoonPositions[1], 0);
  // Player 3 is the first of the ten unknown ones, so his position can only come from the roster
  // code OLG.
  EXPECT_EQ(BioIn(projection, 1, 3).OffPositionCode.str(), "G");

  // The printout: every city, and each player no season knew with his team.
  EXPECT_EQ(r.printed.front(), TeamIn(latest, 1).City.str());
  EXPECT_NE(std::find(r.printed.begin(), r.printed.end(), "  Rookie, Number0  Harbor City"), r.printed.end());
  // The active league is the active league again.
  EXPECT_TRUE(fs::equivalent(LeagueFolderPath(), active_));
  // Team 2 was emptied in the projection; its full roster here shows that the import wrote to its
  // own folder and left the active league alone.
  EXPECT_EQ(PlayersIn(active_, 2), PlayersIn(latest, 2));
}

// The output must not overwrite its own input, so the import compares the folders before it
// writes.
TEST_F(DevToolsLeague, ImportRefusesAProjectionInAnEarlierSeason) {
  DevFolders f;
  for (int k = 0; k < 3; ++k) f.seasons[k] = active_.string();
  f.projection = f.pool = f.rosters = active_.string();
  // The size is taken before the call, so that a refusal that had already emptied or extended the
  // file would be noticed.
  const auto before = FileSize(active_ / PlayerFileName(1));
  EXPECT_NE(ImportProjectionRosters(f).error.find("folder of its own"), std::string::npos);
  EXPECT_EQ(FileSize(active_ / PlayerFileName(1)), before);
  f.rosters = (root_ / "missing").string();
  // The projection still equals a season folder at this point, yet the missing folder is what gets
  // reported: existence is checked before the folders are compared.
  EXPECT_NE(ImportProjectionRosters(f).error.find("does not exist"), std::string::npos);
}

// The copy stands for 2006 and is advanced once; the second call has to refuse, or every player
// would age another year.
TEST_F(DevToolsLeague, YearAdvancementAgesTheLeagueOnceOnly) {
  const fs::path projection = SeasonCopy("projection", 2006);
  DevFolders f;
  f.projection = projection.string();
  EXPECT_FALSE(ProjectionAlreadyAdvanced(f));
  tr::Seed(3);
  ASSERT_TRUE(AdvanceProjectionYear(f).error.empty());
  for (long team : fixture::kFixtureTeams) {
    EXPECT_EQ(TeamIn(projection, team).BaseYear, 2005) << team;
    for (long p = 1; p <= PlayersIn(projection, team); ++p) {
      // The active league serves as the record of the ages before, since the projection was copied
      // from it and the tool works on the copy alone.
      EXPECT_EQ(BioIn(projection, team, p).Age, BioIn(active_, team, p).Age + 1);
      const PlayerStatsRecord line = LineIn(projection, team, p);
      EXPECT_EQ(line.StatsYear, 2005 - 1850);
      // Attempts and successes are changed by draws, so these limits are checked for every player:
      // nobody may make more kicks or complete more passes than he tried.
      EXPECT_LE(line.FieldGoalsMade, line.FieldGoalAttempts);
      EXPECT_LE(line.ExtraPointsMade, line.ExtraPointAttempts);
      EXPECT_LE(line.PassCompletions, line.PassAttempts);
    }
  }
  EXPECT_TRUE(ProjectionAlreadyAdvanced(f));
  const auto before = FileSize(projection / PlayerFileName(1));
  // The second call returns a message that names the year and leaves the file at its size.
  EXPECT_EQ(AdvanceProjectionYear(f).error, "These teams are already listed as 2005!");
  EXPECT_EQ(FileSize(projection / PlayerFileName(1)), before);
}

// Replaces chance with a script, so one young and one old player can be worked out by hand.
TEST(DevYearAdvance, YoungPlayersRiseAndOldOnesFall) {
  struct Case {
    long age;
    std::vector<double> draws;  // the age dice, then the trend, the drift and the second rate
    long attempts_after, yards_after;
  };
  // The script is used up in order and differs in length: the young player needs one age die, the
  // older one a second. 22 is below 23 + d4 on any face. 36 passes 23 + 4 = 27 and just meets 30 +
  // 6 = 36, so the highest faces still make him old.
  const Case cases[] = {
      // 22 <= 23 + d4: trend 0.999 x 0.2 + 0 -> +19.98%; the rate adds nothing.
      {22, {tr::Face(1, 4), 0.999, 0.5, 0.5}, 120, 1200},
      // 36 > 23 + d4 and >= 30 + d6: trend -0.999 x 0.2 -> -19.98%.
      {36, {tr::Face(4, 4), tr::Face(6, 6), 0.999, 0.5, 0.5}, 80, 800},
  };
  for (const Case& c : cases) {
    PlayerStatsRecord s;
    s.RushAttempts = 100;
    s.RushYards = 1000;
    // Made and attempted kicks start equal, so the line is already at its limit before the changes
    // are applied.
    s.FieldGoalAttempts = 10;
    s.FieldGoalsMade = 10;
    tr::Script(c.draws);
    AdvancePlayerLine(s, c.age);
    // 100 x 1.1998 = 119.98 gives 120 and 100 x 0.8002 = 80.02 gives 80. The yards move by the
    // same share, so the average per carry stays at 10.
    EXPECT_EQ(s.RushAttempts, c.attempts_after) << c.age;
    EXPECT_EQ(s.RushYards, c.yards_after) << c.age;
    EXPECT_LE(s.FieldGoalsMade, s.FieldGoalAttempts);
  }
  tr::Release();
}

// One line of the conversion file.
std::string ConversionLine(const std::string& team, long number, const std::string& first,
                           const std::string& last, const std::string& pos, long games, long starts,
                           long rush_yards, long kick_returns) {
  // Seven fixed fields come first. Nothing is quoted, so a comma inside an argument would shift
  // the fields behind it.
  std::string line = team + "," + std::to_string(number) + "," + first + "," + last + "," + pos + "," +
                     std::to_string(games) + "," + std::to_string(starts);
  const auto names = ConversionStatNames();
  // The columns follow the tool's own list of names, so the line keeps the right length and order
  // when a statistic is added.
  for (const std::string& name : names) {
    long v = 0;
    if (name == "RushYards") v = rush_yards;
    if (name == "KickReturns") v = kick_returns;
    line += "," + std::to_string(v);
  }
  return line + "\r\n";
}

TEST(DevConversion, ColumnsAreTheRecordStatistics) {
  EXPECT_EQ(ConversionStatNames().size(), StatisticCount());
}

// The rating depends on the share of games started, not on the number alone, and defenders reach
// the top sooner.
TEST(DevConversion, RatingsFollowStarts) {
  struct Case {
    long games, starts;
    bool defender;
    long rating;
  };
  // 12 starts of 16 give a defender 6 but anyone else 4, and 7 of 8 give 5. No games at all give
  // 3, so the share is never formed by dividing by zero.
  const Case cases[] = {{16, 16, true, 6}, {16, 16, false, 6}, {16, 12, true, 6}, {16, 12, false, 4},
                        {16, 4, false, 3}, {8, 7, false, 5},   {16, 10, true, 4}, {0, 0, true, 3}};
  for (const Case& c : cases)
    EXPECT_EQ(StartsRating(c.games, c.starts, c.defender), c.rating) << c.games << "/" << c.starts;
  EXPECT_EQ(ConversionShortName("Smith", "John"), "Smith,J");
  // The surname is cut to eight letters so that comma and initial still fit into ten characters.
  // The longer name below fills all ten and loses its initial.
  EXPECT_EQ(ConversionShortName("Washington", "Al"), "Washingt,A");
  EXPECT_EQ(ConversionShortName("Featherstonehaugh", "Al"), "Feathersto");
}

// Teams are numbered in the order in which they first appear in the file, and players within a
// team in the order of their lines.
TEST_F(DevToolsLeague, ConversionBuildsTeamsInFileOrder) {
  const fs::path folder = root_ / "conversion";
  fs::create_directories(folder);
  // The stream is a temporary, closed at the end of the statement, so the file is complete before
  // the conversion reads it.
  std::ofstream(folder / kConversionFile, std::ios::binary)
      << ConversionLine("Ravens", 20, "John", "Smith", "FB", 16, 10, 850, 0)
      << ConversionLine("Ravens", 90, "Dee", "Lineman", "NT", 16, 16, 0, 0)
      << ConversionLine("Ravens", 55, "Lee", "Backer", "LB", 16, 12, 0, 0)
      << ConversionLine("Hawks", 24, "Cory", "Corner", "CB", 14, 2, 0, 30)
      << ConversionLine("Hawks", 3, "Kip", "Kicker", "PK", 16, 0, 0, 0);
  const DevToolResult r = ConvertStatistics(folder.string());
  ASSERT_TRUE(r.error.empty()) << r.error;
  EXPECT_EQ(r.printed.size(), 5u);

  // The new folder is made active so that the list the tool wrote is loaded as the program would
  // load it.
  fixture::UseFolder(folder);
  LoadTeamList();
  EXPECT_EQ(Trim(State().tables.TeamNames[1]), "Ravens");
  EXPECT_EQ(Trim(State().tables.TeamNames[2]), "Hawks");
  EXPECT_EQ(TeamIn(folder, 2).City.str(), "Hawks");
  EXPECT_EQ(TeamIn(folder, 2).Abbreviation.str(), "Haw");
  EXPECT_EQ(TeamIn(folder, 1).BaseYear, 2005);
  EXPECT_EQ(PlayersIn(folder, 1), 3);
  EXPECT_EQ(PlayersIn(folder, 2), 2);

  const PlayerBioRecord back = BioIn(folder, 1, 1);
  EXPECT_EQ(back.FullName.str(), "Smith, John");
  EXPECT_EQ(back.ShortName.str(), "Smith,J");
  EXPECT_EQ(back.OffPositionCode.str(), "RB");
  EXPECT_EQ(LineIn(folder, 1, 1).RushYards, 850);
  EXPECT_EQ(LineIn(folder, 1, 1).GamesPlayed, 16);
  EXPECT_EQ(LineIn(folder, 1, 1).StatsYear, 2005 - 1850);
  const PlayerBioRecord nose = BioIn(folder, 1, 2);  // rating 6: 30/7 and 12/7
  EXPECT_EQ(nose.DefPositionCode.str(), "DT");
  EXPECT_EQ(nose.RunDefense, 4);
  EXPECT_EQ(nose.PassRush, 2);
  // A linebacker with 12 of 16 starts has the defenders' rating of 6, the same as the full-time
  // tackle, and so the same 4 against the run.
  const PlayerBioRecord backer = BioIn(folder, 1, 3);
  EXPECT_EQ(backer.DefPositionCode.str(), "OLB");
  EXPECT_EQ(backer.RunDefense, 4);
  EXPECT_EQ(backer.PassDefense, 2);
  const PlayerBioRecord corner = BioIn(folder, 2, 1);
  EXPECT_EQ(corner.PassDefense, 3);
  // His 30 kick returns give him a special role besides cornerback; the other converted players
  // have none.
  EXPECT_EQ(corner.SpecPositionCode.str(), "KR");
  EXPECT_EQ(corner.TeamByte, 2);
  // PK stays as it was written, while the roster mapping of the import turns it into K.
  EXPECT_EQ(BioIn(folder, 2, 2).SpecPositionCode.str(), "PK");
}

// The first line is good and the second isn't. That no player file exists afterwards shows that
// the first player isn't written before the second has been read.
TEST_F(DevToolsLeague, ConversionOfABadFileChangesNothing) {
  const fs::path folder = root_ / "conversion";
  fs::create_directories(folder);
  std::string bad = ConversionLine("Ravens", 20, "John", "Smith", "FB", 16, 10, 850, 0);
  // "Ravens,21" is nine characters long, so the replacement swaps just the uniform number for
  // letters and leaves the number of fields as it was.
  std::ofstream(folder / kConversionFile, std::ios::binary)
      << bad << ConversionLine("Ravens", 21, "Jim", "Jones", "WR", 16, 10, 0, 0).replace(0, 9, "Ravens,xx");
  const DevToolResult r = ConvertStatistics(folder.string());
  EXPECT_NE(r.error.find("Player 2"), std::string::npos) << r.error;
  EXPECT_FALSE(fs::exists(folder / PlayerFileName(1)));
  EXPECT_FALSE(fs::exists(folder / kTeamListFile));

  // Opening the stream again empties the file, so this short line is all that is left in it.
  std::ofstream(folder / kConversionFile, std::ios::binary) << "Ravens,1,Short,Line\r\n";
  EXPECT_NE(ConvertStatistics(folder.string()).error.find("fields"), std::string::npos);
  fs::remove(folder / kConversionFile);
  EXPECT_NE(ConvertStatistics(folder.string()).error.find("There is no"), std::string::npos);
}

// The paths contain a space and a comma, so the saved form has to keep them whole. The folders
// needn't exist to be saved.
TEST_F(DevToolsLeague, FoldersAreKeptForTheNextTime) {
  DevFolders f;
  f.pool = "/data/pool";
  f.seasons[2] = "/data/2005 season";
  f.conversion = "/data/conv, final";
  ASSERT_TRUE(SaveDevFolders(f));
  const DevFolders back = LoadDevFolders();
  EXPECT_EQ(back.pool, f.pool);
  EXPECT_EQ(back.seasons[2], f.seasons[2]);
  EXPECT_EQ(back.conversion, f.conversion);
  EXPECT_EQ(back.projection, "");
}

}  // namespace
}  // namespace zentor
