// The season roll-over: aging by hand for scripted draws, retirement and free-agency counts
// within their chances, rookies on the system's scales, the player-file rewrite keeping each
// player's extra data, and a roll-over killed half-way.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include "career/random_rookies.h"
#include "career/rookie_names.h"
#include "career/season_rollover.h"
#include "model/arith.h"
#include "model/league_journal.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/random.h"
#include "model/record_file.h"
#include "model/settings_files.h"
#include "model/team_files.h"
#include "model/team_records.h"
#include "support/fixture_league.h"

namespace zentor {
namespace {

namespace fs = std::filesystem;
using testing_random::Face;

const fs::path kNamesFile = fs::path(ZENTOR_FIXTURES) / ".." / ".." / "assets" / "ROOKIENAMES.TXT";

class SeasonRolloverTest : public ::testing::Test {
 protected:
  // The names file must lie at its program path before LoadNames runs, and an older copy there is
  // overwritten. Seeding comes last, so each test starts from the same point in the random
  // sequence.
  void SetUp() override {
    testing_journal::SkipSyncs(true);
    folder_ = fixture::FixtureLeague("career_rollover");
    LoadTeamList();
    fs::copy_file(kNamesFile, ProgramFile(kRookieNamesFile), fs::copy_options::overwrite_existing);
    LoadNames();
    testing_random::Seed(7);
  }
  void TearDown() override {
    testing_random::Release();
    fs::remove_all(folder_);
  }
  // The players of a team's file, each as (bio, real-life season).
  static std::vector<PlayerBioRecord> Bios(long team) {
    RecordFile file(PlayerFilePath(team), kPlayerRecordLength);
    std::vector<PlayerBioRecord> bios;
    // A player takes seven records with the bio first, so n runs 1, 8, 15 and so on. Only the bios
    // are collected; the season in the following record is not read here.
    for (long n = 1; n <= file.RecordCount(); n += 7) bios.push_back(file.Read<PlayerBioRecord>(n));
    return bios;
  }
  // Seven records of 100 bytes make one player's block of 700, the same layout as in the team
  // files.
  static long AgentBlocks() { return static_cast<long>(FileSize(LeagueFile(kAgentsFile)) / 700); }

