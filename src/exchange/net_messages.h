// The bodies of the messages of an internet game: each is built from the league state by the
// end that sends it and checked whole before the receiving end stores any of it. A body that
// does not fit (a side other than 1 or 2, a player past the roster, a platoon outside 1..7, a
// count past its table) throws MalformedMessage and changes nothing.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "exchange/net_framing.h"
#include "exchange/net_services.h"

namespace zentor::net {

// --- the small fixed-column messages ---
std::string BuildIdentity(std::string_view screen_name);
std::string ReadIdentity(std::string_view message);  // the caller's screen name, trimmed
// The chat line: the first 60 characters.
std::string BuildChat(std::string_view line);
std::string ReadChat(std::string_view message);
std::string BuildClockChoice(std::string_view choice);
std::string ReadClockChoice(std::string_view message);  // one of "N", "T", "1".."5", "8", "9"
std::string BuildRefereeDecision(std::string_view decision);
std::string ReadRefereeDecision(std::string_view message);  // "A" accept, "D" anything else

// The coin toss: the winning side and the side that chooses, then the caption (50 characters).
struct CoinTossMessage {
  long winner = 0, chooser = 0;
};
std::string BuildCoinToss(long winner, long chooser, std::string_view caption);
CoinTossMessage ReadCoinToss(std::string_view message);

// The replay challenge offered to the client.
struct ChallengeMessage {
  std::string question;
  long duration = 0, side = 0;
  std::string booth;
};
std::string BuildChallenge(std::string_view question, long duration, long side, std::string_view booth);
ChallengeMessage ReadChallenge(std::string_view message);
std::string BuildChallengeResult(std::string_view text);
std::string ReadChallengeResult(std::string_view message);

// --- the messages built from and stored into the league state ---
std::string BuildScoreboard();
void ApplyScoreboard(std::string_view message);
std::string BuildClockState();
void ApplyClockState(std::string_view message);
std::string BuildReferee();
void ApplyReferee(std::string_view message);
// The lineup of `side`; the receiver writes it into the sender's side.
std::string BuildLineup(long side);
void ApplyLineup(std::string_view message, long side);
std::string BuildPlayBox();
void ApplyPlayBox(std::string_view message);
// The client's calls. The sender's clamps also change its own values.
std::string BuildOffenseCall();
void ApplyOffenseCall(std::string_view message);
std::string BuildDefenseCall();
void ApplyDefenseCall(std::string_view message);
std::string BuildSpecialCall();
// Stores the special-teams call's fields (which fields the host takes depends on the phase).
struct SpecialCallMessage {
  std::string phase, playType, returnType, fakeAlert, onsideAlert;
  std::array<std::array<long, 4>, 3> returners{};  // [side][1..3]
  std::array<long, 3> puntReturner{}, kicker{}, punter{}, kickoffSpecialist{};
};
SpecialCallMessage ReadSpecialCall(std::string_view message);
std::string BuildSpecialResult(const std::array<SpecialParticipant, 5>& participants);
void ApplySpecialResult(std::string_view message);
std::string BuildPlayByPlay();
void ApplyPlayByPlay(std::string_view message);
std::string BuildStats();
// Returns true when the message's play number was beyond the client's own.
bool ApplyStats(std::string_view message);

// The thirteen play phases a play box may name.
bool IsKnownPhase(std::string_view phase);
bool IsKickingPhase(std::string_view phase);

}  // namespace zentor::net
