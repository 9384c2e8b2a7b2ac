/*
 * Fills the league's shared schedule table with a season by random trial. Schedule2002 first turns
 * down a season too short for its divisional games, then has ScheduleBuilder rebuild the whole
 * table until the target number of games is reached or the attempts run out. Within an attempt,
 * fixed tables place the divisional games first, random draws fill the remaining free weeks, and a
 * last step evens out home games. The weeks are shuffled only after the last attempt, since the
 * builder's week tallies refer to the unshuffled numbers.
 */
#include "league/schedule_generator.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/end_of_game.h"
#include "league/schedule_menu.h"
#include "model/arith.h"
#include "model/league_state.h"
#include "model/random.h"

namespace zentor {
namespace {

constexpr long kTeams = 192;
constexpr long kAttempts = 100;
// Counts draws, not games: a refused pair uses up a try, and the loop goes on drawing even when
// every free team is already paired.
constexpr long kTriesPerWeek = 1200;
// From this attempt on, teams of different divisions may meet twice.
constexpr long kRematchAttempt = 49;
constexpr char kDoneTitle[] = "Complete Schedule";
constexpr char kInputTitle[] = "Computer Scheduler";

// The first leg of a division of k teams: per week its pairs, home-visitor by position in
// the division list. Seven teams use the table of eight; pairs naming position 8 are byes.
struct Pair {
  int home, visitor;
};
using Week = std::vector<Pair>;
// Each table pairs every two teams once and names a team at most once a week. An edited table must
// keep both rules, because UpdateGame does not check whether a team is already busy. With five
// teams one sits out each week, so ten games take five weeks.
const std::vector<Week>& FirstLeg(long k) {
  static const std::vector<Week> kNone;
  static const std::vector<Week> kTwo = {{{1, 2}}};
  static const std::vector<Week> kThree = {{{1, 2}}, {{1, 3}}, {{2, 3}}};
  static const std::vector<Week> kFour = {{{1, 2}, {3, 4}}, {{1, 3}, {2, 4}}, {{1, 4}, {2, 3}}};
  static const std::vector<Week> kFive = {
      {{1, 2}, {3, 4}}, {{1, 5}, {2, 3}}, {{1, 4}, {2, 5}}, {{1, 3}, {4, 5}}, {{2, 4}, {3, 5}}};
  static const std::vector<Week> kSix = {{{1, 2}, {3, 4}, {5, 6}},
                                         {{1, 6}, {2, 4}, {3, 5}},
                                         {{1, 4}, {2, 5}, {3, 6}},
                                         {{1, 3}, {2, 6}, {4, 5}},
                                         {{1, 5}, {2, 3}, {4, 6}}};
  static const std::vector<Week> kEight = {{{1, 2}, {3, 4}, {5, 6}, {7, 8}}, {{1, 3}, {2, 5}, {4, 7}, {6, 8}},
                                           {{1, 4}, {2, 3}, {5, 8}, {6, 7}}, {{1, 8}, {2, 7}, {3, 6}, {4, 5}},
                                           {{1, 5}, {2, 6}, {3, 7}, {4, 8}}, {{1, 7}, {2, 8}, {3, 5}, {4, 6}},
                                           {{1, 6}, {2, 4}, {3, 8}, {5, 7}}};
  switch (k) {
    case 2:
      return kTwo;
    case 3:
      return kThree;
    case 4:
      return kFour;
    case 5:
      return kFive;
    case 6:
      return kSix;
    case 7:
    case 8:
      return kEight;
    default:
      return kNone;  // one team, or the twelve-team divisions: no divisional games
  }
}

// The blocks of team numbers that form one division each: 1-8 ... 41-48, 49-60 ... 181-192.
std::vector<std::pair<long, long>> DivisionBlocks() {
  std::vector<std::pair<long, long>> blocks;
  for (long first = 1; first <= 41; first += 8) blocks.emplace_back(first, first + 7);
  for (long first = 49; first <= 181; first += 12) blocks.emplace_back(first, first + 11);
  return blocks;
}

// An empty name marks an unused team number; such numbers get no games and do not count toward the
// target.
bool Named(long team) {
  return !State().tables.TeamNames[team].empty();
}

// Closes up the gaps between used numbers: if only 1, 2 and 4 are named in block 1-8, the list is
// {0, 1, 2, 4} and team 4 holds position 3. The leading 0 means the team count is the size less
// one.
std::vector<long> NamedTeamsIn(long first, long last) {
  std::vector<long> list{0};  // positions count from 1
  for (long team = first; team <= last; ++team)
    if (Named(team)) list.push_back(team);
  return list;
}

// Keeps the tallies of one attempt beside the shared schedule table. Both change together in
// UpdateGame, and both are emptied at the start of the next attempt, so what remains at the end is
// the last attempt, not the best one.
class ScheduleBuilder {
 public:
  // The home limit is half the games, rounded up: 15 games give Int(8.0) = 8, and 16 give Int(8.5)
  // = 8.
  ScheduleBuilder(long legs, long weeks, long games)
      : legs_(legs), weeks_(weeks), games_per_team_(games), home_limit_(Int(games / 2.0 + 0.5)) {}

