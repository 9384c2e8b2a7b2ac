/*
 * Holds the pointer to the game screen in use and the dialog answers that change the league state.
 * The answers are free functions, so a window and the unseen game reach the same state by the same
 * code; the headless methods only pick the answer. No installed screen means the headless one,
 * never a null pointer.
 */
#include "game/game_screen_services.h"

#include "engine/player_finders.h"
#include "engine/replay_challenges.h"
#include "game/replay_ruling.h"
#include "game/saved_game_file.h"
#include "model/league_state.h"

namespace zentor {
namespace {

HeadlessGameScreen g_headless;
GameScreenServices* g_installed = &g_headless;

Long OtherSide(Long side) {
  return side == 1 ? 2 : 1;
}

}  // namespace

GameScreenServices& GameScreen() {
  return *g_installed;
}

void InstallGameScreen(GameScreenServices* services) {
  g_installed = services ? services : &g_headless;
}

void AnswerReferee(bool accept) {
  const PlayState& play = State().play;
  // Acceptance forced by the rules wins over an automatic decline.
  bool accepted = accept;
  // The order decides: with both marks "Y", the first test sets false and the second true, so "A"
  // is written.
  if (play.PenaltyAutoDecline == "Y") accepted = false;
  if (play.DeclineBlocked == "Y") accepted = true;
  State().play.PenaltyDecision = accepted ? "A" : "D";
}

void CoinTossKick() {
  LeagueState& s = State();
  const Long side = s.sel.TeamSlot;
  // The kicking side starts as the defence.
  s.game.DefenseTeam = s.play.OpeningDefense = side;
  s.game.OffenseTeam = s.play.OpeningOffense = OtherSide(side);
}

void CoinTossReceive() {
  LeagueState& s = State();
  const Long side = s.sel.TeamSlot;
  s.game.OffenseTeam = s.play.OpeningOffense = side;
  s.game.DefenseTeam = s.play.OpeningDefense = OtherSide(side);
}

void SecondHalfKick() {
  LeagueState& s = State();
  // Only the current sides change; OpeningOffense and OpeningDefense keep the coin toss.
  s.game.DefenseTeam = s.play.DeferringTeam;
  s.game.OffenseTeam = OtherSide(s.play.DeferringTeam);
}

void SecondHalfReceive() {
  LeagueState& s = State();
  s.game.OffenseTeam = s.play.DeferringTeam;
  s.game.DefenseTeam = OtherSide(s.play.DeferringTeam);
}

void GameDoneActivated() {
  State().game.AutoplayOn = "N";
}

void GameDoneClosed() {
  State().play.StandingsChanged = "Y";
  State().game.GameInProgress = "N";
}

bool UnseenOvertimeAnswer() {
  const LeagueState& s = State();
  return s.tables.PlayoffGame == "Y" || s.settings.RulesRec.PlayOvertime == 1;
}

bool HeadlessGameScreen::AskOvertime() {
  return UnseenOvertimeAnswer();
}

void HeadlessGameScreen::ShowReferee() {
  AnswerReferee(true);
}

void HeadlessGameScreen::ShowClockManagement() {
  LeagueState& s = State();
  // With no window to do it, this also clears the open mark.
  s.play.TwoMinuteWarningClock = s.game.GameClock;
  s.play.ClockChoice = "N";
  s.play.ClockManagementOpen = 0;
}

void HeadlessGameScreen::ShowCoinToss() {
  // CoinTossReceive takes its side from TeamSlot, so the side must be put there first; TeamSlot
  // keeps it afterwards.
  State().sel.TeamSlot = State().play.TossChoiceSide;
  CoinTossReceive();
}

void HeadlessGameScreen::ShowSecondHalf() {
  SecondHalfReceive();
}

// FindPassDefender has to stay, and stay first: leaving it out would shift the random numbers of
// the ruling and of the rest of the game.
void HeadlessGameScreen::ShowReplayChallenge() {
  // The dialog names the defender who may have caught a rare incompletion before the draw,
  // and that search draws too.
  if (State().play.ChallengeKind == RareIncompletionChallengeKind) FindPassDefender();
  SettleChallengeByDraw();
}

// The leading :: calls the function of the namespace; the bare name would be this method calling
// itself without end.
void HeadlessGameScreen::SaveGameAndBoxScore() {
  ::zentor::SaveGameAndBoxScore();
}

void HeadlessGameScreen::ShowGameDone() {
  GameDoneActivated();
  GameDoneClosed();
}

}  // namespace zentor
