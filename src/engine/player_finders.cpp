#include "engine/player_finders.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <string_view>
#include <type_traits>

#include "coach/play_call.h"
#include "engine/check_draws.h"
#include "engine/code_view.h"
#include "engine/engine_codes.h"
#include "engine/field_players.h"
#include "model/arith.h"
#include "model/league_state.h"
#include "model/position_codes.h"
#include "model/random.h"

namespace zentor {

using namespace std::string_view_literals;
namespace {

// Who a run-or-pass tackle search is looking for.
enum class TackleRole { Tackler, Assist1, Assist2 };

bool Shown() {
  return !IsMark(State().game.NoShowFlag, 'Y');
}

CodeKey DefKey(long player) {
  return BioOf(player, State().game.DefenseTeam).DefPositionCode.key();
}

// The defender's code (as str() gives it) written over a text in place: a search leaves it in
// the play's state every time, mostly over a code of the same length.
void SetDefCode(std::string& text, long player) {
  const auto& code = BioOf(player, State().game.DefenseTeam).DefPositionCode;
  SetCode(text, TrimRightView(std::string_view(code.bytes, code.kLength)));
  std::replace(text.begin(), text.end(), '\0', ' ');
}

bool Blitzes(long player) {
  return State().call.PlayerDefenderPick[player] == 1;
}

// The target's covering defender.
Long CoverOfTarget() {
  auto& s = State();
  return s.play.CoveringDefender[s.play.BallCarrier];
}

bool IsManCoverage() {
  return State().call.CoverageScheme == CodeView(ManCoverageCode);
}

bool IsFront(CodeKey code) {
  return IsKeyIn(code, {"DE"_code, "DL"_code, "DT"_code, "DE-LB"_code});
}
bool IsLineman(CodeKey code) {
  return IsKeyIn(code, {"DE"_code, "DT"_code, "DL"_code});
}
bool IsLinebacker(CodeKey code) {
  return IsKeyIn(code, {"LB"_code, "OLB"_code, "ILB"_code});
}
bool IsDefBack(CodeKey code) {
  return IsKeyIn(code, {"CB"_code, "S"_code, "DB"_code});
}

// A run-or-pass tackle search. The play, the defence on the field and every test that takes
// no draw are worked out once when the search starts; a try then only draws and looks up.
class TackleSearch {
 public:
  explicit TackleSearch(TackleRole role) : role_(role), tackler_role_(role == TackleRole::Tackler) {
    auto& s = State();
    auto& p = s.play;
    def_ = s.game.DefenseTeam;
    pass_ = s.game.PlayKind == 2;
    run_ = s.game.PlayKind == 1;
    complete_ = IsMark(p.PassResult, 'C');
    yards_ = p.PlayYards;
    cover_ = CoverOfTarget();
    man_ = IsManCoverage();
    target_picked_ = p.BallCarrier == p.DefenderPicks[1];
    deep_ = p.PassAirYards > 20;
    short_of_air_ = p.PlayYards < p.PassAirYards + 10;
    modern_ = s.slots.TeamRec[def_].BaseYear >= 1995;
    tackler_ = p.Tackler;
    spy_ = p.QBSpy[def_];
    // The defence's records of players 0..75 are read straight from their tables when the
    // tables hold them in a row: the checked reads cost more than the rest of a description.
    using Bios = std::remove_cvref_t<decltype(s.slots.PlayerBio)>;
    using Stats = std::remove_cvref_t<decltype(s.slots.PlayerStats)>;
    if (Bios::InRange(kDirectLast, def_) && Stats::InRange(kDirectLast, def_, 1)) {
      bios_ = &s.slots.PlayerBio(0, def_);
      stats_ = &s.slots.PlayerStats(0, def_, 1);
      picks_ = &s.call.PlayerDefenderPick[0];
      const bool in_a_row = &s.slots.PlayerBio(kDirectLast, def_) == bios_ + kDirectLast &&
                            &s.slots.PlayerStats(kDirectLast, def_, 1) == stats_ + kDirectLast &&
                            &s.call.PlayerDefenderPick[kDirectLast] == picks_ + kDirectLast;
      if (!in_a_row) bios_ = nullptr;
    }
    // Every man a try can end on: nobody (player 0), the eleven on the field, the coverer, who
    // is mostly one of the eleven already.
    Describe(who_[kNobody], 0);
    long cover_place = 0;
    const long platoon = s.game.DefPlatoon;
    // The eleven places sit a fixed step apart in the lineup table; read so when they are in it.
    using Lineups = std::remove_cvref_t<decltype(s.slots.DefenseLineups)>;
    const Byte* place = nullptr;
    std::ptrdiff_t step = 0;
    if (Lineups::InRange(def_, 1, platoon) && Lineups::InRange(def_, 11, platoon)) {
      place = &s.slots.DefenseLineups(def_, 1, platoon);
      step = &s.slots.DefenseLineups(def_, 2, platoon) - place;
      if (&s.slots.DefenseLineups(def_, 11, platoon) != place + 10 * step) place = nullptr;
    }
    for (long k = 1; k <= 11; ++k) {
      Describe(who_[k], place != nullptr ? place[(k - 1) * step] : s.slots.DefenseLineups(def_, k, platoon));
      if (who_[k].player == cover_) cover_place = k;
    }
    if (cover_place != 0)
      who_[kCoverer] = who_[cover_place];
    else
      Describe(who_[kCoverer], cover_);
    const std::string& dir = s.call.RunDirection;
    left_ = IsMark(dir, 'L');
    right_ = IsMark(dir, 'R');
    loss_ = p.PlayYards < 1;
    const CodeKey pos4 = who_[4].code;
    tackle_at_4_ = pos4 == "DT"_code || pos4 == "DL"_code;
  }

