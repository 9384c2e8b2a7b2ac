#include "model/game_start.h"

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <system_error>
#include <unordered_map>
#include <utility>
#include <vector>

#include "game/game_screen_services.h"
#include "game/saved_game_file.h"
#include "model/arith.h"
#include "model/journal_files.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/random.h"
#include "model/record_file.h"
#include "model/team_files.h"

namespace zentor {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kPlayerRecordLength = 100;
constexpr long kBlockRecords = 7;

void NeutralCalibration() {
  GameState& g = State().game;
  g.RunAvgCorrection = 0;
  g.PassAvgCorrection = 0;
  g.CompletionCorrection = 1;
  g.InterceptionCorrection = 1;
  g.SackCorrection = 1;
}

// Sums over the sampled players: the computer season as played, and the same season at the
// players' real-life rates.
struct LeagueSample {
  double ra2 = 0, ry2 = 0, pa2 = 0, pc2 = 0, in2 = 0, sk2 = 0, py2 = 0;
  double ra1 = 0, ry1 = 0, pa1 = 0, pc1 = 0, in1 = 0, sk1 = 0, py1 = 0;

  void Add(const PlayerStatsRecord& s1, const PlayerStatsRecord& s2) {
    ra2 += s2.RushAttempts;
    ry2 += s2.RushYards;
    pa2 += s2.PassAttempts;
    pc2 += s2.PassCompletions;
    in2 += s2.InterceptionsThrown;
    sk2 += s2.TimesSacked;
    py2 += s2.PassingYards;

    ra1 += s2.RushAttempts;
    if (s1.RushAttempts != 0) ry1 += s2.RushAttempts * (double(s1.RushYards) / s1.RushAttempts);
    const double q =
        s2.PassAttempts > 0 && s1.PassAttempts > 0 ? double(s2.PassAttempts) / s1.PassAttempts : 0;
    pc1 += s1.PassCompletions * q;
    sk1 += s1.TimesSacked * q;
    in1 += s1.InterceptionsThrown * q;
    if (s1.PassCompletions != 0) py1 += s2.PassCompletions * (double(s1.PassingYards) / s1.PassCompletions);
    pa1 += s2.PassAttempts;
  }
};

// What the sample reads of a player file: statistics sets 1 and 2 of each player, in order.
struct SampledLines {
  std::vector<std::pair<PlayerStatsRecord, PlayerStatsRecord>> players;
};

// A player file as it stood when it was read: a change by anyone gives another stamp.
struct FileStamp {
  std::uint64_t inode = 0, size = 0;
  std::int64_t modified_ns = 0, changed_ns = 0;
  bool operator==(const FileStamp&) const = default;
};

bool StampOf(const fs::path& path, FileStamp& stamp) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  auto ns = [](const timespec& t) { return std::int64_t{t.tv_sec} * 1000000000 + t.tv_nsec; };
  stamp = {static_cast<std::uint64_t>(st.st_ino), static_cast<std::uint64_t>(st.st_size), ns(st.st_mtim),
           ns(st.st_ctim)};
  return true;
}

// The sampled lines of every player file read so far, by path. A game start samples about a
// quarter of the league; reading each sampled file again every game would cost thousands of
// records a game in a large league. SaveTeam forgets the team it wrote.
struct SampledFile {
  FileStamp stamp;
  // File times tick coarsely: a file changed just before it was read could change again within
  // the same tick and keep its stamp, so such a reading is not trusted the next time.
  bool trusted = false;
  SampledLines lines;
};

constexpr std::int64_t kTimeTickNs = 50'000'000;

std::int64_t NowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

std::unordered_map<std::string, SampledFile>& SampledFiles() {
  static std::unordered_map<std::string, SampledFile> files;
  return files;
}

