/*
 * Decides one offensive snap: it works out a run share in percent, draws against it, and then
 * fills in play type, route, ball carrier or passer and the option marks. Lineup and
 * ProgramWeights are read once at the start and handed down, while results travel through the
 * shared state, where each later step may overwrite an earlier one. A run settles its kind before
 * its carrier; a pass goes through kind, sideline, end-of-half and depth steps before thrower and
 * target. FinishCall closes both branches. The order of steps and of random draws is part of the
 * behaviour, so moving a check changes the calls that follow it.
 */
#include "coach/offense_play_selection.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "coach/offense_coach.h"
#include "coach/play_call.h"
#include "engine/code_view.h"
#include "model/arith.h"
#include "model/league_state.h"
#include "model/random.h"

namespace zentor::coaching {

using namespace std::string_view_literals;
namespace {

// Redraws of the carrier while no running back stands in slot 1; each one is taken with
// chance 99 in 100, so this many in a row never happens in play.
constexpr int kCarrierRedraws = 1000;

LeagueState& S() {
  return State();
}
Long Off() {
  return S().game.OffenseTeam;
}
Long Def() {
  return S().game.DefenseTeam;
}
// Positive when the offence leads: the kneel-down rules test for a margin above 0, the hurry-up
// rules for one below 0.
long Margin() {
  return S().play.ScoreDifference;
}
// Counts down the whole game. GameClock, by contrast, is paired with a quarter test wherever it is
// used below.
long SecondsLeft() {
  return S().play.SecondsLeftInGame;
}
bool OffenceHasTimeouts() {
  return S().game.TimeoutsLeft[Off()] > 0;
}
bool DefenceHasTimeouts() {
  return S().game.TimeoutsLeft[Def()] > 0;
}
bool Exhibition() {
  return IsMark(S().game.GameKind, 'E');
}

const CoachRecord& Coach() {
  return S().slots.CoachRec[Off()];
}
long MotionPct() {
  return Coach().OffenseOptions[1];
}
long FakeHandoffPct() {
  return Coach().OffenseOptions[2];
}
long ShotgunPct() {
  return Coach().OffenseOptions[3];
}
long TrickPct() {
  return Coach().OffenseOptions[4];
}
long CounterPct() {
  return Coach().OffenseOptions[5];
}

// A season rate: total / games, 0 when no games were played.
double Rate(double total, double games) {
  return games > 0 ? total / games : 0.0;
}

using Slot = OffenceSlot;

// The offence's slots 1..6 (the run share, the carrier's and the targets' weights all read
// every slot, and the lineup does not change meanwhile), with the figures of the offence that
// every slot's weight reads.
struct Lineup {
  // Borrowed from the table CurrentOffenceSlots returns by reference; Lineup neither copies nor
  // frees it.
  const Slot* slot = nullptr;  // indexed 1..6
  double real_life_scale = 0;
  bool exhibition = false;
  long year = 0;

  Lineup() {
    slot = CurrentOffenceSlots().slot;
    real_life_scale = S().slots.RealLifeScale[Off()];
    exhibition = Exhibition();
    year = S().slots.TeamRec[Off()].BaseYear;
  }
};

// The offence's program weights for this snap's situation: draw, inside and outside runs, then
// screen, short, medium, long and bomb passes. The run share reads all eight and the run or pass
// then chosen reads its own again, so they are looked up once a call.
struct ProgramWeights {
  long cell[8] = {};