  // Out of line with its tries inside: a search takes over a dozen, and each try entering and
  // leaving a function of its own saved and restored every register it uses.
  [[gnu::noinline]] Long Find() {
    Long found = 0;
    for (long t = 0; found == 0 && t < kMaxSearchTries; ++t) found = Try();
    // The search leaves the last code it looked at.
    SetDefCode(State().play.DefPosition, last_looked_at_);
    return found;
  }

 private:
  // The drops by position a candidate goes through, by his code.
  enum class Drops { Lineman, Linebacker, Other };

  // What a try reads of a candidate; his records do not change during the search. Describe
  // sets every field (a search fills 13 of them, so they are not cleared first).
  struct Candidate {
    Long player;
    bool eligible;  // an active player of the team
    bool inactive;
    bool blitzer;
    double rating_weight;
    bool by_tackles;  // a modern defence weighs him by his real-life tackles instead
    double tackles_weight;
    CodeKey code;
    Drops drops;
    // The draws left after the early drop when a try has ruled him out by then.
    long draws_after_early_drop;
    long tackles_for_loss;
    // On the field: a pass rusher up front, and the tackle-rate try's die and the highest face
    // of it his rate beats (the rate is a real, the face a whole number).
    bool front;
    long rate_die;
    long rate_beats;
  };
  // Candidate indexes besides the field places 1..11.
  static constexpr long kNobody = 0;
  static constexpr long kCoverer = 12;

  // The position groups the die, the weight and the drops by position tell apart.
  enum class Group { Lineman, EndLinebacker, Linebacker, Other };
  static Group GroupOf(CodeKey code) {
    if (IsLineman(code)) return Group::Lineman;
    if (code == "DE-LB"_code) return Group::EndLinebacker;
    if (IsLinebacker(code)) return Group::Linebacker;
    return Group::Other;
  }

  // Inline: a search describes thirteen men, and the calls cost more than the work they save.
  [[gnu::always_inline]] void Describe(Candidate& m, Long player) const {
    // Anyone else (a number past the tables counts as out of range) goes through the checked reads.
    const bool direct = bios_ != nullptr && player >= 0 && player <= kDirectLast;
    const auto& bio = direct ? bios_[player] : BioOf(player, def_);
    const auto& real = direct ? stats_[player] : StatsOf(player, def_, 1);
    m.blitzer = direct ? picks_[player] == 1 : Blitzes(player);
    m.player = player;
    m.eligible = !(bio.InactiveMark != 0 || bio.TeamByte == 0 || bio.TeamByte == 255);
    m.inactive = bio.InactiveMark != 0;
    m.rating_weight = 10.0 * (bio.RunDefense + bio.PassDefense + bio.PassRush);
    // His position and platoon are looked up once: the die, the weight and the drops read them.
    const CodeKey code = bio.DefPositionCode.key();
    const Group group = GroupOf(code);
    const bool front = group == Group::Lineman || group == Group::EndLinebacker;
    const bool linebacker = group == Group::Linebacker;
    const bool off_first_platoon = bio.DefensePlatoonPositions[1] == 0;
    m.code = code;
    m.drops = group == Group::Lineman ? Drops::Lineman
              : group == Group::Other ? Drops::Other
                                      : Drops::Linebacker;
    m.draws_after_early_drop = DropDraws(m.drops) + TailDraws();
    m.tackles_for_loss = real.TacklesForLoss;
    m.front = front;
    // The die: 12, 9 up front, 20 for a linebacker, halved off the first platoon (to the even
    // whole number: 4 of 9).
    m.rate_die = front ? 9 : linebacker ? 20 : 12;
    if (off_first_platoon) m.rate_die = front ? 4 : m.rate_die / 2;
    // A whole face is below the rate exactly when it is at most the rate rounded up, less one
    // (the rate is small: his tackles a game).
    const double rate = static_cast<double>(real.Tackles) / (real.GamesPlayed + 1);
    long rate_up = static_cast<long>(rate);
    if (rate_up < rate) ++rate_up;
    m.rate_beats = rate_up - 1;
    m.by_tackles = false;
    m.tackles_weight = 0;
    if (modern_ && real.Tackles > 0) {
      // Twice the rate: doubling is exact, as 2 x tackles over the games is.
      double w = 2.0 * rate;
      if (tackler_role_) {
        if (off_first_platoon) w *= 3;
        if (front)
          w *= 1.1;
        else if (linebacker)
          w *= 0.9;
        else
          w *= 1.05;
      }
      if (w < 1) w = 1;
      m.by_tackles = true;
      m.tackles_weight = w;
    }
  }

