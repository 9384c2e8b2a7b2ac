#include "engine/player_finders.h"

#include "coach/play_call.h"
#include "engine/engine_codes.h"
#include "engine/field_players.h"
#include "model/arith.h"
#include "model/league_state.h"
#include "model/position_codes.h"
#include "model/random.h"

namespace zentor {
namespace {

// Who a run-or-pass tackle search is looking for.
enum class TackleRole { Tackler, Assist1, Assist2 };

bool Shown() {
  return State().game.NoShowFlag != "Y";
}

std::string DefCode(long player) {
  return BioOf(player, State().game.DefenseTeam).DefPositionCode.str();
}

bool Blitzes(long player) {
  return State().call.PlayerDefenderPick[player] == 1;
}

bool OffPlatoonOne(long player) {
  return BioOf(player, State().game.DefenseTeam).DefensePlatoonPositions[1] != 0;
}

// The target's covering defender.
Long CoverOfTarget() {
  auto& s = State();
  return s.play.CoveringDefender[s.play.BallCarrier];
}

bool IsManCoverage() {
  return State().call.CoverageScheme == ManCoverageCode;
}

// Direction factor of a run for the position k the search looked at last.
double RunDirectionFactor(long k, TackleRole role) {
  auto& s = State();
  const std::string& dir = s.call.RunDirection;
  const bool left = dir == "L";
  const bool right = dir == "R";
  if (!left && !right) return 1.0;
  const bool loss = s.play.PlayYards < 1;
  const std::string pos4 = DefCode(DefensePlayerAt(4));
  const bool tackle_at_4 = pos4 == "DT" || pos4 == "DL";
  const bool tackler = role == TackleRole::Tackler;
  // A factor toward the wrong side of the run, cut again on a loss.
  auto away = [loss](double f, double on_loss) { return loss ? f * on_loss : f; };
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
      if (!tackle_at_4) return 1.0;
      return left ? away(tackler ? 0.2 : 0.5, tackler ? 0.01 : 0.1) : (tackler ? 4.5 : 1.5);
    case 4:
      if (tackle_at_4) return left ? (tackler ? 4.5 : 1.5) : away(tackler ? 0.2 : 0.5, 0.1);
      return left ? away(tackler ? 2.5 : 0.75, 0.1) : (tackler ? 1.5 : 1.25);
    default:
      return 1.0;
  }
}

// One try of the run-or-pass tackle search; returns the player found, or 0.
Long TackleTry(TackleRole role) {
  auto& s = State();
  auto& p = s.play;
  const long def = s.game.DefenseTeam;
  const bool pass = s.game.PlayKind == 2;
  const bool complete = p.PassResult == "C";
  const bool tackler_role = role == TackleRole::Tackler;

  // A pass rush lineman seldom makes the tackle on a pass.
  long k = RandomNumber(11);
  {
    const std::string code = DefCode(DefensePlayerAt(k));
    const bool front = IsOneOf(code, {"DE", "DL", "DT", "DE-LB"});
    const bool seldom = RandomNumber(10) <= 9;
    if (pass && front && seldom) k = 3 + RandomNumber(8);
  }
  Long c = DefensePlayerAt(k);

  // Tackle-rate tries (the tackler only).
  if (tackler_role && p.PlayYards >= 0) {
    for (int t = 0; t < 3; ++t) {
      k = RandomNumber(11);
      const Long cand = DefensePlayerAt(k);
      p.DefPosition = DefCode(cand);
      double v = 12;
      if (IsOneOf(p.DefPosition, {"DE", "DT", "DL", "DE-LB"})) v = 9;
      if (IsOneOf(p.DefPosition, {"LB", "OLB", "ILB"})) v = 20;
      if (!OffPlatoonOne(cand)) v = v / 2;
      const long vv = RoundHalfEven(v);
      const auto& real = StatsOf(cand, def, 1);
      const double rate = static_cast<double>(real.Tackles) / (real.GamesPlayed + 1);
      if (rate > RandomNumber(vv)) {
        c = cand;
        break;
      }
    }
  }

  // Completed passes: the target's covering defender is often the one.
  if (complete) {
    const Long cover = CoverOfTarget();
    const bool target_picked = p.BallCarrier == p.DefenderPicks[1];
    if (tackler_role) {
      if (RandomNumber(10) <= 3) c = cover;
      {
        const bool man = IsManCoverage();
        const bool drawn = RandomNumber(10) <= 6;
        if (man && drawn) c = cover;
      }
      {
        const bool one_in_6 = OneIn(6);
        if (target_picked && one_in_6 && p.PlayYards > 20) c = DefensePlayerAt(11);
      }
      {
        const bool deep = p.PassAirYards > 20;
        const bool drawn = RandomNumber(10) <= 3;
        if (deep && drawn) c = cover;
      }
      if (OneIn(10)) c = cover;
      {
        const bool man = IsManCoverage();
        const bool short_of_air = p.PlayYards < p.PassAirYards + 10;
        const bool drawn = RandomNumber(5) <= 2;
        if (man && short_of_air && drawn) c = cover;
      }
    } else if (role == TackleRole::Assist1) {
      if (RandomNumber(5) <= 3) c = cover;
      {
        const bool drawn = OneIn(4);
        if (target_picked && drawn) c = DefensePlayerAt(11);
      }
      {
        const bool deep = p.PassAirYards > 20;
        const bool drawn = OneIn(2);
        if (deep && drawn) c = cover;
      }
      if (RandomNumber(5) < 5) c = cover;
    } else {
      if (RandomNumber(5) < 5) c = cover;
      {
        const bool drawn = OneIn(3);
        if (target_picked && drawn) c = DefensePlayerAt(11);
      }
      if (p.PassAirYards > 20) c = cover;
      if (RandomNumber(5) < 5) c = cover;
    }
  }

  // Only an active player of the team can tackle.
  {
    const auto& bio = BioOf(c, def);
    if (bio.InactiveMark != 0 || bio.TeamByte == 0 || bio.TeamByte == 255) c = 0;
  }

  // Weight.
  double w = 0;
  {
    const auto& bio = BioOf(c, def);
    w = 10.0 * (bio.RunDefense + bio.PassDefense + bio.PassRush);
    if (tackler_role) {
      const bool low = w <= RandomNumber(10);
      const bool drawn = RandomNumber(5) <= 2;
      if (low && drawn) w = 1;
    } else {
      const bool low = w <= 3;
      const bool drawn = RandomNumber(5) < 5;
      if (low && drawn) w = 1;
    }
    const auto& real = StatsOf(c, def, 1);
    if (s.slots.TeamRec[def].BaseYear >= 1995 && real.Tackles > 0) {
      w = 2.0 * real.Tackles / (real.GamesPlayed + 1);
      if (tackler_role) {
        if (!OffPlatoonOne(c)) w *= 3;
        const std::string code = DefCode(c);
        if (IsOneOf(code, {"DE", "DT", "DL", "DE-LB"}))
          w *= 1.1;
        else if (IsLinebackerCode(code))
          w *= 0.9;
        else
          w *= 1.05;
      }
      if (w < 1) w = 1;
    }
  }

  // An assistant is never the tackler himself.
  if (!tackler_role && c == p.Tackler) c = 0;

  // Early drop.
  {
    const bool drawn = tackler_role ? OneIn(4) : OneIn(3);
    const bool beaten = RandomNumber(1000) > DrawUpTo(w);
    if (drawn && beaten) c = 0;
  }

  // Runs: the side of the run decides who gets there.
  if (s.game.PlayKind == 1) w *= RunDirectionFactor(k, role);

  // Drops by position and play.
  p.DefPosition = DefCode(c);
  const std::string& code = p.DefPosition;
  const long yards = p.PlayYards;
  const auto& real = StatsOf(c, def, 1);
  const bool blitzer = Blitzes(c);
  if (IsOneOf(code, {"DT", "DE", "DL"})) {
    if (tackler_role) {
      if (yards > 7 + RandomNumber(7)) c = 0;
      const bool far = yards > 3 + RandomNumber(3);
      if (complete && far) c = 0;
    } else {
      if (yards > 3 + RandomNumber(7)) c = 0;
      const bool drawn = RandomNumber(5) < 5;
      if (complete && drawn) c = 0;
    }
  } else if (IsOneOf(code, {"OLB", "ILB", "LB", "DE-LB"})) {
    if (tackler_role) {
      {
        const bool a = RandomNumber(10) <= 3;
        const bool b = yards < RandomNumber(3);
        const bool d = real.TacklesForLoss < RandomNumber(10);
        if (a && b && d) c = 0;
      }
      {
        const bool a = RandomNumber(10) <= 2;
        const bool b = yards > 10 + RandomNumber(12);
        if (a && b) c = 0;
      }
      {
        const bool drawn = RandomNumber(1000) < 1000;
        if (yards > 50 && drawn) c = 0;
      }
    } else {
      if (yards > 10 + RandomNumber(20)) c = 0;
    }
  } else {
    const bool run = s.game.PlayKind == 1;
    if (tackler_role) {
      {
        const bool a = yards < RandomNumber(6);
        const bool b = RandomNumber(10) <= 9;
        if (run && a && b) c = 0;
      }
      {
        const bool a = yards < RandomNumber(9);
        const bool b = RandomNumber(10) <= 7;
        if (run && a && b) c = 0;
      }
    } else {
      {
        const bool a = yards < RandomNumber(3);
        const bool b = RandomNumber(3) < 3;
        if (a && b) c = 0;
      }
      {
        const bool a = yards < RandomNumber(9);
        const bool b = RandomNumber(3) < 3;
        if (run && a && b) c = 0;
      }
      if (RandomNumber(3) < 3) c = 0;
    }
  }
  if (tackler_role) {
    {
      const bool a = RandomNumber(10) <= 9;
      const bool b = real.TacklesForLoss < RandomNumber(5);
      if (yards < 0 && a && b) c = 0;
    }
    {
      const bool a = yards > RandomNumber(2);
      const bool b = RandomNumber(30000) < 30000;
      if (a && blitzer && b) c = 0;
    }
    {
      const bool b = RandomNumber(30000) < 30000;
      if (complete && blitzer && b) c = 0;
    }
    {
      const bool spy = c == s.play.QBSpy[def];
      const bool b = RandomNumber(30000) < 30000;
      if (pass && spy && b) c = 0;
    }
    if (BioOf(c, def).InactiveMark != 0) c = 0;
    if (w < RandomNumber(100)) c = 0;
    {
      const bool a = yards > RandomNumber(3);
      const bool b = RandomNumber(30000) < 30000;
      if (a && blitzer && b) c = 0;
    }
  } else {
    {
      const bool a = RandomNumber(5) < 5;
      const bool b = real.TacklesForLoss < RandomNumber(10);
      if (yards < 0 && a && b) c = 0;
    }
    {
      const bool b = RandomNumber(1000) < 1000;
      if (complete && blitzer && b) c = 0;
    }
    if (RandomNumber(25) > w) c = 0;
  }

  // A standing candidate is the man; a tiny chance names a deep back directly.
  Long found = c;
  if (OneIn(tackler_role ? 10000 : 30000)) found = DefensePlayerAt(7 + RandomNumber(4));
  return found;
}

// The covering side's tackler on a kick.
Long KickTackleTry(long cover_side) {
  auto& s = State();
  const long def = s.game.DefenseTeam;
  Long c = RandomNumber(s.slots.RosterSize[cover_side]);
  if (OneIn(35)) {
    c = s.slots.SpecialPlayers(cover_side, 1);
    if (OneIn(3)) c = s.slots.SpecialPlayers(cover_side, 2);
  }
  {
    const auto& bio = BioOf(c, cover_side);
    if (bio.InjuryGames > 0 || s.slots.PlayerGameInjury(c, cover_side) != 0 || bio.InactiveMark != 0 ||
        bio.TeamByte == 0 || bio.TeamByte == 255 || bio.OffPositionCode == "QB" ||
        IsOneOf(bio.SpecPositionCode.str(), {"K", "P", "K-P"}))
      c = 0;
  }
  // Starters seldom cover kicks in the modern game.
  const bool coverage_man =
      c == s.slots.SpecialPlayers(cover_side, 1) || c == s.slots.SpecialPlayers(cover_side, 2);
  if (!coverage_man && s.slots.TeamRec[cover_side].BaseYear > 1960) {
    const bool has_off_code = !BioOf(c, cover_side).OffPositionCode.empty();
    for (long plat = 1; plat <= 7; ++plat) {
      for (long pos = 1; pos <= 11; ++pos) {
        {
          const bool starter = s.slots.DefenseLineups(cover_side, pos, plat) == c;
          const bool drawn = RandomNumber(5) <= 4;
          if (starter && drawn) c = 0;
        }
        {
          const bool starter = s.slots.OffenseLineups(cover_side, pos, plat) == c;
          const bool drawn = RandomNumber(7) <= 6;
          if (starter && drawn) c = 0;
        }
        {
          const bool drawn = RandomNumber(5) <= 4;
          if (has_off_code && drawn) c = 0;
        }
      }
    }
  }
  if (s.slots.TeamRec[def].BaseYear > 1940) {
    const auto& real = StatsOf(c, cover_side, 1);
    if (real.RushAttempts > 75 || real.Receptions > 75 || real.PassAttempts > 25) c = 0;
  }
  Long found = c;
  if (OneIn(10000)) found = DefensePlayerAt(7 + RandomNumber(4));
  return found;
}

template <class Try>
Long SearchUntilFound(Try try_once) {
  for (long t = 0; t < kMaxSearchTries; ++t) {
    const Long found = try_once();
    if (found != 0) return found;
  }
  return 0;
}

// The second defender named in the description.
void FindSecondDefender() {
  auto& s = State();
  auto& p = s.play;
  const bool complete = p.PassResult == "C";
  p.SecondDefender = s.game.PlayKind > 2 ? RandomNumber(30) : 0;
  for (long t = 0; p.SecondDefender == 0 && t < kMaxSearchTries; ++t) {
    const long k = RandomNumber(7);
    Long c = DefensePlayerAt(k);
    const std::string code = DefCode(c);
    if (IsOneOf(code, {"DE", "DT", "DE-LB", "DL"})) {
      const bool drawn = RandomNumber(10) < 10;
      if (complete && drawn) c = 0;
    } else if (IsLinebackerCode(code)) {
      const bool drawn = RandomNumber(10) < 10;
      const bool far = p.PlayYards > 15 + RandomNumber(7);
      if (complete && drawn && far) c = 0;
    } else {
      const bool drawn = RandomNumber(5) < 5;
      if (drawn && p.PassResult == " ") c = 0;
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
    p.Tackler = SearchUntilFound([&] { return KickTackleTry(cover_side); });
  else
    p.Tackler = SearchUntilFound([] { return TackleTry(TackleRole::Tackler); });

  // A defender known for stripping the ball is credited with the hit that forced it.
  {
    const bool run_or_pass = s.game.PlayKind <= 2;
    const bool fumble = p.FumbleResult != "N";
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
    p.AssistTackler1 = SearchUntilFound([] { return TackleTry(TackleRole::Assist1); });
    p.AssistTackler2 = SearchUntilFound([] { return TackleTry(TackleRole::Assist2); });
  }
  return p.Tackler;
}

void FindPassDefender() {
  auto& s = State();
  auto& p = s.play;
  const long def = s.game.DefenseTeam;
  const std::string& play = s.call.OffensePlayType;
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
    if (s.game.GameKind == "E") w = real;

    w = 10 * w + real;
    if (StatsOf(c, def, 1).GamesPlayed < 5 + RandomNumber(10)) w *= 2;
    if (bio.DefensePlatoonPositions[1] == 0) w *= 2;
    if (bio.DefensePlatoonPositions[3] == 0) w *= 1.5;
    const bool covers = CoverOfTarget() == c;
    if (IsManCoverage() && covers) w *= 3;
    if (covers) w *= 3;
    if ((s.call.PassModifier == FlatRoute || s.call.PassModifier == "OUT") && covers) w *= 3;

    p.DefPosition = bio.DefPositionCode.str();
    const std::string& code = p.DefPosition;
    if (play == DumpOffCode || play == "SCREEN") w *= IsLinebackerCode(code) ? 20 : 0.05;
    if (play == "SHORT") w *= IsLinebackerCode(code) ? 15 : 0.5;

    // A defender ahead of his pace is less likely to pick another.
    if (so_far >= real) w *= 0.25;
    if (s.slots.TeamGamesPlayed[def] > s.slots.TeamScheduleGames[def] / 2.0 && so_far >= real / 2.0)
      w *= 0.25;
    w = 10 * w + 1;

    const bool lb_code = IsOneOf(code, {"LB", "DE-LB", "OLB", "ILB", LbDbPositionCode});
    if (play == "MEDIUM") {
      if (IsLinemanCode(code)) w = 0;
      if (lb_code) {
        if (RandomNumber(100) < 45) w = 0;
        const bool deep = p.InterceptionDepth > 15 + RandomNumber(10);
        const bool drawn = RandomNumber(10) < 9;
        if (deep && drawn) w = 0;
      }
      if (IsDefBackCode(code) && RandomNumber(10) <= 4) w = 0;
    }
    if (play == "LONG" || play == "BOMB") {
      if (IsLinemanCode(code)) w = 0;
      if (lb_code && RandomNumber(100) < 100) w = 0;
    }
    {
      const bool drawn = RandomNumber(100) < 100;
      if (p.BattedPass == "Y" && p.PassAirYards > 10 && IsDefBackCode(code) && drawn) w = 0;
    }
    {
      const bool drawn = RandomNumber(30000) < 30000;
      if (Blitzes(c) && drawn) w = 0;
    }
    {
      const bool drawn = RandomNumber(30000) < 30000;
      if (c == p.QBSpy[def] && drawn) w = 0;
    }

    if (w >= RandomNumber(100)) p.PassDefender = c;
    if (OneIn(30000)) p.PassDefender = DefensePlayerAt(7 + RandomNumber(4));
    {
      const bool heavy_blitz = s.call.BlitzCount >= 4 + RandomNumber(3);
      const bool drawn = OneIn(1000);
      if (heavy_blitz && drawn) p.PassDefender = DefensePlayerAt(7 + RandomNumber(4));
    }
  }
}

void FindDeflector() {
  auto& s = State();
  auto& p = s.play;
  const long def = s.game.DefenseTeam;
  const std::string& play = s.call.OffensePlayType;
  p.Deflector = 0;
  for (long t = 0; p.Deflector == 0 && t < kMaxSearchTries; ++t) {
    const long k = RandomNumber(11);
    const Long c = DefensePlayerAt(k);
    const long r = RandomNumber(100);
    const auto& bio = BioOf(c, def);
    const std::string code = bio.DefPositionCode.str();
    double w = 10.0 * bio.PassDefense + 1;
    if (!IsOneOf(code, {"DL", "DE", "DT"})) w += 2;
    if (CoverOfTarget() == c) w *= 10;
    {
      const bool picked = p.BallCarrier == p.DefenderPicks[1];
      const bool drawn = OneIn(3);
      if (picked && k == 11 && drawn) w *= 3;
    }
    if (IsOneOf(code, {"LB", "ILB", "OLB", "DE-LB"})) w *= 5;
    if (play == "LONG" || play == "BOMB") {
      if (IsDefBackCode(code))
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
    const std::string code = bio.DefPositionCode.str();
    if (IsOneOf(code, {"DE", "DL", "DT"})) {
    } else if (IsOneOf(code, {"DE-LB", "LB", "ILB", "OLB"})) {
      if (!Shown()) {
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
  p.PickedDefender = 0;
  for (long t = 0; p.PickedDefender == 0 && t < kMaxSearchTries; ++t) {
    // Sacks still to come on his real-life pace.
    const long k = RandomNumber(11);
    const Long c = DefensePlayerAt(k);
    const long real = StatsOf(c, def, 1).Sacks;
    const long game = StatsOf(c, def, 3).Sacks;
    const long so_far = StatsOf(c, def, 2).Sacks + game;
    double w = so_far < real ? real - so_far : 0;
    if (s.game.GameKind == "E") w = real;
    if (game > RandomNumber(s.game.Quarter + 1)) w = RoundHalfEven(0.25 * w);
    const bool blitzer = Blitzes(c);
    w = 25 * w + 1;
    if (blitzer) w = 25 * w + 10;
    const std::string code = DefCode(c);
    if (IsOneOf(code, {"DE", "DL", "DT"})) w *= 3;
    if (IsOneOf(code, {"DB", "S", "CB"}) && !blitzer) w = 0;
    if (IsLinebackerCode(code) && !blitzer) w = RoundHalfEven(0.15 * w);
    if (RandomNumber(500) <= w) p.PickedDefender = c;
    if (OneIn(1000)) p.PickedDefender = DefensePlayerAt(RandomNumber(4));
  }
  p.BattingLineman = p.PickedDefender;
  p.PickedDefenderName = ShortNameOf(p.PickedDefender, def);
  p.PassTextDefender = p.PickedDefenderName;
}

}  // namespace zentor
