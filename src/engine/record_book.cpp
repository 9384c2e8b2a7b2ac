#include "engine/record_book.h"

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <optional>
#include <tuple>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "model/arith.h"
#include "model/game_records.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/record_file.h"

namespace zentor {
namespace {

std::optional<std::chrono::year_month_day> g_fixed_today;

std::chrono::year_month_day Today() {
  if (g_fixed_today) return *g_fixed_today;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return std::chrono::year_month_day{std::chrono::year{local.tm_year + 1900},
                                     std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)},
                                     std::chrono::day{static_cast<unsigned>(local.tm_mday)}};
}

// N(x): a number with its sign place; T(x): without it.
std::string N(long x) {
  return Str(x);
}
std::string T(long x) {
  return NumText(x);
}

const char* const kTouchdownWord = " TD";
const char* const kSacksWord = " Sck";
const char* const kTacklesForLossWord = " TFL";
const char* const kRushingYardsWord = " Rush";
const char* const kPassingYardsWord = " Pass";

// The big games of one game, each written after the last record of the file: the last record
// fills only the used part of its slot, so a partly filled slot counts as taken. The file is
// opened (and made, when missing) at the first big game only, and all of them carry one date.
class BigGameWriter {
 public:
  bool Append(std::string_view name, long value, std::string_view team, std::string_view opponent,
              std::string_view text, std::string_view category) {
    if (!file_) {
      file_.emplace(LeagueFile(kBigGamesFile), kBigGameRecordLength);
      date_ = SerialDateOfText(TodayDateText());
    }
    if (!file_->ok()) return false;
    BigGameRecord rec;
    rec.BigGameName = name.substr(0, std::min<std::size_t>(name.size(), 10));
    rec.BigGameValue = ClampInteger(value);
    rec.BigGameTeam = team;
    rec.BigGameOpponent = opponent;
    rec.BigGameDate = date_;
    rec.BigGameText = text;
    rec.BigGameCategory = category;
    rec.Reserved68 = 0;
    return file_->Write(file_->RecordCount() + 1, rec);
  }

 private:
  std::optional<RecordFile> file_;
  double date_ = 0;
};

bool BelongsToSide(long player, long slot) {
  auto& st = State();
  return st.slots.PlayerBio(player, slot).TeamByte == st.sel.SlotTeam[slot] && st.sel.SlotTeam[slot] != 0;
}

// Game records are not kept for a player whose game line cannot be right.
bool ImplausibleGame(const PlayerStatsRecord& s) {
  return s.LongestRun > 99 || s.LongestReception > 99 || s.LongestPass > 99 || s.RushAttempts > 99 ||
         s.Receptions > 99 || s.PassAttempts > 99 || s.ExtraPointAttempts > 19 || s.FieldGoalAttempts > 19 ||
         s.KickReturns > 19;
}

// The texts of an entry that do not depend on the player: his team's abbreviation and the date.
// A check sets hundreds of entries a game (every record still at 0 is taken again), so they are
// made once per side.
struct EntryTexts {
  std::string abbreviation, date;
};

EntryTexts TextsOf(long slot, long stat_set, const std::string& today) {
  auto& st = State();
  EntryTexts t;
  t.abbreviation = Trim(st.slots.TeamRec[slot].Abbreviation.padded().substr(0, 3));
  // A season record is dated by the team's base year, a game record by today.
  t.date = stat_set == 2 ? N(st.slots.TeamRec[slot].BaseYear) : Trim(today).substr(0, 10);
  return t;
}

// `to` = the first letters of `from`, blank-padded, as from.padded() cut to its length.
template <std::size_t M, std::size_t L>
void SetPaddedPrefix(FixedText<M>& to, const FixedText<L>& from) {
  for (std::size_t i = 0; i < M; ++i) to.bytes[i] = i < L && from.bytes[i] != '\0' ? from.bytes[i] : ' ';
}

void SetEntry(const EntryTexts& texts, long figure) {
  auto& st = State();
  RecordBookEntry& e = st.tables.LeagueRecords[st.sel.LoopIndex8];
  e.RecordValue = ClampInteger(figure);
  SetPaddedPrefix(e.RecordHolder, st.slots.PlayerBio(st.sel.LoopIndex, st.sel.TeamSlot).ShortName);
  e.TeamAbbreviation = texts.abbreviation;
  e.RecordDate = texts.date;
}

// A line's figures are sums of a few 8- and 16-bit counts, and the bars record values (16 bits)
// or one less: all fit 32 bits, so four are compared at a time.
using Figures = std::array<std::int32_t, kRecordBookFigures + 1>;

