/*
 * Tests what happens around a game's plays: the kickoff state, the calibration of league rates,
 * the copies of a saved game, the running score text and the removal of the temporary file.
 * Everything runs on the shared league state and a temporary folder. For a calibration,
 * WritePlayers puts a player file on disk, ScriptOneTeamSample fixes the random draws, and
 * CalibrateLeague then leaves its corrections in the game state. That order matters, and the draws
 * are scripted again before each calibration.
 */
#include "model/game_start.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "game/game_screen_services.h"
#include "model/league_journal.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/random.h"
#include "model/record_file.h"
#include "model/team_files.h"
#include "support/fixture_league.h"

namespace zentor {
namespace {

namespace fs = std::filesystem;
using testing_random::Face;

// Counts the calls and writes no file, so the tests that look at backup copies create the saved
// game themselves.
struct CountingSaves : HeadlessGameScreen {
  int saves = 0;
  int clockDialogLoads = 0;
  void SaveGameAndBoxScore() override { ++saves; }
  void LoadClockManagement() override { ++clockDialogLoads; }
};

class GameStartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetLeagueState();
    folder = fixture::TempFolder("game_start");
    fixture::UseFolder(folder);
    InstallGameScreen(&screen);
    LeagueState& s = State();
    s.settings.RulesRec.MinutesPerQuarter = 15;
    s.settings.RulesRec.ChallengesPerTeam = 2;
    s.settings.KickoffLine = 35;
    s.game.GameKind = "L";
    // Both sides have played ten games, more than the scripted draws of 1 ask for, so the
    // calibration is not stopped for being too early in the season.
    s.slots.TeamRec[1].Wins = s.slots.TeamRec[2].Wins = 6;
    s.slots.TeamRec[1].Losses = s.slots.TeamRec[2].Losses = 4;
  }
  void TearDown() override {
    // The screen is a member of the fixture, so it is uninstalled before it is destroyed. The
    // scripted draws are released too, or they would reach into the next test.
    InstallGameScreen(nullptr);
    testing_random::Release();
    std::error_code ec;
    fs::remove_all(folder, ec);
  }

  // Writes a player file for `team` whose players have the given real-life (set 1) and
  // computer-season (set 2) statistics.
  static void WritePlayers(long team,
                           const std::vector<std::pair<PlayerStatsRecord, PlayerStatsRecord>>& players) {
    // Each player takes seven records of 100 bytes, numbered from 1: the biography, the two
    // statistics sets, then four fillers. The second player (p = 1) therefore starts at record 8,
    // and two players make 1400 bytes.
    RecordFile file(PlayerFilePath(team), 100);
    for (std::size_t p = 0; p < players.size(); ++p) {
      const long first = static_cast<long>(p) * 7 + 1;
      file.Write(first, PlayerBioRecord{});
      file.Write(first + 1, players[p].first);
      file.Write(first + 2, players[p].second);
      for (long r = 3; r < 7; ++r) file.Write(first + r, PlayerStatsRecord{});  // 100-byte filler
    }
  }
  static PlayerStatsRecord Rusher(Integer attempts, Integer yards) {
    PlayerStatsRecord s;
    s.RushAttempts = attempts;
    s.RushYards = yards;
    return s;
  }
  static PlayerStatsRecord Passer(Integer attempts, Integer completions, Integer yards, Byte ints,
                                  Byte sacks) {
    PlayerStatsRecord s;
    s.PassAttempts = attempts;
    s.PassCompletions = completions;
    s.PassingYards = yards;
    s.InterceptionsThrown = ints;
    s.TimesSacked = sacks;
    return s;
  }
  // Only team 1 is listed, and its sample draw takes it.
  static void ScriptOneTeamSample() {
    State().tables.TeamNames[1] = "Alpha";
    // The first two draws are weighed against the games the two sides have played, and the third
    // picks the sampled team. A calibration that stops early needs only the first two.
    testing_random::Script({Face(1, 4), Face(1, 4), Face(1, 4)}, true);
  }

