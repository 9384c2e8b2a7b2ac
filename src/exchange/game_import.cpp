#include "exchange/game_import.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <system_error>
#include <type_traits>

#include "engine/end_of_game.h"
#include "engine/record_book.h"
#include "game/saved_game_file.h"
#include "model/arith.h"
#include "model/codec.h"
#include "model/game_analysis.h"
#include "model/game_records.h"
#include "model/league_journal.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/league_table_files.h"
#include "model/record_file.h"
#include "model/team_files.h"

namespace zentor {
namespace {

namespace fs = std::filesystem;

constexpr long kRosterPlaces = 75;

template <class T>
T Clamped(double value) {
  if constexpr (sizeof(T) == 1) {
    return ClampByte(static_cast<long>(value));
  } else if constexpr (std::is_same_v<T, Integer>) {
    return ClampInteger(static_cast<long>(value));
  } else {
    return static_cast<T>(value);
  }
}

// A tally whose last index is the set: the first half holds the season, the second the game.
template <class A>
void AddGameHalf(A& season, const A& game) {
  const std::size_t half = A::kSize / 2;
  for (std::size_t i = 0; i < half; ++i) {
    season.data()[i] = Clamped<typename A::value_type>(double(season.data()[i]) + game.data()[half + i]);
  }
}

// The team counters of a game: each side's season entries take its own game entries, and the
// opponent counters the other side's.
void AddGameCounters(TeamMiscRecord& m, const TeamMiscRecord& own, const TeamMiscRecord& other) {
  using R = TeamMiscRecord;
  auto add = [&](auto R::*field) { AddGameHalf(m.*field, own.*field); };
  auto add_other = [&](auto R::*into, auto R::*from) { AddGameHalf(m.*into, other.*from); };
  add(&R::RunPlayTally), add(&R::PassPlayTally), add(&R::RunKindTally), add(&R::PassDepthTally);
  add(&R::PassRouteTally), add(&R::OffPlatoonTally), add(&R::ChallengesMade), add(&R::ChallengesWon);
  add(&R::PeriodPointsFor), add(&R::PeriodPointsAgainst), add(&R::DefOptionTally);
  add(&R::TightCoverageTally), add(&R::VeryDeepCoverageTally), add(&R::OtherBlitzTally);
  add(&R::RunBlitzTally), add(&R::PassBlitzTally), add(&R::RunDownTally), add(&R::PassDownTally);
  add(&R::RunSideTally), add(&R::OtherAlignmentTally), add(&R::RunDefenseTally), add(&R::PassDefenseTally);
  add(&R::PreventTally), add(&R::GoalLineTally), add(&R::ManCoverageTally), add(&R::ZoneCoverageTally);
  add(&R::ShortCoverageTally), add(&R::NormalCoverageTally), add(&R::DeepCoverageTally);
  add(&R::DefPlatoonTally), add(&R::RunFirstDowns), add(&R::PassFirstDowns), add(&R::PenaltyFirstDowns);
  add(&R::FourthDownAttempts), add(&R::FourthDownConversions), add(&R::FumblesLost);
  add_other(&R::OpponentRunFirstDowns, &R::RunFirstDowns);
  add_other(&R::OpponentPassFirstDowns, &R::PassFirstDowns);
  add_other(&R::OpponentPenaltyFirstDowns, &R::PenaltyFirstDowns);
  add_other(&R::OpponentFourthDownAttempts, &R::FourthDownAttempts);
  add_other(&R::OpponentFourthDownConversions, &R::FourthDownConversions);
  add_other(&R::OpponentFumblesLost, &R::FumblesLost);
  // The reserved byte tallies hold the set first: tallies 1-3 are the side's own, 4-6 the
  // opponent's of the same three.
  for (long k = 1; k <= 3; ++k) {
    m.ReservedByteTallies(2, k) =
        ClampByte(long{m.ReservedByteTallies(2, k)} + own.ReservedByteTallies(3, k));
    m.ReservedByteTallies(2, k + 3) =
        ClampByte(long{m.ReservedByteTallies(2, k + 3)} + other.ReservedByteTallies(3, k));
  }
  // Possession: the season takes the game's; the opponent's possession is the other side's, as
  // the booking of a game played here adds it.
  m.TimeOfPossession[2] += own.TimeOfPossession[3];
  m.TimeOfPossession[3] = RoundHalfEven(own.TimeOfPossession[3]);
  m.OpponentTimeOfPossession[2] += other.TimeOfPossession[3];
}

// Figures no game can hold: such a line is left out of the season.
bool Implausible(const PlayerStatsRecord& g) {
  return g.LongestRun > 99 || g.LongestReception > 99 || g.LongestPass > 99 || g.RushAttempts > 99 ||
         g.Receptions > 99 || g.PassAttempts > 99 || g.ExtraPointAttempts > 19 || g.FieldGoalAttempts > 19 ||
         g.KickReturns > 19 || g.Fumbles > 19 || g.Interceptions > 19;
}

void AddAnalysis(long side, long p) {
  TeamSlots& t = State().slots;
  AddGameAnalysis(t.PlayerAnalysisA(p, side, 2), t.PlayerAnalysisB(p, side, 2), t.PlayerAnalysisA(p, side, 3),
                  t.PlayerAnalysisB(p, side, 3));
}

void AddPlayers(long side) {
  auto& st = State();
  const long team = st.sel.SlotTeam[side];
  const bool season_counts = PlayerSeasonCounts();
  for (long p = 1; p <= st.slots.RosterSize[side] && p <= kRosterPlaces; ++p) {
    PlayerBioRecord& bio = st.slots.PlayerBio(p, side);
    const PlayerStatsRecord& game = st.slots.PlayerStats(p, side, 3);
    // A player traded away since the game, or a line no game can hold, stays as it is.
    if (bio.TeamByte != team || Implausible(game)) continue;
    // A player who was fit before the game and has games to miss after it was hurt in it.
    const bool hurt_in_game = bio.InjuryGames == 0 && game.GameInjuryGames > 0;
    if (game.GameInjuryGames == 0) {
      if (bio.InjuryGames > 0) bio.InjuryGames = static_cast<Byte>(bio.InjuryGames - 1);
    } else {
      bio.InjuryGames = game.GameInjuryGames;
    }
    if (!season_counts) continue;
    PlayerStatsRecord& season = st.slots.PlayerStats(p, side, 2);
    AddGameToSeason(game, season);
    // His season line keeps the games he has still to miss, as the injury left it.
    if (hurt_in_game) season.GameInjuryGames = game.GameInjuryGames;
    if (long{game.RushAttempts} + game.Receptions + game.PassAttempts > 0) AddAnalysis(side, p);
  }
}

// The result bytes of the miscellany that no season can reach are reset before the result.
void ClearImpossibleResults(TeamMiscRecord& m) {
  for (Byte* b :
       {&m.HomeWins, &m.HomeLosses, &m.HomeTies, &m.DivisionWins, &m.DivisionLosses, &m.DivisionTies,
        &m.NetWins, &m.NetLosses, &m.NetTies, &m.ConferenceWins, &m.ConferenceLosses, &m.ConferenceTies}) {
    if (*b > 100) *b = 0;
  }
}

// --- the league's list of imported games --------------------------------------------------

std::uint64_t ContentKey(const std::vector<std::uint8_t>& bytes) {
  std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
  for (const std::uint8_t b : bytes) {
    hash ^= b;
    hash *= 1099511628211ull;
  }
  return hash;
}

std::string KeyText(std::uint64_t key) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(key));
  return text;
}