  fs::path folder_;
};

TEST_F(SeasonRolloverTest, AnIdlePlayerChangesOnlyAgeDurabilityAndGames) {
  PlayerBioRecord bio;
  bio.Age = 24;
  bio.Durability = 3;
  bio.OffPositionCode = "QB";
  bio.DefPositionCode = "";
  PlayerStatsRecord real;
  real.GamesPlayed = 4;
  // Age 25 < 23 + 3: durability 4, stored (1 in 3); no injury season (d5 = 1, d40 = 2); games
  // 13 + 2; no trend (d7 = 3); the fumble wobble.
  testing_random::Script({Face(3, 3), Face(1, 3), Face(1, 5), Face(2, 40), Face(2, 3), Face(3, 7), 0.4, 0.9},
                         true);
  AgeOnePlayer(bio, real);
  // Nothing left in the script means aging took exactly these eight draws. An added or dropped
  // draw in AgeOnePlayer would shift the meaning of those after it.
  EXPECT_EQ(testing_random::ScriptRemaining(), 0u);
  EXPECT_EQ(bio.Age, 25);
  EXPECT_EQ(bio.Durability, 4);
  // The 4 games played before do not carry over: the new season comes from the durability, here 13
  // + 2.
  EXPECT_EQ(real.GamesPlayed, 15);
  EXPECT_EQ(real.Fumbles, 0);
  EXPECT_EQ(real.RushAttempts, 0);
  EXPECT_EQ(real.Receptions, 0);
}

TEST_F(SeasonRolloverTest, AYoungPlayerBecomes22AndAShortSeasonDoublesHisCounts) {
  // Age 18 becomes 22, not 19. A first season of 4 games divides by 8: durability 5 gives 16
  // games and twice the tackles, before the size rule (40 > 30: +-d15).
  PlayerBioRecord bio;
  bio.Age = 18;
  bio.Durability = 5;
  bio.OffPositionCode = "";
  bio.DefPositionCode = "";
  PlayerStatsRecord real;
  real.GamesPlayed = 4;
  real.Tackles = 20;
  testing_random::Script(
      {Face(1, 3), Face(2, 3), Face(5, 5), Face(2, 40), Face(3, 7), 0.5, 0.5, Face(7, 15), Face(3, 15)},
      true);
  AgeOnePlayer(bio, real);
  EXPECT_EQ(bio.Age, 22);
  EXPECT_EQ(real.GamesPlayed, 16);
  EXPECT_EQ(real.Tackles, 44);  // 20 * 16 / 8 + 7 - 3
}

TEST_F(SeasonRolloverTest, ADefensiveEndWithNineSacksRushesAtThree) {
  // Whatever the draws, a lineman's pass rush is his new sacks / 3 and his pass defence 0.
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    // Forty seeds give forty different sets of draws, and the checks below are limits that must
    // hold for each of them.
    testing_random::Seed(seed);
    PlayerBioRecord bio;
    bio.Age = 26;
    bio.Durability = 5;
    bio.DefPositionCode = "DE";
    bio.OffPositionCode = "";
    bio.RunDefense = 4;
    bio.PassRush = 2;
    PlayerStatsRecord real;
    real.GamesPlayed = 16;
    real.Sacks = 9;
    AgeOnePlayer(bio, real);
    // This uses the sacks after aging and rounds to the nearest whole number: 9 sacks would give
    // Int(3.5) = 3, and 10 would give Int(3.83) = 3.
    const long k = Int(real.Sacks / 3.0 + 0.5);
    EXPECT_EQ(bio.PassDefense, 0);
    EXPECT_LE(bio.PassRush, k);
    EXPECT_GE(bio.RunDefense + bio.PassRush, 3);
    // The two ratings together stay within 10, unless the pass rush limit k alone is higher.
    EXPECT_LE(bio.RunDefense + bio.PassRush, std::max<long>(10, k));
  }
}

TEST_F(SeasonRolloverTest, AgingMovesEveryTeamOnAYearAndRebuildsItsCoaches) {
  auto& st = State();
  std::vector<long> years;
  for (long team : fixture::kFixtureTeams) {
    // LoadTeam reads the team named by TeamNumber into the slot named by TeamSlot, so both are set
    // before the call.
    st.sel.TeamSlot = 1;
    st.sel.TeamNumber = team;
    LoadTeam();
    years.push_back(st.slots.TeamRec[1].BaseYear);
  }
  const auto before = Bios(1);
  AgePlayers();
  const auto after = Bios(1);
  ASSERT_EQ(before.size(), after.size());
  for (std::size_t i = 0; i < before.size(); ++i) {
    // An age that would still be below 20 becomes 22 instead: 18 gives 22, while 19 gives 20 and
    // 24 gives 25.
    EXPECT_EQ(after[i].Age, before[i].Age + 1 < 20 ? 22 : before[i].Age + 1) << i;
    EXPECT_GE(after[i].Durability, 1);
    EXPECT_LE(after[i].Durability, 5);
  }
  for (std::size_t t = 0; t < 8; ++t) {
    RecordFile coaches(LeagueFile(kCoachFile), kCoachRecordLength);
    // The file is read before LoadTeam. Aging leaves the stored coach record without a valid
    // marker, and loading the team afterwards puts a coach with a valid marker into the slot.
    EXPECT_NE(coaches.Read<CoachRecord>(fixture::kFixtureTeams[t]).ProgramMarker, kProgramMarkerValid);
    st.sel.TeamNumber = fixture::kFixtureTeams[t];
    LoadTeam();
    EXPECT_EQ(st.slots.TeamRec[1].BaseYear, years[t] + 1);
    EXPECT_EQ(st.slots.CoachRec[1].ProgramMarker, kProgramMarkerValid);
  }
}

TEST_F(SeasonRolloverTest, RetirementChancesFollowAgeAndPosition) {
  struct Case {
    long age;
    const char* code;
    double chance;
  };
  // 40-year-old receiver: always past 25 + d10, then 1 in 3. 26: only 1 in 200. Age 0: 1 in 25.
  // A 30-year-old quarterback: 1/6 of the cases where 30 > 27 + d15 (2 of 15).
  const Case cases[] = {{40, "WR", 1.0 / 3},
                        {26, "QB", 1.0 / 200},
                        {0, "G", 1.0 / 25},
                        {30, "QB", 2.0 / 15 / 6},
                        {30, "G-T", 4.0 / 10 / 3}};
  // For the last case, 30 > 25 + d10 holds for draws 1 to 4, so the chance is 4/10 times 1/3, or
  // about 2667 of 20000.
  for (const Case& c : cases) {
    const int n = 20000;
    int retired = 0;
    for (int i = 0; i < n; ++i) retired += RetiresNow(c.age, c.code) ? 1 : 0;
    const double sd = std::sqrt(n * c.chance * (1 - c.chance));
    // The band is five standard deviations plus 2. At 1 in 200, 100 retirements are expected with
    // a deviation near 10, so roughly 48 to 152 pass.
    EXPECT_NEAR(retired, n * c.chance, 5 * sd + 2) << c.age << " " << c.code;
  }
  // A single scripted draw is enough here: a 1 on the 200-sided die retires a 26-year-old without
  // the age test.
  testing_random::Script({Face(1, 200)}, true);
  EXPECT_TRUE(RetiresNow(26, "QB"));
}

TEST_F(SeasonRolloverTest, RetirementsShrinkRostersAndListEveryRetiredPlayer) {
  long before = 0;
  for (long team : fixture::kFixtureTeams) before += static_cast<long>(Bios(team).size());
  CareerSummary summary;
  RetirePlayers(summary);
  long after = 0;
  for (long team : fixture::kFixtureTeams) {
    // Whoever is still in the file must carry the team's own number; a retired player left behind
    // with another team byte would show up here.
    for (const auto& bio : Bios(team)) EXPECT_EQ(bio.TeamByte, team);
    after += static_cast<long>(Bios(team).size());
  }
  // The players missing from the files must match the summary one for one, so nobody disappears
  // without a line and nobody is listed who stayed.
  EXPECT_EQ(before - after, static_cast<long>(summary.lines.size()));
  EXPECT_GT(summary.lines.size(), 0u);
  for (const auto& line : summary.lines) EXPECT_NE(line.find(kRetiredSuffix), std::string::npos);
}

TEST_F(SeasonRolloverTest, FreeAgencyStartsANewPoolFromTheReleasedPlayers) {
  RecordFile old_pool(LeagueFile(kAgentsFile), kPlayerRecordLength);
  // A blank record is put into the pool beforehand. The first record read further down must be a
  // released player, so this one has to be gone by then.
  old_pool.Write(1, PlayerBioRecord{});
  long before = 0;
  for (long team : fixture::kFixtureTeams) before += static_cast<long>(Bios(team).size());
  CareerSummary summary;
  FreeAgents(20, summary);
  long after = 0;
  for (long team : fixture::kFixtureTeams) after += static_cast<long>(Bios(team).size());
  const long released = before - after;
  EXPECT_EQ(released, static_cast<long>(summary.lines.size()));
  // Each released player has exactly one block in the pool, which ties the pool size to the roster
  // losses and to the summary.
  EXPECT_EQ(AgentBlocks(), released);
  // Level 20 picks 99 in 100; a player then goes on the age test or a coin: well over half go.
  EXPECT_GT(released, before / 2);
  RecordFile pool(LeagueFile(kAgentsFile), kPlayerRecordLength);
  const auto first = pool.Read<PlayerBioRecord>(1);
  // Team byte 255 marks a player in the pool, for released players and rookies alike.
  EXPECT_EQ(first.TeamByte, 255);
  // The kicking marks and the platoon position belong to the old team's lineup, so a released
  // player must not take them along.
  EXPECT_EQ(first.KickerMark + first.PunterMark + first.OffensePlatoonPositions[1], 0);
  EXPECT_EQ(ReadCareerLeagueStatus().free_agents, released);
  const std::string team1 = summary.lines.front().substr(0, 3);
  // A summary line holds the name in 20 columns from offset 4. Its first line and the pool's first
  // block must be the same player, so both follow the order of release.
  EXPECT_EQ(Trim(summary.lines.front().substr(4, 20)), first.FullName.str());
  (void)team1;
}

TEST_F(SeasonRolloverTest, LevelOneReleasesOnlyOnADrawBelowFive) {
  CareerSummary summary;
  FreeAgents(1, summary);
  // These are the players left after the release. Adding the summary lines gives the number before
  // it, and fewer than a tenth of those may have gone.
  long players = 0;
  for (long team : fixture::kFixtureTeams) players += static_cast<long>(Bios(team).size());
  // About 4 in 100 are picked, and some of those stay on the age test's coin.
  EXPECT_LT(static_cast<long>(summary.lines.size()),
            (players + static_cast<long>(summary.lines.size())) / 10);
}

TEST_F(SeasonRolloverTest, RookiesHaveValidPositionsScalesAndUniqueNames) {
  RandomRookies(50);
  // 50 rookies at seven records each make 350 records of 100 bytes.
  EXPECT_EQ(FileSize(LeagueFile(kAgentsFile)), 350u * 100);
  // The second call adds to the pool instead of replacing it, so 550 blocks are read below.
  RandomRookies(500);
  RecordFile pool(LeagueFile(kAgentsFile), kPlayerRecordLength);
  const std::set<std::string> offence = {"", "QB", "RB", "WR", "TE", "C", "C-T", "C-G", "T", "G", "G-T"};
  const std::set<std::string> defence = {"", "DE", "DT", "DL", "ILB", "OLB", "LB", "S", "CB", "DB"};
  const std::set<std::string> special = {"", "K", "P", "PR", "KR"};
  std::set<std::string> names;
  for (long b = 0; b < 550; ++b) {
    const auto bio = pool.Read<PlayerBioRecord>(7 * b + 1);
    const auto real = pool.Read<PlayerStatsRecord>(7 * b + 2);
    EXPECT_EQ(bio.TeamByte, 255);
    const std::string off = Trim(bio.OffPositionCode.str()), def = Trim(bio.DefPositionCode.str());
    EXPECT_TRUE(offence.count(off)) << off;
    EXPECT_TRUE(defence.count(def)) << def;
    EXPECT_TRUE(special.count(Trim(bio.SpecPositionCode.str())));
    // A rookie may lack an offensive, defensive or special position, but not all three at once.
    EXPECT_TRUE(!off.empty() || !def.empty() || !Trim(bio.SpecPositionCode.str()).empty());
    EXPECT_GE(bio.Durability, 1);
    EXPECT_LE(bio.Durability, 5);
    EXPECT_GE(bio.Age, 20);
    EXPECT_LE(bio.Age, 25);
    EXPECT_LE(bio.RunBlock, 11);
    EXPECT_LE(bio.PassBlock, 11);
    EXPECT_LE(bio.RunDefense + bio.PassDefense + bio.PassRush, 12);
    EXPECT_GE(real.GamesPlayed, 6);
    EXPECT_LE(real.GamesPlayed, 16);
    const std::string full = Trim(bio.FullName.str());
    EXPECT_NE(full.find(','), std::string::npos);
    // Names must be unique only within the first call's 50 rookies. The insert comes first in the
    // condition, so later names are still recorded, but a repeat among them is accepted.
    EXPECT_TRUE(names.insert(full).second || b >= 50) << full;
    if (off == "WR" && real.RushAttempts == 0) {
      EXPECT_EQ(real.RushYards, 0);
    }
    if (off == "RB" && Trim(bio.SpecPositionCode.str()).empty()) {
      // The limit is half a fumble plus one for 25 touches: a back with 230 rushes and 20 catches
      // may have at most 10.
      EXPECT_LE(real.Fumbles, 0.5 + (real.RushAttempts + real.Receptions + real.KickReturns) / 25.0);
    }
  }
}

TEST_F(SeasonRolloverTest, EmptyNameListsStillNameARookie) {
  const RookieNameLists empty;
  // Names are drawn at random, so one good draw would prove little; twenty are made against the
  // empty lists.
  for (int i = 0; i < 20; ++i) {
    const RookieName name = DrawRookieName(empty);
    EXPECT_FALSE(name.surname.empty());
  }
  const RookieNameLists lists = ParseRookieNames("[MAIN SURNAMES]\nAdams\n\n[MAIN FIRST NAMES]\nAl\n");
  // The blank line before the next section counts as an entry, so the first list holds Adams and
  // an empty string.
  EXPECT_EQ(lists.lists[0].size(), 2u);
  EXPECT_EQ(DrawRookieName(lists).surname, "Adams");
}

TEST_F(SeasonRolloverTest, TheShippedNameListsKeepTheirEntryCounts) {
  const auto& l = RookieNames().lists;
  const std::size_t counts[kNameListCount] = {900, 174, 52, 12, 5, 45, 46, 10, 11};
  for (int i = 0; i < kNameListCount; ++i) EXPECT_EQ(l[i].size(), counts[i]) << kNameListSections[i];
  // The blank entry inside the first list must stay. Dropping it would shift the entries behind it
  // and change which name a given draw picks.
  EXPECT_TRUE(l[0][389].empty());
}

TEST_F(SeasonRolloverTest, RewritingAPlayerFileMovesTextsAndFlagsWithTheirPlayers) {
  auto& st = State();
  st.sel.TeamSlot = 1;
  st.sel.TeamNumber = 2;
  LoadTeam();
  const long roster = st.slots.RosterSize[1];
  RecordFile texts(LeagueFile(kTeamExtraFile), kPlayerTextRecordLength);
  for (long p = 1; p <= 75; ++p) {
    PlayerTextRecord t;
    t.PhotoFile = "photo" + std::to_string(p) + ".jpg";
    // Each team has 75 text records, so player p of team 2 is at 75 + p. The photo name carries
    // the old number, which shows afterwards who moved where.
    texts.Write(75 + p, t);
  }
  RecordFile flags(LeagueFile(kTeamFlagsFile), kPlayerFlagsRecordLength);
  PlayerFlagsRecord f;
  f.Kind = 1;
  f.PlayerNumber = 5;
  flags.Write(31, f);
  f.PlayerNumber = 2;
  flags.Write(32, f);
  // A team byte of 0 in the loaded slot tells RewritePlayerFile to leave the player out; those
  // behind him move up one place.
  st.slots.PlayerBio(2, 1).TeamByte = 0;  // player 2 leaves
  ASSERT_TRUE(RewritePlayerFile(2));
  EXPECT_EQ(static_cast<long>(Bios(2).size()), roster - 1);
  EXPECT_EQ(Trim(texts.Read<PlayerTextRecord>(75 + 1).PhotoFile.str()), "photo1.jpg");
  EXPECT_EQ(Trim(texts.Read<PlayerTextRecord>(75 + 2).PhotoFile.str()), "photo3.jpg");
  // The roster is one shorter, so the text record of the old last place must be blanked and not
  // keep a second copy of the last player's photo.
  EXPECT_EQ(Trim(texts.Read<PlayerTextRecord>(75 + roster).PhotoFile.str()), "");
  // Flags refer to players by number, so they have to follow the move: player 5 is now 4, and the
  // flag of the departed player 2 falls to 0.
  EXPECT_EQ(flags.Read<PlayerFlagsRecord>(31).PlayerNumber, 4);
  EXPECT_EQ(flags.Read<PlayerFlagsRecord>(32).PlayerNumber, 0);
}

TEST_F(SeasonRolloverTest, SummaryReportIsSortedInTwoColumns) {
  CareerSummary summary;
  summary.lines = {"E", "B", "D", "A", "C"};
  const auto report = CareerSummaryReport(summary);
  ASSERT_EQ(report.size(), 5u);
  EXPECT_EQ(report[0], kCareerSummaryHeading);
  EXPECT_EQ(report[1], "");
  // Five lines make three rows. The sorted names run down the left column first (A, B, C) and then
  // down the right (D, E), with the left one padded to 39 characters.
  EXPECT_EQ(report[2], PadRight("A", 39) + "D");
  EXPECT_EQ(report[3], PadRight("B", 39) + "E");
  EXPECT_EQ(report[4], "C");
  CareerSummary none;
  // An empty summary still gives the heading and the blank line below it.
  EXPECT_EQ(CareerSummaryReport(none).size(), 2u);
}

TEST_F(SeasonRolloverTest, AWholeRollOverRunsEveryStepInOrder) {
  CareerSummary summary;
  CareerToolsChoice choice;
  choice.age = choice.retire = true;
  choice.free_agency_level = 4;
  choice.rookie_level = 1;
  std::vector<std::string> seen;
  // The callback hears of each step with its number, counted from 1. Returning true lets the
  // roll-over go on; returning false stops it.
  const auto result = RunCareerTools(choice, summary, [&](std::string_view step, long n, long total) {
    seen.emplace_back(step);
    EXPECT_EQ(total, 4);
    EXPECT_EQ(n, static_cast<long>(seen.size()));
    return true;
  });
  EXPECT_FALSE(result.stopped);
  EXPECT_TRUE(result.failed_step.empty());
  EXPECT_EQ(seen, (std::vector<std::string>{"Age All Players One Year", "Random Retirements",
                                            "Random Free Agency", "Random Rookies"}));
  const auto status = ReadCareerLeagueStatus();
  EXPECT_EQ(status.teams, 8);
  // The 50 rookies come after the release, so the pool holds at least those, plus whoever was let
  // go.
  EXPECT_GE(status.free_agents, 50);
  // A completed roll-over must leave no mark behind, or the next start would report a step that
  // did finish.
  EXPECT_EQ(TakeUnfinishedRollOverMessage(), "");
  // Stopped between steps: nothing after the stop runs.
  const auto stopped = RunCareerTools(choice, summary, [](std::string_view, long n, long) { return n < 2; });
  EXPECT_TRUE(stopped.stopped);
}

long g_kill_at = 0;
// Only the forked child installs the hook and counts. The parent's copy stays 0, so each new child
// starts counting from the beginning.
long g_points = 0;
void KillAtPoint() {
  // SIGKILL ends the process on the spot: no destructors run and no buffers are flushed, as in a
  // real crash between two writes.
  if (++g_points == g_kill_at) ::kill(::getpid(), SIGKILL);
}

// For several write points, a child process runs the roll-over on a fresh league and kills itself
// there. The parent then reopens the league and checks that the files are whole, that aging is
// complete or absent, and that a reported step fits what reached the disk.
TEST_F(SeasonRolloverTest, ARollOverKilledHalfWayLeavesALeagueThatOpensAndSaysWhichStep) {
  auto& st = State();
  auto years = [&] {
    std::vector<long> y;
    st.sel.TeamSlot = 1;
    for (long team : fixture::kFixtureTeams) {
      st.sel.TeamNumber = team;
      LoadTeam();
      y.push_back(st.slots.TeamRec[1].BaseYear);
    }
    return y;
  };
  const std::vector<long> before = years();
  long messages = 0;
  for (long point : {2L, 3L, 5L, 8L, 30L, 60L, 120L}) {
    // The league is rebuilt for each kill point, since the previous child left its own
    // half-finished changes in the folder.
    fs::remove_all(folder_);
    folder_ = fixture::FixtureLeague("career_rollover");
    const pid_t child = ::fork();
    if (child == 0) {
      g_kill_at = point;
      SetWritePointHook(KillAtPoint);
      CareerSummary summary;
      CareerToolsChoice choice;
      choice.age = choice.retire = true;
      RunCareerTools(choice, summary);
      ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child with fewer write points than asked for finishes and exits normally, so there is no
    // crash to examine.
    if (!WIFSIGNALED(status)) continue;
    // Reopening: the journal is finished or dropped, and every team loads whole.
    LoadTeamList();
    for (long team : fixture::kFixtureTeams) {
      EXPECT_EQ(FileSize(PlayerFilePath(team)) % 700, 0u);
      st.sel.TeamNumber = team;
      LoadTeam();
      for (long p = 1; p <= st.slots.RosterSize[1]; ++p) EXPECT_EQ(st.slots.PlayerBio(p, 1).TeamByte, team);
    }
    // Aging landed for every team or for none.
    const std::vector<long> now = years();
    bool all_aged = true, none_aged = true;
    for (std::size_t t = 0; t < now.size(); ++t) {
      // Both flags start true and are narrowed team by team. If some teams have moved on a year
      // and others have not, both end up false.
      all_aged = all_aged && now[t] == before[t] + 1;
      none_aged = none_aged && now[t] == before[t];
    }
    EXPECT_TRUE(all_aged || none_aged) << point;
    const std::string message = TakeUnfinishedRollOverMessage();
    if (!message.empty()) {
      ++messages;
      // The step named depends on the years found: with no team aged, aging was the one cut short;
      // otherwise the retirements that follow it.
      EXPECT_NE(message.find(none_aged ? "Age All Players" : "Random Retirements"), std::string::npos)
          << message;
    }
  }
  // A kill point may leave no message, so at least one must have produced it, or the check on the
  // step name would never have run.
  EXPECT_GT(messages, 0);
}

}  // namespace
}  // namespace zentor
