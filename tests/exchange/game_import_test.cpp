// Importing played games: a game played in one copy of the league and imported into another
// copy books there as it did where it was played; a file that is not a game of this league is
// refused with its reason and changes no file of the league.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "coach/snap_loop.h"
#include "engine/end_of_game.h"
#include "exchange/game_import.h"
#include "game/league_game.h"
#include "game/saved_game_file.h"
#include "model/arith.h"
#include "model/codec.h"
#include "model/game_records.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/league_table_files.h"
#include "model/random.h"
#include "model/record_file.h"
#include "model/team_files.h"
#include "support/fixture_league.h"

namespace zentor {
namespace {

namespace fs = std::filesystem;

constexpr long kVisitor = 1, kHome = 17;

using FolderImage = std::map<std::string, std::vector<std::uint8_t>>;

FolderImage ImageOf(const fs::path& folder) {
  FolderImage image;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.is_regular_file()) image[entry.path().filename().string()] = ReadWholeFile(entry.path());
  }
  return image;
}

// The names of the files that differ between two images of a folder.
std::string Differences(const FolderImage& a, const FolderImage& b) {
  std::string names;
  for (const auto& [name, bytes] : a) {
    const auto other = b.find(name);
    if (other == b.end() || other->second != bytes) names += name + " ";
  }
  for (const auto& [name, bytes] : b) {
    if (!a.contains(name)) names += name + " ";
  }
  return names;
}

// What a team's season holds after the game, as its files give it.
struct Season {
  TeamRecord team;
  TeamMiscRecord misc;
  std::vector<PlayerStatsRecord> players;
  std::vector<Byte> injuries;
};

Season SeasonOf(long team) {
  auto& s = State();
  s.sel.TeamSlot = 1;
  s.sel.TeamNumber = team;
  LoadTeam();
  Season season{s.slots.TeamRec[1], s.slots.TeamMiscRec[1], {}, {}};
  for (long p = 1; p <= s.slots.RosterSize[1]; ++p) {
    season.players.push_back(s.slots.PlayerStats(p, 1, 2));
    season.injuries.push_back(s.slots.PlayerBio(p, 1).InjuryGames);
  }
  return season;
}

// A record's bytes as a string of hex pairs, so that a difference shows where it is.
std::string Bytes(const auto& record) {
  std::vector<std::uint8_t> out(512, 0);
  PackInto(std::span(out), record);
  std::string text;
  char pair[4];
  for (std::size_t i = 0; i < out.size(); ++i) {
    std::snprintf(pair, sizeof pair, "%02x%s", out[i], i % 16 == 15 ? "\n" : " ");
    text += pair;
  }
  return text;
}

class GameImportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string tag = std::string("GameImport_") + info->name();
    here_ = fixture::TempFolder(tag + "_here");
    there_ = fixture::TempFolder(tag + "_there");
    mail_ = fixture::TempFolder(tag + "_mail");
    fixture::WriteFixtureLeague(here_);
    fixture::WriteFixtureLeague(there_);
  }
  void TearDown() override {
    for (const fs::path& f : {here_, there_, mail_}) fs::remove_all(f);
  }

  // Plays a league game between the two teams in the league of `folder` and copies its box
  // file to the mail folder, as the export does; the copy's path.
  fs::path PlayAndExport(const fs::path& folder, unsigned seed) {
    ResetLeagueState();
    testing_game::OpenFixtureLeague(folder);
    testing_random::Seed(seed);
    testing_game::SetUpGame(kVisitor, kHome, "C", "C");
    State().game.NoShowFlag = "Y";
    const long number = NextScoresGameNumber();
    SetPlaybox();
    EXPECT_EQ(State().play.GameDoneRun, "Y");
    const fs::path exported = mail_ / ("game" + std::to_string(seed) + ".XBX");
    fs::copy_file(LeagueFile(GameBoxFile(number)), exported, fs::copy_options::overwrite_existing);
    return exported;
  }

  // Opens the league of `folder`; the image of its files once open.
  static FolderImage Open(const fs::path& folder) {
    ResetLeagueState();
    testing_game::OpenFixtureLeague(folder);
    return ImageOf(folder);
  }
  static std::vector<ImportOutcome> ImportInto(const fs::path& folder, std::vector<fs::path> files) {
    Open(folder);
    return ImportGames(files);
  }

  fs::path here_, there_, mail_;
};

