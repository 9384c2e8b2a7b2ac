// Working values of the team screens: the team list, the location chooser, the team import and
// the computer-coach password.
#pragma once

#include <string>
#include <vector>

#include "model/types.h"

namespace zentor {

// FormMode of the player editor, set by the roster screen before it opens the editor.
inline constexpr char CreatePlayerMode[] = "CREATEPLAYER";
inline constexpr char ModifyPlayerMode[] = "MODIFYPLAYER";
// EditSection keywords of the roster grid editor, one per tab.
inline constexpr char GeneralSection[] = "GENERAL";
inline constexpr char RatingsSection[] = "RATINGS";
inline constexpr char OffenseSection[] = "OFFENSE";
inline constexpr char PassingSection[] = "PASSING";
inline constexpr char DefenseSection[] = "DEFENSE";
inline constexpr char ReturnsSection[] = "RETURNS";
inline constexpr char KickingSection[] = "KICKING";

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
  // The section the roster grid editor shows (one of the keywords above).
  std::string EditSection;
  // The roster screen's grid as last drawn: the player of each row (its hidden column 0), row 1
  // first, and the caption of the page shown. The grid editor and the printed cards list these.
  std::vector<Long> RosterGridPlayers;
  std::string RosterPageCaption;
  // Player editor: "Y" once its boxes hold the player; the statistics set shown (1 or 2).
  std::string PlayerFieldsLoaded;
  Long EditorStatSet = 0;
};

}  // namespace zentor