// The bytes of record n (from 1) of a whole player file; what lies past the end is missing.
std::span<const std::uint8_t> RecordOf(std::span<const std::uint8_t> image, long n) {
  const std::size_t start = static_cast<std::size_t>(n - 1) * kPlayerRecordLength;
  if (start >= image.size()) return {};
  return image.subspan(start, std::min(kPlayerRecordLength, image.size() - start));
}

// Statistics sets 1 and 2 of each player of a whole player file. The players are counted as the
// team loader counts them (the file ends after the used part of its last block) and records
// past the end read as zeros.
void FillLines(std::span<const std::uint8_t> image, SampledLines& lines) {
  const long players = std::min<long>(75, PlayersInPlayerFile(image.size(), true));
  lines.players.clear();
  for (long p = 1; p <= players; ++p) {
    const long first = (p - 1) * kBlockRecords + 1;
    lines.players.emplace_back(Unpacked<PlayerStatsRecord>(RecordOf(image, first + 1)),
                               Unpacked<PlayerStatsRecord>(RecordOf(image, first + 2)));
  }
}

// The bytes of the sampled files, kept from one read to the next.
std::vector<std::uint8_t>& SampleBuffer() {
  static std::vector<std::uint8_t> buffer;
  return buffer;
}

const SampledLines* LinesOf(long team) {
  const fs::path path = PlayerFilePath(team);
  if (journal_files::Holds(path)) {
    // An open league change may hold writes the disk has not seen yet, and may still be
    // dropped: the file is read through it and nothing is kept.
    static SampledLines through_change;
    if (!journal_files::Exists(path)) return nullptr;
    FillLines(ReadWholeFileInto(path, SampleBuffer()), through_change);
    return &through_change;
  }
  FileStamp stamp;
  // A missing file adds nothing to the sample.
  if (!StampOf(path, stamp)) return nullptr;
  SampledFile& kept = SampledFiles()[path.string()];
  if (kept.trusted && kept.stamp == stamp) return &kept.lines;
  // Read whole in one call.
  FillLines(ReadWholeFileInto(path, SampleBuffer()), kept.lines);
  kept.stamp = stamp;
  kept.trusted = std::max(stamp.modified_ns, stamp.changed_ns) < NowNs() - kTimeTickNs;
  return &kept.lines;
}

void SampleTeam(long team, LeagueSample& sample) {
  const SampledLines* lines = LinesOf(team);
  if (!lines) return;
  for (const auto& [s1, s2] : lines->players) sample.Add(s1, s2);
}

double Clamp(double v, double lo, double hi) {
  return std::min(hi, std::max(lo, v));
}

void ClearTeamGameTotals() {
  GameState& g = State().game;
  for (auto* totals : {&g.TeamRushAttempts,
                       &g.TeamRushYards,
                       &g.TeamRushTouchdowns,
                       &g.TeamPassAttempts,
                       &g.TeamPassCompletions,
                       &g.TeamPassYards,
                       &g.TeamPassTouchdowns,
                       &g.TeamInterceptionsThrown,
                       &g.TeamInterceptionReturnYards,
                       &g.TeamTimesSacked,
                       &g.TeamSackYardsLost,
                       &g.TeamFumbles,
                       &g.TeamTurnovers,
                       &g.TeamSafeties,
                       &g.TeamFirstDowns,
                       &g.TeamPenalties,
                       &g.TeamPenaltyYards,
                       &g.TeamNetYards,
                       &g.TeamThirdDownAttempts,
                       &g.TeamThirdDownConversions,
                       &g.TeamFourthDownAttempts,
                       &g.TeamFourthDownConversions,
                       &g.TeamPunts,
                       &g.TeamPuntYards,
                       &g.TeamPuntReturns,
                       &g.TeamPuntReturnYards,
                       &g.TeamKickReturns,
                       &g.TeamKickReturnYards,
                       &g.TeamFGAttempts,
                       &g.TeamFGMade,
                       &g.TeamXPAttempts,
                       &g.TeamXPMade,
                       &g.SideClearedTotal,
                       &g.SideSpareCount})
    totals->clear();
}

