#include "engine/game_notices.h"

#include <charconv>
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
  State().play.MessageText = std::string(text);
  if (IsMark(State().net.NetGameFlag, 'Y')) Net().IntSendGameMessage();
  GameScreen().ShowMessage();
}

std::string ShortName(Long player, Long side) {
  if (player == 0) return "";
  return Trim(State().slots.PlayerShortNames(player, side));
}

std::string ClockStamp(Long seconds) {
  const Long minutes = seconds / 60;
  const Long rest = seconds % 60;
  if (seconds < 0) return Str(static_cast<long>(minutes)) + ":" + (rest < 10 ? "0" : "") + NumText(rest);
  // Written in place: the play log and the statistics stamp every play with it.
  char text[16] = {' '};
  char* end = std::to_chars(text + 1, text + sizeof text, minutes).ptr;
  *end++ = ':';
  *end++ = static_cast<char>('0' + rest / 10);
  *end++ = static_cast<char>('0' + rest % 10);
  return std::string(text, end);
}

}  // namespace zentor
