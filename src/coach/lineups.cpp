#include "coach/lineups.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/code_view.h"
#include "model/arith.h"
#include "model/league_state.h"
#include "model/position_codes.h"
#include "model/random.h"

namespace zentor {
namespace {

// Depth charts of PlayerDepthRecord::DepthRanks.
enum Chart { kQuarterback = 1, kRunningBack = 2, kBlockingBack = 3, kWideReceiver = 4, kTightEnd = 5 };
// Fatigue kinds: PlayerFatigue1 receivers, PlayerFatigue2 running backs, PlayerFatigue3 passers.
enum Fatigue { kReceiverFatigue = 1, kRunnerFatigue = 2, kPasserFatigue = 3 };

// A yes (1) or no (0) for each player number of a slot. Bytes rather than bool: the compiler
// runs a pass over whole marks of bytes several players a step, and one over bool one by one.
using RosterMarks = std::array<std::uint8_t, 256>;

// Players whose whole score at some places is one draw, at most `most`, and where each run of
// them in roster order ends, so that a run's owed draws are counted in one pass once the bar is
// past their reach. With `plain` that score is 1..3 by chance and nothing else.
struct ChanceOnly {
  RosterMarks marks;
  std::array<std::uint16_t, 257> run_end;  // for a marked n, the first later number not marked
  Long most = 3;
  bool plain = true;

  void EndRuns(Long roster) {
    for (Long n = roster, end = roster + 1; n >= 1; --n) {
      run_end[n] = static_cast<std::uint16_t>(end);
      if (!marks[n]) end = n;
    }
  }
};
constexpr ChanceOnly kNobody{};

bool In(CodeKey code, std::initializer_list<CodeKey> codes) {
  return IsKeyIn(code, codes);
}

bool QuarterbackCode(CodeKey off) {
  return In(off, {"QB"_code, "QB-RB"_code, "QB-WR"_code});
}

// The line's places by the codes at home there: 7 and 11 (tackles), 8 and 10 (guards), 9.
Long LineGroup(Long position) {
  return position == 7 || position == 11 ? 0 : position == 8 || position == 10 ? 1 : 2;
}
// The groups an offensive code is at home in, one bit each: a tackle's code fits 7 and 11, a
// guard's 8 and 10, a centre's 9, and the two-place and line-wide codes each of theirs.
unsigned LineHomes(CodeKey off) {
  constexpr unsigned kTackle = 1, kGuard = 2, kCentre = 4;
  if (off == "T"_code) return kTackle;
  if (off == "G"_code) return kGuard;
  if (off == "C"_code) return kCentre;
  if (off == "OL"_code) return kTackle | kGuard | kCentre;
  if (off == "G-T"_code) return kTackle | kGuard;
  if (off == "C-T"_code) return kTackle | kCentre;
  if (off == "C-G"_code) return kGuard | kCentre;
  return 0;
}
bool AtHomeOnLine(CodeKey off, Long position) {
  return (LineHomes(off) >> LineGroup(position)) & 1;
}
// Anyone else scores one draw at a line place, at most 10 + 5 (a code one place over).
constexpr Long kMostOffTheLine = 15;

// The tests every place shares: still on the team, active, not hurt.
bool Available(const PlayerBioRecord& bio, Long number, Long slot, bool in_game) {
  if (bio.TeamByte == 0 || bio.TeamByte == 255) return false;
  if (bio.InactiveMark == 99) return false;
  if (State().slots.PlayerGameInjury(number, slot) != 0) return false;
  if (in_game && bio.InjuryGames != 0) return false;
  return true;
}

// What a player's position codes say, kept from one refill to the next by the codes' bytes:
// working the keys out was the larger part of reading the roster at every refill, and codes
// seldom change. A player is worked out again when either code's bytes differ from those kept
// (a zero entry is right for codes of zero bytes).
struct KnownCodes {
  std::uint64_t off_bytes, def_bytes;
  CodeKey off, def;
  bool runner, receiver;  // by the offensive code
};

std::uint64_t BytesOf(const FixedText<5>& code) {
  // Four bytes and one: a copy of all five goes through memory.
  std::uint32_t first;
  std::memcpy(&first, code.bytes, sizeof first);
  return first | std::uint64_t{static_cast<unsigned char>(code.bytes[4])} << 32;
}

// `changed` is set when the player is worked out again.
const KnownCodes& CodesOf(const PlayerBioRecord& bio, Long slot, Long n, bool& changed) {
  static KnownCodes known[3][256];
  KnownCodes& k = known[slot][n];
  const std::uint64_t off = BytesOf(bio.OffPositionCode), def = BytesOf(bio.DefPositionCode);
  if (off != k.off_bytes || def != k.def_bytes) {
    changed = true;
    k = {off, def, bio.OffPositionCode.key(), bio.DefPositionCode.key(), false, false};
    k.runner = In(k.off, {"RB"_code, "RB-WR"_code, "QB-RB"_code});
    k.receiver = In(k.off, {"WR"_code, "TE-WR"_code, "TE"_code, "HB"_code});
  }
  return k;
}

// The chance-only marks of a slot's roster with the ends of their runs, kept from one refill to
// the next as well: they follow from the roster's codes and whether candidates clear the marks,
// and are worked out again only when one of those has changed.
struct RosterChances {
  Long roster = -1;
  bool clears = false;
  ChanceOnly at_back, in_defence;
  // At the line's places 7 and 11, 8 and 10, and 9: those whose code is not at home there.
  ChanceOnly on_line[3];
};

RosterChances& ChancesOf(Long slot) {
  static RosterChances chances[3];
  return chances[slot];
}

// What a fill reads of the game and the slot, worked out once per fill: none of it changes
// while the places are chosen. The rest and fatigue marks do change (a candidate's score may
// mark him resting, the next one's may clear every mark again), so the clears note which marks
// were set since the last clear and undo only those.
struct Fill {
  bool in_game = false, tight = false, blowout = false, exhibition = false, league = false;
  bool started = false, very_start = false, season_usage = false, late_era = false;
  Long quarter = 0, clock = 0, quarter_seconds = 0, games_played = 0, schedule_games = 0;
  double real_life_scale = 0;
  // Whether scoring a candidate clears the marks: in a tight game, an exhibition or outside a
  // game every candidate's score does.
  bool clears_rest = false, clears_fatigue = false;
  // Players who may be placed (still on the team, active, not hurt), by number. This and the
  // codes hold only the roster's numbers: nothing reads past them.
  RosterMarks available;
  // What a back's carries or a receiver's catches say about resting him for over-use.
  struct Usage {
    Long today;
    bool over_season, over_pace;
    // Whether some draw could rest him: from his fourth game on, in regulation, after two carries
    // or catches today and over his use.
    bool restable;
  };
  // Their record and offensive and defensive position codes, read once: every empty lineup
  // place scores the whole roster by them, and nothing in a fill changes a code or a count.
  struct Codes {
    const PlayerBioRecord* bio;
    CodeKey off, def;
    bool runner, receiver;     // by the offensive code
    Usage rushing, receiving;  // of a runner, of a receiver
    // His workload values, once a place has asked for them. Not std::optional: a fill is made
    // for every refill and would set all 256 players' marks up front; the roster's players are
    // cleared when it is read.
    struct Load {
      bool known;
      Long value;
    } rushing_load, receiving_load;
  };
  std::array<Codes, 256> codes;
  static_assert(std::is_trivially_default_constructible_v<Codes>);
  // Whose whole score is 1..3 by chance, with nothing else done: at places 1..5 anyone but a
  // back or receiver (unless candidates clear the marks), in the defence anyone without a
  // defensive code. On the line, whose score is one draw: anyone whose code is not at home
  // there (a line place rests nobody, so once its first candidate has cleared the marks, the
  // clears of the others undo nothing).
  const ChanceOnly* chance_at_back = &kNobody;
  const ChanceOnly* chance_in_defence = &kNobody;
  const ChanceOnly* chance_on_line[3] = {&kNobody, &kNobody, &kNobody};
  // The roster is read at the first empty place: many refills find none and only rate the
  // units.
  bool roster_read = false;
  // Set once a clear in this fill has left the whole arrays at zero.
  bool rest_clear = false, fatigue_clear = false;
  // (player, slot) marked since the last clear. Only kept where candidates clear the marks:
  // nothing else in a fill clears them.
  std::vector<std::pair<Long, Long>> rested;
  // At the quarterback's place, worked out at the fill's first such place (a rested quarterback
  // leaves that place in every platoon): who is rested before he is scored, by these bits, and
  // whose score there is one draw, at most 3 + 3 (no quarterback's code, not rested, and
  // candidates not clearing the marks). Nothing in a fill changes what they follow from.
  enum : std::uint8_t { kRestForPassing = 1, kRestInBlowout = 2 };
  bool at_quarterback_known = false;
  RosterMarks rests_at_quarterback;
  ChanceOnly chance_at_quarterback;
  // The least score the choice under way would take, and the draws owed by candidates whose
  // score was chance alone and could not reach it: their numbers decide nothing, so they are
  // skipped over just before the next draw is taken.
  Long bar = 1;
  long owed = 0;

