/*
 * Ranks players of the chosen divisions in each statistical category and prints the rankings.
 * LoadLeaders has to run first: it reads the team and player files into one shared store, where a
 * player is an entry number and each category holds a list of such numbers. A Board describes one
 * ranking by a sort key, a filter and the text of its figures, and Run turns it into lines. Run
 * sorts the category's list in place, so each board starts from the order the board before it
 * left, and that order bears on ties. LeadersReport calls the boards one after another and sets
 * their lines in columns.
 */
#include "reports/leaders.h"

#include <algorithm>
#include <functional>

#include "engine/end_of_game.h"
#include "model/arith.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/record_file.h"
#include "model/team_files.h"
#include "reports/box_score.h"
#include "reports/report_cells.h"

namespace zentor {

using namespace cells;

namespace {

using Stats = PlayerStatsRecord;

// The index is not checked, so e has to be an entry number of the loaded store, as the members of
// the category lists are.
const Stats& S(long e) {
  return Leaders().stats[static_cast<std::size_t>(e)];
}
// LoadLeaders writes the number of the team's file into TeamByte for each listed player, so this
// lookup meets the team_games slot filled for that team.
long TeamGames(long e) {
  return Leaders().team_games[Leaders().bios[static_cast<std::size_t>(e)].TeamByte];
}
double Games(long e) {
  return S(e).GamesPlayed;
}

// A bonus that puts qualified players ahead of the rest.
double Q(bool qualified, double bonus = 1000) {
  // The bonus has to be larger than the differences between the figures it is added to. With 1000,
  // a qualified 4.0 yards per carry sorts as 1004.0, ahead of an unqualified 9.0.
  return qualified ? bonus : 0;
}
// Per game; a player of fewer than half his team's games goes below the rest.
double PerGame(long e, double value) {
  // Exactly half the games is enough: 8 of 16 keeps its average, while 700 yards in 7 games sorts
  // as 100 - 1000 = -900. The printed average is worked out elsewhere without this penalty.
  const double per = Ratio(value, Games(e));
  return Games(e) < 0.5 * TeamGames(e) ? per - 1000 : per;
}

// The functions take entry numbers. The key decides the order, listed decides which entries get a
// line without changing their rank, and cells gives the text after the name. The name is a view,
// so it has to point at text that outlives the board, as the literals here do.
struct Board {
  std::string_view name;
  std::function<double(long)> key;
  std::function<bool(long)> listed;
  std::function<std::string(long)> cells;
  bool ascending = false;
};

// Suits boards that show each member of the category, since Joins has already chosen the members.
std::function<bool(long)> All() {
  return [](long) { return true; };
}
// The figure is captured by value because the returned function outlives this call. Zero and
// negative figures are both left out.
std::function<bool(long)> Positive(std::function<double(const Stats&)> figure) {
  return [figure](long e) { return figure(S(e)) > 0; };
}

// A board whose key is one figure, printed in a mask and width, listed when above 0 (or always).
Board Count(std::string_view name, std::function<double(const Stats&)> figure, std::string_view mask,
            std::size_t width, bool only_positive = true) {
  // The same figure serves as key, filter and printed value. An empty mask prints it as a whole
  // number through Plain. The mask is captured as a view, so callers have to pass text that lives
  // on, such as a literal.
  Board b;
  b.name = name;
  b.key = [figure](long e) { return figure(S(e)); };
  b.listed = only_positive ? Positive(figure) : All();
  b.cells = [figure, mask, width](long e) {
    return mask.empty() ? Plain(static_cast<long>(figure(S(e))), width) : F(figure(S(e)), mask, width);
  };
  return b;
}

// A board of a ratio that qualified players lead; printed (times `scale`) without the bonus.
Board Rate(std::string_view name, std::function<double(const Stats&)> part,
           std::function<double(const Stats&)> whole, std::function<bool(long)> qualified, double scale,
           std::string_view mask, std::size_t width, std::function<bool(long)> listed = All()) {
  // The scale touches only the printed text, so the key stays a plain ratio. With 30 touchdowns in
  // 600 attempts and a scale of 100, a qualified player sorts as 1000.05 and prints as 5.0.
  Board b;
  b.name = name;
  b.key = [=](long e) { return Ratio(part(S(e)), whole(S(e))) + Q(qualified(e)); };
  b.listed = std::move(listed);
  b.cells = [=](long e) { return F(scale * Ratio(part(S(e)), whole(S(e))), mask, width); };
  return b;
}

// A per-game board.
Board PerGameBoard(std::string_view name, std::function<double(const Stats&)> figure,
                   std::function<bool(long)> listed, double cap = 0) {
  // The cap limits only the printed average, and 0 means no cap; the order still follows the
  // uncapped figure.
  Board b;
  b.name = name;
  b.key = [figure](long e) { return PerGame(e, figure(S(e))); };
  b.listed = std::move(listed);
  b.cells = [figure, cap](long e) {
    double v = Ratio(figure(S(e)), Games(e));
    if (cap > 0) v = std::min(v, cap);
    return F(v, "##0.0", 6);
  };
  return b;
}

// Two rushing touchdowns, one field goal and three extra points make 12 + 3 + 3 = 18.
double Points(const Stats& s) {
  return 2.0 * s.Safeties + 3.0 * s.FieldGoalsMade + 2.0 * s.TwoPointConversions + s.ExtraPointsMade +
         6.0 * (s.RushTouchdowns + s.ReceivingTouchdowns + s.FumbleTouchdowns + s.InterceptionTouchdowns +
                s.PuntReturnTouchdowns + s.KickReturnTouchdowns);
}

// Padding and then cutting to 14 characters gives each name the same width, which the figures
// after it and the report's headings count on.
std::string Name(long e) {
  return PadRight(Leaders().names[static_cast<std::size_t>(e)], 14).substr(0, 14);
}

// Row 0 is a blank filler because categories count from 1. The rows are indexed by the category
// constants, so their order has to follow the constants' values.
struct CategoryText {
  std::string_view title;
  std::string_view key;
  int rank_width;
};
constexpr CategoryText kCategories[kLeaderCategories + 1] = {
    {"", "", 4},
    {"Rushing", "RUSHING", 4},
    {"Receiving", "RECEIVING", 4},
    {"Passing", "PASSING", 3},
    {"Interceptions", "INTERCEPTIONS", 3},
    {"Sacks", "SACKS", 4},
    {"Tackles", "TACKLES", 4},
    {"Kick Returns", "KICK RETURNS", 3},
    {"Punt Returns", "PUNT RETURNS", 3},
    {"Kicking", "KICKING", 3},
    {"Punting", "PUNTING", 4},
    {"Fumbles", "FUMBLES", 3},
    {"Scoring", "SCORING", 4},
};

// The primary board of each category.
Board Primary(int category) {
  // The widths in each branch have to agree with HeadingOf: rushing is 4 + 5 + 5 + 3 + 3 in both.
  // Changing one alone moves the headings off their figures.
  Board b;
  switch (category) {
    case kRushingLeaders:
      b.key = [](long e) { return double(S(e).RushYards); };
      b.cells = [](long e) {
        const Stats& s = S(e);
        // Yards, long gains and touchdowns a column wider than the old layout (here and on a few
        // other boards), so that a season's totals do not run into their neighbours.
        return F(s.RushAttempts, "##0", 4) + Plain(s.RushYards, 5) +
               F(Ratio(s.RushYards, s.RushAttempts), "##0.0", 5) + F(s.LongestRun, "#0", 3) +
               F(s.RushTouchdowns, "#0", 3);
      };
      break;
    case kReceivingLeaders:
      b.key = [](long e) { return double(S(e).Receptions); };
      b.cells = [](long e) {
        const Stats& s = S(e);
        return F(s.Receptions, "##0", 4) + Plain(s.ReceivingYards, 5) +
               F(Ratio(s.ReceivingYards, s.Receptions), "##0.0", 5) + F(s.LongestReception, "#0", 3) +
               F(s.ReceivingTouchdowns, "#0", 3);
      };
      break;
    case kPassingLeaders:
      // More than ten attempts per team game are needed here: 161 with 16 games. The rating ends
      // at 158.3, so a bonus of 1000 keeps qualified passers in front.
      b.key = [](long e) { return LeaderPassRating(e) + Q(S(e).PassAttempts > 10 * TeamGames(e)); };
      b.cells = [](long e) {
        const Stats& s = S(e);
        return F(s.PassAttempts, "##0", 6) + F(s.PassCompletions, "##0", 4) +
               F(100 * Ratio(s.PassCompletions, s.PassAttempts), "##0.0", 6) + Plain(s.PassingYards, 6) +
               F(s.InterceptionsThrown, "#0", 4) +
               F(100 * Ratio(s.InterceptionsThrown, s.PassAttempts), "##0.0", 6) + F(s.LongestPass, "#0", 4) +
               F(s.PassingTouchdowns, "#0", 4) +
               F(100 * Ratio(s.PassingTouchdowns, s.PassAttempts), "##0.0", 6) +
               F(LeaderPassRating(e), "##0.0", 6);
      };
      break;
    case kKickReturnLeaders:
      b.key = [](long e) {
        // Qualifying takes more than one return per team game, 17 with 16 games. The bonus is 110
        // here, so a qualified average of 20.0 sorts as 130.0.
        return Ratio(S(e).KickReturnYardsTotal, S(e).KickReturns) + Q(S(e).KickReturns > TeamGames(e), 110);
      };
      b.cells = [](long e) {
        const Stats& s = S(e);
        return F(s.KickReturns, "##0", 4) + Plain(s.KickReturnYardsTotal, 5) +
               F(Ratio(s.KickReturnYardsTotal, s.KickReturns), "##0.0", 5) +
               F(s.LongestKickReturn, "##0", 4) + F(s.KickReturnTouchdowns, "#0", 3);
      };
      break;
    case kPuntReturnLeaders:
      b.key = [](long e) {
        // One return per team game is enough here, 16 with 16 games.
        return Ratio(S(e).PuntReturnYardsTotal, S(e).PuntReturns) + Q(S(e).PuntReturns >= TeamGames(e));
      };
      b.cells = [](long e) {
        const Stats& s = S(e);
        return F(s.PuntReturns, "##0", 4) + F(s.FairCatches, "#0", 3) + Plain(s.PuntReturnYardsTotal, 5) +
               F(Ratio(s.PuntReturnYardsTotal, s.PuntReturns), "##0.0", 5) +
               F(s.LongestPuntReturn, "##0", 3) + F(s.PuntReturnTouchdowns, "#0", 3);
      };
      break;
    case kInterceptionLeaders:
      b.key = [](long e) { return double(S(e).Interceptions); };
      b.cells = [](long e) {
        const Stats& s = S(e);
        return F(s.Interceptions, "#0", 3) + Plain(s.InterceptionReturnYardsTotal, 5) +
               F(Ratio(s.InterceptionReturnYardsTotal, s.Interceptions), "##0.0", 6) +
               F(s.LongestInterceptionReturn, "##0", 4) + F(s.InterceptionTouchdowns, "#0", 3);
      };
      break;
    case kTackleLeaders:
      // The name stays empty because titles of primary boards come from kCategories.
      b = Count(
          "", [](const Stats& s) { return double(s.Tackles); }, "##0", 4);
      break;
    case kSackLeaders:
      // Players with hurries but no sack belong to this category too; the filter for figures above
      // 0 keeps them off this board while leaving them in the list.
      b = Count(
          "", [](const Stats& s) { return double(s.Sacks); }, "##0", 3);
      break;
    case kFumbleLeaders:
      // As with sacks, a member who only recovered fumbles gets no line here but stays in the list
      // for the secondary boards.
      b = Count(
          "", [](const Stats& s) { return double(s.Fumbles); }, "#0", 3);
      break;
    case kKickingLeaders:
      // Points from kicks alone: 25 field goals and 30 extra points sort as 105.
      b.key = [](long e) { return 3.0 * S(e).FieldGoalsMade + S(e).ExtraPointsMade; };
      // A kicker who missed all his attempts is a member of the category but has no line here.
      b.listed = [](long e) { return 3.0 * S(e).FieldGoalsMade + S(e).ExtraPointsMade > 0; };
      b.cells = [](long e) {
        const Stats& s = S(e);
        // Without attempts the percentage is six blanks, which keeps the columns to its right in
        // place.
        const std::string pct = s.FieldGoalAttempts > 0
                                    ? F(100 * Ratio(s.FieldGoalsMade, s.FieldGoalAttempts), "##0.0", 6)
                                    : std::string(6, ' ');
        // Bands 1 and 3 stand under the headings 40 and 50, and the FG Made 40+ and 50+ boards
        // read the same two.
        return F(s.FieldGoalAttempts, "#0", 4) + F(s.FieldGoalsMade, "#0", 3) + pct +
               Plain(s.FieldGoalBands[1], 3) + Plain(s.FieldGoalBands[3], 3) + Plain(s.LongestFieldGoal, 3) +
               F(3L * s.FieldGoalsMade + s.ExtraPointsMade, "##0", 4);
      };
      break;
    case kPuntingLeaders:
      // The threshold is a fixed count and does not follow the team's games: 33 punts qualify, and
      // an average of 41.0 then sorts as 141.0.
      b.key = [](long e) { return Ratio(S(e).PuntYards, S(e).Punts) + Q(S(e).Punts > 32, 100); };
      b.cells = [](long e) {
        const Stats& s = S(e);
        // Reserved83 is the figure under the TB heading, and the Touchbacks board reads it as
        // well.
        return F(s.Punts, "##0", 4) + Plain(s.PuntYards, 6) + Plain(s.Reserved83, 3) +
               Plain(s.PuntsInside20, 3) + Plain(s.LongestPunt, 3) + Plain(s.PuntsBlocked, 3) +
               F(Ratio(s.PuntYards, s.Punts), "#0.0", 5);
      };
      break;
    case kScoringLeaders:
      b.key = [](long e) { return Points(S(e)); };
      b.cells = [](long e) {
        const Stats& s = S(e);
        std::string out;
        // The eleven values have to keep the order of the scoring headings in HeadingOf; each is
        // six wide.
        for (double v :
             {Points(s), double(s.FieldGoalsMade), double(s.ExtraPointsMade), double(s.TwoPointConversions),
              double(s.RushTouchdowns), double(s.ReceivingTouchdowns), double(s.InterceptionTouchdowns),
              double(s.KickReturnTouchdowns), double(s.PuntReturnTouchdowns), double(s.FumbleTouchdowns),
              double(s.Safeties)})
          out += F(v, "##0", 6);
        return out;
      };
      break;
    default:
      break;
  }
  // An empty std::function throws when called, so branches that set no filter get the one that
  // lists each member.
  if (!b.listed) b.listed = All();
  return b;
}

// The secondary boards of each category, in option order.
std::vector<Board> Secondary(int category) {
  using F1 = std::function<double(const Stats&)>;
  // Wraps a pointer to a statistics field as a function that returns it as a double, so fields of
  // different number types can share the board builders.
  const auto fig = [](auto member) -> F1 { return [member](const Stats& s) { return double(s.*member); }; };
  // An option's number is its position in the returned list, counted from 1. Adding or moving a
  // board renumbers those after it, and the groups in GroupsOf have to add up to the new count.
  switch (category) {
    case kRushingLeaders: {
      // Eight carries per team game: 128 with 16 games.
      const auto q = [](long e) { return S(e).RushAttempts >= 8 * TeamGames(e); };
      const F1 att = fig(&Stats::RushAttempts);
      return {Count("Rush Attempts", att, "##0", 4, false),
              Rate("Rush Yds/Att", fig(&Stats::RushYards), att, q, 1, "##0.0", 5),
              Count("Rush Long", fig(&Stats::LongestRun), "#0", 3),
              Count("Rush TDs", fig(&Stats::RushTouchdowns), "#0", 3),
              Count("Runs 10+ Yards", fig(&Stats::Runs10Plus), "#0", 3),
              [&] {
                // Count sets a filter for figures above 0; it is replaced here so that any count
                // other than zero is listed.
                Board b = Count("Rush First Downs", fig(&Stats::RushFirstDowns), "##0", 4);
                b.listed = [](long e) { return S(e).RushFirstDowns != 0; };
                return b;
              }(),
              Rate("Rush 1st Down %", fig(&Stats::RushFirstDowns), att, q, 100, "##0.0", 5),
              Rate("Rush TD %", fig(&Stats::RushTouchdowns), att, q, 100, "##0.0", 5),
              PerGameBoard("Rush Yards/Game", fig(&Stats::RushYards), Positive(att))};
    }
    case kReceivingLeaders: {
      // Two catches per team game: 32 with 16 games.
      const auto q = [](long e) { return S(e).Receptions >= 2 * TeamGames(e); };
      const F1 rec = fig(&Stats::Receptions);
      return {Count("Receiving Yards", fig(&Stats::ReceivingYards), "", 5, false),
              Rate("Rec Yds/Catch", fig(&Stats::ReceivingYards), rec, q, 1, "#0.0", 5),
              Count("Rec Long", fig(&Stats::LongestReception), "#0", 4, false),
              Count("Rec TDs", fig(&Stats::ReceivingTouchdowns), "#0", 4),
              Count("Catches 25+ Yards", fig(&Stats::Receptions25Plus), "#0", 4),
              Count("Rec First Downs", fig(&Stats::ReceivingFirstDowns), "##0", 4),
              Count("Drops", fig(&Stats::Drops), "#0", 4),
              Count("Targets", fig(&Stats::PassTargets), "##0", 4),
              Rate("Rec 1st Down %", fig(&Stats::ReceivingFirstDowns), rec, q, 100, "##0.0", 5),
              Rate("Rec TD %", fig(&Stats::ReceivingTouchdowns), rec, q, 100, "##0.0", 5),
              Count("Yards After Catch", fig(&Stats::YardsAfterCatch), "##0", 4),
              Rate("YAC/Catch", fig(&Stats::YardsAfterCatch), rec, q, 1, "#0.0", 5),
              PerGameBoard("Yards/Game", fig(&Stats::ReceivingYards), Positive(rec))};
    }
    case kPassingLeaders: {
      // Ten attempts per team game are enough for these boards: 160 with 16 games.
      const auto q = [](long e) { return S(e).PassAttempts >= 10 * TeamGames(e); };
      const F1 att = fig(&Stats::PassAttempts), comp = fig(&Stats::PassCompletions);
      const auto completed = Positive(comp);
      // For rates where less is better. The bonus is subtracted so that qualified passers still
      // come first in rising order: a qualified 3% sorts as 0.03 - 1000 = -999.97, ahead of an
      // unqualified 0.
      const auto ascending = [](std::string_view name, F1 part, F1 whole, auto q,
                                std::function<bool(long)> listed) {
        Board b;
        b.name = name;
        b.ascending = true;
        b.key = [=](long e) { return Ratio(part(S(e)), whole(S(e))) - Q(q(e)); };
        b.listed = std::move(listed);
        b.cells = [=](long e) { return F(100 * Ratio(part(S(e)), whole(S(e))), "##0.0", 5); };
        return b;
      };
      // Sack % divides by sacks plus attempts: 20 sacks and 480 attempts give 4.0. The 999 on
      // Yards/Game caps the printed figure only.
      return {Count("Pass Attempts", att, "##0", 4, false),
              Count("Completions", comp, "##0", 4),
              Count("Passing Yards", fig(&Stats::PassingYards), "", 5),
              Count("Interceptions", fig(&Stats::InterceptionsThrown), "#0", 4),
              Count("Touchdowns", fig(&Stats::PassingTouchdowns), "#0", 4),
              Rate("Yards/Attempt", fig(&Stats::PassingYards), att, q, 1, "#0.0", 5, completed),
              Rate("Yards/Completion", fig(&Stats::PassingYards), comp, q, 1, "#0.0", 5, completed),
              Rate("Completion %", comp, att, q, 100, "##0.0", 5, completed),
              ascending("Interception %", fig(&Stats::InterceptionsThrown), att, q, All()),
              Rate("Touchdown %", fig(&Stats::PassingTouchdowns), att, q, 100, "##0.0", 5),
              Count("Times Sacked", fig(&Stats::TimesSacked), "##0", 4),
              ascending(
                  "Sack %", fig(&Stats::TimesSacked),
                  [](const Stats& s) { return double(s.TimesSacked) + s.PassAttempts; }, q,
                  Positive(fig(&Stats::TimesSacked))),
              PerGameBoard("Yards/Game", fig(&Stats::PassingYards), completed, 999),
              Count("Passes 25+ Yards", fig(&Stats::Completions25Plus), "#0", 4),
              Count("Bad Passes", fig(&Stats::OutOfPositionThrows), "#0", 4)};
    }
    case kKickReturnLeaders:
      return {Count("Kick Returns", fig(&Stats::KickReturns), "##0", 4, false),
              Count("KR Yards", fig(&Stats::KickReturnYardsTotal), "", 5, false),
              Count("KR Long", fig(&Stats::LongestKickReturn), "##0", 5, false),
              Count("KR TDs", fig(&Stats::KickReturnTouchdowns), "#0", 5)};
    case kPuntReturnLeaders:
      return {Count("Punt Returns", fig(&Stats::PuntReturns), "#0", 4),
              Count("Fair Catches", fig(&Stats::FairCatches), "#0", 4),
              Count("PR Yards", fig(&Stats::PuntReturnYardsTotal), "", 4, false),
              Count("PR Long", fig(&Stats::LongestPuntReturn), "##0", 4, false),
              Count("PR TDs", fig(&Stats::PuntReturnTouchdowns), "0", 4)};
    case kInterceptionLeaders:
      // The return average has a test that is false for everyone, so nobody gets a bonus: a single
      // return of 60 yards ranks as 60.0.
      return {Count("Int Return Yards", fig(&Stats::InterceptionReturnYardsTotal), "##0", 4, false),
              Rate(
                  "Int Return Avg", fig(&Stats::InterceptionReturnYardsTotal), fig(&Stats::Interceptions),
                  [](long) { return false; }, 1, "##0.0", 6),
              Count("Int Return Long", fig(&Stats::LongestInterceptionReturn), "##0", 4, false),
              Count("Int Return TDs", fig(&Stats::InterceptionTouchdowns), "0", 4),
              Count("Passes Defensed", fig(&Stats::PassesDefensed), "#0", 4)};
    case kTackleLeaders: {
      Board per;
      per.name = "Tackles/Game";
      // Here players with at least half their team's games are raised by 1000, where PerGame
      // lowers the others; 8 games of 16 are enough.
      per.key = [](long e) { return Ratio(S(e).Tackles, Games(e)) + Q(Games(e) >= 0.5 * TeamGames(e)); };
      per.listed = [](long e) { return Ratio(S(e).Tackles, Games(e)) > 0; };
      per.cells = [](long e) { return F(Ratio(S(e).Tackles, Games(e)), "#0.0", 4); };
      return {Count("Stuffs", fig(&Stats::TacklesForLoss), "#0", 4),
              Count("Stuff Yards", fig(&Stats::TackleForLossYards), "##0", 4), per,
              Count("Coverage Tackles", fig(&Stats::ForcedFumbles), "0", 4),
              Count("Safeties", fig(&Stats::Safeties), "0", 4)};
    }
    case kSackLeaders:
      return {Count("Sack Yards", fig(&Stats::SackYardsTotal), "##0", 4),
              Count("Hurries", fig(&Stats::Hurries), "#0", 4)};
    case kFumbleLeaders: {
      Board tds = Count("Fumble TDs", fig(&Stats::FumbleTouchdowns), "#0", 4);
      // Listed by recoveries, so a player who recovered a fumble but did not score with it appears
      // with 0.
      tds.listed = [](long e) { return S(e).FumblesRecovered > 0; };
      return {Count("Fumbles Recovered", fig(&Stats::FumblesRecovered), "#0", 4), tds};
    }
    case kKickingLeaders: {
      // The two percentages have separate tests, each of one attempt per team game, so a kicker
      // may qualify for one and not the other.
      const auto q_fg = [](long e) { return S(e).FieldGoalAttempts >= TeamGames(e); };
      const auto q_xp = [](long e) { return S(e).ExtraPointAttempts >= TeamGames(e); };
      Board xpm = Count("Extra Points", fig(&Stats::ExtraPointsMade), "##0", 4);
      // Listed by attempts, so a kicker who made none of his tries still appears, with 0.
      xpm.listed = Positive(fig(&Stats::ExtraPointAttempts));
      return {Count("FG Attempts", fig(&Stats::FieldGoalAttempts), "#0", 4),
              Count("FG Made", fig(&Stats::FieldGoalsMade), "#0", 4),
              Rate("FG %", fig(&Stats::FieldGoalsMade), fig(&Stats::FieldGoalAttempts), q_fg, 100, "##0.0", 6,
                   Positive(fig(&Stats::FieldGoalAttempts))),
              Count(
                  "FG Made 40+", [](const Stats& s) { return double(s.FieldGoalBands[1]); }, "#0", 4),
              Count(
                  "FG Made 50+", [](const Stats& s) { return double(s.FieldGoalBands[3]); }, "#0", 4),
              Count("FG Long", fig(&Stats::LongestFieldGoal), "#0", 4),
              Count("XP Attempts", fig(&Stats::ExtraPointAttempts), "##0", 4),
              xpm,
              Rate("XP %", fig(&Stats::ExtraPointsMade), fig(&Stats::ExtraPointAttempts), q_xp, 100, "##0.0",
                   6, Positive(fig(&Stats::ExtraPointAttempts)))};
    }
    case kPuntingLeaders: {
      const auto net = [](const Stats& s) {
        // 2500 yards on 60 punts with 400 returned and 5 in Reserved83 leave 2500 - 400 - 100 =
        // 2000 yards to divide by 60. No bonus is added to this key, so a player with few punts
        // can lead.
        return RatioTenth(s.PuntYards - s.PuntReturnYardsAllowed - 20.0 * s.Reserved83, s.Punts);
      };
      Board nb;
      nb.name = "Net Punting Avg";
      nb.key = [net](long e) { return net(S(e)); };
      nb.listed = Positive(fig(&Stats::Punts));
      // A negative net prints as 0.0, but the key keeps its sign, so such punters are still ranked
      // among themselves.
      nb.cells = [net](long e) { return F(std::max(net(S(e)), 0.0), "##0.0", 5); };
      return {Count("Punts", fig(&Stats::Punts), "##0", 4),
              Count("Punt Yards", fig(&Stats::PuntYards), "", 5),
              Count("Punts Inside 20", fig(&Stats::PuntsInside20), "##0", 4),
              Count("Touchbacks", fig(&Stats::Reserved83), "#0", 4),
              Count("Punt Long", fig(&Stats::LongestPunt), "##0", 4),
              Count("Punts Blocked", fig(&Stats::PuntsBlocked), "##0", 4),
              nb};
    }
    case kScoringLeaders:
      return {Count("Field Goals", fig(&Stats::FieldGoalsMade), "##0", 4, false),
              Count("Extra Points", fig(&Stats::ExtraPointsMade), "##0", 4, false),
              Count("Two-Point Conv", fig(&Stats::TwoPointConversions), "##0", 4, false)};
    default:
      return {};
  }
}

// Sorts the category's list in place by the board's key with the system's exchange (entries i
// and j <= i change places when i goes first; equal keys never do), then writes the lines of
// the entries the board lists, each with its place in the whole order.
std::vector<std::string> Run(int category, const Board& board, int rank_width,
                             std::string_view rank_mask = {}) {
  // This is a reference into the store: the new order remains after the call and is where the next
  // board of the category begins.
  std::vector<long>& list = Leaders().lists[category];
  // Keys are worked out once, before any exchange, and have to change places together with their
  // entries.
  std::vector<double> keys(list.size());
  for (std::size_t i = 0; i < list.size(); ++i) keys[i] = board.key(list[i]);
  // Keys 1, 3, 2 become 3, 1, 2 and then 3, 2, 1. Ties may end up in a different order than they
  // began: with 5a, 5b, 7 the 7 changes places with 5a, giving 7, 5b, 5a. A library sort would
  // therefore print tied players in another order.
  for (std::size_t i = 0; i < list.size(); ++i) {
    for (std::size_t j = 0; j <= i; ++j) {
      if (board.ascending ? keys[i] < keys[j] : keys[i] > keys[j]) {
        std::swap(keys[i], keys[j]);
        std::swap(list[i], list[j]);
      }
    }
  }
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const long e = list[i];
    if (!board.listed(e)) continue;
    // The rank is taken from the place in the whole list, so leaving out the second entry prints
    // ranks 1 and 3.
    const long rank = static_cast<long>(i + 1);
    const std::string r = rank_mask.empty() ? Plain(rank, static_cast<std::size_t>(rank_width))
                                            : F(rank, rank_mask, static_cast<std::size_t>(rank_width));
    lines.push_back(r + " " + Name(e) + board.cells(e));
  }
  return lines;
}

// Whether a loaded player joins category c.
bool Joins(int c, const Stats& s) {
  // Membership limits the secondary boards as well. A player with hurries but no sack can be
  // ranked on Hurries, while a receiver who was targeted but caught nothing is missing from
  // Targets. The long at the start of the sums makes the whole addition run in that type.
  switch (c) {
    case kScoringLeaders:
      return long{s.Safeties} + s.TwoPointConversions + s.FieldGoalsMade + s.ExtraPointsMade +
                 s.FumbleTouchdowns + s.PuntReturnTouchdowns + s.KickReturnTouchdowns +
                 s.InterceptionTouchdowns + s.ReceivingTouchdowns + s.RushTouchdowns >
             0;
    case kRushingLeaders:
      return s.RushAttempts > 0;
    case kReceivingLeaders:
      return s.Receptions > 0;
    case kPassingLeaders:
      return s.PassAttempts > 0;
    case kKickReturnLeaders:
      return s.KickReturns > 0;
    case kPuntReturnLeaders:
      return s.PuntReturns > 0;
    case kInterceptionLeaders:
      return s.Interceptions > 0;
    case kTackleLeaders:
      return s.Tackles > 0;
    case kSackLeaders:
      return long{s.Sacks} + s.Hurries > 0;
    case kFumbleLeaders:
      return long{s.Fumbles} + s.FumblesRecovered > 0;
    case kPuntingLeaders:
      return s.Punts > 0;
    case kKickingLeaders:
      return long{s.FieldGoalAttempts} + s.ExtraPointAttempts > 0;
    default:
      return false;
  }
}
// The order the categories' membership is tested in.
constexpr int kLoadOrder[kLeaderCategories] = {kScoringLeaders,      kRushingLeaders,    kReceivingLeaders,
                                               kPassingLeaders,      kKickReturnLeaders, kPuntReturnLeaders,
                                               kInterceptionLeaders, kTackleLeaders,     kSackLeaders,
                                               kFumbleLeaders,       kPuntingLeaders,    kKickingLeaders};

// Value widths of each category's primary line, for its column headings.
struct Heading {
  // Each pair is a heading and the width of the value printed below it, in print order.
  std::vector<std::pair<std::string_view, std::size_t>> columns;
};
// These widths repeat those in Primary's cells and have to change with them; the passing line, for
// one, is 52 characters after the name in both.
Heading HeadingOf(int c) {
  switch (c) {
    case kRushingLeaders:
      return {{{"Att", 4}, {"Yds", 5}, {"Avg", 5}, {"Lg", 3}, {"TD", 3}}};
    case kReceivingLeaders:
      return {{{"Rec", 4}, {"Yds", 5}, {"Avg", 5}, {"Lg", 3}, {"TD", 3}}};
    case kPassingLeaders:
      return {{{"Att", 6},
               {"Cmp", 4},
               {"Pct", 6},
               {"Yds", 6},
               {"Int", 4},
               {"Int%", 6},
               {"Lg", 4},
               {"TD", 4},
               {"TD%", 6},
               {"Rate", 6}}};
    case kKickReturnLeaders:
      return {{{"No", 4}, {"Yds", 5}, {"Avg", 5}, {"Lg", 4}, {"TD", 3}}};
    case kPuntReturnLeaders:
      return {{{"No", 4}, {"FC", 3}, {"Yds", 5}, {"Avg", 5}, {"Lg", 3}, {"TD", 3}}};
    case kInterceptionLeaders:
      return {{{"No", 3}, {"Yds", 5}, {"Avg", 6}, {"Lg", 4}, {"TD", 3}}};
    case kTackleLeaders:
      return {{{"Tk", 4}}};
    case kSackLeaders:
      return {{{"Sk", 3}}};
    case kFumbleLeaders:
      return {{{"Fu", 3}}};
    case kKickingLeaders:
      return {{{"FGA", 4}, {"FM", 3}, {"Pct", 6}, {"40", 3}, {"50", 3}, {"Lg", 3}, {"Pts", 4}}};
    case kPuntingLeaders:
      return {{{"No", 4}, {"Yds", 6}, {"TB", 3}, {"In", 3}, {"Lg", 3}, {"Bk", 3}, {"Avg", 5}}};
    case kScoringLeaders:
      return {{{"Pts", 6},
               {"FG", 6},
               {"XP", 6},
               {"2Pt", 6},
               {"Run", 6},
               {"Rec", 6},
               {"Int", 6},
               {"KR", 6},
               {"PR", 6},
               {"Fum", 6},
               {"Saf", 6}}};
    default:
      return {};
  }
}

// The columns of a category's primary board in the report.
struct Layout {
  int columns;
};
// Categories with long lines get one column, those with a single figure three, and the remaining
// ones two.
Layout LayoutOf(int c) {
  switch (c) {
    case kPassingLeaders:
    case kKickingLeaders:
    case kPuntingLeaders:
    case kScoringLeaders:
      return {1};
    case kTackleLeaders:
    case kSackLeaders:
    case kFumbleLeaders:
      return {3};
    default:
      return {2};
  }
}

// Has to give the width PrimaryBoard passes to Run. Punting has 4 in kCategories, which its
// secondary boards use, but 3 on the primary board; taking the table's value here would set its
// heading one place too far right.
int RankWidth(int c) {
  return c == kKickingLeaders || c == kPuntingLeaders ? 3 : kCategories[c].rank_width;
}

// Secondary groups of each category, in option order (0 starts with an empty line).
std::vector<int> GroupsOf(int c) {
  // Each number is how many boards stand side by side. It can be at most 3, the number of column
  // positions LeadersReport has, and the numbers of a category have to add up to its count of
  // secondary boards. Receiving has 3 + 3 + 3 + 3 + 1 = 13.
  switch (c) {
    case kRushingLeaders:
      return {3, 3, 3};
    case kReceivingLeaders:
      return {3, 3, 3, 3, 1};
    case kPassingLeaders:
      return {3, 3, 3, 3, 3};
    case kKickReturnLeaders:
      return {0, 3, 1};
    case kPuntReturnLeaders:
    case kInterceptionLeaders:
    case kTackleLeaders:
      return {3, 2};
    case kSackLeaders:
    case kFumbleLeaders:
      return {2};
    case kKickingLeaders:
      return {3, 3, 3};
    case kPuntingLeaders:
      return {3, 3, 1};
    case kScoringLeaders:
      return {3};
    default:
      return {};
  }
}

}  // namespace

