/*
 * Gates screen refreshes on the no-show flag, passes in-game messages on to the peer and the
 * window, trims player names and writes clock stamps. ClockStamp copies what ClockStampIn writes,
 * so the two forms cannot drift apart.
 */
#include "engine/game_notices.h"

#include <charconv>
#include <cstring>
#include <string_view>

#include "engine/code_view.h"
#include "exchange/net_services.h"
#include "game/game_screen_services.h"
#include "model/arith.h"
#include "model/league_state.h"

namespace zentor {

using namespace std::string_view_literals;

bool GameShown() {
  return !IsMark(State().game.NoShowFlag, 'Y');
}

void RefreshWhenShown() {
  if (GameShown()) GameScreen().RefreshGameDisplay();
}

void ShowGameMessage(std::string_view text) {
  // The text goes into shared state first, since the two calls below take no argument.
  State().play.MessageText = std::string(text);
  if (IsMark(State().net.NetGameFlag, 'Y')) Net().IntSendGameMessage();
  GameScreen().ShowMessage();
}

std::string ShortName(Long player, Long side) {
  if (player == 0) return "";
  return Trim(State().slots.PlayerShortNames(player, side));
}

std::string ClockStamp(Long seconds) {
  char text[kClockTextSize];
  return std::string(ClockStampIn(seconds, text));
}

std::string_view ClockStampIn(Long seconds, char* out) {
  const Long minutes = seconds / 60;
  const Long rest = seconds % 60;
  if (seconds < 0) {
    // Never on a running clock: the rare stamp may take strings.
    const std::string text =
        Str(static_cast<long>(minutes)) + ":" + (rest < 10 ? "0" : "") + NumText(rest);
    std::memcpy(out, text.data(), text.size());
    return {out, text.size()};
  }
  // The blank stands before the minutes whatever their width: 125 seconds gives 2 and 5, stamped
  // as a blank and 2:05.
  out[0] = ' ';
  char* end = std::to_chars(out + 1, out + kClockTextSize, minutes).ptr;
  *end++ = ':';
  *end++ = static_cast<char>('0' + rest / 10);
  *end++ = static_cast<char>('0' + rest % 10);
  return {out, static_cast<std::size_t>(end - out)};
}

}  // namespace zentor
