/*
 * Collects the players of each league team whose name and three position codes begin with what the
 * filter's boxes hold, ignoring case. ForEachLeagueTeam brings one team at a time into slot 1,
 * where the roster is scanned.
 */
#include "career/player_search.h"
#include "career/league_teams.h"

#include "model/arith.h"
#include "model/league_state.h"
#include "model/settings_files.h"
#include "model/team_files.h"

namespace zentor {

std::vector<PlayerMatch> SearchPlayers(const PlayerSearchFilter& filter) {
  auto& st = State();
  std::vector<PlayerMatch> matches;
  // A box counts when it holds something before its trailing blanks.
  auto fails = [](const std::string& box, const std::string& field) {
    std::string t = box;
    while (!t.empty() && t.back() == ' ') t.pop_back();
    if (t.empty()) return false;
    // Compares only as many characters as were typed: "sm" is held against the first two of the
    // name. A box longer than the padded field fails, because the cut piece stays shorter.
    return ToUpper(t) != ToUpper(field.substr(0, t.size()));
  };
  ForEachLeagueTeam([&](long team) {
    for (long p = 1; p <= st.slots.RosterSize[1]; ++p) {
      const PlayerBioRecord& bio = st.slots.PlayerBio(p, 1);
      if (bio.TeamByte != team) continue;
      if (fails(filter.name, PadRight(bio.FullName.str(), 20)) ||
          fails(filter.offense, PadRight(bio.OffPositionCode.str(), 5)) ||
          fails(filter.defense, PadRight(bio.DefPositionCode.str(), 5)) ||
          fails(filter.special, PadRight(bio.SpecPositionCode.str(), 5))) {
        continue;
      }
      matches.push_back({team, p, st.slots.TeamRec[1].Abbreviation.str() + " " + Trim(bio.FullName.str())});
    }
  });
  return matches;
}

}  // namespace zentor
