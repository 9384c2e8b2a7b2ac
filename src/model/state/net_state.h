// Working values of internet play, live scores and the presentation that the core reads.
#pragma once

#include <string>

#include "model/types.h"

namespace zentor {

// The play record sent to the internet peer after each scrimmage play: the sides, their
// platoons and the eleven players of each side's lineup.
struct NetPlayRecord {
  std::string PlayTag;  // the record's first 20-character field
  Long OffenseSide = 0, DefenseSide = 0;
  Long OffensePlatoon = 0, DefensePlatoon = 0;
  Vb<Long, 0, 11> OffensePlayers, DefensePlayers;
};

struct NetState {
  // --- internet game ---
  std::string NetGameFlag;     // "Y" on the host of an internet game
  std::string InternetClient;  // "Y" on the client
  std::string NetGameLive;     // "Y" once the internet game has been set up here
  Long NetLocalSide = 0;       // on both machines the side coached on the client, 0 none
  Long NetRemoteSide = 0;      // on both machines the side coached on the host, 0 none
  std::string NetLocalCalls;   // "Y" when the coach at this machine calls next
  Long NetTryOffenseSide = 0;
  Long NetRefereePending = 0;  // 1 while the penalty dialog waits for the peer's answer
  std::string LiveUpdateLine;  // the score or injury line the live-score sender sends
  NetPlayRecord NetPlayRec;

  // --- presentation and display ---
  Long ReturnerPosition = 0;  // who fields a kick: 1..3 a returner place, else a formation place
  std::string PbpReviewMode;  // "Y" while an earlier play is shown again
  // Per-play marks of the narrative.
  std::string CarrierDowned;        // "Y" when the carrier is described as downed
  std::string DefenderRemarkShown;  // "Y" when the text carries the remark about a defender
  Long PenaltyFragmentShown = 0;    // 1 when the pass-penalty phrase was written
  std::string QbScrambled;          // "Y" when the pass narrative had the passer scramble
  std::string Phrase157Text, Phrase160Text;
  // The phrase drawn for each phrase group 1..200 for this play.
  Vb<std::string, 0, 200> PhraseTable;
  std::string PasserName;   // short name of the ball carrier or receiver of the play
  std::string ThrowerName;  // short name of the passer
  // 1 while the game dialog is up; whoever hides it resets the mark.
  Long ReportWindowOpen = 0, QuickSubOpen = 0, GameSetupOpen = 0, AudibleOpen = 0;
  Long PaceFormOpen = 0, RosterFormOpen = 0, MatchFormOpen = 0;
  // The play show: 1 while a play is shown, 1 while its lines are written out; the kept play
  // on show, and "Y" while the last play's lines are shown again.
  Long PlayShowing = 0, PbpBusy = 0;
  Long ShownPlayIndex = 0;
  std::string PbpRedisplay;
  // The game screen's side windows: the side the pace window opens for, the player a card
  // opened from a lineup grid shows, and 1 once live score reports are to be received.
  Long PaceFormSide = 0;
  Long SelectedRosterRow = 0;
  Long ReceiveLiveScoreUpdates = 0;
  // The quick substitution: the side of the player clicked and his lineup position.
  Long SelectedTeam = 0, QuickSubLineupIndex = 0, QuickSubPosition = 0;
  std::string LineupsConfirmed;  // "Y" once a lineup was changed by hand during the game
  // The in-game message window: 1 while it is up.
  Long MessageBoxOpen = 0;
  // The penalty dialog on the internet client: when it was shown, in seconds of the day.
  double RefereeShownTime = 0;
  // The clock dialog on the host: "Y" once the client's answer to it has arrived.
  std::string RemoteClockReplyIn;
};

}  // namespace zentor
