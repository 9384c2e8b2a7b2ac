#include "coach/lineups.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "model/arith.h"
#include "model/league_state.h"
#include "model/position_codes.h"
#include "model/random.h"

namespace zentor {
namespace {

using Codes = std::initializer_list<std::string_view>;

bool In(std::string_view code, Codes codes) {
  return IsCodeIn(code, codes);
}

// Depth charts of PlayerDepthRecord::DepthRanks.
enum Chart { kQuarterback = 1, kRunningBack = 2, kBlockingBack = 3, kWideReceiver = 4, kTightEnd = 5 };
// Fatigue kinds: PlayerFatigue1 receivers, PlayerFatigue2 running backs, PlayerFatigue3 passers.
enum Fatigue { kReceiverFatigue = 1, kRunnerFatigue = 2, kPasserFatigue = 3 };

// Everything the routine reads about one player of the slot.
struct Player {
  Long number = 0;
  Long slot = 0;
  PlayerBioRecord& bio() const { return State().slots.PlayerBio(number, slot); }
  const PlayerStatsRecord& stats(Long set) const { return State().slots.PlayerStats(number, slot, set); }
  std::string off() const { return bio().OffPositionCode.str(); }
  std::string def() const { return bio().DefPositionCode.str(); }
  std::string special() const { return bio().SpecPositionCode.str(); }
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
  Long& resting() const { return State().slots.PlayerResting(number, slot); }
};

bool InGame() {
  return State().game.GameInProgress == "Y";
}
bool Tight() {
  return State().play.TightGameFlag == "Y";
}
bool Blowout() {
  return State().play.BlowoutFlag == "Y";
}
Long QuarterSeconds() {
  return State().settings.RulesRec.MinutesPerQuarter * 60L;
}
bool VeryStartOfGame() {
  const GameState& g = State().game;
  return g.Quarter == 1 && g.GameClock == QuarterSeconds();
}

// The tests every place shares: still on the team, active, not hurt.
bool Available(const Player& p) {
  const PlayerBioRecord& bio = p.bio();
  if (bio.TeamByte == 0 || bio.TeamByte == 255) return false;
  if (bio.InactiveMark == 99) return false;
  if (State().slots.PlayerGameInjury(p.number, p.slot) != 0) return false;
  if (InGame() && bio.InjuryGames != 0) return false;
  return true;
}

// The roster in order; the score of each eligible candidate; the first (or, with lastWins, the
// last) of the highest scores above 0, or 0 when nobody qualifies.
template <class Eligible, class Score>
Long Choose(Long slot, Eligible eligible, Score score, bool lastWins = false) {
  Long best = 0, chosen = 0;
  const Long roster = State().slots.RosterSize[slot];
  for (Long n = 1; n <= roster; ++n) {
    Player p{n, slot};
    if (!eligible(p)) continue;
    const Long s = score(p);
    if (s > best || (lastWins && s == best && s > 0)) {
      best = s;
      chosen = n;
    }
  }
  return chosen;
}

// --- defence ---

Long DefensiveScore(const Player& p, Long position, Long platoon) {
  const std::string code = p.def();
  if (code.empty()) return RandomNumber(3);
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
  if (DefensiveCodeFits(code, position, platoon)) score += 1000;
  return score;
}

// --- offence ---

// Rest for over-use this season: a back by his carries, a receiver by his catches.
void UsageRest(const Player& p, bool runner) {
  LeagueState& s = State();
  const Long gamesDraw = RandomNumber(2);
  const bool enoughGames = s.slots.TeamGamesPlayed[p.slot] > 2 + gamesDraw;
  const bool regulation = s.game.Quarter <= 4;
  auto count = [&](Long set) -> double {
    return runner ? p.stats(set).RushAttempts : p.stats(set).Receptions;
  };
  const bool busyToday = count(3) > RandomNumber(runner ? 5 : 2);
  const bool overSeason = count(2) > count(1) * s.slots.RealLifeScale[p.slot];
  const bool overSeasonDraw = RandomNumber(5) < 5;
  const bool overPace = count(2) / (1.0 + p.stats(2).GamesPlayed) > count(1) / (1.0 + p.stats(1).GamesPlayed);
  if (enoughGames && regulation && busyToday && ((overSeason && overSeasonDraw) || overPace)) p.resting() = 1;
}

void ClearRestMarks() {
  State().slots.PlayerResting.clear();
}
void ClearFatigueMarks() {
  TeamSlots& t = State().slots;
  t.PlayerFatigue1.clear();
  t.PlayerFatigue2.clear();
  t.PlayerFatigue3.clear();
}

// The workload value of a real-life count, scaled for a short real season and paced against
// this season's use once the game is under way.
double Workload(const Player& p, bool rushing) {
  const LeagueState& s = State();
  auto count = [&](Long set) -> double {
    return rushing ? p.stats(set).RushAttempts : p.stats(set).Receptions;
  };
  double value = count(1);
  const double realGames = p.stats(1).GamesPlayed;
  if (s.game.GameKind == "L" && s.slots.TeamScheduleGames[p.slot] != 0) {
    const double share = realGames / s.slots.TeamScheduleGames[p.slot];
    if (share < 0.5)
      value *= 1.5;
    else if (share < 0.7)
      value *= 1.3;
    else if (share < 0.9)
      value *= 1.1;
  }
  if (s.play.GameStarted == "Y" && !Tight() && s.game.GameClock < QuarterSeconds()) {
    const double realRate = count(1) / (realGames == 0 ? 1.0 : realGames);
    const double seasonRate = (count(2) + count(3)) / (1.0 + p.stats(2).GamesPlayed);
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
  if (p.fatigue(fatigue) > 0 && !Tight()) p.resting() = 1;
  const bool fresh = p.resting() == 0;
  Long score = base;
  if (fresh) score += 1000;
  if (fresh && !Blowout()) score += p.grade(chart) * 1000;
  return score;
}

Long QuarterbackScore(const Player& p) {
  const LeagueState& s = State();
  const double real = p.stats(1).PassAttempts;
  const double season = p.stats(2).PassAttempts + p.stats(3).PassAttempts;
  const bool tired = p.fatigue(kPasserFatigue) > 0;
  Long score = season >= real ? RoundHalfEven(real / 10 + 5) : RoundHalfEven(real - season + 5);
  if (s.game.GameKind == "E" || !InGame() || (s.play.GameStarted != "Y" && !tired) || VeryStartOfGame())
    score = RoundHalfEven(real);
  if (tired && !Tight()) p.resting() = 1;
  score += 5 + RandomNumber(3);
  if (score < 1) score = RandomNumber(5);
  const bool fresh = p.resting() == 0;
  if (fresh && real > 20) score += 1000;
  if (Blowout() && p.grade(kQuarterback) == 10) score = RoundHalfEven(score / 100.0);
  if (fresh && !Blowout()) score += p.grade(kQuarterback) * 1000;
  score += 10;
  if (tired && VeryStartOfGame()) score = 5 + RandomNumber(3);
  return score;
}

Long LineScore(const Player& p, Long position) {
  const std::string off = p.off();
  const Long block = p.bio().RunBlock + p.bio().PassBlock;
  bool natural = false, nearby = false;
  if (position == 7 || position == 11) {
    natural = In(off, {"T", "G-T", "OL", "C-T"});
    nearby = In(off, {"G", "C", "C-G"});
  } else if (position == 8 || position == 10) {
    natural = In(off, {"G", "G-T", "OL", "C-G"});
    nearby = In(off, {"T", "C", "C-T"});
  } else {
    natural = In(off, {"C", "OL", "C-T", "C-G"});
    nearby = In(off, {"G", "T", "G-T"});
  }
  if (natural) return block + 1000;
  if (nearby) return 10 + RandomNumber(5);
  if (In(p.def(), {"DL", "DE", "DT"})) {
    if (position == 7 || position == 11) return 3 + RandomNumber(2);
    if (position == 9) return 1 + RandomNumber(3);
    return 1 + RandomNumber(2);
  }
  return RandomNumber(2);
}

Long OffensiveScore(const Player& p, Long position, Long platoon) {
  LeagueState& s = State();
  const std::string off = p.off();
  const bool runner = In(off, {"RB", "RB-WR", "QB-RB"});
  const bool receiver = In(off, {"WR", "TE-WR", "TE", "HB"});

  if (position >= 1 && position <= 5) {
    if (runner) UsageRest(p, true);
    if (receiver) UsageRest(p, false);
    if (Blowout()) {
      if ((off == "RB" && (p.grade(kRunningBack) == 10 || p.grade(kBlockingBack) == 10)) ||
          (off == "WR" && p.grade(kWideReceiver) >= 9) || (off == "TE" && p.grade(kTightEnd) == 10))
        p.resting() = 1;
    }
  }
  if (position == 6) {
    if (InGame() && s.game.Quarter > 1 &&
        p.stats(2).PassAttempts + p.stats(3).PassAttempts >
            p.stats(1).PassAttempts * s.slots.RealLifeScale[p.slot])
      p.resting() = 1;
    if (Blowout() && p.grade(kQuarterback) == 10) p.resting() = 1;
  }
  if (InGame() && Tight()) ClearRestMarks();
  if (!InGame()) {
    ClearRestMarks();
    ClearFatigueMarks();
  }
  if (s.game.GameKind == "E") {
    ClearRestMarks();
    if (s.play.GameStarted != "Y") ClearFatigueMarks();
  }
  // Worked out only for the places that use them: most candidates never get that far.
  auto rushing_load = [&p] { return static_cast<Long>(RoundHalfEven(Workload(p, true))); };
  auto receiving_load = [&p] { return static_cast<Long>(RoundHalfEven(Workload(p, false))); };
  const PlayerBioRecord& bio = p.bio();

  switch (position) {
    case 1:
      if (runner) return SkillScore(p, rushing_load() + 5, kRunnerFatigue, kRunningBack);
      return RandomNumber(3);
    case 2:
      if (platoon == 4 || platoon == 5) {
        if (In(off, {"RB-WR", "TE-WR", "WR", "RB"}))
          return SkillScore(p, receiving_load() + 5, kReceiverFatigue, kWideReceiver);
        return RandomNumber(3);
      }
      if (In(off, {"WR", "TE", "TE-WR", "HB"})) return 3 + RandomNumber(3);
      if (runner) {
        Long base = rushing_load();
        if (platoon <= 2 && s.slots.TeamRec[p.slot].BaseYear > 1984)
          base = RoundHalfEven(rushing_load() + bio.RunBlock * 15.0 * bio.Durability);
        return SkillScore(p, base + 5, kRunnerFatigue, kBlockingBack);
      }
      return RandomNumber(3);
    case 3:
      if (In(off, {"RB", "RB-WR"})) return 3 + RandomNumber(3);
      if (In(off, {"WR", "TE-WR"}))
        return SkillScore(p, receiving_load() + 10, kReceiverFatigue, kWideReceiver);
      return RandomNumber(3);
    case 4:
      if (platoon <= 5) {
        if (In(off, {"RB", "RB-WR"})) return 3 + RandomNumber(3);
        if (In(off, {"WR", "TE-WR"}))
          return SkillScore(p, receiving_load() + 5, kReceiverFatigue, kWideReceiver);
        return RandomNumber(3);
      }
      if (In(off, {"RB", "WR", "RB-WR"})) return 3 + RandomNumber(3);
      if (In(off, {"TE", "TE-WR", "HB"}))
        return SkillScore(p, receiving_load() + 25 * bio.RunBlock, kReceiverFatigue, kTightEnd);
      return RandomNumber(3);
    case 5:
      if (In(off, {"WR", "RB", "RB-WR"})) return 3 + RandomNumber(3);
      if (In(off, {"TE", "TE-WR", "HB"}))
        return SkillScore(p, receiving_load() + 15 * bio.RunBlock + 10, kReceiverFatigue, kTightEnd);
      return RandomNumber(3);
    case 6:
      if (In(off, {"QB", "QB-RB", "QB-WR"})) return QuarterbackScore(p);
      if (In(off, {"RB", "RB-WR", "WR"})) return 3 + RandomNumber(3);
      return RandomNumber(3);
    default:
      return LineScore(p, position);
  }
}

// --- lineup positions ---

bool InPlatoon(VbArray<Byte, Dim<0, 2>, Dim<0, 11>, Dim<0, 7>>& lineups,
               VbArray<Byte, Dim<0, 75>, Dim<1, 2>, Dim<1, 7>>& flags, const Player& p, Long platoon) {
  if (flags(p.number, p.slot, platoon) != 0) return true;
  for (Long q = 1; q <= 11; ++q)
    if (lineups(p.slot, q, platoon) == p.number) return true;
  return false;
}

void FillPosition(bool offence, Long slot, Long position, Long platoon) {
  TeamSlots& t = State().slots;
  auto& lineups = offence ? t.OffenseLineups : t.DefenseLineups;
  auto& flags = offence ? t.OffensePlatoonFlags : t.DefensePlatoonFlags;
  if (lineups(slot, position, platoon) != 0) return;
  const Long chosen = Choose(
      slot, [&](const Player& p) { return Available(p) && !InPlatoon(lineups, flags, p, platoon); },
      [&](const Player& p) {
        return offence ? OffensiveScore(p, position, platoon) : DefensiveScore(p, position, platoon);
      });
  if (chosen == 0) return;
  lineups(slot, position, platoon) = static_cast<Byte>(chosen);
  flags(chosen, slot, platoon) = static_cast<Byte>(position);
}

// --- special teams ---

bool OneOfReturnerCodes(const std::string& sp, std::string_view own) {
  return In(sp, {SpecialistPositionCode, own, LegacyReturnerCode, "RET"});
}

// Real-life returns minus this season's, or the real-life figure alone where season use does
// not count.
Long ReturnerBase(Long base, Long real, Long season) {
  const LeagueState& s = State();
  if (s.game.GameKind == "E" || !InGame() || s.settings.SeasonUsageRule != "YES") return real + 5;
  return base + real - season;
}

Long CoverageScore(const Player& p) {
  Long score = RandomNumber(5);
  if (In(p.off(), {"WR", "RB-WR"})) score += p.stats(1).Receptions > 20 ? 5 : 10;
  if (In(p.def(), {"DB", "S", "CB"})) score += p.bio().PassDefense > 4 ? 5 : 10;
  if (p.bio().CoverageFlag == 1) score += 100;
  return score;
}

Long SnapperScore(const Player& p) {
  Long score = In(p.off(), {"C", "C-G", "C-T", "OL"}) ? 10 + p.bio().RunBlock : RandomNumber(5);
  if (p.bio().SnapperFlag == 1) score += 100;
  return score;
}

Long HolderScore(const Player& p) {
  Long score = RandomNumber(5);
  if (In(p.off(), {"QB", "QB-RB"})) {
    const Long attempts = p.stats(1).PassAttempts;
    if (attempts > 200)
      score += 5 + RandomNumber(5);
    else if (attempts > 100)
      score += 3 + RandomNumber(5);
    else
      score += 10 + RandomNumber(5);
  }
  if (In(p.special(), {"P", "K-P"})) score += 10 + RandomNumber(10);
  if (p.bio().HolderFlag == 1) score += 100;
  return score;
}

Long KickerScore(const Player& p) {
  const std::string sp = p.special();
  if (In(sp, {"K", SpecialistPositionCode, "K-P"})) return 100 + p.stats(1).FieldGoalAttempts;
  if (sp == "P") return 20 + RandomNumber(5);
  const std::string off = p.off();
  if (off == "QB") return 10 + RandomNumber(3);
  if (off == "RB" || off.empty()) return 5 + RandomNumber(3);
  return RandomNumber(3);
}

Long KickoffScore(const Player& p) {
  const std::string sp = p.special();
  if (In(sp, {"K", SpecialistPositionCode, "K-P"})) return 100 + p.bio().KickoffAverage;
  if (sp == "P") return 20 + RandomNumber(5);
  return RandomNumber(5);
}

Long PunterScore(const Player& p) {
  const std::string sp = p.special();
  if (In(sp, {"P", SpecialistPositionCode, "K-P"})) return 10 * p.stats(1).Punts;
  if (sp == "K") return 20 + RandomNumber(5);
  if (p.off() == "QB") return 10 + RandomNumber(3);
  return RandomNumber(5);
}

Long PuntReturnerScore(const Player& p) {
  const std::string sp = p.special();
  if (sp == "KR") return 5 + RandomNumber(3);
  if (OneOfReturnerCodes(sp, "PR")) return ReturnerBase(100, p.stats(1).PuntReturns, p.stats(2).PuntReturns);
  if (In(p.off(), {"RB", "WR", "RB-WR"})) return 1 + RandomNumber(3);
  return 1;
}

Long KickReturnerScore(const Player& p) {
  const std::string sp = p.special();
  if (OneOfReturnerCodes(sp, "KR")) return ReturnerBase(150, p.stats(1).KickReturns, p.stats(2).KickReturns);
  if (sp == "PR") return 2 + RandomNumber(5);
  if (In(p.off(), {"RB", "WR", "RB-WR"})) return 1 + RandomNumber(3);
  return 1;
}

// Fills one special place when it is empty; `taken` lists the other places of its group.
template <class Score, class Mark>
void FillSpecialPlace(Long slot, Long& place, const std::vector<Long>& taken, Score score, Mark mark,
                      bool markAlways = false, bool lastWins = false) {
  if (place != 0) return;
  const Long chosen = Choose(
      slot,
      [&](const Player& p) {
        return Available(p) && std::find(taken.begin(), taken.end(), p.number) == taken.end();
      },
      score, lastWins);
  if (chosen == 0) return;
  place = chosen;
  if (markAlways || !InGame()) mark(State().slots.PlayerBio(chosen, slot));
}

void FillSpecialTeams(Long slot) {
  TeamSlots& t = State().slots;
  for (Long k = 1; k <= 2; ++k) {
    const std::vector<Long> others = {t.SpecialPlayers(slot, 3 - k)};
    FillSpecialPlace(slot, t.SpecialPlayers(slot, k), others, CoverageScore,
                     [k](PlayerBioRecord& b) { b.CoverageMark = static_cast<Byte>(k); });
  }
  FillSpecialPlace(
      slot, t.SpecialSlot5[slot], {}, SnapperScore, [](PlayerBioRecord& b) { b.SnapperMark = 1; }, true);
  FillSpecialPlace(
      slot, t.SpecialSlot6[slot], {}, HolderScore, [](PlayerBioRecord& b) { b.HolderMark = 1; }, true);
  FillSpecialPlace(slot, t.SpecialSlot1[slot], {}, KickerScore, [](PlayerBioRecord& b) { b.KickerMark = 1; });
  FillSpecialPlace(slot, t.SpecialSlot4[slot], {}, KickoffScore,
                   [](PlayerBioRecord& b) { b.KickoffKickerMark = 1; });
  FillSpecialPlace(slot, t.SpecialSlot2[slot], {}, PunterScore, [](PlayerBioRecord& b) { b.PunterMark = 1; });
  FillSpecialPlace(
      slot, t.SpecialSlot3[slot], {}, PuntReturnerScore, [](PlayerBioRecord& b) { b.PuntReturnerMark = 1; },
      false, true);
  for (Long k = 1; k <= 3; ++k) {
    std::vector<Long> others;
    for (Long j = 1; j <= 3; ++j)
      if (j != k) others.push_back(t.ReturnerSlots(slot, j));
    FillSpecialPlace(slot, t.ReturnerSlots(slot, k), others, KickReturnerScore,
                     [k](PlayerBioRecord& b) { b.KickReturnerMark = static_cast<Byte>(k); });
  }
}

// --- unit strengths ---

struct DirectionWeights {
  double left, middle, right;
};

// The run-defence weights of a defender by position and platoon; nullopt-like zeros where the
// position adds nothing.
bool DefenceWeights(Long position, Long platoon, const std::string& code, DirectionWeights& w) {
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
      w = (code == "DL" || code == "DT") ? DirectionWeights{0.5, 1, -1.5} : DirectionWeights{-1.5, 1, 0.5};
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

void RateOffence(Long slot, Long platoon) {
  LeagueState& s = State();
  PlayState& play = s.play;
  static const PlayerBioRecord kEmpty{};
  auto bioAt = [&](Long position) -> const PlayerBioRecord& {
    const Long player = s.slots.OffenseLineups(slot, position, platoon);
    return player == 0 ? kEmpty : s.slots.PlayerBio(player, slot);
  };
  Long runBlock = 0, passBlock = 0, left = 0, right = 0;
  static constexpr double kLeft[] = {0, 0, 0, 0, 0, 0, 0, 1.01, 0.5, -0.3, -0.5, -0.8};
  static constexpr double kRight[] = {0, 0, 0, 0, 0, 0, 0, -0.8, -0.5, -0.3, 0.5, 1.01};
  for (Long position = 7; position <= 11; ++position) {
    const PlayerBioRecord& bio = bioAt(position);
    const std::string code = bio.OffPositionCode.str();
    bool natural = false;
    if (position == 7 || position == 11) natural = In(code, {"T", "G-T", "C-T", "OL"});
    if (position == 8 || position == 10) natural = In(code, {"G", "G-T", "C-G", "OL"});
    if (position == 9) natural = In(code, {"C", "C-T", "C-G", "OL"});
    Long rb = bio.RunBlock, pb = bio.PassBlock;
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
    const PlayerBioRecord& bio = bioAt(position);
    const std::string code = bio.OffPositionCode.str();
    Long rb = bio.RunBlock;
    if (In(code, {"C", "G", "T", "C-G", "OL", "C-T", "G-T"})) rb = std::max<Long>(1, rb - 2);
    runBlock += rb;
    if (code == "RB") ++backs;
  }
  play.PlatoonRunBlock(slot, platoon) = runBlock;
  play.PlatoonPassBlock(slot, platoon) = passBlock;
  play.PlatoonRunBlockLeft(slot, platoon) = left;
  play.PlatoonRunBlockRight(slot, platoon) = right;
  play.PlatoonRunBonus(slot, platoon) = 0;
  play.FormationRBCount = backs;
}

void RateDefence(Long slot, Long platoon) {
  LeagueState& s = State();
  PlayState& play = s.play;
  static const PlayerBioRecord kEmpty{};
  Long run = 0, pass = 0, rush = 0, left = 0, middle = 0, right = 0, cover = 0, medium = 0;
  for (Long position = 1; position <= 11; ++position) {
    const Long player = s.slots.DefenseLineups(slot, position, platoon);
    const PlayerBioRecord& bio = player == 0 ? kEmpty : s.slots.PlayerBio(player, slot);
    const std::string code = bio.DefPositionCode.str();
    double rd = 0;
    if (DefensiveCodeFits(code, position, platoon)) {
      run += bio.RunDefense;
      pass += bio.PassDefense;
      rush += bio.PassRush;
      rd = bio.RunDefense;
    } else {
      run = RoundHalfEven(run + 0.7 * bio.RunDefense);
      pass = RoundHalfEven(pass + 0.7 * bio.PassDefense);
      rush = RoundHalfEven(rush + 0.7 * bio.PassRush);
      rd = 0.7 * bio.RunDefense;
    }
    DirectionWeights w{};
    if (DefenceWeights(position, platoon, code, w)) {
      left = RoundHalfEven(left + rd * w.left);
      middle = RoundHalfEven(middle + rd * w.middle);
      right = RoundHalfEven(right + rd * w.right);
    }
    const double pd = bio.PassDefense;
    if (code == "S") {
      cover = RoundHalfEven(cover - 0.5 * pd);
      medium = RoundHalfEven(medium + 0.0);
    } else if (code == "CB") {
      cover = RoundHalfEven(cover + 0.1 * pd);
      medium = RoundHalfEven(medium + 0.3 * pd);
    } else if (In(code, {"LB", "ILB", "OLB", LbDbPositionCode})) {
      cover = RoundHalfEven(cover + 0.4 * pd);
      medium = RoundHalfEven(medium + 0.1 * pd);
    }
  }
  play.PlatoonRunDefense(slot, platoon) = run;
  play.PlatoonPassDefense(slot, platoon) = pass;
  play.PlatoonPassRush(slot, platoon) = rush;
  play.PlatoonRunDefLeft(slot, platoon) = left;
  play.PlatoonRunDefMiddle(slot, platoon) = middle;
  play.PlatoonRunDefRight(slot, platoon) = right;
  play.PlatoonCoverage(slot, platoon) = cover;
  play.PlatoonCoverageMedium(slot, platoon) = medium;
  play.PlatoonDefenseTotal(slot, platoon) = run + pass + rush;
}

}  // namespace

bool DefensiveCodeFits(const std::string& code, Long position, Long platoon) {
  if (platoon < 1 || platoon > 7) return false;
  const std::string_view x = LbDbPositionCode;
  const Codes frontEnd = {"DE", "DE-LB", "DL"};
  const Codes backs = {"CB", "DB"};
  const Codes allBacks = {"CB", "DB", "S", x};
  const Codes safeties = {"S", "DB", x};
  const Codes outside = {"LB", "OLB", "DE-LB", x};
  const Codes inside = {"LB", "ILB", x};
  const Codes lineLb = {"DE-LB", "DL", "DT", "DE"};
  const Codes nickelLb = {"LB", "OLB", "DE-LB", x, "ILB"};
  switch (position) {
    case 1:
    case 2:
      return In(code, frontEnd);
    case 3:
      return In(code, {"DT", "DL"});
    case 4:
      if (platoon == 4 || platoon == 5) return In(code, {"DT", "DL", "LB", "ILB", x, "OLB", "DE-LB"});
      return In(code, {"DT", "DL", "LB", "ILB", x});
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

void CheckSlotPosition() {
  LeagueState& s = State();
  s.play.PositionMismatch =
      DefensiveCodeFits(s.play.DefPosition, s.sel.LoopIndex2, s.sel.LoopIndex7) ? "N" : "Y";
}

void RateLineupUnits() {
  const Long slot = State().sel.TeamSlot;
  for (Long platoon = 1; platoon <= 7; ++platoon) {
    RateOffence(slot, platoon);
    RateDefence(slot, platoon);
  }
}

void FillTeamLineups() {
  LeagueState& s = State();
  const Long slot = s.sel.TeamSlot;
  s.play.ScoreDifference = s.game.Score[slot] - s.game.Score[slot == 1 ? 2 : 1];
  if (!InGame()) {
    s.slots.PlayerGameInjury.clear();
    ClearRestMarks();
    ClearFatigueMarks();
  }
  if (s.play.SkipAutofill != "Y" && slot >= 1 && slot <= 2) {
    s.play.LineupChanged = "Y";
    for (Long platoon = 1; platoon <= 7; ++platoon) {
      const bool basic = platoon <= 2;
      const Long order[] = {2, 1, 3, 5, 4, basic ? 7 : 6, basic ? 6 : 7, 8, 9, 10, 11};
      for (Long position : order) FillPosition(false, slot, position, platoon);
    }
    for (Long platoon = 1; platoon <= 7; ++platoon)
      for (Long position = 1; position <= 11; ++position) FillPosition(true, slot, position, platoon);
    FillSpecialTeams(slot);
  }
  RateLineupUnits();
}

}  // namespace zentor