  fs::path folder;
  CountingSaves screen;
};

TEST_F(GameStartTest, LeavesTheKickoffStateOfTheFirstQuarter) {
  LeagueState& s = State();
  // These values are left over from an imagined earlier game. Without them the checks for zero and
  // empty text below would pass even if StartGame cleared nothing.
  s.game.Score[1] = 14;
  s.game.TimeoutsLeft[2] = 0;
  s.game.PlayLog[7].PlayText = "old";
  s.game.TeamRushYards[2] = 99;
  s.call.CoverageScheme = "MAN";
  s.slots.PlayerGameInjury(4, 1) = 2;
  s.slots.PlayerFatigue2(4, 2) = 1;
  s.slots.TeamMiscRec[1].ChallengesMade[3] = 2;
  s.slots.TeamMiscRec[1].ChallengesMade[2] = 5;
  s.slots.PlayerAnalysisA(3, 2, 3).PassAttemptsByCall[1] = 4;
  s.play.WeatherDrawn = 1;
  // The count runs on across calls, so it is compared with its value before StartGame to show that
  // no index left its range.
  const long outOfRange = OutOfRangeCount();

  StartGame();
  EXPECT_EQ(OutOfRangeCount(), outOfRange);
  // The spot is measured from the other end of the field than the kickoff line: 100 - 35 = 65.
  EXPECT_EQ(s.game.BallSpot, 65);
  EXPECT_EQ(s.play.KickoffSpot, 35);
  EXPECT_EQ(s.game.PlayPhase, "KICKOFF");
  EXPECT_EQ(s.game.Quarter, 1);
  // 15 minutes of 60 seconds, from the rules set in SetUp.
  EXPECT_EQ(s.game.GameClock, 900);
  EXPECT_EQ(s.game.TimeoutsLeft[1], 3);
  EXPECT_EQ(s.game.TimeoutsLeft[2], 3);
  EXPECT_EQ(s.game.ChallengesLeft[1], 2);
  EXPECT_EQ(s.game.ChallengesLeft[2], 2);
  EXPECT_EQ(s.game.OffenseTeam, 1);
  EXPECT_EQ(s.game.DefenseTeam, 2);
  EXPECT_EQ(s.game.OffPlatoon, 1);
  EXPECT_EQ(s.game.DefPlatoon, 1);
  EXPECT_EQ(s.game.PlayNumber, 1);
  EXPECT_EQ(s.game.PlayLog[1].PlayText.str(), "1st Quarter");
  EXPECT_EQ(s.game.PlayLog[7].PlayText.str(), "");
  EXPECT_EQ(s.game.TeamRushYards[2], 0);
  EXPECT_EQ(s.call.CoverageScheme, "ZONE");
  EXPECT_EQ(s.call.CoverageDepth, "NORMAL");
  EXPECT_EQ(s.game.NoShowFlag, "N");
  EXPECT_EQ(s.play.TwoMinuteWarningClock, 120);
  EXPECT_EQ(s.play.WeatherDrawn, 0);
  EXPECT_EQ(s.slots.PlayerGameInjury(4, 1), 0);
  EXPECT_EQ(s.slots.PlayerFatigue2(4, 2), 0);
  EXPECT_EQ(s.slots.TeamMiscRec[1].ChallengesMade[3], 0);
  EXPECT_EQ(s.slots.TeamMiscRec[1].ChallengesMade[2], 5);  // the season's stay
  EXPECT_EQ(s.slots.PlayerAnalysisA(3, 2, 3).PassAttemptsByCall[1], 0);
  EXPECT_EQ(screen.clockDialogLoads, 1);
  // Nobody sampled: the neutral calibration.
  EXPECT_EQ(s.game.RunAvgCorrection, 0);
  EXPECT_EQ(s.game.CompletionCorrection, 1);
  EXPECT_EQ(s.game.SackCorrection, 1);
}