LeaderStore& Leaders() {
  // The store is made on the first call and shared by all callers for the rest of the run.
  static LeaderStore store;
  return store;
}

void ClearLeaders() {
  LeaderStore& store = Leaders();
  // Entry 0 stays empty.
  store.bios.assign(1, PlayerBioRecord{});
  // With a blank entry 0 in all three vectors, the next entry pushed gets the index count + 1,
  // which is how LoadLeaders numbers players.
  store.stats.assign(1, PlayerStatsRecord{});
  store.names.assign(1, std::string());
  for (auto& list : store.lists) list.clear();
  store.count = 0;
}

void IncludeLeaderDivisions(long choice) {
  // Divisions are only marked here, never cleared, so marks already set stay and add to the
  // choice.
  auto& included = State().rep.DivisionIncluded;
  // 0 marks all 18 divisions, 1 and 2 mark a fixed group of four, and 3 to 20 mark a single
  // division: choice 5 marks division 3. Any other value marks nothing.
  if (choice == 0) {
    for (long d = 1; d <= 18; ++d) included[d] = 1;
  } else if (choice == 1) {
    for (long d : {1, 2, 3, 7}) included[d] = 1;
  } else if (choice == 2) {
    for (long d : {4, 5, 6, 8}) included[d] = 1;
  } else if (choice >= 3 && choice <= 20) {
    included[choice - 2] = 1;
  }
}

