// Small shared steps of the clock, period, statistics and injury routines: whether the game is
// watched, the in-game message, record counters and player names as the play's lines use them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "model/arith.h"
#include "model/types.h"

namespace zentor {

// A game is shown unless it runs unseen.
bool GameShown();
// RefreshGameDisplay, only when the game is shown.
void RefreshWhenShown();
// The in-game message: MessageText, the peer in an internet game, then the message window.
void ShowGameMessage(std::string_view text);
// A player's short name (trimmed), empty for no player.
std::string ShortName(Long player, Long side);
// Adds to a byte or 16-bit counter of a record, saturating at the field's limits instead of
// wrapping. Inline: a play books dozens.
inline void AddTo(Byte& counter, long amount) {
  counter = ClampByte(static_cast<long>(counter) + amount);
}
inline void AddTo(Integer& counter, long amount) {
  counter = ClampInteger(static_cast<long>(counter) + amount);
}

// The game clock as minutes, ":" and two-digit seconds.
std::string ClockStamp(Long seconds);
// The same written into `out` (kClockTextSize characters): the play log and the statistics stamp
// every play, so the stamp takes no string of its own. The view points into `out`.
inline constexpr std::size_t kClockTextSize = 32;
std::string_view ClockStampIn(Long seconds, char* out);

}  // namespace zentor
