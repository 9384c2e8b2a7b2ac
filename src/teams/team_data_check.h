// The check of an internet game's two teams against the league files of a chosen folder: the
// team settings, the player ratings and the real-life statistics of both slots as they stand
// in memory, compared with that folder's "TEAMS" records and player files. It reads only.
#pragma once

#include <filesystem>
#include <string>

namespace zentor {

struct TeamDataCheck {
  bool match = true;
  std::string difference;  // the first difference found, in words; empty on a match
};

// Compares slot 1, then slot 2 (teams SlotTeam(1) and SlotTeam(2)) with the files in `folder`
// and stops at the first difference. A record a file does not hold counts as zeros and blanks.
TeamDataCheck VerifyTeamData(const std::filesystem::path& folder);

// The texts of the check.
inline constexpr char kTeamsToDataJoin[] = " of the ";
inline constexpr char kPenaltyDiffers[] = ": the penalty level differs.";
inline constexpr char kScheduleStrengthDiffers[] = ": the schedule strength differs.";
inline constexpr char kBaseYearDiffers[] = ": the base year differs.";
inline constexpr char kRatingsDiffer[] = ": the player's ratings differ.";
inline constexpr char kStatisticsDiffer[] = ": the player's real-life statistics differ.";

}  // namespace zentor
