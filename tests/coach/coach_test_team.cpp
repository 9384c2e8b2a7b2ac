/*
 * Builds two small teams and a game situation in the shared league state for tests of the coach's
 * play calling. LoadTeams wipes the state, puts an offence in slot 1 and a defence in slot 2, and
 * gives both coaches a program. ProgramOffence and ProgramDefence may then be called again to
 * replace those programs with other weights. SetSnap comes after LoadTeams, since the reset would
 * undo it, and can be repeated for each new situation.
 */
#include "coach/coach_test_team.h"

#include <string>

#include "model/league_state.h"

namespace zentor::coach_test {
namespace {

constexpr Long kOffence = 1, kDefence = 2;

// The order of the rows counts: row p becomes player p, and the first eleven also fill lineup
// places 1 to 11.
struct OffensivePlayer {
  const char* code;
  int rushes, rush_yards, catches, catch_yards, passes;
};

// Real-life seasons of 16 games.
const OffensivePlayer kOffencePlayers[] = {
    {"RB", 250, 1100, 40, 300, 0}, {"RB", 60, 240, 20, 150, 0}, {"WR", 0, 0, 80, 1200, 0},
    {"WR", 0, 0, 60, 800, 0},      {"TE", 0, 0, 40, 450, 0},    {"QB", 40, 120, 0, 0, 480},
    {"OL", 0, 0, 0, 0, 0},         {"OL", 0, 0, 0, 0, 0},       {"OL", 0, 0, 0, 0, 0},
    {"OL", 0, 0, 0, 0, 0},         {"OL", 0, 0, 0, 0, 0},       {"K", 0, 0, 0, 0, 0},
};

struct DefensivePlayer {
  const char* code;
  Byte pass_rush;
};

const DefensivePlayer kDefencePlayers[] = {
    {"DE", 5}, {"DT", 4}, {"DT", 4}, {"DE", 5}, {"LB", 3}, {"LB", 3},
    {"LB", 3}, {"CB", 1}, {"CB", 1}, {"S", 2},  {"S", 2},
};

void LoadOffence(Integer year) {
  auto& slots = State().slots;
  slots.TeamRec[kOffence].BaseYear = year;
  slots.RosterSize[kOffence] = 12;
  slots.RealLifeScale[kOffence] = 1.0;
  slots.TeamGamesPlayed[kOffence] = 5;
  slots.SpecialSlot1[kOffence] = kKicker;
  // Player numbers start at 1 and the table at 0, hence p - 1. The roster size above must equal
  // the number of rows.
  for (Long p = 1; p <= 12; ++p) {
    const OffensivePlayer& player = kOffencePlayers[p - 1];
    PlayerBioRecord& bio = slots.PlayerBio(p, kOffence);
    bio.OffPositionCode = player.code;
    bio.RushingUsage = 3;
    bio.ReceivingUsage = 3;
    bio.PassingUsage = 3;
    bio.Durability = 3;
    PlayerStatsRecord& real = slots.PlayerStats(p, kOffence, 1);
    real.GamesPlayed = 16;
    real.RushAttempts = static_cast<Integer>(player.rushes);
    real.RushYards = static_cast<Integer>(player.rush_yards);
    real.Receptions = static_cast<Byte>(player.catches);
    real.ReceivingYards = static_cast<Integer>(player.catch_yards);
    real.PassAttempts = static_cast<Integer>(player.passes);
    // Player 12, the kicker, stays out of the seven platoons.
    if (p <= 11) {
      for (long platoon = 1; platoon <= 7; ++platoon) {
        // Place and player share the same number in each platoon, so a test can tell from a lineup
        // place which row of the table stands there.
        bio.OffensePlatoonPositions[platoon] = static_cast<Byte>(p);
        slots.OffenseLineups(kOffence, p, platoon) = static_cast<Byte>(p);
        slots.OffensePlatoonFlags(p, kOffence, platoon) = static_cast<Byte>(p);
      }
    }
  }
  PlayerStatsRecord& kicks = slots.PlayerStats(kKicker, kOffence, 1);
  kicks.FieldGoalsMade = 25;
  kicks.FieldGoalAttempts = 30;
  kicks.LongestFieldGoal = 52;
}

// The defenders get only a position and a pass rush, with no season figures; after the reset in
// LoadTeams the rest stays as the reset left it.
void LoadDefence(Integer year) {
  auto& slots = State().slots;
  slots.TeamRec[kDefence].BaseYear = year;
  slots.RosterSize[kDefence] = 11;
  for (Long p = 1; p <= 11; ++p) {
    PlayerBioRecord& bio = slots.PlayerBio(p, kDefence);
    bio.DefPositionCode = kDefencePlayers[p - 1].code;
    bio.PassRush = kDefencePlayers[p - 1].pass_rush;
    for (long platoon = 1; platoon <= 7; ++platoon) {
      slots.DefenseLineups(kDefence, p, platoon) = static_cast<Byte>(p);
      slots.DefensePlatoonFlags(p, kDefence, platoon) = static_cast<Byte>(p);
    }
  }
}

}  // namespace

void ProgramOffence(const int (&weights)[8]) {
  CoachRecord& coach = State().slots.CoachRec[kOffence];
  coach.ProgramMarker = 56;
  for (long d = 0; d <= 2; ++d) {
    for (long y = 0; y <= 4; ++y) {
      for (long z = 0; z <= 2; ++z) {
        // The same eight weights go into all 3 x 5 x 3 = 45 situations, so the call mix does not
        // vary with the indexes of this table.
        for (long e = 0; e <= 7; ++e) coach.OffenseSituationTable(d, y, z, e) = static_cast<Byte>(weights[e]);
        coach.OffenseSituationTable(d, y, z, 8) = 0;
      }
    }
  }
  // The separate score and time table is emptied, so no entries from an earlier program remain in
  // it.
  coach.OffenseScoreTimeTable.clear();
  const Byte options[] = {5, 10, 10, 1, 5, 25};
  for (long k = 1; k <= 6; ++k) coach.OffenseOptions[k] = options[k - 1];
}

void ProgramDefence(const int (&weights)[5], const int (&options)[8]) {
  CoachRecord& coach = State().slots.CoachRec[kDefence];
  coach.ProgramMarker = 56;
  for (long d = 0; d <= 2; ++d) {
    for (long y = 0; y <= 4; ++y) {
      for (long z = 0; z <= 2; ++z) {
        for (long e = 0; e <= 4; ++e) coach.DefenseSituationTable(d, y, z, e) = static_cast<Byte>(weights[e]);
        coach.DefenseSituationTable(d, y, z, 6) = 0;
        // Option tables count from 1 and the array from 0, so options[0] fills table 1 in each
        // situation.
        for (long t = 1; t <= 8; ++t)
          coach.DefenseOptionTables(d, y, z, t) = static_cast<Byte>(options[t - 1]);
      }
    }
  }
  coach.DefenseScoreTimeTable.clear();
}

void LoadTeams(Integer year) {
  // The reset must come first, because it would wipe the teams, programs and rules level set
  // below.
  ResetLeagueState();
  LoadOffence(year);
  LoadDefence(year);
  // The weights are relative and need not total 100. These add up to 95, of which the three runs
  // are 35, about 37 percent.
  ProgramOffence({5, 15, 15, 5, 20, 20, 10, 5});
  ProgramDefence({40, 15, 20, 0, 0}, {50, 10, 4, 1, 10, 20, 35, 35});
  State().settings.RulesLevel = "PRO";
}

void SetSnap(const Snap& snap) {
  LeagueState& s = State();
  auto& g = s.game;
  g.PlayPhase = "OFFENSE";
  g.GameKind = "L";
  g.NoShowFlag = "Y";
  g.CoachTypes[1] = "C";
  g.CoachTypes[2] = "C";
  g.OffenseTeam = kOffence;
  g.DefenseTeam = kDefence;
  g.OffPlatoon = 1;
  g.DefPlatoon = 1;
  g.PlayKind = 0;
  g.Down = snap.down;
  g.YardsToGo = snap.yards_to_go;
  g.BallSpot = snap.ball_spot;
  g.Quarter = snap.quarter;
  g.GameClock = snap.game_clock;
  // The margin is seen from the offence: -7 gives 23 to 30. The base of 30 keeps the score from
  // going negative down to a margin of -30.
  g.Score[kOffence] = 30 + snap.margin;
  g.Score[kDefence] = 30;
  g.TimeoutsLeft[kOffence] = snap.offence_timeouts;
  g.TimeoutsLeft[kDefence] = snap.defence_timeouts;

  // As the snap loop and the reset between plays leave the call.
  s.call = PlayCall{};
  // The fresh PlayCall above is followed by an explicit "N" in these options, so no choice from an
  // earlier snap carries over.
  for (std::string* option : {&s.call.CoachOptionA, &s.call.CoachOptionB, &s.call.CoachOptionC,
                              &s.call.CoachOptionD, &s.call.RolloutOption, &s.call.QBRunPlay,
                              &s.call.NoScramble, &s.call.NoDumpOffOption, &s.call.StayInBoundsOption}) {
    *option = "N";
  }
  s.call.StrongSide = "R";
  s.call.DefenderPickCode = "NORMAL";
  s.call.CoverageDepth = "NORMAL";
  s.call.CoverSpread = "NORMAL";
  s.call.CoverageScheme = "ZONE";

  auto& play = s.play;
  // Unlike the call, the play state is not replaced as a whole. Only the fields listed here are
  // set, and the others keep their values from the previous snap until LoadTeams resets them.
  play.BallCarrier = 0;
  play.Passer = 0;
  play.KeyedPlayer = 0;
  play.DefenderPicks.clear();
  play.HeadOutOfBoundsOption = "N";
  play.TimeoutCalled[1] = "N";
  play.TimeoutCalled[2] = "N";
  play.KeepFormationFlag = "N";
  play.PrevPlayStoppage = "N";
  play.LineupChanged = "N";
  play.DrivePlays = 3;
  play.FormationRBCount = 2;
  play.FormationWRCount = 2;
  play.CoachBiases.clear();
  s.slots.PlayerResting.clear();
}

}  // namespace zentor::coach_test
