// The play formulas on two teams of the fixture league: each runs several hundred times a
// game, so each must stay cheap (no allocation, no file access, no text building).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "coach/lineups.h"
#include "coach/play_call.h"
#include "engine/kick_formulas.h"
#include "engine/kick_results.h"
#include "engine/pass_result_formula.h"
#include "engine/pass_yardage_formula.h"
#include "engine/run_formula.h"
#include "model/league_state.h"
#include "model/random.h"
#include "support/fixture_league.h"

namespace zentor {
namespace {

// The visitor has the ball at midfield against the home team, first and ten, an unseen game.
class FormulaGame {
 public:
  // Builds a fixture league on disk, loads its two teams and fills the global State that the
  // formulas work on. Each benchmark creates one before its loop, so none of this is timed.
  FormulaGame() : folder_(fixture::FixtureLeague("bench_formulas")) {
    fixture::LoadFixtureTeams(folder_);
    auto& st = State();
    for (long slot = 1; slot <= 2; ++slot) {
      // FillTeamLineups takes no argument; the team it works on is chosen through TeamSlot, which
      // must be set first.
      st.sel.TeamSlot = slot;
      FillTeamLineups();
    }
    auto& game = st.game;
    game.GameInProgress = "Y";
    game.NoShowFlag = "Y";
    game.OffenseTeam = 1;
    game.DefenseTeam = 2;
    game.OffPlatoon = 1;
    game.DefPlatoon = 1;
    game.Quarter = 2;
    game.GameClock = 600;
    game.CompletionCorrection = game.InterceptionCorrection = game.SackCorrection = 1;
    st.call.DefenseAlignment = BasicDefenseCode;
    st.call.CoverageDepth = "NORMAL";
    st.call.CoverageScheme = "ZONE";
    st.call.DefenseOption = st.call.CoverSpread = st.call.DefenderPickCode = "NORMAL";
    st.call.RunDirection = st.call.StrongSide = "R";
    st.play.EraReceptionScale = 40;
    // A fixed seed, set after the setup, starts each benchmark from the same point in the random
    // sequence.
    testing_random::Seed(1);
  }
  // The error code overload keeps a failed removal from throwing out of the destructor.
  ~FormulaGame() {
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }

  // Before each call: the situation and the call that the formulas may change.
  void Snap(const char* type, long kind) {
    // Puts back just the fields below. The quarter, clock, show flag and anything else a benchmark
    // sets last beyond a snap, while a changed BallSpot or BallCarrier has to be set again after
    // each one.
    auto& st = State();
    st.game.BallSpot = 60;
    st.game.Down = 1;
    st.game.YardsToGo = 10;
    st.game.PlayKind = kind;
    st.call.OffensePlayType = type;
    st.call.PassModifier = kind == 2 ? CrossRoute : "";
    // Kind 2 gives the ball to lineup position 3, any other kind to position 1.
    st.play.BallCarrier = kind == 2 ? Lineup(3) : Lineup(1);
    st.play.Passer = Lineup(6);
    st.play.TouchdownFlag = st.play.SafetyFlag = "N";
    st.play.PassResult = "";
    st.play.PlayYards = 0;
  }
  // Gives the player number at a position of team slot 1's offense, which Real then uses as its
  // index. Valid once the constructor has filled the lineups.
  static long Lineup(long position) { return State().slots.OffenseLineups(1, position, 1); }
  static const PlayerStatsRecord& Real(long p, long slot = 1) {
    return State().slots.PlayerStats(p, slot, 1);
  }

