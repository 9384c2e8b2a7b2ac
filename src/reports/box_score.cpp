/*
 * Gathers a game's statistics from the shared league state and prints them as a text box score,
 * with a separate play log. The output is collected line by line: text is appended to an open
 * line, and tabs and line ends decide where it breaks. The game notes come first, then either
 * expanded team statistics or compact player lines. The summing step works on the slot, team and
 * statistics set selected in the state (3 is the game, 2 the season) and leaves its lists and
 * totals in the play record, so callers set the selection before it and copy what they need before
 * summing another team.
 */
#include "reports/box_score.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <cstdlib>

#include "engine/record_book.h"
#include "model/arith.h"
#include "model/league_state.h"
#include "model/passer_rating.h"
#include "reports/expanded_team_stats.h"

namespace zentor {

// --- ReportText ---

ReportText& ReportText::Print(std::string_view text) {
  current_.append(text);
  // Even an empty text opens the line, so Lines or TakeLines will later close it as a line of its
  // own.
  open_ = true;
  return *this;
}

ReportText& ReportText::Tab(long column) {
  if (column < 1) column = 1;
  const auto target = static_cast<std::size_t>(column - 1);
  // Text already past the column ends its line, and the column is reached on a new one, so the
  // subtraction below cannot go negative: 30 characters and Tab(25) leave 24 blanks on the next
  // line. Text ending right before the column gets no gap.
  if (current_.size() > target) EndLine();
  current_.append(target - current_.size(), ' ');
  open_ = true;
  return *this;
}

// Adds a line even when nothing was printed, which is how blank lines arise.
ReportText& ReportText::EndLine() {
  lines_.push_back(std::move(current_));
  // The string was moved from, and clearing it gives it a known empty state for the next line.
  current_.clear();
  open_ = false;
  return *this;
}

ReportText& ReportText::Right(std::string_view text, std::size_t width) {
  return Print(PadLeft(text, width));
}

const std::vector<std::string>& ReportText::Lines() {
  if (open_) EndLine();
  return lines_;
}

// Hands the lines over and leaves the report empty and ready for new text.
std::vector<std::string> ReportText::TakeLines() {
  if (open_) EndLine();
  std::vector<std::string> out = std::move(lines_);
  lines_.clear();
  return out;
}

namespace {

using BoxList = PlayState::BoxList;
using BoxTotals = PlayState::BoxTotals;

// Fixed words of the box score.
constexpr std::string_view kPlayoffFinalLabel = "CHAMPIONSHIP GAME  ";
constexpr std::string_view kPlayoffLabel = "PLAYOFF GAME  ";
constexpr std::string_view kTemperatureLabel = "   Temp:";
constexpr std::string_view kWindLabel = "Wind: ";
constexpr std::string_view kInternetNote = "(Internet Game) ";
constexpr std::string_view kPlayerOfGameLabel = "Player of the Game: ";
constexpr std::string_view kScenarioNote = "Scenario Game";
constexpr std::string_view kRecordOpening = " (";
constexpr std::string_view kNoInjuries = "None";
constexpr std::string_view kInterceptionsWord = " int";
constexpr std::string_view kTouchdownsWord = " td";

std::string T(long x) {
  return NumText(x);
}

bool OfTeam(long player, long slot, long team) {
  // Team 0 matches nobody, so places with a zero team byte are not taken as players.
  return team != 0 && State().slots.PlayerBio(player, slot).TeamByte == team;
}

// The players of a slot's team in roster order, each with his statistics set: found once for
// the fourteen lists of a box score.
struct TeamLines {
  long count = 0;
  std::array<long, 75> players{};
  // These point into the state's own records, so they hold only until those slots are loaded anew.
  std::array<const PlayerStatsRecord*, 75> stats{};
};

TeamLines LinesOfTeam(long slot, long team, long set) {
  auto& st = State();
  TeamLines lines;
  // Covers every roster place the arrays can hold, not just RosterSize, and closes the gaps left
  // by other teams as it copies.
  for (long p = 1; p <= 75; ++p) {
    if (!OfTeam(p, slot, team)) continue;
    lines.players[static_cast<std::size_t>(lines.count)] = p;
    lines.stats[static_cast<std::size_t>(lines.count)] = &st.slots.PlayerStats(p, slot, set);
    ++lines.count;
  }
  return lines;
}

// Keeps the players whose statistic lies in 1..limit, then orders them by the key, largest
// first, by the system's exchange over every pair of places.
template <class Statistic, class Key>
void FillList(BoxList& list, const TeamLines& lines, long limit, Statistic statistic, Key key) {
  list = BoxList{};
  // Keys sit at the same numbers as list.Players, from 1, and must be swapped along with them.
  Vb<double, 0, 75> keys;
  for (std::size_t i = 0; i < static_cast<std::size_t>(lines.count); ++i) {
    const PlayerStatsRecord& s = *lines.stats[i];
    const long value = statistic(s);
    if (value < 1 || value > limit) continue;
    ++list.Count;
    list.Players[list.Count] = lines.players[i];
    keys[list.Count] = key(s);
  }
  // Each i meets every j, earlier ones included: keys 3, 5, 4 become 5, 3, 4 and then 5, 4, 3.
  // Ties can change places, since 5, 5, 3 ends with the second 5 ahead of the first, so a library
  // sort could print equal players in another order.
  for (long i = 1; i <= list.Count; ++i) {
    for (long j = 1; j <= list.Count; ++j) {
      if (keys[j] < keys[i]) {
        std::swap(keys[i], keys[j]);
        std::swap(list.Players[i], list.Players[j]);
      }
    }
  }
}

// The four lists the compact player lines read.
void FillLineLists(BoxList& rushers, BoxList& receivers, BoxList& passers, BoxList& interceptors,
                   const TeamLines& lines, bool game) {
  using S = const PlayerStatsRecord&;
  // The limit applies to the count and not to the sorting key: a rusher is kept by his attempts
  // and ranked by his yards. A game has tighter limits than the other sets.
  FillList(
      rushers, lines, game ? 99 : 999, [](S s) { return long{s.RushAttempts}; },
      [](S s) { return static_cast<double>(s.RushYards); });
  FillList(
      receivers, lines, game ? 50 : 255, [](S s) { return long{s.Receptions}; },
      [](S s) { return static_cast<double>(s.Receptions); });
  // Passers are ranked by rating, so one with few attempts can stand first.
  FillList(
      passers, lines, game ? 99 : 2000, [](S s) { return long{s.PassAttempts}; },
      [](S s) { return PasserRatingOf(s); });
  FillList(
      interceptors, lines, game ? 15 : 99, [](S s) { return long{s.Interceptions}; },
      [](S s) { return static_cast<double>(s.Interceptions); });
}

double Ratio(double a, double b) {
  return b == 0 ? 0 : a / b;
}

// A long figure beyond the field's length, or a game line no game produces, is left out of
// the team sums.
bool LeftOutOfSums(const PlayerStatsRecord& s, long set) {
  // This affects the sums alone; a player rejected here can still stand in the lists. A longest
  // run of exactly 99 is accepted.
  if (s.LongestRun > 99 || s.LongestPass > 99 || s.LongestReception > 99 || s.LongestPunt > 99) return true;
  if (s.LongestPuntReturn > 109 || s.LongestKickReturn > 109) return true;
  // The limits below fit a single game, so the other sets stop here.
  if (set != 3) return false;
  return s.FairCatches > 10 || s.Fumbles > 10 || s.FumblesRecovered > 10 || s.ForcedFumbles > 20 ||
         s.Sacks > 10 || s.Tackles > 50 || s.Punts > 20 || s.Interceptions > 20;
}

void AddPlayer(BoxTotals& t, const PlayerStatsRecord& s) {
  t.RushTouchdowns += s.RushTouchdowns;
  // The longest figures take the best of the team and are not added up.
  t.LongestRun = std::max<Long>(t.LongestRun, s.LongestRun);
  t.Runs10Plus += s.Runs10Plus;
  t.RushFirstDowns += s.RushFirstDowns;
  t.Receptions += s.Receptions;
  t.ReceivingYards += s.ReceivingYards;
  t.ReceivingTouchdowns += s.ReceivingTouchdowns;
  t.LongestReception = std::max<Long>(t.LongestReception, s.LongestReception);
  t.Receptions25Plus += s.Receptions25Plus;
  t.ReceivingFirstDowns += s.ReceivingFirstDowns;
  t.Drops += s.Drops;
  t.PassingTouchdowns += s.PassingTouchdowns;
  t.LongestPass = std::max<Long>(t.LongestPass, s.LongestPass);
  t.Completions25Plus += s.Completions25Plus;
  t.OutOfPositionThrows += s.OutOfPositionThrows;
  t.LongestKickReturn = std::max<Long>(t.LongestKickReturn, s.LongestKickReturn);
  t.KickReturnTouchdowns += s.KickReturnTouchdowns;
  t.LongestPuntReturn = std::max<Long>(t.LongestPuntReturn, s.LongestPuntReturn);
  t.PuntReturnTouchdowns += s.PuntReturnTouchdowns;
  t.FairCatches += s.FairCatches;
  t.Tackles += s.Tackles;
  t.Sacks += s.Sacks;
  t.PassesDefensed += s.PassesDefensed;
  t.Hurries += s.Hurries;
  t.TacklesForLoss += s.TacklesForLoss;
  t.ForcedFumbles += s.ForcedFumbles;
  t.Interceptions += s.Interceptions;
  t.InterceptionReturnYardsTotal += s.InterceptionReturnYardsTotal;
  t.LongestInterceptionReturn = std::max<Long>(t.LongestInterceptionReturn, s.LongestInterceptionReturn);
  t.InterceptionTouchdowns += s.InterceptionTouchdowns;
  t.Fumbles += s.Fumbles;
  t.FumblesRecovered += s.FumblesRecovered;
  t.FumbleTouchdowns += s.FumbleTouchdowns;
}

// The counts the game or the season keep for the team as a whole.
void AddPlayerCounts(BoxTotals& t, const PlayerStatsRecord& s) {
  // Called for set 1 alone. For sets 2 and 3 the same fields are taken from figures kept for the
  // team, which would overwrite anything added here.
  t.RushAttempts += s.RushAttempts;
  t.RushYards += s.RushYards;
  t.PassAttempts += s.PassAttempts;
  t.PassCompletions += s.PassCompletions;
  t.PassingYards += s.PassingYards;
  t.InterceptionsThrown += s.InterceptionsThrown;
  t.TimesSacked += s.TimesSacked;
  t.KickReturns += s.KickReturns;
  t.KickReturnYardsTotal += s.KickReturnYardsTotal;
  t.PuntReturns += s.PuntReturns;
  t.PuntReturnYardsTotal += s.PuntReturnYardsTotal;
}

// Fills the eleven fields that AddPlayerCounts would sum, by assignment, so players left out of
// the sums do not affect them.
void TakeSeasonCounts(BoxTotals& t, const TeamRecord& team) {
  namespace k = season_total;
  const auto& v = team.SeasonTotals;
  t.RushAttempts = v[k::kOwnRushAttempts];
  t.RushYards = v[k::kOwnRushYards];
  t.PassAttempts = v[k::kOwnPassAttempts];
  t.PassCompletions = v[k::kOwnPassCompletions];
  t.PassingYards = v[k::kOwnPassYards];
  t.InterceptionsThrown = v[k::kOwnInterceptionsThrown];
  t.TimesSacked = v[k::kOwnTimesSacked];
  t.KickReturns = v[k::kOwnKickoffReturns];
  t.KickReturnYardsTotal = v[k::kOwnKickoffReturnYards];
  t.PuntReturns = v[k::kOwnPuntReturns];
  t.PuntReturnYardsTotal = v[k::kOwnPuntReturnYards];
}

// Sets the same eleven fields from the game's own counters. The side is the slot number, and the
// comparison table prints 1 as visitor and 2 as home.
void TakeGameCounts(BoxTotals& t, long side) {
  const auto& g = State().game;
  t.RushAttempts = g.TeamRushAttempts[side];
  t.RushYards = g.TeamRushYards[side];
  t.PassAttempts = g.TeamPassAttempts[side];
  t.PassCompletions = g.TeamPassCompletions[side];
  t.PassingYards = g.TeamPassYards[side];
  t.InterceptionsThrown = g.TeamInterceptionsThrown[side];
  t.TimesSacked = g.TeamTimesSacked[side];
  t.KickReturns = g.TeamKickReturns[side];
  t.KickReturnYardsTotal = g.TeamKickReturnYards[side];
  t.PuntReturns = g.TeamPuntReturns[side];
  t.PuntReturnYardsTotal = g.TeamPuntReturnYards[side];
}

// Whole numbers joined by '-', as the team comparison gives a figure, held without a text of
// its own.
class Figure {
 public:
  Figure(std::initializer_list<long> numbers) {
    for (const long n : numbers) {
      // A hyphen goes in front of each number but the first, so a negative number after it shows
      // two in a row.
      if (size_ != 0) text_[size_++] = '-';
      // to_chars writes no terminator, so size_ moves to where it stopped and marks the end of the
      // text.
      size_ = static_cast<std::size_t>(std::to_chars(text_ + size_, text_ + sizeof text_, n).ptr - text_);
    }
  }
  // The view points into this object, so a temporary Figure serves only within the expression that
  // creates it, as in Print(Figure{a, b}).
  operator std::string_view() const { return {text_, size_}; }

