/*
 * Brings one team from the league's files into one of the two team slots, puts out-of-range values
 * right, and writes the slot back. LoadTeam works on the slot and team number in the shared
 * selectors: it reads the single records first and the player file after them, because the player
 * steps need the team's base year and format. The player repairs find their player through the
 * shared loop index. ResetTeamGameStats then turns the places noted per player into lineups per
 * position, so it needs a loaded team. SaveTeam packs the slot into seven-record player blocks
 * within one league change, whichever layout was read.
 */
#include "model/team_files.h"
#include "model/misc_tallies.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <type_traits>
#include <vector>

#include "coach/default_programs.h"
#include "model/arith.h"
#include "model/file_problems.h"
#include "model/game_start.h"
#include "model/league_journal.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/position_codes.h"
#include "model/record_file.h"

namespace zentor {
namespace {

namespace fs = std::filesystem;

// Player tables run to 75 or beyond and element 0 is spare, so loops start at 1. A longer player
// file is cut to this many players.
constexpr long kMaxPlayers = 75;
constexpr long kPlatoons = 7;
// Bio, real-life statistics, computer-season statistics, two analysis records, photo and depth, in
// that order. LoadPlayers and SaveTeam both count on this order.
constexpr long kNewBlockRecords = 7;
// The older layout has just the bio and the two statistics records. Photo names and player flags
// then come from two separate league files.
constexpr long kOldBlockRecords = 3;
// The last record of a seven-record block (the depth record) uses 95 of its 100 bytes; a file
// may end right after it.
constexpr std::size_t kBlockTailSlack = kPlayerRecordLength - 95;

// Matches the single letter exactly, so "YES" is not a yes here. Switches that may hold the long
// form are compared separately, as the season usage rule is in LoadTeam.
bool IsYes(const std::string& s) {
  return s == "Y";
}

// --- the tallies of the miscellany record ----------------------------------------------------

// Clears one statistics set (2 or 3) of a tally whose last index is the set.
template <class A>
void ClearSet(A& tally, long set) {
  // With the set as last index, each set fills one unbroken half of the storage: set 2 runs from 0
  // to half, set 3 from half to the end. The arithmetic holds just for tallies with exactly the
  // two sets 2 and 3.
  const std::size_t half = A::kSize / 2;
  std::fill(tally.data() + (set - 2) * half, tally.data() + (set - 1) * half, typename A::value_type{});
}
// The reserved byte tallies hold the set in their first index.
void ClearSet(VbArray<Byte, Dim<2, 3>, Dim<1, 6>>& tally, long set) {
  // With the set in front, the elements of one set do not lie together, so they are cleared by
  // index. This overload is not a template and is therefore chosen over the general one for this
  // table type.
  for (long k = 1; k <= 6; ++k) tally(set, k) = 0;
}

// Calls f on every per-set tally of the record; the down-and-distance tallies only when asked.
// The reserved Integer at offset 327 is never a tally to clear.
template <class F>
void ForEachTally(TeamMiscRecord& m, bool with_down_distance, F&& f) {
  // The tallies differ in element type and shape, so f has to accept them all, as the generic
  // lambdas of the callers do. A tally added to the record must be entered here, or the clearing
  // and the negative-count repair pass it by.
  f(m.RunPlayTally), f(m.PassPlayTally), f(m.RunKindTally), f(m.PassDepthTally), f(m.PassRouteTally);
  f(m.OffPlatoonTally), f(m.ChallengesMade), f(m.ChallengesWon), f(m.PeriodPointsFor);
  f(m.PeriodPointsAgainst), f(m.DefOptionTally), f(m.TightCoverageTally), f(m.VeryDeepCoverageTally);
  f(m.OtherBlitzTally), f(m.RunBlitzTally), f(m.PassBlitzTally);
  if (with_down_distance) f(m.RunDownTally), f(m.PassDownTally);
  f(m.RunSideTally), f(m.OtherAlignmentTally), f(m.RunDefenseTally), f(m.PassDefenseTally);
  f(m.PreventTally), f(m.GoalLineTally), f(m.ManCoverageTally), f(m.ZoneCoverageTally);
  f(m.ShortCoverageTally), f(m.NormalCoverageTally), f(m.DeepCoverageTally), f(m.DefPlatoonTally);
  f(m.RunFirstDowns), f(m.PassFirstDowns), f(m.PenaltyFirstDowns), f(m.OpponentRunFirstDowns);
  f(m.OpponentPassFirstDowns), f(m.OpponentPenaltyFirstDowns), f(m.FourthDownAttempts);
  f(m.FourthDownConversions), f(m.OpponentFourthDownAttempts), f(m.OpponentFourthDownConversions);
  f(m.ReservedByteTallies), f(m.FumblesLost), f(m.OpponentFumblesLost), f(m.TimeOfPossession);
  f(m.OpponentTimeOfPossession);
}

// Written as "not inside" so that a damaged double that is not a number is cleared too.
template <class A, class V>
void ZeroOutside(A& tally, V lo, V hi) {
  // Both limits are allowed values. A value outside them becomes 0 instead of the nearest limit,
  // since a damaged count says nothing about the true one.
  for (auto& v : tally) {
    if (!(v >= lo && v <= hi)) v = 0;
  }
}

// --- names and pictures ----------------------------------------------------------------------

// Whether the trimmed name ends in one of the endings (written in capitals), in either case.
bool EndsInOneOf(std::string_view name, std::initializer_list<std::string_view> endings) {
  // Just the name's letters are raised to capitals, and just a to z, so an ending passed in small
  // letters would not match. For example "Crest.Jpeg " is trimmed, its last four letters become
  // "JPEG", and the ending "JPEG" matches.
  const std::string_view text = TrimView(name);
  auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
  for (std::string_view ending : endings) {
    if (text.size() < ending.size()) continue;
    const std::string_view tail = text.substr(text.size() - ending.size());
    if (std::equal(tail.begin(), tail.end(), ending.begin(), [&](char a, char b) { return upper(a) == b; }))
      return true;
  }
  return false;
}

bool HasPictureEnding(std::string_view name) {
  return EndsInOneOf(name, {".JPG", ".BMP", "JPEG", ".GIF", ".PNG"});
}

// Three letters without the dot make a looser test than the picture endings. "PEG" is what catches
// a name ending in "JPEG".
bool HasLogoEnding(std::string_view name) {
  return EndsInOneOf(name, {"JPG", "BMP", "PEG", "GIF", "PNG"});
}

// The default photo of a player: short name, a separator and first name, as a picture file of
// the photo folder.
std::string DefaultPhotoName(const std::string& short_name, const std::string& first_name) {
  // "Smith" and "John" give "Smith_John.jpg"; two empty names give "_.jpg". Slashes, backslashes
  // and colons turn into underscores, so that a name holding one still makes a single file name
  // and not a path.
  std::string name = Trim(short_name) + "_" + Trim(first_name) + ".jpg";
  for (char& c : name) {
    if (c == '/' || c == '\\' || c == ':') c = '_';
  }
  return name;
}

// Colour of an older palette index (platform colour value).
Long PaletteColour(Byte index, bool text) {
  // The eight colours serve indexes 0 to 15 twice over: index 12 gives 12 % 8 = 4, the value 255.
  // An index above 15 falls back to 16777215 for text and 255 for a background, so the two differ
  // even when both indexes are bad.
  static constexpr Long kPalette[8] = {0, 16711680, 65280, 16776960, 255, 16711935, 65535, 16777215};
  if (index > 15) return text ? 16777215 : 255;
  return kPalette[index % 8];
}

// --- damaged files ---------------------------------------------------------------------------

// The team record files of the loads made while a TeamRecordFilesKept lives, each opened at its
// first read.
struct KeptTeamFiles {
  // While this is false, each read opens its file and closes it again. ReadTeamRecord looks here
  // to decide which of the two happens.
  bool on = false;
  std::optional<RecordFile> misc, coaches, teams;
};
KeptTeamFiles g_kept_team_files;

// Reads record n of a league file (through `kept` while the team files are kept open). A record
// that the file holds only in part loads what is there, the rest as zeros, and is reported; the
// read itself tells how much was there.
template <class R>
void ReadTeamRecord(std::optional<RecordFile> KeptTeamFiles::*kept, std::string_view name, std::size_t length,
                    std::size_t used, long n, R& rec) {
  // Holds the file when nothing is kept open, and closes it on return. Otherwise the reference
  // below points at the kept file, which stays open for the next team.
  std::optional<RecordFile> own;
  std::optional<RecordFile>& file = g_kept_team_files.on ? g_kept_team_files.*kept : own;
  if (!file) file.emplace(LeagueFile(name), length);
  std::size_t present = 0;
  const std::vector<std::uint8_t> bytes = file->ReadBytes(n, present);
  rec = R{};
  Unpack(bytes, rec);
  // Nothing at all at this place means the team was not stored yet, which is no damage. A record
  // that ends after its used bytes but before its full length is whole as well. What remains is a
  // record that breaks off inside its data.
  if (n < 1 || present == 0 || present >= used) return;
  ReportFileProblem("The league file " + LeagueFile(name).filename().string() + " is damaged: record " +
                    std::to_string(n) +
                    " is cut short. What it holds was loaded and the rest read as empty.");
}

// Keeps the bytes of a damaged player file before a later save rewrites it, and says so.
void ReportDamagedPlayerFile(const fs::path& path, long team, std::uint64_t size, const std::string& why) {
  // The copy is made before the message, because the message names it.
  const std::string keep = KeepOriginalCopy(path);
  ReportFileProblem("The player file " + path.filename().string() + " of team " + std::to_string(team) +
                    " is damaged (" + why + ", " + std::to_string(size) +
                    " bytes). The players that could be read were loaded; the original file was kept as " +
                    keep + ".");
}

// --- loading steps ---------------------------------------------------------------------------

// Empties the special-team roles of the slot.
void ClearRoles(TeamSlots& slots, long slot) {
  // A role value is a player number and 0 means nobody. Both the loading of a team and the
  // rebuilding of the lineups start from this empty state.
  for (auto* role : {&slots.SpecialSlot1, &slots.SpecialSlot2, &slots.SpecialSlot3, &slots.SpecialSlot4,
                     &slots.SpecialSlot5, &slots.SpecialSlot6}) {
    (*role)[slot] = 0;
  }
  for (long i = 1; i <= 2; ++i) slots.SpecialPlayers(slot, i) = 0;
  for (long i = 1; i <= 3; ++i) slots.ReturnerSlots(slot, i) = 0;
}

// Empties the slot's places and roles, so a team never inherits those of the team that held
// the slot before it.
void ClearSlotPlaces(TeamSlots& slots, long slot) {
  // Runs over all 75 places and not just the new roster, since the team before may have had more
  // players. TakePlacesAndRoles later skips injured players and relies on finding zeros here.
  for (long p = 0; p <= kMaxPlayers; ++p) {
    for (long k = 1; k <= kPlatoons; ++k) {
      slots.OffensePlatoonFlags(p, slot, k) = 0;
      slots.DefensePlatoonFlags(p, slot, k) = 0;
    }
  }
  ClearRoles(slots, slot);
}

// A name that is no plain picture file name is replaced by the default image, so screens get a
// usable name even from an empty or damaged record.
void RepairPictureNames(TeamMiscRecord& misc) {
  for (long i = 1; i <= 2; ++i) {
    if (!IsPictureName(misc.EndZoneImages[i].str())) misc.EndZoneImages[i] = kDefaultEndZoneImage;
  }
  if (!IsPictureName(misc.VerticalEndZoneImage.str()))
    misc.VerticalEndZoneImage = kDefaultVerticalEndZoneImage;
  if (!IsPictureName(misc.LogoFile.str())) misc.LogoFile = kDefaultLogoFile;
  if (!HasLogoEnding(misc.LogoFile.str())) misc.LogoFile = kDefaultLogoFile;
}

// Years outside both ranges give 16, the years before 1940 included. College teams are shortened
// afterwards in SetSeasonValues.
long ScheduleGamesOfYear(long year) {
  if (year >= 1940 && year <= 1961) return 12;
  if (year >= 1962 && year <= 1977) return 14;
  return 16;
}

// Used for an entry that turned out to hold no valid player. His names and ratings are left alone;
// SaveTeam writes the emptied places back to the file.
void ClearPlayerPlaces(PlayerBioRecord& bio) {
  bio.OffPositionCode = "";
  bio.DefPositionCode = "";
  bio.SpecPositionCode = "";
  bio.OffensePlatoonPositions.clear();
  bio.DefensePlatoonPositions.clear();
  bio.KickerMark = 0;
  bio.KickoffKickerMark = 0;
  bio.KickReturnerMark = 0;
  bio.PuntReturnerMark = 0;
  bio.PunterMark = 0;
  bio.CoverageFlag = 0;
  bio.HolderFlag = 0;
  bio.SnapperFlag = 0;
}

// Must run before LoadPlayers decides whether the entry is a player, because that test looks at
// the position codes. Marks and counts out of range become 0, which reads as not set.
void RepairBio(PlayerBioRecord& bio, long base_year) {
  if (bio.SpecPositionCode == LegacyReturnerCode) bio.SpecPositionCode = "RET";
  if (bio.InjuryGames > 16) bio.InjuryGames = 0;
  for (auto* code : {&bio.OffPositionCode, &bio.DefPositionCode, &bio.SpecPositionCode}) {
    // A lone dash stands for no position. Left in place it would count as a position code, and an
    // entry with nothing else would pass as a player.
    if (Trim(code->str()) == "-") *code = "";
  }
  // The correction table for named players of particular seasons is kept empty.
  if (bio.CoverageMark > 3) bio.CoverageMark = 0;
  if (bio.HolderMark > 1) bio.HolderMark = 0;
  if (bio.SnapperMark > 1) bio.SnapperMark = 0;
  if (bio.CoverageFlag > 3) bio.CoverageFlag = 0;
  if (bio.HolderFlag > 1) bio.HolderFlag = 0;
  if (bio.SnapperFlag > 1) bio.SnapperFlag = 0;
  if (base_year <= 1928 && bio.OffPositionCode == "HB") bio.OffPositionCode = "RB";
  if (bio.OffPositionCode == LegacyOffLineCode) bio.OffPositionCode = "OL";
}

// Ratings of the early game, when linemen hardly covered passes and backs rarely played the run.
void ShiftEarlyRatings(PlayerBioRecord& bio) {
  // Moves rating points between the two defence ratings and keeps their sum, unless the byte limit
  // cuts it. A lineman with run 5 and pass 2 becomes 7 and 0; a linebacker with 4 and 5 becomes 6
  // and 3; a back with run 6 and pass 5 becomes 4 and 7. The results no longer meet the
  // conditions, so loading a saved team again shifts nothing more.
  const std::string code = Trim(bio.DefPositionCode.str());
  if (code == "DT" || code == "DE" || code == "DL") {
    if (bio.PassDefense > 0) {
      bio.RunDefense = ClampByte(bio.RunDefense + bio.PassDefense);
      bio.PassDefense = 0;
    }
  } else if (code == "LB" || code == "DE-LB" || code == "OLB" || code == "ILB") {
    if (bio.PassDefense > 3) {
      bio.RunDefense = ClampByte(bio.RunDefense + bio.PassDefense - 3);
      bio.PassDefense = 3;
    }
  } else if (code == "S" || code == "CB" || code == "DB") {
    if (bio.RunDefense > 4) {
      bio.PassDefense = ClampByte(bio.PassDefense + bio.RunDefense - 4);
      bio.RunDefense = 4;
    }
  }
}

void SetSeasonValues(LeagueState& st, long slot) {
  auto& slots = st.slots;
  const TeamRecord& team = slots.TeamRec[slot];
  // The year gives the schedule length, and type "C" takes 2 games off, or 4 after 1977. So 1950
  // gives 10 games, 1970 gives 12 and 1990 gives 12.
  long games = ScheduleGamesOfYear(team.BaseYear);
  if (team.TeamType == "C") {
    games -= 2;
    if (team.BaseYear > 1977) games -= 2;
  }
  const long played = team.Wins + team.Losses + team.Ties;
  slots.TeamGamesPlayed[slot] = played;
  // Changes the league setting itself, not a copy, so the shorter length is gone for later users
  // too. With games held at 10 or more below, the division cannot meet a zero.
  if (st.settings.SeasonLength < 10) st.settings.SeasonLength = 10;
  if (games < 10) games = 10;
  slots.TeamScheduleGames[slot] = games;
  // How many times the real-life figures fit into the computer season, at least 1. A season of 16
  // over a real 12 gives about 1.33.
  double scale = std::max(1.0, static_cast<double>(st.settings.SeasonLength) / games);
  // Once the next game would pass the season length, the allowance grows with the games played.
  // With length 16, 16 real games and 16 played, 17 is above 16 and the scale is 1 * 18 / 16 =
  // 1.125.
  if (played + 1 > st.settings.SeasonLength) scale = std::max(1.0, scale * (played + 2) / games);
  slots.RealLifeScale[slot] = scale;
}

// Places and roles of a player taken from his bio record.
// `league_game` and `in_game` say what the game state says of the game being loaded for.
void TakePlacesAndRoles(LeagueState& st, long slot, long p, bool league_game, bool in_game) {
  auto& slots = st.slots;
  PlayerBioRecord& bio = slots.PlayerBio(p, slot);
  // An injured player gets no place and no role for a league game, but his bio record keeps them.
  // Outside a league game he is placed like the others.
  if (!(league_game && bio.InjuryGames > 0)) {
    for (long k = 1; k <= kPlatoons; ++k) {
      slots.OffensePlatoonFlags(p, slot, k) = bio.OffensePlatoonPositions[k];
      slots.DefensePlatoonFlags(p, slot, k) = bio.DefensePlatoonPositions[k];
    }
    // The mark is the index into the returner table, which ends at 3. Where two players carry the
    // same mark, the later one takes the role.
    if (bio.KickReturnerMark >= 1 && bio.KickReturnerMark <= 3) {
      slots.ReturnerSlots(slot, bio.KickReturnerMark) = p;
    } else if (bio.KickReturnerMark > 3) {
      bio.KickReturnerMark = 0;
    }
    if (bio.PuntReturnerMark == 1) slots.SpecialSlot3[slot] = p;
    if (bio.PunterMark == 1) slots.SpecialSlot2[slot] = p;
    if (bio.KickerMark == 1) slots.SpecialSlot1[slot] = p;
    if (bio.CoverageMark == 1 || bio.CoverageMark == 2) slots.SpecialPlayers(slot, bio.CoverageMark) = p;
    if (bio.HolderMark == 1) slots.SpecialSlot6[slot] = p;
    if (bio.SnapperMark == 1) slots.SpecialSlot5[slot] = p;
  }
  // In a game, a player whose usage rating is 0 loses his places in the platoons where that use
  // matters: a quarterback in all seven, a running back in 1 and 2, a receiver or tight end in 3
  // and 4. The bio record is not touched, so the places are back at a load outside a game.
  if (in_game) {
    const CodeKey code = bio.OffPositionCode.trimmed_key();
    auto drop = [&](long from, long to) {
      for (long k = from; k <= to; ++k) slots.OffensePlatoonFlags(p, slot, k) = 0;
    };
    if (code == "QB"_code && bio.PassingUsage == 0) drop(1, 7);
    if (code == "RB"_code && bio.RushingUsage == 0) drop(1, 2);
    if (IsKeyIn(code, {"WR"_code, "TE"_code, "TE-WR"_code}) && bio.ReceivingUsage == 0) drop(3, 4);
  }
}

// Salary falls back to 0, the running style to "O" and the two ratings to 1, the lowest step of
// their range 1 to 5.
void RepairRatings(PlayerBioRecord& bio) {
  if (bio.Salary < 0 || bio.Salary > 32000) bio.Salary = 0;
  if (bio.RunnerStyle != "O" && bio.RunnerStyle != "I" && bio.RunnerStyle != "B") bio.RunnerStyle = "O";
  if (bio.ShortYardage < 1 || bio.ShortYardage > 5) bio.ShortYardage = 1;
  if (bio.Breakaway < 1 || bio.Breakaway > 5) bio.Breakaway = 1;
}

// Estimates the games a player took part in from his durability, then lets a real count overrule
// the estimate. With 16 games, durability 3 gives 12; with 12 games, durability 1 gives 4, which
// the lower limit raises to 6. A durability outside 1 to 5 gives 12.
void SetRealLifeGames(TeamSlots& slots, long slot, long p) {
  const long games = slots.TeamScheduleGames[slot];
  long real = 12;
  switch (slots.PlayerBio(p, slot).Durability) {
    case 5:
      real = games;
      break;
    case 4:
      real = games - 1;
      break;
    case 3:
      real = games - 4;
      break;
    case 2:
      real = games - 6;
      break;
    case 1:
      real = games - 8;
      break;
  }
  const long played = slots.PlayerStats(p, slot, 1).GamesPlayed;
  if (played > 0) real = played;
  if (real < 6) real = 6;
  slots.RealLifeGames(p, slot) = ClampByte(real);
}

// Season over-use: how far the computer season has gone past the real-life pace.
void SetSeasonUsage(LeagueState& st, long slot, long p) {
  // Needs the scale from SetSeasonValues and the repaired statistics. Each ratio divides the
  // computer season's figure by the real-life figure stretched by the scale; the added 1 keeps a
  // player without real attempts from dividing by zero.
  auto& slots = st.slots;
  const auto& s1 = slots.PlayerStats(p, slot, 1);
  const auto& s2 = slots.PlayerStats(p, slot, 2);
  const double scale = std::max(1.0, slots.RealLifeScale[slot]);
  const auto& levels = st.settings.RulesRec.SeasonUsageLevels;
  // A level counts in steps of 5 percent above the real pace, and the highest is tried first so
  // that the strongest mark wins. With levels 0, 2 and 4 the limits are 1.00, 1.10 and 1.20. A
  // back with 199 real and 230 computer rushes at scale 1 has 230 / 200 = 1.15 and gets mark 2.
  auto mark = [&](Byte& fatigue, double ratio) {
    if (ratio > (100 + 5.0 * levels[3]) / 100) {
      fatigue = 3;
    } else if (ratio > (100 + 5.0 * levels[2]) / 100) {
      fatigue = 2;
    } else if (ratio > (100 + 5.0 * levels[1]) / 100) {
      fatigue = 1;
    }
  };
  mark(slots.PlayerFatigue2(p, slot), s2.RushAttempts / ((1.0 + s1.RushAttempts) * scale));
  // The factor 1.03 makes receivers reach a limit with about 3 percent fewer catches than the
  // plain ratio would need.
  mark(slots.PlayerFatigue1(p, slot), 1.03 * s2.Receptions / ((1.0 + s1.Receptions) * scale));
  mark(slots.PlayerFatigue3(p, slot), s2.PassAttempts / ((1.0 + s1.PassAttempts) * scale));

  const CodeKey code = slots.PlayerBio(p, slot).OffPositionCode.trimmed_key();
  // The kind of over-use that rests a player follows his position: passing for quarterbacks,
  // running for backs, receiving for everyone else. The result is 1 or 0, and LoadTeam compares it
  // with 1.
  Long resting = 0;
  if (code == "QB"_code || code == "QB-RB"_code) {
    resting = slots.PlayerFatigue3(p, slot) > 0;
  } else if (code == "RB"_code || code == "RB-WR"_code) {
    resting = slots.PlayerFatigue2(p, slot) > 0;
  } else {
    resting = slots.PlayerFatigue1(p, slot) > 0;
  }
  slots.PlayerResting(p, slot) = resting;
}

// Fills in a longest play that the real-life figures lack; a value already there stays, and 10
// yards or fewer give none. With 200 rushes for 900 yards and 6 touchdowns the average is 4.5, so
// the run is 45 + 18 = 63 yards.
void EstimateLongestPlays(PlayerStatsRecord& s) {
  if (s.LongestRun == 0 && s.RushYards > 10) {
    double y = s.RushAttempts != 0 ? static_cast<double>(s.RushYards) / s.RushAttempts : 0;
    y = std::clamp(y, 0.0, 6.0);
    s.LongestRun = ClampInteger(std::min(RoundHalfEven(10 * y + 3 * s.RushTouchdowns), 99L));
  }
  if (s.LongestReception == 0 && s.ReceivingYards > 10) {
    double y = s.Receptions != 0 ? static_cast<double>(s.ReceivingYards) / s.Receptions : 0;
    y = std::clamp(y, 0.0, 25.0);
    // 40 catches for 600 yards and 5 touchdowns average 15 and give 45 + 15 = 60. With fewer than
    // five catches the average says little, so 3 catches for 60 yards and a touchdown give 63, cut
    // to 30.
    long longest = std::min(RoundHalfEven(3 * y + 3 * s.ReceivingTouchdowns), 99L);
    if (s.Receptions < 5) longest = std::min(longest, 30L);
    s.LongestReception = ClampInteger(longest);
  }
}

// Runs once in the life of a miscellany record: the mark set at the end keeps later loads from
// wiping the tallies again. The down-and-distance tallies are passed over and keep their values.
void ConvertMiscOnce(TeamMiscRecord& misc, const TeamRecord& team) {
  misc.HomeFore = PaletteColour(team.ForeColourIndex, true);
  misc.RoadFore = PaletteColour(team.ForeColourIndex, true);
  misc.HomeBack = PaletteColour(team.BackColourIndex, false);
  misc.RoadBack = PaletteColour(team.BackColourIndex, false);
  misc.LogoFile = kDefaultLogoFile;
  ForEachTally(misc, false, [](auto& tally) { tally.clear(); });
  misc.HomeWins = misc.HomeLosses = misc.HomeTies = 0;
  misc.DivisionWins = misc.DivisionLosses = misc.DivisionTies = 0;
  misc.MiscInitialised = 1;
}

// One bad value rejects the whole program, and LoadTeam then builds both the offence and the
// defence program afresh. The score and time tables hold values up to 14, the situation tables up
// to 100.
bool ProgramIsValid(const CoachRecord& coach) {
  if (coach.ProgramMarker != kProgramMarkerValid) return false;
  auto above = [](const auto& table, Byte limit) {
    return std::any_of(table.begin(), table.end(), [&](Byte v) { return v > limit; });
  };
  if (above(coach.OffenseScoreTimeTable, 14) || above(coach.DefenseScoreTimeTable, 14)) return false;
  if (above(coach.OffenseSituationTable, 100)) return false;
  for (long d = 0; d <= 2; ++d) {
    for (long t = 0; t <= 4; ++t) {
      for (long z = 0; z <= 2; ++z) {
        for (long e = 0; e <= 6; ++e) {
          if (coach.DefenseSituationTable(d, t, z, e) > 100) return false;
        }
      }
    }
  }
  return true;
}

// The bytes of record n (from 1) of a whole file image of 100-byte records; missing bytes
// read as zeros through the codec.
std::span<const std::uint8_t> RecordOf(std::span<const std::uint8_t> image, long n) {
  // Record 15, the first of the third player in the newer layout, starts at byte 14 * 100 = 1400.
  // The last record may come back shorter than 100 bytes, and one past the end comes back empty.
  const std::size_t start = static_cast<std::size_t>(n - 1) * kPlayerRecordLength;
  if (n < 1 || start >= image.size()) return {};
  return image.subspan(start, std::min(kPlayerRecordLength, image.size() - start));
}

}  // namespace

// Rounds instead of cutting off, so a last player who lacks a few bytes still counts: 37095 bytes
// / 700 = 52.99 gives 53. A last block with less than half its bytes is dropped.
long PlayersInPlayerFile(std::uint64_t bytes, bool new_format) {
  const long block_records = new_format ? kNewBlockRecords : kOldBlockRecords;
  return RoundHalfEven(static_cast<double>(bytes) / static_cast<double>(block_records * kPlayerRecordLength));
}

namespace {

// Reads the player file and the players' records (steps 11 to 26 of the load).
void LoadPlayers(LeagueState& st, long slot, long team, bool new_format) {
  auto& slots = st.slots;
  const long base_year = slots.TeamRec[slot].BaseYear;
  const long block_records = new_format ? kNewBlockRecords : kOldBlockRecords;
  const std::size_t block_bytes = static_cast<std::size_t>(block_records) * kPlayerRecordLength;

  if (team < 1) {
    slots.RosterSize[slot] = 0;  // no team number, no player file
    return;
  }
  const fs::path path = PlayerFilePath(team);
  // Only the first 75 players are read, however long the file.
  std::uint64_t size = 0;
  // Two teams are read every game: the buffer is kept from one to the next.
  static std::vector<std::uint8_t> buffer;
  // The image is a view into the buffer and ends at 75 blocks, while size takes the length of the
  // whole file. That is why an overlong file can still be recognised below.
  const std::span<const std::uint8_t> image =
      ReadFileStartInto(path, kMaxPlayers * block_bytes, buffer, &size);
  // A missing player file is created, empty (an empty one is all a look for it would find).
  if (size == 0) {
    RecordFile create(path, kPlayerRecordLength);
  }

  const long whole = PlayersInPlayerFile(size, new_format);
  // In the newer layout up to 5 bytes may be missing at the end: 37095 leaves a rest of 695, and
  // 700 - 695 = 5 is accepted. The older layout has no such allowance. Damage is reported but does
  // not stop the load.
  const std::size_t rest = size % block_bytes;
  if (whole > kMaxPlayers) {
    ReportDamagedPlayerFile(path, team, size, "it holds more than 75 players");
  } else if (rest != 0 && block_bytes - rest > (new_format ? kBlockTailSlack : 0)) {
    ReportDamagedPlayerFile(path, team, size, "its last player is cut short");
  }
  const long roster = std::min(whole, kMaxPlayers);
  slots.RosterSize[slot] = static_cast<Byte>(roster);

  // Loading a player changes none of these.
  const bool in_game = IsYes(st.game.GameInProgress);
  const bool league_game = st.game.GameKind == "L", exhibition = st.game.GameKind == "E";
  const std::string abbreviation = slots.TeamRec[slot].Abbreviation.str();
  for (long p = 1; p <= roster; ++p) {
    // RepairPlayerStatistics takes no arguments and finds its player here. Without this line it
    // would repair the same player again and again.
    st.sel.LoopIndex = p;
    // The third player starts at record 15 in the newer layout and at record 7 in the older one.
    const long first = block_records * (p - 1) + 1;
    PlayerBioRecord& bio = slots.PlayerBio(p, slot);
    // Unpacked straight into the slot: every field is set, past the file's end to zero.
    Unpack(RecordOf(image, first), bio);
    Unpack(RecordOf(image, first + 1), slots.PlayerStats(p, slot, 1));
    Unpack(RecordOf(image, first + 2), slots.PlayerStats(p, slot, 2));
    if (new_format) {
      Unpack(RecordOf(image, first + 3), slots.PlayerAnalysisA(p, slot, 2));
      Unpack(RecordOf(image, first + 4), slots.PlayerAnalysisB(p, slot, 2));
      Unpack(RecordOf(image, first + 5), slots.PlayerPhotoRec(p, slot));
      Unpack(RecordOf(image, first + 6), slots.PlayerDepthRec(p, slot));
    } else {
      // The older file has no such records: they start empty, not as the slot's last team had them.
      slots.PlayerAnalysisA(p, slot, 2) = {};
      slots.PlayerAnalysisB(p, slot, 2) = {};
      slots.PlayerPhotoRec(p, slot) = {};
      slots.PlayerDepthRec(p, slot) = {};
    }

    RepairBio(bio, base_year);
    // Both 0 and 255 mark an unused place. A player also needs a short name and at least one
    // position, in offence, defence or special teams.
    const bool valid =
        bio.TeamByte != 0 && bio.TeamByte != 255 && !bio.ShortName.empty() &&
        !(bio.OffPositionCode.empty() && bio.DefPositionCode.empty() && bio.SpecPositionCode.empty());
    if (!valid) {
      // An empty place: its other records are kept as the file has them, unrepaired.
      bio.TeamByte = 0;
      ClearPlayerPlaces(bio);
      continue;
    }

    const PlayerStatsRecord& s1 = slots.PlayerStats(p, slot, 1);
    if (base_year == 2003 && bio.OffPositionCode != "QB" && bio.Durability >= 4 && s1.GamesPlayed < 8) {
      bio.Durability = 3;
    }
    // SaveTeam empties an entry whose team byte differs from the team being saved. Stamping the
    // number here keeps players from being lost when a file is loaded under another team number.
    bio.TeamByte = ClampByte(team);
    slots.PlayerPhotoRec(p, slot).TeamAbbreviation = abbreviation;
    // The year is kept as its distance from 1850 to fit a byte: 1978 is stored as 128. A value
    // below 50 means a year before 1900 and is replaced by one year-of-team value.
    if (slots.PlayerStats(p, slot, 1).StatsYear < 50)
      slots.PlayerStats(p, slot, 1).StatsYear = ClampByte(base_year - 1850);
    if (base_year <= 1929) ShiftEarlyRatings(bio);
    RepairPlayerStatistics();
    // ResetTeamGameStats leaves out injured players during a game. Clearing the count lets them
    // play in an exhibition.
    if (in_game && exhibition) bio.InjuryGames = 0;
    SetSeasonValues(st, slot);
    TakePlacesAndRoles(st, slot, p, league_game, in_game);
    RepairRatings(bio);
  }
}

}  // namespace

// The ending and the plain-name test both see the name without its padding, so text from a
// blank-filled field can be passed as it is.
bool IsPictureName(std::string_view name) {
  return HasPictureEnding(name) && IsPlainFileName(TrimView(name));
}

namespace {

// IsPictureName(field.str()) without building the text, as every player's photo is checked at
// each team load. str() reads a zero byte inside the name as a blank; such a rare name is judged
// on the built text.
template <std::size_t N>
bool IsPictureField(const FixedText<N>& field) {
  const std::string_view name = TrimView(std::string_view(field.bytes, N));
  if (name.find('\0') != std::string_view::npos) return IsPictureName(field.str());
  return IsPictureName(name);
}

}  // namespace

// Clears set 3, the running game, and keeps the season in set 2. It works on the selected slot,
// which must be 1 or 2.
void ClearTeamGameCounters() {
  auto& st = State();
  const long slot = st.sel.TeamSlot;
  ForEachTally(st.slots.TeamMiscRec[slot], true, [](auto& tally) { ClearSet(tally, 3); });
}

// Clears the season and the game set, down-and-distance tallies included. It takes the record
// itself and not the selected slot, so it also serves a record held elsewhere.
void ClearSeasonTallies(TeamMiscRecord& misc) {
  ForEachTally(misc, true, [](auto& tally) {
    ClearSet(tally, 2);
    ClearSet(tally, 3);
  });
}

// Compares the miscellany record with the team record of the selected slot, so both must be loaded
// first. Impossible values become 0 or a default.
void RepairTeamRecord() {
  auto& st = State();
  const long slot = st.sel.TeamSlot;
  TeamRecord& team = st.slots.TeamRec[slot];
  TeamMiscRecord& misc = st.slots.TeamMiscRec[slot];

  // Games of this kind are part of the team's total, so a count above the total cannot be right.
  if (misc.NetWins > team.Wins) misc.NetWins = 0;
  if (misc.NetLosses > team.Losses) misc.NetLosses = 0;
  if (misc.NetTies > team.Ties) misc.NetTies = 0;
  if (team.ContactInitialised != 1) {
    team.AddressStreet = "";
    team.AddressCity = "";
    team.AddressState = "";
    team.AddressZip = "";
    team.Phone = "";
    team.Email = "";
  }
  // A first value from the year alone. SetSeasonValues replaces it with the shortened and limited
  // one when it comes to a valid player.
  st.slots.TeamScheduleGames[slot] = ScheduleGamesOfYear(team.BaseYear);
  if (team.Abbreviation.empty()) team.Abbreviation = st.tables.TeamNames[st.sel.TeamNumber].substr(0, 3);
  if (team.TeamType != "D" && team.TeamType != "P" && team.TeamType != "C") team.TeamType = "P";

  for (auto* tally : {&misc.RunDownTally, &misc.PassDownTally}) ZeroOutside(*tally, 0, 1000);
  ZeroOutside(misc.RunSideTally, 0, 1000);
  ZeroOutside(misc.DefOptionTally, 0, 1000);
  for (auto* tally : {&misc.OtherBlitzTally, &misc.RunBlitzTally, &misc.PassBlitzTally,
                      &misc.TightCoverageTally, &misc.VeryDeepCoverageTally}) {
    ZeroOutside(*tally, 0, 1000);
  }
  ZeroOutside(misc.ChallengesMade, 0, 100);
  ZeroOutside(misc.ChallengesWon, 0, 200);
  ZeroOutside(misc.PeriodPointsFor, 0, 999);
  ZeroOutside(misc.PeriodPointsAgainst, 0, 999);
  // This table is left out of ForEachTally, so the pass over negative counts further down does not
  // reach it and the lower limit here has to do that work.
  ZeroOutside(misc.Reserved327, 0, 200);
  ZeroOutside(misc.TimeOfPossession, 0.0, 99999.0);
  ZeroOutside(misc.OpponentTimeOfPossession, 0.0, 99999.0);
  for (auto* tally :
       {&misc.RunFirstDowns, &misc.PassFirstDowns, &misc.PenaltyFirstDowns, &misc.OpponentRunFirstDowns,
        &misc.OpponentPassFirstDowns, &misc.OpponentPenaltyFirstDowns, &misc.FourthDownAttempts,
        &misc.FourthDownConversions, &misc.OpponentFourthDownAttempts, &misc.OpponentFourthDownConversions}) {
    ZeroOutside(*tally, 0, 999);
  }
  ZeroOutside(misc.FumblesLost, 0, 99);
  ZeroOutside(misc.OpponentFumblesLost, 0, 99);
  // A count read from a damaged file can be negative, and counts divide (per game, per try);
  // yards alone may fall below zero.
  ForEachTally(misc, true, [](auto& tally) {
    // Byte tallies cannot be negative and are skipped at compile time. The possession times are
    // doubles, which count as signed, so they are covered as well.
    if constexpr (std::is_signed_v<typename std::remove_reference_t<decltype(tally)>::value_type>) {
      for (auto& v : tally) {
        if (v < 0) v = 0;
      }
    }
  });
  {
    namespace k = season_total;
    // The list names counts and points but no yardage. A new count among the season totals has to
    // be added by hand to be protected.
    for (long total : {k::kOwnPenalties,
                       k::kOppPenalties,
                       k::kPointsFor,
                       k::kPointsAgainst,
                       k::kOwnFumbles,
                       k::kOwnRushAttempts,
                       k::kOwnRushTouchdowns,
                       k::kOwnPassAttempts,
                       k::kOwnPassCompletions,
                       k::kOwnTimesSacked,
                       k::kOwnInterceptionsThrown,
                       k::kOwnPassTouchdowns,
                       k::kOwnSafeties,
                       k::kOwnTurnovers,
                       k::kOwnFirstDowns,
                       k::kOwnThirdDownConversions,
                       k::kOwnThirdDownAttempts,
                       k::kOppThirdDownConversions,
                       k::kOppThirdDownAttempts,
                       k::kOppFumbles,
                       k::kOppRushAttempts,
                       k::kOppRushTouchdowns,
                       k::kOppPassAttempts,
                       k::kOppPassCompletions,
                       k::kOppTimesSacked,
                       k::kOppInterceptionsThrown,
                       k::kOppPassTouchdowns,
                       k::kOppSafeties,
                       k::kOppTurnovers,
                       k::kOppFirstDowns,
                       k::kOwnPuntReturns,
                       k::kOwnKickoffReturns,
                       k::kOwnConversionKicksTried,
                       k::kOwnConversionKicksMade,
                       k::kOwnFieldGoalsTried,
                       k::kOwnFieldGoalsMade,
                       k::kOwnPunts,
                       k::kOppPuntReturns,
                       k::kOppKickoffReturns,
                       k::kOppConversionKicksTried,
                       k::kOppConversionKicksMade,
                       k::kOppFieldGoalsTried,
                       k::kOppFieldGoalsMade,
                       k::kOppPunts}) {
      if (team.SeasonTotals[total] < 0) team.SeasonTotals[total] = 0;
    }
  }

  for (Byte* b : {&misc.HomeWins, &misc.HomeLosses, &misc.HomeTies, &misc.DivisionWins, &misc.DivisionLosses,
                  &misc.DivisionTies}) {
    if (*b > 99) *b = 0;
  }
  for (Byte* b : {&misc.NetWins, &misc.NetLosses, &misc.NetTies}) {
    if (*b > 20) *b = 0;
  }
  // Home games are part of all games, so more of them means the split records do not belong to
  // these totals. With 5-3 at home and seven games in all, 8 is above 7, and home, division and
  // net records are all cleared together.
  if (misc.HomeWins + misc.HomeLosses + misc.HomeTies > team.Wins + team.Losses + team.Ties) {
    for (Byte* b :
         {&misc.HomeWins, &misc.HomeLosses, &misc.HomeTies, &misc.DivisionWins, &misc.DivisionLosses,
          &misc.DivisionTies, &misc.NetWins, &misc.NetLosses, &misc.NetTies}) {
      *b = 0;
    }
  }
}

// Works on the player in LoopIndex of the selected slot and needs his bio, statistics and depth
// records and the team record. A figure beyond belief clears its whole group, so that no yards are
// left without attempts.
void RepairPlayerStatistics() {
  auto& st = State();
  const long slot = st.sel.TeamSlot;
  const long p = st.sel.LoopIndex;
  auto& slots = st.slots;
  const long base_year = slots.TeamRec[slot].BaseYear;

  for (Byte& rank : slots.PlayerDepthRec(p, slot).DepthRanks) {
    if (rank > 10) rank = 0;
  }
  PlayerStatsRecord& real = slots.PlayerStats(p, slot, 1);
  if (real.StatsYear + 1850 <= 1920) real.StatsYear = ClampByte(base_year - 1850);

  // Sets 1 and 2 are the two that come from the player file; set 3, the current game, is left
  // alone.
  for (long set = 1; set <= 2; ++set) {
    PlayerStatsRecord& s = slots.PlayerStats(p, slot, set);
    if (s.ForcedFumbles > 30) s.ForcedFumbles = 0;
    // Counts read from a damaged file can be negative; the usage ratios divide by them.
    for (Integer* count :
         {&s.RushAttempts, &s.PassTargets, &s.PassAttempts, &s.PassCompletions, &s.PuntReturns}) {
      if (*count < 0) *count = 0;
    }

    if (s.RushAttempts > 1000 || s.RushYards > 4000 || s.RushTouchdowns > 99 || s.RushFirstDowns > 199) {
      s.RushAttempts = s.RushYards = s.LongestRun = 0;
      s.RushTouchdowns = s.Runs10Plus = s.RushFirstDowns = 0;
    }
    if (s.RushAttempts > 750) {
      s.RushAttempts = s.RushYards = 0;
      s.RushTouchdowns = 0;
    }
    // The last condition tests sense rather than size: a player cannot score on more catches than
    // he made. The passing group has the same kind of test with completions and attempts.
    if (s.ReceivingYards > 3000 || s.ReceivingTouchdowns > 99 || s.ReceivingFirstDowns > 199 ||
        s.ReceivingTouchdowns > s.Receptions) {
      s.Receptions = s.ReceivingTouchdowns = s.Receptions25Plus = s.ReceivingFirstDowns = s.Drops = 0;
      s.ReceivingYards = s.LongestReception = 0;
    }
    if (s.PassAttempts > 2000 || s.PassCompletions > 1000 || s.PassingTouchdowns > 199 ||
        s.InterceptionsThrown > 199 || s.PassingYards > 9999 || s.PassCompletions > s.PassAttempts) {
      s.PassAttempts = s.PassCompletions = s.PassingYards = s.LongestPass = 0;
      s.PassingTouchdowns = s.InterceptionsThrown = s.TimesSacked = s.Completions25Plus =
          s.OutOfPositionThrows = 0;
    }
    if (s.KickReturnYardsTotal > 4000 || s.KickReturnTouchdowns > 29) {
      s.KickReturns = s.KickReturnTouchdowns = 0;
      s.KickReturnYardsTotal = s.LongestKickReturn = 0;
    }
    if (s.PuntReturns > 255 || s.PuntReturnYardsTotal > 4000 || s.PuntReturnTouchdowns > 29) {
      s.PuntReturns = s.PuntReturnYardsTotal = s.LongestPuntReturn = 0;
      s.FairCatches = s.PuntReturnTouchdowns = 0;
    }
    if (s.InterceptionReturnYardsTotal > 4000 || s.InterceptionTouchdowns > 10) {
      s.Interceptions = s.InterceptionTouchdowns = 0;
      s.InterceptionReturnYardsTotal = s.LongestInterceptionReturn = 0;
    }
    // Each figure has its own limit first, and just that figure is cleared. The sum further down
    // catches sets that pass one by one: 30 sacks, 40 passes defensed, 20 hurries and 15 tackles
    // for loss make 105, above 99, and the whole defensive group goes.
    if (s.Sacks > 40) s.Sacks = 0;
    if (s.PassesDefensed > 60) s.PassesDefensed = 0;
    if (s.TacklesForLoss > 40) s.TacklesForLoss = 0;
    if (s.Hurries > 40) s.Hurries = 0;
    if (s.Fumbles > 99 || s.FumblesRecovered > 19 || s.FumbleTouchdowns > 9 || s.Sacks > 99 ||
        s.Hurries > 99 || s.TacklesForLoss > 99 || s.PassesDefensed > 99 ||
        s.PassesDefensed + s.Sacks + s.Hurries + s.TacklesForLoss > 99) {
      s.Tackles = s.Fumbles = s.FumblesRecovered = s.FumbleTouchdowns = s.Sacks = s.Hurries = 0;
      s.TacklesForLoss = s.PassesDefensed = s.ForcedFumbles = 0;
    }
    // Punting and place kicking are judged as one group, so a bad punt figure clears the field
    // goals and extra points too.
    if (s.PuntYards > 8000 || s.LongestPunt > 99 || s.PuntsBlocked > 30 || s.FieldGoalBands[3] > 30) {
      s.Punts = s.Reserved83 = s.PuntsBlocked = s.PuntsReturned = s.PuntsInside20 = 0;
      s.PuntYards = s.LongestPunt = s.PuntReturnYardsAllowed = 0;
      s.ExtraPointAttempts = s.ExtraPointsMade = s.FieldGoalAttempts = s.FieldGoalsMade = s.LongestFieldGoal =
          0;
      s.FieldGoalBands.clear();
      s.TwoPointConversions = 0;
    }
  }

  // Someone with figures has played at least once. A count of 0 would also contradict later
  // per-game use.
  if (real.GamesPlayed == 0 &&
      (real.RushAttempts > 0 || real.Receptions > 0 || real.PassAttempts > 0 || real.Tackles > 0 ||
       real.Interceptions > 0 || real.KickReturns > 0 || real.PuntReturns > 0)) {
    real.GamesPlayed = 1;
  }
  // More than 20 games is taken as damage and replaced by an estimate: the schedule less the games
  // missed for that durability. With 16 games and durability 2 it gives 16 - 5 = 11. A durability
  // outside 1 to 5 leaves the count as it is.
  if (real.GamesPlayed > 20) {
    const long games = slots.TeamScheduleGames[slot];
    static constexpr long kShort[] = {0, 7, 5, 3, 1, 0};
    const Byte durability = slots.PlayerBio(p, slot).Durability;
    if (durability >= 1 && durability <= 5) real.GamesPlayed = ClampByte(games - kShort[durability]);
  }
}

void SplitPlayerNames() {
  auto& st = State();
  const long slot = st.sel.TeamSlot;
  auto& slots = st.slots;
  for (long p = 1; p <= slots.RosterSize[slot]; ++p) {
    // Every comma is dropped; the first one switches to the first name. The names are put into
    // the strings the slot holds, which keep their room from one team to the next.
    const auto& full_name = slots.PlayerBio(p, slot).FullName.bytes;
    const std::string_view full = TrimView(std::string_view(full_name, sizeof full_name));
    // "Smith, John" gives "Smith" and " John", with the blank after the comma kept;
    // DefaultPhotoName trims it. "Smith,John,Jr" gives "Smith" and "JohnJr". Without a comma the
    // whole name is the short name and the first name is empty.
    const std::size_t comma = full.find(',');
    std::string& short_name = slots.PlayerShortNames(p, slot);
    std::string& first_name = slots.PlayerFirstNames(p, slot);
    short_name.assign(full.substr(0, comma));
    first_name.clear();
    if (comma != std::string_view::npos) {
      first_name.assign(full.substr(comma + 1));
      std::erase(first_name, ',');
    }
    // A zero byte inside the name reads as a blank, as FixedText::str has it.
    std::replace(short_name.begin(), short_name.end(), '\0', ' ');
    std::replace(first_name.begin(), first_name.end(), '\0', ' ');
  }
}

// For teams in the older player layout, whose photo names lie in a file of their own. LoadPlayers
// empties the photo records of such a team first, and LoadTeam checks the names after this step.
void LoadPlayerTexts() {
  auto& st = State();
  const long slot = st.sel.TeamSlot;
  const long team = st.sel.TeamNumber;
  RecordFile file(LeagueFile(kTeamExtraFile), kPlayerTextRecordLength);
  for (long p = 1; p <= kMaxPlayers; ++p) {
    PlayerTextRecord& text = st.slots.PlayerTextRec(p, slot);
    // Each team owns 75 records in a row, so player 1 of team 2 is record 75 * 1 + 1 = 76.
    file.Read(kMaxPlayers * (team - 1) + p, text);
    st.slots.PlayerPhotoRec(p, slot).PhotoFile = text.PhotoFile.str();
  }
}

// For the older layout as well: turns the flag records of the team into the analysis records that
// the newer player file holds itself.
void LoadPlayerFlags() {
  auto& st = State();
  const long slot = st.sel.TeamSlot;
  const long team = st.sel.TeamNumber;
  auto& slots = st.slots;
  const TeamRecord& rec = slots.TeamRec[slot];
  for (long p = 0; p <= 76; ++p) slots.PlayerFlagsRec(p, slot, 2) = {};

  RecordFile file(LeagueFile(kTeamFlagsFile), kPlayerFlagsRecordLength);
  for (long k = 1; k <= 30; ++k) {
    // A team has 30 records, shared among its players by the player number inside each; team 3 has
    // records 61 to 90. Where two name the same player, the later one replaces the earlier.
    const auto flags = file.Read<PlayerFlagsRecord>(30 * (team - 1) + k);
    if (flags.PlayerNumber < 1 || flags.PlayerNumber > kMaxPlayers || flags.Kind < 1 || flags.Kind > 2)
      continue;
    // Before a team's first game there is nothing these figures could describe, so they are passed
    // over and the analysis starts from empty flags.
    if (rec.Wins + rec.Losses + rec.Ties < 1) continue;
    PlayerFlagsRecord& f = slots.PlayerFlagsRec(flags.PlayerNumber, slot, 2);
    f = flags;
    bool bad = false;
    for (long i = 1; i <= 10; ++i) {
      // One value out of range in one of the ten entries makes the whole record doubtful. The
      // tables are then emptied, while the player number and the kind stay.
      bad = bad || f.Flags082[i] > 155 || f.Flags092[i] > 155 || f.Flags132[i] > 155 || f.Flags162[i] > 155;
      bad = bad || f.Flags102[i] > 2000 || f.Flags142[i] > 2000 || f.Flags122[i] > 55;
      bad = bad || f.Flags002[i] > 222 || f.Flags002[i] < 0 || f.Flags022[i] > 222 || f.Flags032[i] > 3000;
      bad = bad || f.Flags052[i] > 55 || f.Flags062[i] > 55 || f.Flags072[i] > 95;
    }
    if (bad) {
      for (auto* table : {&f.Flags002, &f.Flags032, &f.Flags102, &f.Flags142}) table->clear();
      for (auto* table : {&f.Flags022, &f.Flags052, &f.Flags062, &f.Flags072, &f.Flags082, &f.Flags092,
                          &f.Flags122, &f.Flags132, &f.Flags162, &f.Flags172}) {
        table->clear();
      }
    }
  }

  // Goes over all 75 places, so players without a flag record are converted from the cleared one.
  for (long p = 1; p <= kMaxPlayers; ++p) {
    const PlayerFlagsRecord& f = slots.PlayerFlagsRec(p, slot, 2);
    PlayerAnalysisARecord& a = slots.PlayerAnalysisA(p, slot, 2);
    PlayerAnalysisBRecord& b = slots.PlayerAnalysisB(p, slot, 2);
    FlagsToAnalysis(f, a, b);
  }
}

// The owner test runs before the switch is set, so the outermost of nested guards becomes the
// owner and the inner ones do not.
TeamRecordFilesKept::TeamRecordFilesKept() : owner_(!g_kept_team_files.on) {
  g_kept_team_files.on = true;
}

TeamRecordFilesKept::~TeamRecordFilesKept() {
  // Putting an empty value in place turns the switch off and closes the files in one step. An
  // inner guard leaves them open for the outer one.
  if (owner_) g_kept_team_files = {};
}

// The order matters throughout: records before the repairs that compare them, names before the
// photo defaults, usage before the clearing of fatigue, and the one-time conversion near the end.
// A slot outside 1 to 2 does nothing.
void LoadTeam() {
  auto& st = State();
  const long slot = st.sel.TeamSlot;
  const long team = st.sel.TeamNumber;
  if (slot < 1 || slot > 2) return;
  auto& slots = st.slots;
  ClearSlotPlaces(slots, slot);

  TeamMiscRecord& misc = slots.TeamMiscRec[slot];
  ReadTeamRecord(&KeptTeamFiles::misc, kTeamMiscFile, kTeamMiscRecordLength, kTeamMiscRecordLength, team,
                 misc);
  // Must follow the read, which overwrites the record and with it the game counters.
  ClearTeamGameCounters();
  if (misc.ImagesInitialised != 1) {
    for (long i = 1; i <= 3; ++i) misc.FieldImages[i] = "";
    misc.ImagesInitialised = 1;
  }
  // Background and text are reset as a pair, to 0 and 16777215, so that repairing one cannot leave
  // the two alike.
  if (misc.RoadBack > 999999999 || misc.RoadFore > 999999999) {
    misc.RoadBack = 0;
    misc.RoadFore = 16777215;
  }
  if (misc.HomeBack > 999999999 || misc.HomeFore > 999999999) {
    misc.HomeBack = 0;
    misc.HomeFore = 16777215;
  }
  for (Byte* b : {&misc.ConferenceWins, &misc.ConferenceLosses, &misc.ConferenceTies}) {
    if (*b > 20) *b = 0;
  }
  RepairPictureNames(misc);

  // The coach record uses fewer bytes than its place in the file. Giving the packed size as the
  // used length keeps a file that ends inside the spare part from being reported as damaged.
  ReadTeamRecord(&KeptTeamFiles::coaches, kCoachFile, kCoachRecordLength, codec::PackedSize<CoachRecord>(),
                 team, slots.CoachRec[slot]);
  TeamRecord& rec = slots.TeamRec[slot];
  ReadTeamRecord(&KeptTeamFiles::teams, kTeamsFile, kTeamRecordLength, kTeamRecordLength, team, rec);
  RepairTeamRecord();
  // Carries the park over from its old field once. The mark lies in the miscellany record and the
  // park in the team record, so the two have to be saved together for the change to last.
  if (misc.HomeParkConverted != 99) {
    misc.HomeParkConverted = 99;
    rec.HomePark = rec.OldHomePark;
  }

  const bool new_format = rec.FormatYear == kPlayerFileFormatYear;
  // Set anew at each load: team 1 is the one that can raise it, and loading another team
  // afterwards puts it back to "N".
  st.play.AgentsUpgradeNeeded =
      (!new_format && team == 1 && rec.BaseYear > 1900 && rec.BaseYear < 2003) ? "Y" : "N";

  LoadPlayers(st, slot, team, new_format);
  // A quick load ends with the records, places and roles. Split names, photo defaults, usage and
  // the coach program are not brought up to date, so code that needs them has to load the team in
  // full.
  if (IsYes(st.play.QuickTeamLoad)) return;

  const long roster = slots.RosterSize[slot];
  SplitPlayerNames();
  if (!new_format) LoadPlayerTexts();
  for (long p = 1; p <= kMaxPlayers; ++p) {
    PlayerPhotoRecord& photo = slots.PlayerPhotoRec(p, slot);
    if (!IsPictureField(photo.PhotoFile)) {
      photo.PhotoFile = DefaultPhotoName(slots.PlayerShortNames(p, slot), slots.PlayerFirstNames(p, slot));
    }
  }
  if (!new_format) LoadPlayerFlags();
  // Reads the mark before ConvertMiscOnce sets it further down. Moving the conversion above this
  // loop would leave the old salaries and draft values in place.
  if (misc.MiscInitialised != 1) {
    for (long p = 1; p <= roster; ++p) {
      slots.PlayerBio(p, slot).Salary = 0;
      slots.PlayerStats(p, slot, 2).DraftValues.clear();
    }
  }
  for (long p = 1; p <= roster; ++p) {
    PlayerBioRecord& bio = slots.PlayerBio(p, slot);
    if (bio.Age > 45) bio.Age = 0;
    if (bio.QbAudible > 5) bio.QbAudible = 0;
    if (bio.QbPressure > 5) bio.QbPressure = 0;
    // Quarterbacks get the middle value 3 where none is set; for other positions 0 stays and means
    // no rating.
    if (bio.OffPositionCode == "QB") {
      if (bio.QbAudible < 1) bio.QbAudible = 3;
      if (bio.QbPressure < 1) bio.QbPressure = 3;
    }
  }
  misc.MiscFormat = kMiscFormatYear;

  const bool usage_rule = st.settings.SeasonUsageRule == "YES" || st.settings.SeasonUsageRule == "Y";
  // Relies on the schedule games and the scale that LoadPlayers left for the slot, and on
  // statistics already repaired there.
  for (long p = 1; p <= roster; ++p) {
    SetRealLifeGames(slots, slot, p);
    if (usage_rule) SetSeasonUsage(st, slot, p);
    PlayerStatsRecord& real = slots.PlayerStats(p, slot, 1);
    if (real.ForcedFumbles > 30) real.ForcedFumbles = 0;
    EstimateLongestPlays(real);
  }
  // Fatigue belongs to a league game in progress only.
  if (st.game.GameKind == "E" || !IsYes(st.game.GameInProgress)) {
    // Clears both slots, not just the one being loaded. It has to come after SetSeasonUsage, whose
    // marks would otherwise survive in an exhibition.
    for (long s = 1; s <= 2; ++s) {
      for (long p = 0; p <= kMaxPlayers; ++p) {
        slots.PlayerFatigue1(p, s) = slots.PlayerFatigue2(p, s) = slots.PlayerFatigue3(p, s) = 0;
        slots.PlayerResting(p, s) = 0;
      }
    }
  }
  // A computer coach does not start a quarterback who is over-used. The lineup entry and the
  // player's own flag are emptied together, since ResetTeamGameStats builds the lineup from the
  // flags.
  if (st.game.GameKind != "E" && st.game.CoachTypes[slot] == "C") {
    for (long k = 1; k <= kPlatoons; ++k) {
      const long qb = slots.OffenseLineups(slot, 6, k);
      if (qb >= 1 && (slots.PlayerResting(qb, slot) == 1 || slots.PlayerFatigue3(qb, slot) >= 1)) {
        slots.OffenseLineups(slot, 6, k) = 0;
        slots.OffensePlatoonFlags(qb, slot, k) = 0;
      }
    }
  }
  if (rec.CollegeLevel < 1 || rec.CollegeLevel > 10) rec.CollegeLevel = 5;
  if (rec.PenaltyLevel < 1 || rec.PenaltyLevel > 5) rec.PenaltyLevel = 3;
  if (misc.MiscInitialised != 1) ConvertMiscOnce(misc, rec);

  CoachRecord& coach = slots.CoachRec[slot];
  if (!ProgramIsValid(coach)) {
    BuildOffenseProgram();
    BuildDefenseProgram();
    // A record built here from nothing holds its text blank-padded, like every other text field.
    if (coach.CoachPassword.empty()) coach.CoachPassword = "";
  }
  // Set after the check and the building, so the next load of a saved team finds the program
  // accepted and keeps the coach's changes.
  coach.ProgramMarker = kProgramMarkerValid;
}

// Writes the selected slot to the files of the selected team, and does nothing when either number
// is out of range. A file that cannot be written is reported and the remaining ones are still
// tried.
void SaveTeam() {
  auto& st = State();
  const long slot = st.sel.TeamSlot;
  const long team = st.sel.TeamNumber;
  if (team < 1 || slot < 1 || slot > 2) return;
  auto& slots = st.slots;
  TeamRecord& rec = slots.TeamRec[slot];
  TeamMiscRecord& misc = slots.TeamMiscRec[slot];
  misc.MiscFormat = kMiscFormatYear;
  // The player file below is written in seven-record blocks whatever layout was loaded. This year
  // is what tells LoadTeam to read it that way; with another value it would cut the file into
  // three-record blocks.
  rec.FormatYear = kPlayerFileFormatYear;
  // A team is four files: they land together (or with the change this save is part of), synced
  // with the next durable change or automatic play's week.
  LeagueChange change(LeagueSync::kLater);

  auto write_record = [&](std::string_view name, std::size_t length, const auto& record) {
    RecordFile file(LeagueFile(name), length);
    if (!file.Write(team, record)) {
      ReportFileProblem("The league file " + std::string(name) + " could not be written for team " +
                        std::to_string(team) + "; its other records were left as they were.");
    }
  };
  write_record(kCoachFile, kCoachRecordLength, slots.CoachRec[slot]);

  // A playoff game counts in the season totals only when the playoffs say so.
  const bool keep_totals = IsYes(st.tables.PlayoffGame) && st.tables.PlayoffData.PlayoffStatsUpdate != 1;
  if (!keep_totals) write_record(kTeamMiscFile, kTeamMiscRecordLength, misc);

  if (rec.BackColourIndex < 1 || rec.BackColourIndex > 15) rec.BackColourIndex = 15;
  if (rec.ForeColourIndex < 1 || rec.ForeColourIndex > 15) rec.ForeColourIndex = 0;
  // Equal colours would make the text unreadable, so both go to the default pair: 4 and 4 become
  // 15 and 0.
  if (rec.BackColourIndex == rec.ForeColourIndex) {
    rec.BackColourIndex = 15;
    rec.ForeColourIndex = 0;
  }
  if (!keep_totals) write_record(kTeamsFile, kTeamRecordLength, rec);

  if (slots.RosterSize[slot] > kMaxPlayers) slots.RosterSize[slot] = kMaxPlayers;
  const long roster = slots.RosterSize[slot];
  const bool saving_game = IsYes(st.game.SavingGame);
  const bool in_game = IsYes(st.game.GameInProgress);
  const bool league_game = in_game && st.game.GameKind == "L";

  // The buffer is handed over to the change and comes back for a later save. Each record's place
  // is filled whole, the part past the record with zeros, as in a new image.
  const std::size_t length = static_cast<std::size_t>(roster) * kNewBlockRecords * kPlayerRecordLength;
  std::vector<std::uint8_t> image = TakeImageBuffer(length);
  // The buffer can hold bytes of an earlier team. That does no harm because put fills each
  // 100-byte place to its end, and the loop covers all seven places of each player. An empty
  // roster gives an empty file.
  image.resize(length);
  auto put = [&](long n, const auto& record) {
    constexpr std::size_t kUsed = codec::PackedSize<std::decay_t<decltype(record)>>();
    static_assert(kUsed <= kPlayerRecordLength);
    const auto place = std::span<std::uint8_t>(image).subspan(
        static_cast<std::size_t>(n - 1) * kPlayerRecordLength, kPlayerRecordLength);
    PackInto(place, record);
    std::fill(place.begin() + kUsed, place.end(), std::uint8_t{0});
  };
  for (long p = 1; p <= roster; ++p) {
    PlayerBioRecord& bio = slots.PlayerBio(p, slot);
    // A player who belongs to another team leaves an empty place here. The entry is not taken out,
    // so the others keep their numbers, on which lineups and roles depend.
    if (bio.TeamByte != team) bio.TeamByte = 0;
    if (bio.InactiveMark != 99) bio.InactiveMark = 0;
    // Storing an unfinished game must not use up a week of injury or change the places, so this
    // step is skipped for it.
    if (!saving_game) {
      if (league_game) {
        // Each save of this kind takes one game off the injury, so a finished league game has to
        // be saved once; a second save would take off another. The games left go into the current
        // game's statistics.
        if (bio.InjuryGames > 0) --bio.InjuryGames;
        slots.PlayerStats(p, slot, 3).GameInjuryGames = bio.InjuryGames;
      } else if (!in_game) {
        for (long k = 1; k <= kPlatoons; ++k) {
          bio.OffensePlatoonPositions[k] = slots.OffensePlatoonFlags(p, slot, k);
          bio.DefensePlatoonPositions[k] = slots.DefensePlatoonFlags(p, slot, k);
        }
        for (long k = 1; k <= 3; ++k) {
          if (slots.ReturnerSlots(slot, k) == p) bio.KickReturnerMark = static_cast<Byte>(k);
        }
        bio.PuntReturnerMark = slots.SpecialSlot3[slot] == p;
        bio.PunterMark = slots.SpecialSlot2[slot] == p;
        bio.KickerMark = slots.SpecialSlot1[slot] == p;
      }
    }
    // The seven records must keep the order in which LoadPlayers reads them.
    const long first = kNewBlockRecords * (p - 1) + 1;
    put(first, bio);
    put(first + 1, slots.PlayerStats(p, slot, 1));
    put(first + 2, slots.PlayerStats(p, slot, 2));
    put(first + 3, slots.PlayerAnalysisA(p, slot, 2));
    put(first + 4, slots.PlayerAnalysisB(p, slot, 2));
    put(first + 5, slots.PlayerPhotoRec(p, slot));
    put(first + 6, slots.PlayerDepthRec(p, slot));
  }
  ForgetSampledPlayers(team);  // the game start's sample reads the new file
  // The whole file is replaced at once and the image is given away, so it must not be used after
  // this call.
  if (!WriteFileAtomically(PlayerFilePath(team), std::move(image))) {
    ReportFileProblem("The player file " + PlayerFileName(team) +
                      " could not be written; the file on disk was left as it was.");
  }
}

// Rebuilds the lineups and roles of the selected slot from the places and marks of its players. It
// can be run again during a game, and players hurt since the last time then drop out.
void ResetTeamGameStats() {
  auto& st = State();
  const long slot = st.sel.TeamSlot;
  if (slot < 1 || slot > 2) return;
  auto& slots = st.slots;
  const bool in_game = IsYes(st.game.GameInProgress);
  const bool tired_qb_sits = st.game.GameKind == "L" && st.game.CoachTypes[slot] == "C";
  const long roster = slots.RosterSize[slot];

  for (long k = 1; k <= kPlatoons; ++k) {
    for (long j = 1; j <= 11; ++j) {
      slots.OffenseLineups(slot, j, k) = 0;
      slots.DefenseLineups(slot, j, k) = 0;
    }
  }
  ClearRoles(slots, slot);

  // Unused and inactive entries stay out in any case. Injuries, from earlier games or from this
  // one, count just while a game is in progress.
  auto takes_part = [&](long p) {
    const PlayerBioRecord& bio = slots.PlayerBio(p, slot);
    if (bio.TeamByte == 0 || bio.TeamByte == 255 || bio.InactiveMark == 99) return false;
    return !(in_game && (bio.InjuryGames > 0 || slots.PlayerGameInjury(p, slot) > 0));
  };

  for (long p = 1; p <= roster; ++p) {
    if (!takes_part(p)) continue;
    for (long k = 1; k <= kPlatoons; ++k) {
      Byte& place = slots.OffensePlatoonFlags(p, slot, k);
      // Position 6 is the quarterback's. Leaving the loop skips this platoon and the later ones
      // for a tired quarterback, so a substitute's entry is not overwritten by his.
      if (place == 6 && tired_qb_sits && slots.PlayerFatigue3(p, slot) > 0) break;
      if (place > 11) place = 0;
      // Where two players claim the same place, the one with the higher number gets it, as he
      // comes later.
      if (place > 0) slots.OffenseLineups(slot, place, k) = static_cast<Byte>(p);
    }
    for (long k = 1; k <= kPlatoons; ++k) {
      Byte& place = slots.DefensePlatoonFlags(p, slot, k);
      if (place > 11) place = 0;
      if (place > 0) slots.DefenseLineups(slot, place, k) = static_cast<Byte>(p);
    }
  }

  // An empty place takes the player of that place in platoon 1, when he is free in the platoon.
  auto fill_from_first = [&](auto& lineups, auto& flags, long last_position) {
    for (long k = 1; k <= kPlatoons; ++k) {
      for (long j = 1; j <= last_position; ++j) {
        const long q = lineups(slot, j, 1);
        if (lineups(slot, j, k) == 0 && q > 0 && flags(q, slot, k) == 0) {
          lineups(slot, j, k) = static_cast<Byte>(q);
          flags(q, slot, k) = static_cast<Byte>(j);
        }
      }
    }
  };
  fill_from_first(slots.OffenseLineups, slots.OffensePlatoonFlags, 11);
  // The defence is filled up at positions 1 to 4; a gap at 5 to 11 remains 0, and users of the
  // lineup have to expect it.
  fill_from_first(slots.DefenseLineups, slots.DefensePlatoonFlags, 4);

  // Roles come from the marks in the bio record, and a later player with the same mark replaces an
  // earlier one. A role whose holder does not take part stays 0.
  for (long p = 1; p <= roster; ++p) {
    if (!takes_part(p)) continue;
    const PlayerBioRecord& bio = slots.PlayerBio(p, slot);
    if (bio.KickerMark == 1) slots.SpecialSlot1[slot] = p;
    if (bio.PunterMark == 1) slots.SpecialSlot2[slot] = p;
    if (bio.PuntReturnerMark == 1) slots.SpecialSlot3[slot] = p;
    if (bio.KickoffKickerMark == 1) slots.SpecialSlot4[slot] = p;
    if (bio.SnapperMark == 1) slots.SpecialSlot5[slot] = p;
    if (bio.HolderMark == 1) slots.SpecialSlot6[slot] = p;
    if (bio.CoverageMark == 1 || bio.CoverageMark == 2) slots.SpecialPlayers(slot, bio.CoverageMark) = p;
    if (bio.KickReturnerMark >= 1 && bio.KickReturnerMark <= 3)
      slots.ReturnerSlots(slot, bio.KickReturnerMark) = p;
  }
}

}  // namespace zentor
