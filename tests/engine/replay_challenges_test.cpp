/*
 * Exercises DrawReplayChallenge, which decides whether a play brings a replay challenge, which
 * side makes it and how long the review lasts. Most cases set up a play in State(), name the
 * chance draws that should succeed, and let Run script the generator and check that the script is
 * used up. The last case uses seeded draws instead, comparing the shortcut past needless draws
 * with taking them all. Side 1 has the ball throughout, so team 1 is the offence and team 2 the
 * defence.
 */
#include "engine/replay_challenges.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/check_draws.h"
#include "model/league_state.h"
#include "model/random.h"
#include "scripted_draws.h"

namespace zentor {
namespace {

using testing_draws::Draw;

// Which of the nine kinds fire their chance draw; every other chance draw fails.
struct Fires {
  bool spot = false, lost_fumble = false, sack_fumble = false, short_run = false;
  bool one_yard = false, catch_ = false, incompletion = false, interception = false, rare = false;
};

// Each pair is the value drawn and the top of its range, in the order DrawReplayChallenge asks for
// them, so the list must change whenever that order does. A chance fires on 1 and fails on 2. The
// opening three 17s make the usual review of 51.
std::vector<Draw> ChallengeDraws(const Fires& f) {
  std::vector<Draw> d = {{17, 33}, {17, 33}, {17, 33}, {2, 3}, {2, 2}};
  d.push_back({f.spot ? 1L : 2L, 4});
  d.push_back({f.lost_fumble ? 1L : 2L, 3});
  // A lost fumble that fires draws its own review, 10 + 10 + 10 = 30 in place of 51, so these
  // draws are scripted only then.
  if (f.lost_fumble) d.insert(d.end(), {{10, 25}, {10, 25}, {10, 25}, {2, 5}});
  d.push_back({f.sack_fumble ? 1L : 2L, 3});
  if (f.sack_fumble) d.insert(d.end(), {{10, 25}, {10, 25}, {10, 25}, {2, 3}});
  // Unlike the fumble checks, this one and the next take their further draws whether or not the
  // chance fires.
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
  // An ordinary second-down pass that by itself rules out no challenge, so a case changes only
  // what it is about. Cases call it again to clear the play before.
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

  // The script must be used up even when nothing is offered: a check that took too few draws would
  // shift the random numbers of everything after it.
  void Run(const Fires& f) {
    testing_draws::Script(ChallengeDraws(f));
    DrawReplayChallenge();
    EXPECT_EQ(testing_random::ScriptRemaining(), 0u);
  }
};

// The limit lies between 10 and 11 air yards: 11 is offered here, and the next test turns down 10.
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
    // Runs after the 25 air yards are set, so that the first case can replace them with 10.
    c.prepare(State());
    Run({.interception = true});
    EXPECT_EQ(State().play.ChallengeKind, "");
  }
}

// With no timeouts left, only a booth review can still bring an offer. In the second quarter it
// starts at 120 on the clock, 121 being too early. The third quarter has none even at 60, while
// the fourth at 800 and the fifth at 600 already do.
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

// The gain of 3 falls short of the 10 needed. On third down, winning the ball back is worth a
// challenge; on fourth down it would go over on downs anyway, so the same fumble brings no offer
// although its chance fires.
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

// The side the measurement went against challenges: the defence after GOOD, the offence after
// SHORT.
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

// BallSpot counts the yards to the goal line. A run of 3 from the 3 scores, and the defence
// disputes it; a run of 4 from the 5 ends 5 - 4 = 1 yard short, and the offence does.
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
  // Index 4 is the draw between the long and the short review. A 1 after a touchdown asks for one
  // more draw, which must be inserted right behind it, ahead of the spot check's chance; its 7
  // then replaces the 51.
  d[4] = {1, 2};
  d.insert(d.begin() + 5, {7, 35});
  testing_draws::Script(d);
  DrawReplayChallenge();
  EXPECT_EQ(State().play.ReviewDuration, 7);
  EXPECT_EQ(testing_random::ScriptRemaining(), 0u);
}

