#include "game/saved_game_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/booked_game.h"
#include "engine/record_book.h"
#include "model/file_problems.h"
#include "model/game_records.h"
#include "model/league_journal.h"
#include "model/league_paths.h"
#include "model/record_file.h"

namespace zentor {
namespace {

using booked::Game;

std::string Text(const std::vector<std::uint8_t>& b, std::size_t at, std::size_t n) {
  return std::string(b.begin() + static_cast<long>(at), b.begin() + static_cast<long>(at + n));
}

// A game in the third quarter with something in every part of the file.
void MidGame() {
  booked::SetUp("saved_game");
  testing_today::Set(2024, 10, 6);
  auto& st = State();
  auto& g = st.game;
  auto& p = st.play;
  g.Quarter = 3;
  g.GameClock = 312;
  g.Down = 3;
  g.YardsToGo = 7;
  g.BallSpot = 44;
  g.PlayPhase = "OFFENSE";
  g.OffenseTeam = 2;
  g.DefenseTeam = 1;
  g.OffPlatoon = 4;
  g.DefPlatoon = 3;
  g.AutoplayOn = "N";
  g.Score[1] = 10;
  g.Score[2] = 14;
  g.PeriodPoints(1, 1) = 7, g.PeriodPoints(2, 1) = 3, g.PeriodPoints(2, 2) = 14;
  g.TimeoutsLeft[1] = 2, g.TimeoutsLeft[2] = 3;
  g.ChallengesLeft[1] = 1, g.ChallengesLeft[2] = 2;
  g.SideSpareCount[1] = 3, g.SideSpareCount[2] = 3;
  g.TeamRushAttempts[1] = 18, g.TeamRushYards[1] = 77, g.TeamPassYards[2] = 211, g.TeamPenaltyYards[2] = 45;
  g.TeamFirstDowns[2] = 12, g.TeamNetYards[1] = 77, g.TeamNetYards[2] = 211, g.TeamPuntYards[1] = 130,
  g.TeamKickReturnYards[2] = 88;
  g.TeamFourthDownAttempts[1] = 1, g.TeamThirdDownConversions[2] = 4;
  g.ScoringCount = 3;
  g.ScoringSummary[1] = "1 BOS TD V3 5 yd run";
  g.ScoringSummary[2] = "2 DEN TD H2 40 yd pass";
  g.ScoringSummary[3] = "2 BOS FG V9 31 yds";
  g.PlayNumber = 3;
  g.PlayLog[1].PlayText = "1st Quarter";
  g.PlayLog[2].DownText = "1 10";
  g.PlayLog[2].ClockText = "14:55";
  g.PlayLog[2].PlayText = "V3 run 4";
  g.PlayLog[2].ScoreAfterPlay = "7-0";
  g.PlayLog[3].DownText = "2  6";
  g.PlayLog[3].DefenseCallText = "Run/to";
  g.ResumedGame = "Y";
  p.CoinTossWinner = 2;
  p.OpeningOffense = 2, p.OpeningDefense = 1, p.DeferringTeam = 1;
  p.TwoMinuteWarningGiven[2] = "Y";
  p.GameStarted = "Y";
  p.GameOver = "N";
  p.WindSpeed = 12;
  p.WindSavedValue = 3;
  p.WeatherEffect = 0.25;
  p.PlayPace = 5;
  p.Raining = 1;
  p.PlayerOfGameName = "";
  p.InjuryText = "V4(BOS-2), H7(DEN-0), H8(DEN-3), V1(BOS-1), H9(DEN-4), V2(BOS-1)";
  p.ScheduleIndex = 17;
  p.ScheduleGameNo = 17;
  st.tables.GameParkNumber = 21;
  st.call.OffensePlayType = "SWEEP";
  st.call.DefenseAlignment = "GOALLINE";
  st.slots.TeamScheduleGames[1] = 16;
  st.slots.TeamMiscRec[1].TimeOfPossession[3] = 1100;
  st.slots.TeamMiscRec[2].TimeOfPossession[3] = 1234;
  st.slots.TeamMiscRec[2].RunFirstDowns[3] = 5;
  st.slots.PlayerBio(4, 1).InjuryGames = 2;
  st.slots.PlayerGameInjury(7, 2) = 1;
  Game(3, 1).RushAttempts = 12, Game(3, 1).RushYards = 61, Game(3, 1).GamesPlayed = 1;
  Game(2, 2).Receptions = 4, Game(2, 2).ReceivingYards = 90;
  Game(1, 2).PassAttempts = 20, Game(1, 2).PassCompletions = 13, Game(1, 2).PassingYards = 211;
  Game(6, 2).Tackles = 8;  // defence only: no analysis record
  st.slots.PlayerAnalysisB(3, 1, 3).RushesByCall[4] = 7;
  st.slots.PlayerAnalysisB(3, 1, 3).RushYardsByCall[4] = 33;
  st.slots.PlayerAnalysisA(1, 2, 3).PassAttemptsByCall[2] = 11;
  st.slots.PlayerAnalysisA(1, 2, 3).CompletionsByCall[2] = 8;
  st.slots.PlayerAnalysisB(2, 2, 3).ReceivingYardsByCall[3] = 71;
  g.SavedGameFile = SavedGameName();
}

TEST(SavedGameFile, TheNameJoinsBothAbbreviations) {
  MidGame();
  EXPECT_EQ(SavedGameName(), "BOS @ DEN.VUV");
  State().slots.TeamRec[1].Abbreviation = "NY";
  State().slots.TeamRec[2].Abbreviation = "LA";
  EXPECT_EQ(SavedGameName(), "NY @ LA .VUV");
  EXPECT_EQ(PreviousPlayName(), "Previous Play NY @ LA .VUV");
  EXPECT_EQ(QuarterCopyName(3), "Quarter 3 NY @ LA .VUV");
  State().slots.TeamRec[1].Abbreviation = "A/B";
  EXPECT_EQ(SavedGameName(), "A-B @ LA .VUV");
  EXPECT_EQ(GameBoxFile(11), "GAME11.BOX");
}

TEST(SavedGameFile, BlocksSitAtTheirPlaces) {
  MidGame();
  ASSERT_TRUE(SaveGameAndBoxScore());
  const auto b = ReadWholeFile(GameFilePath("BOS @ DEN.VUV"));
  ASSERT_EQ(b.size(), kSavedGameLayoutLength);
  EXPECT_EQ(Text(b, 0, 20), "BOS 10 DEN 14       ");
  EXPECT_EQ(Text(b, 20, 7), "OFFENSE");
  EXPECT_EQ(b[100 + 5], booked::kVisitor);  // side 1 team number
  EXPECT_EQ(b[200 + 5], booked::kHome);
  EXPECT_EQ(b[100 + 9], 18);   // visitor rushing attempts
  EXPECT_EQ(b[300 + 25], 3);   // quarter
  EXPECT_EQ(b[300 + 21], 44);  // ball spot
  EXPECT_EQ(Text(b, 400, 20), "1 BOS TD V3 5 yd run");
  EXPECT_EQ(Text(b, 3400, 13), "10/06/2024   ");  // the box text opens with the heading line
  // The play log: entries, the closing line, the end mark, and the end mark on line 220.
  EXPECT_EQ(Text(b, 16000 + 100 + 17, 8), "V3 run 4");
  EXPECT_EQ(Text(b, 16000 + 300, 4), kGameLogClosingLine);
  EXPECT_EQ(Text(b, 16000 + 400, kPlayLogEndMark.size()), kPlayLogEndMark);
  EXPECT_EQ(Text(b, 16000 + 219 * 100, kPlayLogEndMark.size()), kPlayLogEndMark);
  // Injury counts in both miscellany records.
  EXPECT_EQ(b[42000 + 672 + 4], 2);
  EXPECT_EQ(b[43000 + 748 + 7], 1);
  // Statistics of this game: visitor player 3, home player 2.
  EXPECT_EQ(b[44000 + 2 * 100 + 4], 12);
  EXPECT_EQ(b[44000 + (75 + 1) * 100 + 15], 4);
  // Record 237 keeps the roster checks (the analysis readers pass it over), then the three
  // players with offensive figures.
  EXPECT_EQ(Text(b, 59000, 6), "ROSTER");
  EXPECT_EQ(Text(b, 59000 + 231, 19), std::string(19, ' '));
  EXPECT_EQ(b[59250], 1);
  EXPECT_EQ(b[59251], 3);
  EXPECT_EQ(b[59500], 2);
  EXPECT_EQ(b[59501], 1);
  EXPECT_EQ(b[59750], 2);
  EXPECT_EQ(b[59751], 2);
  EXPECT_EQ(Text(b, 60000, 250), std::string(250, ' '));
}

// The image is built in a buffer kept from earlier files: bytes left in it never reach the file,
// whether the buffer held a longer file or a shorter one.
TEST(SavedGameFile, AReusedBufferLeavesNothingInTheFile) {
  MidGame();
  ASSERT_TRUE(SaveGameAndBoxScore());
  const auto clean = ReadWholeFile(GameFilePath("BOS @ DEN.VUV"));
  for (const std::size_t length : {kSavedGameLayoutLength + 5000, kSavedGameLayoutLength / 2}) {
    // Every kept buffer is scribbled over and left holding `length` bytes.
    std::vector<std::vector<std::uint8_t>> spares;
    for (int i = 0; i < 8; ++i) {
      std::vector<std::uint8_t> spare = TakeImageBuffer(length);
      spare.assign(std::max(spare.capacity(), length), '#');
      spare.resize(length);
      spares.push_back(std::move(spare));
    }
    for (auto& spare : spares) GiveBackImageBuffer(std::move(spare));
    ASSERT_TRUE(SaveGameAndBoxScore());
    EXPECT_EQ(ReadWholeFile(GameFilePath("BOS @ DEN.VUV")), clean) << length;
  }
}

// The play log as the game log prints it: at most 24 characters of the play text and 20 of each
// call text, and a finished game's log closed by its "Game" line before "GAME" and the end mark.
TEST(SavedGameFile, ThePlayLogKeepsThePrintedWidthsAndAFinishedGamesLastLine) {
  MidGame();
  auto& g = State().game;
  g.PlayLog[2].PlayText = "abcdefghijklmnopqrstuvwxy";
  g.PlayLog[2].OffenseCallText = "ABCDEFGHIJKLMNOPQRSTU";
  g.PlayLog[2].DefenseCallText = "0123456789abcdefghijk";
  State().play.GameOver = "Y";
  ASSERT_TRUE(SaveGameAndBoxScore());
  const auto b = ReadWholeFile(GameFilePath("BOS @ DEN.VUV"));
  ASSERT_EQ(b.size(), kSavedGameLayoutLength);
  const std::size_t entry = 16000 + 100;
  EXPECT_EQ(Text(b, entry + 17, 25), "abcdefghijklmnopqrstuvwx ");
  EXPECT_EQ(Text(b, entry + 45, 21), "ABCDEFGHIJKLMNOPQRST ");
  EXPECT_EQ(Text(b, entry + 73, 21), "0123456789abcdefghij ");
  EXPECT_EQ(Text(b, 16000 + 300, 5), "Game ");
  EXPECT_EQ(Text(b, 16000 + 400, 5), "GAME ");
  EXPECT_EQ(Text(b, 16000 + 500, kPlayLogEndMark.size()), kPlayLogEndMark);

  // A running game's log has no such line, and the log reads back without it.
  State().play.GameOver = "N";
  ASSERT_TRUE(SaveGameAndBoxScore());
  EXPECT_EQ(Text(ReadWholeFile(GameFilePath("BOS @ DEN.VUV")), 16000 + 300, 5), "GAME ");
  // A log that stops early (an entry with a negative clock) is read back up to its last line.
  State().play.GameOver = "Y";
  g.PlayLog[3].ClockText = "-1:00";
  ASSERT_TRUE(SaveGameAndBoxScore());
  g.PlayLog.clear();
  ASSERT_TRUE(WriteSavedBoxScore());
  EXPECT_EQ(g.PlayNumber, 3);
  EXPECT_EQ(g.PlayLog[2].PlayText.str(), "abcdefghijklmnopqrstuvwx");
  EXPECT_TRUE(g.PlayLog[3].DownText.empty()) << g.PlayLog[3].DownText.str();
}

TEST(SavedGameFile, ReadingItBackRestoresTheGame) {
  MidGame();
  ASSERT_TRUE(SaveGameAndBoxScore());
  const LeagueState& st = State();
  const GameState before_game = st.game;
  const std::string injuries = st.play.InjuryText;
  const auto misc2 = Pack(st.slots.TeamMiscRec[2]);
  const auto analysis_b = Pack(st.slots.PlayerAnalysisB(3, 1, 3));
  const auto analysis_a = Pack(st.slots.PlayerAnalysisA(1, 2, 3));

  // Everything the file holds is lost, as when the program starts again.
  auto& g = State().game;
  auto& p = State().play;
  g = GameState{};
  g.ResumedGame = "Y";
  g.SavedGameFile = "BOS @ DEN.VUV";
  p.InjuryText.clear();
  p.WindSpeed = p.WindSavedValue = p.Raining = p.OpeningOffense = p.OpeningDefense = p.DeferringTeam = 0;
  p.PlayPace = 0;
  p.ScheduleIndex = p.ScheduleGameNo = 0;
  State().slots.TeamMiscRec[2] = TeamMiscRecord{};
  State().slots.PlayerBio(4, 1).InjuryGames = 0;
  State().slots.PlayerGameInjury(7, 2) = 0;
  State().slots.PlayerStats(3, 1, 3) = PlayerStatsRecord{};
  State().slots.PlayerAnalysisB(3, 1, 3) = PlayerAnalysisBRecord{};
  State().slots.PlayerAnalysisA(1, 2, 3) = PlayerAnalysisARecord{};
  State().call.OffensePlayType.clear();

  std::string problem;
  ASSERT_TRUE(ReadGameFile(&problem)) << problem;
  EXPECT_EQ(g.Quarter, before_game.Quarter);
  EXPECT_EQ(g.GameClock, before_game.GameClock);
  EXPECT_EQ(g.Down, before_game.Down);
  EXPECT_EQ(g.YardsToGo, before_game.YardsToGo);
  EXPECT_EQ(g.BallSpot, before_game.BallSpot);
  EXPECT_EQ(g.PlayPhase, before_game.PlayPhase);
  EXPECT_EQ(g.OffenseTeam, 2);
  EXPECT_EQ(g.OffPlatoon, 4);
  EXPECT_EQ(g.DefPlatoon, 3);
  EXPECT_EQ(g.GameKind, "L");
  EXPECT_EQ(g.CoachTypes[1], "C");
  EXPECT_EQ(g.CoachTypes[2], "H");
  for (long side = 1; side <= 2; ++side) {
    EXPECT_EQ(g.Score[side], before_game.Score[side]);
    EXPECT_EQ(g.TimeoutsLeft[side], before_game.TimeoutsLeft[side]);
    EXPECT_EQ(g.ChallengesLeft[side], before_game.ChallengesLeft[side]);
    EXPECT_EQ(g.SideSpareCount[side], before_game.SideSpareCount[side]);
    for (long k = 1; k <= 5; ++k) EXPECT_EQ(g.PeriodPoints(k, side), before_game.PeriodPoints(k, side));
    EXPECT_EQ(g.TeamRushAttempts[side], before_game.TeamRushAttempts[side]);
    EXPECT_EQ(g.TeamRushYards[side], before_game.TeamRushYards[side]);
    EXPECT_EQ(g.TeamPassYards[side], before_game.TeamPassYards[side]);
    EXPECT_EQ(g.TeamPenaltyYards[side], before_game.TeamPenaltyYards[side]);
    EXPECT_EQ(g.TeamFirstDowns[side], before_game.TeamFirstDowns[side]);
    EXPECT_EQ(g.TeamNetYards[side], before_game.TeamNetYards[side]);
    EXPECT_EQ(g.TeamPuntYards[side], before_game.TeamPuntYards[side]);
    EXPECT_EQ(g.TeamKickReturnYards[side], before_game.TeamKickReturnYards[side]);
    EXPECT_EQ(g.TeamFourthDownAttempts[side], before_game.TeamFourthDownAttempts[side]);
    EXPECT_EQ(g.TeamThirdDownConversions[side], before_game.TeamThirdDownConversions[side]);
  }
  EXPECT_EQ(g.ScoringCount, 3);
  for (long i = 1; i <= 3; ++i) EXPECT_EQ(g.ScoringSummary[i], before_game.ScoringSummary[i]);
  EXPECT_EQ(g.PlayNumber, 3);
  auto fields = [](const PlayLogRecord& e) {
    return e.DownText.padded() + e.SpotText.padded() + e.ClockText.padded() + e.PlayText.padded() +
           e.OffensePlatoonText.padded() + e.OffenseCallText.padded() + e.DefenseSetText.padded() +
           e.DefenseCallText.padded() + e.ScoreAfterPlay.padded();
  };
  for (long n = 1; n <= 3; ++n) EXPECT_EQ(fields(g.PlayLog[n]), fields(before_game.PlayLog[n])) << n;
  EXPECT_EQ(p.InjuryText, injuries);
  EXPECT_EQ(p.WindSpeed, 12);
  EXPECT_EQ(p.WindSavedValue, 3);
  EXPECT_DOUBLE_EQ(p.WeatherEffect, 0.25);
  EXPECT_DOUBLE_EQ(p.PlayPace, 5);
  EXPECT_EQ(p.Raining, 1);
  EXPECT_EQ(p.OpeningOffense, 2);
  EXPECT_EQ(p.OpeningDefense, 1);
  EXPECT_EQ(p.DeferringTeam, 1);
  EXPECT_EQ(p.TwoMinuteWarningGiven[2], "Y");
  EXPECT_EQ(p.GameStarted, "Y");
  EXPECT_EQ(p.ScheduleIndex, 17);
  EXPECT_EQ(p.ScheduleGameNo, 17);
  EXPECT_EQ(p.CoinTossWinner, 2);
  EXPECT_EQ(p.WindSetting, "Calm");
  EXPECT_EQ(p.GameTemperature, 55);
  EXPECT_EQ(State().tables.GameParkNumber, 21);
  EXPECT_EQ(State().call.OffensePlayType, "SWEEP");
  EXPECT_EQ(State().call.DefenseAlignment, "GOALLINE");
  EXPECT_EQ(State().sel.SlotTeam[1], booked::kVisitor);
  EXPECT_EQ(State().slots.RosterSize[2], booked::kPlayers);
  EXPECT_EQ(Pack(State().slots.TeamMiscRec[2]).size(), misc2.size());
  EXPECT_DOUBLE_EQ(State().slots.TeamMiscRec[2].TimeOfPossession[3], 1234);
  EXPECT_EQ(State().slots.TeamMiscRec[2].RunFirstDowns[3], 5);
  EXPECT_EQ(State().slots.PlayerBio(4, 1).InjuryGames, 2);
  EXPECT_EQ(State().slots.PlayerGameInjury(7, 2), 1);
  EXPECT_EQ(Game(3, 1).RushYards, 61);
  EXPECT_EQ(Pack(State().slots.PlayerAnalysisB(3, 1, 3)), analysis_b);
  EXPECT_EQ(Pack(State().slots.PlayerAnalysisA(1, 2, 3)), analysis_a);
  EXPECT_EQ(State().slots.PlayerFlagsRec(3, 1, 3).Kind, 1);
}

TEST(SavedGameFile, SavingClampsOnlyTheWrittenCopy) {
  MidGame();
  auto& g = State().game;
  g.TeamPenaltyYards[2] = 300;
  g.PlayNumber = 300;
  g.BallSpot = -2;
  g.TimeoutsLeft[1] = -1;
  ASSERT_TRUE(SaveGameAndBoxScore());
  const auto b = ReadWholeFile(GameFilePath(g.SavedGameFile));
  EXPECT_EQ(b[200 + 28], 255);
  EXPECT_EQ(b[300 + 91], 255);
  EXPECT_EQ(b[300 + 21], 0);
  EXPECT_EQ(b[100 + 3], 0);
  EXPECT_EQ(g.TeamPenaltyYards[2], 300);
  EXPECT_EQ(g.PlayNumber, 300);
  EXPECT_EQ(g.BallSpot, -2);
  EXPECT_EQ(g.TimeoutsLeft[1], -1);
}

TEST(SavedGameFile, ALongPlayLogKeeps255PlaysAroundItsFixedEndLine) {
  MidGame();
  auto& g = State().game;
  g.PlayNumber = 300;
  for (long n = 1; n <= 300; ++n) g.PlayLog[n].PlayText = "play " + std::to_string(n);
  ASSERT_TRUE(SaveGameAndBoxScore());
  const auto b = ReadWholeFile(GameFilePath(g.SavedGameFile));
  auto line = [&](long n) { return 16000 + static_cast<std::size_t>(n - 1) * 100; };
  EXPECT_EQ(Text(b, line(219) + 17, 8), "play 219");
  EXPECT_EQ(Text(b, line(220), kPlayLogEndMark.size()), kPlayLogEndMark);
  EXPECT_EQ(Text(b, line(221) + 17, 8), "play 221");
  EXPECT_EQ(Text(b, line(255) + 17, 8), "play 255");
  EXPECT_EQ(Text(b, line(256), 4), kGameLogClosingLine);
  EXPECT_EQ(Text(b, line(257), kPlayLogEndMark.size()), kPlayLogEndMark);
  EXPECT_EQ(Text(b, line(258), 100), std::string(100, ' '));
  EXPECT_EQ(b[42000 + 672 + 4], 2);  // the next block is intact

  // Read back: 255 plays counted and restored; the entry under the fixed end line is empty.
  g.PlayLog.clear();
  ASSERT_TRUE(WriteSavedBoxScore());
  EXPECT_EQ(g.PlayNumber, 255);
  EXPECT_EQ(g.PlayLog[219].PlayText.str(), "play 219");
  EXPECT_TRUE(g.PlayLog[220].DownText.empty());
  EXPECT_TRUE(g.PlayLog[220].PlayText.empty());
  EXPECT_EQ(g.PlayLog[255].PlayText.str(), "play 255");
  EXPECT_TRUE(g.PlayLog[256].PlayText.empty());

  // A log that stops short of the count ends at its closing line.
  g.PlayNumber = 4;
  g.PlayLog[3].ClockText = "-1:00";
  ASSERT_TRUE(SaveGameAndBoxScore());
  g.PlayLog.clear();
  ASSERT_TRUE(WriteSavedBoxScore());
  EXPECT_EQ(g.PlayLog[2].PlayText.str(), "play 2");
  EXPECT_TRUE(g.PlayLog[3].PlayText.empty());
  EXPECT_TRUE(g.PlayLog[4].PlayText.empty());
}

TEST(SavedGameFile, AFileThatCannotBeReadChangesNothing) {
  MidGame();
  ASSERT_TRUE(SaveGameAndBoxScore());
  const auto path = GameFilePath("BOS @ DEN.VUV");
  auto bytes = ReadWholeFile(path);
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
  };
  std::vector<Case> cases;
  cases.push_back({"cut short", std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 30000)});
  auto bad_roster = bytes;
  bad_roster[100 + 6] = 99;
  cases.push_back({"roster of 99", bad_roster});
  auto bad_quarter = bytes;
  bad_quarter[300 + 25] = 200;
  cases.push_back({"quarter 200", bad_quarter});
  cases.push_back({"empty", {}});
  for (const Case& c : cases) {
    ASSERT_TRUE(WriteFileAtomically(path, c.bytes));
    State().game.Quarter = 4;
    State().slots.RosterSize[1] = 10;
    TakeFileProblems();
    std::string problem;
    EXPECT_FALSE(ReadGameFile(&problem)) << c.what;
    EXPECT_EQ(problem, "The game file BOS @ DEN.VUV is corrupt!") << c.what;
    EXPECT_EQ(TakeFileProblems().size(), 1u);
    EXPECT_EQ(State().game.Quarter, 4) << c.what;
    EXPECT_EQ(State().slots.RosterSize[1], 10) << c.what;
  }
  State().game.SavedGameFile = "no such game.VUV";
  EXPECT_FALSE(ReadGameFile());

