/*
 * Chooses the free agent a computer general manager drafts. ComputeAgentValues must run first: it
 * rates each agent on offense, defense and special teams from ratings and statistics.
 * FindFreeAgent then has TeamNeed weigh the drafting team's squad, multiplies each agent's values
 * by the need for his position and leaves the winner in BestAgent and BestAgentValue. All these
 * figures live in the shared TheDraft() object. Random draws enter at nearly every stage, so the
 * same league data can lead to different picks.
 */
#include "draft/general_manager.h"

#include <algorithm>
#include <vector>

#include "draft/draft_work.h"
#include "model/arith.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/passer_rating.h"
#include "model/random.h"
#include "model/record_file.h"
#include "model/team_files.h"

namespace zentor {
namespace {

// Every step of the values is kept as a whole number.
long W(double x) {
  // A tie goes to the even neighbour: 62.5 gives 62 and 63.5 gives 64.
  return RoundHalfEven(x);
}

bool Chance(long n) {
  return RandomNumber(n) == 1;
}

double Games(const PlayerStatsRecord& s) {
  // Counting at least 8 games avoids division by zero and keeps a short season from looking great:
  // 300 yards in 3 games count as 37.5 a game, not 100.
  return std::max<double>(s.GamesPlayed, 8);
}

}  // namespace

// Settles a combined code on one position by chance, so two calls for the same player can differ.
// Other codes, the empty one included, come back unchanged.
CodeKey ResolveOffenseCode(CodeKey code) {
  switch (code) {
    case "QB-WR"_code:
      return Chance(2) ? "WR"_code : "QB"_code;
    case "QB-RB"_code:
      return Chance(2) ? "RB"_code : "QB"_code;
    case "RB-WR"_code:
      return Chance(2) ? "RB"_code : "WR"_code;
    case "TE-WR"_code:
      return Chance(2) ? "WR"_code : "TE"_code;
    case "C-G"_code:
      return Chance(2) ? "G"_code : "C"_code;
    case "C-T"_code:
      return Chance(2) ? "T"_code : "C"_code;
    case "G-T"_code:
      return Chance(2) ? "T"_code : "G"_code;
    case "OL"_code: {
      // The guard test comes last and overrides a tackle drawn before it. With even draws this
      // gives guard 1/2, tackle 1/6 and center 1/3.
      CodeKey r = "C"_code;
      if (Chance(3)) r = "T"_code;
      if (Chance(2)) r = "G"_code;
      return r;
    }
    default:
      return code;
  }
}

CodeKey ResolveDefenseCode(CodeKey code) {
  switch (code) {
    case "DL"_code:
      return Chance(2) ? "DT"_code : "DE"_code;
    case "DE-LB"_code:
      return Chance(2) ? "OLB"_code : "DE"_code;
    case "LB"_code:
      return Chance(2) ? "ILB"_code : "OLB"_code;
    case "DB"_code:
      return Chance(2) ? "S"_code : "CB"_code;
    default:
      return code;
  }
}

// Unlike the other two, this choice rests on the player's statistics, not on chance: 16 punt
// returns make a PR, 15 a KR.
CodeKey ResolveSpecialCode(CodeKey code, const PlayerStatsRecord& real) {
  if (code == "RET"_code) return real.PuntReturns > 15 ? "PR"_code : "KR"_code;
  if (code == "K-P"_code) return real.Punts > 10 ? "P"_code : "K"_code;
  return code;
}

UnitValues AgentUnitValues(const PlayerBioRecord& bio, const PlayerStatsRecord& s) {
  UnitValues v;
  // Only records with TeamByte 255 are rated, the same test by which FindFreeAgent skips agents.
  if (bio.TeamByte != 255) return v;
  const double games = Games(s);

  const CodeKey off = bio.OffPositionCode.trimmed_key();
  long o = 0;
  if (off == 0) {
    o = 0;
  } else if (IsKeyIn(off, {"QB"_code, "QB-WR"_code, "QB-RB"_code})) {
    // A rating of 80 on 450 attempts gives 108, then 113 after the factor 1.05. With 200 rushing
    // yards, 5 fumbles and 30 sacks it goes on to 115, 105 and 102. Rounding after each step makes
    // the order of the steps part of the result.
    o = W(PasserRatingOf(s) * 1.35);
    const long a = s.PassAttempts;
    const double f = a > 500   ? 1.15
                     : a > 400 ? 1.05
                     : a > 300 ? 1
                     : a > 200 ? 0.8
                     : a > 100 ? 0.4
                     : a > 50  ? 0.1
                               : 0.05;
    o = W(o * f);
    o = W(o + s.RushYards / 100.0);
    o = W(o - 2.0 * s.Fumbles);
    o = W(o - s.TimesSacked / 10.0);
    o = std::max(o, 1L);
  } else if (IsKeyIn(off, {"RB"_code, "RB-WR"_code})) {
    // With 1200 yards in 16 games a back starts at 75. On 250 carries the average above 4 yards
    // counts 15 times, which gives 87. The added 1 in the divisor covers a back without carries,
    // and the floor of 1 keeps him above an unrated player.
    o = W(s.RushYards / games);
    const long a = s.RushAttempts;
    const double k = a > 200 ? 15 : a > 100 ? 10 : a > 50 ? 5 : 2;
    o = W(o + (s.RushYards / (s.RushAttempts + 1.0) - 4) * k);
    o = W(o + s.RushTouchdowns);
    o = W(o - 2.0 * s.Fumbles);
    o = W(o + s.ReceivingYards / games / 4);
    o = W(o + (bio.RunBlock - 1.0) * 10);
    o = W(o - 10 * UniformDraw());
    o = std::max(o, 1L);
  } else if (IsKeyIn(off, {"WR"_code, "TE-WR"_code, "TE"_code, "HB"_code})) {
    // Here 12 yards a catch is the break-even point, and it weighs more the more catches there
    // are. With 1000 yards in 16 games and 60 catches, 62 becomes 71; a lower average than 12
    // takes points away.
    o = W(s.ReceivingYards / games);
    const long r = s.Receptions;
    const double k = r > 70 ? 2.5 : r > 40 ? 2 : r > 10 ? 1.5 : 1;
    o = W(o + (s.ReceivingYards / (s.Receptions + 1.0) - 12) * k);
    o = W(o + s.ReceivingTouchdowns);
    o = W(o - 2.0 * s.Fumbles);
    o = W(o + s.Receptions / 10.0);
    o = W(o + bio.RunBlock * 10.0);
    o = W(o - 3 * UniformDraw());
    o = std::max(o, 1L);
  } else {
    // Every remaining offense code lands here and is judged by ratings alone. Run block 6 and pass
    // block 5 give 56 before durability and luck.
    o = W(10 * ((bio.RunBlock * 1.02 + bio.PassBlock) / 2));
    o = W(o + bio.Durability / 2.0);
    // The draws are separate statements because C++ leaves the order of calls within one
    // expression open; this fixes which draw adds and which subtracts.
    const double up = UniformDraw();
    const double down = UniformDraw();
    o = W(o + 5 * up - 5 * down);
  }

  long d = 0;
  // A player with both an offense and a defense code gets a value for each.
  if (!bio.DefPositionCode.empty()) {
    d = W(10 * (bio.RunDefense * 1.01 + bio.PassDefense + bio.PassRush));
    d = W(d + bio.Durability / 2.0);
    d = W(d + s.Interceptions / 5.0 + s.Sacks / 20.0);
    d = W(d + 5 * UniformDraw());
  }

  long sp = 0;
  switch (bio.SpecPositionCode.trimmed_key()) {
    case "K"_code:
      // Making 25 of 30 field goals gives 52, and 30 of 32 extra points bring it to 66. A longest
      // kick of 53 yards adds 3. Below 20 attempts the total shrinks in proportion, so 10 attempts
      // keep half.
      sp = W(65.0 * s.FieldGoalsMade / (1.0 + s.FieldGoalAttempts));
      sp = W(sp + 15.0 * s.ExtraPointsMade / (1.0 + s.ExtraPointAttempts));
      if (s.LongestFieldGoal > 50) sp = W(sp + (s.LongestFieldGoal - 50.0));
      if (s.FieldGoalAttempts < 20) sp = W(sp * s.FieldGoalAttempts / 20.0);
      break;
    case "P"_code:
      sp = W(1.5 * s.PuntYards / (1.0 + s.Punts));
      if (s.Punts < 20) sp = W(sp * s.Punts / 20.0);
      break;
    case "PR"_code:
      sp = W(6.0 * s.PuntReturnYardsTotal / (s.PuntReturns + 1.0));
      // The sample factor applies below 16 returns: 15 keep three quarters of the average, 16 keep
      // all of it. Touchdowns are added afterwards and so are not scaled.
      if (s.PuntReturns < 16) sp = W(sp * s.PuntReturns / 20.0);
      sp = W(sp + 10.0 * s.PuntReturnTouchdowns);
      sp = W(sp + 0.01 * s.KickReturnYardsTotal);
      sp = std::min(sp, 80L);
      sp = W(sp + UniformDraw());
      break;
    case "KR"_code:
      sp = W(2.5 * s.KickReturnYardsTotal / (s.KickReturns + 1.0));
      if (s.KickReturns < 16) sp = W(sp * s.KickReturns / 20.0);
      sp = W(sp + 10.0 * s.KickReturnTouchdowns);
      sp = W(sp + 0.01 * s.PuntReturnYardsTotal);
      // The cap comes before the last draw, so even capped returners can differ slightly.
      sp = std::min(sp, 80L);
      sp = W(sp + UniformDraw());
      break;
    default:
      break;
  }
  // Deductions and bad luck can push a value below zero; the result never is.
  v.off = std::max(o, 0L);
  v.def = std::max(d, 0L);
  v.specialist = std::max(sp, 0L);
  return v;
}

// Fills the three value arrays by agent number, counting from 1 and stopping at 12000. Because the
// ratings contain random draws, a second run can shift them.
void ComputeAgentValues() {
  auto& st = State();
  auto& dw = TheDraft();
  const long count = std::min<long>(st.large.AgentCount, 12000);
  for (long n = 1; n <= count; ++n) {
    const UnitValues v = AgentUnitValues(st.large.AgentBios[n], st.large.AgentStats(n, 1));
    dw.AgentOffValue[n] = static_cast<Long>(v.off);
    dw.AgentDefValue[n] = static_cast<Long>(v.def);
    dw.AgentSpecValue[n] = static_cast<Long>(v.specialist);
  }
}

// Sets one need figure per position for DraftCurrentTeam, whose roster must already be in the slot
// named by TeamSlot. Needs start at fixed levels, fall with the quality of the players on hand,
// and are then replaced outright by rules on squad size and numbers. Without a usable slot or
// roster the starting levels stand.
void TeamNeed() {
  auto& st = State();
  auto& d = TheDraft();
  const long slot = st.sel.TeamSlot;
  const long team = d.DraftCurrentTeam;
  // Think of these as the number of full-value players wanted. A quarterback worth 100 takes off 1
  // and a back worth 100 takes off 0.5, so two such quarterbacks leave 0.4 and two such backs 1.4.
  d.NeedQB = d.NeedRB = d.NeedWR = 2.4;
  d.NeedTE = 2.2;
  d.NeedC = d.NeedT = d.NeedG = 2;
  d.NeedDT = d.NeedDE = d.NeedILB = d.NeedOLB = 2.2;
  d.NeedCB = d.NeedS = 2.3;
  d.NeedK = 1.4 - 0.2 * UniformDraw();
  d.NeedP = 1.4 - 0.2 * UniformDraw();
  d.NeedKR = d.NeedPR = 1.4;
  if (slot < 1 || slot > 2) return;
  const long roster = std::min<long>(st.slots.RosterSize[slot], 75);
  if (roster < 1) return;

  auto ours = [&](long p) { return st.slots.PlayerBio(p, slot).TeamByte == team; };
  for (long p = 1; p <= roster; ++p) {
    // Records in the slot that carry another team's number do not count toward this squad.
    if (!ours(p)) continue;
    const PlayerBioRecord& bio = st.slots.PlayerBio(p, slot);
    const PlayerStatsRecord& s = st.slots.PlayerStats(p, slot, 1);
    const CodeKey off = ResolveOffenseCode(bio.OffPositionCode.trimmed_key());
    const CodeKey def = ResolveDefenseCode(bio.DefPositionCode.trimmed_key());
    const CodeKey specialist = ResolveSpecialCode(bio.SpecPositionCode.trimmed_key(), s);
    const double games = Games(s);
    switch (off) {
      case "QB"_code: {
        const long a = s.PassAttempts;
        const double f = a > 300 ? 1.2 : a > 200 ? 1 : a > 100 ? 0.65 : a > 50 ? 0.4 : a > 5 ? 0.15 : 0;
        // A rating of 80 on 350 attempts gives 96 and lowers the need by 0.96. With 5 attempts or
        // fewer the factor is 0 and the need stays.
        const double v = std::min(PasserRatingOf(s) * f, 100.0);
        d.NeedQB -= v / 100;
        break;
      }
      case "RB"_code: {
        double v = s.RushYards / games + (s.RushYards / (s.RushAttempts + 1.0) - 4) * 15 + s.RushTouchdowns -
                   2.0 * s.Fumbles + s.ReceivingYards / games / 2 + (bio.RunBlock - 1.0) * 10;
        // Values are capped at 100 but not from below. A back without carries and with run block 1
        // comes to -60 and raises the need by 0.3.
        v = std::min(v, 100.0);
        d.NeedRB -= 0.5 * v / 100;
        break;
      }
      case "WR"_code:
      case "TE"_code: {
        double v =
            s.ReceivingYards / games * 1.2 + s.ReceivingTouchdowns - 2.0 * s.Fumbles + s.Receptions / 10.0;
        // Tight ends share the receivers' formula but also earn credit for run blocking.
        if (off == "TE"_code) v += bio.RunBlock * 10.0;
        v = std::min(v, 100.0);
        if (off == "TE"_code)
          d.NeedTE -= v / 100;
        else
          d.NeedWR -= 0.5 * v / 100;
        break;
      }
      case "C"_code:
      case "G"_code:
      case "T"_code: {
        const double v = 10 * ((bio.RunBlock * 1.01 + bio.PassBlock) / 2) + bio.Durability / 2.0;
        // A center counts in full, guards and tackles by half, so it takes two guards to lower
        // their need as far as one center lowers his.
        if (off == "C"_code) d.NeedC -= v / 100;
        if (off == "G"_code) d.NeedG -= 0.5 * v / 100;
        if (off == "T"_code) d.NeedT -= 0.5 * v / 100;
        break;
      }
      default:
        break;
    }
    // The defense code is handled apart from the offense code, so a two-way player lowers both
    // needs. No match leaves the pointer null and the step is skipped.
    double* need = nullptr;
    switch (def) {
      case "DE"_code:
        need = &d.NeedDE;
        break;
      case "DT"_code:
        need = &d.NeedDT;
        break;
      case "ILB"_code:
        need = &d.NeedILB;
        break;
      case "OLB"_code:
        need = &d.NeedOLB;
        break;
      case "CB"_code:
        need = &d.NeedCB;
        break;
      case "S"_code:
        need = &d.NeedS;
        break;
      default:
        break;
    }
    if (need != nullptr) {
      const double v = 10 * (bio.RunDefense * 1.01 + bio.PassDefense + bio.PassRush) + bio.Durability / 2.0 +
                       s.Interceptions / 50.0 + s.Sacks / 100.0;
      *need -= 0.5 * v / 100;
    }
    switch (specialist) {
      case "K"_code: {
        double v = 65.0 * s.FieldGoalsMade / (1.0 + s.FieldGoalAttempts) +
                   15.0 * s.ExtraPointsMade / (1.0 + s.ExtraPointAttempts);
        if (s.LongestFieldGoal > 50) v += s.LongestFieldGoal - 50.0;
        if (s.FieldGoalAttempts < 20) v = v * s.FieldGoalAttempts / 20.0;
        // A 55-point kicker takes off about 0.92. From a start of at most 1.4 that leaves less
        // than 0.5, which the end of this function turns into 0.
        d.NeedK -= v / 60;
        break;
      }
      case "P"_code: {
        double v = 1.3 * s.PuntYards / (1.0 + s.Punts);
        if (s.Punts < 20) v = v * s.Punts / 20.0;
        d.NeedP -= v / 60;
        break;
      }
      case "PR"_code: {
        double v = 6.0 * s.PuntReturnYardsTotal / (s.PuntReturns + 1.0);
        if (s.PuntReturns < 16) v = v * s.PuntReturns / 20.0;
        v += 10.0 * s.PuntReturnTouchdowns + 0.01 * s.PuntReturnYardsTotal;
        v = std::min(v, 80.0);
        v += UniformDraw();
        d.NeedPR -= v / 80;
        break;
      }
      case "KR"_code: {
        double v = 3.0 * s.KickReturnYardsTotal / (s.KickReturns + 1.0);
        if (s.KickReturns < 16) v = v * s.KickReturns / 20.0;
        v += 10.0 * s.KickReturnTouchdowns + 0.01 * s.PuntReturnYardsTotal;
        v = std::min(v, 60.0);
        v += UniformDraw();
        d.NeedKR -= v / 80;
        break;
      }
      default:
        break;
    }
  }

  // The squad counted by the codes as stored.
  double n = 0, q = 0, qa = 0, r = 0, ra = 0, w = 0, wa = 0, te = 0, ce = 0, g = 0, t = 0;
  double de = 0, dt = 0, olb = 0, ilb = 0, cb = 0, s = 0, k = 0, p = 0, kr = 0, pr = 0;
  for (long i = 1; i <= roster; ++i) {
    if (!ours(i)) continue;
    const PlayerBioRecord& bio = st.slots.PlayerBio(i, slot);
    const PlayerStatsRecord& real = st.slots.PlayerStats(i, slot, 1);
    n += 1;
    // Combined offense codes such as QB-WR fall to the default and count for no position, though
    // the loop above let them lower a need.
    switch (bio.OffPositionCode.trimmed_key()) {
      case "QB"_code:
        q += 1, qa += real.PassAttempts;
        break;
      case "RB"_code:
        r += 1, ra += real.RushAttempts;
        break;
      case "WR"_code:
        w += 1, wa += real.Receptions;
        break;
      case "TE"_code:
        te += 1;
        break;
      case "C"_code:
        ce += 1;
        break;
      case "G"_code:
        g += 1;
        break;
      case "T"_code:
        t += 1;
        break;
      default:
        break;
    }
    switch (bio.DefPositionCode.trimmed_key()) {
      case "DE"_code:
        de += 1;
        break;
      case "DT"_code:
        dt += 1;
        break;
      case "DL"_code:
        // A general code counts half for each of its positions, so four DL players make two ends
        // and two tackles.
        de += 0.5, dt += 0.5;
        break;
      case "OLB"_code:
        olb += 1;
        break;
      case "ILB"_code:
        ilb += 1;
        break;
      case "LB"_code:
        olb += 0.5, ilb += 0.5;
        break;
      case "CB"_code:
        cb += 1;
        break;
      case "S"_code:
        s += 1;
        break;
      case "DB"_code:
        cb += 0.5, s += 0.5;
        break;
      default:
        break;
    }
    switch (bio.SpecPositionCode.trimmed_key()) {
      case "K"_code:
        k += 1;
        break;
      case "P"_code:
        p += 1;
        break;
      case "K-P"_code:
        k += 0.5, p += 0.5;
        break;
      default:
        break;
    }
    // Returns are added for the whole squad, whatever a player's position code.
    kr += real.KickReturns;
    pr += real.PuntReturns;
  }
  // Each call draws anew, so the squad sizes at which the rules below start vary between rules and
  // between picks.
  auto dn = [](long m) { return static_cast<double>(RandomNumber(m)); };

  // From here on the order of the rules matters: a later one overwrites an earlier one. Figures
  // near 100 or 200 outrank the starting levels of about 2, and 0 means the position is not
  // wanted.
  if (n < 40 + dn(5)) {
    if (q > 1) d.NeedQB = 0;
    if (qa > 400) d.NeedQB = 0;
  }
  if (n >= 10 + dn(9)) {
    if (qa < 200 || q == 0) d.NeedQB = 199;
    if (ra < 300) d.NeedRB = 119 + dn(20);
    if (ra < 200 && r < 2) d.NeedRB = 119 + dn(20);
    if (wa < 200 || w < 2) d.NeedWR = 119 + dn(20);
    if (r < 2) d.NeedRB = 129 + dn(20);
    if (w < 2) d.NeedWR = 129 + dn(20);
  }
  if (q < 1 && n > 10 + dn(5)) d.NeedQB = 199;
  // Past about twenty players, return men, backs and receivers are filled up. Few carries or
  // catches count as a gap even when there are enough bodies.
  if (n > 19 + dn(5)) {
    if (kr < 40) d.NeedKR = 99 + dn(20);
    if (pr < 30) d.NeedPR = 99 + dn(20);
    if (qa < 300) d.NeedQB = 119 + dn(20);
    if (q < 2 && qa < 300) d.NeedQB = 129 + dn(20);
    if (r < 5 || ra < 400) d.NeedRB = 199 + dn(10);
    if (w < 5 || wa < 250) d.NeedWR = 199 + dn(10);
  }
  // Only now do the line and the defense get their minimum numbers, and still later, on a fresh
  // test, a fourth corner and a fourth safety.
  if (n > 32 + dn(7)) {
    if (ce < 2) d.NeedC = 99 + dn(20);
    if (g < 3) d.NeedG = 99 + dn(20);
    if (t < 3) d.NeedT = 99 + dn(20);
    if (de < 3) d.NeedDE = 99 + dn(20);
    if (dt < 3) d.NeedDT = 99 + dn(20);
    if (olb < 3) d.NeedOLB = 99 + dn(20);
    if (ilb < 3) d.NeedILB = 99 + dn(20);
    if (cb < 3) d.NeedCB = 99 + dn(20);
    if (s < 3) d.NeedS = 99 + dn(20);
    if (n > 37 + dn(7)) {
      if (cb < 4) d.NeedCB = 99 + dn(20);
      if (s < 4) d.NeedS = 99 + dn(20);
    }
  }
  // In a small squad, positions with enough production already are closed, so early picks spread
  // over the others.
  if (n < 13 + dn(7)) {
    if (qa > 200) d.NeedQB = 0;
    if (ra > 400 && r > 1) d.NeedRB = 0;
    if (wa > 200 && w > 1) d.NeedWR = 0;
    if (kr > 30) d.NeedKR = 0;
    if (pr > 30) d.NeedPR = 0;
  }
  // These ceilings apply at any squad size and cancel the minimums above. The rules after them can
  // still reopen a position: seven backs with 450 carries give 0 here, but a need above 139 in a
  // squad large enough for the next block.
  if (q > 2 || qa > 350) d.NeedQB = 0;
  if (r > 6) d.NeedRB = 0;
  if (w > 6) d.NeedWR = 0;
  if (te > 2) d.NeedTE = 0;
  if (ce > 1) d.NeedC = 0;
  if (g > 2) d.NeedG = 0;
  if (t > 2) d.NeedT = 0;
  if (de > 2) d.NeedDE = 0;
  if (dt > 2) d.NeedDT = 0;
  if (olb > 2) d.NeedOLB = 0;
  if (ilb > 2) d.NeedILB = 0;
  if (cb > 3) d.NeedCB = 0;
  if (s > 3) d.NeedS = 0;
  if (kr > 50) d.NeedKR = 0;
  if (pr > 30) d.NeedPR = 0;
  if (n > 30 + dn(5)) {
    if (r < 6 || ra < 500) d.NeedRB = 139 + dn(10);
    if (q < 2 || qa < 300) d.NeedQB = 129 + dn(10);
    if (w < 4 || wa < 350) d.NeedWR = 139 + dn(10);
    // One K-P player counts 0.5 for each job, so he alone does not stop the 999; two such players
    // do.
    if (k < 0.7) d.NeedK = 999;
    if (p < 0.7) d.NeedP = 999;
  }
  auto rb = [&] { d.NeedRB = 199 + dn(10); };
  auto wr = [&] { d.NeedWR = 199 + dn(10); };
  // The last word on backs and receivers. Just one rung applies, the first whose randomly shifted
  // size the squad exceeds, and the larger the squad, the more players it demands.
  if (n > 45 + dn(15)) {
    if (r < 5) rb();
    if (w < 5) wr();
  } else if (n > 29 + dn(15)) {
    if (r < 4) rb();
    if (ra < 400) rb();
    if (w < 4) wr();
    if (wa < 250) wr();
  } else if (n > 21 + dn(15)) {
    if (r < 3) rb();
    if (w < 3) wr();
  } else if (n > 7 + dn(10)) {
    if (r < 2 && ra < 200) rb();
    if (w < 2 && wa < 200) wr();
  }
  // What is left below 0.5 counts as filled. This cannot touch the 999 set above.
  if (d.NeedP < 0.5) d.NeedP = 0;
  if (d.NeedK < 0.5) d.NeedK = 0;
}

namespace {

// Slot 2 gets the drafting team's bios and real-life seasons only: all the need reads.
void ReadNeedRecords(long team) {
  auto& st = State();
  RecordFile file(PlayerFilePath(team), kPlayerRecordLength, false);
  long roster = 0;
  // A file that does not open leaves a roster of 0, and TeamNeed then keeps its starting levels.
  if (file.ok()) roster = std::min<long>(PlayersInPlayerFile(file.ByteLength(), true), 75);
  st.slots.RosterSize[2] = static_cast<Byte>(roster);
  for (long i = 1; i <= roster; ++i) {
    // Each player takes seven records, the first his bio and the second the season read here:
    // player 3 is at records 15 and 16.
    file.Read(7 * (i - 1) + 1, st.slots.PlayerBio(i, 2));
    file.Read(7 * (i - 1) + 2, st.slots.PlayerStats(i, 2, 1));
  }
}

double NeedOf(CodeKey code) {
  const auto& d = TheDraft();
  switch (code) {
    case "QB"_code:
      return d.NeedQB;
    case "RB"_code:
      return d.NeedRB;
    case "WR"_code:
      return d.NeedWR;
    case "TE"_code:
      return d.NeedTE;
    case "C"_code:
      return d.NeedC;
    case "G"_code:
      return d.NeedG;
    case "T"_code:
      return d.NeedT;
    case "DT"_code:
      return d.NeedDT;
    case "DE"_code:
      return d.NeedDE;
    case "ILB"_code:
      return d.NeedILB;
    case "OLB"_code:
      return d.NeedOLB;
    case "CB"_code:
      return d.NeedCB;
    case "S"_code:
      return d.NeedS;
    case "K"_code:
      return d.NeedK;
    case "P"_code:
      return d.NeedP;
    case "KR"_code:
      return d.NeedKR;
    case "PR"_code:
      return d.NeedPR;
    default:
      // A weight of 1 leaves the value as it is.
      return 1;
  }
}

// These three tests tie a code to its unit. A code outside them, such as HB, is not weighted by
// any need.
bool OffenseNeedCode(CodeKey c) {
  return IsKeyIn(c, {"QB"_code, "RB"_code, "WR"_code, "TE"_code, "C"_code, "G"_code, "T"_code});
}
bool DefenseNeedCode(CodeKey c) {
  return IsKeyIn(c, {"DT"_code, "DE"_code, "ILB"_code, "OLB"_code, "CB"_code, "S"_code});
}
bool SpecialNeedCode(CodeKey c) {
  return IsKeyIn(c, {"K"_code, "P"_code, "KR"_code, "PR"_code});
}

}  // namespace

// Needs DraftCurrentTeam set and the agent values computed. BestAgent stays 0 if no agent
// qualifies.
void FindFreeAgent() {
  auto& st = State();
  auto& d = TheDraft();
  // The team already selected is read from slot 1. Other teams are loaded into slot 2, which
  // overwrites what it held, and TeamSlot ends at 1 either way because TeamNeed takes its slot
  // from there.
  if (d.DraftCurrentTeam == st.sel.TeamNumber) {
    st.sel.TeamSlot = 1;
    TeamNeed();
  } else {
    st.sel.TeamSlot = 2;
    ReadNeedRecords(d.DraftCurrentTeam);
    TeamNeed();
    st.sel.TeamSlot = 1;
  }

  d.BestAgent = 0;
  d.BestAgentValue = 0;
  const long count = std::min<long>(st.large.AgentCount, 12000);
  for (long n = 1; n <= count; ++n) {
    const PlayerBioRecord& bio = st.large.AgentBios[n];
    if (bio.TeamByte != 255) continue;
    long v[3] = {d.AgentOffValue[n], d.AgentDefValue[n], d.AgentSpecValue[n]};
    // Adds a random bonus of about a tenth at most, on the local copies only: 85 gains
    // RandomNumber(8). The stored values stay unchanged for the next pick.
    for (long& x : v)
      if (x > 0 && x < 3000) x += RandomNumber(Int(0.1 * static_cast<double>(x)));

    const long age = bio.Age;
    // The first matching age band wins, and each limit is drawn anew. At 23, a draw of 3 in the
    // third test gives 1.1; otherwise the fourth gives 1.05.
    double factor = 1;
    if (age >= 35 + RandomNumber(3))
      factor = 0.9;
    else if (age >= 30 + RandomNumber(3))
      factor = 0.95;
    else if (age <= 20 + RandomNumber(3))
      factor = 1.1;
    else if (age <= 23 + RandomNumber(3))
      factor = 1.05;
    if (factor != 1)
      for (long& x : v) x = W(static_cast<double>(x) * factor);

    const CodeKey codes[3] = {ResolveOffenseCode(bio.OffPositionCode.trimmed_key()),
                              ResolveDefenseCode(bio.DefPositionCode.trimmed_key()),
                              bio.SpecPositionCode.trimmed_key()};
    // A value of 80 becomes 192 at a need of 2.4, 15920 at 199 and 0 at 0, so an urgent need
    // outweighs almost any difference in quality.
    if (OffenseNeedCode(codes[0])) v[0] = W(static_cast<double>(v[0]) * NeedOf(codes[0]));
    if (DefenseNeedCode(codes[1])) v[1] = W(static_cast<double>(v[1]) * NeedOf(codes[1]));
    if (SpecialNeedCode(codes[2])) v[2] = W(static_cast<double>(v[2]) * NeedOf(codes[2]));

    // A unit without a code gets a bare draw rounded to 0 or 1. A coded one that fell below 1 gets
    // at least 1, so a player nobody needs can still be taken when nothing better is left.
    for (int i = 0; i < 3; ++i) {
      if (codes[i] == 0) {
        v[i] = W(UniformDraw());
      } else if (v[i] < 1) {
        const double a = UniformDraw();
        v[i] = W(1 + a + UniformDraw());
      }
    }
    // Each unit competes separately, so an agent is taken for his best role and not for the sum.
    for (int i : {2, 1, 0}) {
      const double a = UniformDraw();
      const double b = UniformDraw();
      // The difference of the draws blurs near ties. Against a best of 100, -0.7 lets another 100
      // take over, while 0.7 makes 101 too little.
      if (v[i] > W(d.BestAgentValue + a - b)) {
        d.BestAgent = static_cast<Long>(n);
        d.BestAgentValue = static_cast<Long>(v[i]);
      }
    }
  }
}

}  // namespace zentor
