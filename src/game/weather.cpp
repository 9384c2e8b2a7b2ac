#include "game/weather.h"

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/random.h"
#include "model/record_file.h"
#include "model/table_records.h"

namespace zentor {
namespace {

constexpr Long kAugust = 1, kSeptember = 2, kOctober = 3, kNovember = 4, kDecember = 5;
constexpr Long kJanuary = 6;

struct Precipitation {
  const char* name;
  double effect;
};

// The kind of rain or snow of a d10 of 3 and above: light, normal (6..9) or heavy (10).
void Precipitate(bool rain, Long d) {
  PlayState& play = State().play;
  static constexpr Precipitation kRain[] = {{"Light Rain", -0.3}, {"Rain", -0.6}, {"Heavy Rain", -0.9}};
  static constexpr Precipitation kSnow[] = {{"Light Snow", -0.7}, {"Snow", -1.1}, {"Heavy Snow", -1.5}};
  if (d <= 2) return;
  const int k = d <= 5 ? 0 : d <= 9 ? 1 : 2;
  const Precipitation& p = rain ? kRain[k] : kSnow[k];
  play.WeatherSetting = p.name;
  play.WeatherEffect = p.effect;
  const Long amount = k == 0 ? 1 : k == 1 ? 3 : 4 + RandomNumber(3);
  (rain ? play.Raining : play.Snowing) = amount;
}

std::string WindBand(Long speed) {
  if (speed <= 2) return "Calm";
  static const char* kBands[] = {"0-5", "0-10", "5-15", "10-20", "15-25", "20-30", "30-40"};
  if (speed <= 9) return kBands[speed - 3];
  return "40+";
}

// The game's stadium, the first when the file holds at most one. A game draws its weather twice:
// a stadium among the first few is read with the places before it in one call, whose length tells
// whether there is a second, rather than asking the file's length first.
void ReadGamePark() {
  LeagueState& s = State();
  Long& number = s.tables.GameParkNumber;
  constexpr Long kReadTogether = 64;
  const Long wanted = std::max<Long>(number, 1);
  if (wanted <= kReadTogether) {
    const auto places = static_cast<std::size_t>(std::max<Long>(wanted, 2));
    RecordFile parks(ProgramFile(kParksFile), places * kParkRecordLength, false);
    std::size_t present = 0;
    const std::vector<std::uint8_t> bytes = parks.ReadBytes(1, present);
    // A file that cannot be opened may still tell its length.
    const std::uint64_t length = parks.ok() ? present : parks.ByteLength();
    number = length <= kParkRecordLength ? 1 : wanted;
    s.tables.GamePark = ParkRecord{};
    Unpack(std::span<const std::uint8_t>(bytes).subspan(
               static_cast<std::size_t>(number - 1) * kParkRecordLength, kParkRecordLength),
           s.tables.GamePark);
    return;
  }
  RecordFile parks(ProgramFile(kParksFile), kParkRecordLength, false);
  if (parks.RecordCount() < 2) number = 1;
  s.tables.GamePark = parks.Read<ParkRecord>(number);
}

}  // namespace

Long MonthOfGame() {
  const LeagueState& s = State();
  if (s.tables.PlayoffGame == "Y") return kJanuary;
  const TeamRecord& home = s.slots.TeamRec[2];
  const Long played = home.Wins + home.Losses + home.Ties;
  if (played <= 3) return kSeptember;
  if (played <= 7) return kOctober;
  if (played <= 11) return kNovember;
  if (played <= 16) return kDecember;
  if (played == 17) return kJanuary;
  return kSeptember;
}

void SetWeather() {
  LeagueState& s = State();
  PlayState& play = s.play;
  if (play.WeatherDrawn == 1 || play.GameStarted == "Y") return;
  play.WeatherDrawn = 1;
  play.Raining = 0;
  play.Snowing = 0;

  ReadGamePark();
  const ParkRecord& park = s.tables.GamePark;
  const bool dome = park.ParkSurface == 1;
  if (dome) {
    play.WindSetting = "Dome";
    play.WindSpeed = 0;
  }

  if (play.GameMonth < kAugust || play.GameMonth > kJanuary) play.GameMonth = MonthOfGame();
  if (dome) {
    play.GameTemperature = park.ParkTemperatures[kAugust];
  } else {
    const Long warmer = RandomNumber(15);
    play.GameTemperature = park.ParkTemperatures[play.GameMonth] + warmer - RandomNumber(15);
  }

  const Long level = park.ParkWindLevel;
  if (level == 0) {
    play.WindSpeed = 0;
    play.WindSetting = dome ? "Dome" : "Calm";
  } else {
    const Long first = RandomNumber(level);
    const Long speed = first + RandomNumber(level);
    // Under a roof the drawn wind never blows.
    play.WindSpeed = dome || speed <= 2 ? 0 : speed;
    play.WindSetting = dome ? "Dome" : WindBand(speed);
  }

  play.WeatherSetting = "None";
  static constexpr double kEffects[] = {0, 0.05, 0.1, 0.15, 0.2, 0.25};
  const Long precip = park.ParkPrecipLevel;
  play.WeatherEffect = precip <= 5 ? kEffects[precip] : 0;
  const bool dry = RandomNumber(10) <= 5;
  const bool tooDry = precip < RandomNumber(5);
  if (!dry && !tooDry) {
    const bool rain = play.GameTemperature >= 32 + RandomNumber(3);
    Precipitate(rain, RandomNumber(10));
  }
  if (dome) play.WeatherSetting = "Dome";
}

}  // namespace zentor
