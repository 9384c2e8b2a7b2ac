// What the engine, the coaches and the game flow use of internet play and live scores.
//
// The core calls the installed implementation. Every sender does nothing outside an internet
// game; the headless implementation (installed at start, used by unseen games and tests) sends
// nothing and keeps only the call-turn bookkeeping, which is the same with or without a peer.
// The internet windows install their own; a test may install a fake derived from HeadlessNet.
//
// To add an operation: declare it here, give HeadlessNet its behaviour without a peer.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace zentor {

// The coin-toss message's code; blanks pad it to the 20-character tag field.
inline constexpr std::string_view CoinTossTag = "COINTOSSDRAW";

// The coin-toss winner's choice, as the internet client sends it.
enum class TossChoice { Kick, Receive, Defer };

// A player named in a special-teams result: his number (0 none) and side.
struct SpecialParticipant {
  long player = 0;
  long side = 0;
};

class NetServices {
 public:
  virtual ~NetServices() = default;

  // Decides whether the coach at this machine calls in the current PlayPhase (NetLocalCalls)
  // and shows the turn light.
  virtual void IntSetCallTurn() = 0;
  // Host: what the client needs to show the next call.
  virtual void IntSendPlaybox() = 0;
  // Client: the calls, each followed by emptying PlayPhase and the play list.
  virtual void IntSendOffenseCall() = 0;
  virtual void IntSendDefenseCall() = 0;
  virtual void IntSendSpecialCall() = 0;
  // The play's text lines, their spots and PenaltyTextLine.
  virtual void IntSendPlayByPlay() = 0;
  // Both teams' game statistics.
  virtual void IntSendStats() = 0;
  // Clock, down, distance, quarter, drive, scores and hurry-up flag (not after the game).
  virtual void IntSendScoreboard() = 0;
  // The clock-management state, so the peer's side can answer the dialog.
  virtual void IntSendClockState() = 0;
  // MessageText as a game message.
  virtual void IntSendGameMessage() = 0;
  virtual void IntSendGameDone() = 0;
  // The side's refilled lineups after a player was sidelined.
  virtual void IntSendLineup() = 0;
  // The pending foul, and this side's answer to it.
  virtual void IntSendReferee() = 0;
  virtual void IntSendRefereeReply() = 0;
  // Host: the special-teams result after a kick-off or a punt, with the game statistics of
  // five participants (player, side; player 0 = an empty entry), the fifth the recoverer.
  virtual void IntSendSpecialResult(const std::array<SpecialParticipant, 5>& participants) = 0;
  // Host connection: one message to the connected peer.
  virtual void HostSend(const std::string& message) = 0;
  // One live-score line (LiveUpdateLine) to every address-book member marked for it.
  virtual void SendLiveUpdates() = 0;
  // Host: the internet-call dialog before a game of automatic play.
  virtual void ShowInternetCallDialog() = 0;
  // Client: its side's time-out, and a request for the host's current play box.
  virtual void IntSendTimeout() = 0;
  virtual void IntSendPlayBoxRequest() = 0;

  // --- the in-game dialogs ---
  // The clock-management dialog: opened for the client's offence; finished by one side while
  // the exchange goes on; closed; and the client's choice (ClockChoice).
  virtual void IntSendClockOpen() = 0;
  virtual void IntSendClockCancel() = 0;
  virtual void IntSendClockClose() = 0;
  virtual void IntSendClockChoice() = 0;
  // The coin toss: the client's choice, and the host's word that a choice was applied.
  virtual void IntSendTossChoice(TossChoice choice) = 0;
  virtual void IntSendTossDone() = 0;
  // A replay challenge: the host offers it with its question (ReviewDuration, ChallengeTeam
  // and BoothReview go with it); the client takes or refuses it; the host sends the ruling's
  // text and, when it closes its dialog without a ruling, the word to close the client's.
  virtual void IntSendChallenge(const std::string& question) = 0;
  virtual void IntSendChallengeTaken() = 0;
  virtual void IntSendChallengeCancel() = 0;
  virtual void IntSendChallengeResult(const std::string& text) = 0;
  virtual void IntSendChallengeClear() = 0;
};

class HeadlessNet : public NetServices {
 public:
  void IntSetCallTurn() override;
  void IntSendPlaybox() override {}
  void IntSendOffenseCall() override {}
  void IntSendDefenseCall() override {}
  void IntSendSpecialCall() override {}
  void IntSendPlayByPlay() override {}
  void IntSendStats() override {}
  void IntSendScoreboard() override {}
  void IntSendClockState() override {}
  void IntSendGameMessage() override {}
  void IntSendGameDone() override {}
  void IntSendLineup() override {}
  void IntSendReferee() override {}
  void IntSendRefereeReply() override {}
  void IntSendSpecialResult(const std::array<SpecialParticipant, 5>&) override {}
  void HostSend(const std::string&) override {}
  void SendLiveUpdates() override {}
  void ShowInternetCallDialog() override {}
  void IntSendTimeout() override {}
  void IntSendPlayBoxRequest() override {}
  void IntSendClockOpen() override {}
  void IntSendClockCancel() override {}
  void IntSendClockClose() override {}
  void IntSendClockChoice() override {}
  void IntSendTossChoice(TossChoice) override {}
  void IntSendTossDone() override {}
  void IntSendChallenge(const std::string&) override {}
  void IntSendChallengeTaken() override {}
  void IntSendChallengeCancel() override {}
  void IntSendChallengeResult(const std::string&) override {}
  void IntSendChallengeClear() override {}
};

// The implementation in use (the headless one until another is installed).
NetServices& Net();
// Installs an implementation that outlives its use; nullptr puts the headless one back.
void InstallNet(NetServices* services);

// The call-turn rule: NetLocalCalls "Y", then "N" when the side that calls in the current
// PlayPhase is coached at the other machine; in the offence's phases NetTryOffenseSide takes
// OffenseTeam. Returns true when PlayPhase is a calling phase (the turn light is then shown).
bool UpdateCallTurn();

}  // namespace zentor
