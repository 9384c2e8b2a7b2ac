/*
 * Writes the running game to a file image of fixed length and reads such files back in two
 * layouts. Saving packs the shared league state block by block into one buffer, which is then
 * written as a whole. Reading goes in two steps: the bytes are parsed into GameFileContents, and
 * ApplyContents moves them into the state, so a refused file leaves the game in memory as it was.
 * The first four records can also be packed and applied without a file, through PackGameState and
 * UnpackGameState. SavedGameFile must be set before the functions that take no path.
 */
#include "game/saved_game_file.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "model/arith.h"
#include "model/file_problems.h"
#include "model/game_records.h"
#include "model/league_journal.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/record_file.h"
#include "model/team_records.h"
#include "reports/box_score.h"

namespace zentor {
namespace {

// The file has no single record size: these lengths all count from byte 0, so one place can be
// named as a line, a statistics record or an analysis record. Byte 44000, for instance, starts the
// 441st record of 100 bytes.
constexpr std::size_t kLine = 100;
constexpr std::size_t kOlderLine = 80;
constexpr std::size_t kStatsLength = 100;
constexpr std::size_t kMiscLength = 1000;
constexpr std::size_t kAnalysisLength = 250;
// The file counts at most 255 plays (a byte), and keeps that many play-log entries.
constexpr long kMostSavedPlays = 255;
// One line less than the block, which keeps room for the end mark after the longest box score.
constexpr long kBoxTextRoom = kBoxTextLines - 1;

// Where each block sits in one of the two layouts.
struct Layout {
  // The offsets are in bytes from the start of the file, zero-based, while the record numbers used
  // elsewhere count from 1.
  std::size_t line_length;
  std::size_t scoring_at;
  std::size_t log_at;
  long log_lines;
  std::size_t misc_at;
  std::size_t stats_at;
  std::size_t analysis_at;  // the first record that may hold a player
  long analysis_records;
  bool stop_at_foreign;  // the older layout ends its analysis records at the first foreign one
};

// The offsets leave no gap between the later blocks: two misc records of 1000 bytes fill 42000 to
// 43999, and 150 statistics records of 100 bytes follow from 44000 to 58999, where the analysis
// records begin.
constexpr Layout kCurrent{kLine,
                          4 * kLine,
                          160 * kLine,
                          kPlayLogLines,
                          42 * kMiscLength,
                          440 * kStatsLength,
                          (kFirstAnalysisRecord - 1) * kAnalysisLength,
                          kLastAnalysisRecord - kFirstAnalysisRecord + 1,
                          false};
// The text lines are shorter here, but the four state records keep 100 bytes in both layouts,
// which is why UnpackSoundState takes no layout. The scoring lines therefore start at byte 400 in
// both: 4 lines of 100, or 5 lines of 80.
constexpr Layout kOlder{kOlderLine,
                        5 * kOlderLine,
                        160 * kOlderLine,
                        220,
                        28 * kMiscLength,
                        300 * kStatsLength,
                        180 * kAnalysisLength,
                        60,
                        true};
// These two checks tie the block offsets to the file lengths by which a reader tells the layouts
// apart; a change to one without the other stops the build.
static_assert(kCurrent.analysis_at + kCurrent.analysis_records * kAnalysisLength == kSavedGameLayoutLength);
static_assert(kOlder.analysis_at + kOlder.analysis_records * kAnalysisLength == kOlderGameLayoutLength);

// Everything a game file holds that is read back, parsed before any of it reaches the store.
struct GameFileContents {
  BoxScoreHeaderRecord header;
  std::array<BoxScoreSideRecord, 3> sides;  // 1..2
  BoxScoreStateRecord state;
  std::array<std::string, kScoringLines + 1> scoring;  // 1..30
  std::vector<std::string> log_lines;
  std::array<TeamMiscRecord, 3> misc;  // 1..2
  // Side 1 comes first, then side 2, so a player sits at (side - 1) * 75 + place - 1: place 4 of
  // side 2 is element 78.
  std::vector<PlayerStatsRecord> stats = std::vector<PlayerStatsRecord>(2 * 75);
  // Holds only records that name side 1 or 2 and a player from 1 to 75, so ApplyContents can use
  // both numbers as indexes without a test.
  std::vector<PlayerFlagsRecord> analysis;
};

// Zero bytes count as blanks because a field or line that was not written may hold them. The
// result points into the caller's text, so it must be copied before that text goes away.
std::string_view TrimRight(std::string_view s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.remove_suffix(1);
  return s;
}

std::string FitLine(std::string_view text, std::size_t length) {
  std::string line(text.substr(0, std::min(length, text.size())));
  line.resize(length, ' ');
  return line;
}

// Makes no length check of its own: the image must already reach past the last byte to be put.
void Put(std::vector<std::uint8_t>& image, std::size_t at, std::span<const std::uint8_t> bytes) {
  std::copy(bytes.begin(), bytes.end(), image.begin() + static_cast<long>(at));
}

// The text cut or blank-padded to `length`, as FitLine has it, put straight into the image.
void PutText(std::vector<std::uint8_t>& image, std::size_t at, std::string_view text, std::size_t length) {
  const std::size_t kept = std::min(length, text.size());
  // An empty view may carry a null pointer, which memcpy must not be given even for a length of
  // zero. The blank lines of the play log come in that way.
  if (kept > 0) std::memcpy(image.data() + at, text.data(), kept);
  std::memset(image.data() + at + kept, ' ', length - kept);
}

// Cut off at the end of the input instead of reading past it. Of a file of 45100 bytes, a 250-byte
// slice at 45000 has 100 bytes, and a slice at 45100 is empty. The older layout needs this, since
// its files may end early.
std::span<const std::uint8_t> Slice(std::span<const std::uint8_t> bytes, std::size_t at, std::size_t length) {
  if (at >= bytes.size()) return {};
  return bytes.subspan(at, std::min(length, bytes.size() - at));
}

std::string TextAt(std::span<const std::uint8_t> bytes, std::size_t at, std::size_t length) {
  auto s = Slice(bytes, at, length);
  return std::string(s.begin(), s.end());
}

// ApplyState takes this record apart again, so a field added here needs its counterpart there.
// TeamScheduleGames and CoachType are not read back from it: the coach types come from the state
// record.
BoxScoreSideRecord PackSide(long side) {
  auto& st = State();
  const auto& g = st.game;
  const auto& p = st.play;
  BoxScoreSideRecord r;
  r.TeamScheduleGames = ClampByte(st.slots.TeamScheduleGames[side]);
  r.TimeoutsLeft = ClampByte(g.TimeoutsLeft[side]);
  r.SideSpareCount = ClampByte(g.SideSpareCount[side]);
  r.SlotTeam = ClampByte(st.sel.SlotTeam[side]);
  r.RosterSize = st.slots.RosterSize[side];
  r.CoachType = g.CoachTypes[side];
  r.Fumbles = ClampByte(g.TeamFumbles[side]);
  r.RushAttempts = ClampByte(g.TeamRushAttempts[side]);
  r.RushYards = ClampInteger(g.TeamRushYards[side]);
  r.RushTouchdowns = ClampByte(g.TeamRushTouchdowns[side]);
  r.PassAttempts = ClampByte(g.TeamPassAttempts[side]);
  r.PassCompletions = ClampByte(g.TeamPassCompletions[side]);
  r.PassYards = ClampInteger(g.TeamPassYards[side]);
  r.TimesSacked = ClampByte(g.TeamTimesSacked[side]);
  r.InterceptionsThrown = ClampByte(g.TeamInterceptionsThrown[side]);
  r.PassTouchdowns = ClampByte(g.TeamPassTouchdowns[side]);
  r.Safeties = ClampByte(g.TeamSafeties[side]);
  r.ThirdDownConversions = ClampByte(g.TeamThirdDownConversions[side]);
  r.ThirdDownAttempts = ClampByte(g.TeamThirdDownAttempts[side]);
  r.NetYards = ClampInteger(g.TeamNetYards[side]);
  r.Penalties = ClampByte(g.TeamPenalties[side]);
  r.PenaltyYards = ClampByte(g.TeamPenaltyYards[side]);
  r.SackYardsLost = ClampByte(g.TeamSackYardsLost[side]);
  r.Turnovers = ClampByte(g.TeamTurnovers[side]);
  r.FirstDowns = ClampByte(g.TeamFirstDowns[side]);
  r.Score = ClampByte(g.Score[side]);
  r.Punts = ClampByte(g.TeamPunts[side]);
  r.PuntYards = ClampInteger(g.TeamPuntYards[side]);
  r.PuntReturns = ClampByte(g.TeamPuntReturns[side]);
  r.PuntReturnYards = ClampInteger(g.TeamPuntReturnYards[side]);
  r.KickReturns = ClampByte(g.TeamKickReturns[side]);
  r.KickReturnYards = ClampInteger(g.TeamKickReturnYards[side]);
  r.ExtraPointAttempts = ClampByte(g.TeamXPAttempts[side]);
  r.ExtraPointsMade = ClampByte(g.TeamXPMade[side]);
  r.FieldGoalAttempts = ClampByte(g.TeamFGAttempts[side]);
  r.FieldGoalsMade = ClampByte(g.TeamFGMade[side]);
  for (long k = 1; k <= 5; ++k) r.PeriodPoints[k] = ClampByte(g.PeriodPoints(k, side));
  // The side record keeps whole units of possession time, a half going to the even number: 1712.5
  // becomes 1712. The misc record carries the unrounded field.
  r.TimeOfPossession = static_cast<Long>(RoundHalfEven(st.slots.TeamMiscRec[side].TimeOfPossession[3]));
  r.FourthDownConversions = ClampByte(g.TeamFourthDownConversions[side]);
  r.FourthDownAttempts = ClampByte(g.TeamFourthDownAttempts[side]);
  r.ChallengesLeft = ClampByte(g.ChallengesLeft[side]);
  // One text of 80 characters is split over the two side records: side 1 keeps the first 40, side
  // 2 the rest. The padding makes the second half start at column 40 even when the text is short;
  // ApplyState joins the halves again.
  const std::string injuries = FitLine(p.InjuryText, 80);
  r.InjuryText = injuries.substr(side == 1 ? 0 : 40, 40);
  return r;
}

// The two records ask differently: the header record passes false and the state record true. With
// nothing but NetRemoteSide set, the header says "N" and the state record "Y".
bool NetGameMarked(bool count_remote_side) {
  auto& st = State();
  return st.play.NetGameBox == "Y" || st.net.NetGameFlag == "Y" ||
         (count_remote_side && st.net.NetRemoteSide > 0);
}

// The flags image of one player's game-analysis tables: side and player, fourteen tables, the
// rest blank.
PlayerFlagsRecord AnalysisImage(long side, long player) {
  auto& st = State();
  const PlayerAnalysisARecord& a = st.slots.PlayerAnalysisA(player, side, 3);
  const PlayerAnalysisBRecord& b = st.slots.PlayerAnalysisB(player, side, 3);
  PlayerFlagsRecord f;
  f.Kind = static_cast<Byte>(side);
  f.PlayerNumber = static_cast<Byte>(player);
  AnalysisToFlags(a, b, f);
  f.Text182 = "";
  return f;
}

// Works from the stored flags record, so that record must be filled or cleared first.
// ApplyContents does this for both sides before it calls here.
void RestoreAnalysis(long side, long player) {
  auto& st = State();
  const PlayerFlagsRecord& f = st.slots.PlayerFlagsRec(player, side, 3);
  PlayerAnalysisARecord& a = st.slots.PlayerAnalysisA(player, side, 3);
  PlayerAnalysisBRecord& b = st.slots.PlayerAnalysisB(player, side, 3);
  FlagsToAnalysis(f, a, b);
}

// The text blocks of the game: the box score by style, and the play log as record images.
std::vector<std::string> BoxTextBlock() {
  // Selects statistics set 3, the one this code uses for the current game, before the box score is
  // printed. The setting is not put back, so a save leaves StatSet at 3.
  State().sel.StatSet = 3;
  ReportText out;
  DiskPrintBoxScore(out);
  std::vector<std::string> lines = out.TakeLines();
  // The order matters: the report is cut first so that the end mark cannot be lost, then the mark
  // is added, then empty lines fill the block. The result has exactly kBoxTextLines lines, which
  // BuildGameFileImage relies on when it indexes them.
  if (static_cast<long>(lines.size()) > kBoxTextRoom) lines.resize(kBoxTextRoom);
  lines.emplace_back(kBoxTextEndMark);
  lines.resize(kBoxTextLines);
  return lines;
}

// A play log entry packs into one line, its fields in order. The printed log keeps 24 characters
// of the play text and 20 of each call text: the last place of those fields is always blank.
template <class Field>
constexpr std::size_t kLengthOf = Field::kLength;
using Log = PlayLogRecord;
// These places are added up from the field lengths, so they follow a change of a field's size. The
// assertions below hold the record to one line of 100 bytes.
constexpr std::size_t kPlayTextAt = kLengthOf<decltype(Log::DownText)> + kLengthOf<decltype(Log::SpotText)> +
                                    kLengthOf<decltype(Log::ClockText)>;
constexpr std::size_t kOffenseCallAt =
    kPlayTextAt + kLengthOf<decltype(Log::PlayText)> + kLengthOf<decltype(Log::OffensePlatoonText)>;
constexpr std::size_t kDefenseCallAt =
    kOffenseCallAt + kLengthOf<decltype(Log::OffenseCallText)> + kLengthOf<decltype(Log::DefenseSetText)>;
static_assert(codec::PackedSize<Log>() == kLine);
static_assert(kDefenseCallAt + kLengthOf<decltype(Log::DefenseCallText)> +
                  kLengthOf<decltype(Log::ScoreAfterPlay)> ==
              kLine);
// Places count from 0, so play text place 24 is its 25th character, the first one beyond the 24
// that are kept.
constexpr std::size_t kPrintedCuts[] = {kPlayTextAt + 24, kOffenseCallAt + 20, kDefenseCallAt + 20};

// The play log as record images, one a line, put straight into the image.
void PutPlayLog(std::vector<std::uint8_t>& image) {
  const auto& g = State().game;
  long line = 0;
  // The line counter goes on past the end of the block while the text is dropped, so a log that is
  // too long costs its tail and does not run into the misc records.
  auto put = [&](std::string_view text) {
    if (line < kPlayLogLines)
      PutText(image, kCurrent.log_at + static_cast<std::size_t>(line) * kLine, text, kLine);
    ++line;
  };
  // Three limits apply: the plays of this game, what the file's play count can express, and the
  // size of the log array.
  const long entries = std::min<long>({g.PlayNumber, kMostSavedPlays, decltype(g.PlayLog)::Hi()});
  for (long n = 1; n <= entries; ++n) {
    const PlayLogRecord& entry = g.PlayLog[n];
    // Never-written fields go to the file as blanks, as a printed line would.
    char clock[sizeof entry.ClockText.bytes];
    std::replace_copy(std::begin(entry.ClockText.bytes), std::end(entry.ClockText.bytes), clock, '\0', ' ');
    // An entry whose clock text starts with a negative number ends the log: neither it nor the
    // entries after it are written.
    if (LeadsWithNegativeNumber(std::string_view(clock, sizeof clock))) break;
    if (line < kPlayLogLines) {
      const auto out = std::span<std::uint8_t>(image).subspan(
          kCurrent.log_at + static_cast<std::size_t>(line) * kLine, kLine);
      PackInto(out, entry);
      // Every byte stored, so the loop runs on whole blocks of bytes at once.
      for (std::uint8_t& byte : out) byte = byte == 0 ? std::uint8_t{' '} : byte;
      for (std::size_t cut : kPrintedCuts) out[cut] = ' ';
    }
    ++line;
  }
  // The printed log of a finished game ends with its own closing line.
  if (State().play.GameOver == "Y") put(kFinishedGameLogLine);
  put(kGameLogClosingLine);
  put(kPlayLogEndMark);
  while (line < kPlayLogLines) put({});
  // Readers of the older layout end the log here: a longer log gives up this one entry.
  line = kPlayLogEndLine - 1;
  // This puts the mark on line kPlayLogEndLine, counted from 1, over whatever stands there.
  // ApplyContents knows the line: within the play count it skips the mark and goes on, leaving
  // that entry empty.
  put(kPlayLogEndMark);
}

// Works on a copy, so the stored misc record is not changed by a save. During an import of a box
// score the working records are the source. The two injury counts of each player travel in
// GamePlayerListA and GamePlayerListB, from which ApplyContents returns them to the roster.
TeamMiscRecord MiscWithInjuries(long side) {
  auto& st = State();
  TeamMiscRecord m =
      st.play.ImportingBoxScore == "Y" ? st.slots.TeamMiscWork[side] : st.slots.TeamMiscRec[side];
  for (long p = 1; p <= 75; ++p) {
    m.GamePlayerListA[p] = st.slots.PlayerBio(p, side).InjuryGames;
    m.GamePlayerListB[p] = ClampByte(st.slots.PlayerGameInjury(p, side));
  }
  return m;
}

// The roster checks in record 237: a mark, then two 12-bit checks in every three bytes, side 1
// places 1..75 first. The mark's first byte is no side, so the analysis readers pass it over.
constexpr std::string_view kRosterCheckMark = "ROSTER";
// Two checks take three bytes, so 150 checks take 225. With the mark of 6 that makes 231 of the
// record's 250 bytes.
constexpr long kRosterChecks = 150;
// The bytes of record 237 the mark and the checks fill; the rest of it is blank.
constexpr std::size_t kRosterCheckBytes = kRosterCheckMark.size() + kRosterChecks / 2 * 3;

void PutRosterChecks(std::vector<std::uint8_t>& image) {
  auto& st = State();
  std::uint8_t* out = image.data() + kCurrent.analysis_at;
  std::copy(kRosterCheckMark.begin(), kRosterCheckMark.end(), out);
  out += kRosterCheckMark.size();
  // The bytes are cleared first because the middle byte of a pair is merged from two checks; the
  // spare buffer's old contents must not show through.
  std::fill(out, out + kRosterChecks / 2 * 3, 0);
  for (long i = 0; i < kRosterChecks; ++i) {
    const long side = 1 + i / 75, place = 1 + i % 75;
    const PlayerBioRecord& bio = st.slots.PlayerBio(place, side);
    // A place whose player is not of the slot's team, or a slot without a team, gets 0.
    // PlayerCheck gives 1 to 4095, so 0 cannot be mistaken for a player.
    const bool ours = st.sel.SlotTeam[side] != 0 && bio.TeamByte == st.sel.SlotTeam[side];
    const long check = ours ? PlayerCheck(bio) : 0;
    std::uint8_t* at = out + i / 2 * 3;
    // The even place fills the first byte and the low half of the second, the odd place the rest.
    // Checks 0xABC and 0x123 become the bytes BC 3A 12, and RosterCheckAt puts them together again
    // the same way.
    if (i % 2 == 0) {
      at[0] = static_cast<std::uint8_t>(check & 0xFF);
      at[1] = static_cast<std::uint8_t>((at[1] & 0xF0) | (check >> 8));
    } else {
      at[1] = static_cast<std::uint8_t>((at[1] & 0x0F) | ((check & 0x0F) << 4));
      at[2] = static_cast<std::uint8_t>(check >> 4);
    }
  }
}

// The check of place i (0..149) in the bytes of record 237, or -1 when it keeps no checks.
long RosterCheckAt(std::span<const std::uint8_t> record, long i) {
  const std::size_t need = kRosterCheckMark.size() + kRosterChecks / 2 * 3;
  // A record that is too short or lacks the mark has no checks at all. The answer -1 stays apart
  // from 0, which says that the place held no player of the team.
  if (record.size() < need || !std::equal(kRosterCheckMark.begin(), kRosterCheckMark.end(), record.begin()))
    return -1;
  const std::uint8_t* at = record.data() + kRosterCheckMark.size() + i / 2 * 3;
  return i % 2 == 0 ? at[0] | ((at[1] & 0x0F) << 8) : (at[1] >> 4) | (at[2] << 4);
}

// --- reading ---

// Records 1-4, unpacked; false when they hold what no game can (a file or message that is not
// a game), before any of it reaches the store.
bool UnpackSoundState(std::span<const std::uint8_t> records, BoxScoreHeaderRecord& header,
                      std::array<BoxScoreSideRecord, 3>& sides, BoxScoreStateRecord& state) {
  Unpack(Slice(records, 0, kLine), header);
  Unpack(Slice(records, kLine, kLine), sides[1]);
  Unpack(Slice(records, 2 * kLine, kLine), sides[2]);
  Unpack(Slice(records, 3 * kLine, kLine), state);
  for (long side = 1; side <= 2; ++side) {
    const auto& s = sides[side];
    // A team number must be present as well as in range, and the roster must fit the 75 places
    // over which the tables run.
    if (s.RosterSize > 75 || s.SlotTeam < 1 || s.SlotTeam > 192) return false;
  }
  // These are upper limits only, so a zero passes. They stand before ApplyState because platoons,
  // sides and counts later serve as indexes.
  return !(state.Down > 4 || state.OffPlatoon > 7 || state.DefPlatoon > 7 || state.ScoringCount > 100 ||
           state.Quarter > 20 || header.OffenseTeam > 2 || header.DefenseTeam > 2);
}

// The state records are tested first, so a file that is no game is refused before the long blocks
// are read. On failure the contents may be partly filled and must not be applied.
bool ParseGameFile(std::span<const std::uint8_t> bytes, const Layout& layout, GameFileContents& c) {
  if (!UnpackSoundState(bytes, c.header, c.sides, c.state)) return false;
  for (long i = 1; i <= kScoringLines; ++i) {
    c.scoring[i] =
        TrimRight(TextAt(bytes, layout.scoring_at + (i - 1) * layout.line_length, layout.line_length));
  }
  for (long i = 1; i <= layout.log_lines; ++i) {
    // Log lines keep their blanks, unlike the scoring lines above: they are packed records whose
    // fields sit at fixed places, and ApplyContents unpacks them by position.
    c.log_lines.push_back(TextAt(bytes, layout.log_at + (i - 1) * layout.line_length, layout.line_length));
  }
  for (long side = 1; side <= 2; ++side) {
    Unpack(Slice(bytes, layout.misc_at + (side - 1) * kMiscLength, kMiscLength), c.misc[side]);
  }
  for (std::size_t i = 0; i < c.stats.size(); ++i) {
    Unpack(Slice(bytes, layout.stats_at + i * kStatsLength, kStatsLength), c.stats[i]);
  }
  for (long r = 0; r < layout.analysis_records; ++r) {
    const std::size_t at = layout.analysis_at + static_cast<std::size_t>(r) * kAnalysisLength;
    // A file of the older layout may end after its last analysis record, so running out of bytes
    // here is a normal end and not a failure.
    if (at >= bytes.size()) break;
    PlayerFlagsRecord f;
    Unpack(Slice(bytes, at, kAnalysisLength), f);
    const bool ours = (f.Kind == 1 || f.Kind == 2) && f.PlayerNumber >= 1 && f.PlayerNumber <= 75;
    if (!ours) {
      // In the current layout a foreign record is passed over, which also carries the reader past
      // the roster checks in the first one.
      if (layout.stop_at_foreign) break;
      continue;
    }
    c.analysis.push_back(f);
  }
  return true;
}

// Moves the unpacked records into the state without testing them, so UnpackSoundState must have
// accepted them. The steps run in a fixed order: the header for a resumed game, then the state
// record, then the sides.
void ApplyState(const BoxScoreHeaderRecord& h, const std::array<BoxScoreSideRecord, 3>& sides,
                const BoxScoreStateRecord& r) {
  auto& st = State();
  auto& g = st.game;
  auto& p = st.play;
  // The header counts only when a game is resumed. The state record below then overwrites the
  // fields that both carry, such as GameKind, AutoplayOn, ScheduleIndex and the wind speed; moving
  // this block down would let the header's values win.
  if (g.ResumedGame == "Y") {
    g.GameKind = h.GameKind.str();
    g.PlayPhase = h.PlayPhase.str();
    g.AutoplayOn = h.AutoplayOn.str();
    p.ScheduleGameNo = h.ScheduleGameNo;
    p.ScheduleIndex = h.ScheduleIndex;
    st.call.OffensePlayType = h.OffensePlayType.str();
    st.call.DefenseAlignment = h.DefenseAlignment.str();
    g.OffenseTeam = h.OffenseTeam;
    g.DefenseTeam = h.DefenseTeam;
    p.CoinTossWinner = h.CoinTossWinner;
    st.tables.GameParkNumber = h.GameParkNumber;
    p.WindSetting = h.WindSetting.str();
    p.WeatherSetting = h.WeatherSetting.str();
    p.GameTemperature = h.GameTemperature;
    p.WindSpeed = static_cast<Long>(RoundHalfEven(h.WindSpeed));
    p.WeatherEffect = h.WeatherEffect;
  }

  p.NetGameBox = r.NetGame.str();
  st.tables.PlayoffGame = r.PlayoffGame.str();
  p.PlayoffGameNumber = r.PlayoffGameNumber;
  g.CoachTypes[1] = r.CoachTypes[1].str();
  g.CoachTypes[2] = r.CoachTypes[2].str();
  g.PlayNumber = r.PlayNumber;
  g.GameKind = r.GameKind.str();
  g.Down = r.Down;
  g.YardsToGo = r.YardsToGo;
  p.TwoMinuteWarningGiven[2] = r.TwoMinuteWarningGiven2.str();
  p.TwoMinuteWarningGiven[4] = r.TwoMinuteWarningGiven4.str();
  g.ScoringCount = r.ScoringCount;
  p.GameStarted = r.GameStarted.str();
  g.OffPlatoon = r.OffPlatoon;
  g.DefPlatoon = r.DefPlatoon;
  g.BallSpot = r.BallSpot;
  g.AutoplayOn = Trim(r.AutoplayOn.str());
  p.ScheduleIndex = r.ScheduleIndex;
  g.Quarter = r.Quarter;
  g.GameClock = r.GameClock;
  p.WeatherEffect = r.WeatherEffect;
  p.WindSpeed = r.WindSpeed;
  p.Raining = r.Raining;
  p.Snowing = r.Snowing;
  p.WindSavedValue = r.WindSavedValue;
  p.OpeningDefense = r.OpeningDefense;
  p.OpeningOffense = r.OpeningOffense;
  // A value other than 1 or 2 falls back to the team that opened on defence, so OpeningDefense has
  // to be set before this line.
  p.DeferringTeam = (r.DeferringTeam == 1 || r.DeferringTeam == 2) ? r.DeferringTeam : p.OpeningDefense;
  p.PlayPace = r.PlayPace;
  p.GameTemperature = r.GameTemperature;
  p.WindSetting = r.WindSetting.str();
  p.PlayerOfGameName = r.PlayerOfGameName.str();
  p.ScheduleWeek = r.Week;
  // The padded halves are joined before the trim. Trimming side 1's half first would pull side 2's
  // text out of its columns.
  p.InjuryText = std::string(TrimRight(sides[1].InjuryText.padded() + sides[2].InjuryText.padded()));

  for (long side = 1; side <= 2; ++side) {
    const BoxScoreSideRecord& s = sides[side];
    g.ChallengesLeft[side] = s.ChallengesLeft;
    g.TimeoutsLeft[side] = s.TimeoutsLeft;
    g.SideSpareCount[side] = s.SideSpareCount;
    st.sel.SlotTeam[side] = s.SlotTeam;
    st.slots.RosterSize[side] = s.RosterSize;
    g.TeamFumbles[side] = s.Fumbles;
    g.TeamRushAttempts[side] = s.RushAttempts;
    g.TeamRushYards[side] = s.RushYards;
    g.TeamRushTouchdowns[side] = s.RushTouchdowns;
    g.TeamPassAttempts[side] = s.PassAttempts;
    g.TeamPassCompletions[side] = s.PassCompletions;
    g.TeamPassYards[side] = s.PassYards;
    g.TeamTimesSacked[side] = s.TimesSacked;
    g.TeamInterceptionsThrown[side] = s.InterceptionsThrown;
    g.TeamPassTouchdowns[side] = s.PassTouchdowns;
    g.TeamSafeties[side] = s.Safeties;
    g.TeamThirdDownConversions[side] = s.ThirdDownConversions;
    g.TeamThirdDownAttempts[side] = s.ThirdDownAttempts;
    g.TeamNetYards[side] = s.NetYards;
    g.TeamPenalties[side] = s.Penalties;
    g.TeamPenaltyYards[side] = s.PenaltyYards;
    g.TeamSackYardsLost[side] = s.SackYardsLost;
    g.TeamTurnovers[side] = s.Turnovers;
    g.TeamFirstDowns[side] = s.FirstDowns;
    g.Score[side] = s.Score;
    g.TeamPunts[side] = s.Punts;
    g.TeamPuntYards[side] = s.PuntYards;
    g.TeamPuntReturns[side] = s.PuntReturns;
    g.TeamPuntReturnYards[side] = s.PuntReturnYards;
    g.TeamKickReturns[side] = s.KickReturns;
    g.TeamKickReturnYards[side] = s.KickReturnYards;
    g.TeamXPAttempts[side] = s.ExtraPointAttempts;
    g.TeamXPMade[side] = s.ExtraPointsMade;
    g.TeamFGAttempts[side] = s.FieldGoalAttempts;
    g.TeamFGMade[side] = s.FieldGoalsMade;
    g.TeamFourthDownConversions[side] = s.FourthDownConversions;
    g.TeamFourthDownAttempts[side] = s.FourthDownAttempts;
    st.slots.TeamMiscRec[side].TimeOfPossession[3] = s.TimeOfPossession;
    for (long k = 1; k <= 5; ++k) g.PeriodPoints(k, side) = s.PeriodPoints[k];
  }
  p.BoxGameRec = r;
}

// Applies contents that have already passed the parser. ApplyState comes first because the number
// of log entries to restore depends on the PlayNumber it sets.
void ApplyContents(const GameFileContents& c) {
  auto& st = State();
  auto& g = st.game;
  ApplyState(c.header, c.sides, c.state);
  for (long i = 1; i <= kScoringLines; ++i) g.ScoringSummary[i] = c.scoring[i];

  // Entries of an earlier game would otherwise remain behind a shorter log.
  g.PlayLog.clear();
  // The play count and the lines held by the layout both limit the loop; an older file has 220
  // lines, so a count of 230 restores no more than 220 entries.
  const long entries = std::min<long>(g.PlayNumber, static_cast<long>(c.log_lines.size()));
  for (long n = 1; n <= entries; ++n) {
    const std::string_view line = TrimRight(c.log_lines[n - 1]);
    // The fixed end line of a long log stands in for its entry, which stays empty; a log
    // shorter than the count ends at its closing line.
    if (line == kPlayLogEndMark && n == kPlayLogEndLine) continue;
    // Any of the three closing lines ends the log, so text that follows it is not unpacked as a
    // play.
    if (line == kFinishedGameLogLine || line == kGameLogClosingLine || line == kPlayLogEndMark) break;
    // An older 80-character line leaves the last 20 characters of the entry blank.
    g.PlayLog[n] = Unpacked<PlayLogRecord>(
        std::span(reinterpret_cast<const std::uint8_t*>(FitLine(c.log_lines[n - 1], kLine).data()), kLine));
  }

  for (long side = 1; side <= 2; ++side) {
    // The whole record is replaced, including the TimeOfPossession[3] that ApplyState has just set
    // from the rounded side record. After a file is read the misc record's value stands;
    // UnpackGameState alone leaves the rounded one.
    st.slots.TeamMiscRec[side] = c.misc[side];
    for (long p = 1; p <= 75; ++p) {
      st.slots.PlayerBio(p, side).InjuryGames = c.misc[side].GamePlayerListA[p];
      st.slots.PlayerGameInjury(p, side) = c.misc[side].GamePlayerListB[p];
      // The same place formula as in the file: side 2, place 1 is element 75.
      st.slots.PlayerStats(p, side, 3) = c.stats[static_cast<std::size_t>((side - 1) * 75 + (p - 1))];
    }
  }
  for (long side = 1; side <= 2; ++side) {
    // Clears the places 0 and 76 around the roster as well. Players without a record in the file
    // then restore to empty analyses below, instead of keeping those of the game before.
    for (long p = 0; p <= 76; ++p) st.slots.PlayerFlagsRec(p, side, 3) = PlayerFlagsRecord{};
  }
  // If two records name the same player, the later one stays.
  for (const PlayerFlagsRecord& f : c.analysis) st.slots.PlayerFlagsRec(f.PlayerNumber, f.Kind, 3) = f;
  for (long side = 1; side <= 2; ++side) {
    for (long p = 1; p <= 75; ++p) RestoreAnalysis(side, p);
  }
}

std::string CorruptMessage() {
  return "The game file " + State().game.SavedGameFile + " is corrupt!";
}

// Ends a failed read in one step: the message goes to the problem report and, when the caller
// passed a string, into that too. It returns false so that callers can return the call itself.
bool Refuse(std::string* problem) {
  const std::string message = CorruptMessage();
  ReportFileProblem(message);
  if (problem) *problem = message;
  return false;
}

// The length limits are inclusive. The current layout passes the same number twice and so demands
// an exact length; the older one gives a range.
bool ParseWithLayout(const std::filesystem::path& path, const Layout& layout, std::size_t min_length,
                     std::size_t max_length, GameFileContents& contents, std::string* problem) {
  if (path.empty()) return Refuse(problem);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return Refuse(problem);
  // A file too long to be a game is refused before it is read.
  if (FileSize(path) > max_length) return Refuse(problem);
  const auto bytes = ReadWholeFile(path, max_length);
  // The length is tested again on the bytes actually read, since the first test went by what the
  // file system said before the read.
  if (bytes.size() < min_length || bytes.size() > max_length) return Refuse(problem);
  if (!ParseGameFile(bytes, layout, contents)) return Refuse(problem);
  return true;
}

bool ReadWithLayout(const Layout& layout, std::size_t min_length, std::size_t max_length,
                    std::string* problem) {
  GameFileContents contents;
  const auto path = GameFilePath(State().game.SavedGameFile);
  if (!ParseWithLayout(path, layout, min_length, max_length, contents, problem)) return false;
  ApplyContents(contents);
  return true;
}

// An older file ends after its last analysis record; it always holds the statistics.
constexpr std::size_t kOlderMinimumLength = 180 * kAnalysisLength;

}  // namespace

// The text before " @ " comes from slot 1 and the text after it from slot 2, so both team records
// must be loaded before the name is formed.
std::string SavedGameName() {
  auto& st = State();
  // Only the visitor's abbreviation loses its trailing blanks; the home one keeps its field.
  return PlainNamePart(Trim(st.slots.TeamRec[1].Abbreviation.str())) + " @ " +
         PlainNamePart(st.slots.TeamRec[2].Abbreviation.padded()) + ".VUV";
}

std::string PreviousPlayName() {
  return std::string(kPreviousPlayPrefix) + SavedGameName();
}

// Str puts a blank before the number, so quarter 2 gives "Quarter 2 " and then the game's name.
// GameBoxFile uses NumText, which has none: game 7 gives "GAME7.BOX".
std::string QuarterCopyName(long quarter) {
  return "Quarter" + Str(quarter) + " " + SavedGameName();
}

std::string GameBoxFile(long game_number) {
  return "GAME" + NumText(game_number) + ".BOX";
}

// Callers test the result for an empty path, which stands for a name that cannot be used as a
// plain file name in the league folder.
std::filesystem::path GameFilePath(std::string_view name) {
  return ConfinedPath(LeagueFolderPath(), name);
}

// Gives the 400 bytes of the header, side 1, side 2 and the state record, in that order, as
// UnpackSoundState reads them. It is not a pure read: the state record is also kept in BoxGameRec.
// The header's ScoreLine is not read back by ApplyState.
std::vector<std::uint8_t> PackGameState() {
  auto& st = State();
  const auto& g = st.game;
  auto& p = st.play;

  BoxScoreHeaderRecord h;
  h.ScoreLine = ToUpper(Trim(st.slots.TeamRec[1].Abbreviation.str())) + " " + NumText(g.Score[1]) + " " +
                ToUpper(Trim(st.slots.TeamRec[2].Abbreviation.str())) + " " + NumText(g.Score[2]);
  h.PlayPhase = g.PlayPhase;
  h.AutoplayOn = g.AutoplayOn;
  h.ScheduleGameNo = ClampInteger(p.ScheduleGameNo);
  h.ScheduleIndex = ClampInteger(p.ScheduleIndex);
  h.GameKind = g.GameKind;
  h.OffensePlayType = st.call.OffensePlayType;
  h.DefenseAlignment = st.call.DefenseAlignment;
  h.OffenseTeam = ClampByte(g.OffenseTeam);
  h.DefenseTeam = ClampByte(g.DefenseTeam);
  h.CoinTossWinner = ClampByte(p.CoinTossWinner);
  h.GameParkNumber = ClampInteger(st.tables.GameParkNumber);
  h.WindSetting = p.WindSetting;
  h.WeatherSetting = p.WeatherSetting;
  h.GameTemperature = ClampInteger(p.GameTemperature);
  h.WindSpeed = p.WindSpeed;
  h.WeatherEffect = p.WeatherEffect;
  h.NetGame = NetGameMarked(false) ? "Y" : "N";

  BoxScoreStateRecord r;
  r.GameKind = g.GameKind;
  r.CoachTypes[1] = g.CoachTypes[1];
  r.CoachTypes[2] = g.CoachTypes[2];
  r.Down = ClampByte(g.Down);
  r.YardsToGo = ClampByte(g.YardsToGo);
  r.TwoMinuteWarningGiven2 = p.TwoMinuteWarningGiven[2];
  r.TwoMinuteWarningGiven4 = p.TwoMinuteWarningGiven[4];
  r.ScoringCount = ClampByte(g.ScoringCount);
  r.GameStarted = p.GameStarted;
  r.OffPlatoon = ClampByte(g.OffPlatoon);
  r.DefPlatoon = ClampByte(g.DefPlatoon);
  r.BallSpot = ClampByte(g.BallSpot);
  r.AutoplayOn = g.AutoplayOn;
  r.Quarter = ClampByte(g.Quarter);
  r.GameClock = ClampInteger(g.GameClock);
  r.WeatherEffect = p.WeatherEffect;
  r.WindSpeed = ClampByte(p.WindSpeed);
  r.WindSavedValue = ClampByte(p.WindSavedValue);
  r.OpeningDefense = ClampByte(p.OpeningDefense);
  r.OpeningOffense = ClampByte(p.OpeningOffense);
  r.PlayPace = p.PlayPace;
  r.GameTemperature = ClampInteger(p.GameTemperature);
  r.WindSetting = p.WindSetting;
  r.WeatherSetting = p.WeatherSetting;
  r.PlayerOfGameName = p.PlayerOfGameName;
  r.Snowing = ClampByte(p.Snowing);
  r.Raining = ClampByte(p.Raining);
  r.Week = p.GameScoreRec.Week;
  r.PlayNumber = ClampByte(g.PlayNumber);
  r.ScheduleIndex = ClampInteger(p.ScheduleIndex);
  r.NetGame = NetGameMarked(true) ? "Y" : "N";
  r.PlayoffGame = st.tables.PlayoffGame;
  r.PlayoffGameNumber = ClampByte(p.PlayoffGameNumber);
  r.DeferringTeam = ClampByte(p.DeferringTeam);
  p.BoxGameRec = r;

  // The buffer starts as zeros, so a record shorter than its 100 bytes is followed by zero bytes.
  std::vector<std::uint8_t> out(4 * kLine, 0);
  Put(out, 0, Pack(h));
  Put(out, kLine, Pack(PackSide(1)));
  Put(out, 2 * kLine, Pack(PackSide(2)));
  Put(out, 3 * kLine, Pack(r));
  return out;
}

// Takes the bytes PackGameState gives and changes nothing when they are refused. ResumedGame
// decides here too whether the header's fields are applied, so it must be set before the call.
bool UnpackGameState(std::span<const std::uint8_t> records) {
  BoxScoreHeaderRecord h;
  std::array<BoxScoreSideRecord, 3> sides;
  BoxScoreStateRecord r;
  if (!UnpackSoundState(records, h, sides, r)) return false;
  ApplyState(h, sides, r);
  return true;
}

// The blocks written whole follow one another without a gap from the start to the misc records.
static_assert(kCurrent.scoring_at == 4 * kLine && kCurrent.scoring_at + kScoringLines * kLine == 34 * kLine &&
              (34 + kBoxTextLines) * kLine == kCurrent.log_at &&
              kCurrent.log_at + kPlayLogLines * kLine == kCurrent.misc_at);

// Builds the image in file order. Besides reading the state, it refreshes BoxGameRec through
// PackGameState and sets StatSet through BoxTextBlock.
std::vector<std::uint8_t> BuildGameFileImage() {
  auto& st = State();
  // A spare buffer keeps its old bytes: every byte is written below. The state records, the
  // scoring lines, the box text and the play log are written whole; the misc and statistics
  // records are packed over zeros (their gaps), and the analysis records are blank where no
  // record reaches.
  std::vector<std::uint8_t> image = TakeImageBuffer(kSavedGameLayoutLength);
  image.resize(kSavedGameLayoutLength);
  std::memset(image.data() + kCurrent.misc_at, 0, kCurrent.analysis_at - kCurrent.misc_at);
  Put(image, 0, PackGameState());

  for (long i = 1; i <= kScoringLines; ++i) {
    PutText(image, kCurrent.scoring_at + (i - 1) * kLine, st.game.ScoringSummary[i], kLine);
  }
  const std::vector<std::string> box = BoxTextBlock();
  // Four state lines and 30 scoring lines come first, so the box text starts at line index 34,
  // byte 3400.
  for (long i = 0; i < kBoxTextLines; ++i) PutText(image, (34 + i) * kLine, box[i], kLine);
  PutPlayLog(image);

  for (long side = 1; side <= 2; ++side) {
    // Packed in place: this part of the image is still zeros, as a packed copy would have its gaps.
    PackInto(std::span<std::uint8_t>(image).subspan(kCurrent.misc_at + (side - 1) * kMiscLength),
             MiscWithInjuries(side));
    for (long p = 1; p <= 75; ++p) {
      // Side 2, place 1 lies 75 records after the start of the block: 44000 + 7500 = 51500.
      const std::size_t at =
          kCurrent.stats_at + static_cast<std::size_t>((side - 1) * 75 + (p - 1)) * kStatsLength;
      PackInto(std::span<std::uint8_t>(image).subspan(at), st.slots.PlayerStats(p, side, 3));
    }
  }

  PutRosterChecks(image);
  auto blank = [&](std::size_t from, std::size_t to) { std::memset(image.data() + from, ' ', to - from); };
  constexpr std::size_t kFlagsUsed = codec::PackedSize<PlayerFlagsRecord>();
  blank(kCurrent.analysis_at + kRosterCheckBytes, kCurrent.analysis_at + kAnalysisLength);
  // Starts at the record that holds the roster checks. The number is raised before it is used, so
  // the first player goes into the record after it.
  long record = kFirstAnalysisRecord;
  for (long side = 1; side <= 2; ++side) {
    for (long p = 1; p <= 75; ++p) {
      const PlayerStatsRecord& s = st.slots.PlayerStats(p, side, 3);
      // Only a man with a rush, a pass attempt or a catch in this game gets an analysis record,
      // which keeps the usual number well below the room there is.
      if (s.RushAttempts <= 0 && s.PassAttempts <= 0 && s.Receptions <= 0) continue;
      // The 60th and later players share the last record.
      record = std::min(record + 1, kLastAnalysisRecord);
      // Packed in place, its gaps zero as in a packed copy: a game writes some twenty of these.
      const std::size_t at = static_cast<std::size_t>(record - 1) * kAnalysisLength;
      const auto place = std::span<std::uint8_t>(image).subspan(at, kFlagsUsed);
      std::fill(place.begin(), place.end(), std::uint8_t{0});
      PackInto(place, AnalysisImage(side, p));
      blank(at + kFlagsUsed, at + kAnalysisLength);
    }
  }
  // The records are taken in order from the first after the roster checks.
  blank(static_cast<std::size_t>(record) * kAnalysisLength, kSavedGameLayoutLength);
  return image;
}

// The whole image is built in memory before the file is touched. Either failure is reported here,
// so a caller needs just the result.
bool SaveGameAndBoxScore() {
  auto& st = State();
  const auto path = GameFilePath(st.game.SavedGameFile);
  if (path.empty()) {
    ReportFileProblem("The game file name \"" + st.game.SavedGameFile + "\" is not a plain file name.");
    return false;
  }
  if (!WriteFileAtomically(path, BuildGameFileImage())) {
    ReportFileProblem("The game file " + st.game.SavedGameFile + " could not be written.");
    return false;
  }
  return true;
}

// Reads, for all its name: it loads SavedGameFile in the current layout into the state and accepts
// no other length than the exact one.
bool WriteSavedBoxScore(std::string* problem) {
  return ReadWithLayout(kCurrent, kSavedGameLayoutLength, kSavedGameLayoutLength, problem);
}

// Also a reader, for the older layout. The file may end anywhere from byte 45000, where the
// statistics stop, up to the full length.
bool WriteSavedBoxScoreAll(std::string* problem) {
  return ReadWithLayout(kOlder, kOlderMinimumLength, kOlderGameLayoutLength, problem);
}

// The length alone picks the layout. Anything but the exact current length goes to the older
// reader, which makes its own length test, so a missing or damaged file is refused and reported
// there.
bool ReadGameFile(std::string* problem) {
  const auto path = GameFilePath(State().game.SavedGameFile);
  std::error_code ec;
  const auto size = path.empty() ? 0 : std::filesystem::file_size(path, ec);
  if (!ec && size == kSavedGameLayoutLength) return WriteSavedBoxScore(problem);
  return WriteSavedBoxScoreAll(problem);
}

namespace {

// Chooses the layout as ReadGameFile does, but stops at the parsed contents, so the caller decides
// whether the state changes.
bool ParseGameFileAt(const std::filesystem::path& path, GameFileContents& contents, std::string* problem) {
  std::error_code ec;
  const auto size = path.empty() ? 0 : std::filesystem::file_size(path, ec);
  if (!ec && size == kSavedGameLayoutLength)
    return ParseWithLayout(path, kCurrent, kSavedGameLayoutLength, kSavedGameLayoutLength, contents, problem);
  return ParseWithLayout(path, kOlder, kOlderMinimumLength, kOlderGameLayoutLength, contents, problem);
}

}  // namespace

// Parses the file in full and throws the result away, so the running game is not disturbed. A
// refusal is still reported.
bool GameFileReadable(std::string* problem) {
  GameFileContents contents;
  return ParseGameFileAt(GameFilePath(State().game.SavedGameFile), contents, problem);
}

// Takes the path as given, without confining it to the league folder or looking at SavedGameFile.
bool ReadGameFileAt(const std::filesystem::path& file, std::string* problem) {
  GameFileContents contents;
  if (!ParseGameFileAt(file, contents, problem)) return false;
  ApplyContents(contents);
  return true;
}

// For a caller that already knows the layout: the file's length is then a test and no longer the
// choice, and a file of the other layout is refused.
bool ReadGameFileOfLayout(int layout_byte, std::string* problem) {
  return layout_byte == kCurrentBoxLayout ? WriteSavedBoxScore(problem) : WriteSavedBoxScoreAll(problem);
}

long PlayerCheck(const PlayerBioRecord& bio) {
  // FNV-1a over the full name as its trimmed text reads (a zero byte inside as a blank), folded
  // into 1..4095. Taken from the field's bytes: a game file checks 150 players.
  std::uint32_t hash = 2166136261u;
  for (const char c : TrimView({bio.FullName.bytes, sizeof bio.FullName.bytes})) {
    // The cast to an unsigned byte keeps letters above 127 from being sign-extended, which would
    // change the hash from one platform to another.
    hash ^= static_cast<std::uint8_t>(c == '\0' ? ' ' : c);
    hash *= 16777619u;
  }
  // The remainder runs from 0 to 4094, and adding 1 keeps 0 free as the mark of no player. The
  // result fits the 12 bits that PutRosterChecks gives it.
  return static_cast<long>(hash % 4095) + 1;
}

// Reads a single statistics line without parsing the file or touching the state. A bad place or a
// file that cannot be opened gives an empty line; no value at all means that the file's check
// contradicts the player asked for.
std::optional<PlayerStatsRecord> GameFilePlayerLine(const std::filesystem::path& file, long side, long place,
                                                    long check) {
  PlayerStatsRecord line;
  if (side < 1 || side > 2 || place < 1 || place > 75) return line;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return line;
  const bool current = std::filesystem::file_size(file, ec) == kSavedGameLayoutLength;
  const Layout& layout = current ? kCurrent : kOlder;
  RecordFile box(file, kStatsLength, false);
  if (!box.ok()) return line;
  // A check of 0 means that the caller does not ask for one, and the older layout keeps none. A
  // file whose record lacks the mark answers -1 and is read unchecked, while a kept 0 counts as a
  // mismatch.
  if (current && check != 0) {
    RecordFile checks(file, kAnalysisLength, false);
    const long kept = RosterCheckAt(checks.ReadBytes(kFirstAnalysisRecord), (side - 1) * 75 + place - 1);
    if (kept >= 0 && kept != check) return std::nullopt;
  }
  // Record numbers count from 1: in the current layout side 1, place 1 is record 441, and side 2,
  // place 10 is 440 + 75 + 10 = 525.
  const long record = static_cast<long>(layout.stats_at / kStatsLength) + (side - 1) * 75 + place;
  return box.Read<PlayerStatsRecord>(record);
}

}  // namespace zentor