  explicit Fill(Long slot) {
    const LeagueState& s = State();
    in_game = IsMark(s.game.GameInProgress, 'Y');
    tight = IsMark(s.play.TightGameFlag, 'Y');
    blowout = IsMark(s.play.BlowoutFlag, 'Y');
    exhibition = IsMark(s.game.GameKind, 'E');
    league = IsMark(s.game.GameKind, 'L');
    started = IsMark(s.play.GameStarted, 'Y');
    quarter = s.game.Quarter;
    clock = s.game.GameClock;
    quarter_seconds = s.settings.RulesRec.MinutesPerQuarter * 60L;
    very_start = quarter == 1 && clock == quarter_seconds;
    season_usage = s.settings.SeasonUsageRule == "YES";
    clears_rest = (in_game && tight) || !in_game || exhibition;
    clears_fatigue = !in_game || (exhibition && !started);
    if (slot < 1 || slot > 2) return;  // nothing is placed for another slot
    games_played = s.slots.TeamGamesPlayed[slot];
    schedule_games = s.slots.TeamScheduleGames[slot];
    real_life_scale = s.slots.RealLifeScale[slot];
    late_era = s.slots.TeamRec[slot].BaseYear > 1984;
  }

  void ReadRoster(Long slot) {
    if (roster_read) return;
    roster_read = true;
    const TeamSlots& t = State().slots;
    const Long roster = t.RosterSize[slot];
    bool codes_changed = false;
    for (Long n = 1; n <= roster; ++n) {
      // A number past the records reads as an empty record: never available, so never scored.
      const PlayerBioRecord& bio = t.PlayerBio(n, slot);
      available[n] = Available(bio, n, slot, in_game);
      const KnownCodes& known = CodesOf(bio, slot, n, codes_changed);
      // Only what a place reads of him is set: his use only for a runner or receiver.
      Codes& c = codes[n];
      c.bio = &bio;
      c.off = known.off;
      c.def = known.def;
      c.runner = known.runner;
      c.receiver = known.receiver;
      c.rushing_load.known = c.receiving_load.known = false;
      if (c.runner) c.rushing = UsageOf(n, slot, true);
      if (c.receiver) c.receiving = UsageOf(n, slot, false);
    }
    RosterChances& chances = ChancesOf(slot);
    const bool clears = clears_rest || clears_fatigue;
    const bool roster_changed = codes_changed || chances.roster != roster;
    if (roster_changed || chances.clears != clears) {
      for (Long n = 1; n <= roster; ++n) {
        chances.at_back.marks[n] = !codes[n].runner && !codes[n].receiver && !clears;
        chances.in_defence.marks[n] = codes[n].def == 0;
      }
      chances.at_back.EndRuns(roster);
      chances.in_defence.EndRuns(roster);
      chances.clears = clears;
    }
    // The line's marks follow from the codes alone.
    if (roster_changed) {
      for (Long n = 1; n <= roster; ++n) {
        const unsigned homes = LineHomes(codes[n].off);
        for (Long group = 0; group < 3; ++group) chances.on_line[group].marks[n] = !((homes >> group) & 1);
      }
      for (ChanceOnly& line : chances.on_line) {
        line.EndRuns(roster);
        line.most = kMostOffTheLine;
        line.plain = false;
      }
      chances.roster = roster;
    }
    chance_at_back = &chances.at_back;
    chance_in_defence = &chances.in_defence;
    for (Long group = 0; group < 3; ++group) chance_on_line[group] = &chances.on_line[group];
  }

  const ChanceOnly& AtQuarterback(Long slot) {
    if (at_quarterback_known) return chance_at_quarterback;
    at_quarterback_known = true;
    const TeamSlots& t = State().slots;
    const Long roster = t.RosterSize[slot];
    const bool clears = clears_rest || clears_fatigue;
    for (Long n = 1; n <= roster; ++n) {
      std::uint8_t rests = 0;
      // Only those who may be placed are read: nobody else is scored.
      if (available[n]) {
        if (in_game && quarter > 1 &&
            t.PlayerStats(n, slot, 2).PassAttempts + t.PlayerStats(n, slot, 3).PassAttempts >
                t.PlayerStats(n, slot, 1).PassAttempts * real_life_scale)
          rests |= kRestForPassing;
        if (blowout && t.PlayerDepthRec(n, slot).DepthRanks[kQuarterback] == 10) rests |= kRestInBlowout;
      }
      rests_at_quarterback[n] = rests;
      chance_at_quarterback.marks[n] = !QuarterbackCode(codes[n].off) && rests == 0 && !clears;
    }
    chance_at_quarterback.EndRuns(roster);
    chance_at_quarterback.most = 6;
    chance_at_quarterback.plain = false;
    return chance_at_quarterback;
  }

