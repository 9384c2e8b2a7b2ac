/*
 * Offers a coach the chance to challenge a ruling and plays out the result. Activation decides who
 * acts: a person at this machine gets buttons and a countdown, while a computer challenger or the
 * booth goes to Draw after a short wait. Draw picks between an overturned and an upheld ruling,
 * and both end in ShowRuling, which shows the text, informs a client and closes the window. A
 * client makes no draw itself; it sends its coach's choice to the host. StopCountdown comes before
 * each of these endings, so no later tick can cancel a challenge already made.
 */
#include "game/forms/replay_challenge_form.h"

#include <string>
#include <vector>

#include "engine/player_finders.h"
#include "engine/replay_challenges.h"
#include "exchange/net_services.h"
#include "game/challenge_texts.h"
#include "game/forms/game_form.h"
#include "game/forms/game_screen_forms.h"
#include "game/replay_ruling.h"
#include "model/arith.h"
#include "model/league_state.h"
#include "model/random.h"
#include "platform/colors.h"
#include "platform/wait.h"

namespace zentor {

using namespace platform;

namespace {

// The countdown's start value is kept as text, because the label itself holds the remaining
// seconds and each tick reads it back.
constexpr char kStartCount[] = "10";
constexpr double kDecisionWait = 3;
constexpr double kRulingShown = 3;
constexpr double kLastTick = 0.25;

std::vector<ControlDef> Layout() {
  return {
      row::Shape("ChallengeShape", {60, 60, 7080, 2880}).BorderLine(kGreen, 4),
      row::Label("ChallengeLabel", {240, 180, 6720, 1320}, "NONE").Font(11),
      row::CommandButton("ChallengeCommand", {480, 1740, 2160, 600}, "Challenge!").Font(11, true).On(kClick),
      row::Label("ChallengePctLabel", {2760, 1860, 1440, 360}, "33%")
          .Tip("Overrule Percentage")
          .Font(12, true)
          .Aligned(Align::Center),
      row::CommandButton("CancelCommand", {4320, 1740, 2160, 600}, "Cancel").Font(11, true).On(kClick),
      row::Label("ReplayTimerLabel", {6600, 1740, 480, 600}, kStartCount)
          .Font(18, true)
          .Colors(kRed)
          .Aligned(Align::Center),
      row::Timer("ReplayTimer", 1000).On(kTimer),
  };
}

LeagueState& S() {
  return State();
}

bool IsClient() {
  return S().net.InternetClient == "Y";
}

bool IsHost() {
  return S().net.NetGameFlag == "Y";
}

bool ChallengerIsComputer() {
  const PlayState& p = S().play;
  return S().game.CoachTypes[p.ChallengeTeam] == "C";
}

// This machine's coach is the challenger's.
bool ChallengerHere() {
  // A game without a network has a single machine, so the last line answers true for either side.
  const LeagueState& s = S();
  const Long side = s.play.ChallengeTeam;
  if (IsHost()) return side == s.net.NetRemoteSide;
  if (IsClient()) return side == s.net.NetLocalSide;
  return true;
}

// Gives network texts an exact length: short ones are padded on the right and long ones cut. With
// width 200, a question of 230 characters loses its last 30.
std::string Fixed(const std::string& text, std::size_t width) {
  return PadRight(text, width).substr(0, width);
}

}  // namespace

FBReplayChallenge::FBReplayChallenge()
    : Form(row::Window("FBReplayChallenge", "Challenge The Ruling On The Field?", 7200, 3000), Layout()) {
  ChallengeCommand.On(kClick, [this] { ChallengeCommand_Click(); });
  CancelCommand.On(kClick, [this] { CancelCommand_Click(); });
  ReplayTimer.On(kTimer, [this] { ReplayTimer_Timer(); });
  // The timer stays off until Form_Activate finds a person who may challenge here.
  ReplayTimer.SetEnabled(false);
}

void FBReplayChallenge::ShowButtons(bool shown) {
  ChallengeCommand.SetVisible(shown);
  CancelCommand.SetVisible(shown);
}

// Hiding the label matters as much as stopping the timer, because ReplayTimer_Timer ignores ticks
// while the label is hidden.
void FBReplayChallenge::StopCountdown() {
  ReplayTimerLabel.SetVisible(false);
  ReplayTimer.SetEnabled(false);
  timer_on_ = "N";
}

void FBReplayChallenge::Form_Activate() {
  LeagueState& s = S();
  PlayState& p = s.play;
  const bool booth = p.BoothReview == "Y";
  // 1.
  ReplayTimerLabel.SetCaption(kStartCount);
  ReplayTimerLabel.Refresh();
  GAMEFORM& screen = GameForm();
  screen.MainPbpPicture.SetVisible(true);
  screen.FlagLabel.SetVisible(false);
  // 2. The countdown runs for a person who may challenge at this machine.
  const bool counting = !ChallengerIsComputer() && !booth && ChallengerHere();
  timer_on_ = counting ? "Y" : "N";
  ReplayTimerLabel.SetVisible(counting);
  ReplayTimer.SetEnabled(counting);
  // 3. The buttons and the question in plain black.
  const bool buttons = ChallengerHere() && !ChallengerIsComputer() && !booth;
  ShowButtons(buttons);
  ChallengeLabel.SetFontBold(false);
  ChallengeLabel.SetForeColor(kBlack);
  // 4.
  ChallengeShape.SetBorderColor(buttons ? kGreen : kRed);
  ChallengePctLabel.SetCaption(OverturnPercentText());
  // 5. The client shows the host's text.
  if (booth) ChallengeLabel.SetCaption(BoothReviewText());
  // The client stops here, which leaves the question, the sending and the draw to the host. Two
  // machines drawing on their own could reach different rulings.
  if (IsClient()) return;
  // 6. The question names the defender who may have caught a rare incompletion.
  if (p.ChallengeKind == RareIncompletionChallengeKind) {
    // The defender is looked up first, because the next line reads PassDefender and the question
    // text is built after the name is stored.
    FindPassDefender();
    p.PassDefenderName = Trim(s.slots.PlayerBio(p.PassDefender, s.game.DefenseTeam).ShortName.str());
  }
  const std::string question = ChallengeQuestionText();
  ChallengeLabel.SetCaption(question);
  // 7.
  if (IsHost()) Net().IntSendChallenge(Fixed(question, 200));
  // 8. A computer challenger and the booth decide after a moment.
  if (ChallengerIsComputer() || booth) {
    // Paint the question now, so it can be read during the wait before the ruling.
    Client()->repaint();
    {
      BusyPointer busy;
      Pause(kDecisionWait);
    }
    Draw();
  }
}

void FBReplayChallenge::Draw() {
  // One random number settles the challenge. A value up to and including ReviewDuration leads to
  // ResolveChallenge, so with 33 a draw of 33 still succeeds and 34 does not.
  if (RandomNumber(100) <= S().play.ReviewDuration) {
    ResolveChallenge();
  } else {
    SettleUpheldChallenge();
  }
}

// The global qualifier picks the free function that changes the game; the plain name would call
// this method again without end.
void FBReplayChallenge::ResolveChallenge() {
  ::zentor::ResolveChallenge();
  ShowRuling(true);
}

void FBReplayChallenge::SettleUpheldChallenge() {
  ::zentor::ChallengeCountdown();
  // An upheld ruling leaves the play-by-play on screen when the player has chosen to hide it by a
  // click (ClickToHidePbp is 1).
  ShowRuling(S().settings.PrefsRec.ClickToHidePbp != 1);
}

void FBReplayChallenge::ShowRuling(bool hide_pbp) {
  const LeagueState& s = S();
  // The text is taken after the challenge has been settled, since both callers change the game
  // before they come here.
  const std::string text = ChallengeRulingText();
  ChallengeLabel.SetCaption(text);
  const GameState& g = s.game;
  if (g.CoachTypes[1] == "C" && g.CoachTypes[2] == "C") return;
  StopCountdown();
  ChallengeLabel.SetFontBold(true);
  ChallengeLabel.SetForeColor(kRed);
  ShowButtons(false);
  ChallengeLabel.Refresh();
  // The host sends the new statistics first and then the ruling, cut or padded to 150 characters,
  // before its own wait begins.
  if (IsHost()) {
    Net().IntSendStats();
    Net().IntSendChallengeResult(Fixed(text, 150));
  }
  {
    BusyPointer busy;
    Pause(kRulingShown);
  }
  if (hide_pbp) GameForm().MainPbpPicture.SetVisible(false);
  Hide();
}

// The buttons go and the countdown stops before anything else, so a second click or a late tick
// cannot act on the same challenge. A client then only reports the choice and keeps its window
// open; otherwise the draw follows here.
void FBReplayChallenge::ChallengeCommand_Click() {
  ShowButtons(false);
  StopCountdown();
  if (IsClient()) {
    BusyPointer busy;
    Net().IntSendChallengeTaken();
    return;
  }
  Draw();
}

// Serves the button, the expired countdown and the close box alike. A client reports the cancel to
// the host, a host clears the challenge for the client, and a game without a network just closes
// the window.
void FBReplayChallenge::CancelCommand_Click() {
  StopCountdown();
  if (IsClient()) {
    BusyPointer busy;
    Net().IntSendChallengeCancel();
    if (S().settings.PrefsRec.ClickToHidePbp != 1) GameForm().MainPbpPicture.SetVisible(false);
  } else if (IsHost()) {
    Net().IntSendChallengeClear();
  }
  ShowButtons(false);
  Hide();
}

void FBReplayChallenge::ReplayTimer_Timer() {
  const PlayState& p = S().play;
  // Ticks count only while a challenge is open, its challenger is a person and the countdown is
  // visible.
  if (p.ChallengeKind.empty() || ChallengerIsComputer() || !ReplayTimerLabel.Visible()) return;
  // The leading zero lets an empty caption read as 0 where std::stol would throw. "10" becomes
  // "010", is read as decimal 10 and leaves 9; an empty caption leaves -1 and counts as time up.
  long left = std::stol("0" + Trim(ReplayTimerLabel.Caption())) - 1;
  if (left > 0) {
    ReplayTimerLabel.SetCaption(NumText(left));
    return;
  }
  // Time is up: the ruling stands unchallenged.
  ReplayTimerLabel.SetCaption("0");
  ReplayTimerLabel.Refresh();
  // A quarter of a second keeps the 0 visible before the window closes.
  Pause(kLastTick);
  CancelCommand_Click();
}

void FBReplayChallenge::Form_QueryUnload(bool& cancel, int unloadMode) {
  if (unloadMode != kUnloadFromCloseBox) return;
  cancel = true;
  // A visible Cancel button means the choice is made here, so the close box counts as a cancel.
  // While the buttons are hidden it does nothing.
  if (CancelCommand.Visible()) CancelCommand_Click();
}

}  // namespace zentor
