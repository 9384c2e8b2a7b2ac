// The computer's offensive call: situation, kicking decision, formation and rest; the play
// itself is chosen in offense_play_selection.
#pragma once

#include <initializer_list>
#include <string>

#include "model/league_state.h"
#include "model/position_codes.h"
#include "model/random.h"
#include "model/team_records.h"
#include "model/types.h"

namespace zentor {

// Makes the offence's whole call for the next snap and leaves it in the shared state. The
// argument is only a loop counter; nothing comes in through it. After a punt or field-goal
// decision it returns with PlayPhase set.
void CallOffensivePlay(Long& loop_counter);

namespace coaching {

// Every part of a condition is evaluated, left to right, before its result is known, so the
// draws inside it are always made. A braced list guarantees that order.
inline bool All(std::initializer_list<bool> parts) {
  bool result = true;
  for (bool part : parts) result = result && part;
  return result;
}
inline bool Any(std::initializer_list<bool> parts) {
  bool result = false;
  for (bool part : parts) result = result || part;
  return result;
}

// The situation classes that index the coach programs.
long DownClass(long down);
long DistanceClass(long yards_to_go);
long FieldZone(long ball_spot);
// Score class of a margin; beyond_range is the class of a margin outside -99..99.
long ScoreClass(long margin, long beyond_range);
// Time class of the offence; the defence counts overtime as class 0.
long TimeClass(long quarter, long game_clock);

// A draw over a weight total: the total becomes a whole number (at least 1) and is drawn; a
// total beyond the generator's integer range is drawn on a scale of 32,767 and the result
// given back in weight units. A slot is chosen when the running sum of weights reaches it.
double DrawOverWeights(double total);

// The role of an offensive lineup slot 1..6 from the player's position code (as a key): slot 6
// is the quarterback when force_quarterback is set; otherwise two-way codes settle by the slot.
// Inline: every call reads the roles of the six slots, some of them twice.
inline CodeKey SlotRoleOfKey(long slot, CodeKey code, bool force_quarterback = true) {
  if (slot == 6 && force_quarterback) return "QB"_code;
  if (code == "RB-WR"_code) return slot <= 2 ? "RB"_code : "WR"_code;
  if (code == "TE-WR"_code) return slot == 5 ? "TE"_code : "WR"_code;
  if (code == "QB-WR"_code) return "WR"_code;
  if (code == "QB-RB"_code) return "RB"_code;
  return code;
}
// The same from the player's code field (blanks at either end drop out).
inline CodeKey SlotRoleKey(long slot, const FixedText<5>& position_code, bool force_quarterback = true) {
  if (slot == 6 && force_quarterback) return "QB"_code;  // the code needs no trimming then
  return SlotRoleOfKey(slot, position_code.trimmed_key(), force_quarterback);
}

// The player in offensive lineup position k of the offence's current platoon. These three are
// read many times in every call, so they are inline.
inline Long OffensePlayerAt(long position) {
  LeagueState& s = State();
  return s.slots.OffenseLineups(s.game.OffenseTeam, position, s.game.OffPlatoon);
}
// The offence's player p: his statistics of a set (1 real-life season, 2 computer season,
// 3 this game) and his offensive position code as a key (blanks at either end drop out).
inline const PlayerStatsRecord& OffenceStats(Long p, long set) {
  return State().slots.PlayerStats(p, State().game.OffenseTeam, set);
}
inline CodeKey OffenceKey(Long p) {
  return State().slots.PlayerBio(p, State().game.OffenseTeam).OffPositionCode.trimmed_key();
}

// A slot 1..6 of the offence's current platoon as the play calls read it.
struct OffenceSlot {
  Long player = 0;
  const PlayerBioRecord* bio = nullptr;
  const PlayerStatsRecord* real = nullptr;  // statistics of the three sets
  const PlayerStatsRecord* season = nullptr;
  const PlayerStatsRecord* game = nullptr;
  CodeKey code = 0;       // his offensive position code
  CodeKey role = 0;       // his role in the slot, slot 6 being the quarterback's
  CodeKey as_listed = 0;  // the same, taking slot 6 by his code as well
};
struct OffenceSlots {
  OffenceSlot slot[7];  // 0 unused
};
// The offence's slots 1..6 now. Both calls of a snap read every slot, and the same platoon
// comes back snap after snap, so a slot is looked up again only when its player or his code
// changed since that platoon was last read.
const OffenceSlots& CurrentOffenceSlots();

// dN: a whole number 1..N.
inline long D(long n) {
  return RandomNumber(n);
}

// PassOverUnless in the play rules' shorthand: `Open(terms, n) && All({...})` leaves the generator
// where the check with all its terms in one All({...}) would.
inline bool Open(bool can_hold, long draws) {
  return PassOverUnless(can_hold, draws);
}

// Whether figure > base + D(n) can hold for some draw (the least draw is 1).
template <class Figure>
inline bool CanExceed(Figure figure, long base) {
  return figure > base + 1;
}

// A figure checked against base + D(n). The draw lies in 1..n, so a figure outside that span
// decides the check alone; its draw is then passed over (SkipDraws) instead of worked out. Each
// takes exactly one draw, in the place of the draw of the check it stands for.
// figure > base + D(n)
template <class Figure>
inline bool Exceeds(Figure figure, long base, long n) {
  const bool can = CanExceed(figure, base);
  if (!can || figure > base + n) {
    SkipDraws(1);
    return can;
  }
  return figure > base + D(n);
}
// figure < base + D(n)
template <class Figure>
inline bool Below(Figure figure, long base, long n) {
  const bool sure = figure < base + 1;
  if (sure || figure >= base + n) {
    SkipDraws(1);
    return sure;
  }
  return figure < base + D(n);
}
// figure <= base + D(n)
template <class Figure>
inline bool AtMost(Figure figure, long base, long n) {
  return !Exceeds(figure, base, n);
}
// figure >= base + D(n)
template <class Figure>
inline bool AtLeast(Figure figure, long base, long n) {
  return !Below(figure, base, n);
}

}  // namespace coaching
}  // namespace zentor
