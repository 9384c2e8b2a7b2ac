// The key frames of the animation for resolved plays: how many frames, who holds the ball, where
// the carrier starts, catches and ends.
#include "presentation/animation_paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <vector>

#include "coach/play_call.h"
#include "engine/field_players.h"
#include "game/field_layout.h"
#include "game/league_game.h"
#include "model/league_state.h"
#include "model/random.h"

namespace zentor {
namespace {

namespace fs = std::filesystem;

// Sets up a resolved play in the shared state, has BuildAnimationPaths turn it into frames and
// reads them back from State().text. Run and Pass fill in the common plays; kicks and special
// plays are set by hand.
class AnimationPathsTest : public ::testing::Test {
 protected:
  // One league folder serves the whole suite; SetUp opens it afresh for each test.
  static void SetUpTestSuite() { folder_ = new fs::path(fixture::FixtureLeague("animation_paths")); }
  static void TearDownTestSuite() {
    std::error_code ec;
    fs::remove_all(*folder_, ec);
    delete folder_;
  }
  void SetUp() override {
    ResetLeagueState();
    testing_game::OpenFixtureLeague(*folder_);
    // Seeded before the game is set up, so that every draw from here on is the same from run to
    // run.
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
    // Neutral results, so that a plain run or pass is neither a score, a fumble nor out of bounds
    // unless a test says so.
    p.TouchdownFlag = "N";
    p.FumbleResult = "N";
    p.WentOutOfBounds = "N";
    p.PassResult = "";
    // Frame 0 is the formation before the snap. It is laid out from the phase and platoons set
    // above, so a test that changes those must call both functions again before it builds the
    // paths.
    OffenseFrameZero();
    DefenseFrameZero();
  }
  void TearDown() override { testing_random::Release(); }

