/*
 * Derives default player ratings for one team from its players' statistics and from how the team's
 * figures compare with the league averages. LoadLeagueAverages supplies the averages,
 * DefaultRatingsProblem checks the input, and CalculateDefaultRatings then runs the chosen groups.
 * It relies on that check having passed, since it does not repeat it. Ratings are written straight
 * into the player records of the shared state; the league averages are what this code saves to
 * disk.
 */
#include "teams/default_ratings.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>

#include "model/arith.h"
#include "model/delimited_text.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/record_file.h"

namespace zentor {
namespace {

// The comparison is exact, so callers pass codes already trimmed; an empty code matches none of
// the lists used here.
bool IsOneOf(const std::string& code, std::initializer_list<const char*> codes) {
  for (const char* c : codes) {
    if (code == c) return true;
  }
  return false;
}

// The written form of a number on the ratings file's line: plain decimal, no sign blank.
std::string Plain(double x) {
  return Trim(Str(x));
}

// Both limits are allowed, and an empty result means no problem. A value that is not a number
// fails both comparisons and so gets the message.
std::string InRange(const char* what, double value, double low, double high) {
  if (value >= low && value <= high) return {};
  return std::string(what) + " must lie between " + Plain(low) + " and " + Plain(high) + ".";
}

// The team slot and season length shared by the rating steps. Bio and Real return references, so
// assignments through them change the shared state. tsg is a divisor for durability and must be
// above 0, which CalculateDefaultRatings arranges.
struct Context {
  long slot;
  long tsg;  // the team's scheduled games
  auto& Bio(long p) const { return State().slots.PlayerBio(p, slot); }
  auto& Real(long p) const { return State().slots.PlayerStats(p, slot, 1); }
  std::string Off(long p) const { return Trim(Bio(p).OffPositionCode.str()); }
  std::string Def(long p) const { return Trim(Bio(p).DefPositionCode.str()); }
  long DefenderAt(long place) const { return State().slots.DefenseLineups(slot, place, 1); }
};

bool IsLineman(const std::string& code) {
  return IsOneOf(code, {"G", "T", "C", "C-G", "C-T", "G-T", "OL"});
}

// DE-LB counts as a lineman here but appears in linebacker lists too, so the order of the tests
// below decides: pass defense treats it as a linebacker, run defense as a lineman.
bool IsDefensiveLineman(const std::string& code) {
  return IsOneOf(code, {"DL", "DE", "DT", "DE-LB"});
}

bool IsDefender(const std::string& code) {
  return IsOneOf(code, {"DL", "DE", "DT", "LB", "OLB", "ILB", "DB", "S", "CB", "DE-LB"});
}

void LinemenBlocking(const Context& c, const TeamFigures& team, const LeagueAverages& league) {
  // Six is the rating of an average team. Rushing for 4.6 against a league 4.0 gives 6.6, and
  // being sacked 3 times per 100 attempts against 7 gives 7.0 for the pass.
  const double run0 = 6 + team.Rushing - league.Rushing;
  const double pass0 = 6 + (league.Sacks - team.Sacked) / 4;
  for (long p = 1; p <= State().slots.RosterSize[c.slot]; ++p) {
    if (!IsLineman(c.Off(p))) continue;
    const bool starter = c.Bio(p).OffensePlatoonPositions[1] > 0;
    // Reserves lose 2 points and missed games up to 1.5 more. From 6.6, a starter who missed 4
    // games gets 5.6 and rounds to 6; a reserve with the same absence gets 3.6 and rounds to 4.
    double d = starter ? 0 : 2;
    // Changes the stored statistics, not just this calculation.
    if (c.Real(p).GamesPlayed < 1) c.Real(p).GamesPlayed = 1;
    const long missed = c.tsg - c.Real(p).GamesPlayed;
    d += missed > 5 ? 1.5 : missed > 3 ? 1 : missed > 1 ? 0.5 : 0;
    double run = std::clamp(run0 - d, 3.0, 10.0);
    double pass = std::clamp(pass0 - d, 3.0, 10.0);
    // Starters have a floor of 4, one above that of the reserves.
    if (starter) {
      run = std::max(run, 4.0);
      pass = std::max(pass, 4.0);
    }
    c.Bio(p).RunBlock = ClampByte(Int(run + 0.5));
    c.Bio(p).PassBlock = ClampByte(Int(pass + 0.5));
  }
}

// The mean of `value` over the platoon-1 defenders at places first..last; a mean of 0 or less
// counts as 1, so it can divide.
template <class F>
double MeanOverPlaces(const Context& c, long first, long last, F value) {
  double sum = 0;
  long n = 0;
  for (long place = first; place <= last; ++place) {
    const long p = c.DefenderAt(place);
    // An empty place is left out of both the sum and the count, so it does not pull the mean down.
    if (p < 1) continue;
    sum += value(p);
    ++n;
  }
  const double mean = n > 0 ? sum / n : 0;
  return mean > 0 ? mean : 1;
}

// Rates each defender in three steps: figures measured against the starters' means, corrections to
// the sum of the three ratings, and fixed values for players with few tackles. The means are taken
// before the loop and come from statistics, so the order of the players does not matter.
void DefensiveRatings(const Context& c, const TeamFigures& team, const LeagueAverages& league) {
  auto& slots = State().slots;
  const long roster = slots.RosterSize[c.slot];
  double sacks = 0;
  for (long place = 1; place <= 11; ++place) {
    if (const long p = c.DefenderAt(place); p > 0) sacks += c.Real(p).Sacks;
  }
  // At least 5, so that one or two sacks on a team with hardly any do not earn a huge share of the
  // pass rush.
  sacks = std::max(sacks, 5.0);
  // A league without sacks leaves the pass-rush factor at its floor.
  const double rush_factor = league.Sacks > 0 ? std::max(8 * team.OppSacks / league.Sacks, 2.0) : 2.0;
  // An average team stands at 25 for the run and 30 for the pass. Allowing 3.5 yards a rush in a
  // 4.0 league gives 30.
  const double run_factor = 25 + 10 * (league.Rushing - team.OppRushing);
  // Yards per completion times completion percentage is yards per attempt. A league at 12 and 55%
  // makes 6.6; opponents at 12 and 50% make 6.0, so the factor is 36.
  const double pass_factor = std::clamp(30 + 10 * (league.YardsPerCompletion * league.Completion / 100 -
                                                   team.OppYardsPerCompletion * team.OppCompletion / 100),
                                        12.0, 45.0);
  // Place 4 decides between a line of four and a line of three; the places after it up to 7 count
  // as linebackers. DE-LB at place 4 means a line of three.
  const long front = c.DefenderAt(4) > 0 && IsOneOf(c.Def(c.DefenderAt(4)), {"DE", "DT", "DL"}) ? 4 : 3;

  auto tackles = [&](long p) { return static_cast<double>(c.Real(p).Tackles); };
  auto missed = [&](long p) { return static_cast<double>(c.tsg - c.Real(p).GamesPlayed); };
  auto back_value = [&](long p) {
    const auto& s = c.Real(p);
    return 2.0 * s.Interceptions + s.PassesDefensed + tackles(p) / 15;
  };
  auto backer_cover = [&](long p) {
    const auto& s = c.Real(p);
    return 2.0 * s.Interceptions + s.PassesDefensed + tackles(p) / 25 - s.Sacks;
  };
  auto line_stop = [&](long p) { return 3.0 * c.Real(p).TacklesForLoss + tackles(p) / 5; };
  auto backer_stop = [&](long p) {
    return static_cast<double>(c.Real(p).TacklesForLoss) + tackles(p) / 5 - c.Real(p).Sacks;
  };
  const double backs_mean = MeanOverPlaces(c, 8, 11, back_value);
  const double backers_cover_mean = MeanOverPlaces(c, front + 1, 7, backer_cover);
  double line_sum = 0;
  for (long place = 1; place <= front; ++place) {
    if (const long p = c.DefenderAt(place); p > 0) line_sum += line_stop(p);
  }
  double backer_sum = 0;
  for (long place = front + 1; place <= 7; ++place) {
    if (const long p = c.DefenderAt(place); p > 0) backer_sum += backer_stop(p);
  }
  // The added 1 keeps the line's mean above zero when no tackles are recorded. The linebackers'
  // sum can still turn negative because sacks are subtracted, hence the check after it.
  const double line_mean = (1 + line_sum) / front;
  double backers_stop_mean = (1 + backer_sum) / (7 - front);
  if (backers_stop_mean <= 0) backers_stop_mean = 1;

  for (long p = 1; p <= roster; ++p) {
    auto& bio = c.Bio(p);
    const std::string code = c.Def(p);
    if (!IsDefender(code)) {
      bio.PassRush = bio.PassDefense = bio.RunDefense = 0;
      continue;
    }
    const auto& s = c.Real(p);
    const bool defender = bio.DefensePlatoonPositions[1] > 0;
    // The player's share of the starters' sacks times the factor: 6 of 30 with a factor of 10
    // gives 2. Linemen get at least 1, as do linebackers with 3 sacks.
    long rush = Int(rush_factor * s.Sacks / sacks + 0.5);
    if (IsDefensiveLineman(code)) rush = std::max(rush, 1L);
    if (IsOneOf(code, {"LB", "DE-LB", "OLB", "ILB"}) && s.Sacks >= 3) rush = std::max(rush, 1L);
    bio.PassRush = ClampByte(rush);

    if (IsOneOf(code, {"DB", "S", "CB"})) {
      // With a pass factor of 36 a starter begins at 7.2, or 6.12 at place 10. Matching the backs'
      // mean adds nothing, twice the mean adds 1, and two missed games cost 0.3.
      double base = (bio.DefensePlatoonPositions[1] == 10 ? 0.17 : 0.2) * pass_factor;
      if (!defender) base -= 1.5;
      base += back_value(p) / backs_mean - 1;
      base -= 0.15 * missed(p);
      if (code == "S") base -= 1;
      base = std::min(std::max(base, code == "S" ? 2.0 : 3.0), 10.0);
      bio.PassDefense = ClampByte(Int(base + 0.5));
    } else if (IsOneOf(code, {"DE-LB", "LB", "ILB", "OLB"})) {
      const bool ilb = code == "ILB", lb = code == "LB";
      // The share of the pass factor is smaller with a line of three, where four linebackers play.
      // An LB behind four linemen starts at 0.08 x 36 = 2.88.
      const double k = front == 3 ? (ilb ? 0.07 : lb ? 0.055 : 0.045) : (ilb ? 0.09 : lb ? 0.08 : 0.07);
      double base = k * pass_factor + backer_cover(p) / backers_cover_mean - 1 - 0.07 * missed(p);
      base = std::clamp(base, 1.0, 5.0);
      bio.PassDefense = ClampByte(Int(base + 0.5));
    }

    if (code == "S") {
      bio.RunDefense = 1;
    } else if (IsDefensiveLineman(code)) {
      // With a run factor of 30 a starter begins at 4.89. Missing one game and a stop value 1.2
      // times the line's mean make 5.02, rated 5; the floor is 2.
      double base = 0.163 * run_factor - (defender ? 0 : 1);
      base = base - 0.07 * missed(p) + (1 + line_stop(p)) / line_mean - 1;
      bio.RunDefense = ClampByte(Int(std::max(base, 2.0) + 0.5));
    } else if (IsOneOf(code, {"LB", "OLB", "ILB"})) {
      double base = 0.122 * run_factor - (defender ? 0 : 1);
      base = base - 0.07 * missed(p) + backer_stop(p) / backers_stop_mean - 1;
      bio.RunDefense = ClampByte(Int(std::max(base, 1.0) + 0.5));
    }

    // A low sum despite many tackles earns one more point, in pass defense for backs and in run
    // defense for the others.
    const long total = bio.RunDefense + bio.PassDefense + bio.PassRush;
    const long t = s.Tackles;
    if (IsDefensiveLineman(code)) {
      if ((total == 3 && t > 15) || (total == 4 && t > 35)) ++bio.RunDefense;
    } else if (IsOneOf(code, {"OLB", "ILB", "LB"})) {
      if ((total == 3 && t > 25) || (total == 4 && t > 50)) ++bio.RunDefense;
    } else if (total == 3 && t > 15) {
      ++bio.PassDefense;
    }
    // Added up again because the step above may have changed a rating. A sum under 3 is filled up
    // through run defense. One over 10 is scaled down and cut to whole numbers, so 8, 3 and 1
    // become 6, 2 and 0, a sum of 8 rather than 10.
    const long again = bio.RunDefense + bio.PassDefense + bio.PassRush;
    if (again < 3) {
      bio.RunDefense = ClampByte(bio.RunDefense + 3 - again);
    } else if (again > 10) {
      bio.RunDefense = ClampByte(Int(10.0 * bio.RunDefense / again));
      bio.PassDefense = ClampByte(Int(10.0 * bio.PassDefense / again));
      bio.PassRush = ClampByte(Int(10.0 * bio.PassRush / again));
    }

    // Comes last because it replaces what was worked out above for players with fewer than 10
    // tackles. The sets add up to 3, except that linebackers keep their computed pass rush on top.
    // DE-LB is in none of these lists and keeps its ratings.
    if (t < 10) {
      if (code == "S") {
        bio.RunDefense = 1, bio.PassRush = 0, bio.PassDefense = 2;
      } else if (code == "CB" || code == "DB") {
        bio.RunDefense = 0, bio.PassRush = 0, bio.PassDefense = 3;
      } else if (IsOneOf(code, {"DE", "DT", "DL"})) {
        bio.RunDefense = 2, bio.PassRush = 1, bio.PassDefense = 0;
      } else if (IsOneOf(code, {"LB", "OLB", "ILB"})) {
        bio.RunDefense = 2, bio.PassDefense = 1;
      }
    }
  }
}

void SkillBlocking(const Context& c) {
  for (long p = 1; p <= State().slots.RosterSize[c.slot]; ++p) {
    auto& bio = c.Bio(p);
    const std::string code = c.Off(p);
    // Leaves the ratings from LinemenBlocking alone, so the two groups can run together.
    if (IsLineman(code)) continue;
    if (code == "RB") {
      bio.RunBlock = 1, bio.PassBlock = 0;
    } else if (code == "TE" || code == "TE-WR") {
      bio.RunBlock = bio.Age >= 30 ? 3 : 2;
    } else {
      bio.RunBlock = bio.PassBlock = 0;
    }
  }
}

// Exceptions laid over the base values, in order, so a later rule wins: 16 touchdowns with a
// longest run of 30 first give short yardage 4, then 5. Averages count from 51 attempts on, while
// the two touchdown rules have no such minimum. It can write both ratings, whichever of its two
// callers runs it.
void RushingRules(const Context& c, long p) {
  auto& bio = c.Bio(p);
  const auto& s = c.Real(p);
  const bool enough = s.RushAttempts > 50;
  const double a = enough ? static_cast<double>(s.RushYards) / s.RushAttempts : 0;
  const long td = s.RushTouchdowns, longest = s.LongestRun;
  if (enough && a > 4.5 && longest > 40) bio.Breakaway = 4;
  if (enough && a > 4.5 && td > 10 && longest > 40) bio.Breakaway = 5;
  if (enough && a > 5 && longest > 50) bio.Breakaway = 5;
  if (enough && a < 4 && longest < 25) bio.ShortYardage = 4, bio.Breakaway = 2;
  if (td > 15) bio.ShortYardage = 4;
  if (td > 9 && longest < 35) bio.ShortYardage = 5;
}

void ShortYardage(const Context& c) {
  for (long p = 1; p <= State().slots.RosterSize[c.slot]; ++p) {
    const std::string code = c.Off(p);
    c.Bio(p).ShortYardage = code == "RB"                                    ? 3
                            : code == "QB"                                  ? 2
                            : IsOneOf(code, {"WR", "TE", "RB-WR", "TE-WR"}) ? 1
                                                                            : 0;
    // Must follow the base value, which would otherwise wipe out the exceptions.
    RushingRules(c, p);
  }
}

void Breakaway(const Context& c) {
  for (long p = 1; p <= State().slots.RosterSize[c.slot]; ++p) {
    const std::string code = c.Off(p);
    const auto& s = c.Real(p);
    // The added 1 avoids dividing by zero and tempers small samples: a single 10-yard run gives 5,
    // which is not above 5, while a single 20-yard run gives 10.
    const bool quick = static_cast<double>(s.RushYards) / (1 + s.RushAttempts) > 5;
    long value = 0;
    if (code == "RB") {
      value = quick && s.RushAttempts > 20 ? 4 : 3;
      if (s.RushTouchdowns > 12) ++value;
    } else if (code == "QB") {
      value = quick && s.RushAttempts > 20 ? 2 : 1;
    } else if (IsOneOf(code, {"WR", "TE", "RB-WR", "TE-WR"})) {
      // Receivers need no minimum number of attempts, unlike the backs and quarterbacks above.
      value = quick ? 3 : 1;
    }
    c.Bio(p).Breakaway = ClampByte(value);
    RushingRules(c, p);
  }
}

// The audible and the pressure rating follow one rule.
long QuarterbackRating(const Context& c, long p) {
  // Starts from 3, with one step for age and one for passing attempts, so the result lies between
  // 1 and 5. At 33 with 400 attempts it is 5, at 23 with 10 attempts it is 1. An age outside 15 to
  // 44 is ignored and leaves 3 as the start.
  if (c.Off(p) != "QB") return 0;
  const long age = c.Bio(p).Age;
  long value = 3;
  if (age >= 15 && age <= 44) {
    if (age < 25) value = 2;
    if (age > 31) value = 4;
  }
  if (c.Real(p).PassAttempts < 20) --value;
  if (c.Real(p).PassAttempts > 350) ++value;
  return value;
}

}  // namespace

std::optional<double> TypedDecimal(std::string_view text) {
  const std::string t = Trim(text);
  if (t.empty()) return std::nullopt;
  double value = 0;
  const char* first = t.data();
  // from_chars does not accept a plus sign, so it is skipped here. The whole text must then be a
  // number: "4.5x", "4,5" and "1e5" are refused.
  if (*first == '+') ++first;
  const auto [end, ec] = std::from_chars(first, t.data() + t.size(), value, std::chars_format::fixed);
  if (ec != std::errc() || end != t.data() + t.size()) return std::nullopt;
  return value;
}

LeagueAverages LoadLeagueAverages() {
  LeagueAverages league;
  const auto bytes = ReadWholeFile(LeagueFile(kRatingsFile));
  const auto lines =
      ReadDelimitedLines(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  if (!lines.empty() && lines.front().size() >= 4) {
    double values[4] = {};
    bool ok = true;
    // All four values must parse or none is used, so file values are not mixed with the initial
    // ones of LeagueAverages.
    for (std::size_t i = 0; i < 4 && ok; ++i) {
      const auto v = TypedDecimal(lines.front()[i].text);
      ok = v.has_value();
      if (ok) values[i] = *v;
    }
    if (ok) league = {values[0], values[1], values[2], values[3]};
  }
  // Writes the result back even when nothing could be read, so a missing or damaged file is
  // replaced by a complete line. A failed write is ignored.
  SaveLeagueAverages(league);
  return league;
}

bool SaveLeagueAverages(const LeagueAverages& league) {
  // The order of the values must match the one in which LoadLeagueAverages reads them.
  const std::string line = Plain(league.Rushing) + "," + Plain(league.Completion) + "," +
                           Plain(league.YardsPerCompletion) + "," + Plain(league.Sacks) + "\r\n";
  return WriteFileAtomically(LeagueFile(kRatingsFile), line);
}

std::string DefaultRatingsProblem(const RatingGroups& groups, const TeamFigures& team,
                                  const LeagueAverages& league, long slot) {
  auto& slots = State().slots;
  std::string problem;
  // Keeps the first problem found, so the order of the checks decides which message appears. An
  // empty result means the chosen groups can be calculated; groups other than linemen and defense
  // need no check.
  auto check = [&](const std::string& p) {
    if (problem.empty()) problem = p;
  };
  if (groups.Linemen) {
    for (long place = 1; place <= 5; ++place) {
      if (slots.OffenseLineups(slot, place, 1) < 1) {
        check("The linemen's blocking needs a full starting offense (platoon 1).");
      }
    }
    check(InRange("The team rushing average", team.Rushing, 1, 9));
    check(InRange("The league rushing average", league.Rushing, 1, 9));
    check(InRange("Times sacked per 100 attempts", team.Sacked, 0, 20));
    check(InRange("The league's sacks per 100 attempts", league.Sacks, 0, 20));
  }
  if (groups.Defense) {
    for (long place = 1; place <= 11; ++place) {
      if (slots.DefenseLineups(slot, place, 1) < 1) {
        check("The defensive ratings need a full starting defense (platoon 1).");
      }
    }
    check(InRange("The league's sacks per 100 attempts", league.Sacks, 0, 20));
    check(InRange("The opponents' rushing average", team.OppRushing, 0, 9));
    check(InRange("The opponents' completion percentage", team.OppCompletion, 10, 90));
    check(InRange("The opponents' yards per completion", team.OppYardsPerCompletion, 4, 19));
    check(InRange("The opponents' sacks per 100 attempts", team.OppSacks, 1, 19));
    check(InRange("The league's yards per completion", league.YardsPerCompletion, 4, 19));
    check(InRange("The league's completion percentage", league.Completion, 20, 69));
  }
  return problem;
}

void CalculateDefaultRatings(const RatingGroups& groups, const TeamFigures& team,
                             const LeagueAverages& league, long slot) {
  auto& slots = State().slots;
  // A team without a schedule is treated as having 12 games, which keeps the later division
  // possible. A roster above 75 is cut in the shared state itself, before the steps that loop over
  // it.
  const long scheduled = slots.TeamScheduleGames[slot];
  const Context c{slot, scheduled < 1 ? 12 : scheduled};
  if (slots.RosterSize[slot] > 75) slots.RosterSize[slot] = 75;
  const long roster = slots.RosterSize[slot];
  if (groups.Linemen) LinemenBlocking(c, team, league);
  if (groups.Defense) DefensiveRatings(c, team, league);
  if (groups.Skill) SkillBlocking(c);
  if (groups.ShortYardage) ShortYardage(c);
  if (groups.Breakaway) Breakaway(c);
  for (long p = 1; p <= roster; ++p) {
    if (groups.Audible) c.Bio(p).QbAudible = ClampByte(QuarterbackRating(c, p));
    if (groups.Pressure) c.Bio(p).QbPressure = ClampByte(QuarterbackRating(c, p));
    if (groups.Style) {
      const std::string code = c.Off(p);
      c.Bio(p).RunnerStyle = code == "RB" || (code == "QB" && c.Real(p).RushAttempts > 50) ? "B" : "O";
    }
    if (groups.Durability) {
      // A reference, so a count below 1 is raised in the stored statistics too. Playing 10 of 12
      // games gives 4.17 and a rating of 4; 4 of 12 gives 1.67, which the floor lifts to 2.
      auto& games = c.Real(p).GamesPlayed;
      if (games < 1) games = 1;
      c.Bio(p).Durability = ClampByte(std::max(Int(5.0 * games / c.tsg), 2L));
    }
  }
}

}  // namespace zentor
