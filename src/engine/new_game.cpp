/*
 * Puts a scheduled game into its kickoff state, draws and announces the coin toss, and serves the
 * human side's call controls and the score ticker. Everything works on the shared LeagueState: the
 * set-up routines write it, the toggles change one call option and mirror it on the GameScreen
 * service, and the list builders record which player stands behind each row. The phase text in
 * PlayPhase decides whether offence or defence controls are prepared and how an option code is
 * read. TossCoin has to run before ShowCoinToss, and CountDefensiveFront before SetUpQBSpyList,
 * because the second of each pair reads what the first stored.
 */
#include "engine/new_game.h"

#include <string>
#include <string_view>
#include <vector>

#include "coach/play_call.h"
#include "engine/code_view.h"
#include "engine/game_notices.h"
#include "engine/play_state.h"
#include "exchange/net_services.h"
#include "game/game_screen_services.h"
#include "game/weather.h"
#include "model/arith.h"
#include "model/game_start.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/league_table_files.h"
#include "model/random.h"
#include "model/record_file.h"

namespace zentor {

using namespace std::string_view_literals;
namespace {

// Shown after a computer winner's city when it plays a human side.
constexpr std::string_view kComputerWinsToss = " won the coin toss and will receive.";
// Shown after a running back's name on his wide-out box.
constexpr std::string_view kRbWideSuffix = " Wide";
// The ticker's period names after the clock, quarters 1..4 and any overtime.
constexpr std::string_view kTickerPeriods[5] = {" 1st Qtr", " 2nd Qtr", " 3rd Qtr", " 4th Qtr", " OT"};
// A ticker clock text that begins so is never shown.
constexpr std::string_view kTickerHiddenClock = "FINAL";

Long OtherSide(Long side) {
  return side == 1 ? 2 : 1;
}

bool IsOffensePhase(const std::string& phase) {
  return phase == "OFFENSE"sv || phase == "EXTRAPOINTOFFENSE"sv;
}

bool IsDefensePhase(const std::string& phase) {
  return phase == "DEFENSE"sv || phase == "EXTRAPOINTDEFENSE"sv;
}

bool IsLinemanCode(const std::string& code) {
  return code == "DE"sv || code == "DT"sv || code == "DL"sv;
}

// The defender at a lineup position of the defence's current platoon.
Long DefenderAt(long position) {
  const LeagueState& s = State();
  return s.slots.DefenseLineups(s.game.DefenseTeam, position, s.game.DefPlatoon);
}

std::string DefenderCode(Long player) {
  const LeagueState& s = State();
  return Trim(s.slots.PlayerBio(player, s.game.DefenseTeam).DefPositionCode.str());
}

// The tallies of the calls made in this game (set 3).
void ClearCallTallies(TeamMiscRecord& m) {
  // Only index 3 of the last dimension is zeroed, so the other stat sets in the same record keep
  // their figures.
  auto clear = [](auto& per_set) { per_set[3] = 0; };
  auto clear_rows = [](auto& table, long rows) {
    for (long r = 1; r <= rows; ++r) table(r, 3) = 0;
  };
  clear(m.RunPlayTally);
  clear(m.PassPlayTally);
  clear_rows(m.RunKindTally, 7);
  clear_rows(m.PassDepthTally, 6);
  clear_rows(m.PassRouteTally, 6);
  clear_rows(m.OffPlatoonTally, 7);
  clear_rows(m.DefPlatoonTally, 7);
  clear_rows(m.DefOptionTally, 20);
  clear_rows(m.RunSideTally, 2);
  for (long down = 1; down <= 3; ++down)
    for (long distance = 1; distance <= 5; ++distance) {
      m.RunDownTally(down, distance, 3) = 0;
      m.PassDownTally(down, distance, 3) = 0;
    }
  for (auto* tally : {&m.TightCoverageTally, &m.VeryDeepCoverageTally, &m.OtherBlitzTally, &m.RunBlitzTally,
                      &m.PassBlitzTally, &m.OtherAlignmentTally, &m.RunDefenseTally, &m.PassDefenseTally,
                      &m.PreventTally, &m.GoalLineTally, &m.ManCoverageTally, &m.ZoneCoverageTally,
                      &m.ShortCoverageTally, &m.NormalCoverageTally, &m.DeepCoverageTally})
    clear(*tally);
}

// "N" becomes "Y", anything else "N".
void ToggleFromNo(std::string& option) {
  option = IsMark(option, 'N') ? "Y" : "N";
}

// "Y" becomes "N", anything else "Y".
void ToggleFromYes(std::string& option) {
  option = IsMark(option, 'Y') ? "N" : "Y";
}

// Flips the offence option with this code and sets its box from the new value, so state and screen
// agree. Some options exclude each other: turning on play fake or rollout switches the counter
// off, turning on the counter switches play fake off, and "head out of bounds" and "stay in
// bounds" switch each other off. Turning an option off does not turn its rival on. An unknown code
// changes nothing.
void ToggleOffenseOption(long code) {
  LeagueState& s = State();
  PlayCall& call = s.call;
  GameScreenServices& screen = GameScreen();
  switch (code) {
    case 1:
      ToggleFromNo(call.CoachOptionB);
      screen.SetOptionCheck(OptionCheck::Motion, IsMark(call.CoachOptionB, 'Y'));
      break;
    case 2:
      ToggleFromYes(call.CoachOptionC);
      if (IsMark(call.CoachOptionC, 'Y')) SetMark(call.CoachOptionD, 'N');
      screen.SetOptionCheck(OptionCheck::PlayFake, IsMark(call.CoachOptionC, 'Y'));
      break;
    case 3:
      ToggleFromYes(call.RolloutOption);
      if (IsMark(call.RolloutOption, 'Y')) SetMark(call.CoachOptionD, 'N');
      screen.SetOptionCheck(OptionCheck::Rollout, IsMark(call.RolloutOption, 'Y'));
      break;
    case 4:
      ToggleFromYes(call.CoachOptionA);
      // Picking shotgun, whether on or off, cancels special play 1 but leaves the other special
      // plays alone. That is why the formation is drawn again here and for no other option.
      if (call.SpecialPlayFlag == 1) call.SpecialPlayFlag = 0;
      screen.SetOptionCheck(OptionCheck::Shotgun, IsMark(call.CoachOptionA, 'Y'));
      screen.DrawOffenseFormation();
      screen.RefreshGameDisplay();
      break;
    case 5:
      ToggleFromYes(call.CoachOptionD);
      if (IsMark(call.CoachOptionD, 'Y')) SetMark(call.CoachOptionC, 'N');
      screen.SetOptionCheck(OptionCheck::Counter, IsMark(call.CoachOptionD, 'Y'));
      break;
    case 6:
      ToggleFromNo(call.NoScramble);
      screen.SetOptionCheck(OptionCheck::NoScramble, IsMark(call.NoScramble, 'Y'));
      break;
    case 7: {
      std::string& head = s.play.HeadOutOfBoundsOption;
      ToggleFromNo(head);
      if (IsMark(head, 'Y')) SetMark(call.StayInBoundsOption, 'N');
      screen.SetOptionCheck(OptionCheck::HeadOB, IsMark(head, 'Y'));
      break;
    }
    case 8:
      ToggleFromNo(call.StayInBoundsOption);
      if (IsMark(call.StayInBoundsOption, 'Y')) SetMark(s.play.HeadOutOfBoundsOption, 'N');
      screen.SetOptionCheck(OptionCheck::StayInBounds, IsMark(call.StayInBoundsOption, 'Y'));
      break;
    case 9:
      ToggleFromNo(call.MaxProtect);
      screen.SetOptionCheck(OptionCheck::MaxProtect, IsMark(call.MaxProtect, 'Y'));
      break;
    case 0:
    case 10:
      // The run-safe option: numbered "00" on its button and tenth in the option list.
      ToggleFromYes(call.RunSafeOption);
      screen.SetOptionCheck(OptionCheck::RunSafe, IsMark(call.RunSafeOption, 'Y'));
      break;
    default:
      break;
  }
}

// One row of the defence's option table. Two different codes can stand for the same choice, and a
// pointer to member names the PlayCall text that receives the value, so a new option needs a table
// row rather than another branch.
struct DefenseChoice {
  long codes[2];
  std::string PlayCall::*field;
  const char* value;
  CallList list;
  int row;
};

// The defence's option codes: the value they set, the list row and the group's button row + 1.
const DefenseChoice kDefenseChoices[] = {
    {{0, 200}, &PlayCall::DefenderPickCode, "NORMAL", CallList::Style, 0},
    {{8, 201}, &PlayCall::DefenderPickCode, AggressiveStyleCode, CallList::Style, 1},
    {{9, 202}, &PlayCall::DefenderPickCode, ConservativeStyleCode, CallList::Style, 2},
    {{1, 1}, &PlayCall::CoverageScheme, "ZONE", CallList::Coverage, 0},
    {{2, 2}, &PlayCall::CoverageScheme, ManCoverageCode, CallList::Coverage, 1},
    {{3, 3}, &PlayCall::CoverageDepth, "NORMAL", CallList::Depth, 0},
    {{4, 4}, &PlayCall::CoverageDepth, TightCoverageCode, CallList::Depth, 1},
    {{5, 5}, &PlayCall::CoverageDepth, "SHORT", CallList::Depth, 2},
    {{6, 6}, &PlayCall::CoverageDepth, "DEEP", CallList::Depth, 3},
    {{7, 7}, &PlayCall::CoverageDepth, VeryDeepCoverageCode, CallList::Depth, 4},
    {{96, 196}, &PlayCall::CoverSpread, "NORMAL", CallList::Passspread, 0},
    {{97, 197}, &PlayCall::CoverSpread, "OUT", CallList::Passspread, 1},
    {{98, 198}, &PlayCall::CoverSpread, InsideSpreadCode, CallList::Passspread, 2},
    {{91, 191}, &PlayCall::DefenseOption, "NORMAL", CallList::DefLine, 0},
    {{92, 192}, &PlayCall::DefenseOption, InsideLineCode, CallList::DefLine, 1},
    {{93, 193}, &PlayCall::DefenseOption, OutsideLineCode, CallList::DefLine, 2},
    {{94, 194}, &PlayCall::DefenseOption, LeftLineCode, CallList::DefLine, 3},
    {{95, 195}, &PlayCall::DefenseOption, RightLineCode, CallList::DefLine, 4},
};

// Unlike the offence's options these set a value instead of flipping one: picking the same row
// twice changes nothing. Code 97 or 197, for example, stores "OUT" in CoverSpread, selects list
// row 1 and button 2. Only the corner swap, 99 or 199, is a real toggle, and it is handled after
// the table because it has no row there.
void ToggleDefenseOption(long code) {
  LeagueState& s = State();
  GameScreenServices& screen = GameScreen();
  for (const DefenseChoice& choice : kDefenseChoices) {
    if (code != choice.codes[0] && code != choice.codes[1]) continue;
    s.call.*choice.field = choice.value;
    screen.SelectCallListRow(choice.list, choice.row);
    // Coverage buttons have their own screen call; the remaining groups share SelectCallOption.
    if (choice.list == CallList::Coverage)
      screen.SelectCoverageOption(choice.row + 1);
    else
      screen.SelectCallOption(choice.list, choice.row + 1);
    break;
  }
  if (code == 99 || code == 199) {
    // The swap is kept for each side separately. Field personnel are assigned again before the two
    // formations are drawn, so the drawing follows the new assignment.
    Byte& swap = s.play.CornerSwapSides[s.game.DefenseTeam];
    swap = swap == 0 ? 1 : 0;
    AssignFieldPersonnel();
    screen.DrawDefenseFormation();
    screen.DrawOffenseFormation();
  }
  if (code == 3 || code == 4) screen.DrawDefenseFormation();
}

// Sets up the offence's option controls and finds its two running backs.
void SetUpOffenseOptions() {
  LeagueState& s = State();
  GameScreenServices& screen = GameScreen();
  std::vector<std::string> entries(std::begin(kOffenseOptionEntries), std::end(kOffenseOptionEntries));
  screen.SetOptionList(true, entries);
  for (OptionCheck box :
       {OptionCheck::Shotgun, OptionCheck::PlayFake, OptionCheck::MaxProtect, OptionCheck::NoScramble,
        OptionCheck::HeadOB, OptionCheck::StayInBounds, OptionCheck::Motion, OptionCheck::Counter,
        OptionCheck::Rollout, OptionCheck::NoDumpOff, OptionCheck::RunSafe})
    screen.SetOptionCheck(box, false);
  // The previous call's wide backs are dropped first. With fewer than two backs in the lineup the
  // unused entries stay 0 and their boxes stay hidden.
  PlayCall& call = s.call;
  call.RbWidePlayer.clear();
  call.RbWideSlot.clear();
  call.RbWide.clear();
  screen.SetRbWideCheck(1, "", false);
  screen.SetRbWideCheck(2, "", false);

  const Long side = s.game.OffenseTeam;
  long found = 0;
  // Looks through the first five lineup places and stops at the second back. Backs at places 2 and
  // 4 give RbWideSlot[1] = 2 and RbWideSlot[2] = 4; the box number follows the order found, not
  // the place. A mixed code such as "RB-WR" does not count as a back here.
  for (long position = 1; position <= 5 && found < 2; ++position) {
    const Long player = s.slots.OffenseLineups(side, position, s.game.OffPlatoon);
    const PlayerBioRecord& bio = s.slots.PlayerBio(player, side);
    if (Trim(bio.OffPositionCode.str()) != "RB"sv) continue;
    ++found;
    call.RbWidePlayer[found] = player;
    call.RbWideSlot[found] = position;
    // The name is cut to nine characters before the suffix is added, so the suffix itself is not
    // cut off.
    const std::string name = Trim(bio.ShortName.str()).substr(0, 9);
    screen.SetRbWideCheck(static_cast<int>(found), name + std::string(kRbWideSuffix), true);
  }
}

// Keeps the coverage scheme of the last call if it is zone or man and shows it again, while the
// other groups' controls return to their first row and button.
void SetUpDefenseOptions() {
  LeagueState& s = State();
  GameScreenServices& screen = GameScreen();
  screen.SetOptionList(false, {});
  if (s.call.CoverageScheme == "ZONE"sv || s.call.CoverageScheme == CodeView(ManCoverageCode)) {
    screen.SelectCallListRow(CallList::Coverage, s.call.CoverageScheme == "ZONE"sv ? 0 : 1);
    AssignFieldPersonnel();
  }
  for (CallList list : {CallList::Depth, CallList::Passspread, CallList::DefLine, CallList::Style})
    screen.SelectCallListRow(list, 0);
  for (CallList group : {CallList::DefLine, CallList::Depth, CallList::Passspread, CallList::Style})
    screen.SelectCallOption(group, 1);
  // The order matters: the spy list starts at FirstBlitzPosition, which CountDefensiveFront works
  // out from the current platoon.
  CountDefensiveFront();
  SetUpQBSpyList();
}

}  // namespace

// Row r of the list and FrontDefenderRows(r, side) describe the same player, so a picked row can
// be turned back into a player. Row 0 is "None" and holds player 0. Linemen, corners, safeties and
// plain defensive backs are left out, so rows do not match lineup positions.
void SetUpQBSpyList() {
  LeagueState& s = State();
  GameScreenServices& screen = GameScreen();
  const Long side = s.game.DefenseTeam;
  // All rows of this side are emptied first, because a shorter list would otherwise leave players
  // of the last one behind its end.
  for (long r = 0; r <= 11; ++r) s.play.FrontDefenderRows(r, side) = 0;
  std::vector<std::string> rows{"None"};
  int selected = 0;
  for (long position = s.play.FirstBlitzPosition; position <= 11; ++position) {
    const Long player = DefenderAt(position);
    if (player == 0) continue;  // an empty place holds no defender
    const std::string code = DefenderCode(player);
    if (IsLinemanCode(code) || code == "CB"sv || IsMark(code, 'S') || code == "DB"sv) continue;
    // The size before the push is the index the new entry will get: with only "None" in the list,
    // the first defender becomes row 1.
    const long r = static_cast<long>(rows.size());
    s.play.FrontDefenderRows(r, side) = player;
    rows.push_back(code + " " + Trim(s.slots.PlayerBio(player, side).ShortName.str()));
    if (s.play.QBSpy[side] != 0 && player == s.play.QBSpy[side]) selected = static_cast<int>(r);
  }
  screen.SetQBSpyList(rows, selected);
}

// The part before the rating is cut to 11 characters, so a long name pushes the position out. With
// k 4 and rating 2, "Lee" at "LB" gives "84 Lee LB 3", but "Anderson" already fills all 11
// characters and gives "84 Anderson 3". The rating is added after the cut and therefore always
// shows.
std::string BlitzRowText(long k, std::string_view short_name, std::string_view position, long pass_rush) {
  const std::string name = Trim(Trim(short_name).substr(0, 10));
  std::string head = "8" + NumText(k) + " " + name + " " + Trim(position);
  head = Trim(head.substr(0, 11));
  return head + " " + NumText(pass_rush + 1);
}

// The steps build on each other: the game is started first, the month is stored before the weather
// is set, and the kickoff phase comes last. Sides are drawn here only for a quick game; otherwise
// this routine leaves them as they are.
void InitNewGame() {
  LeagueState& s = State();
  GameState& g = s.game;
  PlayState& play = s.play;

  // 1. The game's start.
  StartGame();
  play.FormMode = "GAME";
  SetMark(g.GameInProgress, 'Y');
  s.slots.PlayerGameInjury.clear();
  play.TickerShown.clear();
  SetMark(play.InjuryOccurred, 'N');

  // 2. The month from the home side's games played (the game set-up's months), then the
  // weather.
  play.GameMonth = MonthOfGame();
  SetWeather();

  // 3. Flags of the game and the record book.
  play.SidePace.clear();
  SetMark(play.ZoomTarget, 'N');
  SetMark(play.GameOver, 'N');
  SetMark(play.GameFormStarted, 'Y');
  SetMark(play.GameStarted, 'N');
  SetMark(play.GameDoneRun, 'N');
  LoadRecords();
  g.SideSpareCount[1] = g.SideSpareCount[2] = 3;

  // 4. and 6. Score, clock, the opening kickoff, time-outs and team totals.
  SetOpeningKickoff();

  // 5. This game's call tallies.
  s.sel.StatSet = 3;
  // Slots 1 and 2 are the two teams of this game; the set chosen just above is the same one
  // ClearCallTallies empties.
  for (long slot = 1; slot <= 2; ++slot) ClearCallTallies(s.slots.TeamMiscRec[slot]);

  // 7. Two computer coaches.
  if (IsMark(g.CoachTypes[1], 'C') && IsMark(g.CoachTypes[2], 'C')) {
    // Two computer coaches turn any game into a quick one, which is what makes the toss below run
    // for them. This must therefore stay ahead of the QuickGame test.
    SetMark(g.QuickGame, 'Y');
    if (s.settings.CompSpeed == "INSTANT"sv) play.PlayPace = 0;
  }

  // 8. A quick game's toss: the winner receives.
  if (IsMark(g.QuickGame, 'Y')) {
    play.CoinTossWinner = RandomNumber(2);
    // The receiving side goes into both the live and the opening fields, so the start of the game
    // can still be told after OffenseTeam and DefenseTeam have changed hands.
    g.OffenseTeam = play.OpeningOffense = play.CoinTossWinner;
    g.DefenseTeam = play.OpeningDefense = OtherSide(play.CoinTossWinner);
  }

  // 9. The kickoff phase.
  SetKickoffPhase();
}

void SetOpeningKickoff() {
  LeagueState& s = State();
  GameState& g = s.game;
  g.Score.clear();
  // The clock counts in seconds: 15 minutes a quarter give 900. LoadTicker measures its moments
  // against the same unit.
  g.GameClock = s.settings.RulesRec.MinutesPerQuarter * 60L;
  g.Quarter = 1;
  g.Down = 1;
  g.YardsToGo = 10;
  // BallSpot counts the yards still to go to the goal, so a kickoff line of 35 is stored as 65.
  g.BallSpot = 100 - s.settings.KickoffLine;
  g.OffPlatoon = 1;
  g.DefPlatoon = 1;
  s.call.OffensePlayType = "KICKOFF";
  g.TimeoutsLeft[1] = g.TimeoutsLeft[2] = 3;
  for (auto* totals :
       {&g.TeamTurnovers, &g.TeamFirstDowns, &g.TeamSackYardsLost, &g.TeamPenalties, &g.TeamPenaltyYards})
    (*totals)[1] = (*totals)[2] = 0;
}

void SetKickoffPhase() {
  LeagueState& s = State();
  GameState& g = s.game;
  SetMark(s.play.BlowoutFlag, 'N');
  // The index is the quarter: only the second and fourth have a two-minute warning to reset.
  s.play.TwoMinuteWarningGiven[2] = s.play.TwoMinuteWarningGiven[4] = "N";
  g.PeriodPoints.clear();
  g.ScoringCount = 0;
  s.call.CoverageScheme = "ZONE";
  s.call.CoverageDepth = "NORMAL";
  g.OffPlatoon = 1;
  g.DefPlatoon = 1;
  g.PlayPhase = "KICKOFF";
}

void TossCoin() {
  LeagueState& s = State();
  PlayState& play = s.play;
  // Reseeding comes before the draw; done afterwards it would leave this toss to the generator's
  // earlier sequence.
  RandomizeFromClock();
  play.CoinTossWinner = RandomNumber(2);
  s.sel.TeamSlot = play.CoinTossWinner;
  play.CoinTossLoser = OtherSide(play.CoinTossWinner);
  // The loser is entered as the deferring team and the winner as the one who receives and who
  // makes the choice. These are starting values that hold unless a choice changes them.
  play.DeferringTeam = play.CoinTossLoser;
  s.game.OffenseTeam = play.CoinTossWinner;
  s.game.DefenseTeam = play.CoinTossLoser;
  play.TossChoiceSide = play.CoinTossWinner;
}

// Reads the winner left by the toss and draws nothing itself, so calling it again shows the same
// result.
void ShowCoinToss() {
  LeagueState& s = State();
  PlayState& play = s.play;
  const Long winner = play.CoinTossWinner;
  s.sel.TeamSlot = winner;
  play.TossChoiceSide = winner;
  const std::string& winner_coach = s.game.CoachTypes[winner];
  const std::string& loser_coach = s.game.CoachTypes[OtherSide(winner)];

  if (IsMark(winner_coach, 'H')) {
    if (IsMark(s.net.NetGameFlag, 'Y')) {
      const std::string caption =
          Trim(s.slots.TeamRec[1].City.str()) + " @ " + Trim(s.slots.TeamRec[2].City.str());
      // The message has fixed columns: the tag in 20 characters, the winner's digit, the choosing
      // side's digit, then the caption in exactly 50. The padding fills a short caption and the
      // cut shortens a long one. Changing a width shifts the columns that follow.
      const std::string message = PadRight(CoinTossTag, 20) + NumText(winner) + NumText(play.TossChoiceSide) +
                                  PadRight(caption, 50).substr(0, 50);
      Net().HostSend(message);
      GameScreen().SetCoinTossCaption(caption);
    }
    GameScreen().ShowCoinToss();
  } else if (IsMark(winner_coach, 'C') && IsMark(loser_coach, 'H')) {
    // Only the blanks at the end of the stored city are removed, so that the message text follows
    // it directly.
    std::string city = s.slots.TeamRec[winner].City.str();
    while (!city.empty() && city.back() == ' ') city.pop_back();
    ShowGameMessage(city + std::string(kComputerWinsToss));
  }
}

void SetUpUnitDisplay() {
  const std::string& phase = State().game.PlayPhase;
  // The list is emptied before the phase is looked at, so a phase that belongs to neither unit,
  // such as "KICKOFF", ends with no options on show.
  GameScreen().SetOptionList(false, {});
  if (IsOffensePhase(phase)) {
    SetUpOffenseOptions();
  } else if (IsDefensePhase(phase)) {
    SetUpDefenseOptions();
  }
}

void TogglePlayOptions() {
  const LeagueState& s = State();
  const std::string& phase = s.game.PlayPhase;
  // The same code means different things for the two units: code 1 is motion for the offence but
  // zone coverage for the defence. The phase has to be tested before the code is used.
  if (IsOffensePhase(phase)) {
    ToggleOffenseOption(s.call.CalledPlay);
  } else if (IsDefensePhase(phase)) {
    ToggleDefenseOption(s.call.CalledPlay);
  }
}

// Clears the blitz picks of the last call and rebuilds list and boxes from the current platoon.
// Call it again after a platoon change, since both the first position and the players depend on
// it.
void CountDefensiveFront() {
  LeagueState& s = State();
  PlayState& play = s.play;
  GameScreenServices& screen = GameScreen();

  // 1. Nobody blitzes yet.
  s.call.PlayerDefenderPick.clear();
  play.BlitzChecked.clear();
  play.BlitzListPlayers.clear();
  s.call.BlitzCount = 0;
  play.BlitzRushTotal = 0;
  play.FirstBlitzPosition = 4;

  // 2. A fourth lineman, or a run platoon, moves the list's start.
  if (IsLinemanCode(DefenderCode(DefenderAt(4)))) play.FirstBlitzPosition = 5;
  // Tested after the lineman rule so that it wins: platoon 6 starts the list at position 6 and
  // platoon 7 at position 7, whoever stands at position 4.
  if (s.game.DefPlatoon == 6 || s.game.DefPlatoon == 7) play.FirstBlitzPosition = s.game.DefPlatoon;

  // 3. The boxes start hidden.
  for (int k = 1; k <= 8; ++k) screen.SetBlitzCheck(k, "", false);

  // 4. One row per position; a lineman uses up his row.
  std::vector<std::string> rows;
  // k numbers lineup places, not visible rows. If the list starts at position 5 and a lineman
  // stands there, the man at position 6 is k 2: his text begins "82" and he uses box 2, yet he is
  // the first entry of the list. Starting at position 4 gives at most 8 places, which matches the
  // eight boxes.
  long k = 0;
  for (long position = play.FirstBlitzPosition; position <= 11; ++position) {
    ++k;
    const Long player = DefenderAt(position);
    // Stored before the lineman test, so the row of a lineman holds his number too even though he
    // gets no box. The pass formula later reads these eight rows to find blitzing linebackers.
    play.BlitzListPlayers[k] = player;
    const std::string code = DefenderCode(player);
    if (IsLinemanCode(code)) continue;
    const PlayerBioRecord& bio = s.slots.PlayerBio(player, s.game.DefenseTeam);
    const std::string text = BlitzRowText(k, bio.ShortName.str(), code, bio.PassRush);
    rows.push_back(text);
    screen.SetBlitzCheck(static_cast<int>(k), text, true);
  }
  screen.SetBlitzList(rows);
}

void LoadTicker() {
  LeagueState& s = State();
  PlayState& play = s.play;
  const GameState& g = s.game;

  // 1. The whole ticker file; a partial last record counts.
  {
    RecordFile file(LeagueFile(kTickerFile), kTickerRecordLength);
    play.TickerLines.clear();
    // Adding 0.9 before cutting to a whole number rounds a fragment of more than a tenth of a
    // record up: 2.5 records give 3, while exactly 2 stay 2. The count is then held to the size of
    // TickerLines.
    play.TickerCount = Int(static_cast<double>(file.ByteLength()) / kTickerRecordLength + 0.9);
    if (play.TickerCount > kTickerMaxRecords) play.TickerCount = kTickerMaxRecords;
    for (long r = 1; r <= play.TickerCount; ++r) file.Read(r, play.TickerLines[r]);
  }

  // 2. The moment of the quarter this game has reached.
  const Long moment = g.GameClock >= 600 ? 1 : g.GameClock >= 300 ? 2 : 3;
  // The clock runs down, so moment 1 is 600 seconds or more left, 2 is 300 to 599 and 3 is less
  // than 300. In a 900-second quarter each covers five minutes.
  play.TickerMark = play.TickerMarkCopy = moment;
  play.TickerShownGame = 0;
  // A game off the schedule (index 0) has no week.
  const auto& games = s.tables.ScheduleGames;
  play.ScheduleWeek = games.InRange(play.ScheduleIndex) ? games[play.ScheduleIndex].GameWeek : 0;

  // 3. and 4. The other games' lines of this moment, one window each.
  for (long r = 1; r <= play.TickerCount; ++r) {
    const TickerRecord& line = play.TickerLines[r];
    const bool this_game = line.HomeTeam == s.sel.SlotTeam[1] || line.HomeTeam == s.sel.SlotTeam[2] ||
                           line.VisitorTeam == s.sel.SlotTeam[1] || line.VisitorTeam == s.sel.SlotTeam[2];
    bool repeated = false;
    if (r > 1) {
      const TickerRecord& before = play.TickerLines[r - 1];
      // Compares with the record directly before in the file, whether or not that one was shown.
      // Two lines of the same moment count as a repeat if they carry the same scoring text or the
      // same home team.
      repeated =
          before.MomentCopy == line.MomentCopy &&
          (before.ScoringText.padded() == line.ScoringText.padded() || before.HomeTeam == line.HomeTeam);
    }
    const std::string clock = Trim(line.ClockText.str());
    // A line must pass every test: this week, this quarter, this moment, another game, no repeat,
    // and a clock that does not mark a finished game.
    if (line.Week != play.ScheduleWeek || line.Quarter != g.Quarter || line.MomentCopy != moment ||
        this_game || line.ScheduleEntry == play.TickerShownGame || repeated ||
        clock.substr(0, 5) == kTickerHiddenClock)
      continue;

    // The blanks that pad the record's text are no part of the line.
    const std::string scoring = line.ScoringText.str();
    // Keeps the end of a long scoring text, where 100 characters lose their first 21.
    const std::string last_score = scoring.size() > 79 ? scoring.substr(scoring.size() - 79) : scoring;
    // Quarter 2 reads entry 1, " 2nd Qtr". A number outside 1 to 4 takes the last entry, so the
    // index stays inside the table.
    const std::string period(kTickerPeriods[line.Quarter >= 1 && line.Quarter <= 4 ? line.Quarter - 1 : 4]);
    GameScreen().ShowTicker(Trim(line.ScoreLine.str()), last_score, clock + period);
    play.TickerShown[moment] = 1;
    play.TickerShownGame = play.TickerLines[play.TickerCount].ScheduleEntry;
  }
}

}  // namespace zentor