// This game's element (set 3) of the team tallies of a slot.
void ClearGameTallies(TeamMiscRecord& m) {
  auto clear1 = [](auto& perSet) { perSet[3] = 0; };
  auto clearTable = [](auto& table, long rows) {
    for (long r = 1; r <= rows; ++r) table(r, 3) = 0;
  };
  clear1(m.RunPlayTally);
  clear1(m.PassPlayTally);
  clearTable(m.RunKindTally, 7);
  clearTable(m.DefOptionTally, 20);
  clearTable(m.RunSideTally, 2);
  clearTable(m.PeriodPointsFor, 6);
  clearTable(m.PeriodPointsAgainst, 6);
  clearTable(m.PassDepthTally, 6);
  clearTable(m.PassRouteTally, 6);
  for (auto* tally : {&m.OtherAlignmentTally,
                      &m.RunDefenseTally,
                      &m.PassDefenseTally,
                      &m.PreventTally,
                      &m.GoalLineTally,
                      &m.Reserved327,
                      &m.OtherBlitzTally,
                      &m.PassBlitzTally,
                      &m.RunBlitzTally,
                      &m.TightCoverageTally,
                      &m.VeryDeepCoverageTally,
                      &m.ManCoverageTally,
                      &m.ZoneCoverageTally,
                      &m.ShortCoverageTally,
                      &m.NormalCoverageTally,
                      &m.DeepCoverageTally,
                      &m.RunFirstDowns,
                      &m.PassFirstDowns,
                      &m.PenaltyFirstDowns,
                      &m.OpponentRunFirstDowns,
                      &m.OpponentPassFirstDowns,
                      &m.OpponentPenaltyFirstDowns,
                      &m.FourthDownAttempts,
                      &m.FourthDownConversions,
                      &m.OpponentFourthDownAttempts,
                      &m.OpponentFourthDownConversions})
    clear1(*tally);
  clear1(m.ChallengesMade);
  clear1(m.ChallengesWon);
  for (long down = 1; down <= 3; ++down)
    for (long distance = 1; distance <= 5; ++distance) m.RunDownTally(down, distance, 3) = 0;
  clearTable(m.OffPlatoonTally, 7);
  clearTable(m.DefPlatoonTally, 7);
  clear1(m.TimeOfPossession);
  clear1(m.OpponentTimeOfPossession);
  clear1(m.FumblesLost);
  clear1(m.OpponentFumblesLost);
}

void CopyFileWhole(const fs::path& from, const fs::path& to) {
  const auto bytes = ReadWholeFile(from);
  WriteFileAtomically(to, bytes);
}

}  // namespace

void ForgetSampledPlayers(long team) {
  SampledFiles().erase(PlayerFilePath(team).string());
}