// Every figure of a player line at once: the check reads all of them for every player.
Figures FiguresOf(const PlayerStatsRecord& s) {
  return {
      0,
      s.RushAttempts,                                   // 1
      s.RushYards,                                      // 2
      s.RushTouchdowns,                                 // 3
      s.LongestRun,                                     // 4
      s.Runs10Plus,                                     // 5
      s.RushFirstDowns,                                 // 6
      s.Fumbles,                                        // 7
      s.FumblesRecovered,                               // 8
      s.FumbleTouchdowns,                               // 9
      s.RushYards + s.ReceivingYards,                   // 10
      s.KickReturnYardsTotal + s.PuntReturnYardsTotal,  // 11
      s.RushTouchdowns + s.ReceivingTouchdowns + s.FumbleTouchdowns + s.KickReturnTouchdowns +
          s.InterceptionTouchdowns + s.PuntReturnTouchdowns,  // 12
      s.ExtraPointsMade + 3 * s.FieldGoalsMade,               // 13
      s.Receptions,                                           // 14
      s.ReceivingYards,                                       // 15
      s.LongestReception,                                     // 16
      s.ReceivingTouchdowns,                                  // 17
      s.Receptions25Plus,                                     // 18
      s.ReceivingFirstDowns,                                  // 19
      s.Drops,                                                // 20
      s.PassTargets,                                          // 21
      s.YardsAfterCatch,                                      // 22
      s.Fumbles + s.InterceptionsThrown,                      // 23
      s.PassAttempts,                                         // 24
      s.PassCompletions,                                      // 25
      s.PassingYards,                                         // 26
      s.InterceptionsThrown,                                  // 27
      s.LongestPass,                                          // 28
      s.PassingTouchdowns,                                    // 29
      s.TimesSacked,                                          // 30
      s.OutOfPositionThrows,                                  // 31
      s.PuntReturns,                                          // 32
      s.PuntReturnYardsTotal,                                 // 33
      s.FairCatches,                                          // 34
      s.LongestPuntReturn,                                    // 35
      s.PuntReturnTouchdowns,                                 // 36
      s.KickReturns,                                          // 37
      s.KickReturnYardsTotal,                                 // 38
      s.LongestKickReturn,                                    // 39
      s.KickReturnTouchdowns,                                 // 40
      s.ExtraPointAttempts,                                   // 41
      s.ExtraPointsMade,                                      // 42
      s.FieldGoalAttempts,                                    // 43
      s.FieldGoalsMade,                                       // 44
      s.LongestFieldGoal,                                     // 45
      s.FieldGoalBands[1],                                    // 46
      s.FieldGoalBands[3],                                    // 47
      s.Interceptions,                                        // 48
      s.InterceptionReturnYardsTotal,                         // 49
      s.LongestInterceptionReturn,                            // 50
      s.InterceptionTouchdowns,                               // 51
      s.Tackles,                                              // 52
      s.Sacks,                                                // 53
      s.SackYardsTotal,                                       // 54
      s.TacklesForLoss,                                       // 55
      s.TackleForLossYards,                                   // 56
      s.PassesDefensed,                                       // 57
      s.Hurries,                                              // 58
      s.Safeties,                                             // 59
      s.Punts,                                                // 60
      s.PuntYards,                                            // 61
      s.PuntsBlocked,                                         // 62
      s.LongestPunt,                                          // 63
  };
}

// Who took an entry last in this check, with his side's texts: a figure still at 0 is taken by
// every player in turn, so the entry's texts are written once, for the last of them.
struct Taker {
  const EntryTexts* texts = nullptr;
  long player = 0, slot = 0;
};
using Takers = std::array<Taker, kSeasonRecordOffset + kRecordBookFigures + 1>;

// The record values of one set of entries while a check runs, each as the figure a player must
// pass to take it (the value, or one less where an equal figure takes it). A check compares
// every player's 63 figures with them; the book's entries get the values back at its end.
class EntryBars {
 public:
  explicit EntryBars(long entry_offset) : offset_(entry_offset) {
    const auto& records = State().tables.LeagueRecords;
    for (long n = 1; n <= kRecordBookFigures; ++n) Set(n, records[offset_ + n].RecordValue);
  }
  void Check(const EntryTexts& texts, long player, long slot, long set, Takers& takers) {
    const Figures figures = FiguresOf(State().slots.PlayerStats(player, slot, set));
    // Taking entry n moves only bar n, so which figures pass is known before any is taken.
    for (std::uint64_t passed = PassedBars(figures); passed != 0; passed &= passed - 1) {
      const auto n = static_cast<std::size_t>(std::countr_zero(passed));
      Set(static_cast<long>(n), ClampInteger(figures[n]));
      takers[static_cast<std::size_t>(offset_) + n] = {&texts, player, slot};
    }
  }
  void Store() const {
    auto& records = State().tables.LeagueRecords;
    for (long n = 1; n <= kRecordBookFigures; ++n)
      records[offset_ + n].RecordValue = values_[static_cast<std::size_t>(n)];
  }

