#include "coach/defense_coach.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>

#include "coach/offense_coach.h"
#include "coach/play_call.h"
#include "engine/code_view.h"
#include "game/game_screen_services.h"
#include "model/arith.h"
#include "model/league_state.h"
#include "model/position_codes.h"
#include "model/random.h"

namespace zentor {

using namespace std::string_view_literals;
namespace {

using coaching::All;
using coaching::Any;
using coaching::AtLeast;
using coaching::AtMost;
using coaching::Below;
using coaching::CanExceed;
using coaching::D;
using coaching::Exceeds;
using coaching::Open;

LeagueState& S() {
  return State();
}
Long Off() {
  return S().game.OffenseTeam;
}
Long Def() {
  return S().game.DefenseTeam;
}
long SecondsLeft() {
  return S().play.SecondsLeftInGame;
}

// The cells of the defence's program for this snap's situation.
struct Situation {
  long d = 0, y = 0, z = 0, s = 0, t = 0;
  long margin = 0;         // m: defence's score minus the offence's
  Long entry_platoon = 0;  // DefPlatoon when the call began
  double q = 0;            // the offence's pass share of this game
  double n = 0;            // its plays of this game, plus 4
  long options[9] = {};    // the cell's option percentages 1..8, read many times a call
  long calls[7] = {};      // the cell's call weights 0..4 and platoon code 6
  // The offence's slots: its lineup does not change while the defence calls.
  const coaching::OffenceSlots* offence = nullptr;
};

const CoachRecord& Coach() {
  return S().slots.CoachRec[Def()];
}
long OptionPct(const Situation& sit, long table) {
  return sit.options[table];
}
constexpr long kManCoverage = 1, kBlitz1 = 2, kBlitz2 = 3, kBlitz3 = 4, kLineSlants = 5, kVaryDepth = 6,
               kKeyRunners = 7, kDoubleReceivers = 8;

// --- the alignment ---
// The alignment and the coverage depth change many times in a call, so they are kept as numbers
// while the call is made; their codes are written to the play call once, at its end.
enum class Align { Basic, BasicKey, BasicDouble, Run, RunVariant, Pass, Prevent, GoalLine };
constexpr std::string_view kAlignCodes[] = {BasicDefenseCode,
                                            BasicKeyDefenseCode,
                                            BasicDoubleDefenseCode,
                                            RunDefenseCode,
                                            RunDefenseVariantCode,
                                            PassDefenseCode,
                                            "PREVENT",
                                            "GOALLINE"};
enum class Depth { Normal, Short, Deep, Tight, VeryDeep };
constexpr std::string_view kDepthCodes[] = {"NORMAL", "SHORT", "DEEP", TightCoverageCode,
                                            VeryDeepCoverageCode};

struct CallInProgress {
  Align alignment = Align::Basic;
  Depth depth = Depth::Normal;
};
CallInProgress g_call;

bool Is(Align a) {
  return g_call.alignment == a;
}
bool IsRun() {
  return Is(Align::Run);
}
bool IsPass() {
  return Is(Align::Pass);
}
bool IsPrevent() {
  return Is(Align::Prevent);
}
bool IsGoalLine() {
  return Is(Align::GoalLine);
}
void SetAlignment(Align a) {
  g_call.alignment = a;
}
void Basic() {
  SetAlignment(Align::Basic);
}
void Run() {
  SetAlignment(Align::Run);
}
void Pass() {
  SetAlignment(Align::Pass);
}

Long& Platoon() {
  return S().game.DefPlatoon;
}

double YardsPerCarry(const PlayerStatsRecord& st) {
  return st.RushAttempts > 0 ? static_cast<double>(st.RushYards) / st.RushAttempts : 0.0;
}

bool ListedBack(CodeKey code) {
  return IsKeyIn(code, {"RB"_code, "QB-RB"_code, "RB-WR"_code});
}

// A backfield with this many running backs left behind the line.
long BacksInBackfield() {
  const auto& call = S().call;
  return S().play.FormationRBCount - call.RbWide[1] - call.RbWide[2];
}

void SetUp(Situation& sit) {
  LeagueState& s = S();
  const auto& g = s.game;
  long receivers = 0;
  sit.offence = &coaching::CurrentOffenceSlots();
  const coaching::OffenceSlots& slots = *sit.offence;
  for (long k = 1; k <= 5; ++k) {
    const CodeKey code = slots.slot[k].code;
    if (code == "WR"_code || code == "TE-WR"_code) ++receivers;
  }
  s.play.FormationWRCount = receivers;
  s.play.SecondsLeftInGame = g.Quarter < 4 ? 901 : g.GameClock;
  s.play.HalfClockLeft = g.Quarter == 2 ? g.GameClock : 901;
  s.play.ScoreDifference = g.Score[Def()] - g.Score[Off()];
  sit.margin = s.play.ScoreDifference;
  sit.entry_platoon = g.DefPlatoon;
  sit.d = coaching::DownClass(g.Down);
  sit.y = coaching::DistanceClass(g.YardsToGo);
  sit.z = coaching::FieldZone(g.BallSpot);
  sit.s = coaching::ScoreClass(-sit.margin, 8);
  sit.t = g.Quarter > 4 ? 0 : coaching::TimeClass(g.Quarter, g.GameClock);
  // The classes are read into locals: a table read outside its bounds may write anywhere as far
  // as the compiler knows, and would have them read again for every cell.
  const long d = sit.d, y = sit.y, z = sit.z;
  const CoachRecord& coach = Coach();
  for (long table = 1; table <= 8; ++table) sit.options[table] = coach.DefenseOptionTables(d, y, z, table);
  for (long entry : {0, 1, 2, 3, 4, 6}) sit.calls[entry] = coach.DefenseSituationTable(d, y, z, entry);

  const auto& misc = s.slots.TeamMiscRec[Off()];
  const double passes = misc.PassPlayTally[3];
  const double runs = misc.RunPlayTally[3];
  sit.n = 4 + passes + runs;
  sit.q = (2 + passes) / sit.n;
}

void PlatoonFromCode(long code) {
  Long& platoon = Platoon();
  if (code >= 0 && code <= 6) {
    platoon = code + 1;
  } else if (code == 7) {
    platoon = 2 + D(2);
  } else if (code == 8) {
    platoon = 2 + D(3);
  } else if (code == 9) {
    platoon = 3 + D(2);
  } else if (code == 10) {
    platoon = 5 + D(2);
  } else if (code >= 11 && code <= 14) {
    static const Long kPairs[] = {3, 4, 6, 7};
    platoon = 1;
    if (D(2) == 1) platoon = kPairs[code - 11];
  } else {
    platoon = 1;
  }
}

void PlatoonOverride(long code) {
  Long& platoon = Platoon();
  if (code >= 1 && code <= 7) {
    platoon = code;
  } else if (code == 8 || code == 10) {
    platoon = 3;
    if (D(2) == 1) platoon = 4;
  } else if (code == 9) {
    platoon = 3;
    if (D(3) == 1) {
      platoon = 4;
      if (D(3) == 1) platoon = 5;
    }
  } else if (code == 11) {
    platoon = 5 + D(2);
  } else if (code >= 12 && code <= 15) {
    static const Long kPairs[] = {3, 4, 6, 7};
    platoon = 1;
    if (D(2) == 1) platoon = kPairs[code - 12];
  }
}

void ChoosePlatoon(const Situation& sit) {
  LeagueState& s = S();
  const auto& g = s.game;
  Long& platoon = Platoon();
  const long year = s.slots.TeamRec[Def()].BaseYear;

  PlatoonFromCode(sit.calls[6]);

  if (year > 1972) {
    if (sit.n > 10 && sit.q > 0.85 && platoon < 3) platoon = 3;
    if (sit.n > 10 && sit.q < 0.15 && platoon < 6) platoon = 6;
    if (sit.n > 30 && sit.q < 0.25 && platoon < 6) platoon = 6;
  }

  const bool old = year < 1972;
  switch (s.play.FormationWRCount) {
    case 0:
      if (platoon >= 3 && platoon <= 5) platoon = 1;
      if (Open(old, 2) && All({Below(g.YardsToGo, 7, 10), D(2) == 1})) platoon = 6;
      break;
    case 1:
      if (Any({platoon == 3, platoon == 4, Open(platoon == 5, 1) && D(2) == 1})) platoon = 1;
      if (Open(old, 2) && All({Below(g.YardsToGo, 5, 10), D(2) == 1})) platoon = 6;
      break;
    case 3:
      if (platoon > 5) platoon = 1;
      if (Open(old, 2) && All({Exceeds(g.YardsToGo, 3, 10), D(2) == 1})) platoon = 3;
      if (Open(old, 2) && All({Exceeds(g.YardsToGo, 7, 10), D(2) == 1})) platoon = 3;
      break;
    case 4:
    case 5:
      if (platoon > 5) platoon = 3;
      if (D(2) == 1) platoon = 3;
      if (Open(old, 2) && All({Exceeds(g.YardsToGo, 3, 10), D(7) < 7})) platoon = 2 + D(3);
      break;
    default:
      break;
  }

  if (g.Quarter == 4 && g.GameClock < 150 && sit.margin > 7 && g.BallSpot > 10 && platoon > 5 &&
      year > 1972) {
    platoon = 3;
  }
  if (IsMark(s.play.KeepFormationFlag, 'Y')) platoon = sit.entry_platoon;
  if (platoon != sit.entry_platoon) SetMark(s.play.LineupChanged, 'Y');
}

// The five call weights of the cell after the score-time adjustment.
struct CallWeights {
  double basic = 0, run = 0, pass = 0, prevent = 0, goal_line = 0;
};

CallWeights AdjustedWeights(const Situation& sit) {
  const CoachRecord& coach = Coach();
  CallWeights w;
  w.basic = sit.calls[0];
  w.run = sit.calls[1];
  w.pass = sit.calls[2];
  w.prevent = sit.calls[3];
  w.goal_line = sit.calls[4];

  PlatoonOverride(coach.DefenseScoreTimeTable(sit.t, sit.s, 0));

  const double t = w.basic + w.run + w.pass + w.prevent + w.goal_line;
  const long code = coach.DefenseScoreTimeTable(sit.t, sit.s, 1);
  if (code >= 1 && code <= 3) {
    w.run += 0.11 * code * t;
  } else if (code >= 4 && code <= 6) {
    w.pass += 0.11 * (code - 3) * t;
  } else if (code == 7) {
    w.basic = w.pass = w.prevent = 0;
    w.run += 1;
  } else if (code == 8 || code == 9) {
    const double f = code == 8 ? 0.9 : 0.8;
    w.run += (t / f) * (t + w.run) / (w.run + 1);
  } else if (code == 10) {
    w.basic = w.run = 0;
    w.pass += 1;
  } else if (code == 11 || code == 12) {
    const double f = code == 11 ? 0.9 : 0.8;
    w.pass += (t / f) * (t + w.pass) / (w.pass + 1);
  }
  w.run = std::min(w.run, 300.0);
  w.pass = std::min(w.pass, 300.0);
  return w;
}

void KeyedOrDoubledBasic(const Situation& sit) {
  const auto& g = S().game;
  const long m = sit.margin;
  const long by_d3 = D(3);
  if (by_d3 == 1) SetAlignment(Align::BasicDouble);
  if (by_d3 == 2) SetAlignment(Align::BasicKey);
  if (Exceeds(OptionPct(sit, kKeyRunners), 0, 100)) SetAlignment(Align::BasicKey);
  if (Exceeds(OptionPct(sit, kDoubleReceivers), 0, 100)) SetAlignment(Align::BasicDouble);
  if (Is(Align::BasicDouble) && m < 0 && SecondsLeft() < 240) Basic();
  if (Is(Align::BasicKey)) {
    const bool long_yardage = (g.Down >= 3 && g.YardsToGo >= 7) || (g.Down == 2 && g.YardsToGo >= 11) ||
                              (g.Down == 1 && g.YardsToGo >= 14);
    if (long_yardage) Basic();
  }
  if (Is(Align::BasicKey) && g.Quarter == 4 && m < -8) Basic();
}

void ChooseCall(const Situation& sit, const CallWeights& w) {
  const auto& g = S().game;
  const long m = sit.margin;
  const double total = w.basic + w.run + w.pass + w.prevent + w.goal_line;
  const double x = coaching::DrawOverWeights(total);
  Basic();
  if (total <= 0) return;
  if (x <= w.basic) {
    KeyedOrDoubledBasic(sit);
  } else if (x <= w.basic + w.run) {
    Run();
  } else if (x <= w.basic + w.run + w.pass) {
    Pass();
    if (m < 0 && SecondsLeft() < 120) Basic();
  } else if (x <= w.basic + w.run + w.pass + w.prevent) {
    SetAlignment(Align::Prevent);
    SetCode(S().call.CoverageScheme, "ZONE");
    if (g.YardsToGo < 11) Pass();
    if (m < 0 && SecondsLeft() < 120) Basic();
  } else {
    SetAlignment(Align::GoalLine);
  }
}

void ByDown(const Situation& sit) {
  const auto& g = S().game;
  const long togo = g.YardsToGo;
  const bool tendency = sit.n > 10;
  const double q = sit.q;
  if (g.Down == 1) {
    if (togo >= 20) Pass();
    if (Open(togo <= 2, 2) && All({AtMost(togo, 0, 2), D(4) == 1})) Run();
    if (!tendency) return;
    if (q > 0.85) {
      if (Open(togo >= 8, 1) && D(10) <= 9) Pass();
    } else if (q > 0.75) {
      if (Open(togo >= 8, 1) && D(10) <= 7) Pass();
    } else if (q < 0.25) {
      if (Open(togo <= 8, 2) && All({AtMost(togo, 3, 5), D(10) <= 6})) Run();
    } else if (q < 0.35) {
      if (Open(togo <= 8, 2) && All({AtMost(togo, 3, 5), D(10) <= 5})) Run();
    } else if (q < 0.51) {
      if (Open(togo <= 8, 2) && All({AtMost(togo, 3, 5), D(10) <= 3})) Run();
    }
  } else if (g.Down == 2) {
    if (AtLeast(togo, 10, 5)) Pass();
    if (Open(togo <= 2, 2) && All({AtMost(togo, 0, 2), D(4) == 1})) Run();
    if (!tendency) return;
    if (q > 0.85) {
      if (Exceeds(togo, 3, 2)) Pass();
    } else if (q > 0.75) {
      if (Exceeds(togo, 4, 2)) Pass();
    } else if (q < 0.25) {
      if (Below(togo, 4, 2)) Run();
    } else if (q < 0.35) {
      if (Below(togo, 3, 2)) Run();
    } else if (q < 0.45) {
      if (Below(togo, 2, 2)) Run();
    }
  } else {
    if (Open(togo <= 2, 2) && All({AtMost(togo, 0, 2), D(3) == 1})) Run();
    if (AtLeast(togo, 3, 4)) Pass();
    if (!tendency) return;
    if (q > 0.85) {
      if (Exceeds(togo, 2, 2)) Pass();
    } else if (q > 0.75) {
      if (Exceeds(togo, 3, 2)) Pass();
    } else if (q < 0.25) {
      if (Below(togo, 3, 2)) Run();
    } else if (q < 0.35) {
      if (Below(togo, 2, 2)) Run();
    } else if (q < 0.45) {
      if (Below(togo, 1, 2)) Run();
    }
  }
}

void ReadTheOffence(const Situation& sit) {
  LeagueState& s = S();
  const auto& g = s.game;
  const long stretch = g.Down * g.YardsToGo;
  const long m = sit.margin;
  Long& platoon = Platoon();

  if (SecondsLeft() > 500) {
    if (Open(stretch < 10 && g.PlayKind == 1, 1) && D(5) == 1) {
      Run();
      if (platoon < 6) platoon = 1;
    }
    if (Open(stretch > 30 && g.PlayKind == 2 && !IsPass() && !IsPrevent(), 1) && D(5) == 1) {
      Pass();
      if (platoon > 5) platoon = 1;
    }
  }

  if (All({Below(SecondsLeft(), 120, 420), Exceeds(g.BallSpot, 5, 10)})) {
    if (m > 14 && !IsPrevent()) Pass();
    if (Open(m > 8 && !IsPrevent(), 1) && Exceeds(g.YardsToGo, 0, 5)) Pass();
    if (m < -14 && stretch < 27) {
      Run();
      platoon = 1;
    }
    if (m < -8 && stretch < 17) {
      Run();
      platoon = 1;
    }
    if (g.BallSpot > 60 && g.GameClock < 60 && m > 0) SetAlignment(Align::Prevent);
    if ((IsPass() || IsPrevent()) && m < 0 && SecondsLeft() < 120) Basic();
  }

  const long spot = g.BallSpot;
  if (Open(spot <= 3, 3) && All({AtMost(spot, 0, 3), D(3) == 1, AtMost(g.Down, 0, 4)}))
    SetAlignment(Align::GoalLine);
  if (Open(spot < 10, 3) && All({Below(spot, 0, 10), AtMost(g.Down, 0, 3), D(3) == 1}))
    SetAlignment(Align::GoalLine);
  if (Open(g.YardsToGo <= 1 && spot < 10 && SecondsLeft() > 360, 2) && All({Below(spot, 0, 10), D(3) == 1}))
    SetAlignment(Align::GoalLine);

  if (IsPrevent() && m < -14 && g.YardsToGo < 20) Pass();
  if (IsPrevent() && g.Quarter == 4 && m < -8) Pass();
  if (IsPass() && m < -14 && g.Quarter >= 3) Basic();
  if (IsRun() && m > 14 && g.Quarter >= 3) Basic();
  if (IsRun() && m > 8 && SecondsLeft() < 240) Basic();
  if (IsRun() && m < 0 && SecondsLeft() < 60 && g.BallSpot > 50) Basic();

  if ((platoon == 6 || platoon == 7) && (IsPass() || IsPrevent())) {
    Basic();
    if (D(10) == 1) Run();
  }
  if (platoon >= 2 && platoon <= 4 && (IsRun() || IsGoalLine() || Is(Align::RunVariant))) {
    Basic();
    if (D(10) == 1) Pass();
  }
}

// An offensive player as the searches read him: his figures of the three sets and his code.
using Runner = coaching::OffenceSlot;

Runner RunnerOf(Long p) {
  Runner r;
  r.player = p;
  r.real = &coaching::OffenceStats(p, 1);
  r.season = &coaching::OffenceStats(p, 2);
  r.game = &coaching::OffenceStats(p, 3);
  r.code = coaching::OffenceKey(p);
  return r;
}

// The offence's lineup positions 1..6 and, in 0, nobody.
void ReadRunners(Runner (&at)[7], const coaching::OffenceSlots& slots) {
  for (long k = 1; k <= 6; ++k) at[k] = slots.slot[k];
  at[0] = RunnerOf(0);
}

// What every round of the key search reads, looked up once a call: a search takes ten rounds on
// average and nothing it reads changes meanwhile (the count of runners after it reads it too).
struct KeySearch {
  Runner at[7];  // lineup positions 1..6; 0 is nobody
  Runner carrier;
  long backs = 0;
  bool first_keyed = false;  // a special play keys the back in position 1
  bool old = false;
  // Which of the checks that make the carrier the candidate his figures leave open.
  bool carrier_open[7] = {};