bool ListedAsImported(const std::string& key) {
  const auto bytes = ReadWholeFile(LeagueFile(kImportedGamesFile));
  const std::string text(bytes.begin(), bytes.end());
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = std::min(text.find('\n', at), text.size());
    if (text.compare(at, key.size(), key) == 0) return true;
    at = end + 1;
  }
  return false;
}

bool NoteImported(const std::string& key, long game_number, const std::string& name) {
  const auto bytes = ReadWholeFile(LeagueFile(kImportedGamesFile));
  std::string text(bytes.begin(), bytes.end());
  text += key + " " + std::to_string(game_number) + " " + name + "\n";
  return WriteFileAtomically(LeagueFile(kImportedGamesFile), std::string_view(text));
}

// A game of this league's own: the file is a copy of one of its box files.
bool OneOfOurGames(const std::vector<std::uint8_t>& bytes) {
  // Read without making the scores file: a refused file leaves the league's files as they were.
  RecordFile scores(LeagueFile(kScoresFile), kGameScoreRecordLength, false);
  const long games = scores.ok() ? Int(static_cast<double>(scores.ByteLength()) / 80.0 + 0.5) : 0;
  for (long n = 1; n <= games; ++n) {
    const fs::path box = LeagueFile(GameBoxFile(n));
    std::error_code ec;
    if (!fs::is_regular_file(box, ec) || fs::file_size(box, ec) != bytes.size()) continue;
    if (ReadWholeFile(box, bytes.size()) == bytes) return true;
  }
  return false;
}

bool TeamOfLeague(long team) {
  return team >= 1 && team <= 192 && !Trim(State().tables.TeamNames[team]).empty();
}

void ClearGameInMemory() {
  auto& t = State().slots;
  ClearTeamsInMemory();
  t.PlayerAnalysisA.clear();
  t.PlayerAnalysisB.clear();
  t.TeamMiscRec.clear();
  t.TeamMiscWork.clear();
}