  // Clear leaves this alone: it must keep rising across attempts, as it decides when rematches are
  // allowed and when the caller gives up.
  long attempt = 0;

  // One attempt at the whole season, steps 2 to 5.
  void Attempt() {
    ++attempt;
    auto& t = State().tables;
    t.ScheduleCount = 0;
    Clear();
    if (legs_ != 0) {
      for (const auto& [first, last] : DivisionBlocks()) {
        division_list_ = NamedTeamsIn(first, last);
        if (legs_ > 0) SetDivisionalGames();
      }
    }
    // Must follow the divisional games, because it offers a week only to teams those games left
    // free.
    SetBalanceByeTeams();
    BalanceHomeGames();
  }

  std::vector<long> GamesPerTeam() const { return games_; }

 private:
  // Every tally has a slot for team 0, so a lookup for an empty position or a used-up draw stays
  // inside the arrays.
  void Clear() {
    busy_.assign(static_cast<std::size_t>(kTeams + 1) * kWeekSlots, 0);
    met_.assign(static_cast<std::size_t>(kTeams + 1) * (kTeams + 1), 0);
    games_.assign(kTeams + 1, 0);
    homes_.assign(kTeams + 1, 0);
    games_in_week_.fill(0);
    for (long team = 1; team <= kTeams; ++team) division_[team] = DivisionOfTeam(team);
  }

  // One row of week slots per team in a flat array: team 3 in week 2 is at 3 * 51 + 2 = 155.
  long& Busy(long team, long week) { return busy_[static_cast<std::size_t>(team * kWeekSlots + week)]; }
  long& Met(long a, long b) { return met_[static_cast<std::size_t>(a * (kTeams + 1) + b)]; }

  void UpdateGame(long home, long visitor, long week) {
    // Team 0 stands for a bye: in a division of seven, position 8 yields 0 and its pair is dropped
    // here.
    if (home == 0 || visitor == 0) return;
    auto& t = State().tables;
    if (t.ScheduleCount >= 4000) return;
    ScheduleRecord& game = t.ScheduleGames[++t.ScheduleCount];
    // Setting the count to 0 leaves the old records in place, so the slot is reset before it is
    // filled.
    game = ScheduleRecord{};
    game.GameStatus = "U";
    game.GameWeek = static_cast<Byte>(week);
    game.HomeTeam = static_cast<Byte>(home);
    game.VisitorTeam = static_cast<Byte>(visitor);
    game.HomeCoachKind = "C";
    game.VisitorCoachKind = "C";
    game.ResultScore = "";
    Busy(home, week) = 1;
    Busy(visitor, week) = 1;
    ++games_in_week_[static_cast<std::size_t>(week)];
    // Counted in both directions, so a later lookup finds the meeting whichever team is named
    // first.
    ++Met(home, visitor);
    ++Met(visitor, home);
    ++games_[home];
    ++games_[visitor];
    ++homes_[home];
  }