TEST_F(GameStartTest, CalibrationScalesAndLimitsTheLeaguesRates) {
  // Real-life carries of 5.0 yards against 4.0 this season: 1.0 * 1.75 is limited to 0.9.
  // Completions 1.2 -> 1.38 -> 1.1; interceptions 0.625 -> 0.5625 -> 0.7; sacks 0.5 -> 0.7.
  WritePlayers(1, {{Rusher(100, 500), Rusher(200, 800)},
                   {Passer(400, 240, 2880, 10, 20), Passer(300, 150, 1500, 12, 30)}});
  ScriptOneTeamSample();
  CalibrateLeague();
  const GameState& g = State().game;
  // Run and pass gains are corrected by an amount added, neutral at 0, and the other rates by a
  // factor, neutral at 1.
  EXPECT_DOUBLE_EQ(g.RunAvgCorrection, 0.9);
  // The real-life 12 yards per completion are first divided by the completion ratio of 1.2. That
  // gives 10, exactly this season's 1500 / 150, so no correction remains.
  EXPECT_DOUBLE_EQ(g.PassAvgCorrection, 0);
  EXPECT_DOUBLE_EQ(g.CompletionCorrection, 1.1);
  EXPECT_DOUBLE_EQ(g.InterceptionCorrection, 0.7);
  EXPECT_DOUBLE_EQ(g.SackCorrection, 0.7);
}

// A player file that ends after the used part of its last block (the depth record uses 95 of
// its 100 bytes) keeps its last player in the sample, as the team loader keeps him.
TEST_F(GameStartTest, CalibrationCountsTheLastPlayerOfAFileEndingShortOfItsBlock) {
  WritePlayers(1, {{Rusher(100, 500), Rusher(200, 800)},
                   {Passer(400, 240, 2880, 10, 20), Passer(300, 150, 1500, 12, 30)}});
  // Leaves 1395 bytes, so the last record keeps 95 of its 100. Counting whole 700-byte players
  // would find only the rusher and lose the passer's rates.
  fs::resize_file(PlayerFilePath(1), 2 * 700 - 5);
  ScriptOneTeamSample();
  CalibrateLeague();
  const GameState& g = State().game;
  EXPECT_DOUBLE_EQ(g.RunAvgCorrection, 0.9);
  EXPECT_DOUBLE_EQ(g.CompletionCorrection, 1.1);
  EXPECT_DOUBLE_EQ(g.SackCorrection, 0.7);
}

TEST_F(GameStartTest, CalibrationWithinItsLimits) {
  // Run 4.5 vs 4.3: 0.2 * 1.75. Completion ratio 1.05 -> 1.2075 -> 1.1; interceptions 1.1 ->
  // 1.21; sacks 0.95 -> 0.855; pass gain 1980/189 - 10.
  WritePlayers(1, {{Rusher(100, 450), Rusher(200, 860)},
                   {Passer(300, 189, 2079, 11, 19), Passer(300, 180, 1800, 10, 20)}});
  ScriptOneTeamSample();
  CalibrateLeague();
  const GameState& g = State().game;
  EXPECT_NEAR(g.RunAvgCorrection, 0.35, 1e-9);
  // The 2079 yards are divided by the unscaled completion ratio, 1.05, not by the limited 1.1:
  // 2079 / 1.05 = 1980. The result is about 0.476 * 1.75 = 0.833.
  EXPECT_NEAR(g.PassAvgCorrection, (1980.0 / 189 - 10) * 1.75, 1e-9);
  EXPECT_DOUBLE_EQ(g.CompletionCorrection, 1.1);
  // Ratios are pushed further from 1 before the limits apply: 1.1 is above 1 and is multiplied by
  // 1.1, while the sack ratio 0.95 is below and is multiplied by 0.9.
  EXPECT_NEAR(g.InterceptionCorrection, 1.21, 1e-9);
  EXPECT_NEAR(g.SackCorrection, 0.855, 1e-9);
}

