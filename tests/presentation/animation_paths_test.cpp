// The key frames of the animation for resolved plays: how many frames, who holds the ball, where
// the carrier starts, catches and ends.
#include "presentation/animation_paths.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "coach/play_call.h"
#include "engine/field_players.h"
#include "game/field_layout.h"
#include "game/league_game.h"
#include "model/league_state.h"
#include "model/random.h"

namespace zentor {
namespace {

namespace fs = std::filesystem;

class AnimationPathsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { folder_ = new fs::path(fixture::FixtureLeague("animation_paths")); }
  static void TearDownTestSuite() {
    std::error_code ec;
    fs::remove_all(*folder_, ec);
    delete folder_;
  }
  void SetUp() override {
    ResetLeagueState();
    testing_game::OpenFixtureLeague(*folder_);
    testing_random::Seed(11);
    testing_game::SetUpGame(1, 17, "C", "C");
    GameState& g = State().game;
    g.PlayPhase = "OFFENSE";
    g.OffenseTeam = 1;
    g.DefenseTeam = 2;
    g.OffPlatoon = g.DefPlatoon = 1;
    g.BallSpot = 60;
    g.YardsToGo = 10;
    PlayState& p = State().play;
    p.TouchdownFlag = "N";
    p.FumbleResult = "N";
    p.WentOutOfBounds = "N";
    p.PassResult = "";
    OffenseFrameZero();
    DefenseFrameZero();
  }
  void TearDown() override { testing_random::Release(); }

  static void Run(const char* type, long yards) {
    State().game.PlayKind = 1;
    State().call.OffensePlayType = type;
    State().call.RunDirection = "L";
    State().play.BallCarrier = OffensePlayerAt(1);
    State().play.PlayYards = yards;
    BuildAnimationPaths();
  }
  static void Pass(const char* type, const char* result, long air, long yards) {
    State().game.PlayKind = 2;
    State().call.OffensePlayType = type;
    State().call.PassModifier = HitchRoute;
    PlayState& p = State().play;
    p.Passer = OffensePlayerAt(6);
    p.BallCarrier = OffensePlayerAt(3);
    p.PassResult = result;
    p.PassAirYards = air;
    p.PlayYards = yards;
    BuildAnimationPaths();
  }

