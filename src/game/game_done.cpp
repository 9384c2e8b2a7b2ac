/*
 * Turns the finished game held in the league state into lines for the viewer, texts and addresses
 * for the mails, a game data file, and the final reset. The subject, the file names and the
 * playoff message are built from the team records and scores at the moment of the call.
 * EndGameDone clears those team records, so everything else here has to be asked for before it.
 */
#include "game/game_done.h"

#include "game/game_screen_services.h"
#include "game/saved_game_file.h"
#include "model/arith.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "reports/box_score.h"
#include "reports/report_viewer.h"

namespace zentor {
namespace {

constexpr std::string_view kBoxScoreMailClosing = "-- Box score sent at the end of the game.";
constexpr std::string_view kGameDataFileSuffix = ".XBX";
constexpr std::string_view kGameDataZipSuffix = ".zip";
constexpr std::string_view kGameDataSubjectSuffix = " - game data";
constexpr std::string_view kGameDataText =
    "The game data of this game is attached: unzip it and bring the game in with Import Games.";

std::string City(long side) {
  return std::string(State().slots.TeamRec[side].City.str());
}

// "Boston21 Chicago14": each city with its score.
std::string GameDataStem() {
  const auto& g = State().game;
  return PlainNamePart(City(1) + NumText(g.Score[1]) + " " + City(2) + NumText(g.Score[2]));
}

std::string Trimmed(std::string_view text) {
  return Trim(text);
}

}  // namespace

std::vector<std::string> GameBoxScoreLines() {
  State().sel.StatSet = 3;
  ReportText out;
  DiskPrintBoxScore(out);
  return out.TakeLines();
}

std::vector<std::string> GamePlayByPlayLines() {
  ReportText out;
  DiskPrintGameLog(out);
  return out.TakeLines();
}

std::vector<std::string> GameBoxScoreAndPlayByPlayLines() {
  std::vector<std::string> lines = GameBoxScoreLines();
  lines.emplace_back();
  lines.emplace_back();
  for (std::string& line : GamePlayByPlayLines()) lines.push_back(std::move(line));
  return lines;
}

std::string GameMailSubject() {
  const auto& g = State().game;
  // Str leaves a blank before the score, which is all that separates it from the city; NumText in
  // GameDataStem leaves none.
  return City(1) + Str(static_cast<long>(g.Score[1])) + " " + City(2) + Str(static_cast<long>(g.Score[2]));
}

std::string BoxScoreMailText(const std::vector<std::string>& lines) {
  std::string text;
  // The break goes before each line, so the mail begins with an empty line, and an empty list
  // still gives the closing text.
  for (const std::string& line : lines) text += "\r\n" + line;
  return text + "\r\n\r\n" + std::string(kBoxScoreMailClosing);
}

std::vector<std::string> BoxScoreMailRecipients(const AddressBookRecord& book) {
  std::vector<std::string> recipients;
  for (long k = 1; k <= 50; ++k) {
    if (MemberQualifies(book, k)) recipients.push_back(Trimmed(book.MemberEmails[k].str()));
  }
  return recipients;
}

std::string StatisticianAddress(const AddressBookRecord& book) {
  const long k = book.StatisticianMember;
  // The range test stands first so that a number outside 1..50 never indexes the book.
  if (k < 1 || k > 50 || book.MemberInUse[k] == 0) return {};
  const std::string email = Trimmed(book.MemberEmails[k].str());
  // Lengths are counted after trimming, so blanks cannot fill up a short entry: an address of 7
  // characters passes, one of 6 does not.
  if (email.size() <= 6 || Trimmed(book.MemberNames[k].str()).size() <= 2) return {};
  return email;
}

std::string GameDataFileName() {
  return GameDataStem() + std::string(kGameDataFileSuffix);
}

std::string GameDataZipName() {
  return GameDataStem() + std::string(kGameDataZipSuffix);
}

std::string GameDataMailSubject() {
  return GameMailSubject() + std::string(kGameDataSubjectSuffix);
}

std::string GameDataMailText() {
  return std::string(kGameDataText);
}

bool WriteGameDataFile(std::string* problem) {
  GameState& g = State().game;
  // SavedGameFile names both the file read and the file written, so it is switched between the two
  // steps. A failed read returns before the switch; after it, the old name comes back whether or
  // not the write succeeded.
  const std::string kept = g.SavedGameFile;
  if (!ReadGameFile(problem)) return false;
  g.SavedGameFile = GameDataFileName();
  const bool written = SaveGameAndBoxScore();
  if (!written && problem) *problem = "The game data file " + g.SavedGameFile + " could not be written.";
  g.SavedGameFile = kept;
  return written;
}

std::string PlayoffResultMessage() {
  const LeagueState& s = State();
  if (s.tables.PlayoffGame != "Y") return {};
  const long winner = s.game.Score[2] > s.game.Score[1] ? 2 : 1;
  const std::string city = City(winner);
  // Game 15 is the final and 13 and 14 are the games leading to it; other numbers get the general
  // text.
  switch (s.play.PlayoffGameNumber) {
    case 15:
      return "Congratulations " + Trimmed(s.slots.TeamRec[winner].NetCoachName.str()) + "! " + city +
             " are the league champions!";
    case 13:
    case 14:
      return city + " advances to the championship game!";
    default:
      return city + " wins and moves on in the playoffs!";
  }
}

void EndGameDone() {
  LeagueState& s = State();
  s.game.AutoplayOn = s.game.NoShowFlag = s.game.QuickGame = "N";
  s.game.CoachTypes[1] = s.game.CoachTypes[2] = "H";
  // Marks the standings changed and the game over; the clearing below then empties the records
  // that City reads.
  GameDoneClosed();
  s.slots.PlayerFlagsRec.clear();
  s.slots.PlayerStats.clear();
  s.slots.PlayerBio.clear();
  s.slots.TeamRec.clear();
  s.net.NetRemoteSide = s.net.NetLocalSide = 0;
}

}  // namespace zentor