 private:
  // Room for three numbers: a 64-bit value takes at most 20 characters with its sign, plus a
  // hyphen. A fourth number needs a larger array.
  char text_[3 * 21];
  std::size_t size_ = 0;
};

// Drops the blanks and zero bytes that pad the end of a text; leading blanks stay.
std::string Trimmed(std::string_view s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.remove_suffix(1);
  return std::string(s);
}

// Clock text m:ss of whole seconds.
std::string ClockText(long seconds) {
  // A negative time prints as 0:00. Minutes are not carried into hours, so 125 gives 2:05 and 3725
  // gives 62:05.
  if (seconds < 0) seconds = 0;
  const long s = seconds % 60;
  return T(seconds / 60) + ":" + (s < 10 ? "0" : "") + T(s);
}

// One category of the compact player lines for one slot, written straight into the report:
// the abbreviation, then the entries, each followed by two blanks. A list breaks either before
// an entry (new line and four blanks) or after one (new line at once, four blanks before the
// next), so a list that ends on a break after its last entry leaves an empty line.
class EntryLine {
 public:
  EntryLine(ReportText& out, long slot, std::initializer_list<std::size_t> breaks_before,
            std::initializer_list<std::size_t> breaks_after = {})
      : out_(out), slot_(slot), before_(Bits(breaks_before)), after_(Bits(breaks_after)) {
    out_.Print(State().slots.TeamRec[slot].Abbreviation.str()).Print(" ");
  }