  Usage UsageOf(Long n, Long slot, bool rushing) const {
    const TeamSlots& t = State().slots;
    const PlayerStatsRecord &real = t.PlayerStats(n, slot, 1), &season = t.PlayerStats(n, slot, 2),
                            &today = t.PlayerStats(n, slot, 3);
    auto count = [rushing](const PlayerStatsRecord& st) -> double {
      return rushing ? st.RushAttempts : st.Receptions;
    };
    Usage use{static_cast<Long>(count(today)), count(season) > count(real) * real_life_scale,
              count(season) / (1.0 + season.GamesPlayed) > count(real) / (1.0 + real.GamesPlayed), false};
    use.restable = games_played > 3 && quarter <= 4 && use.today > 1 && (use.over_season || use.over_pace);
    return use;
  }

  // Every draw of a fill goes through here, after the draws owed before it.
  long Draw(long faces) {
    PayOwedDraws();
    return RandomNumber(faces);
  }
  // A candidate's whole score when it is base + 1..faces: 0 when no outcome reaches the bar.
  Long Chance(Long base, long faces) {
    if (base + faces < bar) {
      ++owed;
      return 0;
    }
    return base + Draw(faces);
  }
  void OweDraws(long n) { owed += n; }
  void PayOwedDraws() {
    if (owed != 0) SkipOwedDraws();
  }
  // Out of line: every draw of a refill pays what it owes first, and the skip inlined at each of
  // them would crowd the scoring out of the refill's own code.
  [[gnu::noinline]] void SkipOwedDraws() {
    SkipDraws(owed);
    owed = 0;
  }

