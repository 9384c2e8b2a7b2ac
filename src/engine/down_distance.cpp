/*
 * Moves the game on from a finished play to the next snap, working wholly on the shared State():
 * it reads the play's yards, returns and one-letter marks and leaves spot, down, distance and
 * offence. BallSpot counts the yards the offence still has to the goal, so a gain is subtracted
 * and a change of sides mirrors the spot at 100. The steps depend on their order: the down tallies
 * read the old distance, then the ball is placed, first downs are awarded, a failed fourth down is
 * turned over, and first-down credits come last.
 */
#include "engine/down_distance.h"

#include <cstdlib>
#include <string_view>

#include "engine/code_view.h"
#include "engine/field_players.h"
#include "game/game_screen_services.h"
#include "model/arith.h"
#include "model/league_state.h"

namespace zentor {

using namespace std::string_view_literals;
namespace {

bool Shown() {
  return !IsMark(State().game.NoShowFlag, 'Y');
}

// 'O' leaves the ball with the offence and 'D' gives it to the defence when the ball is placed;
// 'Y' also counts as a fumble here, so a touchdown on such a play earns the offence no first down.
bool HadFumble() {
  return IsOneOf(State().play.FumbleResult, {"Y", "O", "D"});
}

void FirstAndTen() {
  auto& g = State().game;
  g.Down = 1;
  g.YardsToGo = 10;
}

// College and high-school overtime give each side its possessions in turn.
void CountOvertimePossession(long side) {
  // Call this before ChangePossession: the side passed in is the one whose possession is ending,
  // and after the swap OffenseTeam would name the other one.
  auto& s = State();
  const bool counted_rules = s.settings.RulesLevel == "COLLEGE"sv || s.settings.RulesRec.HighSchoolRules == 1;
  if (counted_rules && s.game.Quarter >= 5) s.play.OvertimePossessions[side] += 1;
}

// After a loose ball returned for a score the sides are already swapped by the scoring, and
// the try follows rather than a new series: everything else of the change still applies.
void ChangePossession(bool scored = false) {
  auto& s = State();
  auto& g = s.game;
  auto& p = s.play;
  if (!scored) {
    const long offence = g.OffenseTeam;
    g.OffenseTeam = g.DefenseTeam;
    g.DefenseTeam = offence;
  }
  g.OffPlatoon = 1;
  g.DefPlatoon = 1;
  p.DrivePlays = 0;
  p.DriveYards = 0;
  p.DriveSeconds = 0;
  s.call.SpecialPlayFlag = 0;
  SetMark(p.LineupChanged, 'Y');
  SetMark(p.DriveStartedFlag, 'Y');
  s.call.CoverageScheme = "ZONE";
  if (Shown()) GameScreen().SelectCoverageOption(1);
  // In college overtime every possession starts at the 25.
  if (s.settings.RulesLevel == "COLLEGE"sv && g.Quarter > 4 && !scored) {
    g.BallSpot = 25;
    g.PlayPhase = "OFFENSE";
  }
}

}  // namespace

void UpdateDownAndDistance() {
  auto& s = State();
  auto& g = s.game;
  auto& p = s.play;
  const bool intercepted = IsMark(p.PassResult, 'I');
  const bool incomplete = IsMark(p.PassResult, 'X');

  if (incomplete || intercepted) p.PlayYards = 0;
  // The sides are numbered 1 and 2, so 3 minus one gives the other. DefenseTeam is taken as the
  // truth here and again at the end.
  g.OffenseTeam = 3 - g.DefenseTeam;
  if (IsMark(p.TouchdownFlag, 'Y') && !intercepted && !HadFumble()) SetMark(p.FirstDownMade, 'Y');

  // Third- and fourth-down tallies, counted once however the line was reached.
  {
    const long off = g.OffenseTeam;
    // The gain must exceed the distance; an exact gain needs a good measurement. On third and 4, 5
    // yards convert, while 4 yards do so only with "GOOD" or a touchdown.
    const bool converted =
        p.PlayYards > g.YardsToGo || p.MeasurementResult == "GOOD"sv || IsMark(p.TouchdownFlag, 'Y');
    if (g.Down == 3) {
      g.TeamThirdDownAttempts[off] += 1;
      if (converted) g.TeamThirdDownConversions[off] += 1;
    }
    if (g.Down == 4 && (g.PlayKind == 1 || g.PlayKind == 2)) {
      g.TeamFourthDownAttempts[off] += 1;
      if (converted) {
        auto& tally = s.slots.TeamMiscRec[off].FourthDownConversions[3];
        tally = ClampInteger(static_cast<long>(tally) + 1);
        g.TeamFourthDownConversions[off] += 1;
      }
    }
  }

  // Interception: the other side takes over where the return ended.
  if (intercepted) {
    CountOvertimePossession(g.OffenseTeam);
    // The spot is mirrored for the new offence. From 40 yards out, a ball picked off 15 yards deep
    // and returned 10 gives 100 - 40 + 15 - 10 = 65 yards to go to the other goal.
    g.BallSpot = 100 - g.BallSpot + p.InterceptionDepth - p.InterceptionReturnYardage;
    if (g.BallSpot < 0) g.BallSpot = 0;
    if (g.BallSpot > 99) g.BallSpot = 80;
    FirstAndTen();
    if (g.YardsToGo > g.BallSpot) g.YardsToGo = g.BallSpot;
    ChangePossession();
    SetMark(p.KeepFormationFlag, 'N');
    SetMark(p.SubstitutionLocked, 'N');
  }

  // The ball is placed.
  if (incomplete) SetMark(p.FumbleResult, 'N');
  if (IsMark(p.FumbleResult, 'O')) {
    SetMark(p.LineupChanged, 'Y');
    g.BallSpot -= p.PlayYards + p.FumbleReturnYards + p.PuntYardage - p.PuntReturnYardage + p.PenaltyYards;
    if (g.BallSpot < 0) g.BallSpot = 0;
    g.YardsToGo -= p.PlayYards + p.FumbleReturnYards + p.PenaltyYards;
    g.Down += 1;
    // A punt that the kicking side gets back starts a new series instead of using up a down.
    if (p.PuntYardage > 0) FirstAndTen();
  } else if (IsMark(p.FumbleResult, 'D')) {
    CountOvertimePossession(g.OffenseTeam);
    // With 60 yards to the goal, a gain of 5 and a fumble returned 10 give 100 - 60 - 10 + 5 = 35
    // for the recovering side. A result of 100 or more lies behind its own goal line and becomes
    // 80.
    g.BallSpot = 100 - g.BallSpot - p.FumbleReturnYards + p.PlayYards + p.PuntYardage - p.PuntReturnYardage -
                 p.PenaltyYards;
    if (g.BallSpot >= 100) g.BallSpot = 80;
    if (g.BallSpot < 0) {
      g.BallSpot = 0;
      SetMark(p.TouchdownFlag, 'Y');
    }
    FirstAndTen();
    SetMark(p.ClockStopped, 'Y');
    // The touchdown mark may have been set just above, so it is read only now; with it set the
    // teams are not swapped.
    ChangePossession(IsMark(p.TouchdownFlag, 'Y'));
  } else {
    g.BallSpot -= p.PlayYards + p.PenaltyYards;
    if (g.BallSpot < 0) g.BallSpot = 0;
    g.YardsToGo -= p.PlayYards + p.PenaltyYards;
    // An enforced foul repeats the down unless it carries loss of down.
    if (!IsMark(p.PenaltyEnforced, 'Y') || IsMark(p.PenaltyLossOfDown, 'Y')) g.Down += 1;
    // The interception had already set first down, and the line above may have raised it to 2.
    if (intercepted) g.Down = 1;
  }

  // First downs.
  if (IsMark(p.LooseBallChangedHands, 'Y')) {
    FirstAndTen();
  } else if (g.YardsToGo < 0) {
    FirstAndTen();
    SetMark(p.FirstDownMade, 'Y');
  } else if (g.YardsToGo == 0) {
    // Exactly on the line: only the chains say whether it is a first down.
    SetMark(p.LineupChanged, 'Y');
    if (IsMark(p.PenaltyEnforced, 'Y')) {
      FirstAndTen();
      SetMark(p.FirstDownMade, 'Y');
    } else if (incomplete) {
    } else if (!Shown()) {
      if (p.MeasurementResult == "GOOD"sv) {
        FirstAndTen();
        SetMark(p.FirstDownMade, 'Y');
      }
    } else if (!IsMark(p.TouchdownFlag, 'Y')) {
      SetMark(p.KeepFormationFlag, 'N');
      SetMark(p.SubstitutionLocked, 'N');
      if (p.MeasurementResult == "GOOD"sv) {
        FirstAndTen();
        SetMark(p.FirstDownMade, 'Y');
      }
    }
  }

  if (IsMark(p.PenaltyAutoFirstDown, 'Y')) {
    if (g.YardsToGo > 0) SetMark(p.FirstDownMade, 'Y');
    FirstAndTen();
  }
  // Goal to go: the distance never exceeds the yards left, so first and 10 with 6 yards to the
  // goal becomes first and 6.
  if (g.YardsToGo > g.BallSpot) g.YardsToGo = g.BallSpot;

  // Turnover on downs. The spot is turned round before the new offence takes over, so
  // that a college overtime possession still starts at the 25.
  if (g.Down == 5 && !IsMark(p.TouchdownFlag, 'Y')) {
    CountOvertimePossession(g.OffenseTeam);
    g.BallSpot = std::labs(100 - static_cast<long>(g.BallSpot));
    if (!IsMark(p.SafetyFlag, 'Y')) ChangePossession();
    SetMark(p.ClockStopped, 'Y');
    FirstAndTen();
    if (g.YardsToGo > g.BallSpot) g.YardsToGo = g.BallSpot;
  }

  if (IsMark(p.TouchdownFlag, 'Y') && !intercepted && !HadFumble()) SetMark(p.FirstDownMade, 'Y');
  if (IsMark(p.FirstDownMade, 'Y')) {
    const long off = g.OffenseTeam;
    auto& misc = s.slots.TeamMiscRec[off];
    auto bump = [](Integer& tally) { tally = ClampInteger(static_cast<long>(tally) + 1); };
    g.TeamFirstDowns[off] += 1;
    // A first down through an enforced foul goes to the team's penalty tally alone; otherwise the
    // runner, or the receiver of a completed pass, is credited along with the team.
    if (!IsMark(p.PenaltyEnforced, 'Y')) {
      if (g.PlayKind == 1) {
        AddToByte(StatsOf(p.BallCarrier, off, 3).RushFirstDowns, 1);
        bump(misc.RunFirstDowns[3]);
      }
      if (g.PlayKind == 2) {
        bump(misc.PassFirstDowns[3]);
        if (IsMark(p.PassResult, 'C')) AddToByte(StatsOf(p.BallCarrier, off, 3).ReceivingFirstDowns, 1);
      }
    } else {
      bump(misc.PenaltyFirstDowns[3]);
    }
  }

  if (IsMark(p.TouchdownFlag, 'Y')) SetMark(p.LineupChanged, 'Y');
  if (Shown()) {
    GameScreen().DrawOffenseFormation();
    GameScreen().DrawDefenseFormation();
    GameScreen().RefreshGameDisplay();
  }
  g.OffenseTeam = 3 - g.DefenseTeam;
  if (g.BallSpot < 0) g.BallSpot = 0;
  if (g.BallSpot > 99) g.BallSpot = 99;
}

}  // namespace zentor