void CalibrateLeague() {
  LeagueState& s = State();
  NeutralCalibration();
  const bool exhibition = s.game.GameKind == "E";
  const TeamRecord& visitor = s.slots.TeamRec[1];
  const TeamRecord& home = s.slots.TeamRec[2];
  const bool earlyVisitor = visitor.Wins + visitor.Losses <= RandomNumber(4);
  const bool earlyHome = home.Wins + home.Losses <= RandomNumber(4);
  if (exhibition || earlyVisitor || earlyHome) return;

  LeagueSample sample;
  for (long team = 1; team <= 192; ++team) {
    if (s.tables.TeamNames[team].empty()) continue;
    if (RandomNumber(4) != 1) continue;
    SampleTeam(team, sample);
  }
  const LeagueSample& x = sample;
  if (x.ra2 < 150 || x.pa2 < 250 || x.ra1 < 150 || x.pa1 < 250 || x.sk2 < 1 || x.in2 < 1) return;
  // A sample without completions on either side cannot be measured.
  if (x.pc1 == 0 || x.pc2 == 0) return;

  GameState& g = s.game;
  g.RunAvgCorrection = x.ry1 / x.ra1 - x.ry2 / x.ra2;
  g.PassAvgCorrection = x.py1 / x.pc1 - x.py2 / x.pc2;
  g.CompletionCorrection = (x.pc1 / x.pa1) / (x.pc2 / x.pa2);
  g.InterceptionCorrection = (x.in1 / x.pa1) / (x.in2 / x.pa2);
  g.SackCorrection = (x.sk1 / x.pa1) / (x.sk2 / x.pa2);

  g.RunAvgCorrection *= 1.75;
  g.PassAvgCorrection *= 1.75;
  if (g.CompletionCorrection > 1)
    g.CompletionCorrection *= 1.15;
  else if (g.CompletionCorrection < 1)
    g.CompletionCorrection *= 0.9;
  for (double* factor : {&g.InterceptionCorrection, &g.SackCorrection}) {
    if (*factor > 1)
      *factor *= 1.1;
    else if (*factor < 1)
      *factor *= 0.9;
  }

  g.RunAvgCorrection = Clamp(g.RunAvgCorrection, -0.9, 0.9);
  g.PassAvgCorrection = Clamp(g.PassAvgCorrection, -1.5, 1.5);
  g.CompletionCorrection = Clamp(g.CompletionCorrection, 0.9, 1.1);
  g.InterceptionCorrection = Clamp(g.InterceptionCorrection, 0.7, 1.3);
  g.SackCorrection = Clamp(g.SackCorrection, 0.7, 1.3);
}

void StartGame() {
  LeagueState& s = State();
  GameState& g = s.game;
  PlayState& play = s.play;
  PlayCall& call = s.call;
  NetState& net = s.net;
  const RulesRecord& rules = s.settings.RulesRec;

  // 1. Dialog preparations, challenges and calibration.
  play.CoinTossReady = 0;
  play.WeatherDrawn = 0;
  play.FieldArtLoaded = 0;
  play.EndZoneArtLoaded = 0;
  g.ChallengesLeft[1] = g.ChallengesLeft[2] = rules.ChallengesPerTeam;
  CalibrateLeague();

  // 3. Weather and flags.
  play.Snowing = 0;
  play.Raining = 0;
  play.AutoplayTimerFired = "N";
  play.BoxScoreSent = 0;
  play.GameDataSent = 0;
  play.NoTouchdownFlag.clear();
  call.TryType.clear();
  GameScreen().LoadClockManagement();

  // 4. Per-game tables.
  play.ShowClock.clear();
  play.OvertimePossessions.clear();
  play.CoachBiases.clear();
  play.PlaySummaryKind.clear();
  play.PlaySummaryOffenseCall.clear();
  play.PlaySummaryDefenseCall.clear();
  for (auto* figures :
       {&play.PlaySummaryRun1, &play.PlaySummaryRun3, &play.PlaySummaryRun4, &play.PlaySummaryPass1,
        &play.PlaySummaryPass2, &play.PlaySummaryPass3, &play.PlaySummaryPass4, &play.PlaySummaryPass5,
        &play.PlaySummaryPass6, &play.PlaySummaryPass7, &play.PlaySummaryFumble})
    figures->clear();
  play.PlaySummaryRun2.clear();
  play.PlaySummaryRun5.clear();
  play.PlaySummaryResult.clear();
  play.QBSpy.clear();

  // 5. This game's analysis and flag records.
  for (long slot = 1; slot <= 2; ++slot)
    for (long p = 1; p <= 75; ++p) {
      s.slots.PlayerFlagsRec(p, slot, 3) = PlayerFlagsRecord{};
      s.slots.PlayerAnalysisA(p, slot, 3) = PlayerAnalysisARecord{};
      s.slots.PlayerAnalysisB(p, slot, 3) = PlayerAnalysisBRecord{};
    }

  // 6. Clock, scoring and internet state.
  play.KeptPlayCount = 0;
  play.FilmLines.clear();
  net.NetGameLive = "N";
  net.NetLocalCalls.clear();
  g.Quarter = 1;
  g.GameClock = rules.MinutesPerQuarter * 60L;
  g.ScoringCount = 0;
  play.SidePace.clear();
  g.ScoringSummary.clear();
  net.NetTryOffenseSide = 0;
  play.TwoMinuteWarningClock = 120;
  play.TwoMinuteWarning = "N";
  play.TwoMinuteWarningGiven[2] = play.TwoMinuteWarningGiven[4] = "N";
  g.PeriodPoints.clear();
  call.CoverageScheme = "ZONE";
  call.CoverageDepth = "NORMAL";
  play.CornerSwapSides.clear();
  play.CoinTossWinner = play.CoinTossLoser = 0;
  play.OpeningDefense = play.OpeningOffense = 0;
  play.TickerShown.clear();
  s.slots.PlayerGameInjury.clear();
  play.InjuryOccurred = "N";
  play.OffenseWarningCount = 0;

  // 7. The opening kickoff.
  g.BallSpot = 100 - s.settings.KickoffLine;
  play.KickoffSpot = s.settings.KickoffLine;
  g.OffenseTeam = 1;
  g.DefenseTeam = 2;
  g.OffPlatoon = 1;
  g.DefPlatoon = 1;
  play.PlayerOfGameName.clear();
  g.PlayPhase = "KICKOFF";
  play.InjuryText.clear();
  g.NoShowFlag = "N";
  g.QuickGame = "N";

  // 8. The play log.
  g.PlayLog.clear();
  g.PlayNumber = 1;
  g.PlayLog[1].PlayText = "1st Quarter";

  // 9. This game's team tallies.
  for (long slot = 1; slot <= 2; ++slot) ClearGameTallies(s.slots.TeamMiscRec[slot]);

  // 10. Team totals of the game.
  ClearTeamGameTotals();
  g.PeriodPoints.clear();

  // 11. Time-outs and fatigue.
  g.TimeoutsLeft[1] = g.TimeoutsLeft[2] = 3;
  s.slots.PlayerFatigue1.clear();
  s.slots.PlayerFatigue2.clear();
  s.slots.PlayerFatigue3.clear();
}

