/*
 * Fills the coach record of the selected slot by formula, from the team's season figures and its
 * base year. The offence splits rushing and catching into one run base and one pass base, then
 * scales both by down, distance and field zone into play weights. The defence starts from a run
 * share per down and distance, shifts it by zone and era, and derives call weights and option
 * percentages from it. Both sides then fill their score/time cells from the same adjustment table,
 * differing in the platoon switches. The slot's roster, statistics and base year must be loaded
 * first; a slot other than 1 or 2 leaves everything as it was.
 */
#include "coach/default_programs.h"

#include <algorithm>
#include <cmath>

#include "model/arith.h"
#include "model/league_state.h"

namespace zentor {
namespace {

// Offensive situation entries.
enum OffenseEntry { kDraw, kInside, kOutside, kScreen, kShort, kMedium, kLong, kBomb, kOffPlatoon };
// Defensive situation entries (entry 5 is not used).
enum DefenseEntry { kBasic, kRun, kPass, kPrevent, kGoalLine, kDefPlatoon = 6 };
// Defensive option tables.
enum OptionTable {
  // These numbers index the stored option tables and must match the constants the defensive caller
  // uses (1..8). The three blitz tables must stay consecutive because a loop runs from the first
  // to the last.
  kManCoverage = 1,
  kBlitz1,
  kBlitz2,
  kBlitz3,
  kLineSlants,
  kVaryDepth,
  kKeyRunners,
  kDoubleReceivers
};

// ⌊x + 0.5⌋: the weights round halves up.
long HalfUp(double x) {
  return static_cast<long>(std::floor(x + 0.5));
}

// Play (or call) adjustment code of a score/time cell; both sides share the table.
long AdjustmentCode(long time_class, long score_class) {
  switch (time_class) {
    case 0:
      return score_class == 4 ? 4 : 0;
    case 1:
      if (score_class == 3 || score_class == 4) return 6;
      if (score_class <= 2 || score_class == 5 || score_class == 6) return 5;
      return 0;
    case 2:
      if (score_class == 4) return 4;
      return score_class == 8 ? 1 : 0;
    case 3:
      if (score_class == 3 || score_class == 4) return 4;
      return score_class >= 7 ? 1 : 0;
    case 4: {
      static constexpr long kCodes[] = {0, 4, 4, 6, 11, 1, 1, 2, 3};
      return kCodes[score_class];
    }
    case 5: {
      static constexpr long kCodes[] = {0, 5, 5, 11, 10, 2, 2, 8, 9};
      return kCodes[score_class];
    }
    case 6: {
      static constexpr long kCodes[] = {0, 6, 6, 10, 10, 3, 3, 7, 7};
      return kCodes[score_class];
    }
  }
  return 0;
}

// Platoon switch that goes with an adjustment code; the two sides differ only in the codes.
long SwitchCode(long adjustment, long more_passing, long run_up, long run_down, long run_set_low) {
  switch (adjustment) {
    case 2:
    case 3:
    case 7:
    case 8:
    case 9:
      return more_passing;
    case 5:
      return run_up;
    case 6:
    case 12:
      return run_down;
    case 10:
    case 11:
      return run_set_low;
  }
  return 0;
}

// The situation's platoon from the run share of its weights; the ranges overlap and the first
// match wins, the gaps between them fall back to the basic platoon.
long OffensePlatoonCode(double share) {
  if (share >= 33 && share <= 60) return 0;
  if (share >= 31 && share <= 39) return 9;
  if (share >= 21 && share <= 29) return 3;
  if (share >= 0 && share <= 20) return 7;
  if (share >= 61 && share <= 70) return 11;
  if (share >= 71 && share <= 80) return 5;
  if (share >= 81 && share <= 999) return 8;
  return 0;
}

// Run and pass factors by down class and distance class.
constexpr double kRunFactor[3][5] = {
    {1.2, 1.15, 1.05, 1, 0.7}, {1.2, 1.1, 1, 0.7, 0.5}, {1.2, 0.8, 0.4, 0.1, 0.05}};
// Each entry is 2 minus the run factor in the same place, so what one side gains the other loses;
// keep the pair in step when changing either.
constexpr double kPassFactor[3][5] = {
    {0.8, 0.85, 0.95, 1, 1.3}, {0.8, 0.9, 1, 1.3, 1.5}, {0.8, 1.2, 1.6, 1.9, 1.95}};

// Defensive platoon code and expected run share by down class and distance class.
constexpr long kDefCode[3][5] = {{13, 13, 0, 0, 11}, {13, 13, 0, 11, 2}, {13, 11, 2, 7, 8}};
constexpr long kRunShare[3][5] = {{55, 50, 40, 30, 0}, {80, 55, 30, 0, 0}, {90, 10, 0, 0, 0}};

// The first match wins, so the upper limits must be tested from 80 downwards: a share of 75 gives
// 0.15. Shares from 25 to 60 leave the blitz percentages alone.
double BlitzFactor(long share) {
  if (share < 5) return 2;
  if (share < 15) return 1.4;
  if (share < 25) return 1.1;
  if (share > 80) return 0.05;
  if (share > 70) return 0.15;
  if (share > 60) return 0.3;
  return 1;
}

double KeyRunnerFactor(long share) {
  if (share > 90) return 2.5;
  if (share > 80) return 2;
  if (share > 70) return 1.5;
  if (share < 10) return 0.2;
  if (share < 25) return 0.5;
  return 1;
}

double DoubleReceiverFactor(long share) {
  if (share > 80) return 0.2;
  if (share > 70) return 0.4;
  if (share > 60) return 0.6;
  if (share < 10) return 2;
  if (share < 25) return 1.5;
  return 1;
}

// Raises the expected run share and the scale of the run weight, and lowers the scale of the pass
// weight. That scale is 30 minus this value, so a bonus above 30 would turn it negative.
long EraBonus(long year) {
  if (year < 1940) return 20;
  if (year < 1950) return 15;
  if (year < 1960) return 10;
  if (year < 1970) return 5;
  return 0;
}

}  // namespace

void BuildOffenseProgram() {
  auto& st = State();
  const long slot = st.sel.TeamSlot;
  auto& slots = st.slots;
  if (slot < 1 || slot > 2) return;
  CoachRecord& coach = slots.CoachRec[slot];

  double rushes = 0;
  double catches = 0;
  for (long p = 1; p <= slots.RosterSize[slot]; ++p) {
    rushes += slots.PlayerStats(p, slot, 1).RushAttempts;
    catches += slots.PlayerStats(p, slot, 1).Receptions;
  }
  // Keeps the divisor above zero for a team without figures; with 1 rush and no catches the pass
  // base is 0 and every pass weight follows it.
  if (rushes < 1) rushes = 1;
  if (catches < 1) catches = 0;
  catches *= 1.95;
  // With 400 rushes and 200 catches, the catches count as 390, giving a run base of about 30.8 and
  // a pass base of about 34.6.
  const double run_base = 70 * rushes / (rushes + catches) * 0.87;
  const double pass_base = 70 * catches / (rushes + catches);
  const bool early_era = slots.TeamRec[slot].BaseYear < 1972;

  static constexpr double kZoneRun[3] = {1, 1.01, 1.02};
  static constexpr double kZonePass[3] = {1, 0.99, 0.98};
  for (long d = 0; d <= 2; ++d) {
    for (long t = 0; t <= 4; ++t) {
      for (long z = 0; z <= 2; ++z) {
        const double run = std::max(0.0, run_base * kZoneRun[z] * kRunFactor[d][t]);
        const double pass = std::max(0.0, pass_base * kZonePass[z] * kPassFactor[d][t]);

        long draw = HalfUp(0.15 * run);
        long inside = HalfUp(0.4 * run);
        long outside = HalfUp(0.45 * run);
        long screen = HalfUp(0.1 * pass);
        long short_pass = HalfUp(0.22 * pass);
        long long_pass = HalfUp(0.2 * pass);
        long bomb = HalfUp(0.08 * pass);
        // Medium takes what the four rounded pass weights leave over, so rounding errors do not
        // pile up. A pass value of 34.6 gives screen 3, short 8, long 7 and bomb 3, leaving 14.
        long medium = RoundHalfEven(pass - screen - short_pass - long_pass - bomb);

        if (t == 0) {
          short_pass = RoundHalfEven(short_pass * 2.15);
          long_pass = RoundHalfEven(long_pass * 0.6);
          bomb = RoundHalfEven(bomb * 0.25);
        } else if (t == 4) {
          short_pass = RoundHalfEven(short_pass * 0.7);
          long_pass = RoundHalfEven(long_pass * 1.3);
          screen = RoundHalfEven(screen * 1.2);
        }
        // Runs after the distance changes so that the already scaled weights are moved. In zone 2,
        // screen 3 and bomb 3 turn a medium of 14 into 20, keeping the pass total.
        if (z == 0) {
          long_pass = RoundHalfEven(long_pass * 1.2);
          bomb = RoundHalfEven(bomb * 1.2);
        } else if (z == 1) {
          medium += bomb;
          bomb = 0;
        } else {
          medium += screen + bomb;
          screen = 0;
          bomb = 0;
        }

        auto cell = [&](long entry) -> Byte& { return coach.OffenseSituationTable(d, t, z, entry); };
        cell(kDraw) = ClampByte(draw);
        cell(kInside) = ClampByte(inside);
        cell(kOutside) = ClampByte(outside);
        cell(kScreen) = ClampByte(screen);
        cell(kShort) = ClampByte(short_pass);
        cell(kMedium) = ClampByte(medium);
        cell(kLong) = ClampByte(long_pass);
        cell(kBomb) = ClampByte(bomb);
        // The share uses the unrounded run and pass values, before weights were moved, and the 1
        // keeps the divisor above zero. Values of 30.8 and 34.6 give about 46, hence platoon code
        // 0.
        cell(kOffPlatoon) = early_era ? 0 : ClampByte(OffensePlatoonCode(100 * run / (run + pass + 1)));
      }
    }
  }

  for (long tc = 0; tc <= 6; ++tc) {
    for (long sc = 0; sc <= 8; ++sc) {
      const long adjustment = AdjustmentCode(tc, sc);
      long platoon_switch = SwitchCode(adjustment, 12, 10, 4, 8);
      // In these three cells the adjustments are 3, 9 and 7, which would all give switch 12; this
      // replaces it with 3.
      if (sc == 8 && tc > 3) platoon_switch = 3;
      coach.OffenseScoreTimeTable(tc, sc, 0) = ClampByte(platoon_switch);
      coach.OffenseScoreTimeTable(tc, sc, 1) = ClampByte(adjustment);
    }
  }

  // Motion, play action, shotgun, trick plays, run counter, run weak.
  static constexpr Byte kOptions[] = {5, 10, 10, 1, 5, 25};
  // The record counts options from 1 and the array from 0; entry 0 of the record is not written.
  for (long i = 1; i <= 6; ++i) coach.OffenseOptions[i] = kOptions[i - 1];
}

void BuildDefenseProgram() {
  auto& st = State();
  const long slot = st.sel.TeamSlot;
  auto& slots = st.slots;
  if (slot < 1 || slot > 2) return;
  CoachRecord& coach = slots.CoachRec[slot];
  const long year = slots.TeamRec[slot].BaseYear;
  const long era = EraBonus(year);

  long sacks = 0;
  for (long p = 1; p <= slots.RosterSize[slot]; ++p) {
    const std::string code = Trim(slots.PlayerBio(p, slot).DefPositionCode.str());
    // Sacks by players coded as linemen are left out, so the blitz base reflects the other
    // positions. A code such as DE-LB still counts.
    if (code != "DL" && code != "DE" && code != "DT") sacks += slots.PlayerStats(p, slot, 1).Sacks;
  }
  const long blitz_base = std::max(sacks, 1L);

  for (long d = 0; d <= 2; ++d) {
    for (long t = 0; t <= 4; ++t) {
      for (long z = 0; z <= 2; ++z) {
        auto cell = [&](long entry) -> Byte& { return coach.DefenseSituationTable(d, t, z, entry); };

        long code = kDefCode[d][t];
        long share = kRunShare[d][t];
        if (z == 2 && d <= 1 && t == 0) code = 10;
        if (z == 1) share += 5;
        if (z == 2) share += 15;
        share = std::clamp(share + era, 0L, 100L);
        // Must follow the zone rule above, or teams before 1976 would keep code 10 there.
        if (year < 1976) code = 0;
        cell(kDefPlatoon) = ClampByte(code);

        double basic = 60 - 5 * (4 - d);
        if (z == 1) basic *= 0.9;
        if (z == 2) basic *= 0.7;
        if (d == 0 && (t == 0 || t == 1 || t == 4)) basic *= 0.6;
        if (d == 1 && (t == 0 || t == 4)) basic *= 0.5;
        if (d == 2 && (t == 0 || t == 3 || t == 4)) basic *= 0.4;
        cell(kBasic) = ClampByte(RoundHalfEven(std::max(basic, 5.0)));

        // For second down, distance class 1, zone 0 and a 1955 team, the share is 55 + 10 = 65:
        // run is 0.65 * 25, stored as 16, and pass is 0.35 * 20 = 7.
        const long run = t == 4 ? 0 : RoundHalfEven(share / 100.0 * (15 + era));
        const long pass = t == 0 ? 0 : RoundHalfEven((100 - share) / 100.0 * (30 - era));
        cell(kRun) = ClampByte(run);
        cell(kPass) = ClampByte(pass);

        long prevent = 0;
        if (z != 2 && d == 1 && t == 4) prevent = RoundHalfEven(0.2 * pass);
        if (z != 2 && d == 2 && t == 4) prevent = RoundHalfEven(0.3 * pass);
        if (t == 0) prevent = 0;
        prevent = std::min(prevent, 50L);
        if (z == 2) prevent = 0;
        // Stored doubled: on down class 2, distance class 4, zone 0 with no era bonus, pass is 30,
        // prevent is 9 and the cell gets 18.
        cell(kPrevent) = ClampByte(2 * prevent);

        long goal_line = 0;
        if (z == 1 && t == 0) goal_line = 10 * (d + 1);
        if (z == 2 && t <= 2) {
          static constexpr long kGoalLineWeights[3][3] = {{50, 20, 0}, {65, 35, 20}, {80, 50, 20}};
          goal_line = kGoalLineWeights[d][t];
        }
        cell(kGoalLine) = ClampByte(goal_line);

        // Worked in whole numbers and stored, at most 100, at the end: a large sack total
        // would not fit the record's bytes on the way.
        long options[9] = {};
        options[kManCoverage] = 50;
        options[kVaryDepth] = 20 + ((t == 0 || t == 4) ? 5 : 0);
        options[kLineSlants] = 10;
        options[kBlitz1] = blitz_base;
        options[kBlitz2] = RoundHalfEven(0.4 * blitz_base);
        options[kBlitz3] = RoundHalfEven(0.1 * blitz_base);
        options[kKeyRunners] = 35;
        options[kDoubleReceivers] = 35;
        const double blitz = BlitzFactor(share);
        // Scales values that are already rounded, so a blitz that rounded to 0 stays 0 whatever
        // the factor. A base of 20 gives 20, 8 and 2, and a share below 5 doubles them to 40, 16
        // and 4.
        for (long b = kBlitz1; b <= kBlitz3; ++b) options[b] = RoundHalfEven(options[b] * blitz);
        options[kKeyRunners] = RoundHalfEven(options[kKeyRunners] * KeyRunnerFactor(share));
        options[kDoubleReceivers] = RoundHalfEven(options[kDoubleReceivers] * DoubleReceiverFactor(share));
        for (long table = kManCoverage; table <= kDoubleReceivers; ++table) {
          coach.DefenseOptionTables(d, t, z, table) = ClampByte(std::min(options[table], 100L));
        }
      }
    }
  }

  for (long tc = 0; tc <= 6; ++tc) {
    for (long sc = 0; sc <= 8; ++sc) {
      // The defence looks its cell up by the offence's score margin, so the same score classes
      // serve both sides.
      const long adjustment = AdjustmentCode(tc, sc);
      long platoon_switch = SwitchCode(adjustment, 14, 12, 10, 9);
      const bool fixed_cell = tc >= 4 && sc == 4;
      if (fixed_cell) platoon_switch = 10;
      // The fixed cells keep switch 10 in every year; before 1973 the others get 0, while the
      // adjustment is stored regardless of year.
      if (!fixed_cell && year < 1973) platoon_switch = 0;
      coach.DefenseScoreTimeTable(tc, sc, 0) = ClampByte(platoon_switch);
      coach.DefenseScoreTimeTable(tc, sc, 1) = ClampByte(adjustment);
    }
  }
}

}  // namespace zentor