  // Direction factor of a run for the position k the search looked at last.
  double RunDirectionFactor(long k) const {
    if (!left_ && !right_) return 1.0;
    const bool left = left_;
    const bool tackler = tackler_role_;
    // A factor toward the wrong side of the run, cut again on a loss.
    auto away = [this](double f, double on_loss) { return loss_ ? f * on_loss : f; };
    switch (k) {
      case 1:
      case 6:
        return left ? away(0.1, 0.1) : (tackler ? 4.5 : 2.5);
      case 2:
      case 7:
        return left ? (tackler ? 6.5 : 2.5) : away(0.1, 0.1);
      case 8:
        return left ? away(tackler ? 0.1 : 0.25, 0.1) : (tackler ? 1.0 : 1.75);
      case 9:
        return left ? (tackler ? 4.5 : 1.75) : away(tackler ? 0.1 : 0.25, 0.1);
      case 3:
        if (!tackle_at_4_) return 1.0;
        return left ? away(tackler ? 0.2 : 0.5, tackler ? 0.01 : 0.1) : (tackler ? 4.5 : 1.5);
      case 4:
        if (tackle_at_4_) return left ? (tackler ? 4.5 : 1.5) : away(tackler ? 0.2 : 0.5, 0.1);
        return left ? away(tackler ? 2.5 : 0.75, 0.1) : (tackler ? 1.5 : 1.25);
      default:
        return 1.0;
    }
  }

