/*
 * Saves the kept plays of a game as a text file and loads such a file into the film view. The
 * format has no header or play marks: a play is simply the next twenty lines, so writer and reader
 * must agree on kFilmLinesPerPlay. File names go through GameFilmPath, whose empty result means an
 * unusable name.
 */
#include "game/game_films.h"

#include <algorithm>
#include <system_error>
#include <vector>

#include "model/arith.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/record_file.h"

namespace zentor {
namespace {

namespace fs = std::filesystem;

// The game keeps the film lines of at most this many plays.
constexpr long kMostKeptPlays = 250;
// A film is a few hundred plays of short lines; anything far larger is no film.
constexpr std::uintmax_t kLargestFilm = 8u << 20;

// Drops the blanks and zero characters at the end; a line of nothing else becomes empty but is
// still written.
std::string TrimRight(std::string_view s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.remove_suffix(1);
  return std::string(s);
}

bool Exists(const fs::path& path) {
  std::error_code ec;
  return !path.empty() && fs::exists(path, ec);
}

// The film's name with a number before the suffix: "BOS 21  DEN 14 Film 2.VID".
std::string NumberedName(const std::string& name, long n) {
  // The name must end in kFilmSuffix, since its length is cut off unchecked. "Film.VID" is then
  // split at the dot to take the number: "Film" + " 2" + ".VID".
  const std::string stem = name.substr(0, name.size() - kFilmSuffix.size());
  const std::string suffix(kFilmSuffix);
  const std::size_t dot = suffix.rfind('.');
  return stem + suffix.substr(0, dot) + " " + NumText(n) + suffix.substr(dot);
}

std::string FreeFilmName() {
  const std::string name = GameFilmName();
  if (!Exists(GameFilmPath(name))) return name;
  for (long n = 2;; ++n) {
    const std::string numbered = NumberedName(name, n);
    if (!Exists(GameFilmPath(numbered))) return numbered;
  }
}

// The film's lines, or nothing when the bytes are not a film.
bool FilmLinesOf(const std::vector<std::uint8_t>& bytes, std::vector<std::string>& lines) {
  // Accepts line ends with or without a carriage return, and a last line without a break. On
  // false, `lines` may already hold part of the file, so the caller must not use it.
  std::string line;
  for (const std::uint8_t b : bytes) {
    if (b == '\n') {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
      line.clear();
    } else if (b < 32 && b != '\r' && b != '\t') {
      return false;  // no text file of ours holds control bytes
    } else {
      line.push_back(static_cast<char>(b));
    }
  }
  if (!line.empty()) lines.push_back(line);
  // 40 lines are two plays; 41 are refused, because a missing or extra line would shift the plays
  // after it.
  return !lines.empty() && lines.size() % kFilmLinesPerPlay == 0;
}

}  // namespace

std::string GameFilmName() {
  const LeagueState& s = State();
  const std::string name = Trim(s.slots.TeamRec[1].Abbreviation.str()) + " " + NumText(s.game.Score[1]) +
                           "  " + s.slots.TeamRec[2].Abbreviation.padded() + " " + NumText(s.game.Score[2]) +
                           " " + std::string(kFilmSuffix);
  return PlainNamePart(name);
}

fs::path GameFilmPath(std::string_view name) {
  return ConfinedPath(LeagueFolderPath(), name);
}

FilmSaveResult SaveGameFilm() {
  LeagueState& s = State();
  // With 260 kept plays the first 250 are written.
  const long plays = std::min<long>(s.play.KeptPlayCount, kMostKeptPlays);
  if (plays < kShortestFilm) return FilmSaveResult::TooShort;
  std::string& name = s.after.FilmFileName;
  // `name` refers to FilmFileName itself, so the name chosen here stays in the state and the next
  // save finds it usable and skips the search.
  if (GameFilmPath(name).empty()) name = FreeFilmName();
  std::string text;
  for (long play = 1; play <= plays; ++play) {
    for (long line = 1; line <= kFilmLinesPerPlay; ++line)
      text += TrimRight(s.play.FilmLines(play, line)) + "\n";
  }
  return WriteFileAtomically(GameFilmPath(name), text) ? FilmSaveResult::Saved : FilmSaveResult::NotWritten;
}

bool ReadGameFilm(std::string_view name, std::string* problem) {
  const fs::path path = GameFilmPath(name);
  std::error_code ec;
  std::vector<std::string> lines;
  // The size is checked before reading, so a huge file is never loaded. If the size cannot be had,
  // file_size gives the largest value and the test fails too.
  const bool readable =
      !path.empty() && fs::is_regular_file(path, ec) && fs::file_size(path, ec) <= kLargestFilm;
  if (!readable || !FilmLinesOf(ReadWholeFile(path), lines)) {
    if (problem) *problem = "The game file " + std::string(name) + " is corrupt!";
    return false;
  }
  AfterGameState& a = State().after;
  a.FilmViewLines.clear();
  const long plays = std::min<long>(static_cast<long>(lines.size()) / kFilmLinesPerPlay, kMostFilmPlays);
  for (long play = 1; play <= plays; ++play) {
    for (long line = 1; line <= kFilmLinesPerPlay; ++line) {
      a.FilmViewLines(play, line) =
          lines[static_cast<std::size_t>((play - 1) * kFilmLinesPerPlay + line - 1)];
    }
  }
  a.FilmLineCount = plays;
  return true;
}

bool DeleteGameFilm(std::string_view name) {
  const fs::path path = GameFilmPath(name);
  std::error_code ec;
  // A film that does not exist also gives false, as remove reports whether it deleted something.
  return !path.empty() && fs::remove(path, ec);
}

}  // namespace zentor
