#include "coach/snap_loop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "coach/human_call.h"
#include "coach/play_call.h"
#include "engine/new_game.h"
#include "engine/snap_fixture.h"
#include "game/league_game.h"
#include "game/recording_screen.h"
#include "model/league_state.h"
#include "model/random.h"
#include "support/fixture_league.h"
#include "support/league_folder_test.h"

namespace zentor {
namespace {

using testing_game::DefencePlayer;
using testing_game::OffencePlayer;
using testing_game::RecordingScreen;
using testing_game::ScoresRecords;

// --- whole games in the fixture league ---

class WholeGameTest : public fixture::LeagueFolderTest {
 protected:
  void SetUp() override {
    LeagueFolderTest::SetUp();
    fixture::WriteFixtureLeague(folder_);
    testing_game::OpenFixtureLeague(folder_);
  }
  void TearDown() override {
    testing_random::Release();
    LeagueFolderTest::TearDown();
  }
  static void SetUpGame(const char* visitor_coach, const char* home_coach) {
    testing_game::SetUpGame(1, 17, visitor_coach, home_coach);
  }

  RecordingScreen screen;
};

TEST_F(WholeGameTest, OvertimeIsPlayedOnlyWhenTheRulesAllowIt) {
  for (const Byte overtime : {Byte{1}, Byte{0}}) {
    SCOPED_TRACE(int{overtime});
    testing_random::Seed(5);
    SetUpGame("C", "C");
    auto& s = State();
    s.settings.RulesRec.PlayOvertime = overtime;
    s.tables.PlayoffGame = "N";
    // A tie with one second left in the fourth quarter, the ball about to be kicked off.
    s.game.Quarter = 4;
    s.game.GameClock = 1;
    s.game.Score[1] = s.game.Score[2] = 17;
    SetPlaybox();
    EXPECT_EQ(s.play.GameDoneRun, "Y");
    bool overtime_played = false;
    for (long n = 1; n <= s.game.PlayNumber; ++n)
      overtime_played |= s.game.PlayLog[n].PlayText.str() == "Overtime";
    EXPECT_EQ(overtime_played, overtime == 1);
    if (overtime == 0) {
      EXPECT_EQ(s.game.Score[1], s.game.Score[2]);
    }
  }
}

// The human side's choice for each phase: a rotation of plays and defences, kicks on fourth
// down, and the first choice of every kicking phase.
class ScriptedCoach {
 public:
  Long Choose() {
    const auto& s = State();
    const std::string& phase = s.game.PlayPhase;
    if (phase == "OFFENSE") {
      if (s.game.Down == 4)
        return s.game.BallSpot + 17 <= s.play.KickerMaxRange && !fg_refused_ ? kFieldGoalPlay : kPuntPlay;
      return kPlays[next_play_++ % (sizeof kPlays / sizeof kPlays[0])];
    }
    if (phase == "EXTRAPOINTOFFENSE") return 16;  // a short cross
    if (phase == OffenseCalledPhase || phase == TryOffenseCalledPhase) {
      return s.game.PlayKind == 2 || s.call.OffensePlayType == "SHORT" ||
                     s.call.OffensePlayType == "MEDIUM" || s.call.OffensePlayType == "LONG"
                 ? 3
                 : 1;
    }
    if (phase == "DEFENSE" || phase == "EXTRAPOINTDEFENSE") return kDefences[next_defence_++ % 4];
    return 1;
  }
  void FieldGoalRefused() { fg_refused_ = true; }
  void NewSeries() { fg_refused_ = false; }