void LoadLeaders() {
  auto& st = State();
  const PrefsRecord& prefs = st.settings.PrefsRec;
  IncludeLeaderDivisions(prefs.LeadersConferenceChoice);
  // The stored choice counts from 0 and StatSet from 1, so choice 0 means the real statistics.
  st.sel.StatSet = prefs.LeadersStatSetChoice + 1;
  const bool real = st.sel.StatSet == 1;
  // Team marks are rebuilt from nothing on each load and then set from the divisions.
  for (long t = 0; t <= 192; ++t) st.rep.TeamIncluded[t] = 0;
  for (long t = 1; t <= 192; ++t)
    if (st.rep.DivisionIncluded[DivisionOfTeam(t)] == 1) st.rep.TeamIncluded[t] = 1;
  ClearLeaders();
  LeaderStore& store = Leaders();
  std::fill(std::begin(store.team_games), std::end(store.team_games), 0L);
  // The player files are chosen by this copy, so the selection stays as it stands here for the
  // rest of the load.
  long included_saved[193];
  for (long t = 0; t <= 192; ++t) included_saved[t] = st.rep.TeamIncluded[t];

  RecordFile teams(LeagueFile(kTeamsFile), kTeamRecordLength, false);
  auto& large = st.large;
  // Games and abbreviations are gathered for each named team, before the player loop that needs
  // both.
  for (long t = 1; t <= 192; ++t) {
    if (Trim(st.tables.TeamNames[t]).empty()) continue;
    // If the team file cannot be opened a blank record is used, and loading goes on.
    const TeamRecord rec = teams.ok() ? teams.Read<TeamRecord>(t) : TeamRecord{};
    // Slot 1 is reused for each team and holds the last named one afterwards, so a caller that
    // needs its own team there has to load it again.
    st.slots.TeamRec[1] = rec;
    large.EntryTeamAbbrevs[t] = rec.Abbreviation.str();
    // For real statistics the games come from the season's year: 16 from 1976, 14 from 1960 to
    // 1975 and 12 before that. Otherwise they are the wins, losses and ties played so far, so the
    // qualifying thresholds grow as the season goes on.
    if (real)
      store.team_games[t] = rec.BaseYear > 1975 ? 16 : rec.BaseYear >= 1960 ? 14 : 12;
    else
      store.team_games[t] = long{rec.Wins} + rec.Losses + rec.Ties;
  }
  for (long t = 1; t <= 192; ++t) {
    if (Trim(st.tables.TeamNames[t]).empty() || included_saved[t] != 1) continue;
    RecordFile file(LeagueFile(PlayerFileName(t)), kPlayerRecordLength, false);
    // A team whose player file does not open is passed over and the remaining teams still load.
    if (!file.ok()) continue;
    const long players = PlayersInPlayerFile(file.ByteLength(), true);
    const std::string abbreviation = large.EntryTeamAbbrevs[t].str();
    for (long k = 1; k <= players; ++k) {
      // The number is only proposed here; count moves on after the test on TeamByte, so skipped
      // records leave no gaps.
      const long e = store.count + 1;
      // Each player takes seven records, the first being the bio, the second the real statistics
      // and the third the other set. Player 3 has his bio at record 15 and his statistics at 16 or
      // 17.
      PlayerBioRecord bio = file.Read<PlayerBioRecord>(7 * (k - 1) + 1);
      if (bio.TeamByte == 0 || bio.TeamByte == 255) continue;
      PlayerStatsRecord stats = file.Read<PlayerStatsRecord>(7 * (k - 1) + (real ? 2 : 3));
      store.count = e;
      if (stats.Safeties > 5 || stats.RushAttempts > 999 || stats.TwoPointConversions > 15) {
        // Totals no season produces: kept, but on no board.
        store.bios.push_back(bio);
        // All three vectors have to grow here too; leaving one out would shift each later entry
        // away from its number.
        store.stats.push_back(stats);
        store.names.emplace_back();
        continue;
      }
      // The byte from the file is replaced by the number of the team whose file is being read,
      // which TeamGames uses as its index.
      bio.TeamByte = static_cast<Byte>(t);
      // A player with no games recorded is given his team's games, so his per-game averages divide
      // by those.
      if (stats.GamesPlayed == 0) stats.GamesPlayed = ClampByte(store.team_games[t]);
      store.bios.push_back(bio);
      store.stats.push_back(stats);
      // The abbreviation follows the padded short name, so it starts at the same place on each
      // line.
      store.names.push_back(bio.ShortName.padded() + " " + abbreviation);
      // One entry can join several lists: a runner with a touchdown goes into both scoring and
      // rushing.
      for (int c : kLoadOrder)
        if (Joins(c, stats)) store.lists[c].push_back(e);
    }
  }
}

