// One year older: age, durability, the real-life season line projected for the coming season,
// and the blocking and defensive ratings re-derived from it.
#include <algorithm>
#include <string>

#include "career/career_draws.h"
#include "career/league_teams.h"
#include "career/season_rollover.h"
#include "model/league_state.h"
#include "model/team_files.h"

namespace zentor {

using namespace career;

namespace {

// Drawn once for each player and then applied in every later step, so his statistics and ratings
// lean the same way in a season.
enum class Trend { kNone, kImproving, kDeclining };

// Compares whole trimmed codes and not beginnings, so a player coded "C-G" matches only where
// "C-G" itself is listed.
bool IsCode(const FixedText<5>& code, std::initializer_list<const char*> codes) {
  const std::string c = Trim(code.str());
  for (const char* x : codes) {
    if (c == x) return true;
  }
  return false;
}

// What the later steps share about one player. divisor, games and trend must be set, in steps 3
// and 4 of AgePlayer, before Project or Adjust gives a meaningful result.
struct Aging {
  Trend trend = Trend::kNone;
  double divisor = 8;  // the old games, at least 8
  long games = 0;      // the new games

  // Scales a season total to the new number of games. The divisor of at least 8 keeps a short
  // season from being blown up: 120 in 6 old games becomes 120 * 16 / 8 = 240 over 16 new games,
  // not 320.
  double Project(double old) const {
    double n = old * static_cast<double>(games) / divisor;
    return Adjust(n);
  }
  // Half of the value is kept and the other half is scaled by two draws. With both draws at 0.5,
  // 100 becomes about 104.7 when improving and 92.2 when declining; without a trend it is returned
  // unchanged.
  double Adjust(double n) const {
    if (trend == Trend::kImproving) {
      const double a = 1 + Rnd() / 2;
      n = n / 2 * a * (1 - Rnd() / 4) + n / 2;
    } else if (trend == Trend::kDeclining) {
      const double a = 1 + Rnd() / 4;
      n = n / 2 * a * (1 - Rnd() / 2) + n / 2;
    }
    return n;
  }

  // Moves a longest gain by an amount that depends on its size. A value over 50 is not shifted but
  // drawn anew, so one very long play does not carry over from year to year.
  template <class F>
  void UpdateLong(F& field, bool receiving) const {
    double l = field;
    if (l > 50) {
      l = 49 + D(25);
      l += D(25);
      if (receiving && l > 100) l = 90 + D(30);
    } else if (l > 30) {
      l += PlusMinus(20);
    } else if (l > 10) {
      l += PlusMinus(10);
    } else {
      l += PlusMinus(5);
    }
    if (trend == Trend::kImproving) {
      if (OneIn(3)) l += D(receiving ? 10 : 20);
    } else if (trend == Trend::kDeclining) {
      if (OneIn(3)) l -= D(10);
    }
    if (l < 0) l = 0;
    // The last limit, applied to receptions too: a result of 95 is replaced by 79 + D(20).
    if (l > 80) l = 79 + D(20);
    Put(field, l);
  }

