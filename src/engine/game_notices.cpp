#include "engine/game_notices.h"

#include <string_view>

#include "exchange/net_services.h"
#include "game/game_screen_services.h"
#include "model/arith.h"
#include "model/league_state.h"

namespace zentor {

using namespace std::string_view_literals;

bool GameShown() {
  return State().game.NoShowFlag != "Y"sv;
}

void RefreshWhenShown() {
  if (GameShown()) GameScreen().RefreshGameDisplay();
}

void ShowGameMessage(std::string_view text) {
  State().play.MessageText = std::string(text);
  if (State().net.NetGameFlag == "Y"sv) Net().IntSendGameMessage();
  GameScreen().ShowMessage();
}

std::string ShortName(Long player, Long side) {
  if (player == 0) return "";
  return Trim(State().slots.PlayerShortNames(player, side));
}

void AddTo(Byte& counter, long amount) {
  counter = ClampByte(static_cast<long>(counter) + amount);
}
void AddTo(Integer& counter, long amount) {
  counter = ClampInteger(static_cast<long>(counter) + amount);
}

std::string ClockStamp(Long seconds) {
  const Long minutes = seconds / 60;
  const Long rest = seconds % 60;
  return Str(static_cast<long>(minutes)) + ":" + (rest < 10 ? "0" : "") + NumText(rest);
}

}  // namespace zentor