double LeaderPassRating(long entry) {
  const Stats& s = S(entry);
  const double a = s.PassAttempts;
  // Without attempts the divisions below have no meaning, so the rating is 0.
  if (a == 0) return 0;
  const auto part = [](double x) { return std::clamp(x, 0.0, 2.375); };
  // Take 180 of 300 for 2100 yards, 15 touchdowns and 9 interceptions: the parts are 1.5, 1.0,
  // 1.625 and 1.0, together 5.125. Each part is held between 0 and 2.375, so no single strength
  // can make up for everything else.
  const double sum = part((100 * s.PassCompletions / a - 30) * 2.375 / 47.5) +
                     part(100 * s.PassingTouchdowns / a * 0.2) +
                     part(std::max(9.5 - 100 * s.InterceptionsThrown / a, 0.0) * 2.375 / 9.5) +
                     part((s.PassingYards / a - 3) * 2.375 / 9.5);
  // Rounds to one decimal: 5.125 gives 85.4167, then 854.167 + 0.5 cut to 854, and so 85.4. Four
  // full parts, 9.5 in all, give 158.3.
  const double rating = static_cast<double>(Int(100 * sum / 6 * 10 + 0.5)) / 10;
  return std::max(rating, 0.0);
}

std::string_view LeaderCategoryTitle(int category) {
  // The range test protects the table lookup; a category outside it gets an empty title.
  return category >= 1 && category <= kLeaderCategories ? kCategories[category].title : "";
}