  // Starts the next entry with the player's name and a blank; the caller prints its figures,
  // then calls End.
  ReportText& Begin(long player) {
    // Entries count from 1, matching the numbers in the break lists.
    ++number_;
    if (Listed(before_)) {
      out_.EndLine();
      broken_ = true;
    }
    // Indents after either kind of break. For a break after an entry the flag was set by the
    // previous End, which could not know whether another entry would follow.
    if (broken_) out_.Print("    ");
    broken_ = false;
    return out_.Print(State().slots.PlayerBio(player, slot_).ShortName.str()).Print(" ");
  }
  void End() {
    out_.Print("  ");
    if (Listed(after_)) {
      out_.EndLine();
      broken_ = true;
    }
  }
  // Ends the category's last line.
  void Close() { out_.EndLine(); }

 private:
  // Entry numbers as bits: the lists hold only a few, all below 64.
  static std::uint64_t Bits(std::initializer_list<std::size_t> numbers) {
    std::uint64_t bits = 0;
    for (const std::size_t n : numbers) bits |= std::uint64_t{1} << n;
    return bits;
  }
  // The size test comes first because shifting by 64 or more is undefined; entries that far down
  // simply cause no break.
  bool Listed(std::uint64_t numbers) const { return number_ < 64 && (numbers >> number_ & 1) != 0; }

