#include "support/fixture_league.h"

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <system_error>

#include "coach/coach_depth.h"
#include "coach/default_programs.h"
#include "model/league_state.h"
#include "model/league_table_files.h"
#include "model/settings_files.h"
#include "model/team_files.h"

namespace zentor::fixture {

namespace fs = std::filesystem;

namespace {

// A small generator of its own, so building the league never disturbs the program's draws.
class Dice {
 public:
  explicit Dice(std::uint32_t seed) : state_(seed * 2654435761u + 12345u) {}
  // A whole number lo..hi.
  long Between(long lo, long hi) {
    state_ = state_ * 1664525u + 1013904223u;
    return lo + static_cast<long>((state_ >> 8) % static_cast<std::uint32_t>(hi - lo + 1));
  }

 private:
  std::uint32_t state_;
};

enum class Role {
  kQb,
  kBackupQb,
  kRb,
  kBackupRb,
  kBlockingBack,
  kWr,
  kTe,
  kLine,
  kDl,
  kLb,
  kDb,
  kKicker,
  kPunter
};

struct Slot {
  const char* off;
  const char* def;
  const char* special;
  Role role;
  int rank;  // 1 the starter, higher numbers backups
};

// Starters first; the last seven are the backups that smaller rosters leave out.
constexpr Slot kRoster[] = {
    {"QB", "", "", Role::kQb, 1},
    {"QB", "", "", Role::kBackupQb, 2},
    {"RB", "", "", Role::kRb, 1},
    {"RB", "", "KR", Role::kBackupRb, 2},
    {"HB", "", "", Role::kBlockingBack, 1},
    {"WR", "", "", Role::kWr, 1},
    {"WR", "", "", Role::kWr, 2},
    {"WR", "", "", Role::kWr, 3},
    {"TE", "", "", Role::kTe, 1},
    {"C", "", "", Role::kLine, 1},
    {"G", "", "", Role::kLine, 1},
    {"G", "", "", Role::kLine, 1},
    {"T", "", "", Role::kLine, 1},
    {"T", "", "", Role::kLine, 1},
    {"", "DE", "", Role::kDl, 1},
    {"", "DE", "", Role::kDl, 1},
    {"", "DT", "", Role::kDl, 1},
    {"", "DT", "", Role::kDl, 1},
    {"", "OLB", "", Role::kLb, 1},
    {"", "ILB", "", Role::kLb, 1},
    {"", "OLB", "", Role::kLb, 1},
    {"", "CB", "", Role::kDb, 1},
    {"", "CB", "", Role::kDb, 1},
    {"", "S", "", Role::kDb, 1},
    {"", "S", "", Role::kDb, 1},
    {"", "", "K", Role::kKicker, 1},
    {"", "", "P", Role::kPunter, 1},
    {"WR", "", "", Role::kWr, 4},
    {"WR", "", "PR", Role::kWr, 5},
    {"TE", "", "", Role::kTe, 2},
    {"RB", "", "RET", Role::kBackupRb, 3},
    {"C", "", "", Role::kLine, 2},
    {"G", "", "", Role::kLine, 2},
    {"T", "", "", Role::kLine, 2},
    {"OL", "", "", Role::kLine, 2},
    {"", "DE", "", Role::kDl, 2},
    {"", "DT", "", Role::kDl, 2},
    {"", "DL", "", Role::kDl, 2},
    {"", "LB", "", Role::kLb, 2},
    {"", "OLB", "", Role::kLb, 2},
    {"", "ILB", "", Role::kLb, 2},
    {"", "CB", "", Role::kDb, 2},
    {"", "CB", "", Role::kDb, 2},
    {"", "S", "", Role::kDb, 2},
    {"", "DB", "", Role::kDb, 2},
    {"", "S", "", Role::kDb, 2},
    {"QB", "", "", Role::kBackupQb, 3},
    {"RB", "", "", Role::kBackupRb, 4},
    {"WR", "", "", Role::kWr, 6},
    {"TE", "", "", Role::kTe, 3},
    {"G-T", "", "", Role::kLine, 3},
    {"", "DE-LB", "", Role::kLb, 3},
    {"", "CB", "", Role::kDb, 3},
};
constexpr long kFullRoster = sizeof(kRoster) / sizeof(kRoster[0]);

// Roster places of the basic formation: offence positions 1..11, defence positions 1..11.
constexpr long kOffensePlaces[12] = {0, 3, 5, 6, 7, 9, 1, 13, 11, 10, 12, 14};
constexpr long kDefensePlaces[12] = {0, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25};

constexpr const char* kCities[8] = {"Harbor City", "Lakeview", "Pinecrest", "Red Rock",
                                    "Stonebridge", "Fairport", "Elmwood",   "Ironton"};
constexpr const char* kNicknames[8] = {"Mariners", "Herons", "Lumberjacks", "Coyotes",
                                       "Masons",   "Gulls",  "Owls",        "Foundrymen"};
constexpr const char* kAbbreviations[8] = {"HAR", "LAK", "PIN", "RED", "STO", "FAI", "ELM", "IRO"};
constexpr const char* kLastNames[] = {"Adams",  "Baker",  "Carter", "Dawson", "Ellis",  "Fowler", "Grant",
                                      "Harris", "Irving", "Jensen", "Keller", "Lawson", "Mason",  "Nolan",
                                      "Owens",  "Parker", "Quinn",  "Reed",   "Sutton", "Turner", "Upton",
                                      "Vaughn", "Walker", "Young",  "Zeller", "Brooks", "Cole",   "Drake"};
constexpr const char* kFirstNames[] = {"Al",  "Ben", "Carl", "Dan",  "Ed",  "Frank", "Gus",  "Hank", "Ike",
                                       "Jim", "Ken", "Lou",  "Matt", "Ned", "Otis",  "Pete", "Ray",  "Sam",
                                       "Tom", "Vic", "Walt", "Zack", "Bo",  "Cal",   "Dom",  "Eli",  "Jon"};

void FillStats(Dice& dice, Role role, int rank, PlayerBioRecord& bio, PlayerStatsRecord& s) {
  const bool starter = rank == 1;
  s.GamesPlayed = static_cast<Byte>(starter ? dice.Between(14, 16) : dice.Between(8, 16));
  s.StatsYear = 148;  // 1998
  switch (role) {
    case Role::kQb:
    case Role::kBackupQb: {
      const long att = role == Role::kQb ? dice.Between(470, 560) : dice.Between(30, 90);
      s.PassAttempts = static_cast<Integer>(att);
      s.PassCompletions = static_cast<Integer>(att * dice.Between(56, 64) / 100);
      s.PassingYards = static_cast<Integer>(att * dice.Between(65, 78) / 10);
      s.PassingTouchdowns = static_cast<Byte>(att * dice.Between(35, 55) / 1000);
      s.InterceptionsThrown = static_cast<Byte>(att * dice.Between(20, 35) / 1000);
      s.LongestPass = static_cast<Integer>(role == Role::kQb ? dice.Between(60, 85) : dice.Between(25, 50));
      s.TimesSacked = static_cast<Byte>(att * dice.Between(4, 7) / 100);
      s.Completions25Plus = static_cast<Byte>(s.PassCompletions / 8);
      s.RushAttempts = static_cast<Integer>(dice.Between(10, 45));
      s.RushYards = static_cast<Integer>(s.RushAttempts * dice.Between(15, 45) / 10);
      s.LongestRun = static_cast<Integer>(dice.Between(8, 25));
      s.Fumbles = static_cast<Byte>(dice.Between(2, 8));
      bio.QbAudible = static_cast<Byte>(dice.Between(2, 5));
      bio.QbPressure = static_cast<Byte>(dice.Between(2, 5));
      break;
    }
    case Role::kRb:
    case Role::kBackupRb:
    case Role::kBlockingBack: {
      const long carries = role == Role::kRb ? dice.Between(240, 330) : dice.Between(20, 90);
      s.RushAttempts = static_cast<Integer>(carries);
      s.RushYards = static_cast<Integer>(carries * dice.Between(36, 48) / 10);
      s.RushTouchdowns = static_cast<Byte>(carries * dice.Between(25, 40) / 1000);
      s.LongestRun = static_cast<Integer>(role == Role::kRb ? dice.Between(45, 80) : dice.Between(12, 30));
      s.Runs10Plus = static_cast<Byte>(carries / 9);
      s.RushFirstDowns = static_cast<Byte>(carries / 5);
      // Nine tenths of the drawn catches keep the league's receptions level with its completions.
      s.Receptions =
          static_cast<Byte>((role == Role::kRb ? dice.Between(25, 50) : dice.Between(5, 20)) * 9 / 10);
      s.PassTargets = static_cast<Integer>(s.Receptions * 14 / 10);
      s.ReceivingYards = static_cast<Integer>(s.Receptions * dice.Between(6, 10));
      s.LongestReception = static_cast<Integer>(dice.Between(15, 40));
      s.ReceivingTouchdowns = static_cast<Byte>(dice.Between(0, 3));
      s.YardsAfterCatch = static_cast<Integer>(s.ReceivingYards * 6 / 10);
      s.Fumbles = static_cast<Byte>(dice.Between(1, 5));
      bio.Breakaway = static_cast<Byte>(dice.Between(2, 5));
      bio.ShortYardage = static_cast<Byte>(dice.Between(2, 5));
      break;
    }
    case Role::kWr:
    case Role::kTe: {
      long catches = 0;
      if (role == Role::kWr) {
        static constexpr long kByRank[7] = {0, 85, 62, 40, 22, 12, 5};
        catches = kByRank[rank] + dice.Between(-6, 6);
      } else {
        catches = (rank == 1 ? 50 : rank == 2 ? 18 : 6) + dice.Between(-4, 4);
      }
      catches = std::max(catches * 9 / 10, 1L);
      s.Receptions = static_cast<Byte>(catches);
      s.PassTargets = static_cast<Integer>(catches * 17 / 10);
      s.ReceivingYards = static_cast<Integer>(catches * dice.Between(role == Role::kWr ? 120 : 95, 155) / 10);
      s.LongestReception = static_cast<Integer>(std::min(99L, 20 + catches / 2 + dice.Between(0, 25)));
      s.ReceivingTouchdowns = static_cast<Byte>(catches / 10);
      s.Receptions25Plus = static_cast<Byte>(catches / 7);
      s.ReceivingFirstDowns = static_cast<Byte>(catches * 6 / 10);
      s.Drops = static_cast<Byte>(catches / 15);
      s.YardsAfterCatch = static_cast<Integer>(s.ReceivingYards / 3);
      break;
    }
    case Role::kDl:
      s.Tackles = static_cast<Byte>(starter ? dice.Between(35, 60) : dice.Between(8, 25));
      s.Sacks = static_cast<Byte>(starter ? dice.Between(4, 13) * 2 / 5 : dice.Between(0, 3) / 2);
      s.SackYardsTotal = static_cast<Integer>(s.Sacks * 7);
      s.TacklesForLoss = static_cast<Byte>(dice.Between(2, 12));
      s.Hurries = static_cast<Byte>(dice.Between(5, 25));
      s.FumblesRecovered = static_cast<Byte>(dice.Between(0, 2));
      s.ForcedFumbles = static_cast<Byte>(dice.Between(0, 3));
      break;
    case Role::kLb:
      s.Tackles = static_cast<Byte>(starter ? dice.Between(80, 130) : dice.Between(15, 40));
      s.Sacks = static_cast<Byte>(dice.Between(0, 6) / 2);
      s.SackYardsTotal = static_cast<Integer>(s.Sacks * 7);
      s.Interceptions = static_cast<Byte>(dice.Between(0, 2) / 2);
      s.InterceptionReturnYardsTotal = static_cast<Integer>(s.Interceptions * 12);
      s.PassesDefensed = static_cast<Byte>(dice.Between(2, 8));
      s.TacklesForLoss = static_cast<Byte>(dice.Between(2, 10));
      // Forced fumbles from the tackles, without a draw of their own: the starting defence then
      // forces about as many as a season's ball carriers lose.
      s.ForcedFumbles = static_cast<Byte>(s.Tackles / 60);
      break;
    case Role::kDb:
      s.Tackles = static_cast<Byte>(starter ? dice.Between(50, 80) : dice.Between(10, 30));
      {
        // Two thirds of the drawn count, so the league's interceptions match those its passers threw;
        // the draws themselves stay as they were, which keeps every later value of the league.
        const long drawn = starter ? dice.Between(2, 7) : dice.Between(0, 2);
        s.Interceptions = static_cast<Byte>(drawn * 2 / 3);
        s.InterceptionReturnYardsTotal = static_cast<Integer>(s.Interceptions * dice.Between(8, 20));
        const long longest = drawn > 0 ? dice.Between(10, 60) : 0;
        s.LongestInterceptionReturn = static_cast<Integer>(s.Interceptions > 0 ? longest : 0);
      }
      s.PassesDefensed = static_cast<Byte>(starter ? dice.Between(8, 18) : dice.Between(1, 6));
      s.ForcedFumbles = static_cast<Byte>(s.Tackles / 80);
      s.Sacks = static_cast<Byte>(dice.Between(0, 1));
      break;
    case Role::kKicker:
      s.ExtraPointAttempts = static_cast<Byte>(dice.Between(30, 48));
      s.ExtraPointsMade = static_cast<Byte>(s.ExtraPointAttempts - dice.Between(0, 2));
      s.FieldGoalAttempts = static_cast<Byte>(dice.Between(24, 36));
      s.FieldGoalsMade = static_cast<Byte>(s.FieldGoalAttempts * dice.Between(72, 88) / 100);
      s.LongestFieldGoal = static_cast<Byte>(dice.Between(47, 55));
      s.FieldGoalBands[2] = static_cast<Byte>(dice.Between(6, 10));
      s.FieldGoalBands[1] = static_cast<Byte>(s.FieldGoalBands[2] - dice.Between(1, 3));
      s.FieldGoalBands[4] = static_cast<Byte>(dice.Between(1, 3));
      s.FieldGoalBands[3] = static_cast<Byte>(s.FieldGoalBands[4] - 1);
      bio.KickoffAverage = static_cast<Byte>(dice.Between(58, 68));
      break;
    case Role::kPunter:
      s.Punts = static_cast<Byte>(dice.Between(65, 95));
      s.PuntYards = static_cast<Integer>(s.Punts * dice.Between(40, 45));
      s.LongestPunt = static_cast<Integer>(dice.Between(58, 70));
      s.PuntsInside20 = static_cast<Byte>(s.Punts / 4);
      s.PuntsReturned = static_cast<Byte>(s.Punts / 2);
      s.PuntReturnYardsAllowed = static_cast<Integer>(s.PuntsReturned * 9);
      s.PuntsBlocked = static_cast<Byte>(dice.Between(0, 1));
      break;
    case Role::kLine:
      break;
  }
  const std::string special = bio.SpecPositionCode.str();
  if (special == "KR" || special == "RET") {
    s.KickReturns = static_cast<Byte>(dice.Between(30, 55));
    s.KickReturnYardsTotal = static_cast<Integer>(s.KickReturns * dice.Between(20, 25));
    s.LongestKickReturn = static_cast<Integer>(dice.Between(45, 99));
    s.KickReturnTouchdowns = static_cast<Byte>(dice.Between(0, 1));
  }
  if (special == "PR" || special == "RET") {
    s.PuntReturns = static_cast<Integer>(dice.Between(25, 45));
    s.PuntReturnYardsTotal = static_cast<Integer>(s.PuntReturns * dice.Between(7, 12));
    s.LongestPuntReturn = static_cast<Integer>(dice.Between(30, 80));
    s.FairCatches = static_cast<Byte>(dice.Between(8, 20));
  }
}

void FillRatings(Dice& dice, Role role, int rank, PlayerBioRecord& bio) {
  const long top = rank == 1 ? 5 : 4;
  switch (role) {
    case Role::kLine:
      bio.RunBlock = static_cast<Byte>(dice.Between(2, top));
      bio.PassBlock = static_cast<Byte>(dice.Between(2, top));
      break;
    case Role::kTe:
    case Role::kBlockingBack:
      bio.RunBlock = static_cast<Byte>(dice.Between(2, 4));
      bio.PassBlock = static_cast<Byte>(dice.Between(1, 3));
      break;
    case Role::kRb:
    case Role::kBackupRb:
      bio.RunBlock = static_cast<Byte>(dice.Between(1, 3));
      bio.PassBlock = static_cast<Byte>(dice.Between(1, 3));
      break;
    case Role::kDl:
      bio.RunDefense = static_cast<Byte>(dice.Between(2, top));
      bio.PassRush = static_cast<Byte>(dice.Between(2, top));
      break;
    case Role::kLb:
      bio.RunDefense = static_cast<Byte>(dice.Between(2, top));
      bio.PassDefense = static_cast<Byte>(dice.Between(1, 3));
      bio.PassRush = static_cast<Byte>(dice.Between(1, 3));
      break;
    case Role::kDb:
      bio.RunDefense = static_cast<Byte>(dice.Between(1, 3));
      bio.PassDefense = static_cast<Byte>(dice.Between(2, top) + 2);
      break;
    default:
      bio.RunBlock = 1;
      bio.PassBlock = 1;
      break;
  }
}

// Builds team `index` (0..7) into slot 1 and saves it.
void BuildTeam(long index) {
  auto& st = State();
  auto& s = st.slots;
  const long team = kFixtureTeams[index];
  st.sel.TeamSlot = 1;
  st.sel.TeamNumber = team;
  Dice dice(static_cast<std::uint32_t>(team));

  TeamRecord& r = s.TeamRec[1];
  r = TeamRecord{};
  r.City = kCities[index];
  r.Nickname = kNicknames[index];
  r.Abbreviation = kAbbreviations[index];
  r.TeamType = "P";
  r.BaseYear = 1998;
  r.PenaltyLevel = 3;
  r.CollegeLevel = 5;
  r.ForeColourIndex = static_cast<Byte>(1 + index);
  r.BackColourIndex = 15;
  r.HomePark = 1;
  r.ContactInitialised = 1;
  r.FormatYear = 2004;
  TeamMiscRecord& m = s.TeamMiscRec[1];
  m = TeamMiscRecord{};
  m.HomeFore = 16777215;
  m.HomeBack = 255L << (8 * (index % 3));
  m.RoadFore = m.HomeBack;
  m.RoadBack = 16777215;
  m.LogoFile = std::string(kAbbreviations[index]) + ".jpg";
  m.MiscInitialised = 1;
  m.ImagesInitialised = 1;
  m.HomeParkConverted = 99;
  m.MiscFormat = 2000;
  m.EndZoneImages[1] = "EndZone.jpg";
  m.EndZoneImages[2] = "EndZone.jpg";
  m.VerticalEndZoneImage = "EndZoneVert.jpg";
  s.CoachRec[1] = CoachRecord{};

  const long roster = kFullRoster - index;  // 53 down to 46 players
  s.RosterSize[1] = static_cast<Byte>(roster);
  for (long p = 1; p <= 76; ++p) {
    s.PlayerBio(p, 1) = {};
    s.PlayerStats(p, 1, 1) = {};
    s.PlayerStats(p, 1, 2) = {};
    s.PlayerAnalysisA(p, 1, 2) = {};
    s.PlayerAnalysisB(p, 1, 2) = {};
    s.PlayerPhotoRec(p, 1) = {};
    s.PlayerDepthRec(p, 1) = {};
  }
  for (long p = 0; p <= 75; ++p) {
    for (long k = 1; k <= 7; ++k) s.OffensePlatoonFlags(p, 1, k) = s.DefensePlatoonFlags(p, 1, k) = 0;
  }
  for (long p = 1; p <= roster; ++p) {
    const Slot& slot = kRoster[p - 1];
    PlayerBioRecord& bio = s.PlayerBio(p, 1);
    const std::string last = kLastNames[(p * 7 + index * 3) % std::size(kLastNames)];
    const std::string first = kFirstNames[(p * 5 + index * 11) % std::size(kFirstNames)];
    bio.UniformNumber = static_cast<Byte>(p + 1);
    bio.TeamByte = static_cast<Byte>(team);
    bio.Durability = static_cast<Byte>(dice.Between(2, 5));
    static constexpr const char* kStyles[3] = {"I", "O", "B"};
    bio.RunnerStyle = kStyles[dice.Between(0, 2)];
    bio.Breakaway = static_cast<Byte>(dice.Between(1, 3));
    bio.ShortYardage = static_cast<Byte>(dice.Between(1, 3));
    bio.FullName = last + ", " + first;
    bio.ShortName = last;
    bio.Age = static_cast<Byte>(dice.Between(22, 34));
    bio.OffPositionCode = slot.off;
    bio.DefPositionCode = slot.def;
    bio.SpecPositionCode = slot.special;
    bio.RushingUsage = bio.ReceivingUsage = bio.PassingUsage = 3;
    bio.Salary = static_cast<Long>(dice.Between(200, 4000));
    FillRatings(dice, slot.role, slot.rank, bio);
    FillStats(dice, slot.role, slot.rank, bio, s.PlayerStats(p, 1, 1));
    s.PlayerStats(p, 1, 2).StatsYear = 148;
    s.PlayerPhotoRec(p, 1).PhotoFile = last + "_" + first + ".jpg";
    s.PlayerPhotoRec(p, 1).TeamAbbreviation = kAbbreviations[index];
  }

  // Pass rush on the scale of the default ratings: the starting defence's sacks shared out over
  // a platoon total near 8, every lineman at least 1.
  long platoonSacks = 0;
  for (long j = 1; j <= 11; ++j) platoonSacks += s.PlayerStats(kDefensePlaces[j], 1, 1).Sacks;
  platoonSacks = std::max(platoonSacks, 5L);
  for (long p = 1; p <= roster; ++p) {
    const Role role = kRoster[p - 1].role;
    if (role != Role::kDl && role != Role::kLb && role != Role::kDb) continue;
    const long own = s.PlayerStats(p, 1, 1).Sacks;
    long rush = (16 * own + platoonSacks) / (2 * platoonSacks);  // Int(8 * own / S + 0.5)
    if (role == Role::kDl || (role == Role::kLb && own >= 3)) rush = std::max(rush, 1L);
    s.PlayerBio(p, 1).PassRush = static_cast<Byte>(rush);
  }

  // Stored lineup places: the basic formation in every platoon.
  for (long k = 1; k <= 7; ++k) {
    for (long j = 1; j <= 11; ++j) {
      s.OffensePlatoonFlags(kOffensePlaces[j], 1, k) = static_cast<Byte>(j);
      s.DefensePlatoonFlags(kDefensePlaces[j], 1, k) = static_cast<Byte>(j);
    }
  }
  // Special teams: kicker 26, punter 27, returners 4 and 29, snapper 10, holder 27.
  s.SpecialSlot1[1] = 26;
  s.SpecialSlot2[1] = 27;
  s.SpecialSlot3[1] = 29;
  s.ReturnerSlots(1, 1) = 4;
  s.ReturnerSlots(1, 2) = 29;
  s.PlayerBio(26, 1).KickoffKickerMark = 1;
  s.PlayerBio(10, 1).SnapperMark = 1;
  s.PlayerBio(10, 1).SnapperFlag = 1;
  s.PlayerBio(27, 1).HolderMark = 1;
  s.PlayerBio(27, 1).HolderFlag = 1;
  s.PlayerBio(28, 1).CoverageMark = 1;
  s.PlayerBio(40 <= roster ? 40 : 28, 1).CoverageMark = 2;

  BuildCoachDepth();
  BuildOffenseProgram();
  BuildDefenseProgram();
  s.CoachRec[1].ProgramMarker = 56;
  SaveTeam();
}

void WriteSchedule() {
  // A single round robin: in week w team i meets team (w - i) mod 7 (the circle method).
  auto& t = State().tables;
  long n = 0;
  for (long week = 1; week <= 7; ++week) {
    long ring[8];
    ring[0] = 0;
    for (long i = 1; i < 8; ++i) ring[i] = 1 + (i - 1 + week - 1) % 7;
    for (long g = 0; g < 4; ++g) {
      const long a = ring[g];
      const long b = ring[7 - g];
      ScheduleRecord& game = t.ScheduleGames[++n];
      game = ScheduleRecord{};
      game.GameStatus = "U";
      game.GameWeek = static_cast<Byte>(week);
      game.HomeTeam = static_cast<Byte>(kFixtureTeams[(week + g) % 2 ? a : b]);
      game.VisitorTeam = static_cast<Byte>(kFixtureTeams[(week + g) % 2 ? b : a]);
      game.HomeCoachKind = "C";
      game.VisitorCoachKind = "C";
    }
  }
  t.ScheduleCount = n;
  SaveSchedule();
}

}  // namespace

fs::path TempFolder(std::string_view tag) {
  fs::path folder =
      fs::temp_directory_path() / ("zentor_" + std::string(tag) + "_" + std::to_string(::getpid()));
  std::error_code ec;
  fs::remove_all(folder, ec);
  fs::create_directories(folder);
  return folder;
}

void UseFolder(const fs::path& folder) {
  State().sel.ProgramFolder = folder.string();
  State().sel.LeagueFolder = folder.string();
}

fs::path WriteFixtureLeague(const fs::path& folder) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  ResetLeagueState();
  UseFolder(folder);
  LoadPreferences();
  UseFolder(folder);
  SavePreferences();

