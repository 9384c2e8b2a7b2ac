// The game set-up message: the whole game in one message, from the host to the client, when the
// host has given the client its side. It starts a new game and continues a resumed one.
#pragma once

#include <string>
#include <string_view>

namespace zentor::net {

// The length of the set-up record at the head of the message (the rest is the teams).
inline constexpr std::size_t kSetupRecordLength = 5000;
inline constexpr std::size_t kScoringLinesSent = 41;

// Builds the message from the league state. The coaches' passwords and the teams' contact data
// go out blanked (same length): the peer needs neither to play.
std::string BuildGameSetup();

// Applies a received set-up message (tag included) to the league state: checks it whole, then
// starts the game as the client's copy. MalformedMessage when any value does not fit.
void ApplyGameSetup(std::string_view message);

// A received picture name kept to its base name, so a peer can only name files in the folder the
// picture is looked for in; empty when nothing of it is left.
std::string BaseFileName(std::string_view name);

}  // namespace zentor::net