  // Far too long to be a game: refused without being read.
  ASSERT_TRUE(WriteFileAtomically(path, bytes));
  std::filesystem::resize_file(path, std::uintmax_t{1} << 32);
  State().game.SavedGameFile = "BOS @ DEN.VUV";
  TakeFileProblems();
  EXPECT_FALSE(ReadGameFile());
  EXPECT_EQ(TakeFileProblems().size(), 1u);

  // The game-state records alone (as a message carries them) are checked the same way.
  EXPECT_FALSE(UnpackGameState(std::span(bad_roster).first(400)));
  EXPECT_FALSE(UnpackGameState(std::span(bad_quarter).first(400)));
  EXPECT_EQ(State().game.Quarter, 4);
  EXPECT_TRUE(UnpackGameState(std::span(bytes).first(400)));
  EXPECT_EQ(State().game.Quarter, 3);
}

TEST(SavedGameFile, NamesThatWouldLeaveTheLeagueFolderAreRefused) {
  MidGame();
  // Abbreviations make a plain name of the folder.
  State().slots.TeamRec[1].Abbreviation = "../";
  State().game.SavedGameFile = SavedGameName();
  EXPECT_EQ(State().game.SavedGameFile, "..- @ DEN.VUV");
  EXPECT_TRUE(SaveGameAndBoxScore());
  EXPECT_TRUE(std::filesystem::exists(LeagueFolderPath() / "..- @ DEN.VUV"));
  // A name that is no plain name is refused.
  State().game.SavedGameFile = "../BOS @ DEN.VUV";
  TakeFileProblems();
  EXPECT_FALSE(SaveGameAndBoxScore());
  EXPECT_EQ(TakeFileProblems().size(), 1u);
  EXPECT_TRUE(GameFilePath("../x.VUV").empty());
  EXPECT_TRUE(GameFilePath("a/b.VUV").empty());
  EXPECT_FALSE(GameFilePath("BOS @ DEN.VUV").empty());
}

