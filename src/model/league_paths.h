// Where the league's files live: paths built from the program folder and the league folder,
// never by changing the process's working folder. Names that come from league data (pictures,
// sounds, saved games) are confined to their folder.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zentor {

// File names of the league folder.
inline constexpr std::string_view kTeamsFile = "TEAMS";
inline constexpr std::string_view kTeamMiscFile = "TEAMMISC";
inline constexpr std::string_view kCoachFile = "COACHES";
inline constexpr std::string_view kTeamExtraFile = "TEAMTEXT";
inline constexpr std::string_view kTeamFlagsFile = "TEAMFLAGS";
inline constexpr std::string_view kAgentsFile = "AGENTS";
inline constexpr std::string_view kScoresFile = "SCORES";
inline constexpr std::string_view kTickerFile = "TICKER";
inline constexpr std::string_view kRecordsFile = "RECORDS";
inline constexpr std::string_view kPlayoffsFile = "PLAYOFFS";
inline constexpr std::string_view kAddressBookFile = "FBADDRESSBOOK";
inline constexpr std::string_view kScheduleFile = "SCHEDULE";
inline constexpr std::string_view kTeamListFile = "TEAMLIST";
inline constexpr std::string_view kDivisionFile = "DIVISIONS";
inline constexpr std::string_view kRulesFile = "RULES.TXT";
inline constexpr std::string_view kRulesRecordFile = "RULES.DAT";
inline constexpr std::string_view kDraftStateRecordFile = "DRAFTSTATE";
inline constexpr std::string_view kDraftPicksFile = "DRAFTPICKS";
// File names of the program folder.
inline constexpr std::string_view kPreferenceFile = "PREFS.TXT";
inline constexpr std::string_view kPreferenceRecordFile = "PREFS.DAT";
inline constexpr std::string_view kParksFile = "FBPARKS";
inline constexpr std::string_view kPhraseFile = "FBpbp";
inline constexpr std::string_view kPhotoFolderName = "PlayerPhotos";
inline constexpr std::string_view kLogoFolderName = "TeamLogos";

// The program folder (`ProgramFolder`, or the working folder while it is unset).
std::filesystem::path ProgramFolderPath();
// The active league folder (`LeagueFolder`, or the program folder while it is unset).
std::filesystem::path LeagueFolderPath();

// A file of the league folder or of the program folder, by its fixed name.
std::filesystem::path LeagueFile(std::string_view name);
std::filesystem::path ProgramFile(std::string_view name);

// The player file of a team: "FB3." and the team number.
std::string PlayerFileName(long team);
std::filesystem::path PlayerFilePath(long team);

// True for a bare file name that stays inside its folder: not empty, no path separator, no
// drive or stream colon, not "." or "..".
bool IsPlainFileName(std::string_view name);

// `name` inside `folder` when it is a plain file name (after trimming blanks); an empty path
// otherwise, so a name from league data can never reach outside its folder.
std::filesystem::path ConfinedPath(const std::filesystem::path& folder, std::string_view name);

// League text made fit to be part of a plain file name: path separators, drive colons, control
// characters and the characters other systems refuse in names become "-".
std::string PlainNamePart(std::string_view text);

}  // namespace zentor