TEST_F(GameImportTest, AGameImportedThereBooksAsItDidWhereItWasPlayed) {
  const fs::path file = PlayAndExport(here_, 7);
  const Season visitor_here = SeasonOf(kVisitor), home_here = SeasonOf(kHome);
  const auto scores_here = ReadWholeFile(LeagueFile(kScoresFile));
  const auto records_here = ReadWholeFile(LeagueFile(kRecordsFile));

  const auto outcomes = ImportInto(there_, {file});
  ASSERT_EQ(outcomes.size(), 1u);
  ASSERT_TRUE(outcomes[0].imported) << outcomes[0].problem;
  EXPECT_EQ(outcomes[0].game_number, 1);
  EXPECT_TRUE(fs::exists(file)) << "the imported file stays where it was";
  EXPECT_TRUE(fs::exists(LeagueFile(GameBoxFile(1))));

  for (const auto& [team, here] : {std::pair{kVisitor, visitor_here}, std::pair{kHome, home_here}}) {
    SCOPED_TRACE("team " + std::to_string(team));
    const Season there = SeasonOf(team);
    EXPECT_EQ(there.team.Wins, here.team.Wins);
    EXPECT_EQ(there.team.Losses, here.team.Losses);
    EXPECT_EQ(there.team.Ties, here.team.Ties);
    EXPECT_TRUE(std::equal(there.team.SeasonTotals.begin(), there.team.SeasonTotals.end(),
                           here.team.SeasonTotals.begin()));
    for (auto field : {&TeamMiscRecord::HomeWins, &TeamMiscRecord::HomeLosses, &TeamMiscRecord::HomeTies,
                       &TeamMiscRecord::DivisionWins, &TeamMiscRecord::DivisionLosses,
                       &TeamMiscRecord::DivisionTies, &TeamMiscRecord::ConferenceWins,
                       &TeamMiscRecord::ConferenceLosses, &TeamMiscRecord::ConferenceTies}) {
      EXPECT_EQ(there.misc.*field, here.misc.*field);
    }
    EXPECT_EQ(there.misc.RunPlayTally[2], here.misc.RunPlayTally[2]);
    EXPECT_EQ(there.misc.PeriodPointsFor(1, 2), here.misc.PeriodPointsFor(1, 2));
    EXPECT_EQ(there.misc.OpponentRunFirstDowns[2], here.misc.OpponentRunFirstDowns[2]);
    EXPECT_DOUBLE_EQ(there.misc.TimeOfPossession[2], here.misc.TimeOfPossession[2]);
    EXPECT_DOUBLE_EQ(there.misc.OpponentTimeOfPossession[2], here.misc.OpponentTimeOfPossession[2]);
    EXPECT_EQ(there.injuries, here.injuries);
    ASSERT_EQ(there.players.size(), here.players.size());
    for (std::size_t p = 0; p < here.players.size(); ++p) {
      EXPECT_EQ(Bytes(there.players[p]), Bytes(here.players[p])) << "player " << p + 1;
    }
  }
  // The score records match but for the mark of an imported game and its week.
  const auto scores_there = ReadWholeFile(LeagueFile(kScoresFile));
  ASSERT_EQ(scores_there.size(), scores_here.size());
  for (std::size_t r = 0; r + kGameScoreRecordLength <= scores_here.size(); r += kGameScoreRecordLength) {
    auto a = Unpacked<GameScoreRecord>(std::span(scores_here).subspan(r, kGameScoreRecordLength));
    auto b = Unpacked<GameScoreRecord>(std::span(scores_there).subspan(r, kGameScoreRecordLength));
    EXPECT_EQ(b.ImportedFlag.str(), "Y");
    a.ImportedFlag = b.ImportedFlag;
    a.Week = b.Week;
    // The box file keeps the first eight characters of the weather.
    EXPECT_EQ(Trim(b.Weather.str()), Trim(a.Weather.str()).substr(0, 8));
    a.Weather = b.Weather;
    EXPECT_EQ(Bytes(a), Bytes(b));
  }
  EXPECT_EQ(ReadWholeFile(LeagueFile(kRecordsFile)), records_here);

  // The same game twice, or back into the league it was played in, is refused.
  const FolderImage before = Open(there_);
  const auto again = ImportGames({file});
  ASSERT_EQ(again.size(), 1u);
  EXPECT_FALSE(again[0].imported);
  EXPECT_NE(again[0].problem.find("imported into the league before"), std::string::npos) << again[0].problem;
  EXPECT_EQ(Differences(ImageOf(there_), before), "");
  const auto home_again = ImportInto(here_, {file});
  EXPECT_NE(home_again[0].problem.find("played in this league"), std::string::npos) << home_again[0].problem;
}

TEST_F(GameImportTest, AFileThatIsNoGameOfThisLeagueIsRefusedAndTheOthersGoIn) {
  const fs::path game = PlayAndExport(here_, 11);
  const auto bytes = ReadWholeFile(game);
  auto write = [&](const std::string& name, std::vector<std::uint8_t> content) {
    const fs::path path = mail_ / name;
    WriteFileAtomically(path, std::span<const std::uint8_t>(content));
    return path;
  };
  // Side 1's team number made one this league lacks.
  auto foreign = bytes;
  auto side = Unpacked<BoxScoreSideRecord>(std::span(foreign).subspan(100, 100));
  side.SlotTeam = 150;
  PackInto(std::span(foreign).subspan(100, 100), side);
  auto garbage = bytes;
  std::fill(garbage.begin(), garbage.begin() + 400, std::uint8_t{0xFF});

  const struct {
    fs::path file;
    const char* reason;
  } cases[] = {
      {write("short.XBX", std::vector<std::uint8_t>(59999, ' ')), "too short"},
      {write("odd.XBX", std::vector<std::uint8_t>(65000, ' ')), "not a game file"},
      {write("garbage.XBX", garbage), "not a game file"},
      {write("foreign.XBX", foreign), "not teams of this league"},
  };
  std::vector<fs::path> files;
  for (const auto& c : cases) files.push_back(c.file);
  const FolderImage before = Open(there_);
  auto outcomes = ImportGames(files);
  ASSERT_EQ(outcomes.size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].file.filename().string());
    EXPECT_FALSE(outcomes[i].imported);
    EXPECT_NE(outcomes[i].problem.find(cases[i].reason), std::string::npos) << outcomes[i].problem;
    EXPECT_TRUE(fs::exists(cases[i].file));
  }
  EXPECT_EQ(Differences(ImageOf(there_), before), "") << "a refused file changes no file of the league";

  // Refused files among good ones: the good one still goes in.
  files.insert(files.begin() + 1, game);
  outcomes = ImportInto(there_, files);
  ASSERT_EQ(outcomes.size(), files.size());
  EXPECT_TRUE(outcomes[1].imported) << outcomes[1].problem;
  EXPECT_EQ(std::count_if(outcomes.begin(), outcomes.end(), [](const auto& o) { return o.imported; }), 1);
}

}  // namespace
}  // namespace zentor