  explicit KeySearch(const Situation& sit) {
    const LeagueState& s = S();
    ReadRunners(at, *sit.offence);
    backs = s.play.FormationRBCount;
    // Without a back the carrier is never a candidate, only compared with one.
    if (backs >= 1) {
      carrier = RunnerOf(s.play.BallCarrier);
      const auto& real = *carrier.real;
      const auto& game = *carrier.game;
      const bool open[] = {CanExceed(real.RushAttempts, 100),
                           CanExceed(real.RushAttempts, 100),
                           CanExceed(game.RushAttempts, 10),
                           CanExceed(game.RushAttempts, 20),
                           CanExceed(game.RushYards, 100),
                           game.RushYards > 200,
                           backs == 1 && CanExceed(real.RushAttempts, 50)};
      std::copy(std::begin(open), std::end(open), carrier_open);
    } else {
      carrier.player = s.play.BallCarrier;
    }
    first_keyed = s.call.SpecialPlayFlag == 1 && at[1].real->RushAttempts > 100;
    old = s.slots.TeamRec[Off()].BaseYear < 1940;
  }
};

// A run of checks that all set the same thing: once one holds, those after it decide nothing, so
// their draws are counted and passed over together (SkipDraws) rather than taken one by one. The
// generator ends where taking them would leave it.
class FirstToHold {
 public:
  // A check that takes `draws` draws, every one of them whatever its result.
  template <class Check>
  void operator()(long draws, Check holds) {
    (*this)(draws, true, holds);
  }
  // The same for a check whose figures may rule it out (`can_hold` false): it decides nothing
  // then either, and its draws are counted too.
  template <class Check>
  void operator()(long draws, bool can_hold, Check holds) {
    if (settled_ || !can_hold) {
      skipped_ += draws;
    } else {
      PassOver();  // the draws of the checks before it come first
      if (holds()) settled_ = held_ = true;
    }
  }
  // The check figure > base + D(n), of one draw.
  void Exceeds(double figure, long base, long n) {
    (*this)(1, CanExceed(figure, base), [&] { return figure > base + D(n); });
  }
  // Nothing the checks left could set would change anything.
  void Settle() { settled_ = true; }
  bool held() const { return held_; }
  // Passes over the draws counted so far; due before the next draw that counts.
  void PassOver() {
    if (skipped_ > 0) SkipDraws(skipped_);
    skipped_ = 0;
  }

