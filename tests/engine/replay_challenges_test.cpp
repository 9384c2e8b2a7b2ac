#include "engine/replay_challenges.h"

#include <gtest/gtest.h>

#include "model/league_state.h"
#include "scripted_draws.h"

namespace zentor {
namespace {

using testing_draws::Draw;

// Which of the nine kinds fire their chance draw; every other chance draw fails.
struct Fires {
  bool spot = false, lost_fumble = false, sack_fumble = false, short_run = false;
  bool one_yard = false, catch_ = false, incompletion = false, interception = false, rare = false;
};

std::vector<Draw> ChallengeDraws(const Fires& f) {
  std::vector<Draw> d = {{17, 33}, {17, 33}, {17, 33}, {2, 3}, {2, 2}};
  d.push_back({f.spot ? 1L : 2L, 4});
  d.push_back({f.lost_fumble ? 1L : 2L, 3});
  if (f.lost_fumble) d.insert(d.end(), {{10, 25}, {10, 25}, {10, 25}, {2, 5}});
  d.push_back({f.sack_fumble ? 1L : 2L, 3});
  if (f.sack_fumble) d.insert(d.end(), {{10, 25}, {10, 25}, {10, 25}, {2, 3}});
  d.insert(d.end(), {{f.short_run ? 1L : 2L, 4}, {10, 10}});
  d.insert(d.end(), {{f.one_yard ? 1L : 2L, 4}, {33, 33}, {33, 33}, {33, 33}});
  d.push_back({f.catch_ ? 1L : 2L, 7});
  d.push_back({f.incompletion ? 1L : 2L, 14});
  d.push_back({f.interception ? 1L : 2L, 11});
  d.push_back({f.rare ? 1L : 2L, 150});
  return d;
}

class ReplayChallengeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetLeagueState();
    LeagueState& s = State();
    s.settings.RulesRec.ChallengesPerTeam = 2;
    s.game.ChallengesLeft[1] = s.game.ChallengesLeft[2] = 2;
    s.game.TimeoutsLeft[1] = s.game.TimeoutsLeft[2] = 3;
    s.game.OffenseTeam = 1;
    s.game.DefenseTeam = 2;
    s.game.Quarter = 2;
    s.game.GameClock = 600;
    s.game.BallSpot = 50;
    s.game.Down = 2;
    s.game.YardsToGo = 10;
    s.game.PlayKind = 2;
    PlayState& p = s.play;
    p.PlayStands = "Y";
    p.FumbleResult = "N";
    p.TouchdownFlag = p.SafetyFlag = p.PenaltyOnPlay = "N";
    p.BigRunLineShown = p.PositionMismatch = p.BattedPass = "N";
  }
  void TearDown() override { testing_random::Release(); }

  void Run(const Fires& f) {
    testing_draws::Script(ChallengeDraws(f));
    DrawReplayChallenge();
    EXPECT_EQ(testing_random::ScriptRemaining(), 0u);
  }
};

TEST_F(ReplayChallengeTest, LongInterceptionOffersTheOffenseAChallenge) {
  State().play.PassResult = "I";
  State().play.PassAirYards = 11;
  Run({.interception = true});
  EXPECT_EQ(State().play.ChallengeKind, InterceptionChallengeKind);
  EXPECT_EQ(State().play.ChallengeTeam, 1);
  EXPECT_EQ(State().play.ReviewDuration, 51);
  EXPECT_EQ(State().play.BoothReview, "N");
}