// A check that cannot offer its challenge passes its draws over; every kind of play must leave
// the offer, the review and the generator as taking every draw would.
TEST_F(ReplayChallengeTest, SkippedDrawsLeaveEveryPlayAsTakingThemWould) {
  struct Case {
    const char* what;
    long kind, yards, spot, air, deep, short_shown;
    const char *letter, *fumble, *touchdown, *measure;
  };
  const Case cases[] = {
      {"a plain run", 1, 4, 50, 0, 0, 0, "", "N", "N", ""},
      {"a run to the goal line", 1, 12, 12, 0, 0, 0, "", "N", "Y", ""},
      {"a run a yard short", 1, 11, 12, 0, 0, 0, "", "N", "N", "SHORT"},
      {"a run fumbled away", 1, 3, 40, 0, 0, 0, "", "D", "N", ""},
      {"a measured run", 1, 9, 50, 0, 0, 0, "", "N", "N", "LONG"},
      {"a deep catch", 2, 30, 60, 30, 1, 0, "C", "N", "N", ""},
      {"a deep miss", 2, 0, 60, 30, 1, 0, "X", "N", "N", ""},
      {"a short miss shown", 2, 0, 60, 5, 0, 1, "X", "N", "N", ""},
      {"a long interception", 2, 0, 60, 20, 0, 0, "I", "N", "N", ""},
      {"a sack fumble", 2, -7, 60, 0, 0, 0, "K", "D", "N", ""},
  };
  struct Outcome {
    std::string kind, booth;
    long team, review;
    std::uint64_t draws;
    long next;
    bool operator==(const Outcome&) const = default;
  };
  LeagueState& s = State();
  // Plays follow one another without SetUp, so each field the cases vary is written anew and
  // ChallengeTeam is cleared by hand. Otherwise a team left by an earlier play could pass for this
  // one's.
  auto draw = [&](const Case& c, std::uint32_t seed, bool every_draw) {
    PlayState& p = s.play;
    s.game.PlayKind = c.kind;
    s.game.BallSpot = c.spot;
    p.PlayYards = c.yards;
    p.PassAirYards = c.air;
    p.DeepPassFragmentShown = c.deep;
    p.ShortOutcomeFragmentShown = c.short_shown;
    p.PassResult = c.letter;
    p.FumbleResult = c.fumble;
    p.TouchdownFlag = c.touchdown;
    p.MeasurementResult = c.measure;
    p.ChallengeTeam = 0;
    testing_random::Seed(seed);
    const std::uint64_t before = testing_random::DrawCount();
    testing_check_draws::TakeEveryDraw(every_draw);
    DrawReplayChallenge();
    testing_check_draws::TakeEveryDraw(false);
    // Braced values are evaluated left to right, so the draws are counted before RandomNumber
    // takes one more. That extra number shows whether both runs leave the generator at the same
    // point.
    return Outcome{p.ChallengeKind,
                   p.BoothReview,
                   p.ChallengeTeam,
                   p.ReviewDuration,
                   testing_random::DrawCount() - before,
                   RandomNumber(1000000)};
  };
  long offered = 0;
  for (const Case& c : cases) {
    for (std::uint32_t seed = 1; seed <= 120; ++seed) {
      const Outcome skipped = draw(c, seed, false);
      const Outcome every = draw(c, seed, true);
      EXPECT_TRUE(skipped == every) << c.what << ", seed " << seed << ": '" << skipped.kind << "' / '"
                                    << every.kind << "', draws " << skipped.draws << " / " << every.draws;
      if (!every.kind.empty()) ++offered;
    }
  }
  // The cases reach offers, not only plays without one.
  EXPECT_GT(offered, 0);
}

}  // namespace
}  // namespace zentor