  explicit ProgramWeights(const OffenseSituation& sit) {
    // Locals: a table read outside its bounds may write anywhere as far as the compiler knows.
    const long d = sit.down_class, y = sit.distance_class, z = sit.zone;
    const CoachRecord& coach = Coach();
    for (long e = 0; e <= 7; ++e) cell[e] = coach.OffenseSituationTable(d, y, z, e);
  }
};

// --- run share ---

void UsageOfLineup(double& p, const Lineup& line) {
  // Compares each player's use with his real-life rate and multiplies p accordingly, so the
  // factors of several slots compound. A back with 20 real carries a game and 15 this season gives
  // 1.2; if he already has 12 carries in the second quarter, more than half of 20, a further 0.9
  // applies, and a share of 50 becomes 54.
  const auto& g = S().game;
  for (long slot = 1; slot <= 6; ++slot) {
    const Slot& at = line.slot[slot];
    const Long player = at.player;
    const CodeKey role = at.as_listed;
    const auto& real = *at.real;
    const auto& season = *at.season;
    const auto& game = *at.game;
    // Without games in both sets one rate would be 0, and the comparison would read a season not
    // yet begun as a player lagging behind.
    const bool both_played = real.GamesPlayed > 0 && season.GamesPlayed > 0;
    if (role == "RB"_code) {
      // Filters out small samples with a soft limit of 10 + D(25): 11 attempts or fewer fail, 36
      // or more pass, and 20 pass on 9 draws of 25. The draw is taken even when both_played is
      // false.
      if (All({Exceeds(real.RushAttempts, 10, 25), both_played})) {
        const double r1 = Rate(real.RushAttempts, real.GamesPlayed);
        const double r2 = Rate(season.RushAttempts, season.GamesPlayed);
        if (r1 > r2) p *= 1.2;
        if (r1 < r2) p *= 0.8;
        if (game.RushAttempts > r1) p *= 0.8;
        if (g.Quarter <= 2 && game.RushAttempts > 0.5 * r1) p *= 0.9;
      }
    } else if (role == "WR"_code || role == "TE"_code) {
      if (All({Exceeds(real.Receptions, 5, 10), both_played})) {
        const double r1 = Rate(real.Receptions, real.GamesPlayed);
        const double r2 = Rate(season.Receptions, season.GamesPlayed);
        if (r1 > r2) p *= 0.8;
        if (r1 < r2) p *= 1.1;
        if (game.Receptions > r1) p *= 1.1;
        if (g.Quarter <= 2 && game.Receptions > 0.5 * r1) p *= 1.1;
      }
    } else if (role == "QB"_code) {
      // A tired passer shifts the call toward the run, by a tenth of p for each step of fatigue.
      const Byte tired = S().slots.PlayerFatigue3(player, Off());
      if (tired > 0) p *= 1 + 0.1 * tired;
      if (All({Exceeds(real.PassAttempts, 50, 50), both_played})) {
        const double r1 = Rate(real.PassAttempts, real.GamesPlayed);
        const double r2 = Rate(season.PassAttempts, season.GamesPlayed);
        if (r1 > r2) p *= 0.8;
        if (r1 < r2) p *= 1.1;
        if (game.PassAttempts > r1) p *= 1.1;
        if (g.Quarter <= 2 && game.PassAttempts > 0.5 * r1) p *= 1.1;
      }
    }
  }
}

// Codes 1-3 add 10 to 30 points and 4-6 take 10 to 30 away; 7-9 replace the share with 100, 90 or
// 80, and 10-12 with 0, 10 or 20. Any other code leaves p alone.
void ApplyRunShareCode(long code, double& p) {
  if (code >= 1 && code <= 3) p += 10.0 * code;
  if (code >= 4 && code <= 6) p -= 10.0 * (code - 3);
  if (code >= 7 && code <= 9) p = 100.0 - 10.0 * (code - 7);
  if (code >= 10 && code <= 12) p = 10.0 * (code - 10);
}

// Leans on what this defence has shown so far: the larger the share of tallies 3, 4 and 5 among
// tallies 1 to 7, the more runs. The 1 in t keeps the division valid with empty tallies, and t >
// 10 demands a sample first. With 6 of 11 tallies the ratio is 6/12, so p grows by 1.5; with 7 of
// 11 it grows by 1.7.
void AgainstHumanDefence(double& p) {
  const auto& g = S().game;
  if (!IsMark(g.CoachTypes[Def()], 'H')) return;
  const auto& tally = S().slots.TeamMiscRec[Def()].DefPlatoonTally;
  const double n = tally(3, 3) + tally(4, 3) + tally(5, 3);
  const double t = 1 + n + tally(6, 3) + tally(7, 3) + tally(1, 3) + tally(2, 3);
  if (SecondsLeft() > 300 && g.Down < 4 && g.YardsToGo * g.Down < 15 && std::labs(Margin()) < 14 && t > 10) {
    if (n / t > 0.51) {
      p *= 1.7;
    } else if (n / t > 0.35) {
      p *= 1.5;
    } else if (n / t > 0.21) {
      p *= 1.2;
    }
  }
}

// Clock and score rules that replace the share outright. They run in sequence and the last match
// wins, so their order matters. On first down with 100 seconds left in the fourth quarter, a
// margin of -35 and the ball at 40, the share is first set to 0 and then lifted to 35.
void FixedRunShares(double& p) {
  const auto& g = S().game;
  const long m = Margin();
  const long left = SecondsLeft();
  const long spot = g.BallSpot;
  // The limit is 90 + D(90) seconds: 90 or fewer always qualify, 180 or more never do, and 135
  // qualifies half the time.
  if (All({Below(left, 90, 90), m > 7})) p = 100;
  if (left < 180 && m > 0 && g.Down < 3) p = 100;
  if (left < 120 && spot > 5 && m < -3) p = 0;
  if (All({Below(left, 120, 60), m < -7})) p = 0;
  if (All({Below(left, 240, 60), m < -14})) p = 0;
  if (left < 60 && m > 0 && !DefenceHasTimeouts()) p = 100;
  if (left < 60 && spot > 35 && m < 0) p = 0;
  if (g.Quarter >= 4 && m < -30 && p < 35) p = 35;
  if (g.Quarter == 2 && spot > 70 && g.GameClock < 30) p = 99;
  if (g.Quarter == 2 && spot > 65 && g.Down >= 3 && g.YardsToGo >= 5 && g.GameClock < 50) p = 99;
  if (left < 20 && m <= 0 && spot >= 21 && spot <= 64) p = 0;
  if (All({g.Down == 4, AtLeast(g.YardsToGo, 5, 5), m <= 0})) p = 0;
}

// --- run ---

bool IsInsideKind(std::string_view type, const OffenseSituation& sit) {
  return type == sit.inside_kind;
}

// Splits one draw over three adjoining ranges. With weights 10, 50 and 40, a draw up to 10 is a
// draw play, up to 60 an inside run, and above that an outside run. If all three weights are 0 the
// draw still reaches 1, which leaves the outside run.
void ChooseRunKind(const OffenseSituation& sit, const ProgramWeights& weights) {
  auto& call = S().call;
  const auto& g = S().game;
  const long draw = weights.cell[0], inside = weights.cell[1], outside = weights.cell[2];
  const double x = DrawOverWeights(draw + inside + outside);
  if (x <= draw) {
    call.OffensePlayType = DrawCode;
    if (D(30) == 1) call.OffensePlayType = DelayedDrawCode;
    // Takes back most draw plays where few yards are needed: on first and 10 nine in ten become
    // the inside run. Both D(10) are made whatever the down, so the number of draws does not
    // depend on the situation.
    if (Any({All({g.Down == 1, g.YardsToGo <= 10, D(10) <= 9}),
             All({g.Down == 2, g.YardsToGo <= 5, D(10) <= 9}), g.Down >= 3 && g.YardsToGo <= 1})) {
      call.OffensePlayType = sit.inside_kind;
    }
  } else if (x <= draw + inside) {
    call.OffensePlayType = sit.inside_kind;
  } else {
    call.OffensePlayType = sit.outside_kind;
  }

  const long year = S().slots.TeamRec[Off()].BaseYear;
  const long backs = S().play.FormationRBCount;
  // From here each line may replace the type chosen so far, so the last one that holds wins. More
  // than 15 yards to go therefore beats the rule that protects a big lead.
  if (Open(backs >= 1 && year >= 2005, 1) && D(1000) == 1) call.OffensePlayType = DirectSnapPlayCode;
  if (Open(backs >= 1, 1) && D(3000) == 1) call.OffensePlayType = DirectSnapPlayCode;
  if (Open(sit.margin >= 14 && g.Quarter >= 3, 1) && D(2) == 1) call.OffensePlayType = sit.inside_kind;
  if (Open(g.YardsToGo > 15, 1) && D(2) == 1) call.OffensePlayType = DrawCode;
}

// The run called as the carrier weights read it: the same for every slot and round of a choice.
struct RunCalled {
  bool inside = false;
  bool outside = false;
  bool draw = false;
  bool pitch = false;
  bool barred_to_receivers = false;  // a draw, delayed draw, direct snap or inside run
};

// Reads the play type as it stands now, so it has to follow ChooseRunKind; changes made to the
// type later do not reach the carrier weights.
RunCalled RunCalledOf(const OffenseSituation& sit) {
  const std::string& type = S().call.OffensePlayType;
  RunCalled run;
  run.inside = IsInsideKind(type, sit);
  run.outside = type == sit.outside_kind;
  run.draw = type == CodeView(DrawCode);
  run.pitch = type == "PITCH"sv;
  run.barred_to_receivers =
      run.draw || type == CodeView(DelayedDrawCode) || type == CodeView(DirectSnapPlayCode) || run.inside;
  return run;
}

// The carrier weight of the player in slot k for the run called.
double CarrierWeight(const Slot& at, long slot, const Lineup& line, const RunCalled& run) {
  const auto& g = S().game;
  const Long p = at.player;
  const auto& bio = *at.bio;
  const auto& real = *at.real;
  const auto& season = *at.season;
  const auto& game = *at.game;
  const double a1 = real.RushAttempts, a2 = season.RushAttempts, a3 = game.RushAttempts;
  const double r1 = Rate(a1, real.GamesPlayed);
  const double r2 = Rate(a2, season.GamesPlayed);

  // Starts from the carries still owed to the player. With 200 real carries, a scale of 1, 90
  // carries this season and 10 today, the weight is 220 - 100 = 120. The floor of a tenth, here
  // 20, keeps a man who has passed his quota in the choice.
  double w = 1.1 * line.real_life_scale * a1 - a2 - a3;
  w = std::max(w, 0.1 * a1);
  // An exhibition ignores the carries already made and weighs by the real-life total alone.
  if (line.exhibition) w = a1;

  // Soft workload limits that stack. The first grows with the game, 1 to 10 carries in the first
  // quarter and 1 to 40 in the fourth; a man over several limits is cut to a quarter for each.
  if (Exceeds(a3, 0, 10 * g.Quarter)) w *= 0.25;
  if (Exceeds(a3, 25, 15)) w *= 0.25;
  if (Exceeds(game.RushYards, 150, 50)) w *= 0.25;

  // Both rates must be above 0 before the division below. The comparison also needs at least 4
  // season games, and counts without fail from 6.
  if (All({r1 > 0, r2 > 0, Exceeds(season.GamesPlayed, 2, 3)})) {
    if (r2 / r1 > 1) w *= 0.5;
    if (r2 / r1 < 1) w *= 1.5;
  }

  // Holds the player near his real pace within the game. At 20 real carries a game the
  // second-quarter limit of the next line is 0.7 * 20 + 2 = 16, so the 17th carry halves his
  // weight.
  if (a3 > 1.3 * r1 + 2.5 * g.Quarter) w *= 0.5;
  if (g.Quarter <= 2 && a3 > 0.7 * r1 + g.Quarter) w *= 0.5;
  if (Exceeds(game.RushYards, 150, 100)) w *= 0.25;
  if (S().slots.PlayerFatigue2(p, Off()) > 0) w *= 0.3;

  const bool inside_call = run.inside;
  const bool outside_call = run.outside;
  const auto& style = bio.RunnerStyle;
  // A specialist is nearly shut out of the other kind of run, yet a factor of 0.001 leaves a
  // positive weight above 0. Any other style is left alone.
  if (style == "I") {
    if (outside_call) w *= 0.001;
    if (inside_call) w *= 1.5;
  } else if (style == "O") {
    if (inside_call) w *= 0.001;
    if (outside_call) w *= 1.5;
  }

  if (slot == 6) {
    if (S().settings.RulesLevel != "COLLEGE"sv) {
      w *= 0.25;
    } else if (a1 < 100) {
      w *= 0.05;
    }
  }

  const CodeKey role = at.role;
  if (role == "QB"_code) w *= 0.5;
  if (role == "WR"_code) {
    w *= 3.5;
    if (g.BallSpot < 15) w *= 0.01;
  }
  // A usage of 3 multiplies by 10, a usage of 1 by about 3.3, and a usage of 0 wipes out
  // everything gathered so far.
  w = w * bio.RushingUsage / 3.0 * 10.0;

  if (role == "QB"_code) {
    if (run.draw) w *= 1.5;
    if (run.pitch) w = 0;
  } else if (role == "WR"_code || role == "TE"_code) {
    // A weight of 0 stays 0 whatever the draw.
    if (run.barred_to_receivers) {
      w = 0;
    } else if (Open(w != 0, 1) && D(3) == 1) {
      w = 0;
    }
  } else if (role == "RB"_code) {
    // A running back keeps at least 1, even with no usage or no carries on record, so he can still
    // be drawn.
    w = std::max(w, 1.0);
  } else {
    // For any other role the whole computation is dropped and a token weight of 1 or 2 takes its
    // place.
    w = static_cast<double>(D(2));
  }
  return w;
}

// Picks the slot at which the running sum reaches the draw. Weights are worked out anew in each
// round because they contain draws themselves.
void ChooseCarrier(const OffenseSituation& sit, const Lineup& line) {
  const Slot& first = line.slot[1];
  const RunCalled run = RunCalledOf(sit);
  for (int round = 0; round <= kCarrierRedraws; ++round) {
    double weights[7] = {};
    double sum = 0;
    for (long slot = 1; slot <= 6; ++slot) {
      weights[slot] = CarrierWeight(line.slot[slot], slot, line, run);
      sum += weights[slot];
    }
    // The extra 1 leaves a gap that no slot covers: with a sum of 9 the draw goes to 10, and a 10
    // hits nobody. The round then ends with the slot 1 player if he is a back by his code, and
    // otherwise usually with a redraw.
    const double x = DrawOverWeights(1 + sum);
    double running = 0;
    for (long slot = 1; slot <= 6; ++slot) {
      running += weights[slot];
      if (running >= x) {
        S().play.BallCarrier = line.slot[slot].player;
        return;
      }
    }
    if (IsKeyIn(first.code, {"RB"_code, "RB-WR"_code, "QB-RB"_code})) break;
    if (!(D(100) < 100)) break;
  }
  // Reached after a miss, so a carrier is set on every path, if need be the man in slot 1.
  S().play.BallCarrier = first.player;
}

// Fits the play to the man picked: the type drawn first is only provisional, since a quarterback
// may turn it into a bootleg and a receiver turns it into an end around or reverse.
void RunPlay(const OffenseSituation& sit, const Lineup& line, const ProgramWeights& weights) {
  auto& call = S().call;
  const auto& g = S().game;
  ChooseRunKind(sit, weights);
  ChooseCarrier(sit, line);

  const Long carrier = S().play.BallCarrier;
  // The man in slot 6 counts as quarterback whatever his own code says; everyone else goes by his
  // code.
  const CodeKey code = carrier == line.slot[6].player ? "QB"_code : OffenceKey(carrier);
  if (code == "QB"_code) {
    if (D(3) == 1) call.OffensePlayType = QbBootlegCode;
  } else if (IsKeyIn(code, {"WR"_code, "TE"_code, "TE-WR"_code})) {
    call.OffensePlayType = EndAroundCode;
    if (D(10) == 1) call.OffensePlayType = ReverseCode;
    if (AtLeast(TrickPct(), 0, 100)) call.OffensePlayType = ReverseCode;
  }

  if (Open(g.YardsToGo <= 1 && IsInsideKind(call.OffensePlayType, sit), 1) && D(3) == 1) {
    call.OffensePlayType = OverTheTopCode;
  }
  if (All({call.OffensePlayType == CodeView(DrawCode), AtLeast(ShotgunPct(), 0, 100)}))
    SetMark(call.CoachOptionA, 'Y');
  // Comes last so that it overrides kind and carrier alike: this flag means a draw play kept by
  // the man in slot 6.
  if (call.SpecialPlayFlag == 2) {
    call.OffensePlayType = DrawCode;
    S().play.BallCarrier = OffensePlayerAt(6);
  }
}

// --- pass ---

void ShortRoute(long r) {
  // Expects a draw of 1 to 10. The odds are out 2, slant 2, flat 1, hitch 2 and cross 3 in ten;
  // inside the 10 the flat becomes another out.
  auto& route = S().call.PassModifier;
  if (r <= 2) {
    route = "OUT";
  } else if (r <= 4) {
    route = SlantRoute;
  } else if (r == 5) {
    route = S().game.BallSpot < 10 ? "OUT" : FlatRoute;
  } else if (r <= 7) {
    route = HitchRoute;
  } else {
    route = CrossRoute;
  }
}

void MediumRoute(long r) {
  // Of ten draws, out and straight get one each, slant and hitch two each. The cross takes the
  // remaining four, including 5, which no test above it names.
  auto& route = S().call.PassModifier;
  if (r == 1) {
    route = "OUT";
  } else if (r == 2) {
    route = StraightRoute;
  } else if (r <= 4) {
    route = SlantRoute;
  } else if (r == 6 || r == 7) {
    route = HitchRoute;
  } else {
    route = CrossRoute;
  }
}

void LongRoute(long r) {
  // Here 2, 9 and 10 fall through to the cross; the out gets one draw in ten, and slant, hitch and
  // straight two each.
  auto& route = S().call.PassModifier;
  if (r == 1) {
    route = "OUT";
  } else if (r == 3 || r == 4) {
    route = SlantRoute;
  } else if (r == 5 || r == 6) {
    route = HitchRoute;
  } else if (r == 7 || r == 8) {
    route = StraightRoute;
  } else {
    route = CrossRoute;
  }
}

// Replaces type and route together, so no route from an earlier choice survives. Code that assigns
// only the type keeps the earlier route on purpose or by need of the caller.
void SetPass(const char* type, const char* route) {
  S().call.OffensePlayType = type;
  S().call.PassModifier = route;
}

// The limit is 10 + D(3) yards: 10 or fewer never count, 12 count two times in three, and 13 or
// more always. The draw is taken on every down.
bool FourthAndLong() {
  const auto& g = S().game;
  return All({g.Down == 4, AtLeast(g.YardsToGo, 10, 3)});
}

// Works like the run split, over five ranges, and then corrects the result for the field. BallSpot
// shrinks toward the goal being attacked, which is why long passes and bombs from close in are cut
// back to medium hitches.
void ChoosePassKind(const ProgramWeights& weights) {
  auto& call = S().call;
  const auto& g = S().game;
  const long* cell = weights.cell;
  const long screen = cell[3], shorts = cell[4], medium = cell[5], longs = cell[6], bomb = cell[7];
  const double x = DrawOverWeights(screen + shorts + medium + longs + bomb);
  const long spot = g.BallSpot;

  if (x <= screen) {
    SetPass("SCREEN", "");
    // Gives up the screen near either goal: at 20 or less without fail, from 30 up to 91 not at
    // all, and from 96 up without fail.
    if (Any({Below(spot, 20, 10), Exceeds(spot, 90, 5)})) SetPass("MEDIUM", HitchRoute);
    if (FourthAndLong()) SetPass("LONG", HitchRoute);
  } else if (x <= screen + shorts) {
    call.OffensePlayType = "SHORT";
    ShortRoute(D(10));
    if (All({D(2) == 1, AtLeast(TrickPct(), 0, 100)})) call.PassModifier = ShovelRoute;
    if (FourthAndLong()) SetPass("LONG", HitchRoute);
  } else if (x <= screen + shorts + medium) {
    call.OffensePlayType = "MEDIUM";
    MediumRoute(D(10));
    if (All({Below(spot, 0, 20), D(10) == 1})) call.PassModifier = CornerFadeRoute;
    if (All({D(10) == 1, AtLeast(TrickPct(), 0, 100)})) call.OffensePlayType = TrickPlayCode;
    // Changes only the type, so the medium route just drawn stays; a trick play from the line
    // above is replaced too.
    if (FourthAndLong()) call.OffensePlayType = "LONG";
  } else if (x <= screen + shorts + medium + longs) {
    call.OffensePlayType = "LONG";
    LongRoute(D(10));
    if (AtLeast(TrickPct(), 0, 100)) call.OffensePlayType = FleaFlickerCode;
    if (spot < 20) SetPass("MEDIUM", HitchRoute);
  } else {
    SetPass("BOMB", PostRoute);
    if (D(2) == 1) call.PassModifier = FlyRoute;
    if (spot < 30) SetPass("MEDIUM", HitchRoute);
  }
}

// Changes routes, not depth, and leaves at once for a type other than the three named. Sideline
// routes save the clock for a team in a hurry, and the closing check undoes them for a team that
// is ahead.
void SidelineRoutes() {
  auto& call = S().call;
  const auto& g = S().game;
  const std::string& type = call.OffensePlayType;
  if (type != "SHORT"sv && type != "MEDIUM"sv && type != "LONG"sv) return;
  const long m = Margin();
  const long left = SecondsLeft();
  const long half = S().play.HalfClockLeft;
  const long spot = g.BallSpot;
  const long timeouts = g.TimeoutsLeft[Off()];
  auto& route = call.PassModifier;

  if (Open(m < 0 && left < 180, 1) && D(4) == 1) route = "OUT";
  if (All({m < 0, timeouts <= 0, Below(left, 30, 30)})) route = "OUT";
  if (Open(half < 120, 3) && All({D(3) == 1, Below(spot, 60, 20), D(2) == 1})) route = "OUT";
  // With 0 timeouts the check timeouts < D(3) is certain, with 1 it holds two times in three, with
  // 2 one in three, and with 3 never; D(2) then halves each chance.
  if (Open(spot < 60 && half < 120, 2) && All({Below(timeouts, 0, 3), D(2) == 1})) route = "OUT";
  if (Open(spot < 60 && timeouts <= 0 && half < 90, 1) && D(2) == 1) route = "OUT";
  if (Open(spot < 60 && timeouts <= 0 && half < 45, 1) && D(2) == 1) route = "OUT";

  // Must follow the rules above, because it also takes back an out they set: a leader would rather
  // keep the clock running. A fourth-quarter lead of 10 qualifies on 9 draws of 30, and little
  // time left qualifies by itself.
  if (All({route == "OUT"sv,
           Any({All({Exceeds(m, 0, 30), g.Quarter == 4}), All({m > 0, Below(left, 300, 300)})})})) {
    route = SlantRoute;
    if (D(2) == 1) route = HitchRoute;
  }
}

void EndOfHalfAndGamePasses() {
  auto& call = S().call;
  const auto& g = S().game;
  const long spot = g.BallSpot;
  if (g.Quarter == 2 && spot >= 31 && spot <= 59 && g.GameClock < 15) SetPass("BOMB", PostRoute);
  if (g.Quarter == 2 && g.GameClock < 10 && spot >= 21 && spot <= 49) {
    SetPass("LONG", SlantRoute);
    if (D(2) == 1) call.PassModifier = "OUT";
    if (Exceeds(spot, 25, 10)) SetPass("BOMB", PostRoute);
  }
  // Behind by more than a field goal with seconds left, only a touchdown helps. Half of these
  // calls stay a long out; the rest divide evenly between a fly and a post bomb.
  if (SecondsLeft() < 10 && Margin() < -3 && spot > 30) {
    SetPass("LONG", "OUT");
    if (D(2) == 1) {
      SetPass("BOMB", FlyRoute);
      if (D(2) == 1) call.PassModifier = PostRoute;
    }
  }
}

// Corrects depth for down, distance, score and clock. Later blocks see what earlier ones chose,
// and the desperate cases stand last so that nothing here softens them.
void AdjustDepth() {
  auto& call = S().call;
  const auto& g = S().game;
  const long m = Margin();
  const long left = SecondsLeft();
  const long spot = g.BallSpot;
  const bool no_timeouts = !OffenceHasTimeouts();

  if (All({call.OffensePlayType == "LONG"sv,
           Any({D(10) == 1, All({Below(g.YardsToGo, 0, 7), D(3) == 1, g.Quarter < 4})})})) {
    if (D(100) <= 15) {
      call.OffensePlayType = "SHORT";
      ShortRoute(D(10));
    }
    if (m < 0 && no_timeouts && left < 120) call.PassModifier = "OUT";
  }

  // A reference, not a copy: it follows the assignments in this function, so a LONG just shortened
  // to SHORT can still be raised to MEDIUM by the next check.
  const std::string& type = call.OffensePlayType;
  // Down times distance measures the need: third and 7 gives 21 and qualifies, second and 10 gives
  // 20 and does not.
  if (Open((type == "SCREEN"sv || type == "SHORT"sv) && g.Down * g.YardsToGo >= 21, 1) && D(2) == 1) {
    call.OffensePlayType = "MEDIUM";
    MediumRoute(D(10));
  }
  // On later downs a deep throw is shortened half the time when 10 yards or fewer are needed; at
  // 11 yards the limit 9 + D(2) holds on only one of its two draws.
  if (Open((type == "LONG"sv || type == "BOMB"sv) && g.Down >= 3, 2) &&
      All({D(2) == 1, AtMost(g.YardsToGo, 9, 2)})) {
    call.OffensePlayType = "MEDIUM";
    MediumRoute(D(10));
  }

  if (D(4) == 1) {
    const long abs_margin = std::labs(m);
    // Every alternative is evaluated even after one has held, so the draws inside the list are
    // made each time this block is entered.
    const bool go_long = Any({All({m < -14, Exceeds(abs_margin, 0, 30), Below(left, 0, 480)}),
                              All({m < -7, Below(left, 0, 200)}), m < 0 && left < 60 && spot > 60,
                              g.Down >= 3 && g.YardsToGo > 13 && g.Quarter < 4,
                              m < -7 && g.YardsToGo > 15 && g.Down > 2 && g.Quarter > 2,
                              All({g.Down >= 3, Exceeds(g.YardsToGo, 15, 5), m > 0}),
                              spot < 90 && g.YardsToGo > 15 && g.Down > 2 && m < 9});
    if (go_long && spot >= 20) {
      call.OffensePlayType = "LONG";
      const long r = D(10);
      if (r == 1) {
        call.PassModifier = SlantRoute;
      } else if (r == 2) {
        call.PassModifier = CrossRoute;
      } else if (r <= 4) {
        call.PassModifier = HitchRoute;
      } else {
        call.PassModifier = "OUT";
      }
    }
  }

  const long abs_margin = std::labs(m);
  // Protects a lead with short throws, more often as time runs down: with 60 seconds left, left <
  // D(240) holds on 180 draws of 240.
  if (Any({All({D(3) == 1, m > 14, Exceeds(abs_margin, 0, 30), Below(left, 0, 240)}),
           All({D(3) == 1, m > 7, Below(left, 0, 120)})})) {
    call.OffensePlayType = "SHORT";
    const long r = D(10);
    if (r <= 2) {
      call.PassModifier = SlantRoute;
    } else if (r <= 4) {
      call.PassModifier = CrossRoute;
    } else if (r <= 7) {
      call.PassModifier = HitchRoute;
    } else {
      call.PassModifier = FlatRoute;
    }
  }

  if (m < 0 && left < 60 && no_timeouts && spot > 50) call.OffensePlayType = "LONG";
  if (m < 0 && left < 30 && spot > 40) {
    SetPass("BOMB", FlyRoute);
    if (D(2) == 1) call.PassModifier = PostRoute;
  }
}

// The depth of the pass called as the target weights read it, the same for every slot.
enum class PassDepth { Screen, Short, Long, Bomb, Other };

// Whatever is not one of the four named types counts as Other, which takes in medium, trick, flea
// flicker and halfback passes.
PassDepth PassDepthOf(const std::string& type) {
  if (type == "SCREEN"sv) return PassDepth::Screen;
  if (type == "SHORT"sv) return PassDepth::Short;
  if (type == "LONG"sv) return PassDepth::Long;
  if (type == "BOMB"sv) return PassDepth::Bomb;
  return PassDepth::Other;
}

double TargetWeight(const Slot& at, Long passer, const Lineup& line, PassDepth depth) {
  const auto& g = S().game;
  const Long p = at.player;
  const auto& bio = *at.bio;
  const auto& real = *at.real;
  const auto& season = *at.season;
  const auto& game = *at.game;
  // The 1 added to the games avoids a division by zero and lowers the rate slightly. Yards per
  // catch fall back to 7 for a man without real catches.
  const double R1 = real.Receptions, R2 = season.Receptions, R3 = game.Receptions;
  const double r1 = R1 / (1.0 + real.GamesPlayed);
  const double c = R1 > 0 ? real.ReceivingYards / R1 : 7.0;
  const Byte tired = S().slots.PlayerFatigue1(p, Off());
  const CodeKey role = at.role;
  const long year = line.year;

  // Catches still owed, as with carries: 60 real at a scale of 1, less 20 this season and 3 today,
  // leaves 37, with a floor of 6.
  double w = line.real_life_scale * R1 - R2 - R3;
  w = std::max(w, 0.1 * R1);
  if (line.exhibition) w = R1;

  // The fatigue steps multiply, so a level of 2 leaves 0.0025 of the weight. For a man with more
  // than one real catch the block further down replaces this with a flat weight.
  if (tired >= 1) w *= 0.05;
  if (tired >= 2) w *= 0.05;
  if (tired >= 3) w *= 0.05;

  if (bio.OffensePlatoonPositions[1] == 0) w *= 2;
  if (bio.OffensePlatoonPositions[3] == 0) w *= 2;
  if (Exceeds(R1, 100, 50)) w *= 1.5;

  if (R3 > r1) w *= 0.25;
  if (R3 > 0.5 * r1 && g.Quarter <= 2) w *= 0.25;
  if (R3 > 0.75 * r1 && g.Quarter == 3) w *= 0.25;

  if (role == "RB"_code && year > 1956) w *= 0.4;
  if (w < 0) w = 0;
  w = w * bio.ReceivingUsage / 3.0;

  if (R1 > 1) {
    if (tired > 0) w = 1;
    // His catches of this game are held against base + D(5), the base set by his real-life catches.
    long base = 4;
    // Tries the limits from the top, with a fresh draw each time. A man with 100 real catches
    // cannot pass the first and passes the second on 9 draws of 30, which gives a base of 10.
    if (Exceeds(R1, 120, 30)) {
      base = 12;
    } else if (Exceeds(R1, 90, 30)) {
      base = 10;
    } else if (Exceeds(R1, 60, 30)) {
      base = 6;
    } else if (AtMost(R1, 0, 20)) {
      base = 2;
    }
    if (Exceeds(R3, base, 5)) w = 1;
    if (!line.exhibition) {
      if (R2 > R1) w = 1;
      const bool enough_games = Exceeds(S().slots.TeamGamesPlayed[Off()], 3, 5);
      // A real-life season without games leaves nothing to compare against.
      if (real.GamesPlayed > 0 && enough_games &&
          (R2 + R3) / (1.0 + season.GamesPlayed) > R1 / real.GamesPlayed) {
        w *= 0.1;
      }
    }
    // Restores a floor of 1 before the depth factors, so a man with more than one real catch stays
    // in the choice. One with fewer has no such floor and may end at 0.
    if (w < 1) w = 1;
  }

  if (depth == PassDepth::Screen) {
    if (role != "RB"_code) {
      w *= 0.25;
      if (Exceeds(c, 10, 10)) w *= 0.1;
    }
  } else if (depth == PassDepth::Short) {
    if (Exceeds(c, 10, 10)) {
      w *= 0.5;
    } else if (Below(c, 3, 6)) {
      w *= 0.5;
    }
  } else if (depth == PassDepth::Long || depth == PassDepth::Bomb) {
    // Favours deep receivers: below 9 yards a catch for a long pass, or 10 for a bomb, little
    // weight is left, while 13 or less is settled by draws and 15 triples it for certain.
    const bool bomb = depth == PassDepth::Bomb;
    if (c < (bomb ? 10 : 9)) {
      w *= 0.05;
    } else if (Below(c, 9, 4)) {
      w *= 0.5;
    } else if (Exceeds(c, 9, 4)) {
      w *= 3;
    }
    if (role == "RB"_code) w *= bomb ? 0.5 : 0.75;
  } else {
    if (Below(c, 7, 5)) w *= 0.25;
    if (role == "RB"_code) w *= 0.75;
  }

  // A weight of 0 adds nothing to the running sum, so the thrower cannot be the slot that reaches
  // the draw.
  if (p == passer) w = 0;
  return w;
}

void ChooseThrowerAndTarget(const Lineup& line) {
  auto& call = S().call;
  const auto& g = S().game;
  const long year = line.year;

  // The man in slot 6 throws unless one of the others takes over.
  S().play.Passer = line.slot[6].player;
  for (long slot = 1; slot <= 5; ++slot) {
    const Long p = line.slot[slot].player;
    const double passes = line.slot[slot].real->PassAttempts;
    const bool can_throw = S().slots.PlayerFatigue3(p, Off()) == 0 && passes > 1 && year > 1940;
    // The first man in slots 1 to 5 to pass this check throws a halfback pass. With 31 real
    // attempts his chance is 1/3 times 30/100, or one in ten. The break ends the draws for the
    // slots after him.
    if (Open(can_throw, 2) && All({D(3) == 1, Exceeds(passes, 0, 100)})) {
      S().play.Passer = p;
      call.OffensePlayType = HalfbackPassCode;
      break;
    }
  }

  // Read only after the halfback check, since that may have changed the type; a halfback pass is
  // weighed as Other.
  const PassDepth depth = PassDepthOf(call.OffensePlayType);
  double weights[6] = {};
  double sum = 0;
  for (long slot = 1; slot <= 5; ++slot) {
    weights[slot] = TargetWeight(line.slot[slot], S().play.Passer, line, depth);
    sum += weights[slot];
  }
  // Weights adding up to less than 1 are still drawn over 1. Then no slot reaches the draw and the
  // search below finds the target.
  const double x = DrawOverWeights(std::max(sum, 1.0));
  double running = 0;
  bool found = false;
  for (long slot = 1; slot <= 5 && !found; ++slot) {
    running += weights[slot];
    if (running >= x) {
      S().play.BallCarrier = line.slot[slot].player;
      found = true;
    }
  }
  // Tries random places until one is accepted. Nine real catches pass at once, while a man with
  // none passes the first test on one draw in ten; the 1 in 100 chance lets anyone through in the
  // end.
  while (!found) {
    const Slot& at = line.slot[D(5)];
    const Long p = at.player;
    const bool taken =
        Any({AtLeast(at.real->Receptions, -1, 10), D(100) == 1, All({year < 1949, D(10) == 1})});
    // The thrower of a halfback pass is never his own target; an empty place is no thrower,
    // so a lineup without players still ends the search.
    const Long passer = S().play.Passer;
    if (taken && (p != passer || passer == 0)) {
      S().play.BallCarrier = p;
      found = true;
    }
  }

  // The base of 1 makes this a point stricter than the other percentage checks: 30 holds on 29
  // draws of 100.
  if (AtLeast(ShotgunPct(), 1, 100)) SetMark(call.CoachOptionA, 'Y');
  // Held for short yardage: 1 yard to go passes the distance check three times in four, 3 yards
  // once in four, and 4 or more not at all.
  if (All({Below(g.YardsToGo, 0, 4), AtLeast(FakeHandoffPct(), 0, 100)})) SetMark(call.CoachOptionC, 'Y');
  if (All({Below(g.YardsToGo, 0, 3), D(10) == 1})) SetMark(call.CoachOptionC, 'Y');
  // Stands after the lines that set it, because the fake handoff is dropped once option A or a
  // flea flicker is in force.
  if (IsMark(call.CoachOptionA, 'Y') || call.OffensePlayType == CodeView(FleaFlickerCode))
    SetMark(call.CoachOptionC, 'N');
}

// --- options for every play ---

bool IsCoachRun(const std::string& type) {
  // FinishCall takes any type missing from this list for a pass, so a new run code has to be added
  // here as well.
  static constexpr std::string_view kRuns[] = {
      DrawCode,          DelayedDrawCode,   DiveCode,       "TRAP",        "OFFTACKLE",   "SWEEP",
      "PITCH",           StretchCode,       OverTheTopCode, QbBootlegCode, EndAroundCode, ReverseCode,
      DoubleReverseCode, DirectSnapPlayCode};
  return std::any_of(std::begin(kRuns), std::end(kRuns), [&](std::string_view run) { return type == run; });
}

// Settles the marks for run and pass alike. Many lines cancel what an earlier one set, so a mark
// holds only as its last writer leaves it.
void FinishCall(const OffenseSituation& sit) {
  LeagueState& s = S();
  auto& call = s.call;
  auto& g = s.game;
  auto& play = s.play;
  const long m = Margin();
  const long left = SecondsLeft();
  const long half = play.HalfClockLeft;
  const Long off = Off();

  if (AtLeast(MotionPct(), 0, 100)) SetMark(call.CoachOptionB, 'Y');
  if (IsMark(call.CoachOptionA, 'Y')) SetMark(play.LineupChanged, 'Y');
  if (m > 0 && left < 120) SetMark(call.CoachOptionA, 'N');
  if (g.Quarter == 4 && m > 13) SetMark(call.CoachOptionA, 'N');
  if (g.Quarter == 4 && g.GameClock < 500 && m > 8) SetMark(call.CoachOptionA, 'N');

  if (m <= 0) {
    if (half < 120 && OffenceHasTimeouts()) SetMark(play.TimeoutCalled[off], 'Y');
    if (half < 180) SetMark(play.KeepFormationFlag, 'Y');
  }
  if (half < 110 && g.BallSpot < 80 && OffenceHasTimeouts()) SetMark(play.TimeoutCalled[off], 'Y');
  SetMark(play.CloseGameFlag, 'N');

  // PlayKind 1 is a run and 2 a pass. A run with the lead in the last minute becomes a kneel-down
  // when the defence cannot stop the clock.
  if (IsCoachRun(call.OffensePlayType)) {
    g.PlayKind = 1;
    if (left < 60 && m > 0 && !DefenceHasTimeouts()) {
      call.OffensePlayType = QbKneelCode;
      S().play.BallCarrier = OffensePlayerAt(6);
    }
  } else {
    g.PlayKind = 2;
  }

  if (All({Below(left, 60, 60), m < 0})) {
    const std::string& type = call.OffensePlayType;
    if (type == "LONG"sv || type == "BOMB"sv || type == "HAILMARY"sv) {
      SetMark(call.NoDumpOffOption, 'Y');
      if (left < 60) SetMark(call.NoScramble, 'Y');
    }
    if (All({type == "MEDIUM"sv, g.BallSpot > 20, D(2) == 1, left < 60})) {
      SetMark(call.NoDumpOffOption, 'Y');
      if (D(2) == 1) SetMark(call.NoScramble, 'Y');
    }
  }

  const bool pass = g.PlayKind == 2;
  // Either situation sends the throw to the sideline two times in three; when both apply, the
  // chance is 8 in 9.
  if (Any({Open(pass && half < 150 && g.BallSpot < 80, 1) && D(3) < 3,
           Open(pass && left < 240 && m <= 0, 1) && D(3) < 3})) {
    call.PassModifier = "OUT";
    SetMark(S().play.HeadOutOfBoundsOption, 'Y');
  }

  if (All({Below(left, 120, 120), m > 0})) {
    SetMark(call.StayInBoundsOption, call.OffensePlayType == CodeView(QbKneelCode) ? 'N' : 'Y');
  }
  if (m <= 0 && left < 120 && OffenceHasTimeouts()) SetMark(play.TimeoutCalled[off], 'Y');

  // The first play of a drive has no formation to keep, so this takes back the mark set above for
  // a trailing or tied team.
  if (play.DrivePlays == 0) SetMark(play.KeepFormationFlag, 'N');
  // An invalid platoon is repaired before the comparison, so that a repair which changes the
  // platoon counts as a lineup change.
  if (g.OffPlatoon < 1 || g.OffPlatoon > 7) g.OffPlatoon = 1;
  if (g.OffPlatoon != sit.entry_platoon) SetMark(play.LineupChanged, 'Y');
  if (IsMark(play.PrevPlayStoppage, 'Y')) SetMark(play.KeepFormationFlag, 'N');
  if (S().play.BallCarrier == 0) S().play.BallCarrier = OffensePlayerAt(1);
  // Must follow every line that asks for a timeout: only a coach of type C keeps the request.
  if (!IsMark(g.CoachTypes[off], 'C')) SetMark(play.TimeoutCalled[off], 'N');

  // An option set to 0 percent stays off whatever earlier steps marked.
  if (MotionPct() == 0) SetMark(call.CoachOptionB, 'N');
  if (ShotgunPct() == 0) SetMark(call.CoachOptionA, 'N');
  if (call.SpecialPlayFlag == 1) SetMark(call.CoachOptionA, 'N');
  SetMark(call.CoachOptionD, 'N');
  {
    const std::string& type = call.OffensePlayType;
    const bool counter_run =
        type == "TRAP"sv || type == "OFFTACKLE"sv || type == "SWEEP"sv || type == "PITCH"sv;
    if (All({counter_run, Exceeds(CounterPct(), 0, 100)})) SetMark(call.CoachOptionD, 'Y');
  }

  // Runs out the first half from deep in its own end when the defence has no timeouts, replacing
  // whatever was called and clearing the marks that do not suit a kneel-down.
  if (g.Quarter == 2 && g.GameClock < 20 && g.BallSpot > 70 && g.Down < 4 && !DefenceHasTimeouts()) {
    g.PlayKind = 1;
    S().play.BallCarrier = OffensePlayerAt(6);
    call.OffensePlayType = QbKneelCode;
    SetMark(S().play.HeadOutOfBoundsOption, 'N');
    SetMark(call.StayInBoundsOption, 'N');
    SetMark(call.CoachOptionA, 'N');
    SetMark(call.CoachOptionB, 'N');
  }

  // Comes after the kneel-down and so overrides it: in the last 4 seconds of the second quarter
  // with the ball beyond 40, the throw stands.
  if ((g.Quarter == 4 && m < 0 && g.GameClock < 10 && g.BallSpot > 40) ||
      (g.Quarter == 2 && g.GameClock < 5 && g.BallSpot > 40)) {
    // A run turned into a throw needs its thrower (the one left from an earlier snap may no
    // longer be on the field), and a quarterback who was to carry cannot throw to himself.
    if (g.PlayKind != 2) S().play.Passer = OffensePlayerAt(6);
    if (S().play.BallCarrier == S().play.Passer) S().play.BallCarrier = OffensePlayerAt(1);
    call.OffensePlayType = "HAILMARY";
    g.PlayKind = 2;
  }

  // Clears the flag before it is tested, so a special play cancelled here does not mark the lineup
  // as changed by itself.
  if (call.RbWide[1] == 1 || call.RbWide[2] == 1) call.SpecialPlayFlag = 0;
  if (call.SpecialPlayFlag != 0) SetMark(play.LineupChanged, 'Y');
}

}  // namespace

namespace {

double RunShareOf(const OffenseSituation& sit, const Lineup& line, const ProgramWeights& weights) {
  const auto& g = S().game;
  const CoachRecord& coach = Coach();
  const long m = sit.margin;
  double wr = 0, wp = 0;
  for (long e = 0; e <= 2; ++e) wr += weights.cell[e];
  for (long e = 3; e <= 7; ++e) wp += weights.cell[e];
  // An empty program would divide by zero, so it is treated as 45 run to 55 pass.
  if (wr + wp < 1) {
    wr = 45;
    wp = 55;
  }
  // Rounds to a whole percent: run weights of 50 out of 120 give 41.67, which becomes 42.
  double p = static_cast<double>(Int(100.0 * wr / (wr + wp) + 0.5));

  const long year = line.year;
  const long spot = g.BallSpot;
  p *= 0.985;
  if (AtMost(spot, 0, 7)) p *= 1.08;
  if (All({AtMost(year, 1965, 20), AtMost(spot, 0, 9)})) p *= 0.8;

  // Earlier eras mostly run more; from 1987 on no factor applies.
  if (year <= 1929) {
    p *= 0.98;
    if (Below(spot, 0, 10)) p *= 1.8;
  } else if (year <= 1939) {
    p *= 1.35;
  } else if (year <= 1949) {
    p *= 1.22;
  } else if (year <= 1959) {
    p *= 1.18;
  } else if (year <= 1970) {
    p *= 1.11;
  } else if (year <= 1980) {
    p *= 1.05;
  } else if (year <= 1986) {
    p *= 1.03;
  }

  // The order counts: codes 7 to 12 replace the share and so discard the usage factors before
  // them, while the down and distance factors below still scale the result.
  UsageOfLineup(p, line);
  ApplyRunShareCode(coach.OffenseScoreTimeTable(sit.time_class, sit.score_class, 1), p);
  AgainstHumanDefence(p);

  // Third and 8 meets both lines for certain and keeps 0.64 of the share; at 5 yards the first is
  // a matter of the draw and the second cannot hold.
  if (All({g.Down >= 3, AtLeast(g.YardsToGo, 3, 3)})) p *= 0.8;
  if (All({g.Down >= 3, AtLeast(g.YardsToGo, 5, 3)})) p *= 0.8;
  if (g.Down <= 2 && g.YardsToGo >= 11) p *= 0.8;

  const auto& qb_real = *line.slot[6].real;
  // A quarterback with few real attempts is spared from throwing. With 10 attempts the first
  // factor is certain and the second holds on 20 draws of 30, together 1.875.
  if (All({Below(qb_real.PassAttempts, 30, 30), qb_real.GamesPlayed > 2})) p *= 1.25;
  if (All({Below(qb_real.PassAttempts, 0, 30), qb_real.GamesPlayed > 2})) p *= 1.5;
  if (g.YardsToGo <= 1) p *= 1.05;

  if (Exceeds(year, 1940, 10)) {
    // Third and 9 gives 27 and halves the share; fourth and 10 gives 40 and quarters it.
    const long stretch = g.YardsToGo * g.Down;
    if (stretch >= 27) p *= 0.5;
    if (stretch >= 37) p *= 0.5;
    if (g.Quarter == 2 && g.GameClock < 120 && spot >= 11 && spot <= 59) p -= 20;
    if (SecondsLeft() < 60 && m == 0 && spot >= 26 && spot <= 49) p -= 40;
  }

  if (AtLeast(spot, 95, 5)) p += 5;
  if (g.Quarter == 3 && m >= 20) p *= 1.5;
  if (g.Quarter == 4 && m >= 14) p *= 1.3;
  if (SecondsLeft() < 400 && m > 14) p *= 1.3;

  FixedRunShares(p);
  // The subtractions above can push the share below 0 and the factors past 100, so it is brought
  // back into range. The cut for the special play comes afterwards and turns even a certain run
  // into 25.
  p = std::clamp(p, 0.0, 100.0);
  if (S().call.SpecialPlayFlag == 2) p *= 0.25;
  return p;
}

}  // namespace

// Takes the same random draws as a real choice, so asking for the share moves the generator on and
// two calls may differ.
double RunShare(const OffenseSituation& sit) {
  return RunShareOf(sit, Lineup(), ProgramWeights(sit));
}

void SelectOffensivePlay(const OffenseSituation& sit) {
  const Lineup line;
  const ProgramWeights weights(sit);
  const double p = RunShareOf(sit, line, weights);
  // A share of 0 never runs and 100 always does. The draw is whole, so 42.9 acts like 42.
  if (D(100) <= p) {
    RunPlay(sit, line, weights);
  } else {
    ChoosePassKind(weights);
    SidelineRoutes();
    EndOfHalfAndGamePasses();
    AdjustDepth();
    // Goes last because the target weights depend on the final depth of the pass.
    ChooseThrowerAndTarget(line);
  }
  FinishCall(sit);
}

}  // namespace zentor::coaching
