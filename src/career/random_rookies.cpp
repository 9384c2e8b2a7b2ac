// Random rookies for the coming draft: a name, a position, ratings and a plausible real-life
// season line for the position, appended to the free-agent file as available free agents.
#include <set>
#include <string>
#include <vector>

#include "career/career_draws.h"
#include "career/random_rookies.h"
#include "career/rookie_names.h"
#include "career/season_rollover.h"
#include "model/codec.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/record_file.h"
#include "model/team_records.h"

namespace zentor {

using namespace career;

namespace {

// Compares whole codes, case included: "G" does not match "G-T", so a caller lists each combined
// code it wants. An empty code matches none of the lists used here.
bool Is(const std::string& code, std::initializer_list<const char*> codes) {
  for (const char* c : codes) {
    if (code == c) return true;
  }
  return false;
}

}  // namespace

namespace {

// Fills both records of the block in one pass whose order matters. Later steps read what earlier
// ones stored: durability limits the playing volume of step 14, the ratings of step 11 drive the
// season line of step 12, and the touchdowns and fumbles of steps 15 and 16 are worked out from
// the attempts and receptions already in s.
void MakeRookie(RookieBlock& w, const RookieName& name) {
  PlayerBioRecord& b = w.bio;
  PlayerStatsRecord& s = w.real;
  // 1. A clear block, every text blank.
  b = PlayerBioRecord{};
  // RandomRookies reuses one block for its whole run, so without this clearing a kicker's field
  // goals would stay in the next rookie's line.
  s = PlayerStatsRecord{};
  b.RunnerStyle = "";
  b.FullName = "";
  b.ShortName = "";
  b.OffPositionCode = "";
  b.DefPositionCode = "";
  b.SpecPositionCode = "";
  // The same value FreeAgents gives a player it releases into the pool.
  b.TeamByte = 255;

  // 2. Name.
  b.ShortName = name.surname;
  // Surname first, with a comma and no blank between the names, as in "Smith,John".
  b.FullName = Trim(name.surname) + "," + name.first_name;

  // 3. Position.
  const long p = D(50);
  std::string off, def, specialist;
  if (p == 1) {
    specialist = "K";
  } else if (p == 2) {
    specialist = "P";
  } else if (p <= 5) {
    off = "QB";
  } else if (p <= 11) {
    off = "RB";
  } else if (p <= 16) {
    off = "WR";
  } else if (p <= 18) {
    off = "TE";
  } else if (p <= 20) {
    off = "C";
    if (OneIn(10)) off = "C-T";
    // Tested after "C-T", so when both hit, "C-G" is the code that stays.
    if (OneIn(14)) off = "C-G";
  } else if (p <= 23) {
    off = "T";
    if (OneIn(4)) off = "G-T";
  } else if (p <= 26) {
    off = "G";
    if (OneIn(4)) off = "G-T";
  } else {
    const long q = D(11);
    def = q <= 2 ? "DE" : q <= 4 ? "DT" : q == 5 ? "ILB" : q <= 7 ? "OLB" : q <= 9 ? "S" : "CB";
    // One defender in seven gets the code of his whole group instead of an exact position. That is
    // why the later steps test for "DL", "LB" and "DB" beside the exact codes.
    if (OneIn(7)) {
      if (def == "DE" || def == "DT") def = "DL";
      if (def == "ILB" || def == "OLB") def = "LB";
      if (def == "S" || def == "CB") def = "DB";
    }
  }
  // 4. Returners.
  if (Is(off, {"RB", "WR"}) || Is(def, {"DB", "CB", "S"})) {
    if (OneIn(4)) specialist = "PR";
    // Replaces a "PR" from the line before, so a rookie returns one kind of kick at most. Kickers
    // and punters have no off or def code and cannot lose their own code here.
    if (OneIn(4)) specialist = "KR";
  }
  b.OffPositionCode = off;
  b.DefPositionCode = def;
  b.SpecPositionCode = specialist;

  // 5. Durability and games.
  long durability = 3 + D(2);
  // One rookie in twenty has the first value replaced by a draw over the full scale, which is how
  // the low durabilities come about.
  if (OneIn(20)) durability = D(5);
  b.Durability = static_cast<Byte>(durability);
  // Fewer games go with lower durability: 5 means a full 16, while 3 with a draw of 2 means 13.
  switch (durability) {
    case 5:
      s.GamesPlayed = 16;
      break;
    case 4:
      Put(s.GamesPlayed, 13.0 + D(2));
      break;
    case 3:
      Put(s.GamesPlayed, 11.0 + D(3));
      break;
    case 2:
      Put(s.GamesPlayed, 9.0 + D(3));
      break;
    default:
      Put(s.GamesPlayed, 6.0 + D(3));
      break;
  }

  // 6. Fixed values and age.
  b.RushingUsage = b.ReceivingUsage = b.PassingUsage = 3;
  b.RunBlock = b.PassBlock = 0;
  b.ShortYardage = 1;
  b.Breakaway = 1;
  b.RunnerStyle = "O";
  Put(b.Age, 21.0 + D(3));
  if (OneIn(20)) Put(b.Age, 19.0 + D(6));

  // 7. Kicker.
  if (Is(specialist, {"K", "K-P"})) {
    double a = D(20) + D(20);
    a += D(20);
    // A sum above 30 is replaced, not cut: 41 with a new draw of 6 becomes 36. This keeps high
    // totals varied instead of piling them up at one number.
    if (a > 30) a = 30 + D(15);
    double m = 0.8 + Wobble(0.2);
    // Keeps the share of kicks made between 0.6 and 0.95. At 0.8, 25 attempts give 20 made.
    if (m < 0.6) m = 0.6;
    if (m > 0.95) m = 0.95;
    Put(s.FieldGoalAttempts, a);
    PutInt(s.FieldGoalsMade, m * a);
    Put(s.LongestFieldGoal, 40.0 + D(20));
    Put(b.KickoffAverage, 55.0 + D(10));
    {
      // The first draw gets its own statement because C++ does not fix the order in which the two
      // sides of a minus are evaluated. This settles which draw is subtracted from which.
      const long up = Int(6 * Rnd());
      Put(b.KickoffCoverageYards, static_cast<double>(up - Int(6 * Rnd())));
    }
    PutInt(s.ExtraPointAttempts, a + Int(20 * Rnd()));
    const double x = OneIn(2) ? 0.95 : 1;
    // Works from the attempts as stored, not from the unrounded figure, so the two fields agree.
    PutInt(s.ExtraPointsMade, x * s.ExtraPointAttempts);
  }
  // 8. Punter.
  if (Is(specialist, {"P", "K-P"})) {
    Put(s.Punts, 60.0 + D(60));
    const double average = 42 + Wobble(4);
    // Yards follow from the stored punts: 80 punts at an average of 42 make 3360.
    PutInt(s.PuntYards, average * s.Punts);
    s.PuntsBlocked = 0;
    if (OneIn(3)) s.PuntsBlocked = 1;
    if (OneIn(10)) Put(s.PuntsBlocked, static_cast<double>(D(3)));
    // About half the punts come back: 80 punts with a shift of -4 give 36 returned.
    Put(s.PuntsReturned, static_cast<double>(Int(0.5 * s.Punts) + PlusMinus(10)));
    Put(s.PuntReturnYardsAllowed, s.PuntsReturned * (10 + Wobble(4)));
    double longest = 50 + D(20);
    longest += D(20);
    Put(s.LongestPunt, longest);
  }
  // 9. Kick returner.
  if (Is(specialist, {"KR", "RET"})) {
    double n = 10 + D(30);
    n += D(30);
    // Half of the returners lose the larger sum and get a light season instead.
    if (OneIn(2)) n = D(15);
    Put(s.KickReturns, n);
    long td = 0;
    if (OneIn(5)) td = 1;
    if (OneIn(50)) td = D(3);
    s.KickReturnTouchdowns = static_cast<Byte>(td);
    // Each touchdown lifts the average by 3 yards: two of them with no wobble give 27.9. The total
    // and, without a touchdown, the longest return are built on this same average.
    const double v = 21.9 + Wobble(6) + 3.0 * td;
    Put(s.KickReturnYardsTotal, v * s.KickReturns);
    Put(s.LongestKickReturn, td > 0 ? 95.0 + D(10) : v + D(40));
  }
  // 10. Punt returner.
  if (Is(specialist, {"PR", "RET"})) {
    double n = 15 + D(20);
    n += D(20);
    if (OneIn(2)) n = D(15);
    Put(s.PuntReturns, n);
    long td = 0;
    if (OneIn(7)) td = 1;
    if (OneIn(50)) td = D(2);
    s.PuntReturnTouchdowns = static_cast<Byte>(td);
    const double v = 10 + Wobble(4) + 3.0 * td;
    Put(s.PuntReturnYardsTotal, v * s.PuntReturns);
    Put(s.LongestPuntReturn, v + D(40));
    {
      const long fair = D(5);
      Put(s.FairCatches, static_cast<double>(fair + D(15)));
    }
    // Overwrites the longest return set above, so a returner with a touchdown shows one of more
    // than 50 yards.
    if (td > 0) Put(s.LongestPuntReturn, 50.0 + D(50));
  }

  // 11. Defensive ratings.
  if (!def.empty()) {
    // The points the position shares out among its ratings. The three draws run in turn and a
    // later hit replaces the earlier sum, so the rare high one wins.
    long sum = 2 + D(5);
    if (OneIn(10)) sum = 2 + D(4);
    if (OneIn(75)) sum = 5 + D(5);
    long rush = 0, cover = 0, run = 0;
    if (def == "DE") {
      rush = D(3);
      // Run defense takes what the rush leaves, but at least 1: a sum of 3 with a rush of 3 still
      // gives 1.
      run = std::max(1L, sum - rush);
    } else if (Is(def, {"DT", "DL"})) {
      rush = D(2);
      run = sum - rush;
    } else if (def == "OLB") {
      rush = D(2);
      cover = D(2);
      // A strong rusher gets the lowest coverage, whatever was drawn for it.
      if (rush > 1) cover = 1;
      run = std::max(1L, sum - rush - cover);
    } else if (Is(def, {"LB", "ILB"})) {
      rush = OneIn(2) ? 1 : 0;
      cover = D(2);
      // Inside and general linebackers keep the whole sum for the run, with rush and coverage on
      // top: a sum of 5 with a rush of 1 and coverage of 2 totals 8.
      run = std::max(1L, sum);
    } else if (Is(def, {"CB", "DB"})) {
      cover = sum;
    } else if (def == "S") {
      cover = sum - 1;
      run = 1;
      if (OneIn(50)) {
        rush = 1;
        // The point for the rush is taken from coverage, so the ratings still add up to sum: 5
        // becomes 3, 1 and 1.
        cover -= 1;
      }
    }
    Put(b.PassRush, static_cast<double>(rush));
    Put(b.PassDefense, static_cast<double>(cover));
    Put(b.RunDefense, static_cast<double>(run));
  }

  // 12. Defensive season line.
  s.Interceptions = 0;
  s.InterceptionReturnYardsTotal = 0;
  s.InterceptionTouchdowns = 0;
  s.LongestInterceptionReturn = 0;
  if (!def.empty()) {
    // The total of the three stored ratings. It scales the tackles and sets the range of the
    // interception draw, so better defenders get fuller lines.
    const long t = b.RunDefense + b.PassRush + b.PassDefense;
    double sacks = 4.0 * b.PassRush;
    // Small values are left alone so the shift cannot take them below zero: one rush point gives 4
    // sacks, and a shift of -3 still leaves 1.
    if (sacks > 2) sacks += PlusMinus(3);
    Put(s.Sacks, sacks);
    Put(s.SackYardsTotal, 7.0 * s.Sacks);
    double stuffs = b.PassRush + b.RunDefense;
    if (stuffs > 3) stuffs += PlusMinus(3);
    Put(s.TacklesForLoss, stuffs);
    Put(s.TackleForLossYards, 1.5 * s.TacklesForLoss);
    double tackles = 0;
    if (Is(def, {"DL", "DT", "DE", "DB", "S", "CB"})) {
      tackles = static_cast<double>(t * (2 + D(4)));
    } else {
      tackles = static_cast<double>(t * (6 + D(4)));
    }
    // The shift grows with the total and stays below the threshold that admits it. A cornerback
    // with t of 5 and a draw of 3 starts at 25 and is shifted by the middle step.
    if (tackles > 50) {
      tackles += PlusMinus(25);
    } else if (tackles > 20) {
      tackles += PlusMinus(10);
    } else if (tackles > 3) {
      tackles += PlusMinus(3);
    }
    Put(s.Tackles, tackles);
    double n = D(t);
    if (n > 2) n += PlusMinus(3);
    // Defensive linemen end with no interceptions, and so with no return yards or touchdowns,
    // which are multiplied up from the stored count.
    if (!Is(def, {"CB", "S", "DB", "OLB", "LB", "ILB"})) n = 0;
    double v = 0;
    // v is the average return. It is drawn once and used for both the total yards and the longest
    // return.
    switch (D(10)) {
      case 1:
        v = 0;
        break;
      case 2:
        v = D(5);
        break;
      case 3:
        v = D(45);
        break;
      default:
        v = D(25);
        break;
    }
    Put(s.Interceptions, n);
    Put(s.InterceptionReturnYardsTotal, v * s.Interceptions);
    // One touchdown for every 50 return yards: 3 interceptions at 20 yards make 60 yards, or 1.2
    // before PutInt stores it.
    PutInt(s.InterceptionTouchdowns, s.InterceptionReturnYardsTotal / 50.0);
    double longest = 3 * v + PlusMinus(20);
    // The longest return may not fall below the average, and one above 60 is drawn anew: an
    // average of 20 with a shift of 5 gives 65 and is replaced.
    if (longest < v) longest = v;
    if (longest > 60) longest = 50 + D(50);
    Put(s.LongestInterceptionReturn, longest);
  }

  // 13. Offensive linemen.
  if (Is(off, {"G", "T", "C", "G-T", "C-G", "C-T"})) {
    long block = 2 + D(5);
    if (OneIn(10)) block = 2 + D(4);
    if (OneIn(75)) block = 5 + D(5);
    Put(b.RunBlock, static_cast<double>(block));
    Put(b.PassBlock, static_cast<double>(block));
    // One lineman in seven is a point better or worse at one kind of blocking. The test against 10
    // keeps the added point from taking a rating past 10.
    if (block < 10 && OneIn(7)) {
      switch (D(4)) {
        case 1:
          Put(b.RunBlock, b.RunBlock - 1.0);
          break;
        case 2:
          Put(b.PassBlock, b.PassBlock - 1.0);
          break;
        case 3:
          Put(b.RunBlock, b.RunBlock + 1.0);
          break;
        default:
          Put(b.PassBlock, b.PassBlock + 1.0);
          break;
      }
    }
  }

  // 14. Skill positions.
  auto volume = [&](long first, long rare, long fragile, long pair, long small_pair) {
    double a = D(first);
    if (OneIn(20)) a = D(rare);
    if (b.Durability < 4) a = D(fragile);
    if (OneIn(2)) {
      a = D(pair);
      a += D(pair);
    }
    if (OneIn(4)) {
      a = D(small_pair);
      a += D(small_pair);
    }
    return a;
  };
  // Pass attempts follow the same pattern as volume, where the last hit decides, but with ranges
  // of their own.
  if (off == "QB") {
    double a = D(500);
    if (OneIn(10)) a = D(500);
    if (b.Durability < 4) a = D(100);
    if (OneIn(2)) {
      a = D(50);
      a += D(50);
    }
    if (OneIn(4)) {
      a = D(20);
      a += D(20);
    }
    Put(s.PassAttempts, a);
    double rate = 0.56 + Wobble(0.07);
    if (OneIn(50)) {
      rate = 0.45 + 0.12 * Rnd();
      rate += 0.12 * Rnd();
      rate -= 0.09 * Rnd();
    }
    PutInt(s.PassCompletions, rate * a);
    double ints = 0.03 * Rnd();
    ints += 0.03 * Rnd();
    ints += Wobble(0.01);
    {
      // A passer with many attempts and no interceptions would look wrong, so past a cut drawn for
      // each player an empty rate is drawn again. With fewer attempts it may stay at nothing.
      // Sacks below work the same way.
      const double cut = 50 + D(50);
      if (a > cut && ints <= 0) ints = 0.05 * Rnd();
    }
    if (ints < 0) ints = 0;
    PutInt(s.InterceptionsThrown, ints * a);
    double tds = 0.035 * Rnd();
    tds += 0.035 * Rnd();
    tds += Wobble(0.015);
    if (tds < 0) tds = 0;
    PutInt(s.PassingTouchdowns, tds * a);
    double sacked = 0.06 * Rnd();
    sacked += 0.06 * Rnd();
    sacked += Wobble(0.02);
    {
      const double cut = 50 + D(50);
      if (a > cut && sacked <= 0) sacked = 0.04 * Rnd();
    }
    if (sacked < 0) sacked = 0;
    PutInt(s.TimesSacked, sacked * a);
    double per_catch = 11.5 + Wobble(2);
    if (OneIn(20)) per_catch += Wobble(3);
    // Based on the stored completions, so yards and completions agree: 100 completions at 11.5
    // make 1150 yards.
    PutInt(s.PassingYards, per_catch * s.PassCompletions);
    {
      const double cut = D(50) + 20.0;
      Put(s.LongestPass, s.PassAttempts < cut ? D(30) + 15.0 : 30.0 + D(60));
    }
    b.QbAudible = 2;
    b.QbPressure = 2;
    if (OneIn(20)) Put(b.QbPressure, static_cast<double>(D(5)));
    // Runs are tied to pass attempts: 200 attempts make this D(40).
    const long runs = D(Int(a / 5));
    Put(s.RushAttempts, static_cast<double>(runs));
    double run_rate = 4 + Wobble(1);
    run_rate += Wobble(0.5);
    // The limit is itself drawn, so the fewer the runs, the likelier the extra spread in the
    // average. Backs, receivers and tight ends use the same device.
    if (runs < D(150)) run_rate += Wobble(1);
    PutInt(s.RushYards, runs * run_rate);
    {
      const double cut = D(20) + 20.0;
      Put(s.LongestRun, s.RushAttempts < cut ? 5.0 + D(15) : 10.0 + D(30));
    }
  } else if (off == "RB") {
    Put(b.RunBlock, D(4) - 1.0);
    b.RunnerStyle = "B";
    Put(b.ShortYardage, 2.0 + D(3));
    Put(b.Breakaway, 2.0 + D(3));
    const double a = volume(300, 400, 100, 50, 20);
    Put(s.RushAttempts, a);
    double rate = 4 + Wobble(1);
    if (OneIn(20)) {
      rate = 4 + Wobble(1);
      rate += Wobble(1);
    }
    // An average outside 3.5 to 5.5 is drawn again near the bound it crossed. The spread for few
    // carries comes afterwards and may still go beyond these bounds.
    if (rate < 3.5) rate = 3 + Rnd();
    if (rate > 5.5) rate = 5 + Rnd();
    if (a < D(150)) rate += Wobble(1);
    PutInt(s.RushYards, a * rate);
    {
      const double cut = D(50) + 20.0;
      if (s.RushAttempts < cut) {
        double longest = D(15);
        longest += D(15);
        Put(s.LongestRun, longest);
      } else {
        Put(s.LongestRun, 30.0 + D(60));
      }
    }
    double c = 0;
    // Catches depend on carries in one of three proportions: for 180 carries the draw is D(60),
    // D(30) or D(18).
    switch (D(3)) {
      case 1:
        c = D(Int(a / 3));
        break;
      case 2:
        c = D(Int(a / 6));
        break;
      default:
        c = D(Int(a / 10));
        break;
    }
    Put(s.Receptions, c);
    double per_catch = 8.5 + Wobble(4);
    if (OneIn(20)) per_catch += 5 * Rnd();
    if (c < D(30)) per_catch += Wobble(2);
    PutInt(s.ReceivingYards, c * per_catch);
  } else if (off == "WR") {
    const double c = volume(80, 100, 40, 20, 10);
    Put(s.Receptions, c);
    double per_catch = 13 + Wobble(4);
    if (OneIn(10)) per_catch += 5 * Rnd();
    if (c < D(30)) per_catch += Wobble(2);
    PutInt(s.ReceivingYards, c * per_catch);
    long runs = D(3);
    if (OneIn(2)) runs = 0;
    const double q = 12 * Rnd();
    Put(s.RushAttempts, static_cast<double>(runs));
    PutInt(s.RushYards, runs * q);
    double longest = Int(4 * q * Rnd()) + static_cast<double>(D(50));
    if (longest > 50) longest = 40 + D(60);
    Put(s.LongestReception, longest);
  } else if (off == "TE") {
    Put(b.RunBlock, static_cast<double>(D(4)));
    const double c = volume(60, 80, 30, 20, 10);
    Put(s.Receptions, c);
    double per_catch = 11 + Wobble(2);
    if (OneIn(20)) per_catch += 3 * Rnd();
    if (c < D(30)) per_catch += Wobble(2);
    PutInt(s.ReceivingYards, c * per_catch);
  }

  // 15. Touchdowns.
  if (s.RushAttempts > 0) {
    double rate = 0.029 + Wobble(0.01);
    rate += Wobble(0.01);
    if (rate < 0) rate = 0;
    PutInt(s.RushTouchdowns, rate * s.RushAttempts);
  }
  if (s.Receptions > 0) {
    double rate = 0.066 + Wobble(0.02);
    rate += Wobble(0.01);
    if (rate < 0) rate = 0;
    PutInt(s.ReceivingTouchdowns, rate * s.Receptions);
  }
  // 16. Fumbles.
  double rate = Rnd() / 15;
  if (off == "QB") rate = Rnd() / 5;
  // A back who also returns kicks keeps the general rate; one who does not gets the lower rate
  // here.
  if (off == "RB" && specialist.empty()) rate = Rnd() / 25;
  PutInt(s.Fumbles,
         0.5 + rate * (s.RushAttempts + s.Receptions + s.TimesSacked + s.KickReturns + s.PuntReturns));
}

}  // namespace

// Appends count blocks of seven records to the free-agent file, leaving the agents already there
// in place.
void RandomRookies(long count) {
  if (RookieNames().Empty(NameList::kMainSurnames)) LoadNames();
  const RookieNameLists& lists = RookieNames();
  RecordFile file(LeagueFile(kAgentsFile), kPlayerRecordLength);
  // Every record is written whole, so the next block starts after a part-written last record.
  long next = RecordCountOf(file.ByteLength(), kPlayerRecordLength) + 1;
  // Packs a record into a zero-filled buffer of full record length and moves next on, so the order
  // of the calls is the order in the file.
  auto write = [&](const auto& record) {
    std::vector<std::uint8_t> bytes(kPlayerRecordLength, 0);
    PackInto(std::span<std::uint8_t>(bytes), record);
    file.WriteBytes(next++, bytes);
  };
  std::set<std::string> named;
  RookieBlock w;
  PlayerPhotoRecord photo;
  photo.PhotoFile = "";
  photo.TeamAbbreviation = "";
  for (long i = 1; i <= count; ++i) {
    // One name to one rookie: a name this step has given already is drawn again (a few times).
    RookieName name = DrawRookieName(lists);
    // The limit matters when the lists hold few names, or none and every draw gives the same
    // fallback: after 50 redraws the repeated name is accepted instead of looping forever.
    for (int tries = 0; tries < 50 && named.count(name.surname + "," + name.first_name); ++tries) {
      name = DrawRookieName(lists);
    }
    named.insert(name.surname + "," + name.first_name);
    MakeRookie(w, name);
    // These seven writes keep the block order of AppendBlock in roster_turnover.cpp.
    // ReadCareerLeagueStatus also expects a block every seven records, so leaving one out would
    // shift all later players.
    write(w.bio);
    write(w.real);
    write(PlayerStatsRecord{});
    write(PlayerAnalysisARecord{});
    write(PlayerAnalysisBRecord{});
    write(photo);
    write(PlayerDepthRecord{});
  }
  // The file has changed, so agents held in memory are marked as not loaded, as FreeAgents does.
  State().play.AgentsLoaded = "N";
}

// Builds one rookie from the caller's lists without touching the agents file; repeated names are
// not checked here.
RookieBlock MakeRandomRookie(const RookieNameLists& lists) {
  RookieBlock w;
  MakeRookie(w, DrawRookieName(lists));
  return w;
}

}  // namespace zentor