 private:
  bool settled_ = false;
  bool held_ = false;
  long skipped_ = 0;
};

// A candidate without a carry in any set, not coded as a back, can never be keyed by the late
// checks of a round (the old game's blind key needs a player in places 1 and 2).
bool NeverKeyed(const Runner& c, double a1, double a2, double a3, long k, bool old) {
  return a1 <= 0 && a2 <= 0 && a3 <= 0 && c.code != "RB"_code && !(old && k < 3 && c.player > 0);
}

// One round of the key search: draws a candidate and keys him when his running says so; a
// round gives up (99) with chance 1 in 100.
void KeyRound(const KeySearch& search) {
  LeagueState& s = S();
  const auto& g = s.game;
  Long& keyed = s.play.KeyedPlayer;
  const Runner& carrier = search.carrier;
  const long backs = search.backs;

  long k = D(5);
  if (D(100) == 1) k = 6;
  const Runner* c = &search.at[k];

  if (backs >= 1) {
    const auto& real = *carrier.real;
    const auto& game = *carrier.game;
    // Each of these makes the carrier the candidate.
    const bool* open = search.carrier_open;
    FirstToHold to_carrier;
    to_carrier(2, open[0], [&] { return All({D(backs) == 1, real.RushAttempts > 100 + D(100)}); });
    to_carrier(2, open[1], [&] { return All({D(2) == 1, real.RushAttempts > 100 + D(100)}); });
    to_carrier(2, open[2], [&] { return All({D(2) == 1, game.RushAttempts > 10 + D(40)}); });
    to_carrier(2, open[3], [&] { return All({D(2) == 1, game.RushAttempts > 20 + D(20)}); });
    to_carrier(2, open[4], [&] { return All({D(2) == 1, game.RushYards > 100 + D(100)}); });
    to_carrier(1, open[5], [&] { return All({D(2) == 1, game.RushYards > 200}); });
    to_carrier(1, open[6], [&] { return All({backs == 1, real.RushAttempts > 50 + D(100)}); });
    to_carrier.PassOver();
    if (to_carrier.held()) c = &carrier;
  }

  if (search.first_keyed) keyed = search.at[1].player;

  bool keyed_him = false;  // the candidate of the moment has been keyed
  auto key = [&](bool holds) {
    if (holds) {
      keyed = c->player;
      keyed_him = true;
    }
  };
  // The candidate's carries: real life, this season, this game; read again when he changes.
  double a1 = 0, a2 = 0, a3 = 0;
  auto read_carries = [&] {
    a1 = c->real->RushAttempts;
    a2 = c->season->RushAttempts;
    a3 = c->game->RushAttempts;
  };
  read_carries();

  // Each check takes its draws whatever the candidate; one that cannot hold for him passes
  // them over instead.
  if (CanExceed(a3, 15)) {
    key(a3 > 15 + D(25));
  } else {
    SkipDraws(1);
  }
  if (ListedBack(c->code)) {
    key(Any({All({D(10) == 1, a1 > 100 + D(100)}), All({D(100) == 1, a1 > 50})}));
    SkipDraws(1);  // the draw that moves another candidate aside
  } else {
    SkipDraws(3);  // a back's checks
    if (D(10) <= 9) {
      c = &search.at[0];
      read_carries();
      keyed_him = false;
    }
  }

  // The candidate stays from here and every check left keys him: only the first to hold counts.
  FirstToHold checks;
  if (keyed_him || NeverKeyed(*c, a1, a2, a3, k, search.old)) checks.Settle();
  if (Open(g.PlayKind == 1 && c->player == carrier.player, 1) && D(10) <= 6) {
    checks.Exceeds(a1, 50, 200);
    checks.Exceeds(a2, 50, 200);
    checks(1, g.Quarter == 1 && CanExceed(a3, 3), [&] { return a3 > 3 + D(3); });
    checks(1, g.Quarter == 2 && CanExceed(a3, 5), [&] { return a3 > 5 + D(5); });
    checks(1, g.Quarter == 3 && CanExceed(a3, 10), [&] { return a3 > 10 + D(5); });
  }
  checks.Exceeds(a3, 10, 10);
  checks.Exceeds(a3, 20, 10);
  for (int twice = 0; twice < 2; ++twice) {
    checks.Exceeds(a1, 100, 200);
    checks.Exceeds(a2, 100, 200);
  }
  checks(3, CanExceed(a1, 50), [&] {
    const bool busy = a1 > 50 + D(50);
    const double ypc = a1 > 25 + D(25) ? YardsPerCarry(*c->real) : 0.0;
    const double u = UniformDraw();
    return busy && ypc > 5 + 3 * u;
  });
  checks(2, CanExceed(a1, 50), [&] { return All({D(5) == 1, a1 > 50 + D(50)}); });
  checks(2, CanExceed(a2, 50), [&] { return All({D(5) == 1, a2 > 50 + D(50)}); });
  const bool placed = k < 3 && c->player > 0;
  checks(2, placed && CanExceed(a1, 0), [&] { return All({D(10000) == 1, a1 > D(10)}); });
  checks(1, c->code == "RB"_code, [&] { return D(10000) == 1; });
  checks(1, search.old && placed, [&] { return D(50) == 1; });
  checks.PassOver();
  if (checks.held()) keyed = c->player;

  if (D(100) == 1) keyed = 99;
}

void KeyRunner(const Situation& sit) {
  LeagueState& s = S();
  const auto& g = s.game;
  Long& keyed = s.play.KeyedPlayer;
  const auto& call = s.call;

  const KeySearch search(sit);
  while (keyed == 0) KeyRound(search);

  if (All({Below(OptionPct(sit, kKeyRunners), 0, 100), keyed < 75})) {
    if (coaching::OffenceStats(keyed, 3).RushAttempts < 4.5 * g.Quarter + D(3)) {
      keyed = 0;
      if (Is(Align::BasicKey)) Basic();
    }
  }

  // The count of runners can only clear the key: once it is clear its draws (five a slot)
  // decide nothing and are passed over.
  if (keyed == 0) {
    SkipDraws(5 * 6);
  } else {
    long runners = 0;
    for (long k = 1; k <= 6; ++k) {
      const auto& real = *search.at[k].real;
      const auto& game = *search.at[k].game;
      const bool heavy = Exceeds(real.RushAttempts, 100, 100);
      const bool busy = Exceeds(game.RushAttempts, 10, 10);
      const bool steady = Exceeds(real.RushAttempts, 50, 50);
      bool counted = heavy || busy;
      // The yards a carry decide only for a steady runner not counted already.
      if (Open(steady && !counted, 2)) {
        const double u1 = UniformDraw();
        const double u2 = UniformDraw();
        counted = YardsPerCarry(real) > 4 + u1 + u2;
      }
      if (counted) ++runners;
    }
    if (runners >= 2) keyed = 0;
  }

  for (long k = 1; k <= 2; ++k) {
    if (keyed == call.RbWidePlayer[k] && call.RbWide[k] == 1) keyed = 0;
  }
  if (keyed == 99) {
    keyed = 0;
    Basic();
  }
  if (Open(g.YardsToGo <= 2, 3) && All({AtMost(g.YardsToGo, 0, 2), Below(g.BallSpot, 20, 80), D(10) == 1})) {
    SetAlignment(Align::RunVariant);
    keyed = 0;
  }
}

// What every round of the double-coverage search reads, looked up once a call.
struct DoubleSearch {
  Runner at[7];  // lineup positions 1..6; 0 is nobody
  Long carrier = 0;
  const PlayerStatsRecord* carrier_game = nullptr;
  bool old = false;
  // Which of the checks that pick the carrier his game's figures leave open.
  bool carrier_open[4] = {};