TEST(SavedGameFile, TheHeaderIsRestoredOnlyForAResumedGame) {
  MidGame();
  ASSERT_TRUE(SaveGameAndBoxScore());
  State().game.ResumedGame = "N";
  State().call.OffensePlayType = "PUNTDEEP";
  State().game.Quarter = 1;
  ASSERT_TRUE(WriteSavedBoxScore());
  EXPECT_EQ(State().call.OffensePlayType, "PUNTDEEP");
  EXPECT_EQ(State().game.Quarter, 3);
}

// The older layout: 80-character lines and other places, read only.
TEST(SavedGameFile, TheOlderLayoutIsRead) {
  MidGame();
  ASSERT_TRUE(SaveGameAndBoxScore());
  const auto current = ReadWholeFile(GameFilePath("BOS @ DEN.VUV"));
  std::vector<std::uint8_t> old(kOlderGameLayoutLength, ' ');
  std::copy(current.begin(), current.begin() + 400, old.begin());
  auto put_line = [&](std::size_t at, const std::string& text) {
    std::string line = text;
    line.resize(80, ' ');
    std::memcpy(old.data() + at, line.data(), 80);
  };
  put_line(400, "1 BOS TD old layout");
  put_line(12800 + 80, std::string(Text(current, 16100, 80)));
  std::copy(current.begin() + 42000, current.begin() + 44000, old.begin() + 28000);
  std::copy(current.begin() + 44000, current.begin() + 59000, old.begin() + 30000);
  std::copy(current.begin() + 59250, current.begin() + 59500, old.begin() + 45000);
  old[45250] = 9;  // not a side: reading stops here
  std::copy(current.begin() + 59500, current.begin() + 59750, old.begin() + 45500);
  State().game.SavedGameFile = "OLD.BOX";
  ASSERT_TRUE(WriteFileAtomically(GameFilePath("OLD.BOX"), old));
  State().slots.PlayerAnalysisA(1, 2, 3) = PlayerAnalysisARecord{};
  EXPECT_FALSE(ReadGameFileOfLayout(kCurrentBoxLayout));  // the score record's byte says current
  ASSERT_TRUE(ReadGameFileOfLayout(0));
  ASSERT_TRUE(ReadGameFile());
  EXPECT_EQ(State().game.ScoringSummary[1], "1 BOS TD old layout");
  EXPECT_EQ(State().game.PlayLog[2].PlayText.str(), "V3 run 4");
  EXPECT_TRUE(State().game.PlayLog[2].DefenseCallText.empty());
  EXPECT_EQ(Game(3, 1).RushYards, 61);
  EXPECT_EQ(State().slots.PlayerAnalysisB(3, 1, 3).RushYardsByCall[4], 33);
  EXPECT_EQ(State().slots.PlayerAnalysisA(1, 2, 3).PassAttemptsByCall[2], 0);
}