  ReportText& out_;
  long slot_;
  std::uint64_t before_, after_;
  std::size_t number_ = 0;
  bool broken_ = false;
};

// A whole number as NumText writes it, printed without a text of its own.
ReportText& PrintNumber(ReportText& out, long x) {
  return out.Print(Figure{x});
}

// "a-b", as most entries give their figures.
ReportText& PrintPair(ReportText& out, long a, long b) {
  return out.Print(Figure{a, b});
}

}  // namespace

// Fills the box lists and the totals for the selected slot, team and statistics set. Everything is
// rebuilt, so the figures of the team summed before are gone unless the caller copied them.
void SumTeamGameStats() {
  auto& st = State();
  auto& p = st.play;
  const long slot = st.sel.TeamSlot;
  const long team = st.sel.TeamNumber;
  const long set = st.sel.StatSet;
  const bool game = set == 3;
  using S = const PlayerStatsRecord&;
  const TeamLines lines = LinesOfTeam(slot, team, set);

  FillLineLists(p.BoxRushers, p.BoxReceivers, p.BoxPassers, p.BoxInterceptors, lines, game);
  // Returners are ranked by average and not by total: 2 returns for 60 yards come before 5 for
  // 100.
  FillList(
      p.BoxKickReturners, lines, game ? 30 : 255, [](S s) { return long{s.KickReturns}; },
      [](S s) { return Ratio(s.KickReturnYardsTotal, s.KickReturns); });
  FillList(
      p.BoxPuntReturners, lines, game ? 20 : 255, [](S s) { return long{s.PuntReturns}; },
      [](S s) { return Ratio(s.PuntReturnYardsTotal, s.PuntReturns); });
  // A sack, a defended pass or a hurry is enough to be listed, but tackles alone decide the order.
  // The cap equals the limit of 255 used outside games, so a larger sum is kept instead of being
  // dropped.
  FillList(
      p.BoxTacklers, lines, game ? 50 : 255,
      [](S s) { return std::min<long>(255, long{s.Tackles} + s.Sacks + s.PassesDefensed + s.Hurries); },
      [](S s) { return static_cast<double>(s.Tackles); });
  FillList(
      p.BoxFumblers, lines, game ? 15 : 99, [](S s) { return long{s.Fumbles}; },
      [](S s) { return static_cast<double>(s.Fumbles); });
  FillList(
      p.BoxSackers, lines, game ? 30 : 255, [](S s) { return long{s.Sacks}; },
      [](S s) { return static_cast<double>(s.Sacks); });
  FillList(
      p.BoxHurriers, lines, game ? 30 : 255, [](S s) { return long{s.Hurries}; },
      [](S s) { return static_cast<double>(s.Hurries); });
  FillList(
      p.BoxStuffers, lines, game ? 30 : 255, [](S s) { return long{s.TacklesForLoss}; },
      [](S s) { return static_cast<double>(s.TacklesForLoss); });
  FillList(
      p.BoxDeflectors, lines, game ? 30 : 255, [](S s) { return long{s.PassesDefensed}; },
      [](S s) { return static_cast<double>(s.PassesDefensed); });
  // BoxCoverage is filled from forced fumbles.
  FillList(
      p.BoxCoverage, lines, game ? 30 : 255, [](S s) { return long{s.ForcedFumbles}; },
      [](S s) { return static_cast<double>(s.ForcedFumbles); });
  FillList(
      p.BoxFumbleRecoverers, lines, game ? 30 : 255, [](S s) { return long{s.FumblesRecovered}; },
      [](S s) { return static_cast<double>(s.FumblesRecovered); });

  BoxTotals& t = p.BoxTeamTotals;
  // AddPlayer only adds or raises values, so the totals must start from zero for each team.
  t = BoxTotals{};
  for (std::size_t i = 0; i < static_cast<std::size_t>(lines.count); ++i) {
    const PlayerStatsRecord& s = *lines.stats[i];
    if (LeftOutOfSums(s, set)) continue;
    AddPlayer(t, s);
    if (set == 1) AddPlayerCounts(t, s);
  }
  if (set == 2) TakeSeasonCounts(t, st.slots.TeamRec[slot]);
  if (set == 3) TakeGameCounts(t, slot);
}

void DiskPrintGameNotes(ReportText& out) {
  auto& st = State();
  auto& g = st.game;
  auto& p = st.play;
  // Stays at 3 on return, so whatever prints next finds the game's statistics selected.
  st.sel.StatSet = 3;

  // Heading: the occasion, the date and the stadium, the weather and the player of the game.
  if (st.tables.PlayoffGame == "Y") out.Print(p.PlayoffGameNumber == 15 ? kPlayoffFinalLabel : kPlayoffLabel);
  out.Print(TodayDateText()).Print("   ").Print(st.tables.GamePark.ParkName.str());
  out.Print(kTemperatureLabel).Print(Str(long{p.GameTemperature})).Print(" ");
  out.Print(kWindLabel).Print(p.WindSetting).Print(" ");
  if (p.WeatherSetting != "None") out.Print(p.WeatherSetting).Print(" ");
  if (st.net.NetRemoteSide != 0) out.Print(kInternetNote);
  out.Print("   ").Print(kPlayerOfGameLabel).Print(p.PlayerOfGameName).EndLine();

  if (g.ScenarioGame == "Y") out.Line().Line(kScenarioNote).Line();
  out.Line();

  // Line score.
  long periods = std::max<long>(1, g.Quarter - 1);
  const double possession =
      st.slots.TeamMiscRec[1].TimeOfPossession[3] + st.slots.TeamMiscRec[2].TimeOfPossession[3];
  // The possession of both sides adds up to the time played, and more than 3600 seconds is more
  // than four quarters of 15 minutes, so a fifth period is shown.
  if (possession > 3600) periods = 5;
  // A fifth or later period in which neither side scored gets no column: with Quarter at 6 the
  // count is 5, and a scoreless fifth brings it back to 4.
  if (periods >= 5 && g.PeriodPoints(periods, 1) == 0 && g.PeriodPoints(periods, 2) == 0) --periods;
  for (long slot = 1; slot <= 2; ++slot) {
    const TeamRecord& team = st.slots.TeamRec[slot];
    // Cutting the padded name at 22 characters gives both cities the same width.
    out.Print(T(team.BaseYear)).Print(" ").Print(team.City.padded().substr(0, 22));
    if (g.GameKind == "L") {
      out.Print(kRecordOpening).Print(T(team.Wins)).Print("-").Print(T(team.Losses));
      if (team.Ties > 0) out.Print("-").Print(T(team.Ties));
      out.Print(")");
    }
    // Each period takes four columns: the first ends in column 39 and the fourth in 51, ahead of
    // the total, which ends in 61.
    for (long k = 1; k <= periods; ++k) out.Tab(32 + 4 * k).Right(T(g.PeriodPoints(k, slot)), 4);
    out.Tab(58).Right(T(g.Score[slot]), 4).EndLine();
  }

  out.Line();
  for (long i = 1; i <= g.ScoringCount; ++i) out.Line(Trimmed(g.ScoringSummary[i]));
  out.Line();

  // Team comparison: each value ends in column 22 (visitor) and 33 (home).
  auto pair = [&](std::string_view label, std::string_view a, std::string_view b) {
    out.Print(label);
    // The start is worked back from the length: a five-character value such as 30-95 starts in
    // column 18 to end in 22. The views refer to texts that live for this call only, and Print
    // copies them in time.
    out.Tab(23 - static_cast<long>(a.size())).Print(a);
    out.Tab(34 - static_cast<long>(b.size())).Print(b).EndLine();
  };
  auto misc = [&](long side) -> const TeamMiscRecord& { return st.slots.TeamMiscRec[side]; };
  pair("", st.slots.TeamRec[1].Abbreviation.str(), st.slots.TeamRec[2].Abbreviation.str());
  auto both = [&](std::string_view label, auto value) { pair(label, value(1), value(2)); };
  both("First Downs", [&](long s) { return Figure{g.TeamFirstDowns[s]}; });
  both("Rushing", [&](long s) { return Figure{g.TeamRushAttempts[s], g.TeamRushYards[s]}; });
  // Attempts come before completions here, whereas the two down rows give conversions before
  // attempts.
  both("Passing", [&](long s) {
    return Figure{g.TeamPassAttempts[s], g.TeamPassCompletions[s], g.TeamPassYards[s]};
  });
  both("Sacked-Yds", [&](long s) { return Figure{g.TeamTimesSacked[s], g.TeamSackYardsLost[s]}; });
  both("Fumbles", [&](long s) { return Figure{g.TeamFumbles[s]}; });
  both("Penalties", [&](long s) { return Figure{g.TeamPenalties[s], g.TeamPenaltyYards[s]}; });
  both("Turnovers", [&](long s) { return Figure{g.TeamTurnovers[s]}; });
  // The row appears for both teams as soon as one of them has challenged.
  if (misc(1).ChallengesMade[3] > 0 || misc(2).ChallengesMade[3] > 0) {
    both("Challenges", [&](long s) { return Figure{misc(s).ChallengesMade[3], misc(s).ChallengesWon[3]}; });
  }
  both("Possession", [&](long s) { return ClockText(RoundHalfEven(misc(s).TimeOfPossession[3])); });
  both("Third Downs", [&](long s) {
    return Figure{g.TeamThirdDownConversions[s], g.TeamThirdDownAttempts[s]};
  });
  both("Fourth Downs", [&](long s) {
    return Figure{g.TeamFourthDownConversions[s], g.TeamFourthDownAttempts[s]};
  });
  // Stores the figure in the game state as well as serving the row below: 120 rushing, 250 passing
  // and 20 lost on sacks make 350.
  for (long s = 1; s <= 2; ++s)
    g.TeamNetYards[s] = g.TeamRushYards[s] + g.TeamPassYards[s] - g.TeamSackYardsLost[s];
  both("Net Yards", [&](long s) { return Figure{g.TeamNetYards[s]}; });

  out.Line();
  // The word is written into the play record, not just into the report. While the game is
  // unfinished a blank text is printed as it is.
  if (p.GameOver == "Y" && Trim(p.InjuryText).empty()) p.InjuryText = std::string(kNoInjuries);
  out.Print("Injuries: ").Print(p.InjuryText).EndLine();
  out.Line();
}

// Prints the compact sections, each for slot 1 and then slot 2. The selection is borrowed to sum
// slot 2 and put back at the end, except that StatSet stays at 3.
void DiskPrintPlayerLines(ReportText& out) {
  auto& st = State();
  auto& p = st.play;
  st.sel.StatSet = 3;
  const long kept_slot = st.sel.TeamSlot, kept_team = st.sel.TeamNumber;
  auto stats = [&](long player, long slot) -> const PlayerStatsRecord& {
    return st.slots.PlayerStats(player, slot, 3);
  };

  // The sections read only these four lists. Slot 1's are filled on their own; slot 2 is
  // summed whole, as the last sum leaves the box lists and totals behind.
  struct Lists {
    BoxList rushers, receivers, passers, interceptors;
  };
  // Element 0 stays unused so that slot numbers index directly.
  Lists lists[3];
  FillLineLists(lists[1].rushers, lists[1].receivers, lists[1].passers, lists[1].interceptors,
                LinesOfTeam(1, st.sel.SlotTeam[1], 3), true);
  // SumTeamGameStats takes its team from the selection, so both fields must change before the
  // call.
  st.sel.TeamSlot = 2;
  st.sel.TeamNumber = st.sel.SlotTeam[2];
  SumTeamGameStats();
  lists[2] = {p.BoxRushers, p.BoxReceivers, p.BoxPassers, p.BoxInterceptors};

  // Each entry of a listed section: the player's name, then his figures.
  auto from_list = [&](const char* heading, BoxList Lists::*list, auto figures,
                       std::initializer_list<std::size_t> breaks_before,
                       std::initializer_list<std::size_t> breaks_after) {
    out.Line(heading);
    for (long slot = 1; slot <= 2; ++slot) {
      EntryLine line(out, slot, breaks_before, breaks_after);
      // The member pointer picks the same list out of either slot's set, which lets one function
      // print all four listed sections.
      const BoxList& l = lists[slot].*list;
      for (long i = 1; i <= l.Count; ++i) {
        const long pl = l.Players[i];
        // Begin prints the name and returns the report, and the section's own function carries on
        // from there.
        figures(line.Begin(pl), stats(pl, slot));
        line.End();
      }
      line.Close();
    }
    out.Line();
  };
  // A count section: every player of the team in roster order whose count is above zero.
  auto in_roster = [&](const char* heading, auto count) {
    out.Line(heading);
    for (long slot = 1; slot <= 2; ++slot) {
      EntryLine line(out, slot, {}, {7, 14});
      for (long pl = 1; pl <= st.slots.RosterSize[slot]; ++pl) {
        if (!OfTeam(pl, slot, st.sel.SlotTeam[slot])) continue;
        const long n = count(stats(pl, slot));
        // No upper limit applies here, unlike in FillList, so a count too large for a list is
        // still printed.
        if (n <= 0) continue;
        PrintNumber(line.Begin(pl), n);
        line.End();
      }
      line.Close();
    }
    out.Line();
  };
  using S = const PlayerStatsRecord&;

  from_list("Rushing", &Lists::rushers, [](ReportText& o, S s) { PrintPair(o, s.RushAttempts, s.RushYards); },
            {6, 12, 17}, {});
  from_list("Receiving", &Lists::receivers,
            [](ReportText& o, S s) { PrintPair(o, s.Receptions, s.ReceivingYards); }, {6, 12, 17}, {});
  from_list("Passing", &Lists::passers,
            [](ReportText& o, S s) {
              // Reads as attempts, completions and yards, with the extras only when above zero, as
              // in "30-20-250 1 int 2 td".
              o.Print(Figure{s.PassAttempts, s.PassCompletions, s.PassingYards});
              if (s.InterceptionsThrown > 0)
                PrintNumber(o.Print(" "), s.InterceptionsThrown).Print(kInterceptionsWord);
              if (s.PassingTouchdowns > 0)
                PrintNumber(o.Print(" "), s.PassingTouchdowns).Print(kTouchdownsWord);
            },
            {4, 7}, {});
  in_roster("Fumbles", [](S s) { return long{s.Fumbles}; });
  in_roster("Fumbles Recovered", [](S s) { return long{s.FumblesRecovered}; });
  from_list("Interceptions", &Lists::interceptors,
            [](ReportText& o, S s) { PrintPair(o, s.Interceptions, s.InterceptionReturnYardsTotal); }, {},
            {5, 11, 16});
  in_roster("Sacks", [](S s) { return long{s.Sacks}; });
  // Put back only after the last section, so an early return added above would leave slot 2
  // selected.
  st.sel.TeamSlot = kept_slot;
  st.sel.TeamNumber = kept_team;
  st.sel.StatSet = 3;
}

// Reads the number a text starts with and ignores the rest: "12:30" gives 12, and a text without
// digits gives 0. A second dot is collected but stops atof, so "1.2.3" gives 1.2.
double LeadingNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  std::size_t end = i;
  if (end < text.size() && (text[end] == '-' || text[end] == '+')) ++end;
  while (end < text.size() && (std::isdigit(static_cast<unsigned char>(text[end])) || text[end] == '.'))
    ++end;
  // atof needs a terminated string, which a view does not promise.
  const std::string number(text.substr(i, end - i));
  return std::atof(number.c_str());
}