  // One try; returns the player found, or 0. The candidate is followed by his index in who_.
  [[gnu::always_inline]] Long Try() {
    const bool tackler_role = tackler_role_;
    const bool pass = pass_, complete = complete_;
    const long yards = yards_;
    // The draws of checks that cannot change the try are passed over together before the next
    // draw that can.
    long passed_over = 0;
    auto pass_over = [&passed_over] {
      if (passed_over > 0) SkipDraws(passed_over);
      passed_over = 0;
    };

    // A pass rush lineman seldom makes the tackle on a pass; on a run, or for a man not up
    // front, its draw decides nothing.
    long k = RandomNumber(11);
    if ((pass && who_[k].front) || TakingEveryDraw()) {
      const bool front = who_[k].front;
      const bool seldom = RandomNumber(10) <= 9;
      if (pass && front && seldom) k = 3 + RandomNumber(8);
    } else {
      passed_over = 1;
    }
    long c = k;

    // Tackle-rate tries (the tackler only).
    if (tackler_role && yards >= 0) {
      pass_over();
      for (int t = 0; t < 3; ++t) {
        k = RandomNumber(11);
        // The die is one of 4 to 20 (see Describe): told so, the draw leaves out its check for
        // dice it cannot take inline.
        const long die = who_[k].rate_die;
        if (die < 4 || die > 20) __builtin_unreachable();
        if (RandomNumber(die) <= who_[k].rate_beats) {
          c = k;
          break;
        }
      }
    }

    // Completed passes: the target's covering defender is often the one.
    if (complete) {
      pass_over();
      const long cover = kCoverer;
      const bool target_picked = target_picked_;
      if (tackler_role) {
        // Each check but the first and the fifth applies only in man coverage, to a long gain
        // by the picked target or to a deep ball; otherwise its draw is passed over.
        const bool every = TakingEveryDraw();
        if (RandomNumber(10) <= 3) c = cover;
        if (man_ || every) {
          pass_over();
          const bool drawn = RandomNumber(10) <= 6;
          if (man_ && drawn) c = cover;
        } else {
          ++passed_over;
        }
        if ((target_picked && yards > 20) || every) {
          pass_over();
          const bool one_in_6 = OneIn(6);
          if (target_picked && one_in_6 && yards > 20) c = 11;
        } else {
          ++passed_over;
        }
        if (deep_ || every) {
          pass_over();
          const bool drawn = RandomNumber(10) <= 3;
          if (deep_ && drawn) c = cover;
        } else {
          ++passed_over;
        }
        pass_over();
        if (OneIn(10)) c = cover;
        if ((man_ && short_of_air_) || every) {
          pass_over();
          const bool drawn = RandomNumber(5) <= 2;
          if (man_ && short_of_air_ && drawn) c = cover;
        } else {
          ++passed_over;
        }
      } else if (role_ == TackleRole::Assist1) {
        if (RandomNumber(5) <= 3) c = cover;
        {
          const bool drawn = OneIn(4);
          if (target_picked && drawn) c = 11;
        }
        {
          const bool drawn = OneIn(2);
          if (deep_ && drawn) c = cover;
        }
        if (RandomNumber(5) < 5) c = cover;
      } else {
        if (RandomNumber(5) < 5) c = cover;
        {
          const bool drawn = OneIn(3);
          if (target_picked && drawn) c = 11;
        }
        if (deep_) c = cover;
        if (RandomNumber(5) < 5) c = cover;
      }
    }

    // Only an active player of the team can tackle.
    if (!who_[c].eligible) c = kNobody;

    // Weight; a modern defence weighs a man by his tackles whatever its draws say.
    double w = who_[c].rating_weight;
    if (who_[c].by_tackles && !TakingEveryDraw()) {
      passed_over += WeightDraws();
    } else {
      pass_over();
      if (tackler_role) {
        const bool low = w <= RandomNumber(10);
        const bool drawn = RandomNumber(5) <= 2;
        if (low && drawn) w = 1;
      } else {
        const bool low = w <= 3;
        const bool drawn = RandomNumber(5) < 5;
        if (low && drawn) w = 1;
      }
    }
    if (who_[c].by_tackles) w = who_[c].tackles_weight;

    // An assistant is never the tackler himself.
    if (!tackler_role && who_[c].player == tackler_) c = kNobody;

    // Early drop. Unless its one-in-n comes up, the weight's two draws decide nothing.
    pass_over();
    {
      const bool drawn = tackler_role ? OneIn(4) : OneIn(3);
      if (drawn || TakingEveryDraw()) {
        const long roll = RandomNumber(1000);
        const bool beaten = roll > DrawUpTo(w);
        if (drawn && beaten) c = kNobody;
      } else {
        passed_over += kEarlyDropWeightDraws;
      }
    }

    // Runs: the side of the run decides who gets there.
    if (run_) w *= RunDirectionFactor(k);

    // Drops by position and play.
    last_looked_at_ = who_[c].player;
    const Drops drops = who_[c].drops;
    if (RuledOut(c, passed_over + who_[c].draws_after_early_drop)) return Found(kNobody);
    // The tackler's drops by position pass over first what they skip; an assistant's draw at once.
    if (!tackler_role) pass_over();
    const long tackles_for_loss = who_[c].tackles_for_loss;
    const bool blitzer = who_[c].blitzer;
    // A check that cannot hold for the play's yards (the smallest number drawn is 1) has its
    // draws passed over.
    const bool every = TakingEveryDraw();
    auto check = [&](bool can_hold, long draws) {
      if (can_hold || every) {
        pass_over();
        return true;
      }
      passed_over += draws;
      return false;
    };
    if (drops == Drops::Lineman) {
      if (tackler_role) {
        if (check(yards > 8, 1) && yards > 7 + RandomNumber(7)) c = kNobody;
        if (check(complete && yards > 4, 1)) {
          const bool far = yards > 3 + RandomNumber(3);
          if (complete && far) c = kNobody;
        }
      } else {
        if (yards > 3 + RandomNumber(7)) c = kNobody;
        const bool drawn = RandomNumber(5) < 5;
        if (complete && drawn) c = kNobody;
      }
    } else if (drops == Drops::Linebacker) {
      if (tackler_role) {
        if (check(yards < 3 && tackles_for_loss < 10, 3)) {
          const bool a = RandomNumber(10) <= 3;
          const bool b = yards < RandomNumber(3);
          const bool d = tackles_for_loss < RandomNumber(10);
          if (a && b && d) c = kNobody;
        }
        if (check(yards > 11, 2)) {
          const bool a = RandomNumber(10) <= 2;
          const bool b = yards > 10 + RandomNumber(12);
          if (a && b) c = kNobody;
        }
        if (check(yards > 50, 1)) {
          const bool drawn = RandomNumber(1000) < 1000;
          if (yards > 50 && drawn) c = kNobody;
        }
      } else {
        if (yards > 10 + RandomNumber(20)) c = kNobody;
      }
    } else {
      const bool run = run_;
      if (tackler_role) {
        // Only a run short of 6 or 9 yards lets these two checks drop him.
        if (check(run && yards < 6, 2)) {
          const bool a = yards < RandomNumber(6);
          const bool b = RandomNumber(10) <= 9;
          if (run && a && b) c = kNobody;
        }
        if (check(run && yards < 9, 2)) {
          const bool a = yards < RandomNumber(9);
          const bool b = RandomNumber(10) <= 7;
          if (run && a && b) c = kNobody;
        }
      } else {
        {
          const bool a = yards < RandomNumber(3);
          const bool b = RandomNumber(3) < 3;
          if (a && b) c = kNobody;
        }
        {
          const bool a = yards < RandomNumber(9);
          const bool b = RandomNumber(3) < 3;
          if (run && a && b) c = kNobody;
        }
        if (RandomNumber(3) < 3) c = kNobody;
      }
    }
    if (RuledOut(c, passed_over + TailDraws())) return Found(kNobody);
    if (tackler_role) {
      // Only a loss, a blitz or a spy on a pass lets the first four checks drop him.
      const bool can_drop = yards < 0 || blitzer || (pass && who_[c].player == spy_);
      if (can_drop || TakingEveryDraw()) {
        pass_over();
        {
          const bool a = RandomNumber(10) <= 9;
          const bool b = tackles_for_loss < RandomNumber(5);
          if (yards < 0 && a && b) c = kNobody;
        }
        {
          const bool a = yards > RandomNumber(2);
          const bool b = RandomNumber(30000) < 30000;
          if (a && blitzer && b) c = kNobody;
        }
        {
          const bool b = RandomNumber(30000) < 30000;
          if (complete && blitzer && b) c = kNobody;
        }
        {
          const bool spy = who_[c].player == spy_;
          const bool b = RandomNumber(30000) < 30000;
          if (pass && spy && b) c = kNobody;
        }
      } else {
        passed_over += kFirstTailDraws;
      }
      pass_over();
      if (who_[c].inactive) c = kNobody;
      if (w < RandomNumber(100)) c = kNobody;
      if (RuledOut(c, kLastCheckDraws)) return Found(kNobody);
      {
        const bool a = yards > RandomNumber(3);
        const bool b = RandomNumber(30000) < 30000;
        if (a && blitzer && b) c = kNobody;
      }
    } else {
      {
        const bool a = RandomNumber(5) < 5;
        const bool b = tackles_for_loss < RandomNumber(10);
        if (yards < 0 && a && b) c = kNobody;
      }
      {
        const bool b = RandomNumber(1000) < 1000;
        if (complete && blitzer && b) c = kNobody;
      }
      if (RandomNumber(25) > w) c = kNobody;
    }

    return Found(c);
  }

