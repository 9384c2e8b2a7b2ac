/*
 * Plays a game forward from the phase named in PlayPhase by repeating one pass: refresh the shared
 * state and the screen, then run the handler for that phase. SetPlaybox guards against nested runs
 * and starts RunLoop, which does EntrySteps on entry and then, pass by pass, TopOfLoop, the labels
 * and controls, and Dispatch. A handler either fills a play list for a human side and leaves the
 * loop, or makes the computer's choice, moves PlayPhase on or has the engine resolve the play, and
 * asks for another pass. The handlers pass nothing to each other directly; what one decides
 * reaches the next through LeagueState.
 */
#include "coach/snap_loop.h"

#include <charconv>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "coach/defense_coach.h"
#include "coach/offense_coach.h"
#include "coach/play_call.h"
#include "engine/code_view.h"
#include "engine/end_of_game.h"
#include "engine/kickoff_play.h"
#include "engine/new_game.h"
#include "engine/place_kick_play.h"
#include "engine/play_state.h"
#include "engine/punt_play.h"
#include "engine/scrimmage_setup.h"
#include "exchange/net_services.h"
#include "game/game_screen_services.h"
#include "model/arith.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/random.h"
#include "model/team_files.h"

namespace zentor {

using namespace std::string_view_literals;
namespace {

namespace fs = std::filesystem;

// The loop's own bookkeeping: whether it runs, how many holds are open, and whether a call
// arrived meanwhile. It keeps nothing of the game.
struct LoopControl {
  // True from SetPlaybox's start until its guard object is destroyed, so a nested call can tell
  // that a loop is already on the stack.
  bool running = false;
  // A count and not a flag, because holds can nest; the loop may start again when it is back to
  // zero.
  int holds = 0;
  // One flag for any number of calls: three calls during a run or a hold lead to one restart, not
  // three.
  bool noted = false;
};
LoopControl g_loop;

// Again means the phase has moved on or a play was resolved; Leave ends RunLoop and returns to the
// caller of SetPlaybox.
enum class Pass { Again, Leave };

// --- texts of the play-calling box ---
constexpr std::string_view kFieldGoalCaption = "Field Goal";
constexpr std::string_view kOutOfRangeBefore = "FG Range ";
constexpr std::string_view kOutOfRangeAfter = " Yds";
constexpr std::string_view kOffenseTipRun = "Run Block: ";
constexpr std::string_view kOffenseTipPass = "  Pass Block: ";
constexpr std::string_view kDefenseTipRun = "Run Defense: ";
constexpr std::string_view kDefenseTipPass = "  Pass Defense: ";
constexpr std::string_view kDefenseTipRush = "  Pass Rush: ";
constexpr std::string_view kPacePrefix = "Pace: ";
constexpr std::string_view kPlayClockShortPrefix = ":0";
constexpr std::string_view kLeadBlockerMark = " (Lead)";
constexpr std::string_view kTiredText = "Tired: ";
constexpr std::string_view kRunFatigueLabel = "Run ";
constexpr std::string_view kCatchFatigueLabel = "Rec ";
constexpr std::string_view kPassFatigueLabel = "Pass ";
constexpr std::string_view kFourManFront = " 4-Man Front";
constexpr std::string_view kThreeManFront = " 3-Man Front";

const std::vector<std::string> kFieldGoalEntries = {"1 Kick Field Goal", "2 Fake: Holder Runs",
                                                    "3 Fake: Kicker Runs", "4 Fake: Holder Passes",
                                                    "5 Back To Offense"};
const std::vector<std::string> kFieldGoalReturnEntries = {"1 Block Kick", "2 Set Up Return"};
// PuntPhase takes the first two entries by index after a safety, so the two plain punts must stay
// in front of the fakes.
const std::vector<std::string> kPuntEntries = {"1 Punt Deep", "2 Punt Sideline", "3 Fake Punt Run",
                                               "4 Fake Punt Pass", "5 Back To Offense"};
const std::vector<std::string> kPuntReturnEntries = {"1 Return", "2 Block Punt", "3 Sideline Return",
                                                     "4 Fair Catch", "5 Return, Watch Fake"};
// ExtraPointPhase offers entry 0 by itself when the two-point rule is off, so the kick must stay
// first.
const std::vector<std::string> kExtraPointEntries = {"1 Kick Extra Point", "2 Two-Point Try"};
const std::vector<std::string> kKickoffEntries = {"1 Deep Kickoff", "2 Squib Kick", "3 Pooch Kick",
                                                  "4 Onside Kick"};
const std::vector<std::string> kKickReturnEntries = {"1 Normal Return", "2 Expect Onside Kick"};
// SpecialPlayFlag is handed to the screen as the selected index of this list, so position 0 has to
// be the entry for no formation.
const std::vector<std::string> kSpecialFormations = {
    "No Special Formation", "Special 1", "Special 2", "Special 3", "Special 4", "Special 5", "Special 6"};
// Calls 1 to 7; DefensePhase adds the two blitz rows 8 and 9 before kDefenseLastEntries, which is
// why the list is in two parts.
const std::vector<std::string> kDefenseFirstEntries = {"1 Basic", "2 Basic Key", "3 Basic Double", "4 Run",
                                                       "5 Pass",  "6 Goal Line", "7 Prevent"};
const std::vector<std::string> kDefenseLastEntries = {"10 Pass Tight",  "11 Pass Short", "12 Pass Deep",
                                                      "13 Pass V.Deep", "14 Run Inside", "15 Run Outside"};

// --- the game's state as the loop reads it ---

LeagueState& S() {
  return State();
}

// Whether a text of the game state holds the code. std::string == string_view calls an
// out-of-line compare whenever the lengths match, as "OFFENSE", "DEFENSE" and "KICKOFF" do, and
// the phase is tested on every pass of the loop.
inline bool Is(std::string_view text, std::string_view code) {
  // The length is compared first, so memcmp stays within both texts and a longer phase such as
  // "KICKOFF" does not match "KICK".
  return text.size() == code.size() && std::memcmp(text.data(), code.data(), code.size()) == 0;
}

bool Shown() {
  return !IsMark(S().game.NoShowFlag, 'Y');
}

bool InternetGame() {
  return IsMark(S().net.NetGameFlag, 'Y') || IsMark(S().net.InternetClient, 'Y');
}

bool InternetClient() {
  return IsMark(S().net.InternetClient, 'Y');
}

bool BothComputer() {
  const GameState& g = S().game;
  return IsMark(g.CoachTypes[1], 'C') && IsMark(g.CoachTypes[2], 'C');
}

// Needs both sides to be computer coaches; with one human side the game is shown whatever
// CompSpeed says.
bool UnseenMode() {
  return BothComputer() && Is(S().settings.CompSpeed, "INSTANT");
}

bool Computer(Long side) {
  return IsMark(S().game.CoachTypes[side], 'C');
}

bool IsOffensePhase(const std::string& phase) {
  return Is(phase, "OFFENSE") || Is(phase, "EXTRAPOINTOFFENSE");
}

bool IsDefensePhase(const std::string& phase) {
  return Is(phase, "DEFENSE") || Is(phase, "EXTRAPOINTDEFENSE");
}

Long OtherSide(Long side) {
  return side == 1 ? 2 : 1;
}

void DrawBoth() {
  GameScreen().DrawOffenseFormation();
  GameScreen().DrawDefenseFormation();
}

void DrawBothAndRefresh() {
  DrawBoth();
  GameScreen().RefreshGameDisplay();
}

std::string ShortNameOf(Long player, Long side) {
  // Player 0 stands for nobody, so it gives an empty name before any player record is looked up.
  if (player == 0) return "";
  return Trim(S().slots.PlayerBio(player, side).ShortName.str());
}

// --- entry, once per call ---

// Returns true when the first pass starts at the pace labels (the internet client).
bool EntrySteps() {
  LeagueState& s = S();
  GameState& g = s.game;
  GameScreenServices& screen = GameScreen();
  if (InternetGame()) Net().IntSetCallTurn();
  if (!InternetGame()) screen.SetChatMenuEnabled(false);
  screen.SetTurnIndicatorVisible(s.net.NetLocalSide != 0 || s.net.NetRemoteSide != 0);
  screen.HideKeyboardPlayList();
  // An empty phase would make Dispatch leave at once, so a game not yet over gets "OFFENSE". After
  // the end it stays empty, and the loop then leaves without playing on.
  if (Trim(g.PlayPhase).empty() && s.play.GameOver != "Y") g.PlayPhase = "OFFENSE";
  // Platoons count from 1 and are used as lineup indexes further on, so an unset 0 is raised
  // before anything reads it.
  if (g.DefPlatoon < 1) g.DefPlatoon = 1;
  if (g.OffPlatoon < 1) g.OffPlatoon = 1;
  if (s.call.SpecialPlayFlag != 0) screen.DrawOffenseFormation();
  // The client leaves before NoShowFlag is set again, and the true result makes RunLoop skip
  // TopOfLoop for this first pass.
  if (InternetClient()) return true;
  g.NoShowFlag = UnseenMode() ? "Y" : "N";
  return false;
}

// --- steps 8 to 18 of every pass ---

// The button is set on every pass of the loop, so its captions are kept: the out-of-range one is
// built again only when the kicker's range changes.
void FieldGoalButton() {
  static const std::string in_range(kFieldGoalCaption);
  // SetFieldGoalRange keeps the range at 49 or more, so -1 cannot match and the first out-of-range
  // caption is built.
  static Long caption_range = -1;
  static std::string out_of_range;
  const PlayState& p = S().play;
  // Has to come first, since it fills both values compared below. With RulesYear 1990 and a range
  // of 49, BallSpot 32 gives 49 and the button is enabled; BallSpot 33 gives 50, so it is disabled
  // and reads "FG Range 49 Yds".
  SetFieldGoalRange();
  if (p.FieldGoalDistance > p.KickerMaxRange) {
    if (caption_range != p.KickerMaxRange) {
      caption_range = p.KickerMaxRange;
      out_of_range = std::string(kOutOfRangeBefore) + NumText(caption_range) + std::string(kOutOfRangeAfter);
    }
    GameScreen().SetFieldGoalButton(false, out_of_range);
  } else {
    GameScreen().SetFieldGoalButton(true, in_range);
  }
}

void DownDistancePicture() {
  const LeagueState& s = S();
  const std::string& phase = s.game.PlayPhase;
  if (Is(phase, "KICK") || Is(phase, "KICKOFF") || Is(phase, "KICKRETURN")) {
    GameScreen().SetDownDistancePicture(false);
  } else if (s.settings.PrefsRec.ClickToHidePbp == 0) {
    GameScreen().SetDownDistancePicture(true);
  }
  // Comes last so that it overrides the choice above: between two computer coaches the picture is
  // hidden in any phase.
  if (BothComputer()) GameScreen().SetDownDistancePicture(false);
}

void PlatoonTips() {
  const GameState& g = S().game;
  if (IsOffensePhase(g.PlayPhase)) {
    GameScreen().SetPlatoonListTip(PlatoonList::Offense, OffensePlatoonTip());
  } else if (IsDefensePhase(g.PlayPhase)) {
    GameScreen().SetPlatoonListTip(PlatoonList::Defense, DefensePlatoonTip());
  } else {
    GameScreen().SetPlatoonListTip(PlatoonList::Defense, "");
  }
}

// The zoom's end: the seconds left in the game at which the unseen stretch stops.
bool ZoomReached(const std::string& target, Long seconds_left) {
  // "N" and an empty text both mean that no zoom is under way.
  if (IsMark(target, 'N') || target.empty()) return false;
  long value = 0;
  const auto [end, error] = std::from_chars(target.data(), target.data() + target.size(), value);
  // The whole text must be a number. "120" ends the zoom once 120 or fewer seconds are left, while
  // "120s" is refused and never ends it.
  if (error != std::errc() || end != target.data() + target.size()) return false;
  return seconds_left <= value;
}

// Steps 8..18. Returns false once the game has just been booked and the screen hidden.
void TopOfLoop() {
  LeagueState& s = S();
  GameState& g = s.game;
  PlayState& p = s.play;
  GameScreenServices& screen = GameScreen();

  FieldGoalButton();                         // 8
  DownDistancePicture();                     // 9
  if (Shown()) PlatoonTips();                // 10
  // The offence is derived from DefenseTeam on each run of these steps, so code that changes
  // possession must change DefenseTeam; a new OffenseTeam alone would be overwritten here.
  g.OffenseTeam = OtherSide(g.DefenseTeam);  // 11
  if (IsMark(p.LineupChanged, 'Y')) {        // 12
    if (Shown()) DrawBothAndRefresh();
    // Cleared even when nothing was drawn, so an unseen game does not carry an old redraw request
    // along.
    SetMark(p.LineupChanged, 'N');
  }
  if (!IsMark(p.GameStarted, 'Y')) DrawBothAndRefresh();  // 13
  // 14. Seconds left in the game.
  const Long quarter_seconds = s.settings.RulesRec.MinutesPerQuarter * 60L;
  // With 15-minute quarters, GameClock 300 in quarter 2 gives 900 * 2 + 300 = 2100. From quarter 4
  // on, overtime included, the clock alone counts.
  p.SecondsLeftInGame = g.Quarter < 4 ? quarter_seconds * (4 - g.Quarter) + g.GameClock : g.GameClock;
  // 15. The end of a zoom: both sides back to the screen.
  if (ZoomReached(p.ZoomTarget, p.SecondsLeftInGame)) {
    // Making both sides human also turns UnseenMode off, so step 16 below does not hide the game
    // again and the next call goes to a human side.
    g.CoachTypes[1] = g.CoachTypes[2] = "H";
    p.PlayPace = s.settings.GameSpeed;
    g.NoShowFlag = "N";
    p.ZoomTarget = "N";
    DrawBothAndRefresh();
  }
  if (UnseenMode()) SetMark(g.NoShowFlag, 'Y');  // 16
  // 17. The end of the game, booked once.
  if (IsMark(p.GameOver, 'Y') && !IsMark(p.GameDoneRun, 'Y')) {
    // An empty phase matches no handler in Dispatch, which is how a finished game gets out of the
    // loop. GameDoneRun in the test keeps later passes from booking it again.
    g.PlayPhase.clear();
    screen.RefreshGameDisplay();
    FinishGame();
    g.NoShowFlag = "N";
    screen.HideGameForm();
  }
  SetMark(p.GameStarted, 'Y');  // 18
}

// --- steps 19 to 23 ---

// Handed to the screen on every pass to blank a label, so made once (at namespace scope: a
// function's static is guarded on every call).
const std::string kNoText;

void PaceLabels() {
  const GameState& g = S().game;
  // The labels are blanked first, so an unseen game is left with none and not with those of an
  // earlier pass.
  GameScreen().SetPaceLabels(kNoText, kNoText);
  if (Shown()) GameScreen().SetPaceLabels(PaceLabelText(g.DefenseTeam), PaceLabelText(g.OffenseTeam));
}

void PlayClock() {
  LeagueState& s = S();
  PlayState& p = s.play;
  const std::string& phase = s.game.PlayPhase;
  const PrefsRecord& prefs = s.settings.PrefsRec;
  // A client keeps the PlayClockOn it already has; elsewhere the local preference decides on each
  // pass.
  if (!InternetClient()) {
    SetMark(p.PlayClockOn, prefs.UsePlayClock == 1 ? 'Y' : 'N');
  }
  const bool clock_phase = Is(phase, "OFFENSE") || Is(phase, "DEFENSE") || Is(phase, OffenseCalledPhase);
  const bool runs = IsMark(p.PlayClockOn, 'Y') && Shown() && clock_phase;
  // Outside the clock phases 999 marks the clock as spent. It is above the usual bound, so the
  // next "OFFENSE" pass starts a fresh count.
  if (!clock_phase) p.PlayClockSeconds = 999;
  if (!runs) {
    GameScreen().SetPlayClockLabel(false, kNoText);
    return;
  }
  if (Is(phase, "OFFENSE")) {
    // With a setting of 25 the bound is 30: a clock at 12 keeps its value over repeated passes,
    // while 0 or 999 restarts at 30. In "DEFENSE" the clock is set anew on each pass, and in
    // OffenseCalledPhase it is left as it stands.
    const Long bound = prefs.OffensePlayClockSetting + 5;
    if (p.PlayClockSeconds < 1 || p.PlayClockSeconds > bound) p.PlayClockSeconds = bound;
  } else if (Is(phase, "DEFENSE")) {
    p.PlayClockSeconds = prefs.DefensePlayClockSetting + 5;
  }
  GameScreen().SetPlayClockLabel(true, PlayClockText(p.PlayClockSeconds));
}

std::vector<std::string> DefensePlatoonEntries() {
  const LeagueState& s = S();
  const Long side = s.game.DefenseTeam;
  std::vector<std::string> entries;
  for (Long platoon = 1; platoon <= 7; ++platoon) {
    std::string entry(DefensePlatoonName(platoon));
    // The front is read from the player in lineup position 4: a DE, DT or DL there makes it a
    // four-man front, any other code a three-man one. Platoons 6 and 7 show their name alone.
    if (platoon <= 5) {
      const Long player = s.slots.DefenseLineups(side, 4, platoon);
      const std::string code = Trim(s.slots.PlayerBio(player, side).DefPositionCode.str());
      const bool four = code == "DE"sv || code == "DT"sv || code == "DL"sv;
      entry += four ? kFourManFront : kThreeManFront;
    }
    entries.push_back(entry);
  }
  return entries;
}

void ShowCallControls() {
  LeagueState& s = S();
  const GameState& g = s.game;
  GameScreenServices& screen = GameScreen();
  SetUpUnitDisplay();
  screen.SetPlatoonListsEnabled(s.play.SubstitutionLocked != "Y");
  if (IsOffensePhase(g.PlayPhase)) {
    // With the preference set, the offence's frame is left as it is, not hidden.
    if (s.settings.PrefsRec.HideOffensiveOptions == 0)
      screen.ShowOptionFrame(OptionFrame::OffenseOptions, true);
    screen.ShowOptionFrame(OptionFrame::DefenseOptions, false);
    screen.ShowOptionFrame(OptionFrame::Blitz, false);
    screen.SelectPlatoon(PlatoonList::Offense, static_cast<int>(g.OffPlatoon));
  } else if (IsDefensePhase(g.PlayPhase)) {
    screen.ShowOptionFrame(OptionFrame::DefenseOptions, true);
    screen.ShowOptionFrame(OptionFrame::Blitz, true);
    screen.SetDefensePlatoonEntries(DefensePlatoonEntries());
    screen.SelectPlatoon(PlatoonList::Defense, static_cast<int>(g.DefPlatoon));
  } else {
    screen.ShowOptionFrame(OptionFrame::DefenseOptions, false);
    screen.ShowOptionFrame(OptionFrame::Blitz, false);
  }
  // Empties the old list before Dispatch; the order matters, because a human phase fills the list
  // right after this.
  screen.ClearPlayList();
}

// --- the phases ---

// A human side's turn: the play list, then the loop is left.
Pass HumanCalls(const std::vector<std::string>& entries) {
  // The loop does not wait for the choice. Control goes back to the caller, and a later SetPlaybox
  // picks the game up from PlayPhase.
  GameScreen().SetPlayList(entries);
  return Pass::Leave;
}

void ComputerPuntKind() {
  LeagueState& s = S();
  s.call.OffensePlayType = "PUNTDEEP";
  // BallSpot counts the yards to the goal line being attacked. A punt from 40 goes to the sideline
  // and one from 70 goes deep; the random part blurs the border just past 50.
  if (s.game.BallSpot <= 50 + RandomNumber(5)) s.call.OffensePlayType = "PUNTSIDELINE";
  s.game.PlayPhase = "PUNTRETURN";
}

Pass FieldGoalPhase() {
  LeagueState& s = S();
  if (!Computer(s.game.OffenseTeam)) return HumanCalls(kFieldGoalEntries);
  s.call.OffensePlayType = "FIELDGOAL";
  // The kick is not run yet: the next pass asks the defence for its call, and the return phase
  // then resolves both together.
  s.game.PlayPhase = "FIELDGOALRETURN";
  return Pass::Again;
}

Pass FieldGoalReturnPhase() {
  LeagueState& s = S();
  if (!Computer(s.game.DefenseTeam)) return HumanCalls(kFieldGoalReturnEntries);
  s.call.BlockCall = "BLOCK";
  // PlayPhase is not changed here, so the next phase has to come out of RunFieldGoal; if it stayed
  // the same, the loop would repeat until the pass limit.
  RunFieldGoal();
  return Pass::Again;
}

Pass PuntPhase() {
  LeagueState& s = S();
  if (!Computer(s.game.OffenseTeam)) {
    // After a safety the two fakes and the way back to the offence are left out, which leaves a
    // choice between the two punts.
    if (s.play.SafetyFlag == "Y") return HumanCalls({kPuntEntries[0], kPuntEntries[1]});
    s.play.SafetyFlag = "N";
    return HumanCalls(kPuntEntries);
  }
  ComputerPuntKind();
  return Pass::Again;
}

Pass PuntReturnPhase() {
  LeagueState& s = S();
  if (!Computer(s.game.DefenseTeam)) return HumanCalls(kPuntReturnEntries);
  PlayCall& call = s.call;
  const Long spot = s.game.BallSpot;
  call.FakeAlert = "N";
  call.ReturnType = PuntReturnChoice1Code;
  if (spot < 35 + RandomNumber(15)) call.ReturnType = PuntReturnChoice3Code;
  const bool deep_in_own_end = spot > 80 + RandomNumber(10);
  // Both random draws are made before they are combined, so the same count of random numbers is
  // used wherever the ball is. Moving the draw into the condition would skip it at times and shift
  // later results.
  const bool block = RandomNumber(2) == 1;
  if (deep_in_own_end && block) call.ReturnType = "BLOCK";
  RunPunt();
  return Pass::Again;
}

void ComputerConversionChoice() {
  LeagueState& s = S();
  GameState& g = s.game;
  PlayCall& call = s.call;
  // 1 is the kick and 2 the two-point try; the kick stands unless a rule below changes it.
  call.CalledPlay = 1;
  if (s.settings.TwoPointRule == "YES"sv && g.Quarter == 4) {
    const Long margin = g.Score[g.OffenseTeam] - g.Score[g.DefenseTeam];
    s.play.ScoreDifference = margin;
    // The margin is seen from the side making the try. The first group goes for two at any time of
    // the quarter, the second when time runs short: at -2 with GameClock 400 it goes for two, with
    // 1000 it kicks.
    switch (margin) {
      case -16:
      case -12:
      case -10:
      case -9:
      case 8:
      case 12:
        call.CalledPlay = 2;
        break;
      case -5:
      case -2:
      case 1:
      case 5:
        if (g.GameClock < 480 + RandomNumber(500)) call.CalledPlay = 2;
        break;
      default:
        break;
    }
  }
  // Tested last and outside the quarter 4 block, because the forced try belongs to overtime and
  // overrules the kick.
  if (ForcedTwoPointTry()) call.CalledPlay = 2;
}

// After a kicked try: the kickoff, or under college overtime rules the next possession.
void AfterKickedTry() {
  LeagueState& s = S();
  GameState& g = s.game;
  g.Down = 1;
  g.YardsToGo = 10;
  // BallSpot is measured from the far goal line, so a KickoffLine of 35 becomes 65.
  g.BallSpot = 100 - s.settings.KickoffLine;
  ResetPlayState();
  g.PlayPhase = "KICKOFF";
  // Must follow the kickoff setup, since it overwrites the phase, down, distance and spot set
  // above.
  if (CollegeRules() && g.Quarter > 4) CollegeOvertimeSeries();
}

Pass ExtraPointPhase() {
  LeagueState& s = S();
  GameState& g = s.game;
  g.BallSpot = 2;
  if (Shown()) DrawBothAndRefresh();
  if (!Computer(g.OffenseTeam)) {
    if (ForcedTwoPointTry()) return HumanCalls({kExtraPointEntries[0]});
    if (s.settings.TwoPointRule == "YES"sv) return HumanCalls(kExtraPointEntries);
    return HumanCalls({kExtraPointEntries[0]});
  }
  ComputerConversionChoice();
  if (s.call.CalledPlay == 1) {
    s.call.TryType = "TRYONE";
    RunConversionTry();
    AfterKickedTry();
  } else {
    s.call.TryType = "TRYTWO";
    // A two-point try goes through the ordinary offence and defence phases; TryType tells them it
    // is a try, and DefensePhase resolves it.
    g.PlayPhase = "EXTRAPOINTOFFENSE";
  }
  return Pass::Again;
}

Pass KickoffPhase() {
  LeagueState& s = S();
  const GameState& g = s.game;
  // Before a kickoff the kicking side is held as the defence and the receiving side as the
  // offence, so possession needs no swap for the return.
  const Long kicking = g.DefenseTeam;
  if (!Computer(kicking)) return HumanCalls(kKickoffEntries);
  PlayCall& call = s.call;
  call.OffensePlayType = KickoffChoice1Code;
  if (g.Quarter == 4) {
    const Long margin = g.Score[kicking] - g.Score[g.OffenseTeam];
    s.play.ScoreDifference = margin;
    // The further behind, the earlier the fourth choice is taken. At -10 with GameClock 200 the
    // limit is 240 or more, so it is taken; at -3 with the same clock it is not. A tied score
    // keeps the first choice.
    if (margin > 0) {
      const bool late = g.GameClock < 120;
      const bool pooch = RandomNumber(2) == 1;
      if (late && pooch) call.OffensePlayType = KickoffChoice3Code;
    } else if (margin < -14) {
      if (g.GameClock < 360 + RandomNumber(180)) call.OffensePlayType = KickoffChoice4Code;
    } else if (margin <= -8) {
      if (g.GameClock < 240 + RandomNumber(180)) call.OffensePlayType = KickoffChoice4Code;
    } else if (margin <= -1) {
      if (g.GameClock < 120 + RandomNumber(60)) call.OffensePlayType = KickoffChoice4Code;
    }
  }
  s.game.PlayPhase = "KICKRETURN";
  return Pass::Again;
}

Pass KickReturnPhase() {
  if (!Computer(S().game.OffenseTeam)) return HumanCalls(kKickReturnEntries);
  RunKickoff();
  return Pass::Again;
}

// The quarterback's photo, when its file is a picture of some size.
void QuarterbackPhoto() {
  LeagueState& s = S();
  const GameState& g = s.game;
  const Long qb = s.slots.OffenseLineups(g.OffenseTeam, 6, g.OffPlatoon);
  const std::string name = Trim(s.slots.PlayerPhotoRec(qb, g.OffenseTeam).PhotoFile.str());
  if (!IsPictureName(name)) {
    GameScreen().ShowQuarterbackPhoto("");
    return;
  }
  const fs::path folder =
      s.sel.PhotoFolder.empty() ? ProgramFolderPath() / kPhotoFolderName : fs::path(s.sel.PhotoFolder);
  // An empty path means the name was not accepted within the folder; it counts as size 0 and no
  // photo is shown.
  const fs::path path = ConfinedPath(folder, name);
  std::error_code ec;
  const auto size = path.empty() ? 0 : fs::file_size(path, ec);
  // On failure file_size returns the largest possible number, so without the test of ec a missing
  // file would pass for a big picture.
  const std::uintmax_t length = ec ? 0 : size;
  // An empty stand-in left by an earlier look is removed.
  if (!path.empty() && !ec && length < 20) fs::remove(path, ec);
  // Under 20 bytes the file has been removed above, from 20 to 50 it is kept but not shown, and
  // above 50 its path goes to the screen.
  GameScreen().ShowQuarterbackPhoto(length > 50 ? path.string() : "");
}

std::string FatigueText(Long player, Long side) {
  const LeagueState& s = S();
  const long run = s.slots.PlayerFatigue2(player, side);
  const long catching = s.slots.PlayerFatigue1(player, side);
  const long passing = s.slots.PlayerFatigue3(player, side);
  // One positive value is enough to show all three, as in "(Tired: Run 3 Rec 0 Pass 0 )"; a rested
  // player adds nothing to his row.
  if (run <= 0 && catching <= 0 && passing <= 0) return "";
  return "(" + std::string(kTiredText) + std::string(kRunFatigueLabel) + NumText(run) + " " +
         std::string(kCatchFatigueLabel) + NumText(catching) + " " + std::string(kPassFatigueLabel) +
         NumText(passing) + " )";
}

std::vector<std::string> PlayerChoiceEntries() {
  const LeagueState& s = S();
  const GameState& g = s.game;
  const Long side = g.OffenseTeam;
  std::vector<std::string> entries;
  for (long k = 1; k <= 6; ++k) {
    const Long player = s.slots.OffenseLineups(side, k, g.OffPlatoon);
    const std::string name = ShortNameOf(player, side);
    std::string entry;
    // Slot 0 means no lead blocker. The chosen one gets the mark in place of his position code.
    if (s.play.LeadBlockerSlot > 0 && k == s.play.LeadBlockerSlot) {
      entry = Str(k) + " " + name + std::string(kLeadBlockerMark);
    } else {
      entry = "  " + Str(k) + " " + name + " " + Trim(s.slots.PlayerBio(player, side).OffPositionCode.str()) +
              "  ";
    }
    entries.push_back(entry + FatigueText(player, side));
  }
  return entries;
}

std::vector<std::string> OffenseEntries() {
  std::vector<std::string> entries;
  // Rows 1 to 34 are list positions and need PlayNumberOfListPosition to become play numbers; Punt
  // and Field Goal follow as rows 35 and 36.
  for (Long position = 1; position <= 34; ++position)
    entries.emplace_back(OffensePlayCaption(PlayNumberOfListPosition(position)));
  entries.emplace_back("Punt");
  entries.emplace_back("Field Goal");
  return entries;
}

Pass OffensePhase() {
  LeagueState& s = S();
  GameState& g = s.game;
  PlayCall& call = s.call;
  if (Shown()) {
    GameScreen().SetSecondPlayListEnabled(true);
    QuarterbackPhoto();
  }
  // Cleared before the call, so a kick left from an earlier snap cannot steer the branches below.
  // The option marks are reset for the same reason: they hold for one snap.
  call.OffensePlayType.clear();
  SetMarks('N', call.CoachOptionD, call.RolloutOption, call.CoachOptionA, call.QBRunPlay, call.NoScramble,
           call.CoachOptionC, call.StayInBoundsOption, s.play.HeadOutOfBoundsOption);

  // ComputerCallsOffense lets the computer call for a human side, so both tests must fail before
  // the list is shown.
  if (!Computer(g.OffenseTeam) && !IsMark(s.play.ComputerCallsOffense, 'Y')) {
    GameScreen().SetSpecialFormationList(kSpecialFormations, static_cast<int>(call.SpecialPlayFlag));
    return HumanCalls(OffenseEntries());
  }

  Long counter = 0;
  CallOffensivePlay(counter);
  // On a two-point try a punt or field goal decision is dropped, and the phase then moves to
  // "EXTRAPOINTDEFENSE" below.
  if (Is(call.TryType, "TRYTWO")) call.OffensePlayType.clear();
  if ((IsMark(s.play.LineupChanged, 'Y') || IsMark(call.CoachOptionA, 'Y')) && Shown())
    GameScreen().DrawOffenseFormation();
  // A kick decided here skips the "PUNT" or "FIELDGOAL" phase, where the offence would be asked
  // again, and goes straight to the defence's answer.
  if (Is(call.OffensePlayType, PuntDecisionCode)) {
    ComputerPuntKind();
  } else if (Is(call.OffensePlayType, FieldGoalDecisionCode) || Is(call.OffensePlayType, "FIELDGOAL")) {
    call.OffensePlayType = "FIELDGOAL";
    g.PlayPhase = "FIELDGOALRETURN";
  } else if (Is(g.PlayPhase, "OFFENSE")) {
    SetCode(g.PlayPhase, "DEFENSE");
  } else if (Is(g.PlayPhase, "EXTRAPOINTOFFENSE")) {
    SetCode(g.PlayPhase, "EXTRAPOINTDEFENSE");
  }
  return Pass::Again;
}

// The best pass rusher of the blitz list (a later entry wins a tie), leaving out `except`.
Long BestBlitzer(Long except) {
  const LeagueState& s = S();
  const Long side = s.game.DefenseTeam;
  Long best = 0;
  long best_rush = -1;
  for (long k = 1; k <= 8; ++k) {
    const Long player = s.play.BlitzListPlayers[k];
    if (player == 0 || player == except) continue;
    // Ratings 70, 85 and 85 pick the third player because of the >= below. Starting from -1 lets a
    // player rated 0 still be chosen; 0 comes back when the list has nobody else.
    const long rush = s.slots.PlayerBio(player, side).PassRush + 1;
    if (rush >= best_rush) {
      best_rush = rush;
      best = player;
    }
  }
  return best;
}

Pass DefensePhase() {
  LeagueState& s = S();
  GameState& g = s.game;
  PlayCall& call = s.call;
  PlayState& p = s.play;
  SetCode(call.DefenderPickCode, "NORMAL");
  SetCode(call.CoverageDepth, "NORMAL");
  SetCode(call.CoverSpread, "NORMAL");

  if (!Computer(g.DefenseTeam) && !IsMark(p.ComputerCallsDefense, 'Y')) {
    p.TopBlitzer = BestBlitzer(0);
    // Depends on the line above, as the first blitzer is the one left out. With a single player in
    // the list this is 0 and row 9 carries no name.
    p.SecondBlitzer = BestBlitzer(p.TopBlitzer);
    std::vector<std::string> entries = kDefenseFirstEntries;
    entries.push_back(std::string(kTopBlitzerText) + ShortNameOf(p.TopBlitzer, g.DefenseTeam));
    entries.push_back(std::string(kSecondBlitzerText) + ShortNameOf(p.SecondBlitzer, g.DefenseTeam));
    entries.insert(entries.end(), kDefenseLastEntries.begin(), kDefenseLastEntries.end());
    return HumanCalls(entries);
  }

  Long unused = 0;
  CallDefensivePlay(unused);
  if (IsMark(p.LineupChanged, 'Y') && Shown()) {
    GameScreen().DrawDefenseFormation();
    GameScreen().RefreshGameDisplay();
  }
  // The try is tested before the client case, so a two-point try is run here and not sent. Under
  // college overtime rules the next series then replaces whatever phase the try left.
  if (Is(call.TryType, "TRYTWO")) {
    RunConversionTry();
    if (CollegeRules() && g.Quarter > 4) CollegeOvertimeSeries();
  } else if (InternetClient()) {
    Net().IntSendDefenseCall();
    // The client does not resolve the play itself: it sends its call and leaves, without clearing
    // LineupChanged.
    return Pass::Leave;
  } else {
    RunScrimmagePlay();
  }
  // The formation was already drawn above, so the mark is taken back before TopOfLoop would draw
  // it again.
  SetMark(p.LineupChanged, 'N');
  return Pass::Again;
}

Pass Dispatch() {
  // Each branch returns as soon as its phase has run, so the text is not copied first.
  const std::string& phase = S().game.PlayPhase;
  if (Is(phase, "FIELDGOAL")) return FieldGoalPhase();
  if (Is(phase, "FIELDGOALRETURN")) return FieldGoalReturnPhase();
  if (Is(phase, "PUNT")) return PuntPhase();
  if (Is(phase, "PUNTRETURN")) return PuntReturnPhase();
  if (Is(phase, "EXTRAPOINT")) return ExtraPointPhase();
  if (Is(phase, "KICKOFF")) return KickoffPhase();
  if (Is(phase, "KICKRETURN")) return KickReturnPhase();
  if (IsOffensePhase(phase)) return OffensePhase();
  // The play is already called in these phases; what is still asked for is one of the six players
  // of the offence's lineup.
  if (Is(phase, OffenseCalledPhase) || Is(phase, TryOffenseCalledPhase))
    return HumanCalls(PlayerChoiceEntries());
  if (IsDefensePhase(phase)) return DefensePhase();
  // An empty or unknown phase ends the loop instead of spinning in it.
  return Pass::Leave;
}

// A game that has stopped making progress is not booked: it would go into the season half
// played. The loop says so and leaves it; automatic play does not start it again by itself.
void StopStalledGame() {
  LeagueState& s = S();
  GameState& g = s.game;
  PlayState& p = s.play;
  const std::string teams = Trim(s.slots.TeamRec[1].City.str()) + " @ " + Trim(s.slots.TeamRec[2].City.str());
  g.PlayPhase.clear();
  // GameOver keeps EntrySteps from putting "OFFENSE" back, and GameDoneRun keeps TopOfLoop from
  // calling FinishGame; both are needed to leave the game unbooked.
  p.GameOver = "Y";
  p.GameDoneRun = "Y";
  p.AutoplayNextFlag = "N";
  g.GameInProgress = "N";
  g.NoShowFlag = "N";
  GameScreen().MessageBox(
      "The game " + teams + " stopped making progress and was left unfinished; nothing of it was booked.",
      kStalledGameTitle);
  GameScreen().HideGameForm();
}

void RunLoop() {
  bool entry = true;
  bool from_pace_labels = false;
  // A restart from the entry steps does not reset the count, so the limit covers the whole call,
  // however often the loop is sent back.
  for (long pass = 1;; ++pass) {
    if (entry) {
      from_pace_labels = EntrySteps();
      entry = false;
    }
    if (pass > SnapLoopPassLimit()) {
      StopStalledGame();
      return;
    }
    if (!from_pace_labels) TopOfLoop();
    // The skip holds for one pass; from the second pass on a client runs TopOfLoop too, unless a
    // noted call brings it back to the entry steps.
    from_pace_labels = false;
    PaceLabels();  // 19
    PlayClock();   // 20
    // 21. The internet peer's view.
    if (IsMark(S().net.NetGameFlag, 'Y')) Net().IntSendPlaybox();
    if (InternetGame()) Net().IntSetCallTurn();
    // Repeated here because a pass that skipped TopOfLoop has not set the mark yet, and Shown is
    // asked next.
    if (UnseenMode()) SetMark(S().game.NoShowFlag, 'Y');  // 22
    if (Shown()) ShowCallControls();                      // 23
    // Leaving comes before the look at noted, so a call noted during the last handler does not
    // restart the loop; SetPlaybox drops it on the way out.
    if (Dispatch() == Pass::Leave) break;                 // 24
    // A call of the loop made meanwhile continues from its entry steps.
    if (g_loop.noted) {
      g_loop.noted = false;
      entry = true;
    }
  }
  if (Shown()) GameScreen().SetFbPlayCallingBox();
}

}  // namespace

long& SnapLoopPassLimit() {
  // One value shared by all callers through the reference, so a lowered limit stays in force until
  // it is set back.
  static long limit = kMaxSnapLoopPasses;
  return limit;
}

bool CollegeRules() {
  const std::string& level = S().settings.RulesLevel;
  return level == "COLLEGE"sv || level == "C";
}

bool HighSchoolRules() {
  return S().settings.RulesRec.HighSchoolRules != 0;
}

bool ForcedTwoPointTry() {
  const LeagueState& s = S();
  return (CollegeRules() || HighSchoolRules()) && s.game.Quarter > 4 &&
         s.play.OvertimePossessions[s.game.OffenseTeam] >= 3;
}

void CollegeOvertimeSeries() {
  // Sides, score and clock are left alone; whoever calls this has to have settled possession.
  GameState& g = S().game;
  g.PlayPhase = "OFFENSE";
  g.Down = 1;
  g.YardsToGo = 10;
  g.BallSpot = 25;
}

void SetFieldGoalRange() {
  LeagueState& s = S();
  PlayState& p = s.play;
  const GameState& g = s.game;
  // BallSpot 30 gives 47 for a RulesYear after 1973 and 37 for 1973 or earlier.
  p.FieldGoalDistance = g.BallSpot + (s.settings.RulesYear > 1973 ? 17 : 7);
  const Long kicker = s.slots.SpecialSlot1[g.OffenseTeam];
  // A longest kick of 52 gives a range of 57; one of 40 gives 45, which the next line raises to
  // 49.
  p.KickerMaxRange = s.slots.PlayerStats(kicker, g.OffenseTeam, 1).LongestFieldGoal + 5;
  if (p.KickerMaxRange < 49) p.KickerMaxRange = 49;
}

std::string OffensePlatoonTip() {
  const LeagueState& s = S();
  const GameState& g = s.game;
  const PlayState& p = s.play;
  return std::string(kOffenseTipRun) + NumText(p.PlatoonRunBlock(g.OffenseTeam, g.OffPlatoon)) +
         std::string(kOffenseTipPass) + NumText(p.PlatoonPassBlock(g.OffenseTeam, g.OffPlatoon));
}

std::string DefensePlatoonTip() {
  const LeagueState& s = S();
  const GameState& g = s.game;
  const PlayState& p = s.play;
  return std::string(kDefenseTipRun) + NumText(p.PlatoonRunDefense(g.DefenseTeam, g.DefPlatoon)) +
         std::string(kDefenseTipPass) + NumText(p.PlatoonPassDefense(g.DefenseTeam, g.DefPlatoon)) +
         std::string(kDefenseTipRush) + NumText(p.PlatoonPassRush(g.DefenseTeam, g.DefPlatoon));
}

std::string PlayClockText(Long seconds) {
  const std::string text = NumText(seconds);
  // 7 becomes ":07" and 12 becomes ":12"; minutes are not split off, so 75 reads ":75".
  return seconds < 10 ? std::string(kPlayClockShortPrefix) + text : ":" + text;
}

std::string PaceLabelText(Long side) {
  const Long pace = S().play.SidePace[side];
  // A pace outside 1 to 4 falls back to index 0, "Normal", so the table is not read past its end.
  return std::string(kPacePrefix) + std::string(kPaceNames[pace >= 1 && pace <= 4 ? pace : 0]);
}

void SetPlaybox() {
  // Returns at once without touching the game; the running loop or the end of the last hold acts
  // on the note.
  if (g_loop.running || g_loop.holds > 0) {
    g_loop.noted = true;
    return;
  }
  g_loop.running = true;
  g_loop.noted = false;
  // The destructor also runs when an exception leaves RunLoop; otherwise running would stay set
  // and later calls would merely be noted.
  struct Done {
    ~Done() {
      g_loop.running = false;
      g_loop.noted = false;
    }
  } done;
  RunLoop();
}

SnapLoopHold::SnapLoopHold() {
  ++g_loop.holds;
}

SnapLoopHold::~SnapLoopHold() {
  // The count goes down first in any case. An inner hold stops there, and a hold ending inside a
  // running loop leaves the note for that loop to find.
  if (--g_loop.holds > 0 || g_loop.running || !g_loop.noted) return;
  // Cleared before the call, so the note is used up once; the count is zero by now and SetPlaybox
  // really starts.
  g_loop.noted = false;
  SetPlaybox();
}

}  // namespace zentor
