// Whole plays on two fixture teams, from the call to the booked result: each scenario takes the
// first seed under which the play turns out as the scenario needs and checks what was booked.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "coach/lineups.h"
#include "coach/play_call.h"
#include "engine/field_players.h"
#include "engine/kickoff_play.h"
#include "engine/place_kick_play.h"
#include "engine/play_state.h"
#include "engine/punt_play.h"
#include "engine/scrimmage_setup.h"
#include "game/game_screen_services.h"
#include "model/game_start.h"
#include "model/league_state.h"
#include "model/random.h"
#include "presentation/presentation_services.h"
#include "support/fixture_league.h"

namespace zentor {
namespace {

namespace fs = std::filesystem;

// The groups of the store a play changes, kept so that every try starts from the same snap.
struct Snapshot {
  // Fields stand in the order in which Take fills them by position; a group added here has to be
  // added to Take and to Restore as well, or a change to it carries over from one seed to the
  // next.
  GameState game;
  PlayState play;
  PlayCall call;
  TeamSlots slots;
  PlayText text;
  NetState net;
  Settings settings;
};

// The play functions take no arguments and work on the global State(), so a test prepares that
// store, runs a play and reads the same store again. SetUp rebuilds it before each test; only the
// folder with the team files is shared within a suite.
class WholePlaysTest : public ::testing::Test {
 protected:
  // The suites derived from this class inherit the function, so each suite creates the folder for
  // itself and sets the pointer anew.
  static void SetUpTestSuite() { folder_ = new fs::path(fixture::FixtureLeague("whole_plays")); }
  static void TearDownTestSuite() {
    // With an error code remove_all reports a failure instead of throwing, so a file that cannot
    // be deleted does not fail the tests.
    std::error_code ec;
    fs::remove_all(*folder_, ec);
    delete folder_;
  }

  // Order matters: the store is emptied first, then the teams are loaded, then the game is started
  // on them. The rules and the clock come after StartGame, so that nothing it writes can replace
  // them.
  void SetUp() override {
    ResetLeagueState();
    fixture::LoadFixtureTeams(*folder_, 1, 17);
    LeagueState& s = State();
    s.game.GameKind = "E";
    StartGame();
    // FillTeamLineups has no parameter; the side to fill is handed over in sel.TeamSlot.
    for (Long slot = 1; slot <= 2; ++slot) {
      s.sel.TeamSlot = slot;
      FillTeamLineups();
    }
    GameState& g = s.game;
    g.GameInProgress = "Y";
    g.CoachTypes[1] = g.CoachTypes[2] = "C";
    // Tests that watch the screen or the narrative set this back to N, because their watchers
    // depend on the play being shown.
    g.NoShowFlag = "Y";
    s.settings.RulesLevel = "PRO";
    s.settings.RulesYear = 2000;
    s.settings.InjuryRule = "NO";
    s.settings.MissedFieldGoalSpot = "LINE+7";
    s.settings.GoalPostRule = "ENDLINE";
    s.settings.KickoffLine = 35;
    s.settings.RulesRec.AllowAudibles = 0;
    s.settings.RulesRec.MinutesPerQuarter = 15;
    s.play.ZoomTarget = "N";
    s.play.GameOver = "N";
    s.play.OvertimeStartFlag = "N";
    g.Quarter = 1;
    g.GameClock = 600;
    g.OffenseTeam = 1;
    g.DefenseTeam = 2;
    s.play.SafetyFlag = "N";
    ResetPlayState();
  }
  // The watchers a test installs are locals of its body, so the pointers to them must not outlive
  // the test. The random source is released too, so that no seed or script reaches the next test.
  void TearDown() override {
    InstallGameScreen(nullptr);
    InstallPresentation(nullptr);
    testing_random::Release();
  }

  // On the heap: the groups are too large for the stack.
  static std::unique_ptr<Snapshot> Take() {
    const LeagueState& s = State();
    return std::make_unique<Snapshot>(Snapshot{s.game, s.play, s.call, s.slots, s.text, s.net, s.settings});
  }
  // Assigns into the existing store rather than replacing it, so the references to State() which
  // the tests hold stay good across tries.
  static void Restore(const Snapshot& snap) {
    LeagueState& s = State();
    s.game = snap.game;
    s.play = snap.play;
    s.call = snap.call;
    s.slots = snap.slots;
    s.text = snap.text;
    s.net = snap.net;
    s.settings = snap.settings;
  }

  // Runs the play under seeds 1, 2, ... from the same state until `wanted` holds afterwards.
  // Returns the seed, 0 when none of them did.
  static long FirstSeedWhere(const std::function<void()>& play, const std::function<bool()>& wanted,
                             long tries = 3000) {
    // Taken once, ahead of the loop, so whatever a test set up before the call is part of the
    // starting point of every seed.
    const std::unique_ptr<Snapshot> start = Take();
    for (long seed = 1; seed <= tries; ++seed) {
      Restore(*start);
      testing_random::Seed(static_cast<std::uint32_t>(seed));
      play();
      if (wanted()) return seed;
    }
    return 0;
  }