  // Runs the back in place 1 to the left. The out of bounds, touchdown and fumble flags are left
  // alone, so a test sets them before the call, and they stay set after it.
  static void Run(const char* type, long yards) {
    State().game.PlayKind = 1;
    State().call.OffensePlayType = type;
    State().call.RunDirection = "L";
    State().play.BallCarrier = OffensePlayerAt(1);
    State().play.PlayYards = yards;
    BuildAnimationPaths();
  }
  // Place 6 throws to place 3. Air is the depth of the catch and yards the whole gain, so yards -
  // air is the run after the catch. Interception details must be set beforehand, because the paths
  // are built before this returns.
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

// Depth of the offence's place k in a frame, counted from the line of scrimmage: positive is
// downfield, negative in the backfield.
long Depth(long k, long frame) {
  return State().text.OffenseScreenPos2(k, frame);
}

TEST_F(AnimationPathsTest, ARunLastsByItsGainAndEndsAtTheSpot) {
  const PlayText& f = State().text;
  Run(DiveCode, 1);
  EXPECT_EQ(f.FrameCount, 4);
  // This array tells who holds the ball in each frame: here the passer, place 6, until the back,
  // place 1, has it in frame 3.
  EXPECT_EQ(f.PlayerScreenPosition01[1], 6);
  EXPECT_EQ(f.PlayerScreenPosition01[2], 6);
  EXPECT_EQ(f.PlayerScreenPosition01[3], 1);
  EXPECT_EQ(Depth(1, 2), -3);  // the dive takes the hand-off close to the line
  EXPECT_EQ(Depth(1, 4), 1);
  Run(DiveCode, 6);
  EXPECT_EQ(f.FrameCount, 6);
  EXPECT_EQ(Depth(1, 6), 6);
  // The gain is 6, yet the carrier is no deeper than 3 until the last frame, so the final step
  // covers at least half of the run.
  for (long frame = 3; frame < 6; ++frame) EXPECT_LE(Depth(1, frame), 3);
  // The tackler meets the carrier at the spot.
  const long tackler = [] {
    // Turns the tackler, known as a player, into his place 1 to 11 in the defence. It gives 0 when
    // he is none of the eleven, and then the check below is passed over.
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
  // Either sideline will do, hence the absolute value.
  EXPECT_EQ(std::labs(State().text.OffenseScreenPos1(1, f.FrameCount)), kSideline);
}

TEST_F(AnimationPathsTest, APassDropsBackThrowsAndRunsAfterTheCatch) {
  const PlayText& f = State().text;
  // A screen drops the passer nine yards deep.
  Pass("SCREEN", "C", 2, 8);
  EXPECT_EQ(Depth(6, 2), -9);
  // A 40-yard completion with 10 after the catch: two frames of 5 after the throw.
  Pass("LONG", "C", 30, 40);
  // The catch comes two frames before the end: 40 - 30 = 10 yards to run at 5 a frame. From the
  // catch on, place 3 is the holder.
  const long thrown = f.FrameCount - 2;
  EXPECT_EQ(f.BallFlightFrames[thrown], 1);
  EXPECT_EQ(f.PlayerScreenPosition01[thrown], 3);
  EXPECT_EQ(Depth(3, thrown), 30);
  EXPECT_EQ(Depth(3, thrown + 1), 35);
  // The last frame stands one short of the full 40.
  EXPECT_EQ(Depth(3, thrown + 2), 39);
  for (long frame = 1; frame < thrown; ++frame) EXPECT_EQ(f.PlayerScreenPosition01[frame], 6);
  // A sack: no throw, the passer ends at the loss.
  Pass("SHORT", "K", 0, -7);
  EXPECT_EQ(Depth(6, f.FrameCount), -7);
  // No frame of the sack may be marked as ball flight, including those the completion just before
  // had marked.
  for (long frame = 0; frame <= f.FrameCount; ++frame) EXPECT_EQ(f.BallFlightFrames[frame], 0);
}

TEST_F(AnimationPathsTest, AnInterceptionIsReturnedByTheDefender) {
  const PlayText& f = State().text;
  PlayState& p = State().play;
  // The defender and the return are set first, because Pass builds the paths at once.
  p.PassDefender = DefensePlayerAt(8);
  p.InterceptionDepth = 20;
  p.InterceptionReturnYardage = 15;
  Pass("MEDIUM", "I", 20, 0);
  // A negative holder is a defender: -8 is place 8 of the defence.
  EXPECT_EQ(f.PlayerScreenPosition01[f.InterceptionFrame], -8);
  EXPECT_EQ(State().text.DefenseScreenPos2(8, f.InterceptionFrame), 20);
  // The return runs back toward the offence, and the last frame stands 3 short of its end: 20 - 15
  // + 3 = 8.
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
  // The phase is now a punt, so both sides line up again before the paths are built.
  OffenseFrameZero();
  DefenseFrameZero();
  BuildAnimationPaths();
  EXPECT_EQ(f.BallFlightFrames[3], 1);
  EXPECT_EQ(f.PlayerScreenPosition01[1], 6);
  EXPECT_EQ(f.PlayerScreenPosition01[3], -1);
  EXPECT_EQ(State().text.DefenseScreenPos2(1, 3), 40);
  // Two short of the return's end: 40 - 10 + 2 = 32.
  EXPECT_EQ(State().text.DefenseScreenPos2(1, f.FrameCount), 40 - 10 + 2);

  // A kickoff from the 35 lands 65 yards away.
  g.PlayPhase = "KICKOFF";
  g.PlayKind = 5;
  State().settings.KickoffLine = 35;
  p.KickoffSpot = 35;
  p.KickoffPenaltyYards = 0;
  p.ShortKickoffFlag = "N";
  p.PlayYards = 22;
  // On a kickoff the receivers are the offence, so the returner is read from its places and not
  // from the defence's, as on the punt.
  State().net.ReturnerPosition = 1;
  OffenseFrameZero();
  DefenseFrameZero();
  BuildAnimationPaths();
  EXPECT_EQ(f.BallFlightFrames[3], 1);
  // From the 35 the far goal line is 100 - 35 = 65 away, and the receivers' own end has negative
  // depths. The return of 22 then ends at -43, with nothing held back.
  EXPECT_EQ(Depth(1, 3), -65);
  EXPECT_EQ(Depth(1, f.FrameCount), -65 + 22);
}

// The finer paths: who moves where on pulls, hand-backs, rollouts and the chase of a turnover.
TEST_F(AnimationPathsTest, TheFinerPathsFollowThePlay) {
  const PlayText& f = State().text;
  PlayState& p = State().play;
  PlayCall& c = State().call;
  const auto lat = [](bool offence, long k, long frame) {
    return long{offence ? State().text.OffenseScreenPos1(k, frame)
                        : State().text.DefenseScreenPos1(k, frame)};
  };
  const auto dep = [](bool offence, long k, long frame) {
    return long{offence ? State().text.OffenseScreenPos2(k, frame)
                        : State().text.DefenseScreenPos2(k, frame)};
  };
  // The cases run one after another on the same state with no SetUp between them, so a case that
  // sets an option or result which would disturb the next one puts it back itself.
  struct Case {
    const char* name;
    std::function<void()> play;
    std::function<void()> check;
  };
  const std::vector<Case> cases = {
      {"a sweep left: both guards pull to the left, behind the line", [] { Run("SWEEP", 4); },
       [&] {
         for (long k : {8L, 10L}) {
           // Negative lateral places lie to the left, the side Run sends the play to.
           EXPECT_LT(lat(true, k, 4), 0) << k;
           EXPECT_EQ(dep(true, k, 2), -2) << k;
         }
       }},
      {"a dive that gains: the guards open the hole", [] { Run(DiveCode, 25); },
       // 6 apart as they stand, each 4 to 7 further out, less a unit of jostle each
       [&] { EXPECT_GE(std::labs(lat(true, 8, 2) - lat(true, 10, 2)), 6 + 8 - 2); }},
      {"a flea flicker: the back takes it, pitches it back, the passer throws",
       [] { Pass(FleaFlickerCode, "C", 30, 30); },
       [&] {
         // Frame 2 has the ball with the back at depth -3, and frame 3 is its flight back to place
         // 6. All 30 yards are in the air, so the throw's flight falls in the last frame.
         EXPECT_EQ(f.PlayerScreenPosition01[2], 1);
         EXPECT_EQ(dep(true, 1, 2), -3);
         EXPECT_EQ(f.BallFlightFrames[3], 1);
         EXPECT_EQ(f.PlayerScreenPosition01[3], 6);
         EXPECT_EQ(f.BallFlightFrames[f.FrameCount], 1);
       }},
      {"a halfback pass: the lateral to the back, who drops and throws",
       [&] {
         // Filled in by hand because Pass would make place 6 the passer.
         p.Passer = OffensePlayerAt(1);
         State().game.PlayKind = 2;
         c.OffensePlayType = HalfbackPassCode;
         c.PassModifier = HitchRoute;
         p.BallCarrier = OffensePlayerAt(3);
         p.PassResult = "X";
         p.PassAirYards = 20;
         p.PlayYards = 0;
         BuildAnimationPaths();
       },
       [&] {
         // The flight in frame 3 is the lateral itself, from place 6 to the back, who by then is 6
         // deeper than where he lined up.
         EXPECT_EQ(f.BallFlightFrames[3], 1);
         EXPECT_EQ(f.PlayerScreenPosition01[2], 6);
         EXPECT_EQ(f.PlayerScreenPosition01[3], 1);
         EXPECT_EQ(dep(true, 1, 3), StartDepth(true, 1) - 6);
       }},
      {"a rollout: the passer runs 7 to 11 units sideways",
       [&] {
         c.RolloutOption = "Y";
         c.CoachOptionC = "N";
         Pass("LONG", "C", 20, 20);  // six frames: the rollout's whole path
         c.RolloutOption = "N";
       },
       [&] {
         // 6 + d3, one more by frame 6, and a unit of jitter either way
         const long moved = std::labs(lat(true, 6, 6) - lat(true, 6, 1));
         // The least is 6 + 1 + 1 - 1 = 7 and the most 6 + 3 + 1 + 1 = 11.
         EXPECT_GE(moved, 7);
         EXPECT_LE(moved, 11);
       }},
      {"an interception: the passer chases the interceptor down",
       [&] {
         p.PassDefender = DefensePlayerAt(8);
         p.InterceptionDepth = 15;
         p.InterceptionReturnYardage = 20;
         Pass("SHORT", "I", 15, 0);
       },
       [&] {
         // Passer and interceptor share the last spot. One frame earlier the passer is still short
         // of the depth of the catch, so he comes at the return from the offence's side.
         EXPECT_EQ(lat(true, 6, f.FrameCount), lat(false, 8, f.FrameCount));
         EXPECT_EQ(dep(true, 6, f.FrameCount), dep(false, 8, f.FrameCount));
         EXPECT_LT(dep(true, 6, f.FrameCount - 1), 15);
       }},
      {"a fumble kept by the defence: the recoverer runs it back, the carrier chases",
       [&] {
         p.FumbleResult = "D";
         p.FumbleRecoverer = DefensePlayerAt(5);
         p.FumbleReturnYards = 14;
         Run("OFFTACKLE", 3);
         // Put back, since Run leaves the flag alone and later cases would still be fumbles.
         p.FumbleResult = "N";
       },
       [&] {
         EXPECT_EQ(f.PlayerScreenPosition01[f.FrameCount], -5);
         // The ball is picked up where the run of 3 ended; the return of 14, held 3 short, then
         // ends at 3 - 14 + 3 = -8, and the carrier finishes at the same depth.
         EXPECT_EQ(dep(false, 5, f.FumbleFrame), 3);
         EXPECT_EQ(dep(false, 5, f.FrameCount), 3 - 14 + 3);
         EXPECT_EQ(dep(true, 1, f.FrameCount), dep(false, 5, f.FrameCount));
       }},
  };
  for (const Case& cs : cases) {
    SCOPED_TRACE(cs.name);
    cs.play();
    cs.check();
  }
}

// The first draws of each builder, scripted face by face: a builder that draws in another order
// (or draws where nothing is drawn) puts the players elsewhere, and a shown game with video would
// no longer draw what the engine's stream expects after the play.
struct DrawCase {
  const char* name;
  std::function<void()> set_up;
  std::vector<std::pair<long, long>> faces;  // (k, n): RandomNumber(n) returns k
  std::function<void()> check;
};

TEST_F(AnimationPathsTest, BuildersDrawInTheirStepsOrder) {
  GameState& g = State().game;
  PlayState& p = State().play;
  PlayCall& c = State().call;
  const auto off_lat = [](long k, long frame) { return long{State().text.OffenseScreenPos1(k, frame)}; };
  const auto def_lat = [](long k, long frame) { return long{State().text.DefenseScreenPos1(k, frame)}; };
  const auto def_dep = [](long k, long frame) { return long{State().text.DefenseScreenPos2(k, frame)}; };
  const std::vector<DrawCase> cases = {
      {"dive: the sway, then the cut",
       [&] {
         g.PlayKind = 1;
         c.OffensePlayType = DiveCode;
         c.RunDirection = "L";
         p.BallCarrier = OffensePlayerAt(1);
         p.PlayYards = 6;
       },
       // sway 2 - 1; a cut (d2 = 1) at frame 3 + 1 of 4 - 1
       {{2, 2}, {1, 2}, {1, 2}, {1, 4}, {4, 4}, {1, 4}},
       [&] {
         EXPECT_EQ(off_lat(1, 3), off_lat(1, 1));
         // Frame 4 holds both rolls: the sway 2 - 1 = 1 and the cut 4 - 1 = 3, so 4 off his
         // starting lane.
         EXPECT_EQ(off_lat(1, 4), off_lat(1, 1) + 1 + 3);
       }},
      {"touchdown run: the end spot comes first",
       [&] {
         g.PlayKind = 1;
         // From the 3 a run of 3 only reaches the goal line; the scripted 2 carries him on to
         // depth 5, inside the end zone.
         g.BallSpot = 3;
         c.OffensePlayType = "OFFTACKLE";
         c.RunDirection = "L";
         p.BallCarrier = OffensePlayerAt(1);
         p.PlayYards = 3;
         p.TouchdownFlag = "Y";
       },
       {{2, 4}},
       [&] { EXPECT_EQ(Depth(1, State().text.FrameCount), 3 + 2); }},
      {"pass: the drop, the pocket, then the line man by man",
       [&] {
         g.PlayKind = 2;
         c.OffensePlayType = "SHORT";
         c.PassModifier = HitchRoute;
         p.Passer = OffensePlayerAt(6);
         p.BallCarrier = OffensePlayerAt(3);
         p.PassResult = "C";
         p.PassAirYards = 4;
         p.PlayYards = 4;
       },
       // drop 6 + 2, line 1; ends d3, guards d2, the centre 1 in 2 a further d2
       {{2, 2}, {1, 2}, {3, 3}, {2, 2}, {1, 2}, {2, 2}, {1, 2}, {1, 3}},
       [&] {
         EXPECT_EQ(Depth(6, 2), -8);
         // Places 7 to 11, each 1 back plus his roll: the ends 3 and 1, the guards 2 and 1. The
         // centre's 1 in 2 comes up, so he takes a further 2.
         const long line[5] = {-4, -3, -3, -2, -2};
         for (long k = 7; k <= 11; ++k) EXPECT_EQ(Depth(k, 2), line[k - 7]) << "lineman " << k;
       }},
      {"punt: where it lands, then the rusher",
       [&] {
         g.PlayPhase = "PUNT";
         g.PlayKind = 3;
         c.OffensePlayType = "PUNTDEEP";
         p.PuntResult = "RET";
         p.PuntYardage = 40;
         p.PuntReturnYardage = 5;
       },
       {{9, 9}, {2, 9}, {3, 5}, {4, 4}},
       [&] {
         // The first two rolls, 9 and 2, put the returner 7 to the side; the other two settle the
         // rusher, place 9, who is 7 deep in the offence's backfield.
         EXPECT_EQ(def_lat(1, 3), 7);
         EXPECT_EQ(def_dep(9, 3), -7);
       }},
      {"kickoff: the side kick's landing, wide then the side",
       [&] {
         g.PlayPhase = "KICKOFF";
         g.PlayKind = 5;
         c.OffensePlayType = KickoffChoice2Code;
         State().settings.KickoffLine = 35;
         p.KickoffSpot = 35;
         p.KickoffPenaltyYards = 0;
         p.ShortKickoffFlag = "N";
         p.PlayYards = 20;
         // The returner is place 1 of the offence, so the landing is read from his lateral place
         // in frame 3, 15 to the left.
         State().net.ReturnerPosition = 1;
       },
       {{2, 4}, {5, 5}, {2, 2}},
       [&] { EXPECT_EQ(off_lat(1, 3), -15); }},
  };
  for (const DrawCase& dc : cases) {
    SCOPED_TRACE(dc.name);
    // Called again by hand so that each case starts from the same state and seed instead of what
    // the last case left.
    SetUp();
    dc.set_up();
    OffenseFrameZero();
    DefenseFrameZero();
    std::vector<double> script;
    for (const auto& [k, n] : dc.faces) script.push_back(testing_random::Face(k, n));
    // Installed after both formations are laid out, so that the builder is the first to draw from
    // it.
    testing_random::Script(script);
    BuildAnimationPaths();
    // A builder that draws less than the script leaves values over and fails here; one that draws
    // in another order uses them up but fails the check of places.
    EXPECT_EQ(testing_random::ScriptRemaining(), 0u);
    dc.check();
  }
}

TEST_F(AnimationPathsTest, PlaceKicksDrawNothing) {
  State().game.PlayPhase = "FIELDGOALRETURN";
  State().game.PlayKind = 4;
  OffenseFrameZero();
  DefenseFrameZero();
  // Counted after the formations, so that only the builder's own draws could change it.
  const std::uint64_t before = testing_random::DrawCount();
  BuildAnimationPaths();
  EXPECT_EQ(testing_random::DrawCount(), before);
  EXPECT_EQ(State().text.FrameCount, 5);
  EXPECT_EQ(State().text.BallFlightFrames[3], 1);
}

}  // namespace
}  // namespace zentor