  static fs::path* folder_;
};

fs::path* AnimationPathsTest::folder_ = nullptr;

long Depth(long k, long frame) {
  return State().text.OffenseScreenPos2(k, frame);
}

TEST_F(AnimationPathsTest, ARunLastsByItsGainAndEndsAtTheSpot) {
  const PlayText& f = State().text;
  Run(DiveCode, 1);
  EXPECT_EQ(f.FrameCount, 4);
  EXPECT_EQ(f.PlayerScreenPosition01[1], 6);
  EXPECT_EQ(f.PlayerScreenPosition01[2], 6);
  EXPECT_EQ(f.PlayerScreenPosition01[3], 1);
  EXPECT_EQ(Depth(1, 2), -3);  // the dive takes the hand-off close to the line
  EXPECT_EQ(Depth(1, 4), 1);
  Run(DiveCode, 6);
  EXPECT_EQ(f.FrameCount, 6);
  EXPECT_EQ(Depth(1, 6), 6);
  for (long frame = 3; frame < 6; ++frame) EXPECT_LE(Depth(1, frame), 3);
  // The tackler meets the carrier at the spot.
  const long tackler = [] {
    for (long k = 1; k <= 11; ++k) {
      if (DefensePlayerAt(k) == State().play.Tackler) return k;
    }
    return 0L;
  }();
  if (tackler != 0) {
    EXPECT_EQ(State().text.DefenseScreenPos2(tackler, 6), 6);
  }
  // Out of bounds: the last frame on the sideline.
  State().play.WentOutOfBounds = "Y";
  Run("SWEEP", 12);
  EXPECT_EQ(std::labs(State().text.OffenseScreenPos1(1, f.FrameCount)), kSideline);
}

TEST_F(AnimationPathsTest, APassDropsBackThrowsAndRunsAfterTheCatch) {
  const PlayText& f = State().text;
  // A screen drops the passer nine yards deep.
  Pass("SCREEN", "C", 2, 8);
  EXPECT_EQ(Depth(6, 2), -9);
  // A 40-yard completion with 10 after the catch: two frames of 5 after the throw.
  Pass("LONG", "C", 30, 40);
  const long thrown = f.FrameCount - 2;
  EXPECT_EQ(f.BallFlightFrames[thrown], 1);
  EXPECT_EQ(f.PlayerScreenPosition01[thrown], 3);
  EXPECT_EQ(Depth(3, thrown), 30);
  EXPECT_EQ(Depth(3, thrown + 1), 35);
  EXPECT_EQ(Depth(3, thrown + 2), 39);
  for (long frame = 1; frame < thrown; ++frame) EXPECT_EQ(f.PlayerScreenPosition01[frame], 6);
  // A sack: no throw, the passer ends at the loss.
  Pass("SHORT", "K", 0, -7);
  EXPECT_EQ(Depth(6, f.FrameCount), -7);
  for (long frame = 0; frame <= f.FrameCount; ++frame) EXPECT_EQ(f.BallFlightFrames[frame], 0);
}

TEST_F(AnimationPathsTest, AnInterceptionIsReturnedByTheDefender) {
  const PlayText& f = State().text;
  PlayState& p = State().play;
  p.PassDefender = DefensePlayerAt(8);
  p.InterceptionDepth = 20;
  p.InterceptionReturnYardage = 15;
  Pass("MEDIUM", "I", 20, 0);
  EXPECT_EQ(f.PlayerScreenPosition01[f.InterceptionFrame], -8);
  EXPECT_EQ(State().text.DefenseScreenPos2(8, f.InterceptionFrame), 20);
  EXPECT_EQ(State().text.DefenseScreenPos2(8, f.FrameCount), 20 - 15 + 3);
  EXPECT_EQ(f.PlayerScreenPosition01[f.FrameCount], -8);
}

TEST_F(AnimationPathsTest, KicksFlyToTheReturner) {
  const PlayText& f = State().text;
  PlayState& p = State().play;
  GameState& g = State().game;
  // A punt of 40 returned 10: the returner under the ball, then back toward the kicker.
  g.PlayPhase = "PUNT";
  g.PlayKind = 3;
  p.PuntResult = "RET";
  p.PuntYardage = 40;
  p.PuntReturnYardage = 10;
  OffenseFrameZero();
  DefenseFrameZero();
  BuildAnimationPaths();
  EXPECT_EQ(f.BallFlightFrames[3], 1);
  EXPECT_EQ(f.PlayerScreenPosition01[1], 6);
  EXPECT_EQ(f.PlayerScreenPosition01[3], -1);
  EXPECT_EQ(State().text.DefenseScreenPos2(1, 3), 40);
  EXPECT_EQ(State().text.DefenseScreenPos2(1, f.FrameCount), 40 - 10 + 2);

  // A kickoff from the 35 lands 65 yards away.
  g.PlayPhase = "KICKOFF";
  g.PlayKind = 5;
  State().settings.KickoffLine = 35;
  p.KickoffSpot = 35;
  p.KickoffPenaltyYards = 0;
  p.ShortKickoffFlag = "N";
  p.PlayYards = 22;
  State().net.ReturnerPosition = 1;
  OffenseFrameZero();
  DefenseFrameZero();
  BuildAnimationPaths();
  EXPECT_EQ(f.BallFlightFrames[3], 1);
  EXPECT_EQ(Depth(1, 3), -65);
  EXPECT_EQ(Depth(1, f.FrameCount), -65 + 22);
}

}  // namespace
}  // namespace zentor