TEST_F(GameStartTest, SmallEarlyOrExhibitionSamplesKeepTheNeutralCalibration) {
  // Too few computer-season rushes.
  WritePlayers(1, {{Rusher(100, 500), Rusher(140, 500)},
                   {Passer(400, 240, 2880, 10, 20), Passer(300, 150, 1500, 12, 30)}});
  ScriptOneTeamSample();
  CalibrateLeague();
  // The averages differ, 5.0 yards against about 3.6, so a 0 here shows that the sample was
  // refused and not that the rates agreed.
  EXPECT_EQ(State().game.RunAvgCorrection, 0);
  EXPECT_EQ(State().game.CompletionCorrection, 1);

  // Enough, but the home side has played no more games than its draw.
  WritePlayers(1, {{Rusher(100, 500), Rusher(200, 800)},
                   {Passer(400, 240, 2880, 10, 20), Passer(300, 150, 1500, 12, 30)}});
  State().slots.TeamRec[2].Wins = 1;
  State().slots.TeamRec[2].Losses = 1;
  // The home side has played two games and draws a 2, which is not enough because the games must
  // exceed the draw.
  testing_random::Script({Face(1, 4), Face(2, 4)}, true);
  CalibrateLeague();
  EXPECT_EQ(State().game.RunAvgCorrection, 0);
  // Both draws were used and no third was asked for, so the calibration stopped before choosing a
  // team.
  EXPECT_EQ(testing_random::ScriptRemaining(), 0u);

  // An exhibition.
  State().slots.TeamRec[2].Wins = 6;
  State().game.GameKind = "E";
  testing_random::Script({Face(1, 4), Face(1, 4)}, true);
  CalibrateLeague();
  EXPECT_EQ(State().game.RunAvgCorrection, 0);
}

// The sample keeps what it read of a player file between games; a file that changed since,
// however soon, is read again.
TEST_F(GameStartTest, CalibrationReadsAChangedPlayerFileAgain) {
  WritePlayers(1, {{Rusher(100, 500), Rusher(200, 800)},
                   {Passer(400, 240, 2880, 10, 20), Passer(300, 150, 1500, 12, 30)}});
  ScriptOneTeamSample();
  CalibrateLeague();
  EXPECT_DOUBLE_EQ(State().game.RunAvgCorrection, 0.9);
  // The same number of players, this season's rushing now at the real-life rate.
  WritePlayers(1, {{Rusher(100, 500), Rusher(200, 1000)},
                   {Passer(400, 240, 2880, 10, 20), Passer(300, 150, 1500, 12, 30)}});
  ScriptOneTeamSample();
  CalibrateLeague();
  // Both averages are now 5.0. Figures kept from the first reading would still give 0.9.
  EXPECT_DOUBLE_EQ(State().game.RunAvgCorrection, 0);
  // Read again unchanged, long after it was written: the same result from what was kept.
  const auto old = fs::last_write_time(PlayerFilePath(1)) - std::chrono::seconds(10);
  fs::last_write_time(PlayerFilePath(1), old);
  // The second round can use what the first one kept, and the result must not differ.
  for (int game = 0; game < 2; ++game) {
    ScriptOneTeamSample();
    CalibrateLeague();
    EXPECT_DOUBLE_EQ(State().game.RunAvgCorrection, 0);
  }
  // Saving a team makes the next sample read its file again.
  LeagueState& s = State();
  // SaveTeam writes the team chosen here from its slot. The slot gets the first file's figures
  // again, with 800 yards this season, so the correction returns to 0.9 only if the saved file is
  // read.
  s.sel.TeamSlot = 1;
  s.sel.TeamNumber = 1;
  s.slots.RosterSize[1] = 2;
  s.slots.PlayerStats(1, 1, 1) = Rusher(100, 500);
  s.slots.PlayerStats(1, 1, 2) = Rusher(200, 800);
  s.slots.PlayerStats(2, 1, 1) = Passer(400, 240, 2880, 10, 20);
  s.slots.PlayerStats(2, 1, 2) = Passer(300, 150, 1500, 12, 30);
  SaveTeam();
  ScriptOneTeamSample();
  CalibrateLeague();
  EXPECT_DOUBLE_EQ(State().game.RunAvgCorrection, 0.9);
}