std::string_view LeaderCategoryKey(int category) {
  return category >= 1 && category <= kLeaderCategories ? kCategories[category].key : "";
}

std::string LeaderColumnHeading(int category) {
  const Heading h = HeadingOf(category);
  std::string out;
  // Each heading is set to the right in its value's width, so it ends above the last digit.
  for (const auto& [text, width] : h.columns) out += PadLeft(text, width);
  return out;
}

std::vector<std::string> LeaderOptionNames(int category) {
  std::vector<std::string> names;
  // The boards are made only for their names; nothing is sorted, so the order of the list stays as
  // it was.
  for (const Board& b : Secondary(category)) names.emplace_back(b.name);
  return names;
}

std::vector<std::string> PrimaryBoard(int category) {
  if (category < 1 || category > kLeaderCategories) return {};
  // A negative long gain counts as none.
  for (long e : Leaders().lists[category]) {
    // The change is made in the store itself, so the Rush Long and Rec Long boards see it too when
    // they run after this one.
    auto& s = Leaders().stats[static_cast<std::size_t>(e)];
    if (category == kRushingLeaders && s.LongestRun < 0) s.LongestRun = 0;
    if (category == kReceivingLeaders && s.LongestReception < 0) s.LongestReception = 0;
  }
  // These two categories print their rank through a mask in three places, which RankWidth repeats
  // for the headings.
  const bool ranked_by_mask = category == kKickingLeaders || category == kPuntingLeaders;
  return Run(category, Primary(category), ranked_by_mask ? 3 : kCategories[category].rank_width,
             ranked_by_mask ? "##" : "");
}

