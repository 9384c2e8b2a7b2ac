/*
 * Picks the two strongest pass rushers from the blitz list and captions their calls.
 * ChooseBlitzersOfPlatoon has to run before BlitzCallCaption, which reads the stored picks.
 */
#include "game/defence_calls.h"

#include "coach/snap_loop.h"
#include "model/arith.h"
#include "model/league_state.h"

namespace zentor {
namespace {

Long BestRusher(Long except) {
  const LeagueState& s = State();
  const Long side = s.game.DefenseTeam;
  Long best = 0;
  // Starting at -1 lets a player rated 0 be picked. On equal ratings the earlier one in the list
  // stays.
  long best_rush = -1;
  for (long k = 1; k <= 8; ++k) {
    const Long player = s.play.BlitzListPlayers[k];
    if (player == 0 || player == except) continue;
    const long rush = s.slots.PlayerBio(player, side).PassRush;
    if (rush > best_rush) {
      best_rush = rush;
      best = player;
    }
  }
  return best;
}

}  // namespace

void ChooseBlitzersOfPlatoon() {
  PlayState& p = State().play;
  p.TopBlitzer = BestRusher(0);
  // Leaves out the first pick, so it must come second. With one player listed it gives 0, and the
  // caption then has no name.
  p.SecondBlitzer = BestRusher(p.TopBlitzer);
}

std::string BlitzCallCaption(int call) {
  const LeagueState& s = State();
  const Long player = call == 8 ? s.play.TopBlitzer : s.play.SecondBlitzer;
  const std::string name =
      player == 0 ? "" : Trim(s.slots.PlayerBio(player, s.game.DefenseTeam).ShortName.str());
  return std::string(call == 8 ? kTopBlitzerText : kSecondBlitzerText) + name;
}

}  // namespace zentor