ImportOutcome ImportOne(const fs::path& file) {
  auto& st = State();
  auto& g = st.game;
  auto& p = st.play;
  ImportOutcome out;
  out.file = file.filename().string();
  auto refuse = [&](std::string why) {
    out.problem = out.file + ": " + std::move(why) + " Nothing was imported from it.";
    return out;
  };

  // 1. The file is checked whole before anything is written.
  ClearGameInMemory();
  g.SavedGameFile = out.file;
  std::error_code ec;
  const std::uintmax_t length = fs::is_regular_file(file, ec) ? fs::file_size(file, ec) : 0;
  if (ec || length < kShortestImport) return refuse("the file is too short to be a game.");
  const auto bytes = ReadWholeFile(file, kSavedGameLayoutLength + 1);
  if (bytes.size() != length) return refuse("the file could not be read.");
  const std::string key = KeyText(ContentKey(bytes));
  if (ListedAsImported(key)) return refuse("this game was imported into the league before.");
  if (OneOfOurGames(bytes)) return refuse("this game was played in this league.");
  g.ResumedGame = "N";
  // The layout is told by the size: the older one below 70,000 bytes.
  const bool current = length >= kCurrentLayoutFrom;
  std::string problem;
  const bool read = current ? length == kSavedGameLayoutLength && ReadGameFileAt(file, &problem)
                            : length <= kOlderGameLayoutLength && ReadGameFileAt(file, &problem);
  if (!read) return refuse("the file is not a game file of this program.");
  // The weather of the game stands in its header, which only a resumed game reads back.
  p.WeatherSetting = Unpacked<BoxScoreHeaderRecord>(std::span(bytes).first(100)).WeatherSetting.str();
  const long visitor = st.sel.SlotTeam[1], home = st.sel.SlotTeam[2];
  if (!TeamOfLeague(visitor) || !TeamOfLeague(home) || visitor == home)
    return refuse("its teams are not teams of this league.");
  if (st.tables.PlayoffGame == "Y" && (p.PlayoffGameNumber < 1 || p.PlayoffGameNumber > 15))
    return refuse("its playoff game is not one of the bracket.");
  LoadSchedule();
  const bool scheduled = g.AutoplayOn == "Y" && p.ScheduleIndex > 0;
  if (scheduled) {
    const bool listed = p.ScheduleIndex <= st.tables.ScheduleCount &&
                        st.tables.ScheduleGames[p.ScheduleIndex].VisitorTeam == visitor &&
                        st.tables.ScheduleGames[p.ScheduleIndex].HomeTeam == home;
    if (!listed) return refuse("its schedule entry is not this league's game of the two teams.");
  }
  // The bracket tells whether a playoff game's figures count for the season.
  if (st.tables.PlayoffGame == "Y") LoadPlayoffs();

  // The game lands whole or not at all.
  LeagueChange change;
  const long game_number = NextScoresGameNumber();
  for (long side = 1; side <= 2; ++side) st.slots.TeamMiscWork[side] = st.slots.TeamMiscRec[side];

  // Both teams as the league holds them now; the game's lines stay beside them.
  const Long kept_slot = st.sel.TeamSlot, kept_team = st.sel.TeamNumber;
  for (long side = 1; side <= 2; ++side) {
    st.sel.TeamSlot = side;
    st.sel.TeamNumber = st.sel.SlotTeam[side];
    LoadTeam();
  }
  st.sel.TeamSlot = kept_slot;
  st.sel.TeamNumber = kept_team;
  for (long side = 1; side <= 2; ++side) {
    TeamMiscRecord& m = st.slots.TeamMiscRec[side];
    AddGameCounters(m, st.slots.TeamMiscWork[side], st.slots.TeamMiscWork[3 - side]);
    ClearImpossibleResults(m);
  }

  for (long side = 1; side <= 2; ++side) AddPlayers(side);
  BookGameResult(p.NetGameBox == "Y");
  AppendScoreRecords(game_number, "Y", ClampByte(p.ScheduleWeek), p.NetGameBox == "Y");
  AddSeasonTotals(1);
  AddSeasonTotals(2);
  SaveBothTeams();

  if (scheduled) {
    st.tables.ScheduleGames[p.ScheduleIndex].FormatYear = 2005;
    WriteScheduleResult(game_number);
  }
  if (st.tables.PlayoffGame == "Y") AdvancePlayoffs();
  WriteBigGames();
  CheckRecordBook();

  g.SavedGameFile = GameBoxFile(game_number);
  p.ImportingBoxScore = "Y";
  const bool kept = SaveGameAndBoxScore();
  p.ImportingBoxScore = "N";
  if (!kept || !NoteImported(key, game_number, out.file)) {
    change.Abandon();
    return refuse("the league's files could not be written.");
  }
  if (!change.Commit()) return refuse("the league's files could not be written.");
  out.imported = true;
  out.game_number = game_number;
  return out;
}

}  // namespace

std::vector<ImportOutcome> ImportGames(const std::vector<fs::path>& files) {
  auto& st = State();
  std::vector<ImportOutcome> outcomes;
  if (files.empty()) return outcomes;
  ClearGameInMemory();
  LoadRecords();
  for (const fs::path& file : files) outcomes.push_back(ImportOne(file));
  SaveRecords();
  ClearGameInMemory();
  st.play.ImportingBoxScore = "N";
  st.play.StandingsChanged = "Y";
  st.game.GameInProgress = "N";
  return outcomes;
}

}  // namespace zentor
