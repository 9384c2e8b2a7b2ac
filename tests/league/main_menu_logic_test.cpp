// What the main menu's Play items and start-up do to the league state.
#include "league/main_menu_logic.h"

#include <gtest/gtest.h>

#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/record_file.h"
#include "support/league_folder_test.h"

namespace zentor {
namespace {

class MainMenuLogicTest : public fixture::LeagueFolderTest {};

TEST_F(MainMenuLogicTest, PlayItemsSetTheirFlags) {
  // One row per menu item: the function to call and the flags it must leave. human_coaches is true
  // when both sides must be "H"; false says just that they are not both "H".
  const struct {
    void (*prepare)();
    const char *kind, *playoff, *scenario, *standings_changed;
    bool human_coaches;
  } cases[] = {
      {PrepareExhibitionGame, "E", "N", "N", "Y", true},
      {PrepareUnscheduledLeagueGame, "L", "N", "N", "Y", true},
      {PrepareScenarioGame, "E", "N", "Y", "", true},
      {PreparePlayoffGame, "E", "Y", "N", "", false},
  };
  for (const auto& c : cases) {
    // Each row starts from a reset state with the folder set again, so flags left by one item
    // cannot satisfy the next.
    ResetLeagueState();
    fixture::UseFolder(folder_);
    auto& s = State();
    // Leftovers of an earlier game in slot 2, which the preparation has to clear.
    s.slots.PlayerBio(5, 2).TeamByte = 9;
    s.slots.PlayerStats(5, 1, 3).RushYards = 40;
    s.play.CoinTossWinner = 2;
    c.prepare();
    EXPECT_EQ(s.play.FormMode, "GAME");
    EXPECT_EQ(s.game.AutoplayOn, "N");
    EXPECT_EQ(s.game.QuickGame, "N");
    EXPECT_EQ(s.game.GameInProgress, "Y");
    EXPECT_EQ(s.game.GameKind, c.kind);
    EXPECT_EQ(s.tables.PlayoffGame, c.playoff);
    EXPECT_EQ(s.game.ScenarioGame, c.scenario);
    EXPECT_EQ(s.play.StandingsChanged, c.standings_changed);
    EXPECT_EQ(s.game.CoachTypes[1] == "H" && s.game.CoachTypes[2] == "H", c.human_coaches);
    EXPECT_EQ(s.slots.PlayerBio(5, 2).TeamByte, 0) << "the slots' players are cleared";
    EXPECT_EQ(s.slots.PlayerStats(5, 1, 3).RushYards, 0);
    // The scenario item resets the coin toss to 0; the other three leave the planted 2.
    EXPECT_EQ(s.play.CoinTossWinner, c.prepare == PrepareScenarioGame ? 0 : 2);
  }
}

TEST_F(MainMenuLogicTest, PlayedGamesAreCountedFromTheScoresFile) {
  EXPECT_FALSE(LeagueHasPlayedGames());
  // Games are counted in whole 40-byte records, so 39 bytes are no game and 40 bytes are one.
  RecordFile(LeagueFile("SCORES"), 40).WriteBytes(1, std::vector<std::uint8_t>(39, 1));
  EXPECT_FALSE(LeagueHasPlayedGames()) << "less than one record";
  RecordFile(LeagueFile("SCORES"), 40).WriteBytes(1, std::vector<std::uint8_t>(40, 1));
  EXPECT_TRUE(LeagueHasPlayedGames());
}

}  // namespace
}  // namespace zentor