  explicit DoubleSearch(const Situation& sit) {
    const LeagueState& s = S();
    ReadRunners(at, *sit.offence);
    carrier = s.play.BallCarrier;
    carrier_game = &coaching::OffenceStats(carrier, 3);
    const auto& game = *carrier_game;
    const bool open[] = {CanExceed(game.Receptions, 5), CanExceed(game.ReceivingYards, 100),
                         CanExceed(game.Receptions, 4), CanExceed(game.ReceivingYards, 100)};
    std::copy(std::begin(open), std::end(open), carrier_open);
    old = s.slots.TeamRec[Off()].BaseYear < 1940;
  }
};

void DoubleRound(const DoubleSearch& search) {
  LeagueState& s = S();
  const auto& g = s.game;
  Long& pick = s.play.DefenderPicks[1];
  const Long carrier = search.carrier;
  const bool old = search.old;

  const long k = D(5);
  const Runner* c = &search.at[k];
  {
    const auto& game = *search.carrier_game;
    // Each of these picks the carrier.
    const bool* open = search.carrier_open;
    FirstToHold to_carrier;
    to_carrier(2, open[0], [&] { return All({D(2) == 1, game.Receptions > 5 + D(15)}); });
    to_carrier(2, open[1], [&] { return All({D(2) == 1, game.ReceivingYards > 100 + D(200)}); });
    if (g.Quarter <= 2) {
      to_carrier(2, open[2], [&] { return All({D(2) == 1, game.Receptions > 4 + D(10)}); });
      to_carrier(2, open[3], [&] { return All({D(2) == 1, game.ReceivingYards > 100 + D(100)}); });
    }
    to_carrier.PassOver();
    if (to_carrier.held()) pick = carrier;
  }

  bool picked_him = false;  // c has been picked
  const double r1 = c->real->Receptions;
  if (c->code == "WR"_code) {
    if (All({Exceeds(r1, 10, 10), D(100) == 1})) {
      pick = c->player;
      picked_him = true;
    }
  } else if (Below(r1, 0, 40)) {
    c = &search.at[0];
  }

  const auto& real = *c->real;
  const double w = static_cast<double>(real.ReceivingYards) / (1.0 + real.Receptions);
  const double R1 = real.Receptions;
  const double R2 = c->season->Receptions;
  const double R3 = c->game->Receptions;
  const long late = std::clamp<long>(g.Quarter, 1, 4);
  // c stays from here and every check left picks him: only the first to hold counts. Without a
  // catch in any set only the old game's blind pick could.
  FirstToHold checks;
  if (picked_him || (R1 <= 0 && R2 <= 0 && R3 <= 0 && !old)) checks.Settle();
  checks(2, CanExceed(R1, 10) && CanExceed(w, 8), [&] { return All({R1 > 10 + D(20), w > 8 + D(5)}); });
  checks(2, g.Down * g.YardsToGo > 25 && CanExceed(R1, 10) && CanExceed(w, 9), [&] {
    return All({R1 > 10 + D(20), w > 9 + D(5)});
  });
  checks(2, CanExceed(R3, 0), [&] { return All({D(2) == 1, R3 > D(4 * g.Quarter)}); });
  checks(2, CanExceed(R2, 15) && CanExceed(w, 8), [&] { return All({R2 > 15 + D(80), w > 8 + D(5)}); });
  checks.Exceeds(R3, late, 3);
  checks.PassOver();
  if (Open(g.PlayKind == 2, 1) && D(3) == 1) {
    checks.Exceeds(R1, 30, 100);
    checks(1, c->player == carrier && CanExceed(R3, late), [&] { return R3 > late + D(2); });
  }
  checks.Exceeds(R1, 25, 50);
  checks(2, CanExceed(R1, 15), [&] { return All({D(1000) == 1, R1 > 15 + D(100)}); });
  checks(2, CanExceed(R1, 13), [&] { return All({D(1000) == 1, R1 > 13 + D(5)}); });
  checks(1, old, [&] { return D(50) == 1; });
  checks.PassOver();
  if (checks.held()) pick = c->player;

  if (D(100) == 1) pick = 99;
}

void DoubleReceiver(const Situation& sit) {
  LeagueState& s = S();
  auto& picks = s.play.DefenderPicks;
  auto clear = [&] {
    picks[1] = 0;
    picks[2] = 0;
  };
  auto clear_and_undouble = [&] {
    clear();
    if (Is(Align::BasicDouble)) Basic();
  };

  if (s.call.CoverageScheme == "ZONE"sv) {
    clear();
    SetMark(s.call.TwoReceiversDoubled, 'N');
    return;
  }
  if (s.call.CoverageScheme != CodeView(ManCoverageCode)) return;

  clear();
  const DoubleSearch search(sit);
  while (picks[1] == 0) DoubleRound(search);

  if (picks[1] == 99) clear_and_undouble();
  if (BacksInBackfield() == 1) {
    const long a = D(10);
    const long b = D(7);
    if (a <= b) clear_and_undouble();
    const long c = D(10);
    const long e = D(9);
    if (c <= e) clear_and_undouble();
  }
  if (s.play.FormationWRCount > 3) clear();
  if (D(2) == 1) clear();
  if (Below(OptionPct(sit, kDoubleReceivers), 0, 100)) clear();
  // The count of receivers can only clear the picks: once they are clear its draws (two a slot
  // and one for the pick) decide nothing and are passed over.
  if (picks[1] == 0 && picks[2] == 0) {
    SkipDraws(2 * 6 + 1);
  } else {
    long receivers = 0;
    for (long k = 1; k <= 6; ++k) {
      const Runner& at = search.at[k];
      if (Any({Exceeds(at.real->Receptions, 30, 50), Exceeds(at.game->Receptions, 3, 3)})) ++receivers;
    }
    if (All({receivers >= 3, Below(coaching::OffenceStats(picks[1], 1).Receptions, 75, 50)})) clear();
  }
  if (picks[1] == 0 && picks[2] == 0 && Is(Align::BasicDouble)) Basic();
}

void DepthFromPassMix() {
  LeagueState& s = S();
  Depth& depth = g_call.depth;
  const auto& misc = s.slots.TeamMiscRec[Off()];
  const double passes = misc.PassPlayTally[3];
  if (passes <= 3) return;
  const double f = (misc.PassDepthTally(1, 3) + misc.PassDepthTally(2, 3)) / passes;
  if (f > 0.75) {
    depth = Depth::Short;
    if (D(2) == 1) depth = Depth::Tight;
  } else if (f > 0.69) {
    depth = Depth::Short;
    if (D(4) == 1) depth = Depth::Tight;
  } else if (f > 0.63) {
    depth = Depth::Short;
    if (D(6) == 1) depth = Depth::Tight;
  } else if (f > 0.57) {
    if (D(2) == 1) depth = Depth::Short;
  } else if (f > 0.51) {
    if (D(4) == 1) depth = Depth::Short;
  } else if (f > 0.45) {
  } else if (f > 0.39) {
    if (D(2) == 1) depth = Depth::Deep;
  } else if (f > 0.33) {
    depth = Depth::Deep;
    if (D(2) == 1) depth = Depth::VeryDeep;
  } else if (f > 0.27) {
    depth = Depth::Deep;
    if (D(4) == 1) depth = Depth::VeryDeep;
  } else if (f > 0.21) {
    depth = Depth::Deep;
    if (D(6) == 1) depth = Depth::VeryDeep;
  } else {
    depth = Depth::Deep;
    if (D(2) == 1) depth = Depth::VeryDeep;
  }
  if (misc.PassDepthTally(5, 3) / passes > 0.7) depth = Depth::VeryDeep;
  if (misc.PassDepthTally(1, 3) / passes > 0.7) depth = Depth::Tight;
}

void CoverageDepth(const Situation& sit) {
  LeagueState& s = S();
  const auto& g = s.game;
  Depth& depth = g_call.depth;
  const long togo = g.YardsToGo;
  depth = Depth::Normal;
  if (!AtLeast(OptionPct(sit, kVaryDepth), 0, 100)) return;

  depth = Depth::Short;
  if (D(2) == 1) depth = Depth::Deep;
  if (D(20) == 1) depth = Depth::Tight;
  if (D(20) == 2) depth = Depth::VeryDeep;

  DepthFromPassMix();

  if (depth == Depth::Tight) {
    if (togo > 10) depth = Depth::Deep;
    if (togo > 13) depth = Depth::VeryDeep;
  } else if (depth == Depth::Short) {
    if (togo > 12) depth = Depth::Deep;
    if (togo > 15) depth = Depth::VeryDeep;
  } else if (depth == Depth::Deep) {
    if (togo < 9) depth = Depth::Short;
    if (togo < 7) depth = Depth::Tight;
  } else if (depth == Depth::VeryDeep) {
    if (togo < 11) depth = Depth::Deep;
    if (togo < 9) depth = Depth::Short;
  }

  if (Open(depth == Depth::Tight, 1) && AtLeast(togo, 7, 3)) depth = Depth::Short;
  if (Below(togo, 3, 5)) depth = Depth::Short;
  if (All({Below(togo, 1, 3), D(3) == 1})) depth = Depth::Tight;
  if (AtLeast(togo, 10, 5)) depth = Depth::Deep;
  if (All({Exceeds(togo, 12, 5), D(3) == 1})) depth = Depth::VeryDeep;
  if (All({Below(togo, 0, 3), Below(g.BallSpot, 0, 20)})) depth = Depth::Short;
  if (All({Below(togo, 0, 3), Below(g.BallSpot, 0, 10), D(3) == 1})) depth = Depth::Tight;
  if (Open(depth == Depth::Deep, 1) && AtMost(togo, 8, 3)) depth = Depth::Normal;

  if (sit.margin < 0 && SecondsLeft() < 120) {
    depth = Depth::Short;
    if (D(3) == 1) depth = Depth::Tight;
    if (togo > 10) depth = Depth::Normal;
  }
}

void SpreadAndDepthFixes(const Situation& sit) {
  LeagueState& s = S();
  const auto& g = s.game;
  auto& call = s.call;
  Depth& depth = g_call.depth;

  if (Below(SecondsLeft(), 60, 120)) {
    if (Open(sit.margin > 0, 1) && D(3) == 1) SetCode(call.CoverSpread, "OUT");
    if (Open(sit.margin < 0, 1) && D(3) == 1) SetCode(call.CoverSpread, InsideSpreadCode);
  }

  if (g.YardsToGo * g.Down > 35) {
    if (depth == Depth::Short) depth = Depth::VeryDeep;
    // Long yardage mostly plays deep, whatever the depth so far.
    if (D(4) < 4) depth = Depth::Deep;
  }
  if (All({Below(g.BallSpot, 0, 10), D(2) == 1})) depth = Depth::Short;
  if (IsGoalLine()) depth = Depth::Tight;
  if (IsPrevent()) {
    depth = Depth::VeryDeep;
    SetCode(call.CoverageScheme, "ZONE");
  }
}

void LineSlant(const Situation& sit) {
  auto& call = S().call;
  SetCode(call.DefenseOption, "NORMAL");
  if (!AtLeast(OptionPct(sit, kLineSlants), 0, 100)) return;
  const long slant = D(3);
  if (slant == 1) {
    SetCode(call.DefenseOption, LeftLineCode);
    if (D(2) == 1) SetCode(call.DefenseOption, RightLineCode);
  } else if (slant == 2) {
    SetCode(call.DefenseOption, OutsideLineCode);
  } else {
    SetCode(call.DefenseOption, InsideLineCode);
  }
  if (D(3) == 1) {
    if (IsMark(call.RunDirection, 'L')) SetCode(call.DefenseOption, RightLineCode);
    if (IsMark(call.RunDirection, 'R')) SetCode(call.DefenseOption, LeftLineCode);
  }
}

bool IsLineman(CodeKey code) {
  return IsKeyIn(code, {"DE"_code, "DT"_code, "DL"_code});
}

// Marks the blitzers. Only a lineman can never be picked, so a platoon whose positions 4..11
// hold linemen alone sends nobody (the draw would otherwise go on for ever).
void Blitzers(const Situation& sit) {
  LeagueState& s = S();
  auto& call = s.call;
  const Long def = Def();
  const bool old = s.slots.TeamRec[def].BaseYear < 1940;

  if (AtLeast(OptionPct(sit, kBlitz1), 0, 100)) call.BlitzCount = 1;
  if (AtLeast(OptionPct(sit, kBlitz2), 0, 100)) call.BlitzCount = 2;
  if (AtLeast(OptionPct(sit, kBlitz3), 0, 100)) call.BlitzCount = 3;
  if (IsPrevent() || IsGoalLine()) call.BlitzCount = 0;
  if (call.BlitzCount <= 0) return;

  // Who stands in places 4..11 and how his code lets him blitz, read once: the draw below may
  // take many tries.
  enum class Rusher { Lineman, Linebacker, Back, Other };
  struct Place {
    Long player = 0;
    Rusher kind = Rusher::Other;
    bool often = false;  // a linebacker, back or safety blitzes 1 time in 100, others 1 in 1,000
    long rush = 0;
  };
  Place places[12];
  bool anyone = false;
  // In a local: a table read outside its bounds may write anywhere as far as the compiler knows.
  const Long platoon = s.game.DefPlatoon;
  for (long k = 4; k <= 11; ++k) {
    const Long p = s.slots.DefenseLineups(def, k, platoon);
    const PlayerBioRecord& bio = s.slots.PlayerBio(p, def);
    const CodeKey code = bio.DefPositionCode.trimmed_key();
    Rusher kind = Rusher::Other;
    if (IsLineman(code)) {
      kind = Rusher::Lineman;
    } else if (IsKeyIn(code, {"DE-LB"_code, "LB"_code, "OLB"_code, "ILB"_code})) {
      kind = Rusher::Linebacker;
    } else if (IsKeyIn(code, {"DB"_code, "S"_code, "CB"_code, kLbDbKey})) {
      kind = Rusher::Back;
    }
    places[k] = {p, kind, IsKeyIn(code, {"LB"_code, "DB"_code, "S"_code}), bio.PassRush};
    anyone = anyone || kind != Rusher::Lineman;
  }
  if (!anyone) {
    call.BlitzCount = 0;
    return;
  }

  long picks = 0;
  const long wanted = call.BlitzCount;
  auto pick = [&](Long p) {
    call.PlayerDefenderPick[p] = 1;
    ++picks;
  };
  while (picks < wanted) {
    const auto& [p, kind, often, rush] = places[3 + D(8)];
    if (kind == Rusher::Lineman) continue;
    if (kind == Rusher::Linebacker) {
      if (D(33) <= 3 * rush + 1) pick(p);
    } else if (kind == Rusher::Back) {
      // A back without pass rush is never picked here.
      if (Open(rush >= 1, 2) && All({D(3) == 1, D(10) <= rush})) pick(p);
    }
    // The old game's blind pick: its draw is taken in every era but decides only for an old team.
    auto blind = [&] {
      if (old) return D(3) == 1;
      SkipDraws(1);
      return false;
    };
    if (often) {
      if (Any({D(100) == 1, blind()})) pick(p);
    } else if (Any({D(1000) == 1, blind()})) {
      pick(p);
    }
  }
}

void ChooseStyle(const Situation& sit) {
  const auto& g = S().game;
  auto& style = S().call.DefenderPickCode;
  const long m = sit.margin;
  if (g.Quarter == 4) {
    if (Below(SecondsLeft(), 120, 600)) {
      if (Open(m < -14, 1) && D(5) == 1) SetCode(style, AggressiveStyleCode);
      if (Open(m < -7, 1) && D(5) == 1) SetCode(style, AggressiveStyleCode);
      if (Open(m > 14, 1) && D(10) == 1) SetCode(style, ConservativeStyleCode);
      if (Open(m > 7, 1) && D(10) == 1) SetCode(style, ConservativeStyleCode);
    }
    return;
  }
  if (D(250) == 1) SetCode(style, ConservativeStyleCode);
  if (D(250) == 1) SetCode(style, AggressiveStyleCode);
  if (Any({Below(SecondsLeft(), 100, 200), g.Quarter == 2 && g.GameClock < 120})) {
    if (Open(m < 7, 1) && D(50) == 1) SetCode(style, AggressiveStyleCode);
    if (Open(m > 6, 1) && D(50) == 1) SetCode(style, ConservativeStyleCode);
  }
}

void NearTheGoal() {
  LeagueState& s = S();
  auto& call = s.call;
  const long spot = s.game.BallSpot;
  Depth& depth = g_call.depth;
  if (depth == Depth::Deep && spot < 11) depth = Depth::Normal;
  if (depth == Depth::VeryDeep && spot < 21) depth = Depth::Deep;
  if (IsPrevent() || IsGoalLine()) {
    call.BlitzCount = 0;
    call.PlayerDefenderPick.clear();
  }
  if (IsPrevent() && spot < 30) Pass();
}

// With no running back left to fear the run defence gives way to the pass.
void NoBackToFear() {
  LeagueState& s = S();
  Long& platoon = Platoon();
  if (!(s.call.SpecialPlayFlag == 2 || BacksInBackfield() <= 0)) return;
  if (IsRun() || Is(Align::RunVariant)) {
    Basic();
    if (D(2) == 1) {
      Pass();
      if (platoon >= 6) platoon = 3;
    }
  }
  // A run call just turned basic gets this second chance at the pass as well.
  if (Is(Align::Basic) || Is(Align::BasicKey) || Is(Align::BasicDouble)) {
    if (D(2) == 1) {
      Pass();
      if (platoon >= 6) platoon = 3;
    }
  }
}

void SetBlowoutFlag() {
  LeagueState& s = S();
  const auto& g = s.game;
  const long margin = std::labs(g.Score[Def()] - g.Score[Off()]);
  SetMark(s.play.BlowoutFlag, 'N');
  if ((g.Quarter >= 3 && margin > 35) || (g.Quarter >= 4 && margin > 28) ||
      (g.Quarter >= 4 && g.GameClock < 300 && margin > 21) ||
      (g.Quarter >= 4 && g.GameClock < 120 && margin > 16)) {
    SetMark(s.play.BlowoutFlag, 'Y');
  }
}

}  // namespace

void CallDefensivePlay(Long& /*unused*/) {
  LeagueState& s = S();
  auto& g = s.game;
  auto& call = s.call;
  Situation sit;
  g_call = {};

  SetUp(sit);
  ChoosePlatoon(sit);

  SetCode(call.CoverageScheme, "ZONE");
  if (Exceeds(OptionPct(sit, kManCoverage), 0, 100)) SetCode(call.CoverageScheme, ManCoverageCode);

  const CallWeights weights = AdjustedWeights(sit);
  ChooseCall(sit, weights);
  ByDown(sit);
  ReadTheOffence(sit);

  if (IsRun() || Is(Align::BasicKey)) KeyRunner(sit);
  if (IsPass() || Is(Align::BasicDouble)) DoubleReceiver(sit);

  CoverageDepth(sit);
  SpreadAndDepthFixes(sit);
  LineSlant(sit);

  const long m = sit.margin;
  if (m < 0 && g.Quarter > 3 && SecondsLeft() < 130 && g.TimeoutsLeft[Def()] > 0)
    SetMark(s.play.TimeoutCalled[Def()], 'Y');
  if (!IsMark(g.CoachTypes[Def()], 'C')) SetMark(s.play.TimeoutCalled[Def()], 'N');

  if (g.DefPlatoon < 1 || g.DefPlatoon > 7) g.DefPlatoon = 1;
  if (g.DefPlatoon != sit.entry_platoon) SetMark(s.play.LineupChanged, 'Y');
  if (IsMark(s.play.KeepFormationFlag, 'Y')) g.DefPlatoon = sit.entry_platoon;

  if (g.DefPlatoon >= 3 && g.DefPlatoon <= 5 && IsRun()) Basic();
  if (g.DefPlatoon >= 6 && g.DefPlatoon <= 7 && (IsPass() || IsPrevent())) Basic();
  if (IsPrevent() && g.BallSpot < 30) Pass();

  Blitzers(sit);
  ChooseStyle(sit);
  NearTheGoal();
  NoBackToFear();

  if (m > 0 && g.Quarter == 4 && g.BallSpot > 40 && g.GameClock < 10) {
    SetAlignment(Align::Prevent);
    g_call.depth = Depth::VeryDeep;
  }
  SetCode(call.DefenseAlignment, kAlignCodes[static_cast<int>(g_call.alignment)]);
  SetCode(call.CoverageDepth, kDepthCodes[static_cast<int>(g_call.depth)]);
  SetBlowoutFlag();

  if (!IsMark(g.NoShowFlag, 'Y'))
    GameScreen().SelectCoverageOption(call.CoverageScheme == CodeView(ManCoverageCode) ? 2 : 1);
}

}  // namespace zentor
