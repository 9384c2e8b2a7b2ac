// Working values of the team screens: the team list, the location chooser, the team import and
// the computer-coach password.
#pragma once

#include <string>

#include "model/types.h"

namespace zentor {

struct TeamWork {
  // The first location of the team list's second page (85).
  Long TeamRangeFirst = 0;
  // The empty location an imported team goes to, and the location chosen in the other league
  // (0 none).
  Long ImportTargetTeam = 0;
  Long ImportSourceTeam = 0;
  // The player being traded (his place in slot 1) and the old number of a relocated team.
  Long TradePlayerNo = 0;
  Long MovedTeamNumber = 0;
  // "Y" when the last password check let the user in.
  std::string PasswordOk;

  // The roster grid as the roster screen last drew it: the player of each row (row 1 first)
  // and the caption of the page it shows. The player card and the printed cards list these.
  Vb<Long, 1, 75> RosterGridPlayers;
  Long RosterGridCount = 0;
  std::string RosterGridPage;
  // The printed-card list: the player of each listed card, entry i for list line i - 1.
  Vb<Long, 1, 75> CardPlayers;
};

}  // namespace zentor