  auto& st = State();
  for (long n = 1; n <= 192; ++n) st.tables.TeamNames[n].clear();
  for (long i = 0; i < 8; ++i) st.tables.TeamNames[kFixtureTeams[i]] = std::string(kCities[i]).substr(0, 15);
  SaveTeamList();
  for (long d = 1; d <= 18; ++d) st.tables.DivisionNames[d].clear();
  st.tables.DivisionNames[1] = "Harbor Division";
  st.tables.DivisionNames[2] = "Ridge Division";
  SaveDivisionNames();

  for (long i = 0; i < 8; ++i) BuildTeam(i);

  auto& set = st.settings;
  set.SeasonUsageRule = set.GameUsageRule = set.InjuryRule = "YES";
  set.TwoPointRule = set.HomeFieldRule = "YES";
  set.TickerOn = "NO";
  set.SalaryCapSwitch = "NO";
  set.LeagueName = "Fixture League";
  set.KickoffLine = 30;
  LoadLeagueRules();
  LoadParks();
  LoadRecords();
  SaveRecords();
  LoadPlayoffs();
  SavePlayoffs();
  WriteSchedule();

  ResetLeagueState();
  UseFolder(folder);
  return folder;
}

fs::path FixtureLeague(std::string_view tag) {
  return WriteFixtureLeague(TempFolder(tag));
}

void LoadFixtureTeams(const fs::path& folder, long visitor, long home) {
  auto& st = State();
  UseFolder(folder);
  LoadTeamList();
  LoadDivisionNames();
  LoadLeagueRules();
  LoadParks();
  const long teams[3] = {0, visitor, home};
  for (long slot = 1; slot <= 2; ++slot) {
    st.sel.TeamSlot = slot;
    st.sel.TeamNumber = teams[slot];
    st.sel.SlotTeam[slot] = teams[slot];
    LoadTeam();
    ResetTeamGameStats();
  }
  st.sel.TeamSlot = 1;
  st.sel.TeamNumber = visitor;
}

}  // namespace zentor::fixture