void SaveGameInProgress() {
  LeagueState& s = State();
  if (s.net.InternetClient == "Y" || s.game.NoShowFlag == "Y") return;
  if (s.game.CoachTypes[1] == "C" && s.game.CoachTypes[2] == "C") return;
  s.game.SavingGame = "Y";
  s.game.SavedGameFile = SavedGameName();
  const fs::path folder = LeagueFolderPath();
  // The name is made of league data; the save and its copies stay plain names of the folder.
  const fs::path saved = GameFilePath(s.game.SavedGameFile);
  std::error_code ec;
  if (!saved.empty() && fs::is_regular_file(saved, ec) && fs::file_size(saved, ec) > 100) {
    CopyFileWhole(saved, folder / PreviousPlayName());
    if (s.game.GameClock <= 40) CopyFileWhole(saved, folder / QuarterCopyName(s.game.Quarter));
  }
  GameScreen().SaveGameAndBoxScore();
  s.game.SavingGame = "N";
}

void ScoreText() {
  LeagueState& s = State();
  GameState& g = s.game;
  Long entry = g.PlayNumber;
  if (g.GameClock == s.settings.RulesRec.MinutesPerQuarter * 60L) entry = g.PlayNumber - 1;
  if (entry < 1) entry = 1;
  g.PlayLog[entry].ScoreAfterPlay = std::to_string(g.Score[1]) + "-" + std::to_string(g.Score[2]);
}

void DeleteTempFile() {
  std::error_code ec;
  fs::remove(ProgramFile("TEMPZOR"), ec);
}

}  // namespace zentor
