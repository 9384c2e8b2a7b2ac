// The settings files: preferences (program folder), league rules, division names and the team
// list (league folder). Each loader supplies defaults for a missing file, reads what is there,
// corrects values out of range and writes the file back, so the file exists after a load.
#pragma once

#include <string_view>

namespace zentor {

inline constexpr std::string_view kDefaultLeagueName = "Zentor League";
inline constexpr std::string_view kDefaultDivisionNames[3] = {"East", "Central", "West"};

void LoadPreferences();
void SavePreferences();
// Also loads and saves team 1 (which converts an older league) and, when that asks for it,
// converts the free-agent file.
void LoadLeagueRules();
void SaveLeagueRules();
void LoadDivisionNames();
void SaveDivisionNames();
void LoadTeamList();
void SaveTeamList();

}  // namespace zentor