TEST_F(ReplayChallengeTest, NothingIsOfferedWhenTheLeagueOrThePlayRulesItOut) {
  struct Case {
    const char* name;
    void (*prepare)(LeagueState&);
  } cases[] = {
      {"interception of 10 air yards", [](LeagueState& s) { s.play.PassAirYards = 10; }},
      {"no challenges in the league", [](LeagueState& s) { s.settings.RulesRec.ChallengesPerTeam = 0; }},
      {"a flag on the play", [](LeagueState& s) { s.play.PenaltyOnPlay = "Y"; }},
      {"a safety", [](LeagueState& s) { s.play.SafetyFlag = "Y"; }},
      {"the play was wiped out", [](LeagueState& s) { s.play.PlayStands = "N"; }},
      {"no timeouts left, early", [](LeagueState& s) { s.game.TimeoutsLeft[1] = 0; }},
      {"no challenges left, early", [](LeagueState& s) { s.game.ChallengesLeft[1] = 0; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    State().play.PassResult = "I";
    State().play.PassAirYards = 25;
    c.prepare(State());
    Run({.interception = true});
    EXPECT_EQ(State().play.ChallengeKind, "");
  }
}

TEST_F(ReplayChallengeTest, BoothReviewIgnoresMissingTimeoutsLateInAHalf) {
  struct Case {
    long quarter, clock;
    const char* booth;
    bool offered;
  } cases[] = {{2, 120, "Y", true},
               {2, 121, "N", false},
               {3, 60, "N", false},
               {4, 800, "Y", true},
               {5, 600, "Y", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.quarter * 1000 + c.clock);
    SetUp();
    State().game.Quarter = c.quarter;
    State().game.GameClock = c.clock;
    State().game.TimeoutsLeft[1] = 0;
    State().play.PassResult = "I";
    State().play.PassAirYards = 25;
    Run({.interception = true});
    EXPECT_EQ(State().play.BoothReview, c.booth);
    EXPECT_EQ(State().play.ChallengeKind.empty(), !c.offered);
  }
}

TEST_F(ReplayChallengeTest, LostFumbleOnFourthDownShortOfTheLineIsNotOffered) {
  PlayState& p = State().play;
  p.FumbleResult = "D";
  p.PlayYards = 3;
  State().game.PlayKind = 1;
  State().game.Down = 3;
  Run({.lost_fumble = true});
  EXPECT_EQ(p.ChallengeKind, LostFumbleChallengeKind);
  EXPECT_EQ(p.ChallengeTeam, 1);
  EXPECT_EQ(p.ReviewDuration, 30);

  SetUp();
  State().play.FumbleResult = "D";
  State().play.PlayYards = 3;
  State().game.PlayKind = 1;
  State().game.Down = 4;
  Run({.lost_fumble = true});
  EXPECT_EQ(State().play.ChallengeKind, "");
}

TEST_F(ReplayChallengeTest, SpotChallengerDependsOnTheMeasurement) {
  State().play.MeasurementResult = "GOOD";
  Run({.spot = true});
  EXPECT_EQ(State().play.ChallengeKind, SpotChallengeKind);
  EXPECT_EQ(State().play.ChallengeTeam, 2);

  SetUp();
  State().play.MeasurementResult = "SHORT";
  Run({.spot = true});
  EXPECT_EQ(State().play.ChallengeTeam, 1);

  SetUp();  // first quarter beyond the 30: dropped
  State().game.Quarter = 1;
  State().game.BallSpot = 31;
  State().play.MeasurementResult = "SHORT";
  Run({.spot = true});
  EXPECT_EQ(State().play.ChallengeKind, "");
}

TEST_F(ReplayChallengeTest, ShortTouchdownRunAndAYardShort) {
  State().game.PlayKind = 1;
  State().game.BallSpot = 3;
  State().play.PlayYards = 3;
  State().play.TouchdownFlag = "Y";
  Run({.short_run = true});
  EXPECT_EQ(State().play.ChallengeKind, ShortTouchdownRunChallengeKind);
  EXPECT_EQ(State().play.ChallengeTeam, 2);

  SetUp();
  State().game.PlayKind = 1;
  State().game.BallSpot = 5;
  State().play.PlayYards = 4;
  Run({.one_yard = true});
  EXPECT_EQ(State().play.ChallengeKind, OneYardShortChallengeKind);
  EXPECT_EQ(State().play.ChallengeTeam, 1);
}

TEST_F(ReplayChallengeTest, ReviewIsShorterAfterATouchdownOnHalfTheDraws) {
  State().play.TouchdownFlag = "Y";
  std::vector<Draw> d = ChallengeDraws({});
  d[4] = {1, 2};
  d.insert(d.begin() + 5, {7, 35});
  testing_draws::Script(d);
  DrawReplayChallenge();
  EXPECT_EQ(State().play.ReviewDuration, 7);
  EXPECT_EQ(testing_random::ScriptRemaining(), 0u);
}

}  // namespace
}  // namespace zentor