  // Return touchdowns of a kick or punt return line: r the new returns, a their average.
  template <class T, class L>
  void ReturnTouchdowns(T& touchdowns, L& longest, double r, double a) const {
    long t = std::max<long>(touchdowns, 0);
    // A player with no return touchdowns gets none here. For the others the tests run in order and
    // a later one wins, so a count just set to 0 can still end as 2 or 3.
    if (t != 0) {
      if (OneIn(5)) t = 0;
      {
        // The comparison is worked out first so that its D draw is made every time. Folded into
        // the condition below, it would be skipped whenever OneIn fails, and the later draws would
        // shift.
        const bool short_average = a < 15 + D(10);
        if (OneIn(2) && short_average) t = 0;
      }
      if (r < 10 && OneIn(2)) t = 0;
      {
        const bool long_average = a > 20 + D(15);
        if (OneIn(10) && long_average && r > 25) t = 2;
      }
      {
        const bool longer_average = a > 25 + D(15);
        if (OneIn(10) && longer_average && r > 35) t = 3;
      }
    }
    // With no touchdown left, a longest return over 70 is shortened: 85 with a draw of 20 becomes
    // 65.
    if (t == 0 && longest > 70) Put(longest, static_cast<double>(longest) - D(30));
    Put(touchdowns, static_cast<double>(t));
  }
};

// The size rules of the defensive counts.
double CountBySize(double n, bool hurries) {
  if (n > 10) return n + PlusMinus(5);
  if (n > 5) return n + PlusMinus(3);
  // Small counts are drawn anew instead of shifted. Hurries must exceed 1 to count at all, so 0.8
  // hurries become 0 while 0.8 sacks become D(5).
  if (n > (hurries ? 1 : 0)) return D(5);
  return 0;
}

// Rewrites both records in place. The order of the steps matters: games and trend feed all the
// projections, the fumbles need the new touches, and the defensive ratings need the new sacks.
// Each statistic step is skipped when its old base count is zero, so a player does not gain a
// skill he never showed.
void AgePlayer(PlayerBioRecord& bio, PlayerStatsRecord& s) {
  Aging g;
  // 1. Age.
  Put(bio.Age, bio.Age + 1.0);
  // An age still under 20 after the added year is taken as 22; a stored 0 ends up there.
  if (bio.Age < 20) bio.Age = 22;

  // 2. Durability.
  long d = bio.Durability;
  if (bio.Age < 23 + D(3)) {
    d += 1;
  } else if (bio.Age > 30 + D(3)) {
    d += 1;
  } else {
    d += PlusMinus(2);
  }
  d = std::clamp(d, 1L, 5L);
  // Only one time in three is the new durability kept for good, but d decides this season's games
  // either way.
  if (OneIn(3)) bio.Durability = static_cast<Byte>(d);
  {
    const bool below = d < D(5);
    const bool rare = OneIn(40);
    // Comes after the rating was stored, so this rare drop costs games in the coming season
    // without lowering the lasting durability.
    if (below && rare) d = D(2);
  }

  // 3. Games.
  const PlayerStatsRecord old = s;
  // old keeps last season's line because s is overwritten field by field below, while the rates
  // still have to come from the old numbers.
  g.divisor = std::max<double>(old.GamesPlayed, 8);
  // d is between 1 and 5 here. A durability of 4 with a draw of 2 gives 15 games, and only 5
  // promises all 16.
  switch (d) {
    case 5:
      g.games = 16;
      break;
    case 4:
      g.games = 13 + D(3);
      break;
    case 3:
      g.games = 10 + D(3);
      break;
    case 2:
      g.games = 8 + D(3);
      break;
    default:
      g.games = 5 + D(3);
      break;
  }
  Put(s.GamesPlayed, static_cast<double>(g.games));

  // 4. Trend.
  switch (D(7)) {
    case 1:
      g.trend = Trend::kImproving;
      break;
    case 2:
      g.trend = Trend::kDeclining;
      break;
    // Draws 1 and 2 give a trend at any age, and 3 to 5 give none. Here age decides: a player of
    // 24 always improves and one of 35 always declines, while those between depend on the extra
    // draws and may get no trend.
    case 6:
    case 7:
      if (bio.Age < 25 + D(6)) {
        g.trend = Trend::kImproving;
      } else if (bio.Age > 28 + D(6)) {
        g.trend = Trend::kDeclining;
      }
      break;
    default:
      break;
  }
  const bool improving = g.trend == Trend::kImproving;
  const bool declining = g.trend == Trend::kDeclining;

  // 5. Fumble rate.
  double f = static_cast<double>(old.Fumbles) /
             (1.0 + old.RushAttempts + old.Receptions + old.TimesSacked + old.PuntReturns + old.KickReturns);

  const bool rb = IsCode(bio.OffPositionCode, {"RB"});
  const bool wr = IsCode(bio.OffPositionCode, {"WR"});
  const bool qb = IsCode(bio.OffPositionCode, {"QB"});

  // 6. Rushing.
  if (old.RushAttempts > 0) {
    // Works on the average per carry and multiplies it by the new attempts at the end, so that
    // yards and attempts agree: 800 yards on 200 carries is 4.0, and 220 new carries give 880
    // yards before any wobble.
    double r = static_cast<double>(old.RushYards) / old.RushAttempts + Wobble(1);
    if (OneIn(10)) r += Wobble(1);
    // One or two carries are too few for an average to mean much, so it may be drawn anew.
    if (old.RushAttempts < D(3)) r = 10 * Rnd();
    if (declining) r -= Rnd() / 2;
    if (improving) r += Rnd() / 2;
    double n = g.Project(old.RushAttempts);
    if (improving && rb && n < D(100)) n += D(100);
    // Gives a running back with hardly any projected carries a fresh workload, whatever his trend.
    if (rb && n < D(30)) n = D(75);
    if (n > 300) {
      n = 300 + D(100);
    } else if (n >= 50 && n <= 299) {
      n += PlusMinus(75);
    } else if (n >= 10 && n <= 49) {
      n += PlusMinus(20);
    } else if (n < 10) {
      // Two separate draws, so a small count can move up or down by as much as 4; one time in four
      // it is dropped altogether.
      n -= D(5);
      n += D(5);
      if (OneIn(4)) n = 0;
    }
    if (n > 50) {
      const bool chance = D(50) < 50;
      // Over 50 carries, an average below 3.5 is nearly always replaced by 3 plus a fraction; only
      // a draw of 50 spares it.
      if (chance && r < 3.5) r = 3 + Rnd();
    }
    if (n < 0) n = 0;
    Put(s.RushAttempts, n);
    PutInt(s.RushYards, r * s.RushAttempts);
    g.UpdateLong(s.LongestRun, false);
    // The yards set the range of the touchdown draw: 220 carries at 4.0 give D(8). The workload
    // then widens the spread, and the limits below come last.
    double t = D(Int(s.RushAttempts * r / 100));
    if (s.RushAttempts > 100) {
      t += PlusMinus(5);
    } else if (s.RushAttempts > 50) {
      t += PlusMinus(4);
    } else if (s.RushAttempts > 10) {
      t += PlusMinus(2);
    }
    if (t > 15) t = 10 + PlusMinus(10);
    if (t < 0) t = 0;
    Put(s.RushTouchdowns, t);
  }

  // 7. Receiving.
  if (old.Receptions > 0) {
    double r = static_cast<double>(old.ReceivingYards) / old.Receptions + Wobble(1.5);
    if (OneIn(10)) r += Wobble(1.5);
    if (old.Receptions < D(3)) r = 5 + 10 * Rnd();
    if (declining) r -= 2 * Rnd();
    if (improving) r += 2 * Rnd();
    double n = g.Project(old.Receptions);
    // Minimum workloads for wide receivers. An improving one below D(20) gets D(60) and a steady
    // one D(30); a declining one has only the last, lower test to help him.
    if (wr) {
      if (improving) {
        if (n < D(20)) n = D(60);
      } else if (!declining) {
        if (n < D(20)) n = D(30);
      }
      if (n < D(10)) n = D(30);
    }
    if (n >= 80) {
      n = 80 + D(30);
    } else if (n >= 30 && n <= 79) {
      n += PlusMinus(20);
    } else if (n >= 10 && n <= 29) {
      n += PlusMinus(10);
    } else if (n < 10) {
      n -= D(5);
      n += D(5);
      if (OneIn(4)) n = 0;
    }
    if (n < 0) n = 0;
    Put(s.Receptions, n);
    PutInt(s.ReceivingYards, r * s.Receptions);
    g.UpdateLong(s.LongestReception, true);
    double t = D(Int(s.Receptions * r / 100));
    if (s.Receptions > 80) {
      t += PlusMinus(5);
    } else if (s.Receptions > 50) {
      t += PlusMinus(4);
    } else if (s.Receptions > 10) {
      t += PlusMinus(2);
    }
    if (t > 15) t = 10 + PlusMinus(10);
    if (t < 0) t = 0;
    Put(s.ReceivingTouchdowns, t);
  }

  // 8. Passing.
  if (old.PassCompletions > 0) {
    // p is the completion rate and y the yards per completion. The outer test guarantees
    // completions but not attempts, hence the guard on the division.
    double p = old.PassAttempts > 0 ? static_cast<double>(old.PassCompletions) / old.PassAttempts : 0;
    double y = static_cast<double>(old.PassingYards) / old.PassCompletions + Wobble(2);
    if (OneIn(10)) y += Wobble(2);
    if (declining) y -= 2 * Rnd();
    if (improving) y += 2 * Rnd();
    if (y < 9) y = 10 + 2 * Rnd();
    double n = g.Project(old.PassAttempts);
    if (qb) {
      if (improving) {
        if (n < D(100)) n += D(100);
      } else if (!declining) {
        if (n < D(50)) n = D(200);
      }
    }
    if (n >= 300) {
      n += PlusMinus(100);
      // The cap follows the shift, so 330 raised by 60 to 390 ends as 350 + D(30).
      if (n > 350) n = 350 + D(30);
    } else if (n >= 100 && n <= 299) {
      n += PlusMinus(50);
    } else if (n >= 30 && n <= 99) {
      n += PlusMinus(20);
    } else if (n < 30) {
      n -= D(5);
      n += D(5);
      if (OneIn(4)) n = 0;
    }
    if (n < 0) n = 0;
    Put(s.PassAttempts, n);
    // Read back from the record after storing, so that the completions and the rates below rest on
    // the same attempts the player will show.
    const double attempts = s.PassAttempts;
    p += Wobble(0.04);
    if (old.PassCompletions < D(10)) p = Rnd();
    if (declining) p -= 0.02 * Rnd();
    if (improving) p += 0.02 * Rnd();
    // Over 100 attempts a completion rate above 0.6 is drawn again between 0.6 and 0.69.
    if (n > 100 && p > 0.6) {
      p = 0.6 + 0.05 * Rnd();
      p += 0.04 * Rnd();
    }
    PutInt(s.PassCompletions, p * attempts);
    PutInt(s.PassingYards, y * s.PassCompletions);

    // Interceptions, touchdowns and sacks as rates of the new attempts.
    auto rate = [&](double old_count, double wobble, double fresh, double trend_step) {
      // The old count is divided by the new attempts and the caller multiplies by them again, so
      // only the changes scale with the workload. 10 old interceptions on 400 new attempts are
      // 0.025; a wobble of 0.005 makes that 0.03, or 12.
      double q = attempts > 0 ? old_count / attempts : 0;
      q += Wobble(wobble);
      // A low old count says little, so the rate may be drawn afresh, up to 1 / fresh.
      if (old_count < D(10)) q = Rnd() / fresh;
      if (declining) q -= trend_step * Rnd();
      if (improving) q += trend_step * Rnd();
      return q < 0 ? 0 : q;
    };
    PutInt(s.InterceptionsThrown, rate(old.InterceptionsThrown, 0.01, 6, 0.01) * attempts);
    if (s.InterceptionsThrown > 15) Put(s.InterceptionsThrown, 10.0 + D(10));
    PutInt(s.PassingTouchdowns, rate(old.PassingTouchdowns, 0.03, 12, 0.02) * attempts);
    PutInt(s.TimesSacked, rate(old.TimesSacked, 0.03, 10, 0.02) * attempts);
    if (s.TimesSacked > 70) Put(s.TimesSacked, 50.0 + D(30));
  }

  // 9. Kick returns.
  if (old.KickReturns > 0) {
    double a = static_cast<double>(old.KickReturnYardsTotal) / old.KickReturns + Wobble(5);
    if (OneIn(5)) a += Wobble(5);
    if (old.KickReturns < D(3)) a = 10 * Rnd();
    if (declining) a -= 7 * Rnd();
    if (improving) a += 7 * Rnd();
    double n = g.Project(old.KickReturns);
    if (n > 50) {
      n = 40 + D(50);
    } else if (n >= 20 && n <= 49) {
      n += PlusMinus(15);
    } else if (n < 20) {
      n -= D(5);
      n += D(5);
      if (OneIn(4)) n = 0;
    }
    if (n < 0) n = 0;
    Put(s.KickReturns, n);
    PutInt(s.KickReturnYardsTotal, a * s.KickReturns);
    g.UpdateLong(s.LongestKickReturn, false);
    // Needs the new returns and the new longest return already stored, since it tests the first
    // and may shorten the second.
    g.ReturnTouchdowns(s.KickReturnTouchdowns, s.LongestKickReturn, s.KickReturns, a);
  }

  // 10. Punt returns.
  if (old.PuntReturns > 0) {
    double a = static_cast<double>(old.PuntReturnYardsTotal) / old.PuntReturns + Wobble(3);
    if (OneIn(5)) a += Wobble(3);
    if (old.PuntReturns < D(3)) a = 10 * Rnd();
    if (declining) a -= 3 * Rnd();
    if (improving) a += 3 * Rnd();
    double n = g.Project(old.PuntReturns);
    if (n > 35) {
      n = 30 + D(30);
    } else if (n >= 20 && n <= 34) {
      n += PlusMinus(10);
    } else if (n < 20) {
      n -= D(5);
      n += D(5);
      if (OneIn(4)) n = 0;
    }
    if (n < 0) n = 0;
    Put(s.PuntReturns, n);
    PutInt(s.PuntReturnYardsTotal, a * s.PuntReturns);
    g.UpdateLong(s.LongestPuntReturn, false);
    g.ReturnTouchdowns(s.PuntReturnTouchdowns, s.LongestPuntReturn, s.PuntReturns, a);
    // The product of three draws leans strongly towards small numbers: 24 returns with each draw
    // at 0.5 give 3, and so D(3) fair catches.
    const double cube = s.PuntReturns * Rnd() * Rnd() * Rnd();
    Put(s.FairCatches, static_cast<double>(D(RoundHalfEven(cube))));
  }

  // 11. Punting (the punt count itself stays).
  if (old.PuntsReturned > 0) {
    const double punts = old.Punts;
    const double share = punts > 0 ? old.PuntsReturned / punts : 0;
    const double v = static_cast<double>(old.PuntReturnYardsAllowed) / old.PuntsReturned;
    double a = (punts > 0 ? old.PuntYards / punts : 0) + Wobble(5);
    if (OneIn(5)) a += Wobble(3);
    if (old.Punts < D(3)) a = 20 + 30 * Rnd();
    if (declining) a -= 2 * Rnd();
    if (improving) a += 2 * Rnd();
    // c only decides whether blocked punts are drawn; it is never stored as a punt count. Fewer
    // than 5 old punts leave it 0, and PuntsBlocked then keeps its old value.
    double c = 0;
    if (old.Punts < 5) {
      c = 0;
    } else if (old.Punts < 20) {
      c = D(20);
    } else {
      c = punts + PlusMinus(15);
    }
    PutInt(s.PuntYards, a * punts);
    if (c > 3 && OneIn(10)) s.PuntsBlocked = 1;
    if (c > 3 && OneIn(30)) Put(s.PuntsBlocked, static_cast<double>(D(3)));
    {
      const double cube = punts * Rnd() * Rnd() * Rnd();
      Put(s.Reserved83, static_cast<double>(D(RoundHalfEven(cube))));
    }
    {
      const double cube = old.PuntsInside20 * Rnd() * Rnd() * Rnd();
      Put(s.PuntsInside20, static_cast<double>(D(RoundHalfEven(cube))));
    }
    PutInt(s.PuntsReturned, share * punts);
    const double up = 3 * Rnd();
    PutInt(s.PuntReturnYardsAllowed, (v + up - 3 * Rnd()) * s.PuntsReturned);
    double longest = s.LongestPunt + PlusMinus(10);
    // A punt cannot be longer than the field allows.
    if (longest > 99) longest = 99;
    Put(s.LongestPunt, longest);
  }

  // 12. Fumbles.
  f += Wobble(1.0 / 30);
  // The rate from step 5 is applied to the new touches, so this must follow the rushing,
  // receiving, passing and return steps. 4 fumbles on 199 touches are 4 / 200 = 0.02, and 249 new
  // touches give 5. The added 1 in both sums prevents a division by zero.
  if (f < 0) f = 0;
  PutInt(s.Fumbles,
         f * (1.0 + s.RushAttempts + s.Receptions + s.TimesSacked + s.PuntReturns + s.KickReturns));

  // 13. Offensive linemen.
  if (IsCode(bio.OffPositionCode, {"C", "G", "T", "C-G", "C-T", "OL", "G-T"})) {
    // Both blocking ratings are replaced by their average, so an old difference between them is
    // lost; only the switch below can part them again.
    double b = (bio.RunBlock + bio.PassBlock) / 2.0;
    if (OneIn(10)) b += PlusMinus(2);
    if (declining) {
      b -= D(2);
      if (OneIn(10)) b -= D(3);
    }
    if (improving) {
      b += D(2);
      if (OneIn(10)) b += D(3);
    }
    // A player with fewer than 11 games is held to 6, whatever the trend gave him.
    if (g.games < 11 && b > 6) b = 6;
    if (b < 3) b = 3;
    if (b > 10) b = 10;
    Put(bio.RunBlock, b);
    Put(bio.PassBlock, b);
    // One time in five the two ratings are set a point apart. They are equal at this moment, which
    // is why the PassBlock cases can start from RunBlock.
    if (OneIn(5) && b > 3 && b < 10) {
      switch (D(4)) {
        case 1:
          Put(bio.RunBlock, bio.RunBlock - 1.0);
          break;
        case 2:
          Put(bio.PassBlock, bio.RunBlock - 1.0);
          break;
        case 3:
          Put(bio.RunBlock, bio.RunBlock + 1.0);
          break;
        default:
          Put(bio.PassBlock, bio.RunBlock + 1.0);
          break;
      }
    }
  }

  // 14. Defensive counts.
  auto count = [&](auto& field, double old_value, bool before, bool after, bool hurries) {
    // A zero count stays zero. Project is not used because before puts its shift between the
    // scaling and the trend, while after puts it behind the trend. 6 in 12 old games scale to 8 in
    // 16 before either.
    if (old_value == 0) return;
    double n = old_value * g.games / g.divisor;
    if (before && n > 2) n += PlusMinus(3);
    n = g.Adjust(n);
    if (after && n > 2) n += PlusMinus(3);
    n = CountBySize(n, hurries);
    Put(field, n);
  };
  count(s.Sacks, old.Sacks, false, false, false);
  if (old.TacklesForLoss != 0) {
    count(s.TacklesForLoss, old.TacklesForLoss, false, true, false);
    // The yards are not projected on their own but set to two for each new tackle for loss.
    Put(s.TackleForLossYards, 2.0 * s.TacklesForLoss);
  }
  count(s.PassesDefensed, old.PassesDefensed, true, false, false);
  count(s.Hurries, old.Hurries, true, false, true);
  if (old.Tackles != 0) {
    double n = g.Project(old.Tackles);
    if (n > 100) {
      n += PlusMinus(35);
    } else if (n > 50) {
      n += PlusMinus(25);
    } else if (n > 30) {
      n += PlusMinus(15);
    } else if (n > 10) {
      n += PlusMinus(10);
    } else if (n > 0) {
      n = D(5);
    } else {
      n = 0;
    }
    Put(s.Tackles, n);
  }
  if (old.Interceptions > 0) {
    double v = static_cast<double>(old.InterceptionReturnYardsTotal) / old.Interceptions;
    if (v > 5 + D(15)) {
      v = D(40) + Rnd();
    } else if (v > 5) {
      v = D(20) + Rnd();
    } else {
      v = D(5);
    }
    {
      const bool small = v < D(2);
      if (small && OneIn(10)) v = 0;
    }
    if (OneIn(30)) v = D(75);
    double n = g.Project(old.Interceptions);
    if (n > 2) n += PlusMinus(3);
    if (n > 5) {
      n += PlusMinus(4);
    } else if (n > 3) {
      n += PlusMinus(2);
    } else if (n > 0) {
      n = D(3);
    } else {
      n = 0;
    }
    Put(s.Interceptions, n);
    PutInt(s.InterceptionReturnYardsTotal, v * s.Interceptions);
    // Twice the average plus as much again by draw: an average of 10 gives 20 + D(20). The cut to
    // the total return yards comes last, since no single return can exceed their sum.
    double longest = 2 * v + D(Int(2 * v));
    if (longest > 50) longest = 50 + D(50);
    if (longest > s.InterceptionReturnYardsTotal) longest = s.InterceptionReturnYardsTotal;
    Put(s.LongestInterceptionReturn, longest);
    PutInt(s.InterceptionTouchdowns, s.InterceptionReturnYardsTotal / 50.0);
  }

  // 15. Defensive ratings.
  if (!Trim(bio.DefPositionCode.str()).empty()) {
    // The three ratings are pooled, the pool is aged, and the branches below share it out by
    // position. A code that no branch lists keeps its old ratings.
    double sum = bio.RunDefense + bio.PassRush + bio.PassDefense;
    switch (D(10)) {
      case 1:
        sum += 1;
        break;
      case 2:
        sum -= 1;
        break;
      default:
        break;
    }
    if (improving || declining) {
      const double sign = improving ? 1 : -1;
      sum += sign;
      if (OneIn(10)) sum += sign;
      if (OneIn(50)) sum += sign * D(2);
    }
    if (sum < 3) sum = 3;
    if (sum > 10) sum = 10;
    // Follows the 3 to 10 limits, so a player with fewer than 10 games has at most 6 points to
    // share.
    if (sum > 6 && g.games < 10) sum = 6;
    // One pass rush point for about three new sacks, rounded: 7 sacks give 2 and 8 give 3.
    const long k = Int(s.Sacks / 3.0 + 0.5);
    if (IsCode(bio.DefPositionCode, {"DE", "DT", "DL"})) {
      bio.PassDefense = 0;
      double rush = k;
      if (sum == 3 && rush > 2) rush = 2;
      // Raises the pool to the pass rush when the sacks earned more than it holds, so run defense
      // cannot go negative. A pool of 5 with 9 sacks splits into 3 and 2.
      if (sum < rush) sum = rush;
      Put(bio.PassRush, rush);
      Put(bio.RunDefense, sum - rush);
    } else if (IsCode(bio.DefPositionCode, {"OLB", "ILB", "LB", "DE-LB"})) {
      double cover = 0;
      // Coverage is drawn by the size of the pool and taken out first; the pool grows if it cannot
      // pay for both coverage and pass rush.
      if (sum > 8) {
        cover = D(3);
      } else if (sum <= 4) {
        cover = 1;
      } else {
        cover = D(2);
      }
      double rush = k;
      if (sum == 3 && rush > 2) rush = 2;
      if (sum < rush + cover) sum = rush + cover;
      Put(bio.PassDefense, cover);
      Put(bio.PassRush, rush);
      Put(bio.RunDefense, sum - rush - cover);
    } else if (IsCode(bio.DefPositionCode, {"CB", "DB"})) {
      Put(bio.PassDefense, sum);
      bio.PassRush = 0;
      bio.RunDefense = 0;
    } else if (IsCode(bio.DefPositionCode, {"S"})) {
      // One point goes to run defense, so the two ratings still add up to the pool.
      Put(bio.PassDefense, sum - 1);
      bio.PassRush = 0;
      bio.RunDefense = 1;
    }
  }
}

}  // namespace

// Gives code outside this source access to the aging of a single player. It neither seeds the
// draws nor saves, so both are left to the caller.
void AgeOnePlayer(PlayerBioRecord& bio, PlayerStatsRecord& real) {
  AgePlayer(bio, real);
}

// Ages the whole league by one year on disk. Nothing marks a team as done, so a second call adds
// another year.
void AgePlayers() {
  // Seeded once before the loop, so all teams draw from one running sequence.
  RandomizeFromClock();
  auto& st = State();
  ForEachLeagueTeam([&](long) {
    // All 75 roster places are aged, with no test for whether one is filled.
    for (long p = 1; p <= 75; ++p) AgePlayer(st.slots.PlayerBio(p, 1), st.slots.PlayerStats(p, 1, 1));
    st.slots.CoachRec[1].ProgramMarker = 0;
    Put(st.slots.TeamRec[1].BaseYear, st.slots.TeamRec[1].BaseYear + 1.0);
    // Must happen within the visit, because the next team is loaded into the same slot 1 and would
    // replace the unsaved changes.
    SaveTeam();
  });
}

}  // namespace zentor