  long Position(int p) const { return p < static_cast<int>(division_list_.size()) ? division_list_[p] : 0; }

  void SetDivisionalGames() {
    if (legs_ == 0) return;
    const auto& leg = FirstLeg(static_cast<long>(division_list_.size()) - 1);
    const long leg_weeks = static_cast<long>(leg.size());
    for (long w = 1; w <= leg_weeks; ++w)
      for (const Pair& p : leg[w - 1]) UpdateGame(Position(p.home), Position(p.visitor), w);
    if (legs_ == 1) return;
    // The second leg repeats the pairs with home and visitor exchanged, right after the first: for
    // four teams, week 1 returns as week 4. Any leg count above 1 gives two legs, as
    // DivisionalWeeks also assumes.
    for (long w = 1; w <= leg_weeks; ++w)
      for (const Pair& p : leg[w - 1]) UpdateGame(Position(p.visitor), Position(p.home), w + leg_weeks);
  }

  void SetBalanceByeTeams() {
    for (long w = 1; w <= weeks_; ++w) {
      std::vector<long> available{0};
      for (long team = 1; team <= kTeams; ++team)
        if (Named(team) && Busy(team, w) == 0) available.push_back(team);
      const long a = static_cast<long>(available.size()) - 1;
      for (long tries = 1; tries <= kTriesPerWeek && a >= 2; ++tries) {
        const long p1 = RandomNumber(a);
        const long p2 = RandomNumber(a);
        long first = available[p1];
        long second = available[p2];
        // The team with fewer home games so far becomes the host; on a tie the draw order stands.
        if (homes_[first] > homes_[second]) std::swap(first, second);
        // The limit is tested with >, so a team standing at 8 home games may still host a ninth.
        // Drawing the same position twice gives equal teams, and drawing a used position gives
        // team 0; both are refused here.
        const bool refused = games_[first] >= games_per_team_ || games_[second] >= games_per_team_ ||
                             homes_[first] > home_limit_ || division_[first] == division_[second] ||
                             (attempt < kRematchAttempt && Met(first, second) > 0) || first == second ||
                             first == 0 || second == 0;
        if (refused) continue;
        UpdateGame(first, second, w);
        // Zeroing the slots instead of erasing them keeps positions and the draw range unchanged,
        // and stops either team from playing twice in the week.
        available[p1] = 0;
        available[p2] = 0;
      }
    }
  }

  // Ten passes: a game across divisions goes to the side with fewer home games.
  void BalanceHomeGames() {
    auto& t = State().tables;
    for (int pass = 1; pass <= 10; ++pass) {
      for (long g = 1; g <= t.ScheduleCount; ++g) {
        ScheduleRecord& game = t.ScheduleGames[g];
        const long home = game.HomeTeam;
        const long visitor = game.VisitorTeam;
        // Divisional games keep the sides the tables gave them. A lead of one only changes hands,
        // 5 against 4 becoming 4 against 5, so the same game can turn again in the next pass; the
        // fixed number of passes ends this.
        if (division_[home] == division_[visitor] || homes_[home] <= homes_[visitor]) continue;
        std::swap(game.HomeTeam, game.VisitorTeam);
        // Both numbers were copied before the swap, so home is still the former host, which loses
        // a home game.
        --homes_[home];
        ++homes_[visitor];
      }
    }
  }

