// Resuming a saved game: both teams reloaded from the league, the game state from the save, a
// half-called play put back to its start, and a file that is no saved game refused whole.
#include "league/resume_game.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "game/league_game.h"
#include "game/saved_game_file.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/record_file.h"
#include "model/team_records.h"
#include "support/league_folder_test.h"

namespace zentor {
namespace {

namespace fs = std::filesystem;

class ResumeGameTest : public fixture::LeagueFolderTest {
 protected:
  void SetUp() override {
    LeagueFolderTest::SetUp();
    testing_game::ReadyFixtureSeason(folder_, 7);
    testing_random::Release();
  }

  // A game of team 1 at team 17 in the third quarter, saved as a running game is, then the store
  // emptied as when the program starts again.
  std::string SaveMidGame(const char* phase, long park = 5, const std::function<void()>& before_save = {}) {
    testing_game::SetUpGame(1, 17, "H", "C");
    auto& s = State();
    s.tables.GameParkNumber = park;
    s.game.Quarter = 3;
    s.game.GameClock = 400;
    s.game.Score[1] = 10;
    s.game.Score[2] = 3;
    s.game.Down = 2;
    s.game.YardsToGo = 6;
    s.game.BallSpot = 41;
    s.game.PlayPhase = phase;
    s.game.PlayNumber = 2;
    s.game.PlayLog[1].PlayText = "1st Quarter";
    s.game.PlayLog[2].PlayText = "V3 run 4";
    s.slots.PlayerStats(3, 1, 3).RushAttempts = 9;
    s.slots.PlayerStats(3, 1, 3).RushYards = 44;
    s.slots.TeamMiscRec[1].RunPlayTally[3] = 14;
    if (before_save) before_save();
    s.game.SavedGameFile = SavedGameName();
    EXPECT_TRUE(SaveGameAndBoxScore());
    const std::string name = s.game.SavedGameFile;
    ResetLeagueState();
    testing_game::OpenFixtureLeague(folder_);
    return name;
  }
};

TEST(ResumedPlayPhase, AHalfCalledPlayGoesBackToItsStart) {
  const struct {
    const char* saved;
    const char* resumed;
  } cases[] = {{"DEFENSE", "OFFENSE"},
               {"PUNT", "OFFENSE"},
               {"PUNTRETURN", "OFFENSE"},
               {"EXTRAPOINTOFFENSE", "EXTRAPOINT"},
               {"EXTRAPOINTOFFEN", "EXTRAPOINT"},
               {"EXTRAPOINTDEFENSE", "EXTRAPOINT"},
               {"EXTRAPOINTDEFEN", "EXTRAPOINT"},
               {"KICKRETURN", "KICKOFF"},
               {"OFFENSE", "OFFENSE"},
               {"KICKOFF", "KICKOFF"},
               {"FIELDGOALRETURN", "FIELDGOALRETURN"}};
  for (const auto& c : cases) EXPECT_EQ(ResumedPlayPhase(c.saved), c.resumed) << c.saved;
}

TEST_F(ResumeGameTest, TheGameGoesOnWithBothTeamsAndItsState) {
  const std::string name = SaveMidGame("DEFENSE");
  auto& s = State();
  s.game.SavedGameFile = name;
  std::string problem;
  ASSERT_TRUE(ResumeSavedGame(&problem)) << problem;
  EXPECT_EQ(s.sel.SlotTeam[1], 1);
  EXPECT_EQ(s.sel.SlotTeam[2], 17);
  EXPECT_EQ(s.slots.TeamRec[1].Abbreviation.str(), State().slots.TeamRec[1].Abbreviation.str());
  EXPECT_GT(s.slots.RosterSize[1], 40);
  EXPECT_EQ(s.game.Quarter, 3);
  EXPECT_EQ(s.game.GameClock, 400);
  EXPECT_EQ(s.game.Score[1], 10);
  EXPECT_EQ(s.game.PlayPhase, "OFFENSE");  // the defence was about to call
  EXPECT_EQ(s.game.PlayNumber, 2);
  EXPECT_EQ(s.game.ResumedGame, "Y");
  EXPECT_EQ(s.game.GameInProgress, "Y");
  EXPECT_EQ(s.play.GameOver, "N");
  EXPECT_EQ(s.play.FormMode, "GAME");
  EXPECT_EQ(s.slots.PlayerStats(3, 1, 3).RushYards, 44);
  // A tally kept in both copies: the game's, and the season's with the game added.
  EXPECT_EQ(s.slots.TeamMiscRec[1].RunPlayTally[3], 14);
  EXPECT_GE(s.slots.TeamMiscRec[1].RunPlayTally[2], 14);
  EXPECT_EQ(s.tables.GameParkNumber, 5);  // the stadium the game was played in
  // The miscellany kept aside while the teams were reloaded.
  RecordFile halt(ProgramFile(kHaltDataFile), kTeamMiscRecordLength, false);
  EXPECT_EQ(halt.RecordCount(), 2);
}

// The season analysis of a player is the season on file with the game added, each entry held at
// its limit: a season count of 250 plus 10 in the game is 255, not a wrapped 4.
TEST_F(ResumeGameTest, TheGameAnalysisIsAddedToTheSeasonOnFile) {
  const std::string name = SaveMidGame("OFFENSE", 5, [] {
    State().slots.PlayerAnalysisB(3, 1, 3).RushesByCall[2] = 12;
    State().slots.PlayerAnalysisB(3, 1, 3).GainingRunsByCall[2] = 10;
  });
  {
    // Player 3's season analysis in his team's player file (the fifth record of his block).
    RecordFile players(PlayerFilePath(1), kPlayerRecordLength);
    auto season = players.Read<PlayerAnalysisBRecord>(7 * (3 - 1) + 5);
    season.RushesByCall[2] = 30;
    season.GainingRunsByCall[2] = 250;
    ASSERT_TRUE(players.Write(7 * (3 - 1) + 5, season));
  }
  auto& s = State();
  s.game.SavedGameFile = name;
  std::string problem;
  ASSERT_TRUE(ResumeSavedGame(&problem)) << problem;
  EXPECT_EQ(s.slots.PlayerAnalysisB(3, 1, 2).RushesByCall[2], 42);
  EXPECT_EQ(s.slots.PlayerAnalysisB(3, 1, 2).GainingRunsByCall[2], 255);
  EXPECT_EQ(s.slots.PlayerAnalysisB(3, 1, 3).GainingRunsByCall[2], 10);
}

TEST_F(ResumeGameTest, TheCopyBeforeTheLastPlaySaysSoInTheLog) {
  const std::string name = SaveMidGame("KICKRETURN");
  fs::rename(LeagueFolderPath() / name, LeagueFolderPath() / ("Previous Play " + name));
  auto& s = State();
  s.game.SavedGameFile = "Previous Play " + name;
  ASSERT_TRUE(ResumeSavedGame());
  EXPECT_EQ(s.game.PlayPhase, "KICKOFF");
  EXPECT_EQ(s.game.PlayNumber, 3);
  EXPECT_EQ(s.game.PlayLog[3].PlayText.str(), kResumedFromPreviousText);
}

TEST_F(ResumeGameTest, AHomeTeamWithoutAStadiumPlaysInTheFirst) {
  const std::string name = SaveMidGame("OFFENSE", 0);
  auto& s = State();
  s.sel.TeamSlot = 1;
  s.sel.TeamNumber = 17;
  LoadTeam();
  s.slots.TeamRec[1].HomePark = 0;
  SaveTeam();
  s.game.SavedGameFile = name;
  ASSERT_TRUE(ResumeSavedGame());
  EXPECT_EQ(s.tables.GameParkNumber, 1);
  RecordFile parks(ProgramFile(kParksFile), kParkRecordLength, false);
  EXPECT_EQ(s.tables.GamePark.ParkName.str(), parks.Read<ParkRecord>(1).ParkName.str());
}

// A file too short or not a saved game is reported and changes nothing.
TEST_F(ResumeGameTest, AFileThatIsNoSavedGameChangesNothing) {
  const std::string name = SaveMidGame("OFFENSE");
  auto bytes = ReadWholeFile(LeagueFolderPath() / name);
  const struct {
    const char* name;
    std::vector<std::uint8_t> bytes;
  } cases[] = {{"short.VUV", std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 54999)},
               {"noise.VUV", std::vector<std::uint8_t>(bytes.size(), 0xEE)},
               {"missing.VUV", {}}};
  auto& s = State();
  for (const auto& c : cases) {
    if (!c.bytes.empty()) {
      ASSERT_TRUE(WriteFileAtomically(LeagueFolderPath() / c.name, c.bytes));
    }
    s.sel.SlotTeam[1] = 5;
    s.game.Quarter = 1;
    s.game.ResumedGame = "N";
    s.game.SavedGameFile = c.name;
    std::string problem;
    EXPECT_FALSE(ResumeSavedGame(&problem)) << c.name;
    EXPECT_EQ(problem, std::string("The game file ") + c.name + " is corrupt!");
    EXPECT_EQ(s.sel.SlotTeam[1], 5) << c.name;
    EXPECT_EQ(s.game.Quarter, 1) << c.name;
    EXPECT_EQ(s.game.ResumedGame, "N") << c.name;
  }
}

TEST_F(ResumeGameTest, ASavedGameIsDeletedOnlyInTheLeagueFolder) {
  const std::string name = SaveMidGame("OFFENSE");
  EXPECT_FALSE(DeleteSavedGame("../" + name));
  EXPECT_TRUE(DeleteSavedGame(name));
  EXPECT_FALSE(fs::exists(LeagueFolderPath() / name));
}

}  // namespace
}  // namespace zentor
