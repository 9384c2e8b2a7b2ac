// Packing the active league's files into one zip file of the league folder, to be mailed to the
// league's members: the groups of files a commissioner chooses and the box files of chosen games.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "model/game_records.h"

namespace zentor {

enum class LeagueFileGroup { PlayersAndTeams, Schedule, Coaches, Rules, Records, AddressBook, BoxScores };
inline constexpr int kLeagueFileGroups = 7;
using LeagueFileGroups = std::array<bool, kLeagueFileGroups>;

inline constexpr std::string_view kDefaultLeagueZipName = "LeagueFile.zip";

// One game of the scores file: its number and the first of its two score records.
struct ScoredGame {
  long number = 0;
  GameScoreRecord score;
};
// Every game of the league's scores file, in game order.
std::vector<ScoredGame> LeagueGames();
// Both teams and scores: each team's name followed by its score, each with a blank after it.
std::string ScoredGameText(const GameScoreRecord& score);

// The typed name, trimmed, with ".zip" appended unless it ends so (in any case); empty stays
// empty.
std::string LeagueZipName(const std::string& typed);

// The files of the chosen groups, in the order of the groups, that exist in the league folder;
// `games` are the game numbers whose box files go in with the box-score group.
std::vector<std::filesystem::path> LeagueZipFiles(const LeagueFileGroups& groups,
                                                  const std::vector<long>& games);

// The mail text: a heading, then one line for each chosen group.
std::string LeagueZipMessageText(const LeagueFileGroups& groups);
std::string LeagueZipSubject(const std::string& league_name);
// Ends the mailed text.
inline constexpr std::string_view kLeagueZipClosing = "\r\n\r\nSent by Zentor.";

}  // namespace zentor