 private:
  void Set(long n, Integer value) {
    values_[static_cast<std::size_t>(n)] = value;
    bars_[static_cast<std::size_t>(n)] = EqualTakesRecord(n) ? value - 1 : value;
  }
  // Bit n set where figure n passes its bar (bit 0 never: figure and bar 0 are both 0). The
  // check runs for some 200 player lines a game and few of their figures take an entry.
  std::uint64_t PassedBars(const Figures& figures) const {
    std::uint64_t passed = 0;
#if defined(__SSE2__)
    static_assert(std::tuple_size_v<Figures> % 4 == 0);
    for (std::size_t n = 0; n < figures.size(); n += 4) {
      const __m128i figure = _mm_loadu_si128(reinterpret_cast<const __m128i*>(figures.data() + n));
      const __m128i bar = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bars_.data() + n));
      const int four = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpgt_epi32(figure, bar)));
      passed |= static_cast<std::uint64_t>(four) << n;
    }
#else
    for (std::size_t n = 0; n < figures.size(); ++n)
      passed |= static_cast<std::uint64_t>(figures[n] > bars_[n]) << n;
#endif
    return passed;
  }
  long offset_;
  std::array<Integer, kRecordBookFigures + 1> values_{};
  Figures bars_{};
};

}  // namespace

std::string_view BigGameCategoryWord(long category) {
  static constexpr std::string_view kWords[] = {
      kPassingBigGameKind,       kRushingBigGameKind, kReceivingBigGameKind, kTacklesBigGameKind,
      kInterceptionsBigGameKind, kSacksBigGameKind,   kOffenseBigGameKind,   kDefenseBigGameKind};
  if (category < 1 || category > kBigGameCategories) return {};
  return kWords[category - 1];
}

long RecordBookFigure(const PlayerStatsRecord& s, long n) {
  if (n < 1 || n > kRecordBookFigures) return 0;
  return FiguresOf(s)[static_cast<std::size_t>(n)];
}

bool EqualTakesRecord(long n) {
  return !((n >= 32 && n <= 47) || (n >= 60 && n <= 63));
}

void SetRecordBookEntry(long figure) {
  auto& st = State();
  SetEntry(TextsOf(st.sel.TeamSlot, st.sel.StatSet, st.sel.StatSet == 2 ? std::string() : TodayDateText()),
           figure);
}

void CheckRecordBook() {
  auto& st = State();
  const Long kept_player = st.sel.LoopIndex, kept_slot = st.sel.TeamSlot, kept_entry = st.sel.LoopIndex8;

  const std::string today = TodayDateText();
  const EntryTexts game_texts[] = {TextsOf(1, 3, today), TextsOf(2, 3, today)};
  const EntryTexts season_texts[] = {TextsOf(1, 2, today), TextsOf(2, 2, today)};
  Takers takers{};
  st.sel.StatSet = 3;
  EntryBars game_bars(0);
  for (long slot = 1; slot <= 2; ++slot) {
    for (long p = 1; p <= st.slots.RosterSize[slot]; ++p) {
      if (!BelongsToSide(p, slot)) continue;
      PlayerStatsRecord& game = st.slots.PlayerStats(p, slot, 3);
      if (ImplausibleGame(game)) continue;
      PlayerStatsRecord& season = st.slots.PlayerStats(p, slot, 2);
      if (game.KickReturnYardsTotal > 500) game.KickReturnYardsTotal = 500;
      if (season.KickReturnYardsTotal > 2500) season.KickReturnYardsTotal = 2500;
      game_bars.Check(game_texts[slot - 1], p, slot, 3, takers);
    }
  }
  game_bars.Store();

  st.sel.StatSet = 2;
  EntryBars season_bars(kSeasonRecordOffset);
  for (long slot = 1; slot <= 2; ++slot) {
    for (long p = 1; p <= st.slots.RosterSize[slot]; ++p) {
      if (BelongsToSide(p, slot)) season_bars.Check(season_texts[slot - 1], p, slot, 2, takers);
    }
  }
  season_bars.Store();
  for (long entry = 1; entry < static_cast<long>(takers.size()); ++entry) {
    const Taker& taker = takers[static_cast<std::size_t>(entry)];
    if (!taker.texts) continue;
    st.sel.LoopIndex = taker.player;
    st.sel.TeamSlot = taker.slot;
    st.sel.LoopIndex8 = entry;
    SetEntry(*taker.texts, st.tables.LeagueRecords[entry].RecordValue);
  }

  st.sel.LoopIndex = kept_player;
  st.sel.TeamSlot = kept_slot;
  st.sel.LoopIndex8 = kept_entry;
}