// A player file written inside an open league change is sampled as the change holds it, and a
// change that is dropped leaves nothing of itself behind in the kept sample.
TEST_F(GameStartTest, CalibrationKeepsNothingOfAnOpenChange) {
  WritePlayers(1, {{Rusher(100, 500), Rusher(200, 800)},
                   {Passer(400, 240, 2880, 10, 20), Passer(300, 150, 1500, 12, 30)}});
  const auto old = fs::last_write_time(PlayerFilePath(1)) - std::chrono::seconds(10);
  // Makes the file look long unchanged, so that its figures may be kept before the change opens.
  fs::last_write_time(PlayerFilePath(1), old);
  ScriptOneTeamSample();
  CalibrateLeague();
  EXPECT_DOUBLE_EQ(State().game.RunAvgCorrection, 0.9);

  BeginLeagueChange();
  WritePlayers(1, {{Rusher(100, 500), Rusher(200, 1000)},
                   {Passer(400, 240, 2880, 10, 20), Passer(300, 150, 1500, 12, 30)}});
  ScriptOneTeamSample();
  CalibrateLeague();
  // The pending 1000 yards are sampled although the file on disk still has 800.
  EXPECT_DOUBLE_EQ(State().game.RunAvgCorrection, 0);
  AbandonLeagueChange();

  ScriptOneTeamSample();
  CalibrateLeague();
  // The abandoned write never reached the disk. Had the sample kept the pending figures, this
  // would still be 0.
  EXPECT_DOUBLE_EQ(State().game.RunAvgCorrection, 0.9);
}

// With no completions there is no completion ratio and no yards per completion to divide by. The
// whole calibration then stays neutral, even the run average, whose figures alone would give 0.9.
TEST_F(GameStartTest, CalibrationWithoutCompletionsStaysNeutral) {
  WritePlayers(
      1, {{Rusher(100, 500), Rusher(200, 800)}, {Passer(400, 0, 0, 10, 20), Passer(300, 0, 0, 12, 30)}});
  ScriptOneTeamSample();
  CalibrateLeague();
  EXPECT_EQ(State().game.RunAvgCorrection, 0);
  EXPECT_EQ(State().game.PassAvgCorrection, 0);
  EXPECT_EQ(State().game.CompletionCorrection, 1);
}

TEST_F(GameStartTest, SavedGameKeepsBackupCopies) {
  LeagueState& s = State();
  s.slots.TeamRec[1].Abbreviation = "AAA";
  s.slots.TeamRec[2].Abbreviation = "BB";
  s.game.CoachTypes[1] = "H";
  s.game.CoachTypes[2] = "C";
  s.game.Quarter = 2;
  s.game.GameClock = 30;
  // Abbreviations are filled to three characters, which is why a space stands between BB and the
  // dot.
  const fs::path saved = folder / "AAA @ BB .VUV";
  // The unnamed stream closes at the end of the statement, so all 150 bytes are on disk before the
  // save looks at the file's size.
  std::ofstream(saved) << std::string(150, 'x');
  SaveGameInProgress();
  EXPECT_EQ(s.game.SavedGameFile, "AAA @ BB .VUV");
  EXPECT_EQ(screen.saves, 1);
  EXPECT_EQ(s.game.SavingGame, "N");
  // The copies carry the game's name: another game's copies are not overwritten.
  EXPECT_EQ(fs::file_size(folder / "Previous Play AAA @ BB .VUV"), 150u);
  EXPECT_EQ(fs::file_size(folder / "Quarter 2 AAA @ BB .VUV"), 150u);

  // A save of 100 bytes or less is not copied; more than 40 seconds left makes no quarter copy.
  fs::remove(folder / "Previous Play AAA @ BB .VUV");
  s.game.Quarter = 3;
  std::ofstream(saved, std::ios::trunc) << std::string(100, 'y');
  SaveGameInProgress();
  EXPECT_FALSE(fs::exists(folder / "Previous Play AAA @ BB .VUV"));
  // One second over the limit of 40. The clock stood at 30 for the save before, so the missing
  // quarter 3 copy also shows that the size limit holds for quarter copies.
  s.game.GameClock = 41;
  std::ofstream(saved, std::ios::trunc) << std::string(120, 'z');
  SaveGameInProgress();
  EXPECT_TRUE(fs::exists(folder / "Previous Play AAA @ BB .VUV"));
  EXPECT_FALSE(fs::exists(folder / "Quarter 3 AAA @ BB .VUV"));
  // The screen is asked to save each time, also when no copy is made.
  EXPECT_EQ(screen.saves, 3);
}