 private:
  static constexpr Long kPlays[] = {1, 8, 15, 22, 30, 2, 6, 16};
  static constexpr Long kDefences[] = {1, 2, 4, 5};
  std::size_t next_play_ = 0, next_defence_ = 0;
  bool fg_refused_ = false;
};

TEST_F(WholeGameTest, AHumanSideCallsEveryOneOfItsSnapsByNumber) {
  testing_random::Seed(21);
  SetUpGame("H", "C");
  TossCoin();
  ShowCoinToss();
  testing_random::Seed(22);  // the toss reseeded from the clock
  SetPlaybox();

  auto& s = State();
  ScriptedCoach coach;
  long calls = 0;
  while (s.play.GameDoneRun != "Y" && calls < 20000) {
    ASSERT_FALSE(s.game.PlayPhase.empty());
    const std::string phase = s.game.PlayPhase;
    const Long down = s.game.Down;
    s.call.CalledPlay = coach.Choose();
    ApplyCalledPlay();
    ++calls;
    if (phase == "OFFENSE" && s.call.CalledPlay == kFieldGoalPlay && s.game.PlayPhase == "OFFENSE")
      coach.FieldGoalRefused();
    if (s.game.Down != down) coach.NewSeries();
  }
  EXPECT_EQ(s.play.GameDoneRun, "Y");
  EXPECT_GE(s.game.Quarter, 4);
  EXPECT_GT(calls, 100);
  EXPECT_EQ(ScoresRecords(), 2);
  EXPECT_TRUE(s.game.PlayPhase.empty());
}

TEST_F(WholeGameTest, ACallOfTheLoopFromInsideItsOwnCalleesDoesNotNest) {
  // A screen that enters the loop again from every drawing, as a dialog's handler might.
  struct ReenteringScreen : RecordingScreen {
    int depth = 0, deepest = 0, reentries = 0;
    void DrawOffenseFormation() override {
      ++depth;
      deepest = std::max(deepest, depth);
      ++reentries;
      SetPlaybox();
      --depth;
    }
  } reentering;
  testing_random::Seed(8);
  SetUpGame("C", "C");
  SetPlaybox();
  EXPECT_EQ(State().play.GameDoneRun, "Y");
  EXPECT_GT(reentering.reentries, 0);
  EXPECT_EQ(reentering.deepest, 1);
  EXPECT_EQ(ScoresRecords(), 2);
}

// A game that stops making progress is reported and left unbooked, never booked half played.
TEST_F(WholeGameTest, AGameThatStopsMakingProgressIsReportedAndNotBooked) {
  testing_random::Seed(8);
  SetUpGame("C", "C");
  const long limit = SnapLoopPassLimit();
  SnapLoopPassLimit() = 40;
  SetPlaybox();
  SnapLoopPassLimit() = limit;
  const auto& s = State();
  EXPECT_EQ(ScoresRecords(), 0);
  EXPECT_TRUE(s.game.PlayPhase.empty());
  ASSERT_EQ(screen.messages.size(), 1u);
  EXPECT_NE(screen.messages[0].find("nothing of it was booked"), std::string::npos) << screen.messages[0];
  // The next call of the loop does not pick the game up again.
  SetPlaybox();
  EXPECT_EQ(ScoresRecords(), 0);
  EXPECT_TRUE(s.game.PlayPhase.empty());
}

// --- single passes of the loop ---

class SnapLoopTest : public testing_game::SnapTest {
 protected:
  void SetUp() override {
    SnapTest::SetUp();
    // A shown game keeps its saved game in the league folder.
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ = fixture::TempFolder(std::string("snap_loop_") + info->name());
    fixture::UseFolder(folder_);
    InstallGameScreen(&screen);
    auto& s = State();
    s.game.CoachTypes[1] = s.game.CoachTypes[2] = "H";
    s.game.NoShowFlag = "N";
    s.settings.CompSpeed = "INSTANT";
    s.settings.TwoPointRule = "YES";
    s.settings.KickoffLine = 35;
    s.play.GameStarted = "Y";
    s.play.GameOver = "N";
    s.play.ZoomTarget = "N";
  }
  void TearDown() override {
    SnapTest::TearDown();
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }
  std::filesystem::path folder_;
  RecordingScreen screen;
};

TEST_F(SnapLoopTest, FieldGoalButtonFollowsTheKickersRange) {
  auto& s = State();
  s.game.BallSpot = 35;  // a 52-yard try
  s.slots.PlayerStats(23, 1, 1).LongestFieldGoal = 40;
  SetPlaybox();
  EXPECT_EQ(s.play.KickerMaxRange, 49);
  EXPECT_FALSE(screen.field_goal_enabled);
  EXPECT_NE(screen.field_goal_caption.find("49"), std::string::npos);

  s.slots.PlayerStats(23, 1, 1).LongestFieldGoal = 50;
  SetPlaybox();
  EXPECT_EQ(s.play.KickerMaxRange, 55);
  EXPECT_TRUE(screen.field_goal_enabled);
  EXPECT_EQ(screen.play_list.size(), 36u);
}

TEST_F(SnapLoopTest, PuntAfterASafetyOffersOnlyTheRealPunts) {
  auto& s = State();
  s.game.PlayPhase = "PUNT";
  s.play.SafetyFlag = "Y";
  SetPlaybox();
  EXPECT_EQ(screen.play_list.size(), 2u);
  s.play.SafetyFlag = "N";
  SetPlaybox();
  EXPECT_EQ(screen.play_list.size(), 5u);
}

TEST_F(SnapLoopTest, ComputerGoesForTwoByMarginAndClock) {
  struct Case {
    Long margin, clock;
    long draw;  // d500
    Long expected;
  };
  // Margin -2: 300 seconds always goes for two; 900 only when d500 is above 420.
  const Case cases[] = {
      {-2, 300, 1, 2}, {-2, 900, 420, 1}, {-2, 900, 421, 2}, {3, 10, 1, 1}, {-9, 900, 1, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.margin * 1000 + c.clock);
    auto& s = State();
    s.game.CoachTypes[1] = "C";  // the offence kicks or goes for two
    s.game.DefenseTeam = 2;
    s.game.PlayPhase = "EXTRAPOINT";
    s.game.Quarter = 4;
    s.game.GameClock = c.clock;
    s.game.Score[1] = 20 + c.margin;
    s.game.Score[2] = 20;
    s.call.CalledPlay = 0;
    if (c.margin == -2) testing_random::Script({testing_random::Face(c.draw, 500)});
    // Stop right after the choice: a two-point try goes on with the human defence; a kick is
    // tried, then the kickoff waits for the human kicking side.
    SetPlaybox();
    testing_random::Release();
    EXPECT_EQ(s.call.CalledPlay, c.expected);
  }
}

TEST_F(SnapLoopTest, ComputerKickSetsUpTheKickoffFromTheRulesLine) {
  auto& s = State();
  s.game.CoachTypes[1] = "C";
  s.game.PlayPhase = "EXTRAPOINT";
  s.game.Quarter = 2;
  SetPlaybox();
  EXPECT_EQ(s.call.CalledPlay, 1);
  // The scorer kicks off from the rules' line; the human receiving side calls next.
  EXPECT_EQ(s.game.PlayPhase, "KICKRETURN");
  EXPECT_EQ(s.game.DefenseTeam, 1);
  EXPECT_EQ(s.game.BallSpot, 65);
}

TEST_F(SnapLoopTest, HumanKickSetsUpTheKickoffFromTheRulesLine) {
  auto& s = State();
  s.game.PlayPhase = "EXTRAPOINT";
  s.game.Quarter = 2;
  s.call.CalledPlay = 1;
  ApplyCalledPlay();
  // The human scorer kicks off next, with the ball on the rules' line, not at the goal line.
  EXPECT_EQ(s.game.PlayPhase, "KICKOFF");
  EXPECT_EQ(s.game.Down, 1);
  EXPECT_EQ(s.game.YardsToGo, 10);
  EXPECT_EQ(s.game.BallSpot, 65);
}

TEST_F(SnapLoopTest, CollegeOvertimeForcesTheTwoPointTry) {
  auto& s = State();
  s.settings.RulesLevel = "COLLEGE";
  s.settings.TwoPointRule = "NO";
  s.game.Quarter = 5;
  s.play.OvertimePossessions[1] = 3;
  s.game.PlayPhase = "EXTRAPOINT";
  SetPlaybox();
  EXPECT_EQ(screen.play_list.size(), 1u);  // the human sees the kick only
  s.call.CalledPlay = 1;
  ApplyCalledPlay();
  EXPECT_EQ(s.call.TryType, "TRYTWO");  // and it becomes the two-point try
  EXPECT_EQ(s.game.PlayPhase, "EXTRAPOINTOFFENSE");

  s.game.CoachTypes[1] = "C";
  s.game.PlayPhase = "EXTRAPOINT";
  s.call.TryType.clear();
  s.game.CoachTypes[2] = "H";
  SetPlaybox();
  EXPECT_EQ(s.call.CalledPlay, 2);
}

TEST_F(SnapLoopTest, TrailingKickerGoesOnsideLateInTheGame) {
  auto& s = State();
  s.game.CoachTypes[2] = "C";  // side 2 kicks off to the human side 1
  s.game.PlayPhase = "KICKOFF";
  s.game.OffenseTeam = 1;
  s.game.DefenseTeam = 2;
  s.game.Quarter = 4;
  s.game.GameClock = 300;
  s.game.Score[1] = 20;
  s.game.Score[2] = 10;
  for (const auto& [face, expected] : {std::pair{60L, KickoffChoice1Code}, {61L, KickoffChoice4Code}}) {
    s.game.PlayPhase = "KICKOFF";
    testing_random::Script({testing_random::Face(face, 180)});
    SetPlaybox();
    testing_random::Release();
    EXPECT_EQ(s.call.OffensePlayType, expected);
    EXPECT_EQ(s.game.PlayPhase, "KICKRETURN");
  }
}

TEST_F(SnapLoopTest, PlayClockRunsOnlyForTheCallsOfTheSnap) {
  auto& s = State();
  s.settings.PrefsRec.UsePlayClock = 1;
  s.settings.PrefsRec.OffensePlayClockSetting = 30;
  s.settings.PrefsRec.DefensePlayClockSetting = 15;
  s.play.PlayClockSeconds = 12;
  SetPlaybox();
  EXPECT_EQ(s.play.PlayClockSeconds, 12);
  EXPECT_TRUE(screen.play_clock_visible);
  EXPECT_EQ(screen.play_clock_text, ":12");

  s.game.PlayPhase = "DEFENSE";
  SetPlaybox();
  EXPECT_EQ(s.play.PlayClockSeconds, 20);

  s.game.PlayPhase = "EXTRAPOINTOFFENSE";
  SetPlaybox();
  EXPECT_EQ(s.play.PlayClockSeconds, 999);
  EXPECT_FALSE(screen.play_clock_visible);
}

TEST_F(SnapLoopTest, PlayerChoiceMarksTheLeadBlockerAndTheTiredPlayers) {
  auto& s = State();
  s.game.PlayPhase = OffenseCalledPhase;
  s.play.LeadBlockerSlot = 2;
  s.slots.PlayerFatigue3(OffencePlayer(6), 1) = 3;
  SetPlaybox();
  ASSERT_EQ(screen.play_list.size(), 6u);
  EXPECT_EQ(screen.play_list[0].rfind("   1 ", 0), 0u);
  EXPECT_EQ(screen.play_list[0].find('('), std::string::npos);
  EXPECT_EQ(screen.play_list[1].rfind(" 2 ", 0), 0u);  // the lead blocker drops the indent
  // Each fatigue figure is set off from its label.
  const std::string& passer = screen.play_list[5];
  EXPECT_NE(passer.find("Pass 3 )"), std::string::npos) << passer;
}

TEST_F(SnapLoopTest, EqualPassRushersLeaveTheLaterOneOnTop) {
  auto& s = State();
  s.game.PlayPhase = "DEFENSE";
  for (long k = 5; k <= 11; ++k) s.slots.PlayerBio(DefencePlayer(k), 2).PassRush = 3;
  SetPlaybox();
  // The list starts at position 5; the last listed defender wins the tie.
  EXPECT_EQ(s.play.TopBlitzer, DefencePlayer(11));
  EXPECT_EQ(s.play.SecondBlitzer, DefencePlayer(10));
  ASSERT_EQ(screen.play_list.size(), 15u);
  EXPECT_NE(screen.play_list[7].find("Def22"), std::string::npos);
}

TEST_F(SnapLoopTest, ReachingTheZoomTargetHandsTheGameBack) {
  auto& s = State();
  s.game.CoachTypes[1] = s.game.CoachTypes[2] = "C";
  s.game.Quarter = 4;
  s.game.GameClock = 110;
  s.play.ZoomTarget = "120";
  s.settings.GameSpeed = 3;
  SetPlaybox();
  EXPECT_EQ(s.game.CoachTypes[1], "H");
  EXPECT_EQ(s.game.CoachTypes[2], "H");
  EXPECT_EQ(s.game.NoShowFlag, "N");
  EXPECT_EQ(s.play.ZoomTarget, "N");
  EXPECT_EQ(s.play.PlayPace, 3);
  EXPECT_EQ(screen.box_shown, 1);
}

// --- human calls ---

TEST_F(SnapLoopTest, HumanOffenceCallsAreRefusedWhereTheSituationForbidsThem) {
  auto& s = State();
  struct Case {
    const char* phase;
    Long spot;
    const char* shotgun;
    Long number;
    std::string expected_phase;
    std::string type;  // the play type the call leaves
  };
  const Case cases[] = {
      {"OFFENSE", 15, "N", kCornerFadePlay, OffenseCalledPhase, "MEDIUM"},
      // Refused back to the offence's call, which starts afresh.
      {"OFFENSE", 20, "N", kCornerFadePlay, "OFFENSE", ""},
      {"EXTRAPOINTOFFENSE", 2, "N", 30, "EXTRAPOINTOFFENSE", ""},  // a long pass on a try
      {"OFFENSE", 50, "Y", 4, "OFFENSE", "TRAP"},                  // an inside run from the shotgun
      {"OFFENSE", 50, "N", 0, "OFFENSE", "TRAP"},                  // no number: nothing at all
      {"OFFENSE", 50, "N", 52, "OFFENSE", TakeSafetyCode},         // a safety from midfield
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.phase) + " " + std::to_string(c.number));
    s.game.PlayPhase = c.phase;
    s.game.BallSpot = c.spot;
    s.call.CoachOptionA = c.shotgun;
    s.call.CalledPlay = c.number;
    s.call.CallKeyCount = 3;
    const std::size_t messages = screen.messages.size();
    ApplyCalledPlay();
    EXPECT_EQ(s.game.PlayPhase, c.expected_phase);
    if (c.number == 0) {
      EXPECT_EQ(s.call.CallKeyCount, 3);
    } else {
      EXPECT_EQ(screen.messages.size(), messages + (c.expected_phase == c.phase ? 1u : 0u));
    }
    EXPECT_EQ(s.call.OffensePlayType, c.type);  // a refused call keeps what it set
  }
}