  // A standing candidate is the man; a tiny chance names a deep back directly.
  Long Found(long c) const {
    Long found = who_[c].player;
    if (OneIn(tackler_role_ ? 10000 : 30000)) found = who_[7 + RandomNumber(4)].player;
    return found;
  }

  // The draws each part of a try takes from the drops by position on; the checks take them
  // whatever their outcome.
  long DropDraws(Drops drops) const {
    switch (drops) {
      case Drops::Lineman:
        return 2;
      case Drops::Linebacker:
        return tackler_role_ ? 6 : 1;
      case Drops::Other:
        return tackler_role_ ? 4 : 5;
    }
    return 0;
  }
  // The checks after the drops by position.
  long TailDraws() const { return tackler_role_ ? 9 : 4; }
  // The tackler's last check, after his weight is tried.
  static constexpr long kLastCheckDraws = 2;
  // The weight's checks: the tackler's two, an assistant's one.
  long WeightDraws() const { return tackler_role_ ? 2 : 1; }
  // The tackler's first four checks after the drops.
  static constexpr long kFirstTailDraws = 6;
  // The early drop's draws against the weight.
  static constexpr long kEarlyDropWeightDraws = 2;

  // Once the candidate is ruled out, the draws of the checks left decide nothing: they are
  // skipped over, and the try ends as it would with nobody standing.
  static bool RuledOut(long c, long draws_left) {
    if (c != kNobody || TakingEveryDraw()) return false;
    SkipDraws(draws_left);
    return true;
  }

  TackleRole role_;
  bool tackler_role_;
  long def_ = 0;
  bool pass_ = false, run_ = false, complete_ = false, man_ = false, target_picked_ = false;
  bool deep_ = false, short_of_air_ = false, modern_ = false;
  long yards_ = 0;
  Long cover_ = 0, tackler_ = 0, spy_ = 0;
  bool left_ = false, right_ = false, loss_ = false, tackle_at_4_ = false;
  Candidate who_[13];
  Long last_looked_at_ = 0;
  // The last player every table a description reads holds.
  static constexpr long kDirectLast = 75;
  // The defence's records of player 0 when read directly, else null.
  const PlayerBioRecord* bios_ = nullptr;
  const PlayerStatsRecord* stats_ = nullptr;
  const Long* picks_ = nullptr;
};

// The covering side's tackler on a kick; the covering side's lineups and the tests that take no
// draw are read once per search.
class KickTackleSearch {
 public:
  explicit KickTackleSearch(long cover_side) : side_(cover_side) {
    auto& s = State();
    def_ = s.game.DefenseTeam;
    for (long plat = 1; plat <= 7; ++plat) {
      for (long pos = 1; pos <= 11; ++pos) {
        const long place = (plat - 1) * 11 + (pos - 1);
        defence_[place] = s.slots.DefenseLineups(side_, pos, plat);
        offence_[place] = s.slots.OffenseLineups(side_, pos, plat);
      }
    }
    modern_ = s.slots.TeamRec[side_].BaseYear > 1960;
    postwar_ = s.slots.TeamRec[def_].BaseYear > 1940;
    cover1_ = s.slots.SpecialPlayers(side_, 1);
    cover2_ = s.slots.SpecialPlayers(side_, 2);
    roster_ = s.slots.RosterSize[side_];
    for (long k = 8; k <= 11; ++k) deep_[k] = DefensePlayerAt(k);
  }

  Long Find() {
    Long found = 0;
    for (long t = 0; found == 0 && t < kMaxSearchTries; ++t) found = Try();
    return found;
  }

 private:
  Long Try() {
    auto& s = State();
    Long c = RandomNumber(roster_);
    if (OneIn(35)) {
      c = cover1_;
      if (OneIn(3)) c = cover2_;
    }
    {
      const auto& bio = BioOf(c, side_);
      if (bio.InjuryGames > 0 || s.slots.PlayerGameInjury(c, side_) != 0 || bio.InactiveMark != 0 ||
          bio.TeamByte == 0 || bio.TeamByte == 255 || bio.OffPositionCode.key() == "QB"_code ||
          IsKeyIn(bio.SpecPositionCode.key(), {"K"_code, "P"_code, "K-P"_code}))
        c = 0;
    }
    // Starters seldom cover kicks in the modern game. Every lineup place takes its three draws;
    // once the candidate is ruled out they decide nothing, so they are only skipped over. So are
    // those of a place that does not list a man with no offensive code: nothing there drops him,
    // and only the places that list him are looked up.
    const bool coverage_man = c == cover1_ || c == cover2_;
    if (!coverage_man && modern_) {
      const bool has_off_code = !BioOf(c, side_).OffPositionCode.empty();
      if (has_off_code || TakingEveryDraw()) {
        long place = 0;
        for (; place < kPlaces && (c != 0 || TakingEveryDraw()); ++place) PlaceDraws(place, c, has_off_code);
        SkipDraws(kPlaceDraws * (kPlaces - place));
      } else {
        long done = 0;  // the places whose draws are taken or skipped
        while (c != 0) {
          const long place = NextPlaceOf(c, done);
          if (place == kPlaces) break;
          SkipDraws(kPlaceDraws * (place - done));
          PlaceDraws(place, c, false);
          done = place + 1;
        }
        SkipDraws(kPlaceDraws * (kPlaces - done));
      }
    }
    if (postwar_) {
      const auto& real = StatsOf(c, side_, 1);
      if (real.RushAttempts > 75 || real.Receptions > 75 || real.PassAttempts > 25) c = 0;
    }
    Long found = c;
    if (OneIn(10000)) found = deep_[7 + RandomNumber(4)];
    return found;
  }