  void ClearRestMarks() {
    auto& resting = State().slots.PlayerResting;
    if (!rest_clear) {
      resting.clear();
      rest_clear = true;
    } else {
      for (const auto& [player, slot] : rested) resting(player, slot) = 0;
    }
    rested.clear();
  }
  void ClearFatigueMarks() {
    if (fatigue_clear) return;  // nothing in a fill sets them
    TeamSlots& t = State().slots;
    t.PlayerFatigue1.clear();
    t.PlayerFatigue2.clear();
    t.PlayerFatigue3.clear();
    fatigue_clear = true;
  }
  void ClearMarksOfACandidate() {
    if (clears_rest) ClearRestMarks();
    if (clears_fatigue) ClearFatigueMarks();
  }
};

// Everything the routine reads about one player of the slot.
struct Player {
  Long number = 0;
  Long slot = 0;
  Fill* fill = nullptr;
  const Fill::Codes& codes() const { return fill->codes[number]; }
  const PlayerBioRecord& bio() const { return *fill->codes[number].bio; }
  const PlayerStatsRecord& stats(Long set) const { return State().slots.PlayerStats(number, slot, set); }
  CodeKey off() const { return fill->codes[number].off; }
  CodeKey def() const { return fill->codes[number].def; }
  CodeKey special() const { return bio().SpecPositionCode.key(); }
  Long grade(Chart chart) const { return State().slots.PlayerDepthRec(number, slot).DepthRanks[chart]; }
  Long fatigue(Fatigue kind) const {
    TeamSlots& t = State().slots;
    switch (kind) {
      case kReceiverFatigue:
        return t.PlayerFatigue1(number, slot);
      case kRunnerFatigue:
        return t.PlayerFatigue2(number, slot);
      case kPasserFatigue:
        return t.PlayerFatigue3(number, slot);
    }
    return 0;
  }
  long Draw(long faces) const { return fill->Draw(faces); }
  Long Chance(Long base, long faces) const { return fill->Chance(base, faces); }
  bool resting() const { return State().slots.PlayerResting(number, slot) != 0; }
  void Rest() const {
    State().slots.PlayerResting(number, slot) = 1;
    if (fill->clears_rest) fill->rested.emplace_back(number, slot);
  }
};

// The roster in order; the score of each eligible candidate; the first (or, with lastWins, the
// last) of the highest scores above 0, or 0 when nobody qualifies. A candidate marked in
// chanceOnly scores 1..3 by chance and nothing else: once 3 cannot be chosen, each eligible
// one of a run of them only owes his draw.
template <class Eligible, class Score>
Long Choose(Fill& fill, Long slot, Eligible eligible, Score score, const ChanceOnly& chanceOnly = kNobody,
            bool lastWins = false) {
  Long chosen = 0;
  fill.bar = 1;
  const Long roster = State().slots.RosterSize[slot];
  for (Long n = 1; n <= roster; ++n) {
    if (chanceOnly.marks[n] && fill.bar > chanceOnly.most) {
      // A run holds at most 255 players: a byte counts its eligible ones, in fewer steps than
      // a wider count.
      std::uint8_t owed = 0;
      const Long end = chanceOnly.run_end[n];
      for (; n < end; ++n) owed += eligible(n);
      fill.OweDraws(owed);
      if (n > roster) break;
    }
    if (!eligible(n)) continue;
    const Long s =
        chanceOnly.marks[n] && chanceOnly.plain ? fill.Chance(0, 3) : score(Player{n, slot, &fill});
    if (s >= fill.bar) {
      fill.bar = lastWins ? s : s + 1;
      chosen = n;
    }
  }
  fill.PayOwedDraws();
  return chosen;
}

// --- defence ---

bool CodeFits(CodeKey code, Long position, Long platoon);

Long DefensiveScore(const Player& p, Long position, Long platoon) {
  const CodeKey code = p.def();
  if (code == 0) return p.Chance(0, 3);
  const PlayerBioRecord& bio = p.bio();
  const Long rd = bio.RunDefense, pd = bio.PassDefense, pr = bio.PassRush;
  Long score = 0;
  if (platoon <= 2)
    score = rd + pd + pr;
  else if (platoon <= 5)
    score = rd + 3 * pd + 3 * pr;
  else
    score = 3 * rd + pd + pr;
  score += 10;
  if (CodeFits(code, position, platoon)) score += 1000;
  return score;
}

// --- offence ---

// Rest for over-use this season: a back by his carries, a receiver by his catches. Only where
// some draw can rest him: elsewhere the three draws decide nothing and are only owed.
void UsageRest(const Player& p, bool runner, const Fill::Usage& use) {
  const Fill& f = *p.fill;
  const Long gamesDraw = p.Draw(2);
  const Long busyDraw = p.Draw(runner ? 5 : 2);
  const Long seasonDraw = p.Draw(5);
  const bool enoughGames = f.games_played > 2 + gamesDraw;
  const bool regulation = f.quarter <= 4;
  const bool busyToday = use.today > busyDraw;
  if (enoughGames && regulation && busyToday && ((use.over_season && seasonDraw < 5) || use.over_pace))
    p.Rest();
}

// The workload value of a real-life count, scaled for a short real season and paced against
// this season's use once the game is under way.
// Out of line: most places that ask for it find it worked out already, and the ask is then
// inlined where it is made.
[[gnu::noinline]] double Workload(const Player& p, bool rushing) {
  const Fill& f = *p.fill;
  const PlayerStatsRecord &real = p.stats(1), &season = p.stats(2), &today = p.stats(3);
  auto count = [rushing](const PlayerStatsRecord& st) -> double {
    return rushing ? st.RushAttempts : st.Receptions;
  };
  double value = count(real);
  const double realGames = real.GamesPlayed;
  if (f.league && f.schedule_games != 0) {
    const double share = realGames / f.schedule_games;
    if (share < 0.5)
      value *= 1.5;
    else if (share < 0.7)
      value *= 1.3;
    else if (share < 0.9)
      value *= 1.1;
  }
  if (f.started && !f.tight && f.clock < f.quarter_seconds) {
    const double realRate = count(real) / (realGames == 0 ? 1.0 : realGames);
    const double seasonRate = (count(season) + count(today)) / (1.0 + season.GamesPlayed);
    const double ratio = seasonRate / (0.1 + realRate);
    if (ratio > 1.3)
      value *= 0.1;
    else if (ratio > 1.15)
      value *= 0.25;
    else if (ratio > 1)
      value *= 0.5;
    else if (ratio < 0.4)
      value *= 4;
    else if (ratio < 0.55)
      value *= 3;
    else if (ratio < 0.7)
      value *= 2;
    else if (ratio < 0.85)
      value *= 1.75;
    else if (ratio < 1)
      value *= 1.5;
  }
  return value;
}

// A skill player's score: the base, rest for fatigue of the named kind, +1000 fresh, + depth.
Long SkillScore(const Player& p, Long base, Fatigue fatigue, Chart chart) {
  const Fill& f = *p.fill;
  if (p.fatigue(fatigue) > 0 && !f.tight) p.Rest();
  const bool fresh = !p.resting();
  Long score = base;
  if (fresh) score += 1000;
  if (fresh && !f.blowout) score += p.grade(chart) * 1000;
  return score;
}

Long QuarterbackScore(const Player& p) {
  const Fill& f = *p.fill;
  const double real = p.stats(1).PassAttempts;
  const double season = p.stats(2).PassAttempts + p.stats(3).PassAttempts;
  const bool tired = p.fatigue(kPasserFatigue) > 0;
  Long score = season >= real ? RoundHalfEven(real / 10 + 5) : RoundHalfEven(real - season + 5);
  if (f.exhibition || !f.in_game || (!f.started && !tired) || f.very_start) score = RoundHalfEven(real);
  if (tired && !f.tight) p.Rest();
  score += 5 + p.Draw(3);
  if (score < 1) score = p.Draw(5);
  const bool fresh = !p.resting();
  if (fresh && real > 20) score += 1000;
  if (f.blowout && p.grade(kQuarterback) == 10) score = RoundHalfEven(score / 100.0);
  if (fresh && !f.blowout) score += p.grade(kQuarterback) * 1000;
  score += 10;
  if (tired && f.very_start) score = 5 + p.Draw(3);
  return score;
}

Long LineScore(const Player& p, CodeKey off, Long position) {
  if (AtHomeOnLine(off, position)) return p.bio().RunBlock + p.bio().PassBlock + 1000;
  bool nearby = false;
  if (position == 7 || position == 11)
    nearby = In(off, {"G"_code, "C"_code, "C-G"_code});
  else if (position == 8 || position == 10)
    nearby = In(off, {"T"_code, "C"_code, "C-T"_code});
  else
    nearby = In(off, {"G"_code, "T"_code, "G-T"_code});
  if (nearby) return p.Chance(10, 5);
  if (In(p.def(), {"DL"_code, "DE"_code, "DT"_code})) {
    if (position == 7 || position == 11) return p.Chance(3, 2);
    if (position == 9) return p.Chance(1, 3);
    return p.Chance(1, 2);
  }
  return p.Chance(0, 2);
}

// The rest a backfield candidate may get before he is scored: a back or receiver at 1..5 for
// his use or in a blowout, anyone at 6 for his passing or in a blowout.
void RestBeforeScoring(const Player& p, Long position) {
  const Fill& f = *p.fill;
  const CodeKey off = p.off();
  if (position <= 5) {
    const Fill::Codes& c = p.codes();
    if (c.runner) c.rushing.restable ? UsageRest(p, true, c.rushing) : p.fill->OweDraws(3);
    if (c.receiver) c.receiving.restable ? UsageRest(p, false, c.receiving) : p.fill->OweDraws(3);
    if (f.blowout) {
      if ((off == "RB"_code && (p.grade(kRunningBack) == 10 || p.grade(kBlockingBack) == 10)) ||
          (off == "WR"_code && p.grade(kWideReceiver) >= 9) || (off == "TE"_code && p.grade(kTightEnd) == 10))
        p.Rest();
    }
  }
  if (position == 6) {
    // For his passing this season, then in a blowout (worked out for the whole fill).
    const std::uint8_t rests = f.rests_at_quarterback[p.number];
    if (rests & Fill::kRestForPassing) p.Rest();
    if (rests & Fill::kRestInBlowout) p.Rest();
  }
}

// The score of a candidate for a place, after his rest.
Long PlaceScore(const Player& p, Long position, Long platoon) {
  const Fill& f = *p.fill;
  const CodeKey off = p.off();
  const bool runner = p.codes().runner, receiver = p.codes().receiver;
  // Worked out only for the places that use them, once a fill: most candidates never get that
  // far, the others are asked again for every platoon.
  auto load = [&p](Fill::Codes::Load& load, bool rushing) {
    if (!load.known) load = {true, static_cast<Long>(RoundHalfEven(Workload(p, rushing)))};
    return load.value;
  };
  Fill::Codes& codes = p.fill->codes[p.number];
  auto rushing_load = [&] { return load(codes.rushing_load, true); };
  auto receiving_load = [&] { return load(codes.receiving_load, false); };
  const PlayerBioRecord& bio = p.bio();

  switch (position) {
    case 1:
      if (runner) return SkillScore(p, rushing_load() + 5, kRunnerFatigue, kRunningBack);
      return p.Chance(0, 3);
    case 2:
      if (platoon == 4 || platoon == 5) {
        if (In(off, {"RB-WR"_code, "TE-WR"_code, "WR"_code, "RB"_code}))
          return SkillScore(p, receiving_load() + 5, kReceiverFatigue, kWideReceiver);
        return p.Chance(0, 3);
      }
      if (receiver) return p.Chance(3, 3);
      if (runner) {
        Long base = rushing_load();
        if (platoon <= 2 && f.late_era)
          base = RoundHalfEven(rushing_load() + bio.RunBlock * 15.0 * bio.Durability);
        return SkillScore(p, base + 5, kRunnerFatigue, kBlockingBack);
      }
      return p.Chance(0, 3);
    case 3:
      if (In(off, {"RB"_code, "RB-WR"_code})) return p.Chance(3, 3);
      if (In(off, {"WR"_code, "TE-WR"_code}))
        return SkillScore(p, receiving_load() + 10, kReceiverFatigue, kWideReceiver);
      return p.Chance(0, 3);
    case 4:
      if (platoon <= 5) {
        if (In(off, {"RB"_code, "RB-WR"_code})) return p.Chance(3, 3);
        if (In(off, {"WR"_code, "TE-WR"_code}))
          return SkillScore(p, receiving_load() + 5, kReceiverFatigue, kWideReceiver);
        return p.Chance(0, 3);
      }
      if (In(off, {"RB"_code, "WR"_code, "RB-WR"_code})) return p.Chance(3, 3);
      if (In(off, {"TE"_code, "TE-WR"_code, "HB"_code}))
        return SkillScore(p, receiving_load() + 25 * bio.RunBlock, kReceiverFatigue, kTightEnd);
      return p.Chance(0, 3);
    case 5:
      if (In(off, {"WR"_code, "RB"_code, "RB-WR"_code})) return p.Chance(3, 3);
      if (In(off, {"TE"_code, "TE-WR"_code, "HB"_code}))
        return SkillScore(p, receiving_load() + 15 * bio.RunBlock + 10, kReceiverFatigue, kTightEnd);
      return p.Chance(0, 3);
    case 6:
      if (QuarterbackCode(off)) return QuarterbackScore(p);
      if (In(off, {"RB"_code, "RB-WR"_code, "WR"_code})) return p.Chance(3, 3);
      return p.Chance(0, 3);
    default:
      return LineScore(p, off, position);
  }
}

// At 1..5 only backs and receivers are rested and scored on their merits: the others, most of
// the roster, draw 1..3 there. At 6 anyone may be rested before he is scored. Linemen and those
// others are scored here, the rest through the whole table.
Long OffensiveScore(const Player& p, Long position, Long platoon) {
  const bool line = position >= 7;
  const bool backfield = position == 6 || (!line && (p.codes().runner || p.codes().receiver));
  if (backfield) RestBeforeScoring(p, position);
  p.fill->ClearMarksOfACandidate();
  if (line) return LineScore(p, p.off(), position);
  if (!backfield) return p.Chance(0, 3);
  return PlaceScore(p, position, platoon);
}

// --- lineup positions ---

// Puts the best candidate into an empty place.
void FillEmptyPosition(Fill& fill, bool offence, Long slot, Long position, Long platoon) {
  TeamSlots& t = State().slots;
  auto& lineups = offence ? t.OffenseLineups : t.DefenseLineups;
  auto& flags = offence ? t.OffensePlatoonFlags : t.DefensePlatoonFlags;
  fill.ReadRoster(slot);
  // Who may take the place: available and without a place in the platoon by either record, the
  // platoon's places of the players or its lineup. Worked out in one pass (those places of the
  // slot's players lie together), not once a candidate. Only 1..roster is read.
  RosterMarks open;
  const Long roster = t.RosterSize[slot];
  const Byte* places = &flags(0, slot, platoon);
  constexpr Long kLastPlaced = 75;
  static_assert(std::remove_reference_t<decltype(flags)>::size() == (kLastPlaced + 1) * 2 * 7);
  const Long together = std::min(roster, kLastPlaced);
  for (Long n = 1; n <= together; ++n) open[n] = fill.available[n] & (places[n] == 0);
  for (Long n = together + 1; n <= roster; ++n) open[n] = fill.available[n] & (flags(n, slot, platoon) == 0);
  for (Long q = 1; q <= 11; ++q) open[lineups(slot, q, platoon)] = false;
  const ChanceOnly& chanceOnly = !offence        ? *fill.chance_in_defence
                                 : position <= 5 ? *fill.chance_at_back
                                 : position == 6 ? fill.AtQuarterback(slot)
                                                 : *fill.chance_on_line[LineGroup(position)];
  const Long chosen = Choose(
      fill, slot, [&](Long n) { return open[n]; },
      [&](const Player& p) {
        return offence ? OffensiveScore(p, position, platoon) : DefensiveScore(p, position, platoon);
      },
      chanceOnly);
  if (chosen == 0) return;
  lineups(slot, position, platoon) = static_cast<Byte>(chosen);
  flags(chosen, slot, platoon) = static_cast<Byte>(position);
}

// --- special teams ---

bool OneOfReturnerCodes(CodeKey sp, CodeKey own) {
  return In(sp, {kSpecialistKey, own, kLegacyReturnerKey, "RET"_code});
}

// Real-life returns minus this season's, or the real-life figure alone where season use does
// not count.
Long ReturnerBase(const Fill& f, Long base, Long real, Long season) {
  if (f.exhibition || !f.in_game || !f.season_usage) return real + 5;
  return base + real - season;
}

Long CoverageScore(const Player& p) {
  Long score = p.Draw(5);
  if (In(p.off(), {"WR"_code, "RB-WR"_code})) score += p.stats(1).Receptions > 20 ? 5 : 10;
  if (In(p.def(), {"DB"_code, "S"_code, "CB"_code})) score += p.bio().PassDefense > 4 ? 5 : 10;
  if (p.bio().CoverageFlag == 1) score += 100;
  return score;
}

Long SnapperScore(const Player& p) {
  Long score = In(p.off(), {"C"_code, "C-G"_code, "C-T"_code, "OL"_code}) ? 10 + p.bio().RunBlock : p.Draw(5);
  if (p.bio().SnapperFlag == 1) score += 100;
  return score;
}

Long HolderScore(const Player& p) {
  Long score = p.Draw(5);
  if (In(p.off(), {"QB"_code, "QB-RB"_code})) {
    const Long attempts = p.stats(1).PassAttempts;
    if (attempts > 200)
      score += 5 + p.Draw(5);
    else if (attempts > 100)
      score += 3 + p.Draw(5);
    else
      score += 10 + p.Draw(5);
  }
  if (In(p.special(), {"P"_code, "K-P"_code})) score += 10 + p.Draw(10);
  if (p.bio().HolderFlag == 1) score += 100;
  return score;
}

Long KickerScore(const Player& p) {
  const CodeKey sp = p.special();
  if (In(sp, {"K"_code, kSpecialistKey, "K-P"_code})) return 100 + p.stats(1).FieldGoalAttempts;
  if (sp == "P"_code) return p.Chance(20, 5);
  const CodeKey off = p.off();
  if (off == "QB"_code) return p.Chance(10, 3);
  if (off == "RB"_code || off == 0) return p.Chance(5, 3);
  return p.Chance(0, 3);
}

Long KickoffScore(const Player& p) {
  const CodeKey sp = p.special();
  if (In(sp, {"K"_code, kSpecialistKey, "K-P"_code})) return 100 + p.bio().KickoffAverage;
  if (sp == "P"_code) return p.Chance(20, 5);
  return p.Chance(0, 5);
}

Long PunterScore(const Player& p) {
  const CodeKey sp = p.special();
  if (In(sp, {"P"_code, kSpecialistKey, "K-P"_code})) return 10 * p.stats(1).Punts;
  if (sp == "K"_code) return p.Chance(20, 5);
  if (p.off() == "QB"_code) return p.Chance(10, 3);
  return p.Chance(0, 5);
}

Long PuntReturnerScore(const Player& p) {
  const CodeKey sp = p.special();
  if (sp == "KR"_code) return p.Chance(5, 3);
  if (OneOfReturnerCodes(sp, "PR"_code))
    return ReturnerBase(*p.fill, 100, p.stats(1).PuntReturns, p.stats(2).PuntReturns);
  if (In(p.off(), {"RB"_code, "WR"_code, "RB-WR"_code})) return p.Chance(1, 3);
  return 1;
}

Long KickReturnerScore(const Player& p) {
  const CodeKey sp = p.special();
  if (OneOfReturnerCodes(sp, "KR"_code))
    return ReturnerBase(*p.fill, 150, p.stats(1).KickReturns, p.stats(2).KickReturns);
  if (sp == "PR"_code) return p.Chance(2, 5);
  if (In(p.off(), {"RB"_code, "WR"_code, "RB-WR"_code})) return p.Chance(1, 3);
  return 1;
}

// Fills one special place when it is empty; `taken` lists the other places of its group.
template <class Score, class Mark>
void FillSpecialPlace(Fill& fill, Long slot, Long& place, std::initializer_list<Long> taken, Score score,
                      Mark mark, bool markAlways = false, bool lastWins = false) {
  if (place != 0) return;
  fill.ReadRoster(slot);
  const Long chosen = Choose(
      fill, slot,
      [&](Long n) { return fill.available[n] && std::find(taken.begin(), taken.end(), n) == taken.end(); },
      score, kNobody, lastWins);
  if (chosen == 0) return;
  place = chosen;
  if (markAlways || !fill.in_game) mark(State().slots.PlayerBio(chosen, slot));
}

void FillSpecialTeams(Fill& fill, Long slot) {
  TeamSlots& t = State().slots;
  for (Long k = 1; k <= 2; ++k) {
    FillSpecialPlace(fill, slot, t.SpecialPlayers(slot, k), {t.SpecialPlayers(slot, 3 - k)}, CoverageScore,
                     [k](PlayerBioRecord& b) { b.CoverageMark = static_cast<Byte>(k); });
  }
  FillSpecialPlace(
      fill, slot, t.SpecialSlot5[slot], {}, SnapperScore, [](PlayerBioRecord& b) { b.SnapperMark = 1; },
      true);
  FillSpecialPlace(
      fill, slot, t.SpecialSlot6[slot], {}, HolderScore, [](PlayerBioRecord& b) { b.HolderMark = 1; }, true);
  FillSpecialPlace(fill, slot, t.SpecialSlot1[slot], {}, KickerScore,
                   [](PlayerBioRecord& b) { b.KickerMark = 1; });
  FillSpecialPlace(fill, slot, t.SpecialSlot4[slot], {}, KickoffScore,
                   [](PlayerBioRecord& b) { b.KickoffKickerMark = 1; });
  FillSpecialPlace(fill, slot, t.SpecialSlot2[slot], {}, PunterScore,
                   [](PlayerBioRecord& b) { b.PunterMark = 1; });
  FillSpecialPlace(
      fill, slot, t.SpecialSlot3[slot], {}, PuntReturnerScore,
      [](PlayerBioRecord& b) { b.PuntReturnerMark = 1; }, false, true);
  for (Long k = 1; k <= 3; ++k) {
    const Long a = k == 1 ? 2 : 1, b = k == 3 ? 2 : 3;  // the other two places
    FillSpecialPlace(fill, slot, t.ReturnerSlots(slot, k),
                     {t.ReturnerSlots(slot, a), t.ReturnerSlots(slot, b)}, KickReturnerScore,
                     [k](PlayerBioRecord& r) { r.KickReturnerMark = static_cast<Byte>(k); });
  }
}

// --- unit strengths ---

struct DirectionWeights {
  double left, middle, right;
};

// The run-defence weights of a defender by position and platoon; false where the position adds
// nothing.
bool DefenceWeights(Long position, Long platoon, CodeKey code, DirectionWeights& w) {
  switch (position) {
    case 1:
      w = {-1, -0.5, 1.5};
      return true;
    case 2:
      w = {1.5, -0.5, -1};
      return true;
    case 3:
      w = {-1.5, 1, 0.5};
      return true;
    case 4:
      w = (code == "DL"_code || code == "DT"_code) ? DirectionWeights{0.5, 1, -1.5}
                                                   : DirectionWeights{-1.5, 1, 0.5};
      return true;
    case 5:
      if (platoon <= 4) {
        w = {0.5, 1, -1.5};
        return true;
      }
      if (platoon >= 6) {
        w = {-0.25, 0.5, -0.25};
        return true;
      }
      return false;
    case 6:
      if (platoon <= 2)
        w = {-1, -0.5, 1.5};
      else if (platoon == 6)
        w = {0.5, 1, -1.5};
      else if (platoon == 7)
        w = {-0.25, 0.5, -0.25};
      else
        return false;
      return true;
    case 7:
      if (platoon <= 2)
        w = {1.5, -0.5, -1};
      else if (platoon == 6)
        w = {-1, -0.5, 1.5};
      else
        return false;
      return true;
    case 8:
      if (platoon == 6)
        w = {1.5, -0.5, -1};
      else if (platoon == 7)
        w = {-1, -0.5, 1.5};
      else
        return false;
      return true;
    case 9:
      if (platoon != 7) return false;
      w = {1.5, -0.5, -1};
      return true;
    default:
      return false;
  }
}

// What the rating of one place reads: the code of the player there and three ratings (blocking
// for the offence, run defence, pass defence and pass rush for the defence). The code is kept
// as it stands in the record: its key is worked out only when the platoon is rated again. An
// empty place reads as zeros, as a player with no code and no ratings would: the rating reads
// nothing else of him.
struct PlaceInputs {
  FixedText<5> code;
  Byte a, b, c;
};
// A platoon's places 1..11; its inputs are compared byte for byte.
using PlatoonInputs = std::array<PlaceInputs, 12>;
static_assert(std::has_unique_object_representations_v<PlatoonInputs>);

bool SameInputs(const PlatoonInputs& x, const PlatoonInputs& y) {
  return std::memcmp(x.data(), y.data(), sizeof x) == 0;
}

// The unit strengths of one platoon of a slot.
struct OffenceUnits {
  Long run = 0, pass = 0, left = 0, right = 0, backs = 0;
};
struct DefenceUnits {
  Long run = 0, pass = 0, rush = 0, left = 0, middle = 0, right = 0, cover = 0, medium = 0;
};

OffenceUnits RateOffence(const PlatoonInputs& places) {
  Long runBlock = 0, passBlock = 0, left = 0, right = 0;
  static constexpr double kLeft[] = {0, 0, 0, 0, 0, 0, 0, 1.01, 0.5, -0.3, -0.5, -0.8};
  static constexpr double kRight[] = {0, 0, 0, 0, 0, 0, 0, -0.8, -0.5, -0.3, 0.5, 1.01};
  for (Long position = 7; position <= 11; ++position) {
    const PlaceInputs& at = places[position];
    const CodeKey code = at.code.key();
    bool natural = false;
    if (position == 7 || position == 11) natural = In(code, {"T"_code, "G-T"_code, "C-T"_code, "OL"_code});
    if (position == 8 || position == 10) natural = In(code, {"G"_code, "G-T"_code, "C-G"_code, "OL"_code});
    if (position == 9) natural = In(code, {"C"_code, "C-T"_code, "C-G"_code, "OL"_code});
    Long rb = at.a, pb = at.b;
    if (!natural) {
      rb = Fix(rb * 0.7);
      pb = Fix(pb * 0.7);
    }
    runBlock += rb;
    passBlock += pb;
    left = RoundHalfEven(left + rb * kLeft[position]);
    right = RoundHalfEven(right + rb * kRight[position]);
  }
  Long backs = 0;
  for (Long position = 1; position <= 5; ++position) {
    const PlaceInputs& at = places[position];
    const CodeKey code = at.code.key();
    Long rb = at.a;
    if (In(code, {"C"_code, "G"_code, "T"_code, "C-G"_code, "OL"_code, "C-T"_code, "G-T"_code}))
      rb = std::max<Long>(1, rb - 2);
    runBlock += rb;
    if (code == "RB"_code) ++backs;
  }
  return {runBlock, passBlock, left, right, backs};
}

DefenceUnits RateDefence(const PlatoonInputs& places, Long platoon) {
  Long run = 0, pass = 0, rush = 0, left = 0, middle = 0, right = 0, cover = 0, medium = 0;
  for (Long position = 1; position <= 11; ++position) {
    const PlaceInputs& at = places[position];
    const CodeKey code = at.code.key();
    const Byte rdef = at.a, pdef = at.b, prush = at.c;
    double rd = 0;
    if (CodeFits(code, position, platoon)) {
      run += rdef;
      pass += pdef;
      rush += prush;
      rd = rdef;
    } else {
      run = RoundHalfEven(run + 0.7 * rdef);
      pass = RoundHalfEven(pass + 0.7 * pdef);
      rush = RoundHalfEven(rush + 0.7 * prush);
      rd = 0.7 * rdef;
    }
    DirectionWeights w{};
    if (DefenceWeights(position, platoon, code, w)) {
      left = RoundHalfEven(left + rd * w.left);
      middle = RoundHalfEven(middle + rd * w.middle);
      right = RoundHalfEven(right + rd * w.right);
    }
    const double pd = pdef;
    if (code == "S"_code) {
      cover = RoundHalfEven(cover - 0.5 * pd);
      medium = RoundHalfEven(medium + 0.0);
    } else if (code == "CB"_code) {
      cover = RoundHalfEven(cover + 0.1 * pd);
      medium = RoundHalfEven(medium + 0.3 * pd);
    } else if (In(code, {"LB"_code, "ILB"_code, "OLB"_code, kLbDbKey})) {
      cover = RoundHalfEven(cover + 0.4 * pd);
      medium = RoundHalfEven(medium + 0.1 * pd);
    }
  }
  return {run, pass, rush, left, middle, right, cover, medium};
}

struct UnitRatings {
  OffenceUnits offence[8];
  DefenceUnits defence[8];
};

// The places of a platoon. A team slot's are read straight from the tables, where its places
// lie three bytes apart and its players' records together: the platoons are read at every
// refill. Another slot, or a number past the records, goes through the checked reads.
template <class Lineups, class Place>
PlatoonInputs InputsOf(const Lineups& lineups, Long slot, Long platoon, Long unread, Place place) {
  const TeamSlots& t = State().slots;
  constexpr Long kLastBio = 76;
  static_assert(std::remove_cvref_t<decltype(t.PlayerBio)>::size() == (kLastBio + 1) * 3);
  static_assert(Lineups::size() == 3 * 12 * 8);
  PlatoonInputs in{};
  if (slot == 1 || slot == 2) {
    const Byte* row = &lineups(slot, 0, platoon);
    const PlayerBioRecord* bios = &t.PlayerBio(0, slot);
    for (Long position = 1; position <= 11; ++position) {
      const Byte n = row[3 * position];
      if (n == 0 || position == unread) continue;
      in[position] = place(n <= kLastBio ? bios[n] : t.PlayerBio(n, slot));
    }
    return in;
  }
  for (Long position = 1; position <= 11; ++position) {
    if (position == unread) continue;
    const Byte n = lineups(slot, position, platoon);
    if (n != 0) in[position] = place(t.PlayerBio(n, slot));
  }
  return in;
}

PlatoonInputs OffenceInputs(Long slot, Long platoon) {
  // The quarterback's place adds nothing to the offence's units.
  return InputsOf(State().slots.OffenseLineups, slot, platoon, 6, [](const PlayerBioRecord& bio) {
    return PlaceInputs{bio.OffPositionCode, bio.RunBlock, bio.PassBlock, 0};
  });
}

PlatoonInputs DefenceInputs(Long slot, Long platoon) {
  return InputsOf(State().slots.DefenseLineups, slot, platoon, 0, [](const PlayerBioRecord& bio) {
    return PlaceInputs{bio.DefPositionCode, bio.RunDefense, bio.PassDefense, bio.PassRush};
  });
}

// The latest ratings of each platoon of a slot with what they were rated from: a platoon a
// lineup refill left as it was (most platoons of most refills) is not rated again, nor one put
// back as it was a few refills ago (a rested player back in his places).
template <class Units>
struct RecentRatings {
  static constexpr int kKept = 4;
  int kept = 0, latest = 0, oldest = 0;
  PlatoonInputs inputs[kKept];
  Units units[kKept];