TEST_F(GameStartTest, GamesThatAreNeverSaved) {
  LeagueState& s = State();
  s.slots.TeamRec[1].Abbreviation = "AAA";
  s.slots.TeamRec[2].Abbreviation = "BBB";
  s.game.CoachTypes[1] = s.game.CoachTypes[2] = "C";
  // Three reasons not to save, tried one at a time: both coaches of type "C", the no-show flag,
  // and being an internet client. Each is put back before the next, so no reason hides another.
  SaveGameInProgress();
  s.game.CoachTypes[1] = "H";
  s.game.NoShowFlag = "Y";
  SaveGameInProgress();
  s.game.NoShowFlag = "N";
  s.net.InternetClient = "Y";
  SaveGameInProgress();
  EXPECT_EQ(screen.saves, 0);
  // The name is still empty, so the refusal comes before a file name is made.
  EXPECT_EQ(s.game.SavedGameFile, "");
}

TEST_F(GameStartTest, AbbreviationThatWouldLeaveTheFolderMakesAPlainName) {
  LeagueState& s = State();
  s.slots.TeamRec[1].Abbreviation = "../";
  s.slots.TeamRec[2].Abbreviation = "X";
  s.game.CoachTypes[1] = "H";
  s.game.Quarter = 1;
  s.game.GameClock = 10;
  SaveGameInProgress();
  // The slash becomes a hyphen, so the name cannot act as a path, and X is filled to three
  // characters.
  EXPECT_EQ(s.game.SavedGameFile, "..- @ X  .VUV");
  // The first save supplies the name. The file is then created under it, so that the second save
  // has something to copy, and with 10 seconds left both copies are made.
  std::ofstream(folder / s.game.SavedGameFile) << std::string(150, 'x');
  SaveGameInProgress();
  EXPECT_TRUE(fs::exists(folder / "Previous Play ..- @ X  .VUV"));
  EXPECT_TRUE(fs::exists(folder / "Quarter 1 ..- @ X  .VUV"));
}

TEST_F(GameStartTest, ScoreGoesToThePlayThatScored) {
  GameState& g = State().game;
  g.Score[1] = 7;
  g.Score[2] = 10;
  g.PlayNumber = 5;
  g.GameClock = 300;
  ScoreText();
  EXPECT_EQ(g.PlayLog[5].ScoreAfterPlay.str(), "7-10");
  // Scored on the last play of a quarter, booked when the clock stands at a full quarter.
  g.GameClock = 900;
  g.Score[1] = 14;
  ScoreText();
  // At 900 seconds a new quarter has begun and entry 5 belongs to it, so the score goes one entry
  // back.
  EXPECT_EQ(g.PlayLog[4].ScoreAfterPlay.str(), "14-10");
  g.PlayNumber = 1;
  ScoreText();
  // The first play has no entry before it, so the score stays on entry 1 even with a full clock.
  EXPECT_EQ(g.PlayLog[1].ScoreAfterPlay.str(), "14-10");
}

TEST_F(GameStartTest, TempFileIsRemovedAndAMissingOneIsNoError) {
  std::ofstream(folder / "TEMPZOR") << "scratch";
  DeleteTempFile();
  EXPECT_FALSE(fs::exists(folder / "TEMPZOR"));
  // The second call finds nothing to remove and must return normally.
  DeleteTempFile();
  EXPECT_FALSE(fs::exists(folder / "TEMPZOR"));
}

}  // namespace
}  // namespace zentor
