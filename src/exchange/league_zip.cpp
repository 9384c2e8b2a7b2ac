/*
 * Turns the scores file and a choice of file groups into what a league mailing needs: the list of
 * played games, the paths to pack, the zip name, the subject and the body text. Game numbers from
 * LeagueGames are the ones LeagueZipFiles expects for box scores, and the same group flags drive
 * both the file list and the message lines. Nothing here writes a file; the functions read the
 * league state, the scores file and the league folder, so the right league must be active before
 * they are called.
 */
#include "exchange/league_zip.h"

#include <cctype>
#include <system_error>

#include "draft/career_draft.h"
#include "draft/draft_board.h"
#include "game/saved_game_file.h"
#include "model/arith.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/record_file.h"

namespace zentor {
namespace fs = std::filesystem;

namespace {

constexpr const char* kLineBreak = "\r\n";

// A number outside 1 to 192 gives an empty name, so a bad team number in a score record never
// indexes past the table.
std::string TeamName(long team) {
  return team >= 1 && team <= 192 ? State().tables.TeamNames[team] : std::string();
}

std::string RightTrimmed(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

}  // namespace

std::vector<ScoredGame> LeagueGames() {
  std::vector<ScoredGame> games;
  RecordFile file(LeagueFile(kScoresFile), kGameScoreRecordLength, false);
  // A scores file that can't be opened counts as no games, not as an error.
  if (!file.ok()) return games;
  // Two records a game; the last record of the file may be shorter than its slot.
  const long count = Int(static_cast<double>(file.ByteLength()) / (2 * kGameScoreRecordLength) + 0.5);
  // Game g owns records 2g-1 and 2g, so game 3 reads record 5.
  for (long g = 1; g <= count; ++g) games.push_back({g, file.Read<GameScoreRecord>(2 * g - 1)});
  return games;
}

std::string ScoredGameText(const GameScoreRecord& score) {
  return RightTrimmed(TeamName(score.TeamNumber)) + " " + NumText(score.Points) + " " +
         RightTrimmed(TeamName(score.OpponentNumber)) + " " + NumText(score.OpponentPoints) + " ";
}

std::string LeagueZipName(const std::string& typed) {
  std::string name = Trim(typed);
  if (name.empty()) return name;
  // Names under four characters are compared whole, because size() - 4 would wrap around: "zip"
  // becomes "zip.zip", while "Week3.Zip" is kept as typed.
  std::string ending = name.size() >= 4 ? name.substr(name.size() - 4) : name;
  for (char& c : ending) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (ending != ".ZIP") name += ".zip";
  return name;
}

std::vector<fs::path> LeagueZipFiles(const LeagueFileGroups& groups, const std::vector<long>& games) {
  std::vector<std::string> names;
  auto chosen = [&](LeagueFileGroup g) { return groups[static_cast<int>(g)]; };
  if (chosen(LeagueFileGroup::PlayersAndTeams)) {
    for (long team = 1; team <= 192; ++team) {
      // Unused team slots have blank names and are passed over.
      if (!Trim(TeamName(team)).empty()) names.push_back(PlayerFileName(team));
    }
    for (std::string_view name :
         {kTeamFlagsFile, kTeamExtraFile, kTeamMiscFile, kTeamsFile, kAgentsFile, kTeamListFile,
          kDivisionFile, kDraftStateRecordFile, kScoresFile, kPlayoffsFile, kDraftListFile, kDraftTakenFile}) {
      names.emplace_back(name);
    }
  }
  if (chosen(LeagueFileGroup::Schedule)) names.emplace_back(kScheduleFile);
  if (chosen(LeagueFileGroup::Coaches)) names.emplace_back(kCoachFile);
  if (chosen(LeagueFileGroup::Rules)) {
    names.emplace_back(kRulesFile);
    names.emplace_back(kRulesRecordFile);
  }
  if (chosen(LeagueFileGroup::Records)) names.emplace_back(kRecordsFile);
  if (chosen(LeagueFileGroup::AddressBook)) names.emplace_back(kAddressBookFile);
  if (chosen(LeagueFileGroup::BoxScores)) {
    for (long game : games) names.push_back(GameBoxFile(game));
  }
  // A league that has not yet made a file (no playoffs, no draft) zips without it.
  std::vector<fs::path> files;
  // With an error code, a path that can't be examined is left out instead of throwing.
  std::error_code ec;
  for (const std::string& name : names) {
    const fs::path file = LeagueFile(name);
    if (fs::is_regular_file(file, ec)) files.push_back(file);
  }
  return files;
}

std::string LeagueZipMessageText(const LeagueFileGroups& groups) {
  std::string text = std::string("League files enclosed:") + kLineBreak + kLineBreak;
  // The order must match LeagueFileGroup, since the same index picks the flag and its line.
  const std::string lines[kLeagueFileGroups] = {
      "Player and team files",
      "Schedule (" + std::string(kScheduleFile) + ")",
      "Coaches (" + std::string(kCoachFile) + ")",
      "League rules (" + std::string(kRulesFile) + ", " + std::string(kRulesRecordFile) + ")",
      std::string(kRecordsFile),
      std::string(kAddressBookFile),
      "Box scores of the chosen games",
  };
  for (int g = 0; g < kLeagueFileGroups; ++g) {
    if (groups[g]) text += lines[g] + kLineBreak;
  }
  return text;
}

std::string LeagueZipSubject(const std::string& league_name) {
  return Trim(league_name) + " league files";
}

}  // namespace zentor