// Checks the sign first and the value after it, so a lone "-" and "-0:30" do not count as
// negative.
bool LeadsWithNegativeNumber(std::string_view text) {
  const std::size_t sign = text.find_first_not_of(' ');
  if (sign == std::string_view::npos || text[sign] != '-') return false;
  return LeadingNumber(text) < 0;
}

void DiskPrintGameLog(ReportText& out) {
  auto& st = State();
  auto& g = st.game;
  // PlayNumber may run past the log, so the array's upper bound limits the loop too.
  const long entries = std::min<long>(g.PlayNumber, decltype(g.PlayLog)::Hi());
  for (long n = 1; n <= entries; ++n) {
    const PlayLogRecord& e = g.PlayLog[n];
    // A negative clock ends the whole log; entries after it are not printed either.
    if (LeadsWithNegativeNumber(e.ClockText.padded())) break;
    out.Print(e.DownText.padded());
    out.Tab(6).Print(e.SpotText.padded());
    out.Tab(12).Print(e.ClockText.padded());
    // Cut to 24 characters, the text ends in column 41 and leaves a blank before 43. Uncut, it
    // could run past that column and make the next Tab start a new line.
    out.Tab(18).Print(e.PlayText.padded().substr(0, 24));
    out.Tab(43).Print(e.OffensePlatoonText.padded());
    out.Print(e.OffenseCallText.padded().substr(0, 20));
    out.Print(e.DefenseSetText.padded());
    out.Print(e.DefenseCallText.padded().substr(0, 20));
    out.Print(e.ScoreAfterPlay.padded());
    if (e.DownText.empty()) out.Print(std::string(60, ' '));
    out.EndLine();
  }
  if (st.play.GameOver == "Y") out.Line("Game");
}

void DiskPrintBoxScore(ReportText& out) {
  auto& st = State();
  // Runs first in either style and leaves StatSet at 3 for the parts that follow.
  DiskPrintGameNotes(out);
  if (st.settings.BoxScoreStyle == kExpandedBoxScoreStyle) {
    const long kept_slot = st.sel.TeamSlot, kept_team = st.sel.TeamNumber;
    for (long slot = 1; slot <= 2; ++slot) {
      // DiskPrintTeamStats is given only the report, so slot and team reach it through the
      // selection, which is restored after both teams.
      st.sel.TeamSlot = slot;
      st.sel.TeamNumber = st.sel.SlotTeam[slot];
      DiskPrintTeamStats(out);
    }
    st.sel.TeamSlot = kept_slot;
    st.sel.TeamNumber = kept_team;
  } else {
    DiskPrintPlayerLines(out);
  }
}

}  // namespace zentor
