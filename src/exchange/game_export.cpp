/*
 * Builds the names an export needs: a list line from a game's score record, and an export file
 * name from the score line in its box file's header. It reads the box file but copies nothing.
 */
#include "exchange/game_export.h"

#include "game/saved_game_file.h"
#include "model/arith.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/record_file.h"

namespace zentor {
namespace fs = std::filesystem;

namespace {

constexpr std::size_t kBoxRecordLength = 100;

std::string TeamName(long team) {
  // Numbers from 1 to 192 index the name table; any other gives an empty name, so the export line
  // still gets its scores.
  std::string name = team >= 1 && team <= 192 ? State().tables.TeamNames[team] : std::string();
  while (!name.empty() && name.back() == ' ') name.pop_back();
  return name;
}

}  // namespace

std::string ExportGameLine(const GameScoreRecord& score) {
  return TeamName(score.TeamNumber) + " " + std::to_string(score.Points) + "  " +
         TeamName(score.OpponentNumber) + " " + std::to_string(score.OpponentPoints);
}

fs::path GameBoxPath(long game) {
  return LeagueFile(GameBoxFile(game));
}

std::string ExportedGameName(long game) {
  RecordFile box(GameBoxPath(game), kBoxRecordLength, false);
  if (!box.ok() || box.ByteLength() < kBoxRecordLength) return {};
  const std::string name = Trim(box.Read<BoxScoreHeaderRecord>(1).ScoreLine.str()) + " Game.XBX";
  // The score line comes from a file: it may name nothing outside the export folder.
  return IsPlainFileName(name) ? name : std::string();
}

}  // namespace zentor