  // The three draws of a lineup place; each can drop the candidate.
  void PlaceDraws(long place, Long& c, bool has_off_code) const {
    const bool in_defence = defence_[place] == c;
    const bool in_offence = offence_[place] == c;
    {
      const bool drawn = RandomNumber(5) <= 4;
      if (in_defence && drawn) c = 0;
    }
    {
      const bool drawn = RandomNumber(7) <= 6;
      if (in_offence && drawn) c = 0;
    }
    {
      const bool drawn = RandomNumber(5) <= 4;
      if (has_off_code && drawn) c = 0;
    }
  }

  // The first place from `from` on that lists the man, or kPlaces.
  long NextPlaceOf(Long c, long from) const {
    if (c < 0 || c > 255 || from >= kPlaces) return kPlaces;
    const auto n = static_cast<std::size_t>(kPlaces - from);
    const void* d = std::memchr(defence_ + from, static_cast<int>(c), n);
    const void* o = std::memchr(offence_ + from, static_cast<int>(c), n);
    long next = kPlaces;
    if (d != nullptr) next = static_cast<const Byte*>(d) - defence_;
    if (o != nullptr) next = std::min(next, static_cast<long>(static_cast<const Byte*>(o) - offence_));
    return next;
  }

  // The lineup places of the seven platoons, 11 each, and the draws each place takes.
  static constexpr long kPlaces = 7 * 11;
  static constexpr long kPlaceDraws = 3;
  long side_, def_ = 0;
  // The players at the places in the order the search goes through them: platoon 1 positions
  // 1..11, then platoon 2 ... (bytes, as the lineups keep them, so that a man's places are found
  // by a byte search).
  Byte defence_[kPlaces], offence_[kPlaces];
  bool modern_ = false, postwar_ = false;
  Long cover1_ = 0, cover2_ = 0, roster_ = 0;
  Long deep_[12] = {};
};

// The second defender named in the description.
void FindSecondDefender() {
  auto& s = State();
  auto& p = s.play;
  const bool complete = IsMark(p.PassResult, 'C');
  p.SecondDefender = s.game.PlayKind > 2 ? RandomNumber(30) : 0;
  for (long t = 0; p.SecondDefender == 0 && t < kMaxSearchTries; ++t) {
    const long k = RandomNumber(7);
    Long c = DefensePlayerAt(k);
    const CodeKey code = DefKey(c);
    if (IsFront(code)) {
      const bool drawn = RandomNumber(10) < 10;
      if (complete && drawn) c = 0;
    } else if (IsLinebacker(code)) {
      const bool drawn = RandomNumber(10) < 10;
      const bool far = p.PlayYards > 15 + RandomNumber(7);
      if (complete && drawn && far) c = 0;
    } else {
      const bool drawn = RandomNumber(5) < 5;
      if (drawn && IsMark(p.PassResult, ' ')) c = 0;
    }
    {
      const bool blitzer = Blitzes(c);
      const bool drawn = RandomNumber(100) < 100;
      if (complete && blitzer && drawn) c = 0;
    }
    if (c != 0) p.SecondDefender = c;
    if (OneIn(100)) p.SecondDefender = DefensePlayerAt(7 + RandomNumber(4));
  }
  p.SecondDefenderName = ShortNameOf(p.SecondDefender, s.game.DefenseTeam);
}

}  // namespace

Long FindTackler(const std::string& /*play_type*/) {
  auto& s = State();
  auto& p = s.play;
  p.Tackler = 0;
  p.AssistTackler1 = 0;
  p.AssistTackler2 = 0;
  const bool kick = s.game.PlayKind >= 3;
  const long cover_side = s.game.PlayKind == 3 ? s.game.OffenseTeam : s.game.DefenseTeam;

  if (kick)
    p.Tackler = KickTackleSearch(cover_side).Find();
  else
    p.Tackler = TackleSearch(TackleRole::Tackler).Find();

  // A defender known for stripping the ball is credited with the hit that forced it.
  {
    const bool run_or_pass = s.game.PlayKind <= 2;
    const bool fumble = !IsMark(p.FumbleResult, 'N');
    const bool short_gain = p.PlayYards < 5 + RandomNumber(5);
    if (run_or_pass && fumble && short_gain) {
      for (long k = 11; k >= 1; --k) {
        const Long d = DefensePlayerAt(k);
        if (StatsOf(d, s.game.DefenseTeam, 1).ForcedFumbles > RandomNumber(10)) p.Tackler = d;
      }
    }
  }

  p.TacklerName = ShortNameOf(p.Tackler, cover_side);
  StatsOf(p.Tackler, cover_side, 3).GamesPlayed = 1;
  if (!Shown()) return p.Tackler;

  FindSecondDefender();
  if (kick) {
    p.AssistTackler1 = 999;
    p.AssistTackler2 = 999;
  } else {
    p.AssistTackler1 = TackleSearch(TackleRole::Assist1).Find();
    p.AssistTackler2 = TackleSearch(TackleRole::Assist2).Find();
  }
  return p.Tackler;
}

void FindPassDefender() {
  auto& s = State();
  auto& p = s.play;
  const long def = s.game.DefenseTeam;
  const CodeKey play = KeyOfCode(s.call.OffensePlayType);
  // What does not change from try to try.
  const bool exhibition = IsMark(s.game.GameKind, 'E');
  const bool man = IsManCoverage();
  const bool outside_route = s.call.PassModifier == CodeView(FlatRoute) || s.call.PassModifier == "OUT"sv;
  const bool late_season = s.slots.TeamGamesPlayed[def] > s.slots.TeamScheduleGames[def] / 2.0;
  const bool batted_deep = IsMark(p.BattedPass, 'Y') && p.PassAirYards > 10;
  const Long cover = CoverOfTarget();
  const Long spy = p.QBSpy[def];
  const bool medium = play == "MEDIUM"_code;
  const bool long_pass = play == "LONG"_code || play == "BOMB"_code;
  const bool underneath = play == KeyOfCode(DumpOffCode) || play == "SCREEN"_code;
  const bool short_pass = play == "SHORT"_code;
  Long looked_at = -1;
  p.PassDefender = 0;
  for (long t = 0; p.PassDefender == 0 && t < kMaxSearchTries; ++t) {
    const long k = RandomNumber(11);
    const Long c = DefensePlayerAt(k);
    if (c == 0) continue;
    const auto& bio = BioOf(c, def);
    const long real = StatsOf(c, def, 1).Interceptions;
    const long so_far = StatsOf(c, def, 2).Interceptions + StatsOf(c, def, 3).Interceptions;

    // Interceptions he has still to make on his real-life pace.
    double w = 0;
    if (so_far <= real) {
      w = real - so_far + UniformDraw();
      if (real == 0) w = 0;
    }
    if (exhibition) w = real;

    w = 10 * w + real;
    if (StatsOf(c, def, 1).GamesPlayed < 5 + RandomNumber(10)) w *= 2;
    if (bio.DefensePlatoonPositions[1] == 0) w *= 2;
    if (bio.DefensePlatoonPositions[3] == 0) w *= 1.5;
    const bool covers = cover == c;
    if (man && covers) w *= 3;
    if (covers) w *= 3;
    if (outside_route && covers) w *= 3;

    looked_at = c;
    const CodeKey code = bio.DefPositionCode.key();
    if (underneath) w *= IsLinebacker(code) ? 20 : 0.05;
    if (short_pass) w *= IsLinebacker(code) ? 15 : 0.5;

    // A defender ahead of his pace is less likely to pick another.
    if (so_far >= real) w *= 0.25;
    if (late_season && so_far >= real / 2.0) w *= 0.25;
    w = 10 * w + 1;

    const bool lb_code = IsKeyIn(code, {"LB"_code, "DE-LB"_code, "OLB"_code, "ILB"_code, kLbDbKey});
    if (medium) {
      if (IsLineman(code)) w = 0;
      if (lb_code) {
        if (RandomNumber(100) < 45) w = 0;
        const bool deep = p.InterceptionDepth > 15 + RandomNumber(10);
        const bool drawn = RandomNumber(10) < 9;
        if (deep && drawn) w = 0;
      }
      if (IsDefBack(code) && RandomNumber(10) <= 4) w = 0;
    }
    if (long_pass) {
      if (IsLineman(code)) w = 0;
      if (lb_code && RandomNumber(100) < 100) w = 0;
    }
    {
      const bool drawn = RandomNumber(100) < 100;
      if (batted_deep && IsDefBack(code) && drawn) w = 0;
    }
    {
      const bool drawn = RandomNumber(30000) < 30000;
      if (Blitzes(c) && drawn) w = 0;
    }
    {
      const bool drawn = RandomNumber(30000) < 30000;
      if (c == spy && drawn) w = 0;
    }

    if (w >= RandomNumber(100)) p.PassDefender = c;
    if (OneIn(30000)) p.PassDefender = DefensePlayerAt(7 + RandomNumber(4));
    {
      const bool heavy_blitz = s.call.BlitzCount >= 4 + RandomNumber(3);
      const bool drawn = OneIn(1000);
      if (heavy_blitz && drawn) p.PassDefender = DefensePlayerAt(7 + RandomNumber(4));
    }
  }
  // The search leaves the code of the last defender it weighed.
  if (looked_at >= 0) SetDefCode(p.DefPosition, looked_at);
}

void FindDeflector() {
  auto& s = State();
  auto& p = s.play;
  const long def = s.game.DefenseTeam;
  const std::string& play = s.call.OffensePlayType;
  const bool long_pass = play == "LONG"sv || play == "BOMB"sv;
  const Long cover = CoverOfTarget();
  const bool picked = p.BallCarrier == p.DefenderPicks[1];
  p.Deflector = 0;
  for (long t = 0; p.Deflector == 0 && t < kMaxSearchTries; ++t) {
    const long k = RandomNumber(11);
    const Long c = DefensePlayerAt(k);
    const long r = RandomNumber(100);
    const auto& bio = BioOf(c, def);
    const CodeKey code = bio.DefPositionCode.key();
    double w = 10.0 * bio.PassDefense + 1;
    if (!IsLineman(code)) w += 2;
    if (cover == c) w *= 10;
    {
      const bool drawn = OneIn(3);
      if (picked && k == 11 && drawn) w *= 3;
    }
    if (IsKeyIn(code, {"LB"_code, "ILB"_code, "OLB"_code, "DE-LB"_code})) w *= 5;
    if (long_pass) {
      if (IsDefBack(code))
        w *= 10;
      else
        w = 1;
    }
    if (w < 1) w = 1;
    if (w >= r) p.Deflector = c;
    if (OneIn(1000)) p.Deflector = DefensePlayerAt(7 + RandomNumber(4));
    // A blitzer is almost never back in coverage to get a hand on it.
    {
      const bool drawn = RandomNumber(30000) < 30000;
      if (p.Deflector != 0 && Blitzes(p.Deflector) && drawn) p.Deflector = 0;
    }
  }
  p.DeflectorName = ShortNameOf(p.Deflector, def);
}

namespace {

// One rusher; the candidate equal to `not_him` weighs nothing.
Long FindRusher(Long not_him) {
  auto& s = State();
  const long def = s.game.DefenseTeam;
  const bool shown = Shown();
  Long rusher = 0;
  for (long t = 0; rusher == 0 && t < kMaxSearchTries; ++t) {
    const long k = RandomNumber(11);
    const Long c = DefensePlayerAt(k);
    const long r = RandomNumber(50);
    const auto& bio = BioOf(c, def);
    const bool blitzer = Blitzes(c);
    double w = 10.0 * bio.PassRush;
    if (blitzer) w *= 40;
    {
      const bool drawn = OneIn(100);
      if (w < 1 && drawn) w = 1;
    }
    const CodeKey code = bio.DefPositionCode.key();
    if (IsLineman(code)) {
    } else if (IsKeyIn(code, {"DE-LB"_code, "LB"_code, "ILB"_code, "OLB"_code})) {
      if (!shown) {
        if (RandomNumber(3) < 3) w = 0;
      } else if (c > 4 && !blitzer) {
        w = 0;
      }
    } else if (!blitzer) {
      w = 0;
    }
    if (not_him != 0 && c == not_him) w = 0;
    if (w >= r) rusher = c;
    if (OneIn(1000)) rusher = DefensePlayerAt(RandomNumber(4));
  }
  return rusher;
}

}  // namespace

void FindPassRusher() {
  auto& s = State();
  auto& p = s.play;
  p.PassRusher = 0;
  p.PassRusher = FindRusher(0);
  p.PassRusherName = ShortNameOf(p.PassRusher, s.game.DefenseTeam);
  if (!Shown()) return;
  p.SecondPassRusher = 0;
  p.SecondPassRusher = FindRusher(p.PassRusher);
}

void PickDefender() {
  auto& s = State();
  auto& p = s.play;
  const long def = s.game.DefenseTeam;
  const bool exhibition = IsMark(s.game.GameKind, 'E');
  const long quarter = s.game.Quarter;
  // What a try reads of the eleven men; a search takes dozens of tries (backs who do not
  // blitz weigh nothing), and nothing it reads changes during it.
  struct Place {
    Long player;
    long game;  // sacks this game
    double pace;
    bool blitzer, lineman, back, linebacker;
  };
  std::array<Place, 12> places{};
  for (long k = 1; k <= 11; ++k) {
    Place& m = places[k];
    const Long c = DefensePlayerAt(k);
    const long real = StatsOf(c, def, 1).Sacks;
    m.player = c;
    m.game = StatsOf(c, def, 3).Sacks;
    // Sacks still to come on his real-life pace.
    const long so_far = StatsOf(c, def, 2).Sacks + m.game;
    m.pace = exhibition ? real : so_far < real ? real - so_far : 0;
    m.blitzer = Blitzes(c);
    const CodeKey code = DefKey(c);
    m.lineman = IsLineman(code);
    m.back = IsDefBack(code);
    m.linebacker = IsLinebacker(code);
  }
  p.PickedDefender = 0;
  for (long t = 0; p.PickedDefender == 0 && t < kMaxSearchTries; ++t) {
    const Place& m = places[RandomNumber(11)];
    double w = m.pace;
    if (m.game > RandomNumber(quarter + 1)) w = RoundHalfEven(0.25 * w);
    w = 25 * w + 1;
    if (m.blitzer) w = 25 * w + 10;
    if (m.lineman) w *= 3;
    if (m.back && !m.blitzer) w = 0;
    if (m.linebacker && !m.blitzer) w = RoundHalfEven(0.15 * w);
    if (RandomNumber(500) <= w) p.PickedDefender = m.player;
    if (OneIn(1000)) p.PickedDefender = DefensePlayerAt(RandomNumber(4));
  }
  p.BattingLineman = p.PickedDefender;
  p.PickedDefenderName = ShortNameOf(p.PickedDefender, def);
  p.PassTextDefender = p.PickedDefenderName;
}

}  // namespace zentor