TEST_F(SnapLoopTest, AnEarlyPuntAnsweredNoLetsTheOffenceCallAgain) {
  struct NoScreen : RecordingScreen {
    bool AskYesNo(const std::string&, const std::string&) override { return false; }
  } no;
  auto& s = State();
  s.game.Down = 3;
  s.call.CalledPlay = kPuntPlay;
  ApplyCalledPlay();
  EXPECT_EQ(s.game.PlayPhase, "OFFENSE");
  EXPECT_EQ(no.box_shown, 1);

  s.settings.RulesLevel = "COLLEGE";
  s.game.Quarter = 5;
  s.game.Down = 4;
  ApplyCalledPlay();
  EXPECT_EQ(s.game.PlayPhase, "OFFENSE");
  EXPECT_EQ(no.box_shown, 1);  // nothing happened at all
}

TEST_F(SnapLoopTest, DefenceCallsUnsuitedToThePlatoonAreRefused) {
  auto& s = State();
  s.game.PlayPhase = "DEFENSE";
  for (const auto& [platoon, number] : {std::pair{6L, 5L}, {3L, 4L}}) {
    s.game.DefPlatoon = platoon;
    s.call.CalledPlay = number;
    const std::size_t messages = screen.messages.size();
    ApplyCalledPlay();
    EXPECT_EQ(s.game.PlayPhase, "DEFENSE");
    EXPECT_EQ(screen.messages.size(), messages + 1);
  }
}

TEST_F(SnapLoopTest, ATrickPassFromTheQuarterbackFindsATargetAmongTheSkillPlayers) {
  auto& s = State();
  s.call.CalledPlay = 47;  // the trick pass
  ApplyCalledPlay();
  ASSERT_EQ(s.game.PlayPhase, OffenseCalledPhase);
  s.call.CalledPlay = 6;  // the quarterback throws
  ApplyCalledPlay();
  EXPECT_EQ(s.play.Passer, OffencePlayer(6));
  EXPECT_GE(s.play.BallCarrier, OffencePlayer(1));
  EXPECT_LE(s.play.BallCarrier, OffencePlayer(5));
}

}  // namespace
}  // namespace zentor