  // Finds the player at place k of the lineup for the side and platoon of the moment, so the
  // answer can change once possession does.
  static Long Off(long k) {
    const LeagueState& s = State();
    return s.slots.OffenseLineups(s.game.OffenseTeam, k, s.game.OffPlatoon);
  }

  // A called run or pass of side 1 against side 2, first and 10.
  static void CallSnap(const std::string& play, Long ballSpot) {
    LeagueState& s = State();
    GameState& g = s.game;
    g.OffenseTeam = 1;
    g.DefenseTeam = 2;
    g.OffPlatoon = g.DefPlatoon = 1;
    g.Down = 1;
    // Close to the goal the distance is cut to what is left: from 2 it is 2 to go, from 50 it is
    // 10.
    g.YardsToGo = std::min<Long>(10, ballSpot);
    g.BallSpot = ballSpot;
    g.PlayPhase = "DEFENSE";
    PlayCall& c = s.call;
    c.OffensePlayType = play;
    // Whatever is not one of the three pass lengths is set up as a run, the DELAY call included.
    const bool pass = play == "SHORT" || play == "MEDIUM" || play == "LONG";
    g.PlayKind = pass ? 2 : 1;
    c.PassModifier = pass ? HitchRoute : "";
    c.RunDirection = "L";
    c.DefenseAlignment = BasicDefenseCode;
    c.CoverageScheme = "ZONE";
    c.CoverageDepth = c.DefenseOption = c.DefenderPickCode = c.CoverSpread = "NORMAL";
    c.CoachOptionA = "N";
    c.TryType.clear();
    // Off reads OffenseTeam and OffPlatoon, so these two lines must follow their assignment above.
    s.play.BallCarrier = pass ? Off(3) : Off(1);
    s.play.Passer = Off(6);
  }