// A player's check is taken from his full name as its text reads: blanks and zero bytes at
// either end do not count, a zero byte inside reads as a blank.
TEST(SavedGameFile, APlayersCheckFollowsTheTextOfHisName) {
  auto check = [](std::string_view field) {
    PlayerBioRecord bio;
    std::fill(std::begin(bio.FullName.bytes), std::end(bio.FullName.bytes), ' ');
    std::copy(field.begin(), field.end(), bio.FullName.bytes);
    return PlayerCheck(bio);
  };
  const long doe = check("Doe, John");
  EXPECT_EQ(doe, 2020);  // FNV-1a of the name's bytes, folded into 1..4095
  for (std::string_view same : {std::string_view("  Doe, John"), std::string_view("\0\0Doe, John\0 \0", 15),
                                std::string_view("Doe,\0John", 9)})
    EXPECT_EQ(check(same), doe) << same.size();
  for (std::string_view other : {std::string_view("Doe,  John"), std::string_view("Doe, Joh"),
                                 std::string_view("doe, John"), std::string_view("\0", 1)})
    EXPECT_NE(check(other), doe) << other;
  PlayerBioRecord nameless;
  std::fill(std::begin(nameless.FullName.bytes), std::end(nameless.FullName.bytes), '\0');
  EXPECT_EQ(PlayerCheck(nameless), check(""));
}