bool WriteBigGames() {
  auto& st = State();
  BigGameWriter big_games;
  bool ok = true;
  for (long side = 1; side <= 2; ++side) {
    const long other = 3 - side;
    const std::string team = st.slots.TeamRec[side].Abbreviation.str();
    const std::string opponent = st.slots.TeamRec[other].Abbreviation.str();
    for (long p = 1; p <= st.slots.RosterSize[side]; ++p) {
      if (!BelongsToSide(p, side)) continue;
      const PlayerStatsRecord& s = st.slots.PlayerStats(p, side, 3);
      const std::string name = st.slots.PlayerBio(p, side).ShortName.padded();
      auto add = [&](long value, const std::string& text, std::string_view kind) {
        ok = big_games.Append(name, value, team, opponent, text, kind) && ok;
      };
      if (s.RushYards >= 100) {
        add(s.RushYards,
            N(s.RushAttempts) + "-" + T(s.RushYards) + " " + N(s.RushTouchdowns) + kTouchdownWord,
            kRushingBigGameKind);
      }
      if (s.ReceivingYards >= 100) {
        const std::string lead = s.Receptions < 10 ? " " : "";
        add(s.ReceivingYards,
            lead + N(s.Receptions) + "-" + T(s.ReceivingYards) + " " + N(s.ReceivingTouchdowns) +
                kTouchdownWord,
            kReceivingBigGameKind);
      }
      if (s.PassingYards >= 300) {
        add(s.PassingYards,
            N(s.PassAttempts) + "-" + T(s.PassCompletions) + "-" + T(s.PassingYards) + " " +
                N(s.PassingTouchdowns) + kTouchdownWord,
            kPassingBigGameKind);
      }
      if (s.Tackles >= 10) {
        add(s.Tackles, N(s.Sacks) + kSacksWord + N(s.TacklesForLoss) + kTacklesForLossWord,
            kTacklesBigGameKind);
      }
      if (s.Interceptions >= 2) {
        add(s.Interceptions,
            N(s.Interceptions) + "-" + T(s.InterceptionReturnYardsTotal) + " " + N(s.InterceptionTouchdowns) +
                kTouchdownWord,
            kInterceptionsBigGameKind);
      }
      if (s.Sacks >= 2) add(s.Sacks, N(s.Sacks) + "-" + T(s.SackYardsTotal), kSacksBigGameKind);
    }
  }

  const auto& g = st.game;
  auto total_yards = [&](long side) {
    return g.TeamRushYards[side] + g.TeamPassYards[side] - g.TeamSackYardsLost[side];
  };
  auto figures_text = [&](long side) {
    std::string text = g.TeamRushYards[side] < 100 ? " " : "";
    text += N(g.TeamRushYards[side]) + kRushingYardsWord + " ";
    if (g.TeamPassYards[side] < 100) text += " ";
    text += N(g.TeamPassYards[side] - g.TeamSackYardsLost[side]) + kPassingYardsWord;
    return text;
  };
  for (long side = 1; side <= 2; ++side) {
    const long other = 3 - side;
    const std::string city = st.slots.TeamRec[side].City.padded().substr(0, 10);
    const std::string opponent = st.slots.TeamRec[other].Abbreviation.str();
    if (total_yards(side) >= 400) {
      ok = big_games.Append(city, total_yards(side), "", opponent, figures_text(side), kOffenseBigGameKind) &&
           ok;
    }
    if (total_yards(other) < 200) {
      ok = big_games.Append(city, total_yards(other), "", opponent, figures_text(other),
                            kDefenseBigGameKind) &&
           ok;
    }
  }
  return ok;
}

std::string TodayDateText() {
  // The record book asks for the date of every entry it sets; format it once a day.
  static std::chrono::year_month_day formatted_day{};
  static std::string text;
  const auto d = Today();
  if (text.empty() || d != formatted_day) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02u/%02u/%04d", static_cast<unsigned>(d.month()),
                  static_cast<unsigned>(d.day()), static_cast<int>(d.year()));
    text = buf;
    formatted_day = d;
  }
  return text;
}

double SerialDateOfText(std::string_view text) {
  unsigned month = 0, day = 0;
  int year = 0;
  const std::string t(Trim(text));
  if (std::sscanf(t.c_str(), "%u/%u/%d", &month, &day, &year) != 3) return 0;
  const std::chrono::year_month_day date{std::chrono::year{year}, std::chrono::month{month},
                                         std::chrono::day{day}};
  if (!date.ok()) return 0;
  using std::chrono::sys_days;
  const sys_days epoch = std::chrono::year{1899} / std::chrono::December / 30;
  return static_cast<double>((sys_days{date} - epoch).count());
}

namespace testing_today {
void Set(int year, int month, int day) {
  g_fixed_today =
      std::chrono::year_month_day{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                                  std::chrono::day{static_cast<unsigned>(day)}};
}
void Release() {
  g_fixed_today.reset();
}
}  // namespace testing_today

}  // namespace zentor