  template <class Rate>
  const Units& Of(const PlatoonInputs& in, Rate rate) {
    if (kept > 0 && SameInputs(in, inputs[latest])) return units[latest];
    for (int i = 0; i < kept; ++i) {
      if (i != latest && SameInputs(in, inputs[i])) {
        latest = i;
        return units[i];
      }
    }
    // Rated, and kept in place of the one rated longest ago.
    if (kept < kKept) {
      latest = kept++;
    } else {
      latest = oldest;
      oldest = (oldest + 1) % kKept;
    }
    inputs[latest] = in;
    units[latest] = rate(in);
    return units[latest];
  }
};

struct RatedSlot {
  RecentRatings<OffenceUnits> offence[8];
  RecentRatings<DefenceUnits> defence[8];
};

RatedSlot& LastRating(Long slot) {
  static RatedSlot last[3];
  return last[slot];
}

void StoreRatings(Long slot, const UnitRatings& r) {
  PlayState& play = State().play;
  for (Long platoon = 1; platoon <= 7; ++platoon) {
    const OffenceUnits& o = r.offence[platoon];
    play.PlatoonRunBlock(slot, platoon) = o.run;
    play.PlatoonPassBlock(slot, platoon) = o.pass;
    play.PlatoonRunBlockLeft(slot, platoon) = o.left;
    play.PlatoonRunBlockRight(slot, platoon) = o.right;
    play.PlatoonRunBonus(slot, platoon) = 0;
    play.FormationRBCount = o.backs;
    const DefenceUnits& d = r.defence[platoon];
    play.PlatoonRunDefense(slot, platoon) = d.run;
    play.PlatoonPassDefense(slot, platoon) = d.pass;
    play.PlatoonPassRush(slot, platoon) = d.rush;
    play.PlatoonRunDefLeft(slot, platoon) = d.left;
    play.PlatoonRunDefMiddle(slot, platoon) = d.middle;
    play.PlatoonRunDefRight(slot, platoon) = d.right;
    play.PlatoonCoverage(slot, platoon) = d.cover;
    play.PlatoonCoverageMedium(slot, platoon) = d.medium;
    play.PlatoonDefenseTotal(slot, platoon) = d.run + d.pass + d.rush;
  }
}

bool CodeFits(CodeKey code, Long position, Long platoon) {
  if (platoon < 1 || platoon > 7) return false;
  const CodeKey x = kLbDbKey;
  const std::initializer_list<CodeKey> frontEnd = {"DE"_code, "DE-LB"_code, "DL"_code};
  const std::initializer_list<CodeKey> backs = {"CB"_code, "DB"_code};
  const std::initializer_list<CodeKey> allBacks = {"CB"_code, "DB"_code, "S"_code, x};
  const std::initializer_list<CodeKey> safeties = {"S"_code, "DB"_code, x};
  const std::initializer_list<CodeKey> outside = {"LB"_code, "OLB"_code, "DE-LB"_code, x};
  const std::initializer_list<CodeKey> inside = {"LB"_code, "ILB"_code, x};
  const std::initializer_list<CodeKey> lineLb = {"DE-LB"_code, "DL"_code, "DT"_code, "DE"_code};
  const std::initializer_list<CodeKey> nickelLb = {"LB"_code, "OLB"_code, "DE-LB"_code, x, "ILB"_code};
  switch (position) {
    case 1:
    case 2:
      return In(code, frontEnd);
    case 3:
      return In(code, {"DT"_code, "DL"_code});
    case 4:
      if (platoon == 4 || platoon == 5)
        return In(code, {"DT"_code, "DL"_code, "LB"_code, "ILB"_code, x, "OLB"_code, "DE-LB"_code});
      return In(code, {"DT"_code, "DL"_code, "LB"_code, "ILB"_code, x});
    case 5:
      if (platoon <= 2) return In(code, inside);
      if (platoon <= 4) return In(code, nickelLb);
      if (platoon == 5) return In(code, backs);
      return In(code, lineLb);
    case 6:
      if (platoon <= 3) return In(code, outside);
      if (platoon <= 5) return In(code, backs);
      if (platoon == 6) return In(code, inside);
      return In(code, lineLb);
    case 7:
      if (platoon <= 2) return In(code, outside);
      if (platoon <= 4) return In(code, backs);
      if (platoon == 5) return In(code, safeties);
      if (platoon == 6) return In(code, outside);
      return In(code, inside);
    case 8:
      if (platoon <= 3) return In(code, backs);
      if (platoon <= 5) return In(code, safeties);
      return In(code, outside);
    case 9:
      if (platoon <= 2) return In(code, backs);
      if (platoon <= 4) return In(code, safeties);
      if (platoon == 5) return In(code, allBacks);
      if (platoon == 6) return In(code, backs);
      return In(code, outside);
    case 10:
      if (platoon <= 3 || platoon == 6) return In(code, safeties);
      return In(code, allBacks);
    case 11:
      if (platoon <= 2) return In(code, safeties);
      return In(code, allBacks);
    default:
      return false;
  }
}

}  // namespace

bool DefensiveCodeFits(const std::string& code, Long position, Long platoon) {
  return CodeFits(KeyOfCode(code), position, platoon);
}

void CheckSlotPosition() {
  LeagueState& s = State();
  s.play.PositionMismatch =
      DefensiveCodeFits(s.play.DefPosition, s.sel.LoopIndex2, s.sel.LoopIndex7) ? "N" : "Y";
}

void RateLineupUnits() {
  const Long slot = State().sel.TeamSlot;
  // Only the two team slots are rated through the cache; another slot number is rated as
  // asked, into whatever of the unit tables it reaches.
  if (slot != 1 && slot != 2) {
    UnitRatings ratings;
    for (Long platoon = 1; platoon <= 7; ++platoon) {
      ratings.offence[platoon] = RateOffence(OffenceInputs(slot, platoon));
      ratings.defence[platoon] = RateDefence(DefenceInputs(slot, platoon), platoon);
    }
    StoreRatings(slot, ratings);
    return;
  }
  RatedSlot& last = LastRating(slot);
  UnitRatings ratings;
  for (Long platoon = 1; platoon <= 7; ++platoon) {
    ratings.offence[platoon] = last.offence[platoon].Of(OffenceInputs(slot, platoon), RateOffence);
    ratings.defence[platoon] =
        last.defence[platoon].Of(DefenceInputs(slot, platoon),
                                 [platoon](const PlatoonInputs& in) { return RateDefence(in, platoon); });
  }
  StoreRatings(slot, ratings);
}

void FillTeamLineups() {
  LeagueState& s = State();
  const Long slot = s.sel.TeamSlot;
  s.play.ScoreDifference = s.game.Score[slot] - s.game.Score[slot == 1 ? 2 : 1];
  Fill fill(slot);
  if (!fill.in_game) {
    s.slots.PlayerGameInjury.clear();
    fill.ClearRestMarks();
    fill.ClearFatigueMarks();
  }
  if (!IsMark(s.play.SkipAutofill, 'Y') && slot >= 1 && slot <= 2) {
    SetMark(s.play.LineupChanged, 'Y');
    // Most refills find most places taken: they are looked at here, before any work a fill does.
    const TeamSlots& t = s.slots;
    for (Long platoon = 1; platoon <= 7; ++platoon) {
      const bool basic = platoon <= 2;
      const Long order[] = {2, 1, 3, 5, 4, basic ? 7 : 6, basic ? 6 : 7, 8, 9, 10, 11};
      for (Long position : order)
        if (t.DefenseLineups(slot, position, platoon) == 0)
          FillEmptyPosition(fill, false, slot, position, platoon);
    }
    for (Long platoon = 1; platoon <= 7; ++platoon)
      for (Long position = 1; position <= 11; ++position)
        if (t.OffenseLineups(slot, position, platoon) == 0)
          FillEmptyPosition(fill, true, slot, position, platoon);
    FillSpecialTeams(fill, slot);
  }
  RateLineupUnits();
}

}  // namespace zentor
