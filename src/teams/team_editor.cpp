/*
 * Turns what the team editor reads or stores into messages, list lines and names to show. The two
 * problem checks answer an empty string for acceptable input, so a caller tests for emptiness. The
 * stadium list and its choice belong together, because the choice counts on the list's extra last
 * line. SetRealLifeSeasonYear alone writes to the shared state.
 */
#include "teams/team_editor.h"

#include "league/typed_values.h"
#include "model/arith.h"
#include "model/league_paths.h"
#include "model/league_state.h"

namespace zentor {

namespace fs = std::filesystem;

std::string BaseYearProblem(std::string_view text) {
  const auto year = TypedWholeNumber(text);
  // The optional is tested before it is read, so text that is no whole number gets the same
  // message as a year out of range.
  return year && *year >= kFirstBaseYear && *year <= kLastBaseYear ? std::string() : kBaseYearMessage;
}

void SetRealLifeSeasonYear(long slot, long base_year) {
  auto& s = State().slots;
  // The year is held in a byte as years since 1850: 1919 becomes 69 and 2030 becomes 180.
  for (long p = 1; p <= 75; ++p) s.PlayerStats(p, slot, 1).StatsYear = ClampByte(base_year - 1850);
}

std::vector<std::string> ParkListItems() {
  const auto& t = State().tables;
  std::vector<std::string> items;
  for (long n = 1; n <= t.ParkCount; ++n) {
    const std::string name = Trim(t.Parks[n].ParkName.str());
    items.push_back((name.empty() ? "Noname" : name) + ", " + Trim(t.Parks[n].ParkCity.str()));
  }
  items.emplace_back();
  return items;
}

long ParkListChoice(long home_park, long items) {
  if (home_park < 1) home_park = 1;
  // With 30 stadiums the list has 31 lines: park 30 gives index 29, while park 31 would be the
  // empty line and gives 0.
  return home_park <= items - 1 ? home_park - 1 : 0;
}

std::string SongNameOfFile(std::string_view file) {
  return std::string(file.size() > 4 ? file.substr(0, file.size() - 4) : file);
}

std::string FightSongCaption(std::string_view stored) {
  const std::string name = Trim(stored);
  return name.size() > 6 ? name : "NONE";
}

std::string StoredNameProblem(std::string_view name, std::size_t length) {
  const std::string trimmed = Trim(name);
  if (!IsPlainFileName(trimmed)) return "The name " + trimmed + " is not a plain file name.";
  if (trimmed.size() > length) {
    return "The name " + trimmed + " is too long: it can keep at most " + NumText(static_cast<long>(length)) +
           " characters. Rename the file and choose it again.";
  }
  return {};
}

bool IsFieldPictureName(std::string_view name) {
  const std::string upper = ToUpper(Trim(name));
  // This also keeps the four-character cut below from starting before the string.
  if (upper.size() < 6) return false;
  const std::string tail = upper.substr(upper.size() - 4);
  return tail == ".BMP" || tail == ".GIF" || tail == ".JPG" || tail == "JPEG";
}

fs::path TeamLogoFolder() {
  const std::string& folder = State().sel.LogoFolder;
  return folder.empty() ? ProgramFolderPath() / kLogoFolderName : fs::path(folder);
}

}  // namespace zentor