// A game file tells whose line a roster place holds, so that a reader never takes another
// player's line for his; files without checks and the older layout are read by place, each at
// its own record numbers.
TEST(SavedGameFile, APlayersLineIsReadOnlyWhereHeStoodInThatGame) {
  MidGame();
  ASSERT_TRUE(SaveGameAndBoxScore());
  const auto path = GameFilePath("BOS @ DEN.VUV");
  const long v3 = PlayerCheck(State().slots.PlayerBio(3, 1));
  const long h2 = PlayerCheck(State().slots.PlayerBio(2, 2));
  EXPECT_GE(v3, 1);
  EXPECT_LE(v3, 4095);
  EXPECT_NE(v3, h2);

  ASSERT_TRUE(GameFilePlayerLine(path, 1, 3, v3));
  EXPECT_EQ(GameFilePlayerLine(path, 1, 3, v3)->RushYards, 61);
  EXPECT_EQ(GameFilePlayerLine(path, 2, 2, h2)->Receptions, 4);
  EXPECT_EQ(GameFilePlayerLine(path, 1, 3)->RushYards, 61);  // no check asked for
  // Another player at that place now: not his line.
  PlayerBioRecord newcomer;
  newcomer.FullName = "Newcomer, Al";
  EXPECT_FALSE(GameFilePlayerLine(path, 1, 3, PlayerCheck(newcomer)));
  // A place that held nobody of the side in that game.
  EXPECT_FALSE(GameFilePlayerLine(path, 1, 40, v3));
  // A missing file gives zeros.
  const auto missing = GameFilePlayerLine(LeagueFolderPath() / "GAME99.BOX", 1, 3, v3);
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->RushYards, 0);

  // A file written before the checks: read by place.
  auto bytes = ReadWholeFile(path);
  std::fill(bytes.begin() + 59000, bytes.begin() + 59250, ' ');
  ASSERT_TRUE(WriteFileAtomically(path, bytes));
  EXPECT_EQ(GameFilePlayerLine(path, 1, 3, PlayerCheck(newcomer))->RushYards, 61);

  // The older layout keeps the lines at records 301..450.
  std::vector<std::uint8_t> old(kOlderGameLayoutLength, ' ');
  std::copy(bytes.begin() + 44000, bytes.begin() + 59000, old.begin() + 30000);
  const auto old_path = GameFilePath("OLD.BOX");
  ASSERT_TRUE(WriteFileAtomically(old_path, old));
  EXPECT_EQ(GameFilePlayerLine(old_path, 1, 3, v3)->RushYards, 61);
  EXPECT_EQ(GameFilePlayerLine(old_path, 2, 2, h2)->Receptions, 4);
}

TEST(SavedGameFile, CheckingAFileReadsNothingIntoTheGame) {
  MidGame();
  ASSERT_TRUE(SaveGameAndBoxScore());
  State().game.Quarter = 1;
  EXPECT_TRUE(GameFileReadable());
  EXPECT_EQ(State().game.Quarter, 1);
  ASSERT_TRUE(WriteFileAtomically(GameFilePath("BOS @ DEN.VUV"), std::string("not a game")));
  std::string problem;
  EXPECT_FALSE(GameFileReadable(&problem));
  EXPECT_EQ(problem, "The game file BOS @ DEN.VUV is corrupt!");
}

}  // namespace
}  // namespace zentor
