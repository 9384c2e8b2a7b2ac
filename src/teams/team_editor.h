// What the team editor checks and derives, apart from its window: the base year typed, the
// stadium list, the fight-song name and the picture names it stores.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "model/types.h"

namespace zentor {

inline constexpr long kFirstBaseYear = 1919;
inline constexpr long kLastBaseYear = 2030;
inline constexpr char kBaseYearMessage[] = "The base year must be a year from 1919 to 2030.";

// The message for a base year typed as `text`; empty when it is a year in range.
std::string BaseYearProblem(std::string_view text);

// Sets the real-life season of every player place 1..75 of `slot` to `base_year`.
void SetRealLifeSeasonYear(long slot, long base_year);

// The home-park list: one line per stadium 1..ParkCount (its name, "Noname" when empty, ", "
// and its city), then one empty line.
std::vector<std::string> ParkListItems();
// The line chosen for `home_park` in a list of `items` lines: its own line when it names one of
// the stadiums, else the first.
long ParkListChoice(long home_park, long items);

// The fight-song name stored for a chosen sound file: the name without its last four
// characters (its ".wav") when it is longer than four.
std::string SongNameOfFile(std::string_view file);
// What the editor shows for a stored fight-song name: "NONE" for one of six characters or fewer.
std::string FightSongCaption(std::string_view stored);

// The message for a picture or song name that cannot be stored in a field of `length`
// characters: a name with a folder in it, or one too long to keep whole. Empty when it can.
std::string StoredNameProblem(std::string_view name, std::size_t length);

// A field picture is shown only under a picture name of at least 6 characters.
bool IsFieldPictureName(std::string_view name);

// The team-logo folder (`LogoFolder`, or "TeamLogos" under the program folder).
std::filesystem::path TeamLogoFolder();

}  // namespace zentor