  static constexpr long kWeekSlots = 51;  // weeks 0..50: divisional legs may pass the season's weeks
  long legs_, weeks_, games_per_team_, home_limit_;
  std::vector<long> busy_, met_, games_, homes_;
  std::array<long, kWeekSlots> games_in_week_{};
  std::array<long, kTeams + 1> division_{};
  std::vector<long> division_list_;
};

// A random order of weeks 1..W: each week draws until it finds a week not yet taken.
std::vector<long> ShuffledWeeks(long weeks) {
  std::vector<long> order(static_cast<std::size_t>(weeks) + 1, 0);
  std::vector<bool> taken(static_cast<std::size_t>(weeks) + 1, false);
  for (long w = 1; w <= weeks; ++w) {
    long drawn = RandomNumber(weeks);
    while (taken[drawn]) drawn = RandomNumber(weeks);
    taken[drawn] = true;
    order[w] = drawn;
  }
  return order;
}

}  // namespace

// Divisions play side by side, so the largest week count decides, not the sum: with divisions of
// four and seven teams the legs take 3 and 7 weeks, giving 7 for one leg and 14 for two.
long DivisionalWeeks(long divisional_legs) {
  if (divisional_legs <= 0) return 0;
  long most = 0;
  for (const auto& [first, last] : DivisionBlocks()) {
    const long k = static_cast<long>(NamedTeamsIn(first, last).size()) - 1;
    most = std::max(most, static_cast<long>(FirstLeg(k).size()));
  }
  return divisional_legs == 1 ? most : 2 * most;
}

ScheduleOutcome Schedule2002(long divisional_legs, long weeks, long games) {
  ScheduleOutcome out;
  weeks = std::min(weeks, kMostScheduleWeeks);
  games = std::min(games, kMostScheduleGames);
  // The shuffle only moves weeks 1..W: divisional games past them would keep weeks the season
  // does not have.
  const long divisional = DivisionalWeeks(divisional_legs);
  // Checked before the first attempt, which empties the table, so a refusal leaves the existing
  // schedule as it was.
  if (divisional > weeks) {
    out.refused = true;
    out.title = kInputTitle;
    out.message = "The divisional games take " + NumText(divisional) + " weeks; set Weeks to at least " +
                  NumText(divisional) + " or Division/Opp to fewer legs.";
    return out;
  }

  RandomizeFromClock();
  long named = 0;
  for (long team = 1; team <= kTeams; ++team) named += Named(team) ? 1 : 0;
  // An odd number of team games cannot all be paired: the last half game is no game at all.
  out.target = Int(named * games / 2.0);

  ScheduleBuilder builder(divisional_legs, weeks, games);
  do {
    builder.Attempt();
    out.made = ScheduleGameCount();
  } while (out.made < out.target && builder.attempt < kAttempts);
  out.attempts = builder.attempt;

  // Whole weeks trade numbers: if order[3] is 7, every game of week 3 moves to week 7. Since no
  // two weeks share a new number, a team still plays at most once a week. Without this the
  // divisional games would all open the season.
  const std::vector<long> order = ShuffledWeeks(weeks);
  auto& t = State().tables;
  for (long g = 1; g <= t.ScheduleCount; ++g) {
    Byte& week = t.ScheduleGames[g].GameWeek;
    if (week >= 1 && week <= weeks) week = static_cast<Byte>(order[week]);
  }

  out.title = kDoneTitle;
  if (out.made < out.target) {
    out.message = "Schedule is missing " + NumText(out.target - out.made) + " Games";
    return out;
  }
  out.message = "Schedule complete";
  // Five teams with 15 games each make 75 places; the target of 37 games fills 74, so if no team
  // exceeds 15, one ends with 14. The search names the first team found short.
  if (named * games % 2 != 0) {
    const std::vector<long> played = builder.GamesPerTeam();
    for (long team = 1; team <= kTeams; ++team) {
      if (Named(team) && played[team] < games) {
        out.message += "\n\n" + NumText(named) + " teams of " + NumText(games) +
                       " games each cannot all be paired: " + t.TeamNames[team] + " plays " +
                       NumText(played[team]) + ".";
        break;
      }
    }
  }
  return out;
}

}  // namespace zentor