// Options count from 1, and an unknown category or option gives no lines. The cut for the
// recoveries board keeps the first 999 in the order the last board left, and the dropped entries
// stay out of the category until the leaders are loaded again.
std::vector<std::string> SecondaryBoard(int category, int option) {
  if (category < 1 || category > kLeaderCategories) return {};
  const std::vector<Board> boards = Secondary(category);
  if (option < 1 || option > static_cast<int>(boards.size())) return {};
  // The recoveries board keeps the fumble category to its first 999 entries.
  if (category == kFumbleLeaders && option == 1 && Leaders().lists[category].size() > 999)
    Leaders().lists[category].resize(999);
  return Run(category, boards[static_cast<std::size_t>(option - 1)], kCategories[category].rank_width);
}

std::vector<std::string> LeadersReport(const LeaderReportChoice& choice, std::vector<int>* skipped) {
  auto& st = State();
  ReportText out;
  for (int c = 1; c <= kLeaderCategories; ++c) {
    if (!choice.on[c]) continue;
    const std::vector<std::string> primary = PrimaryBoard(c);
    long n = choice.primary_lines[c];
    long length = choice.board_length[c];
    // Asking for no primary lines drops the category altogether, its secondary boards included,
    // and the caller is told through skipped if it passed a list.
    if (n < 1) {
      if (skipped) skipped->push_back(c);
      continue;
    }
    const long members = static_cast<long>(Leaders().lists[c].size());
    // Limited to the members of the category, which may be more than the lines the primary board
    // printed.
    n = std::min(n, members);
    length = std::min(length, members);
    out.Line(std::string(kLeadersTitle) + st.settings.LeagueName + " " + std::string(kCategories[c].key));
    out.Line();
    const Layout layout = LayoutOf(c);
    // The headings stand over the values: after the rank and the name of each column.
    const std::string heading = LeaderColumnHeading(c);
    // One space and the 14 characters of the name follow the rank, which makes the 15.
    const std::size_t name_part = static_cast<std::size_t>(RankWidth(c) + 15);
    const std::string gap(layout.columns == 3 ? 4 : 2, ' ');
    std::string head_line = std::string(name_part, ' ') + heading;
    for (int col = 2; col <= layout.columns; ++col) head_line += gap + std::string(name_part, ' ') + heading;
    out.Line(head_line);
    // Places count from 1. A place beyond the printed lines gives empty text, needed because the
    // board's filter may leave fewer lines than members.
    const auto line = [&](long i) {
      return i >= 1 && i <= static_cast<long>(primary.size()) ? primary[static_cast<std::size_t>(i - 1)]
                                                              : std::string();
    };
    // Rounded up so that the last column may be short. Ten entries in three columns take (10 + 2)
    // / 3 = 4 rows.
    const long rows = (n + layout.columns - 1) / layout.columns;
    for (long r = 1; r <= rows; ++r) {
      std::string text = line(r);
      for (long col = 1; col < layout.columns; ++col) {
        // Places run down the columns: with four rows, row 1 shows 1, 5 and 9, and row 3 shows 3
        // and 7, because 11 lies beyond the ten asked for.
        const long i = r + col * rows;
        if (i <= n) text += gap + line(i);
      }
      out.Line(text);
    }
    out.Line();
    // Without secondary lines the category ends here, and the three closing blank lines are left
    // out as well.
    if (length < 1) continue;

    const std::vector<std::string> names = LeaderOptionNames(c);
    std::vector<std::vector<std::string>> boards;
    for (int option = 1; option <= static_cast<int>(names.size()); ++option) {
      std::vector<std::string> board = SecondaryBoard(c, option);
      // Brings each board to exactly the length asked for, cutting long ones and filling short
      // ones with empty lines, so the loop over rows below can index any of them.
      board.resize(static_cast<std::size_t>(length));
      boards.push_back(std::move(board));
    }
    const long second_column = c == kFumbleLeaders ? 25 : 26;
    std::size_t next = 0;
    bool first_group = true;
    // next is the index of the group's first board. The groups use up the boards in option order,
    // so their sum may not exceed the number of boards.
    for (int group : GroupsOf(c)) {
      // An empty group prints a blank line and uses no board.
      if (group == 0) {
        out.Line();
        continue;
      }
      if (!first_group) out.Line();
      first_group = false;
      // Titles stand five columns to the right of where the lines start, six in the second column
      // of the fumble boards.
      const long title_columns[3] = {6, 31, 56};
      const long line_columns[3] = {1, second_column, 51};
      for (int g = 0; g < group; ++g)
        out.Tab(title_columns[g]).Print(names[next + static_cast<std::size_t>(g)]);
      out.EndLine();
      for (long r = 0; r < length; ++r) {
        for (int g = 0; g < group; ++g)
          out.Tab(line_columns[g])
              .Print(boards[next + static_cast<std::size_t>(g)][static_cast<std::size_t>(r)]);
        out.EndLine();
      }
      next += static_cast<std::size_t>(group);
    }
    out.Line().Line().Line();
  }
  return out.TakeLines();
}

}  // namespace zentor
