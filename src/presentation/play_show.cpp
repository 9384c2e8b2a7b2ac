/*
 * Works out the words, rows, sounds and pauses that go with a play, reading the shared league
 * state and leaving the drawing to its callers. KeepShownPlay writes the live play into the next
 * slot, counted from 1, and the summary functions read it back by that slot number. Of the summary
 * it fills in only the result text and the kick captions, so the other columns and figures must
 * already be in the play state. HomeCrowdReacts and SoundFile may draw random numbers, so two
 * calls can give different answers.
 */
#include "presentation/play_show.h"

#include <algorithm>
#include <cstdio>

#include "coach/play_call.h"
#include "engine/engine_codes.h"
#include "engine/field_players.h"
#include "model/arith.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/program_art.h"
#include "model/random.h"

namespace zentor {
namespace {

LeagueState& S() {
  return State();
}

std::string Lower(std::string text) {
  // The character goes in as unsigned because tolower is undefined for negative values other than
  // EOF.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
  return text;
}

bool InternetClient() {
  return S().net.InternetClient == "Y";
}

// The name of an offensive player the defence aimed at (empty for none).
std::string Target(long player) {
  if (player <= 0) return {};
  return ShortNameOf(player, S().game.OffenseTeam);
}

// Right-aligns to the width and always keeps one decimal: 4.26 at width 4 gives " 4.3", and 45 at
// width 0 gives "45.0".
std::string Figure(double value, int width) {
  char text[32];
  std::snprintf(text, sizeof text, "%*.1f", width, value);
  return text;
}

// Keeping stops at 250 plays of 30 lines each, while the summary readers accept slot numbers up to
// 300.
constexpr long kFilmPlays = 250;
constexpr long kFilmLines = 30;
constexpr long kSummaryPlays = 300;

}  // namespace

std::string PlayHeaderText() {
  const LeagueState& s = S();
  const GameState& g = s.game;
  // Tested before the kind, so an extra point gets this header whatever PlayKind holds.
  if (g.PlayPhase == "EXTRAPOINT") return "Extra point try";
  switch (g.PlayKind) {
    case 3:
      return "Punt: " + Lower(s.call.OffensePlayType) + "/" + Lower(s.call.ReturnType);
    case 4:
      return "Field goal try";
    case 5:
      return "Kickoff: " + Lower(s.call.OffensePlayType);
    default:
      return DefensiveSummaryText();
  }
}

std::string DefensiveSummaryText() {
  const LeagueState& s = S();
  const PlayCall& c = s.call;
  const PlayState& p = s.play;
  if (s.game.PlayKind != 1 && s.game.PlayKind != 2) return {};
  std::string text = std::string(DefensePlatoonName(s.game.DefPlatoon)) + ": " + c.DefenseAlignment + "'";
  if (c.BlitzCount > 0) text += " blitz " + std::to_string(c.BlitzCount);
  // Adds the caption only when there is a name, so a player number of 0 leaves no trace in the
  // text.
  const auto named = [&](const char* caption, long player) {
    const std::string name = Target(player);
    if (!name.empty()) text += caption + name;
  };
  // The basic alignment lists the keyed runner as well as the picks and the double; the run
  // alignment lists only the key, the pass alignment only the picks and the double.
  const bool basic = c.DefenseAlignment == BasicDefenseCode;
  if (basic || c.DefenseAlignment == RunDefenseCode) named(" key ", p.KeyedPlayer);
  if (basic || c.DefenseAlignment == PassDefenseCode) {
    named(" pick ", p.DefenderPicks[1]);
    named(" pick ", p.DefenderPicks[2]);
    named(" double ", c.DoubledReceiver);
  }
  const std::string& depth = c.CoverageDepth;
  if (depth == TightCoverageCode) {
    text += " tight ";
  } else if (depth == "SHORT") {
    text += " short ";
  } else if (depth == "DEEP") {
    text += " deep ";
  } else if (depth == VeryDeepCoverageCode) {
    text += " very deep ";
  } else {
    // An unlisted depth still adds blanks, which keep the coverage scheme apart from the text
    // before it.
    text += "   ";
  }
  text += Lower(c.CoverageScheme);
  if (c.CoverSpread == InsideSpreadCode || c.CoverSpread == "OUT") text += "-" + Lower(c.CoverSpread);
  if (c.DefenseOption == OutsideLineCode) text += " line out";
  if (c.DefenseOption == InsideLineCode) text += " line in";
  if (c.DefenseOption == LeftLineCode) text += " line left";
  if (c.DefenseOption == RightLineCode) text += " line right";
  if (c.DefenderPickCode == AggressiveStyleCode || c.DefenderPickCode == ConservativeStyleCode) {
    text += " " + Lower(c.DefenderPickCode);
  }
  return text;
}

void KeepShownPlay() {
  LeagueState& s = S();
  PlayState& p = s.play;
  const long kept = p.KeptPlayCount + 1;
  // A full film returns before anything is written, so the count, ShownPlayIndex and the results
  // stay as they were.
  if (kept > kFilmPlays) return;
  p.KeptPlayCount = kept;
  // Writes all 30 lines, blank past the end of the text, so nothing older remains in the slot.
  // Lines beyond the thirtieth are not kept.
  for (long i = 1; i <= kFilmLines; ++i) {
    p.FilmLines(kept, i) = i <= s.text.PlayTextCount ? TrimRight(s.text.PlayTextLines[i]) : std::string();
  }
  s.net.ShownPlayIndex = kept;
  const GameState& g = s.game;
  const std::string yards = std::to_string(p.PlayYards);
  // A scramble is stored as a run but takes its result from the pass codes, so it can read as a
  // sack.
  const bool pass = g.PlayKind == 2 || (g.PlayKind == 1 && s.call.OffensePlayType == ScrambleCode);
  if (pass) {
    if (p.PassResult == "I") {
      p.PlaySummaryResult[kept] = "Int";
    } else if (p.PassResult == "X") {
      p.PlaySummaryResult[kept] = "Inc";
    } else if (p.PassResult == "K") {
      // The yards keep their sign, so a loss of seven reads "-7 sack".
      p.PlaySummaryResult[kept] = yards + " sack";
    } else {
      p.PlaySummaryResult[kept] = yards;
    }
  } else if (g.PlayKind == 1 || g.PlayKind == 5) {
    // Punts and field goals reach neither branch and leave the result entry untouched.
    p.PlaySummaryResult[kept] = yards;
  }
  const char* kick = g.PlayKind == 3   ? "Punt"
                     : g.PlayKind == 4 ? "Field goal"
                     : g.PlayKind == 5 ? "Kickoff"
                                       : nullptr;
  // Column 2 is the one both call summaries put first, so the kick's name becomes their leading
  // line.
  if (kick != nullptr) {
    p.PlaySummaryOffenseCall(kept, 2) = kick;
    p.PlaySummaryDefenseCall(kept, 2) = kick;
  }
}

std::string ResultText(long kept) {
  if (kept < 0 || kept > kSummaryPlays) return {};
  return S().play.PlaySummaryResult[kept];
}

std::vector<std::string> OffenceSummary(long kept) {
  const LeagueState& s = S();
  const PlayState& p = s.play;
  if (kept < 0 || kept > kSummaryPlays) return {};
  std::vector<std::string> lines = {"  " + p.PlaySummaryOffenseCall(kept, 2)};
  for (long k : {1, 3, 4}) lines.push_back(" " + p.PlaySummaryOffenseCall(kept, k));
  const bool scrimmage = p.PlaySummaryKind[kept] == 1 || p.PlaySummaryKind[kept] == 2;
  // The last line is blank when the odds do not apply, so a valid play always gives five lines.
  lines.push_back(scrimmage && p.FumbleOdds > 0 ? " Fumble odds 1 in " + std::to_string(p.FumbleOdds) : "");
  return lines;
}

std::vector<std::string> DefenceSummary(long kept) {
  const PlayState& p = S().play;
  if (kept < 0 || kept > kSummaryPlays) return {};
  std::vector<std::string> lines = {"  " + p.PlaySummaryDefenseCall(kept, 2)};
  for (long k : {1, 3, 4, 5, 6}) lines.push_back(" " + p.PlaySummaryDefenseCall(kept, k));
  return lines;
}

// Always returns eight rows. Rows a kind does not use stay empty, the result always goes in row 7,
// and a slot number out of range leaves every row empty.
std::vector<SummaryRow> SummaryGrid(long kept) {
  const PlayState& p = S().play;
  std::vector<SummaryRow> rows(8);
  if (kept < 0 || kept > kSummaryPlays) return rows;
  const auto set = [&](std::size_t row, const char* caption, std::string figure) {
    rows[row] = {caption, std::move(figure)};
  };
  switch (p.PlaySummaryKind[kept]) {
    case 5:
      set(0, "Kickoff distance", Figure(p.PlaySummaryKickoff[kept], 0));
      set(1, "Return expected", Figure(p.PlaySummaryKickReturn[kept], 0));
      break;
    case 3:
      set(0, "Punt expected", Figure(p.PlaySummaryPunt[kept], 0));
      set(1, "Return expected", Figure(p.PlaySummaryPuntReturn[kept], 0));
      break;
    case 4:
      set(0, "Field goal chance", Figure(p.PlaySummaryFieldGoal[kept], 0));
      break;
    case 1:
      set(0, "Expected gain", Figure(p.PlaySummaryRun1[kept], 4));
      set(1, "Gain chance %", Figure(static_cast<double>(p.PlaySummaryRun2[kept]), 4));
      set(2, "Breakaway %", Figure(p.PlaySummaryRun3[kept], 4));
      set(3, "Long run %", Figure(p.PlaySummaryRun4[kept], 4));
      set(4, "Worst loss", Figure(static_cast<double>(p.PlaySummaryRun5[kept]), 4));
      set(5, "Fumble %", Figure(p.PlaySummaryFumble[kept], 4));
      break;
    case 2:
      set(0, "Completion %", Figure(p.PlaySummaryPass1[kept], 4));
      set(1, "Incomplete %", Figure(p.PlaySummaryPass2[kept], 4));
      set(2, "Interception %", Figure(p.PlaySummaryPass3[kept], 4));
      set(3, "Sack %", Figure(p.PlaySummaryPass4[kept], 4));
      set(4, "Passer run %", Figure(p.PlaySummaryPass5[kept], 4));
      set(5, "Dump-off %", Figure(p.PlaySummaryPass6[kept], 4));
      set(6, "Expected catch", Figure(p.PlaySummaryPass7[kept], 4));
      break;
    default:
      break;
  }
  std::string result = p.PlaySummaryResult[kept];
  // atol reads only the leading number, so "Int" and "0" both count as not numeric and are not
  // padded. "12" becomes "  12", while "-7 sack" is numeric but already long enough.
  const bool numeric = !result.empty() && std::atol(result.c_str()) != 0;
  if (numeric) {
    while (result.size() < 4) result.insert(result.begin(), ' ');
  }
  rows[7] = {"Result", result};
  return rows;
}

bool HomeCrowdReacts() {
  const LeagueState& s = S();
  const GameState& g = s.game;
  const PlayState& p = s.play;
  const bool touchdown = p.TouchdownFlag == "Y";
  switch (g.PlayKind) {
    case 1:
    case 2:
      if (g.OffenseTeam == 2) {
        // Turnovers are tested before the touchdown, so a score that follows a lost ball gets no
        // cheer when team 2 had the offence.
        if (p.FumbleResult == "D" || p.PassResult == "I") return false;
        if (touchdown) return true;
        // The only random draw here, reached when team 2 kept the ball and did not score. Changing
        // the order of the tests changes how many numbers are drawn.
        return p.PlayYards > 20 + RandomNumber(20);
      }
      // With the other team on offence the crowd cheers a turnover or a loss of four yards or
      // more.
      return p.PassResult == "I" || p.FumbleResult == "D" || p.PlayYards < -3;
    case 3:
      if (g.DefenseTeam != 2) return false;
      return p.PuntResult == "BK" || (touchdown && p.FumbleResult != "O");
    case 4:
      return g.OffenseTeam == 2 && p.KickResult == "G";
    default:
      return false;
  }
}

std::filesystem::path SoundFile(long kind) {
  LeagueState& s = S();
  // Must come before the tables are indexed by kind.
  if (kind < 1 || kind > 8) return {};
  // This branch also clears PlayShowing, so asking for the whistle's file can change the state.
  if (kind == 8 && s.settings.PrefsRec.WhistleSound != 1) {
    s.net.PlayShowing = 0;
    return {};
  }
  if (kind == 7) return ProgramFolderPath() / std::string(kBigCheerSound);
  // A kind with a single file uses number 1 without a draw; otherwise the number drawn goes
  // between prefix and extension.
  const long number = kSoundFileCount[kind] > 1 ? RandomNumber(kSoundFileCount[kind]) : 1;
  return ProgramFolderPath() / (std::string(kSoundFilePrefix[kind]) + std::to_string(number) + ".wav");
}

double LinePause() {
  const LeagueState& s = S();
  // The division is in floating point: a speed of 7 gives half a second.
  double pause = s.settings.GameSpeed / 14.0;
  // The floor for sounds comes before the caps for an internet client, so the caps win: with 16
  // lines the pause is at most 0.1 even with sounds on.
  if (s.settings.PrefsRec.SoundEffects == 1) pause = std::max(pause, 0.2);
  if (InternetClient()) {
    const long lines = s.text.PlayTextCount;
    if (lines > 15)
      pause = std::min(pause, 0.1);
    else if (lines > 10)
      pause = std::min(pause, 0.2);
    else if (lines > 5)
      pause = std::min(pause, 0.3);
  }
  return pause;
}

double ClosingPause() {
  const LeagueState& s = S();
  // The factor shrinks as an internet client's text grows. With 12 lines it is 0.2, so a PbpPause
  // of 2 gives 0.4 seconds instead of 0.8.
  double f = 0.4;
  if (InternetClient()) {
    const long lines = s.text.PlayTextCount;
    if (lines > 20)
      f = 0.05;
    else if (lines > 15)
      f = 0.1;
    else if (lines > 10)
      f = 0.2;
    else if (lines > 5)
      f = 0.3;
  }
  return s.settings.PrefsRec.PbpPause * f;
}

}  // namespace zentor
