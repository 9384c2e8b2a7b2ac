/*
 * Swaps one man of the lineup on the field for another from the same roster, and supplies the
 * texts that go with it. The subject lies in the shared league state: SelectedTeam,
 * QuickSubLineupIndex and SelectedRosterRow must be set before the candidate, panel, caption and
 * change functions run. QuickSubCandidates turns the clicked man's code into allowed codes and
 * filters the roster by them. ApplyQuickSub then writes the chosen player into the lineup without
 * repeating those filters or the checks of QuickSubRefused, so a caller makes them first.
 */
#include "game/quick_sub.h"

#include <initializer_list>

#include "model/arith.h"
#include "model/league_state.h"
#include "model/passer_rating.h"
#include "model/position_codes.h"

namespace zentor {
namespace {

constexpr char kComputerTitle[] = "Computer Coach";
constexpr char kComputerText[] = "The computer coaches this team: its lineup cannot be changed here.";
constexpr char kInvalidChoice[] = "Invalid choice!";
constexpr char kLockedTitle[] = "Substitution";
constexpr char kOffencePhaseText[] =
    "Offensive players can only be changed before the offense calls its play.";
constexpr char kDefencePhaseText[] =
    "Defensive players can only be changed before the defense calls its play.";
constexpr char kCaptionPrefix[] = "Quick Sub: ";
constexpr char kDashes[] = "----------------------------------------";
constexpr char kThisGame[] = "This Game";
constexpr char kNoAverage[] = "n/a";

LeagueState& S() {
  return State();
}

Long Side() {
  return S().net.SelectedTeam;
}

const PlayerBioRecord& Bio(Long player) {
  return S().slots.PlayerBio(player, Side());
}

// The code is trimmed because AllowedSubCodes and the candidate filter compare whole strings: a
// code with trailing blanks would match nothing.
std::string CodeOf(Long player, bool offence) {
  const PlayerBioRecord& bio = Bio(player);
  return Trim(offence ? bio.OffPositionCode.str() : bio.DefPositionCode.str());
}

Long Platoon(bool offence) {
  return offence ? S().game.OffPlatoon : S().game.DefPlatoon;
}

Long LineupPlayer(bool offence, Long position) {
  const LeagueState& s = S();
  return offence ? s.slots.OffenseLineups(Side(), position, Platoon(true))
                 : s.slots.DefenseLineups(Side(), position, Platoon(false));
}

bool LineCode(std::string_view code) {
  return IsCodeIn(code, {"C", "T", "G", "C-G", "C-T", "OL", "G-T"});
}

std::vector<std::string> Codes(std::initializer_list<const char*> codes) {
  return std::vector<std::string>(codes.begin(), codes.end());
}

// A count of zero is answered before the division. For example 54 yards on 12 rushes give "4.5",
// and no rushes give "n/a".
std::string Average(long yards, long count) {
  if (count == 0) return kNoAverage;
  return FormatMask(static_cast<double>(yards) / static_cast<double>(count), "#0.0");
}

std::string Triple(long a, long b, long c) {
  return NumText(a) + "-" + NumText(b) + "-" + NumText(c);
}

}  // namespace

// The side comes from who has the ball, not from SelectedTeam. Both refusals are built first
// because their order differs: with the lineup locked in the wrong phase, the offence gets the
// lock message and the defence the phase message. An empty result means the click may go on.
QuickSubRefusal QuickSubRefused(bool offence) {
  const LeagueState& s = S();
  const GameState& g = s.game;
  const Long side = offence ? g.OffenseTeam : g.DefenseTeam;
  if (g.CoachTypes[side] == "C") return {kComputerTitle, kComputerText, true};
  const bool locked = s.play.SubstitutionLocked == "Y";
  const bool phase_ok = g.PlayPhase == (offence ? "OFFENSE" : "DEFENSE");
  const QuickSubRefusal lock{kLockedTitle, kInvalidChoice, false};
  const QuickSubRefusal phase{kInvalidChoice, offence ? kOffencePhaseText : kDefencePhaseText, false};
  if (offence) {
    if (locked) return lock;
    if (!phase_ok) return phase;
  } else {
    if (!phase_ok) return phase;
    if (locked) return lock;
  }
  return {};
}

// Matches the clicked code as a whole and returns the codes that may replace it. The caller
// compares for equality, so a combined code such as "RB-WR" counts only where it is listed itself.
std::vector<std::string> AllowedSubCodes(std::string_view clicked, Long position, Long def_platoon) {
  if (clicked == "DE-LB") return Codes({"DE", "DL", "OLB", "LB"});
  if (clicked == "DT") return Codes({"DT", "DL"});
  if (clicked == "DL") return Codes({"DT", "DL", "DE"});
  if (clicked == "DE") return Codes({"DE", "DL"});
  if (clicked == "OLB") return Codes({"OLB", "LB", LbDbPositionCode});
  if (clicked == LbDbPositionCode) {
    if (position >= 1 && position <= 4) return {};
    Long last_backer = 7, first_safety = 10;
    switch (def_platoon) {
      case 3:
        last_backer = 6;
        first_safety = 9;
        break;
      case 4:
        last_backer = 5;
        first_safety = 8;
        break;
      case 5:
        last_backer = 4;
        first_safety = 7;
        break;
      case 6:
      case 7:
        last_backer = 9;
        first_safety = 10;
        break;
      default:
        break;
    }
    std::vector<std::string> codes{LbDbPositionCode};
    // The defence's platoon sets where linebackers end and safeties begin. In platoon 3 position 6
    // also takes the linebacker codes, position 9 also takes "S", and positions 7 and 8 take
    // LbDbPositionCode alone. In platoons 6 and 7 the two ranges meet at 9 and 10, without a gap.
    if (position <= last_backer) codes.insert(codes.end(), {"LB", "OLB", "ILB"});
    if (position >= first_safety) codes.push_back("S");
    return codes;
  }
  if (clicked == "LB") return Codes({"LB", "OLB", "ILB"});
  if (clicked == "ILB") return Codes({"LB", "ILB"});
  if (clicked == "CB") return Codes({"CB", "DB"});
  if (clicked == "DB") return Codes({"DB", "CB", "S"});
  if (clicked == "S") return Codes({"S", "DB", LbDbPositionCode});
  if (clicked == "QB") return Codes({"QB", "QB-RB", "QB-WR"});
  if (clicked == "RB") return Codes({"RB", "QB-RB", "RB-WR", "HB"});
  if (clicked == "RB-WR") return Codes({"RB", "TE-WR", "RB-WR", "HB"});
  // The lists need not mirror one another: a "TE" may stand in for an "HB", but "HB" is not on the
  // list of a clicked "TE".
  if (clicked == "HB") return Codes({"RB", "TE-WR", "RB-WR", "HB", "TE"});
  if (clicked == "WR") return Codes({"WR", "TE-WR", "RB-WR", "TE"});
  if (clicked == "TE") return Codes({"TE", "TE-WR", "WR"});
  if (clicked == "C") return Codes({"C", "C-G", "OL", "C-T"});
  if (clicked == "G") return Codes({"G", "C-G", "OL", "G-T"});
  if (clicked == "T") return Codes({"T", "C-T", "OL", "G-T"});
  // Codes without a branch of their own, such as "OL" or "C-G", end here and get no candidates.
  return {};
}

bool QuickSubForOffence() {
  return Side() == S().game.OffenseTeam;
}

std::vector<QuickSubCandidate> QuickSubCandidates() {
  const LeagueState& s = S();
  const bool offence = QuickSubForOffence();
  const Long side = Side();
  const Long position = s.net.QuickSubLineupIndex;
  const Long clicked = s.net.SelectedRosterRow;
  const std::string clicked_code = CodeOf(clicked, offence);
  const std::vector<std::string> allowed = AllowedSubCodes(clicked_code, position, s.game.DefPlatoon);
  std::vector<QuickSubCandidate> candidates;
  if (allowed.empty() || side < 1 || side > 2) return candidates;
  for (Long player = 1; player <= s.slots.RosterSize[side]; ++player) {
    const std::string code = CodeOf(player, offence);
    bool fits = false;
    for (const std::string& c : allowed) fits = fits || c == code;
    if (!fits) continue;
    bool elsewhere = false;
    for (Long k = 1; k <= 11; ++k)
      elsewhere = elsewhere || (k != position && LineupPlayer(offence, k) == player);
    // A man at another of the eleven positions is left out, since choosing him would put him on
    // the field twice. The clicked man is exempt from this test.
    if (elsewhere && player != clicked) continue;
    const PlayerBioRecord& bio = Bio(player);
    // These tests hold for the clicked man too: if he is hurt in this game, marked inactive, still
    // out with an injury or of another team than the slot's, he drops out of the list himself.
    if (s.slots.PlayerGameInjury(player, side) == 1 || bio.InactiveMark == 99 ||
        bio.TeamByte != s.sel.SlotTeam[side] || bio.InjuryGames > 0)
      continue;
    const std::string name = Trim(bio.ShortName.str());
    std::string line;
    if (offence) {
      line = code + "  " + name;
      // The clicked man's code decides this, not the candidate's, so within one offensive list
      // either every line shows the block ratings or none does.
      if (LineCode(clicked_code)) line += " " + NumText(bio.RunBlock) + "/" + NumText(bio.PassBlock);
    } else {
      const long sum = static_cast<long>(bio.RunDefense) + bio.PassRush + bio.PassDefense;
      line = code + "  " + name + "  " + NumText(bio.RunDefense) + "/" + NumText(bio.PassRush) + "/" +
             NumText(bio.PassDefense) + "    " + NumText(sum);
    }
    if (player == clicked) line += kQuickSubMarker;
    candidates.push_back({player, line});
  }
  return candidates;
}

std::vector<PanelLine> QuickSubPanel() {
  LeagueState& s = S();
  const Long player = s.net.SelectedRosterRow;
  const Long side = Side();
  const PlayerBioRecord& bio = Bio(player);
  const PlayerStatsRecord& season = s.slots.PlayerStats(player, side, 1);
  const PlayerStatsRecord& game = s.slots.PlayerStats(player, side, 3);
  std::vector<PanelLine> lines;
  auto add = [&](std::string text, bool bold = false) { lines.push_back({std::move(text), bold}); };
  if (!QuickSubForOffence()) {
    const long sum = static_cast<long>(bio.RunDefense) + bio.PassRush + bio.PassDefense;
    add("Defensive Total: " + NumText(sum), true);
    add("Run Defense: " + NumText(bio.RunDefense));
    add("Pass Rush: " + NumText(bio.PassRush));
    add("Pass Defense: " + NumText(bio.PassDefense));
    add(kDashes);
    add(kThisGame, true);
    add("Tackles: " + NumText(game.Tackles));
    add("Sacks: " + NumText(game.Sacks));
    add("Interceptions: " + NumText(game.Interceptions));
    add("Stuffs: " + NumText(game.TacklesForLoss));
    add("Deflections: " + NumText(game.PassesDefensed));
    return lines;
  }
  // The running style appears once the man has a rush this season; a style other than "I" or "O"
  // reads as both.
  if (season.RushAttempts > 0) {
    const std::string style = Trim(bio.RunnerStyle.str());
    add(style == "I" ? "Runs inside" : style == "O" ? "Runs outside" : "Runs inside and outside");
  }
  add("Short Yardage: " + NumText(bio.ShortYardage));
  add("Breakaway: " + NumText(bio.Breakaway));
  add("");
  add("Run Block: " + NumText(bio.RunBlock));
  add("Pass Block: " + NumText(bio.PassBlock));
  add("");
  auto rushing = [&](const PlayerStatsRecord& st) {
    add("Rush: " + Triple(st.RushAttempts, st.RushYards, st.RushTouchdowns) + "    " +
        Average(st.RushYards, st.RushAttempts));
  };
  auto receiving = [&](const PlayerStatsRecord& st) {
    add("Rec: " + Triple(st.Receptions, st.ReceivingYards, st.ReceivingTouchdowns) + "    " +
        Average(st.ReceivingYards, st.Receptions));
  };
  rushing(season);
  receiving(season);
  add("Pass: " + NumText(season.PassAttempts) + "-" + NumText(season.PassCompletions) + "  " +
      NumText(season.PassingTouchdowns) + " TD " + NumText(season.InterceptionsThrown) + " Int");
  add("(Rating: " + FormatMask(PasserRatingOf(season), "##0.0") + ")");
  add(kDashes);
  add(kThisGame, true);
  rushing(game);
  receiving(game);
  add("Pass: " + Triple(game.PassAttempts, game.PassCompletions, game.PassingYards) + "  " +
      NumText(game.PassingTouchdowns) + " TD " + NumText(game.InterceptionsThrown) + " Int");
  return lines;
}

std::string QuickSubCaption() {
  return kCaptionPrefix + Trim(Bio(S().net.SelectedRosterRow).ShortName.str());
}

std::string QuickSubPlayerLabel() {
  const Long player = S().net.SelectedRosterRow;
  return Trim(Bio(player).ShortName.str()) + " " + CodeOf(player, QuickSubForOffence());
}

void ApplyQuickSub(Long player) {
  LeagueState& s = S();
  const Long side = Side();
  const Long position = s.net.QuickSubLineupIndex;
  if (side < 1 || side > 2 || position < 1 || position > 11) return;
  if (QuickSubForOffence()) {
    const Long platoon = s.game.OffPlatoon;
    const Long current = s.slots.OffenseLineups(side, position, platoon);
    // The offence also keeps a position per player, which has to agree with the lineup. The old
    // man is read before the lineup is overwritten and cleared before the new one is set, so
    // choosing the same man again leaves him in place. Putting 20 for 12 at position 3 gives flag
    // 0 for 12, flag 3 for 20, and 20 in the lineup.
    s.slots.OffensePlatoonFlags(current, side, platoon) = 0;
    s.slots.OffensePlatoonFlags(player, side, platoon) = static_cast<Byte>(position);
    s.slots.OffenseLineups(side, position, platoon) = static_cast<Byte>(player);
  } else {
    s.slots.DefenseLineups(side, position, s.game.DefPlatoon) = static_cast<Byte>(player);
  }
  // The selection follows the change, so a later call for the panel, caption or candidates
  // describes the new man.
  s.net.SelectedRosterRow = player;
  s.net.LineupsConfirmed = "Y";
}

}  // namespace zentor