 private:
  std::filesystem::path folder_;
};

void BM_RunPlayFormula(benchmark::State& state) {
  FormulaGame game;
  const auto& back = FormulaGame::Real(FormulaGame::Lineup(1));
  // The cast keeps the fraction, so 90 yards on 20 attempts give 4.5; a back without attempts gets
  // 0 instead of a division by zero.
  const double average = back.RushAttempts > 0 ? static_cast<double>(back.RushYards) / back.RushAttempts : 0;
  for (auto _ : state) {
    // The reset runs inside the timed loop, so its small cost is part of the figure.
    game.Snap("OFFTACKLE", 1);
    benchmark::DoNotOptimize(RunPlayFormula(average, back.LongestRun));
  }
}
BENCHMARK(BM_RunPlayFormula);

void PassPlay(benchmark::State& state, const char* shown) {
  FormulaGame game;
  // Replaces the "Y" set by the constructor, so it must follow the creation of the game. Snap
  // leaves the flag alone and it holds for the whole run.
  State().game.NoShowFlag = shown;
  const auto& qb = FormulaGame::Real(FormulaGame::Lineup(6));
  for (auto _ : state) {
    game.Snap("MEDIUM", 2);
    // Copied afresh on each pass, so whatever the formula does with its arguments, the next pass
    // starts from the player's own figures.
    double A = qb.PassAttempts, C = qb.PassCompletions, I = qb.InterceptionsThrown, R = qb.RushAttempts;
    double K = qb.TimesSacked;
    benchmark::DoNotOptimize(PassPlayFormula(A, C, I, R, K, State().call.OffensePlayType));
  }
}
void BM_PassPlayFormula(benchmark::State& state) {
  PassPlay(state, "Y");
}
BENCHMARK(BM_PassPlayFormula);
// With the game shown the kept play's figures are filled and a completion previewed.
void BM_PassPlayFormulaShown(benchmark::State& state) {
  PassPlay(state, "N");
}
BENCHMARK(BM_PassPlayFormulaShown);

void BM_PassYardageFormula(benchmark::State& state) {
  FormulaGame game;
  for (auto _ : state) {
    game.Snap("MEDIUM", 2);
    benchmark::DoNotOptimize(PassYardageFormula(11.5, 45));
  }
}
BENCHMARK(BM_PassYardageFormula);

// One pass runs six formulas and three snaps, so the time reported is for the whole group, not for
// a single kick.
void BM_KickFormulas(benchmark::State& state) {
  FormulaGame game;
  auto& st = State();
  for (auto _ : state) {
    game.Snap(KickoffChoice1Code, 5);
    st.play.KickoffSpot = 35;
    benchmark::DoNotOptimize(KickoffDistance(62));
    // Overrides the spot of 60 for the return; the next Snap puts it back.
    st.game.BallSpot = 95;
    benchmark::DoNotOptimize(KickReturnYards(22, 40, 1, 95));
    game.Snap("PUNTDEEP", 3);
    double punt = 42;
    // The punt's distance is stored in the shared play state before the return formula runs, in
    // the order of a real punt.
    st.play.PuntYardage = PuntDistance(punt);
    double puntReturn = 9;
    benchmark::DoNotOptimize(PuntReturnYards(puntReturn, 30, 1, 70));
    game.Snap("SHORT", 2);
    benchmark::DoNotOptimize(SackYards(st.call.OffensePlayType));
    // Taken from slot 2, the defending team.
    st.play.PassDefender = st.slots.DefenseLineups(2, 9, 1);
    st.play.InterceptionDepth = 12;
    double interception = 10;
    benchmark::DoNotOptimize(InterceptionReturnYards(interception));
  }
}
BENCHMARK(BM_KickFormulas);

void BM_KickResults(benchmark::State& state) {
  FormulaGame game;
  auto& st = State();
  for (auto _ : state) {
    game.Snap("FIELDGOAL", 4);
    st.game.BallSpot = 25;
    // Snap has just put the first lineup position here, so the special teams player must be set
    // after it.
    st.play.BallCarrier = st.slots.SpecialSlot1(1);
    benchmark::DoNotOptimize(FieldGoalResult(0.8, 52));
    benchmark::DoNotOptimize(ExtraPointResult(0.97));
  }
}
BENCHMARK(BM_KickResults);

void BM_FumbleChance(benchmark::State& state) {
  FormulaGame game;
  const auto& back = FormulaGame::Real(FormulaGame::Lineup(1));
  for (auto _ : state) {
    game.Snap("OFFTACKLE", 1);
    // The counts belong to the same back whom Snap makes the ball carrier.
    benchmark::DoNotOptimize(FumbleChance(back.Fumbles, back.RushAttempts, back.Receptions, back.PuntReturns,
                                          back.KickReturns, back.TimesSacked));
  }
}
BENCHMARK(BM_FumbleChance);

void BM_FumbleRecovery(benchmark::State& state) {
  FormulaGame game;
  auto& play = State().play;
  for (auto _ : state) {
    game.Snap("OFFTACKLE", 1);
    // Snap does not touch these three fumble fields, so they are set again on each pass in case
    // the recovery changes them. Side 2 matches the defending team the recoverer comes from.
    play.FumbleResult = "D";
    play.FumbleRecoverer = State().slots.DefenseLineups(2, 5, 1);
    play.FumbleRecoverySide = 2;
    benchmark::DoNotOptimize(FumbleRecovery());
  }
}
BENCHMARK(BM_FumbleRecovery);

}  // namespace
}  // namespace zentor