  static fs::path* folder_;
};

fs::path* WholePlaysTest::folder_ = nullptr;

// The last index picks the set of statistics. Set 3 is where the plays book this game's figures;
// set 1 holds the figures the tests write beforehand to make an outcome likely.
const PlayerStatsRecord& GameStats(Long player, Long side) {
  return State().slots.PlayerStats(player, side, 3);
}

TEST_F(WholePlaysTest, TouchdownRunThenTheKickedTry) {
  LeagueState& s = State();
  CallSnap("OFFTACKLE", 2);
  // Looked up before the play, while side 1 is still the offense.
  const Long carrier = Off(1);
  // FirstSeedWhere returns 0 when no seed fits, which counts as false here, so the test stops
  // instead of checking some unrelated play.
  ASSERT_TRUE(FirstSeedWhere([] { RunScrimmagePlay(); }, [] { return State().game.Score[1] == 6; }));
  EXPECT_EQ(s.game.PlayPhase, "EXTRAPOINT");
  EXPECT_EQ(s.game.OffenseTeam, 1);
  EXPECT_EQ(GameStats(carrier, 1).RushTouchdowns, 1);
  EXPECT_EQ(s.game.ScoringCount, 1);

  // The try: the kick is booked onto the touchdown's scoring line and the scorer kicks off.
  s.call.TryType = "TRYONE";
  // The conversion uses the kicker of side 1, the side that has just scored.
  const Long kicker = s.slots.SpecialSlot1[1];
  RunConversionTry();
  EXPECT_EQ(GameStats(kicker, 1).ExtraPointAttempts, 1);
  // The kick may be good or missed, since no seed was chosen for it: the score is 7 with one made
  // and 6 with none, and both pass.
  EXPECT_EQ(s.game.Score[1], 6 + GameStats(kicker, 1).ExtraPointsMade);
  EXPECT_EQ(s.game.TeamXPAttempts[1], 1);
  EXPECT_EQ(s.game.PlayPhase, "KICKOFF");
  EXPECT_EQ(s.game.DefenseTeam, 1) << "the scoring side kicks off";
  EXPECT_EQ(s.game.ScoringCount, 1) << "the try adds to the touchdown's line";
  const std::string& line = s.game.ScoringSummary[1];
  const std::string score = " " + std::to_string(s.game.Score[1]) + "-0";
  ASSERT_EQ(line.size(), 75 + score.size());
  EXPECT_EQ(line.substr(74), " " + score) << "the score follows the line's 74 columns and a blank";
  EXPECT_TRUE(s.call.TryType.empty());
}

TEST_F(WholePlaysTest, TheTryIsToldFromTheFirstLine) {
  LeagueState& s = State();
  // The touchdown's narrative, already shown, is still in the buffer.
  s.text.PlayTextCount = 0;
  for (const char* line : {"A long drive...", "He breaks a tackle!", "Touchdown!"}) {
    // Lines are counted from 1, so the count is raised before it serves as the index.
    s.text.PlayTextCount += 1;
    s.text.PlayTextLines[s.text.PlayTextCount] = line;
  }
  // A sound left on the third line of the old text; the last check wants it cleared along with the
  // words.
  s.play.SoundKinds[3] = 7;
  // The try is written onto an existing scoring line, so the touchdown needs one before the
  // conversion runs.
  s.game.ScoringCount = 1;
  s.game.ScoringSummary[1] = "1 RIV touchdown";
  s.call.TryType = "TRYONE";
  const std::string kicker = ShortNameOf(s.slots.SpecialSlot1[1], 1);
  // One fixed seed will do, because the checks hold for a good kick as well as for a missed one.
  testing_random::Seed(7);
  RunConversionTry();
  EXPECT_EQ(s.text.PlayTextLines[1].substr(0, kicker.size()), kicker) << "the first line announces the kick";
  EXPECT_LE(s.text.PlayTextCount, 6) << "the announcement, the result and the score";
  for (long line = 1; line <= s.text.PlayTextCount; ++line)
    EXPECT_NE(s.text.PlayTextLines[line], "Touchdown!") << "line " << line;
  EXPECT_EQ(s.play.SoundKinds[3], 0);
}

TEST_F(WholePlaysTest, InterceptionReturnedForATouchdown) {
  LeagueState& s = State();
  // With 92 yards left the offense stands 8 yards from its own goal, so the interceptor has only
  // those 8 yards and the length of the throw to cover.
  CallSnap("MEDIUM", 92);
  // A passer who throws interceptions to a secondary that returns every one all the way.
  s.slots.PlayerStats(Off(6), 1, 1).InterceptionsThrown = 60;
  // Several defenders can make the catch, so each of these places gets the same record: 10
  // interceptions, 10 of them returned for touchdowns.
  for (long k = 4; k <= 11; ++k) {
    const Long d = s.slots.DefenseLineups(2, k, 1);
    PlayerStatsRecord& real = s.slots.PlayerStats(d, 2, 1);
    real.Interceptions = 10;
    real.InterceptionTouchdowns = 10;
    real.InterceptionReturnYardsTotal = 900;
    real.LongestInterceptionReturn = 99;
  }
  // Which defender intercepts depends on the seed, so the touchdowns are added up over player
  // numbers 1 to 75 of side 2.
  auto returnedForScore = [] {
    long touchdowns = 0;
    for (long p = 1; p <= 75; ++p) touchdowns += GameStats(p, 2).InterceptionTouchdowns;
    return touchdowns == 1;
  };
  ASSERT_TRUE(FirstSeedWhere([] { RunScrimmagePlay(); }, returnedForScore));
  EXPECT_EQ(s.game.Score[2], 6);
  EXPECT_EQ(s.game.Score[1], 0);
  EXPECT_EQ(s.game.PlayPhase, "EXTRAPOINT");
  EXPECT_EQ(s.game.OffenseTeam, 2) << "the intercepting side tries the conversion";
  EXPECT_EQ(GameStats(Off(6), 1).InterceptionsThrown, 1);
  EXPECT_EQ(s.game.TeamTurnovers[1], 1);
}

TEST_F(WholePlaysTest, SafetyThenTheFreeKick) {
  LeagueState& s = State();
  // One yard in front of its own goal line, a run that loses ground can end in the end zone.
  CallSnap("OFFTACKLE", 99);
  ASSERT_TRUE(FirstSeedWhere([] { RunScrimmagePlay(); }, [] { return State().game.Score[2] == 2; }));
  EXPECT_EQ(s.game.PlayPhase, "PUNT");
  // 80 yards left to the far goal is the kicking side's own 20.
  EXPECT_EQ(s.game.BallSpot, 80);
  EXPECT_EQ(s.play.SafetyFlag, "Y");

  // The side scored upon kicks from its own 20: no foul, block or bad snap on a free kick, and
  // the kick is booked as no punt.
  const Long kicking = s.game.OffenseTeam;
  const Long receiving = s.game.DefenseTeam;
  const Long punter = s.slots.SpecialSlot2[kicking];
  s.call.OffensePlayType = "PUNTDEEP";
  // Runs once, on the random numbers that follow those of the safety, so the checks after it must
  // not depend on how far the kick goes.
  RunPunt();
  EXPECT_EQ(GameStats(punter, kicking).PuntsBlocked, 0);
  EXPECT_EQ(GameStats(punter, kicking).Punts, 0);
  EXPECT_EQ(s.play.SafetyFlag, "N");
  EXPECT_EQ(s.game.TeamPenalties[kicking] + s.game.TeamPenalties[receiving], 0);
  // How the return ends decides the next phase, so possession and down are checked only when an
  // ordinary series follows.
  if (s.game.PlayPhase == "OFFENSE") {
    EXPECT_EQ(s.game.OffenseTeam, receiving);
    EXPECT_EQ(s.game.Down, 1);
  }
}

TEST_F(WholePlaysTest, SafetyInOvertimeEndsTheGame) {
  LeagueState& s = State();
  CallSnap("OFFTACKLE", 99);
  // Quarter 5 is the first overtime period. It is set after CallSnap, which leaves quarter and
  // clock alone.
  s.game.Quarter = 5;
  s.game.GameClock = 600;
  ASSERT_NE(FirstSeedWhere([] { RunScrimmagePlay(); }, [] { return State().game.Score[2] == 2; }), 0);
  EXPECT_EQ(s.play.GameOver, "Y");
  EXPECT_EQ(s.play.SafetyFlag, "Y") << "the play state is left as the safety left it";
  EXPECT_NE(s.game.PlayPhase, "PUNT");
}

// A punting side at its own 30 against a receiving side of side 2.
void CallPunt(const std::string& returnChoice) {
  LeagueState& s = State();
  GameState& g = s.game;
  g.OffenseTeam = 1;
  g.DefenseTeam = 2;
  g.Down = 4;
  g.YardsToGo = 8;
  g.BallSpot = 70;
  g.PlayPhase = "PUNTRETURN";
  s.call.OffensePlayType = "PUNTDEEP";
  s.call.ReturnType = returnChoice;
  s.call.FakeAlert = "N";
  s.play.SafetyFlag = "N";
}

TEST_F(WholePlaysTest, BlockedPuntIsALooseBallForTheReceivingSide) {
  LeagueState& s = State();
  CallPunt("BLOCK");
  const Long punter = s.slots.SpecialSlot2[1];
  PlayerStatsRecord& real = s.slots.PlayerStats(punter, 1, 1);
  // All 10 of the punter's earlier punts were blocked, which makes a block easy to find among the
  // seeds.
  real.Punts = 10;
  real.PuntsBlocked = 10;
  ASSERT_TRUE(FirstSeedWhere([] { RunPunt(); }, [&] { return GameStats(punter, 1).PuntsBlocked == 1; }));
  EXPECT_EQ(GameStats(punter, 1).Punts, 0) << "a blocked punt counts only as blocked";
  EXPECT_EQ(s.game.TeamPunts[1], 0);
  EXPECT_EQ(GameStats(s.slots.SpecialSlot3[2], 2).Fumbles, 0) << "the returner did not fumble";
  EXPECT_EQ(s.game.OffenseTeam, 2) << "a blocked punt is recovered by the receiving side";
}

TEST_F(WholePlaysTest, FairCatchIsNotReturned) {
  LeagueState& s = State();
  CallPunt(PuntReturnChoice4Code);
  const Long punter = s.slots.SpecialSlot2[1];
  const Long returner = s.slots.SpecialSlot3[2];
  ASSERT_TRUE(FirstSeedWhere([] { RunPunt(); }, [&] { return GameStats(returner, 2).FairCatches == 1; }));
  // This is the length of the single punt, since the game's figures start empty and the check
  // below confirms that just one was booked.
  const long distance = GameStats(punter, 1).PuntYards;
  EXPECT_GT(distance, 10) << "no fair catch on a punt of 10 yards or less";
  EXPECT_EQ(GameStats(returner, 2).PuntReturns, 0);
  EXPECT_EQ(GameStats(punter, 1).Punts, 1);
  EXPECT_EQ(s.game.OffenseTeam, 2);
  EXPECT_EQ(s.game.PlayPhase, "OFFENSE");
  EXPECT_EQ(s.game.Down, 1);
  // The spot is turned round for the new offense: from 70 the receiving side has 30 yards left at
  // the line of scrimmage, and a punt of 40 yards puts it at 70.
  EXPECT_EQ(s.game.BallSpot, 100 - 70 + distance) << "the receiving side starts where the punt came down";
}

// What the narrative saw when the play was shown.
struct ShowWatch : HeadlessPresentation {
  int shown = 0;
  std::string flagAtShow;
  void ShowPlayByPlay() override {
    ++shown;
    flagAtShow = State().play.PenaltyOnPlay;
  }
};

TEST_F(WholePlaysTest, FlagDuringThePuntIsUpWhenThePlayIsShown) {
  LeagueState& s = State();
  ShowWatch narrative;
  InstallPresentation(&narrative);
  // Undoes the fixture's setting, so that the play is shown and the watcher gets its call.
  s.game.NoShowFlag = "N";
  CallPunt(PuntReturnChoice1Code);
  // A foul charged after the one showing of the kick is a foul during the kick.
  auto foulDuringTheKick = [&] {
    return narrative.shown == 1 && s.game.TeamPenalties[1] + s.game.TeamPenalties[2] == 1;
  };
  ASSERT_TRUE(FirstSeedWhere(
      [&] {
        // The watcher is not part of the snapshot, so its count would run on from seed to seed.
        // Assigning a fresh value keeps the object at the address that was installed.
        narrative = ShowWatch();
        RunPunt();
      },
      foulDuringTheKick));
  EXPECT_EQ(narrative.flagAtShow, "Y") << "the remark needs the flag when the kick is shown";
}

// Side 2 kicks off to side 1.
void CallKickoff(const char* kind, const char* onsideAlert) {
  LeagueState& s = State();
  s.game.OffenseTeam = 1;
  s.game.DefenseTeam = 2;
  s.game.PlayPhase = "KICKRETURN";
  s.call.OffensePlayType = kind;
  s.call.OnsideAlert = onsideAlert;
}

TEST_F(WholePlaysTest, KickoffThroughTheEndZoneIsATouchback) {
  LeagueState& s = State();
  CallKickoff(KickoffChoice1Code, "N");
  // From the 35 it is 65 yards to the goal line and 75 to the end line, so an average of 95
  // carries well past both.
  s.slots.PlayerBio(s.slots.SpecialSlot4[2], 2).KickoffAverage = 95;
  const long clock = s.game.GameClock;
  // A ball spot of 80 is the receiving side's own 20, the place of a touchback.
  ASSERT_TRUE(FirstSeedWhere([] { RunKickoff(); }, [] { return State().game.BallSpot == 80; }));
  EXPECT_EQ(s.game.PlayPhase, "OFFENSE");
  EXPECT_EQ(s.game.OffenseTeam, 1);
  EXPECT_EQ(s.game.Down, 1);
  EXPECT_EQ(s.game.YardsToGo, 10);
  EXPECT_EQ(s.game.GameClock, clock) << "no time runs off a touchback";
  EXPECT_EQ(s.game.TeamKickReturns[1], 0);
}

// Only the touchback past the end line is shown (and sent to the peer); a kick downed in the end
// zone ends the kickoff without a showing.
TEST_F(WholePlaysTest, KickDownedInTheEndZoneIsATouchbackWithoutAShowing) {
  LeagueState& s = State();
  ShowWatch narrative;
  InstallPresentation(&narrative);
  s.game.NoShowFlag = "N";
  s.settings.RulesRec.HighSchoolRules = 1;  // every kick into the end zone is downed
  CallKickoff(KickoffChoice1Code, "N");
  // From the 35 a kick of 68 yards comes down 3 yards deep in the end zone, short of the end line.
  s.slots.PlayerBio(s.slots.SpecialSlot4[2], 2).KickoffAverage = 68;
  // The line that tells where the kick came down carries that spot.
  auto downedInTheEndZone = [] {
    // A spot above 100 lies behind the receiving side's goal line and 110 is the end line, so a
    // kick of 68 yards gives 103 and counts. The final spot of 80 then tells a downed ball from
    // one that was brought out.
    const LeagueState& t = State();
    bool inEndZone = false;
    for (long line = 0; line <= 25; ++line)
      if (t.play.TextLineBallSpot[line] > 100 && t.play.TextLineBallSpot[line] < 110) inEndZone = true;
    return inEndZone && t.game.BallSpot == 80;
  };
  ASSERT_TRUE(FirstSeedWhere(
      [&] {
        narrative = ShowWatch();
        RunKickoff();
      },
      downedInTheEndZone));
  EXPECT_EQ(narrative.shown, 0) << "the lines of the downed kick are not shown";
  EXPECT_EQ(s.game.PlayPhase, "OFFENSE");
  EXPECT_EQ(s.game.Down, 1);
  EXPECT_EQ(s.game.TeamKickReturns[1], 0) << "no return";
}

TEST_F(WholePlaysTest, OnsideKickRecoveredByTheKickingSide) {
  LeagueState& s = State();
  CallKickoff(KickoffChoice4Code, "N");
  // Side 2 kicked, so finding it as the offense means it got its own kick back.
  ASSERT_TRUE(FirstSeedWhere([] { RunKickoff(); }, [] { return State().game.OffenseTeam == 2; }));
  EXPECT_EQ(s.game.DefenseTeam, 1);
  EXPECT_EQ(s.game.PlayPhase, "OFFENSE");
  EXPECT_EQ(s.game.Down, 1);
  EXPECT_EQ(s.game.YardsToGo, 10);
  // The ball stops 10 to 14 yards past the kicking side's 35.
  EXPECT_GE(s.game.BallSpot, 100 - 35 - 14);
  // The kicking side's 35 leaves 65 yards to go; 10 to 14 yards further on that becomes 55 to 51.
  EXPECT_LE(s.game.BallSpot, 100 - 35 - 10);
}

TEST_F(WholePlaysTest, KickOutOfBoundsGivesTheBallAtTheForty) {
  LeagueState& s = State();
  CallKickoff(KickoffChoice2Code, "N");
  // The test takes this flag as the sign that the kick went out of bounds.
  ASSERT_TRUE(FirstSeedWhere([] { RunKickoff(); }, [] { return State().play.ShortKickoffFlag == "Y"; }));
  // 60 yards left is the receiving side's own 40.
  EXPECT_EQ(s.game.BallSpot, 60);
  EXPECT_EQ(s.game.OffenseTeam, 1);
  EXPECT_EQ(s.game.PlayPhase, "OFFENSE");

  // Before 1995 no kickoff goes out of bounds.
  SetUp();
  CallKickoff(KickoffChoice2Code, "N");
  s.settings.RulesYear = 1990;
  // Here the search has to fail, which means running every seed, so it is held to 300 tries
  // instead of 3000.
  EXPECT_FALSE(
      FirstSeedWhere([] { RunKickoff(); }, [] { return State().play.ShortKickoffFlag == "Y"; }, 300));
}

TEST_F(WholePlaysTest, SafetyOnAKickoffReturnEndsOvertime) {
  LeagueState& s = State();
  CallKickoff(KickoffChoice1Code, "N");
  s.game.Quarter = 5;
  // Level at 20, so the two points of a safety settle the game and show up as a score of 22.
  s.game.Score[1] = s.game.Score[2] = 20;
  // A kick into the end zone, brought out by returners who gain little and fumble a lot.
  s.slots.PlayerBio(s.slots.SpecialSlot4[2], 2).KickoffAverage = 68;
  // Any of the three returners may field the kick, so all get the same record: 40 returns for 40
  // yards, one yard on average, with 60 fumbles.
  for (long n = 1; n <= 3; ++n) {
    PlayerStatsRecord& real = s.slots.PlayerStats(s.slots.ReturnerSlots(1, n), 1, 1);
    real.KickReturns = 40;
    real.KickReturnYardsTotal = 40;
    real.LongestKickReturn = 110;
    real.Fumbles = 60;
  }
  ASSERT_TRUE(FirstSeedWhere([] { RunKickoff(); }, [] { return State().game.Score[2] == 22; }));
  EXPECT_EQ(s.game.TeamSafeties[2], 1);
  EXPECT_EQ(s.play.GameOver, "Y") << "the first score ends overtime";
  EXPECT_NE(s.game.PlayPhase, "PUNT") << "no free kick follows";
}

// One missed kick: the rule in force, the ball spot of the kicking side, and the spot expected for
// the other side, counted in its own direction.
struct MissCase {
  const char* rule;
  Long ballSpot;
  Long expected;
};

// Deriving from the fixture gives each case the same teams and rules; the case then sets its own
// rule for the missed kick.
class MissedFieldGoalTest : public WholePlaysTest, public ::testing::WithParamInterface<MissCase> {};

TEST_P(MissedFieldGoalTest, TheOtherSideTakesOverByTheRule) {
  LeagueState& s = State();
  const MissCase& c = GetParam();
  s.settings.MissedFieldGoalSpot = c.rule;
  s.game.OffenseTeam = 1;
  s.game.DefenseTeam = 2;
  s.game.BallSpot = c.ballSpot;
  s.game.Down = 4;
  s.game.PlayPhase = "FIELDGOALRETURN";
  s.call.OffensePlayType = "FIELDGOAL";
  s.call.BlockCall = FieldGoalReturnChoice2Code;
  const Long kicker = s.slots.SpecialSlot1[1];
  // A long best kick keeps the tries within range, while 5 made out of 30 makes a miss likely.
  PlayerStatsRecord& real = s.slots.PlayerStats(kicker, 1, 1);
  real.LongestFieldGoal = 55;
  real.FieldGoalAttempts = 30;
  real.FieldGoalsMade = 5;
  auto missed = [&] {
    return GameStats(kicker, 1).FieldGoalAttempts == 1 && GameStats(kicker, 1).FieldGoalsMade == 0;
  };
  // Plays with an enforced penalty are passed over, because the penalty would move the ball away
  // from the spot the rule gives.
  ASSERT_TRUE(FirstSeedWhere([] { RunFieldGoal(); },
                             [&] { return missed() && State().play.PenaltyEnforced != "Y"; }));
  EXPECT_EQ(s.game.OffenseTeam, 2);
  EXPECT_EQ(s.game.PlayPhase, "OFFENSE");
  EXPECT_EQ(s.game.BallSpot, c.expected);
  EXPECT_EQ(s.game.Down, 1);
  EXPECT_EQ(s.game.TeamFGAttempts[1], 1);
}

// With LINE+7 a miss from 30 gives 100 - 30 - 7 = 63. From 10 the sum is 83, but the other side
// starts no closer to its own goal than the 20, hence 80. LINE gives 70 from 30, and from 5 the 95
// is again held at 80.
INSTANTIATE_TEST_SUITE_P(Rules, MissedFieldGoalTest,
                         ::testing::Values(MissCase{"LINE+7", 30, 63}, MissCase{"LINE+7", 10, 80},
                                           MissCase{"20", 30, 80}, MissCase{"LINE", 30, 70},
                                           MissCase{"LINE", 5, 80}));

TEST_F(WholePlaysTest, FieldGoalBeyondTheKickersRangeIsRefused) {
  LeagueState& s = State();
  s.game.BallSpot = 40;  // a 57-yard try
  s.game.PlayPhase = "FIELDGOALRETURN";
  s.call.OffensePlayType = "FIELDGOAL";
  const Long kicker = s.slots.SpecialSlot1[1];
  s.slots.PlayerStats(kicker, 1, 1).LongestFieldGoal = 39;  // reach 49 + 7 = 56
  // Kept to show that a refused kick does not use up a play number.
  const long plays = s.game.PlayNumber;
  // The outcome rests on the distance alone, so no seed is searched for and the script is left
  // empty.
  testing_random::Script({}, true);
  RunFieldGoal();
  EXPECT_EQ(s.game.PlayPhase, "OFFENSE");
  EXPECT_EQ(s.game.PlayNumber, plays);
  EXPECT_EQ(GameStats(kicker, 1).FieldGoalAttempts, 0);
}

TEST_F(WholePlaysTest, BlockedFieldGoalCountsOnlyAsAnAttempt) {
  LeagueState& s = State();
  s.game.BallSpot = 35;  // a 52-yard try
  s.game.Down = 4;
  s.game.PlayPhase = "FIELDGOALRETURN";
  s.call.OffensePlayType = "FIELDGOAL";
  s.call.BlockCall = "BLOCK";
  const Long kicker = s.slots.SpecialSlot1[1];
  s.slots.PlayerStats(kicker, 1, 1).LongestFieldGoal = 55;
  // Cleared before the search, so that a 2 found afterwards comes from the kick itself.
  s.play.FumbleRecoverySide = 0;
  // A block is the only kick that is counted as an attempt and leaves a loose ball.
  auto blocked = [&] {
    return GameStats(kicker, 1).FieldGoalAttempts == 1 && State().play.FumbleRecoverySide == 2;
  };
  ASSERT_TRUE(FirstSeedWhere([] { RunFieldGoal(); }, blocked));
  EXPECT_EQ(s.game.TeamFGAttempts[1], 1);
  EXPECT_EQ(GameStats(kicker, 1).FieldGoalsMade, 0);
  for (long band = 1; band <= 4; ++band)
    EXPECT_EQ(GameStats(kicker, 1).FieldGoalBands[band], 0) << "band " << band;
}

// The play type the screen had when it drew the formations.
struct FormationWatch : HeadlessGameScreen {
  std::string drawnAs;
  void DrawOffenseFormation() override {
    // Only the first drawing is kept; a later one, when the play type may have changed, must not
    // overwrite it.
    if (drawnAs.empty()) drawnAs = State().call.OffensePlayType;
  }
};

TEST_F(WholePlaysTest, FakeFieldGoalIsDrawnAsAFieldGoal) {
  LeagueState& s = State();
  FormationWatch screen;
  InstallGameScreen(&screen);
  s.game.NoShowFlag = "N";
  s.game.BallSpot = 20;
  s.game.Down = 4;
  s.game.PlayPhase = "FIELDGOALRETURN";
  s.call.OffensePlayType = FakeFieldGoalRunACode;
  s.call.BlockCall = "BLOCK";
  // Any one seed serves, since the check looks at the first drawing and not at how the fake turns
  // out.
  testing_random::Seed(3);
  RunFieldGoal();
  EXPECT_EQ(screen.drawnAs, "FIELDGOAL") << "the fake is not given away";
}

// The flag chooses between RunPunt and RunFieldGoal and the matching spot and phase.
struct FakeCase {
  const char* play;
  bool punt;
};

class FakeKickTest : public WholePlaysTest, public ::testing::WithParamInterface<FakeCase> {};

TEST_P(FakeKickTest, KeepsThePreviousPlaysLogEntry) {
  LeagueState& s = State();
  const FakeCase& c = GetParam();
  GameState& g = s.game;
  g.OffenseTeam = 1;
  g.DefenseTeam = 2;
  g.Down = 4;
  g.YardsToGo = 3;
  g.BallSpot = c.punt ? 60 : 20;
  g.PlayPhase = c.punt ? "PUNTRETURN" : "FIELDGOALRETURN";
  s.call.OffensePlayType = c.play;
  s.call.ReturnType = PuntReturnChoice1Code;
  s.call.FakeAlert = "N";
  s.call.BlockCall = "BLOCK";
  // Entry 5 stands for the play before the kick. The fake has to move on to a later entry and
  // leave the texts of this one as they are.
  g.PlayNumber = 5;
  PlayLogRecord& previous = g.PlayLog[5];
  previous.PlayText = "RIV Runner 2";
  previous.OffenseCallText = "Off tackle-L";
  previous.OffensePlatoonText = "B1";
  previous.DefenseCallText = "Basic";
  // All 60 seeds are checked rather than the first fitting one, since the old entry has to survive
  // however the fake ends.
  for (std::uint32_t seed = 1; seed <= 60; ++seed) {
    const std::unique_ptr<Snapshot> start = Take();
    testing_random::Seed(seed);
    if (c.punt)
      RunPunt();
    else
      RunFieldGoal();
    EXPECT_GT(g.PlayNumber, 5) << "the kick has an entry of its own; seed " << seed;
    EXPECT_EQ(previous.PlayText.str(), "RIV Runner 2") << "seed " << seed;
    EXPECT_EQ(previous.OffenseCallText.str(), "Off tackle-L") << "seed " << seed;
    EXPECT_EQ(previous.OffensePlatoonText.str(), "B1") << "seed " << seed;
    EXPECT_EQ(previous.DefenseCallText.str(), "Basic") << "seed " << seed;
    // Has to come after the checks: the snapshot also holds the play log, so restoring earlier
    // would put the old texts back and hide an overwritten entry.
    Restore(*start);
  }
}

INSTANTIATE_TEST_SUITE_P(Fakes, FakeKickTest,
                         ::testing::Values(FakeCase{FakePuntRunCode, true}, FakeCase{"FAKEPASS", true},
                                           FakeCase{FakeFieldGoalRunACode, false},
                                           FakeCase{FakeFieldGoalRunBCode, false},
                                           FakeCase{FakeFieldGoalPassCode, false}));

// The referee's answer of a shown game, and a narrative that describes a defensive hold.
struct Referee : HeadlessGameScreen {
  bool accept = true;
  int asked = 0;
  bool declinable = false;
  bool acceptable = false;
  // Notes which answers were open at the moment of asking, then gives the preset one. Both notes
  // are written at each asking and the search stops at the first pair that is true, so a pair left
  // from an earlier seed cannot end it wrongly.
  void ShowReferee() override {
    ++asked;
    declinable = State().play.DeclineBlocked != "Y";
    acceptable = State().play.PenaltyAutoDecline != "Y";
    AnswerReferee(accept);
  }
};
struct HoldingNarrative : HeadlessPresentation {
  // Puts the hold on each play whose text is built, so the search only has to find a play on which
  // both answers are open.
  void BuildPlayText() override { State().play.PenaltyCode = "DEF-HOLDING"; }
};

TEST_F(WholePlaysTest, FoulAcceptedOrDeclinedOnTheSamePlay) {
  LeagueState& s = State();
  Referee referee;
  HoldingNarrative narrative;
  InstallGameScreen(&referee);
  InstallPresentation(&narrative);
  s.game.NoShowFlag = "N";
  s.game.CoachTypes[1] = "H";  // the side that gains answers the referee itself
  CallSnap("MEDIUM", 60);
  const Long passer = Off(6);
  // A second copy for the replay below, since FirstSeedWhere leaves the store as the declined play
  // left it.
  const std::unique_ptr<Snapshot> start = Take();

  // A completion after which the hold may be accepted or declined.
  referee.accept = false;
  const long seed =
      FirstSeedWhere([] { RunScrimmagePlay(); }, [&] { return referee.declinable && referee.acceptable; });
  ASSERT_NE(seed, 0);
  const long gain = GameStats(passer, 1).PassingYards;
  EXPECT_GT(gain, 0) << "the declined foul leaves the completion booked";
  EXPECT_EQ(s.game.TeamPenalties[2], 0);
  // The declined foul leaves the gain in place: 12 yards from 60 would give 48. The floor of 0
  // covers a completion that reaches the goal.
  EXPECT_EQ(s.game.BallSpot, std::max<long>(0, 60 - gain));

  Restore(*start);
  referee.accept = true;
  // Same start and same seed, so the play unfolds alike up to the referee and only the answer
  // makes the difference.
  testing_random::Seed(static_cast<std::uint32_t>(seed));
  RunScrimmagePlay();
  EXPECT_EQ(s.game.TeamPenalties[2], 1);
  EXPECT_EQ(GameStats(passer, 1).PassingYards, 0) << "the accepted foul wipes the completion out";
  // Five yards from the old spot of 60, and not from where the completion ended.
  EXPECT_EQ(s.game.BallSpot, 55);
  EXPECT_EQ(s.game.Down, 1);
}

TEST_F(WholePlaysTest, FumbleLostAtTheEndOfARun) {
  LeagueState& s = State();
  CallSnap("OFFTACKLE", 50);
  const Long carrier = Off(1);
  // A high count of earlier fumbles, so that a lost ball turns up within the tries.
  s.slots.PlayerStats(carrier, 1, 1).Fumbles = 40;
  ASSERT_TRUE(FirstSeedWhere([] { RunScrimmagePlay(); }, [] { return State().game.TeamTurnovers[1] == 1; }));
  EXPECT_EQ(GameStats(carrier, 1).Fumbles, 1);
  EXPECT_EQ(s.game.OffenseTeam, 2) << "the defence takes over";
  EXPECT_EQ(s.game.Down, 1);
}

TEST_F(WholePlaysTest, DelayOfGameIsAlwaysAFoulAndRunsNoPlay) {
  LeagueState& s = State();
  CallSnap("DELAY", 50);
  // Set after CallSnap, which makes it first down. A second down shows that the foul repeats the
  // down and does not start a new series.
  s.game.Down = 2;
  RunScrimmagePlay();
  // Five yards back: the distance to the goal grows from 50 to 55.
  EXPECT_EQ(s.game.BallSpot, 55);
  EXPECT_EQ(s.game.Down, 2);
  EXPECT_EQ(s.game.OffenseTeam, 1);
  EXPECT_EQ(s.game.PlayPhase, "OFFENSE");
}

TEST_F(WholePlaysTest, ProfessionalOvertimeTouchdownNeedsNoTry) {
  LeagueState& s = State();
  s.game.Quarter = 5;
  // The six points of the touchdown are already in the 26, so the sides were level at 20 and the
  // score has decided the game.
  s.game.Score[1] = 26;
  s.game.Score[2] = 20;
  s.call.TryType = "TRYONE";
  RunConversionTry();
  EXPECT_EQ(s.game.Score[1], 26);
  EXPECT_EQ(s.game.TeamXPAttempts[1], 0);
}

TEST_F(WholePlaysTest, CollegeOvertimeSkipsTheTryOfASideThatAlreadyLeads) {
  LeagueState& s = State();
  s.settings.RulesLevel = "COLLEGE";
  s.game.Quarter = 5;
  s.game.Score[1] = 27;
  s.game.Score[2] = 21;
  // Side 2 has had its possession and side 1 has not been credited with one yet, so side 1 leads
  // 27 to 21 with no answer left in this round.
  s.play.OvertimePossessions[1] = 0;
  s.play.OvertimePossessions[2] = 1;
  s.call.TryType = "TRYONE";
  s.game.ScoringCount = 1;
  s.game.ScoringSummary[1] = "5 RIV touchdown";
  RunConversionTry();
  EXPECT_EQ(s.game.Score[1], 27);
  EXPECT_EQ(s.game.TeamXPAttempts[1], 0);
  // The possession is counted even though no try was kicked.
  EXPECT_EQ(s.play.OvertimePossessions[1], 1);
  EXPECT_EQ(s.game.PlayPhase, "OFFENSE") << "college overtime goes on at the 25";
  EXPECT_EQ(s.game.BallSpot, 25);
}

}  // namespace
}  // namespace zentor
