/*
 * Builds a complete made-up league of 24 teams and writes it to a folder, for use when the
 * configured league folder is the program folder and holds no league.
 * OpenSampleLeagueWhenNoneConfigured decides that and calls WriteSampleLeague, which saves
 * stadiums, names, teams, rules, records and schedule in turn. BuildLeagueTeam makes each team in
 * slot 1 of the shared league state and saves it before the next one replaces it. Random figures
 * come from a generator seeded with the team number, so a team's draws repeat exactly from run to
 * run; that holds only while the order and number of draws stay the same.
 */
#include "league/sample_league.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <iterator>
#include <system_error>
#include <vector>

#include "coach/coach_depth.h"
#include "coach/default_programs.h"
#include "model/arith.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/league_table_files.h"
#include "model/record_file.h"
#include "model/settings_files.h"
#include "model/settings_records.h"
#include "model/team_files.h"

namespace zentor {

namespace fs = std::filesystem;

namespace {

// A small generator of its own, so building the league never disturbs the program's draws.
class Dice {
 public:
  // The multiplication spreads neighbouring team numbers over distant starting states. The
  // arithmetic is unsigned 32-bit, so it wraps instead of overflowing.
  explicit Dice(std::uint32_t seed) : state_(seed * 2654435761u + 12345u) {}
  // A whole number lo..hi.
  long Between(long lo, long hi) {
    // Each call moves the state one step. A draw added, dropped or reordered changes the values
    // that follow it in the same team.
    state_ = state_ * 1664525u + 1013904223u;
    // The low eight bits are dropped because they repeat quickly in a generator of this kind.
    // Between(2, 5) takes a remainder 0..3 and adds 2; lo may be negative, but hi must not be
    // below lo.
    return lo + static_cast<long>((state_ >> 8) % static_cast<std::uint32_t>(hi - lo + 1));
  }

 private:
  std::uint32_t state_;
};

// The role picks the branch in FillStats and FillRatings. It is kept apart from the position codes
// because several codes share one role, such as C, G and T.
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

// One roster place. A place fills the code of its own side and leaves the others empty; a return
// code in `special` also makes FillStats add return figures.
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
// 53 places. It is the upper limit of a roster, so kRoster[p - 1] stays inside the table.
constexpr long kFullRoster = sizeof(kRoster) / sizeof(kRoster[0]);

// Roster places of the basic formation: offence positions 1..11, defence positions 1..11.
constexpr long kOffensePlaces[12] = {0, 3, 5, 6, 7, 9, 1, 13, 11, 10, 12, 14};
// Roster places count from 1 and index 0 is unused. The numbers point at rows of kRoster, so
// reordering that table means changing both formations and the special-teams places too.
constexpr long kDefensePlaces[12] = {0, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25};

// Used with kFirstNames when a blueprint does not bring both name lists.
constexpr const char* kLastNames[] = {"Adams",  "Baker",  "Carter", "Dawson", "Ellis",  "Fowler", "Grant",
                                      "Harris", "Irving", "Jensen", "Keller", "Lawson", "Mason",  "Nolan",
                                      "Owens",  "Parker", "Quinn",  "Reed",   "Sutton", "Turner", "Upton",
                                      "Vaughn", "Walker", "Young",  "Zeller", "Brooks", "Cole",   "Drake"};
constexpr const char* kFirstNames[] = {"Al",  "Ben", "Carl", "Dan",  "Ed",  "Frank", "Gus",  "Hank", "Ike",
                                       "Jim", "Ken", "Lou",  "Matt", "Ned", "Otis",  "Pete", "Ray",  "Sam",
                                       "Tom", "Vic", "Walt", "Zack", "Bo",  "Cal",   "Dom",  "Eli",  "Jon"};

// Draws a few base figures for the role and derives the rest from them, so that a player's line
// agrees with itself. Integer division rounds down throughout. The caller must already have set
// SpecPositionCode, which the return figures at the end depend on, and for quarterbacks and backs
// some ratings in `bio` are written here as well.
void FillStats(Dice& dice, Role role, int rank, PlayerBioRecord& bio, PlayerStatsRecord& s) {
  // Only rank 1 counts as a starter, so the second and third receivers draw from the wider range
  // of games although they line up in the basic formation.
  const bool starter = rank == 1;
  s.GamesPlayed = static_cast<Byte>(starter ? dice.Between(14, 16) : dice.Between(8, 16));
  s.StatsYear = 148;  // 1998
  switch (role) {
    case Role::kQb:
    case Role::kBackupQb: {
      const long att = role == Role::kQb ? dice.Between(470, 560) : dice.Between(30, 90);
      s.PassAttempts = static_cast<Integer>(att);
      // Multiplying before dividing keeps the fraction: 500 attempts at 60 give 500 x 60 / 100 =
      // 300 completions, where 60 / 100 alone would be 0.
      s.PassCompletions = static_cast<Integer>(att * dice.Between(56, 64) / 100);
      s.PassingYards = static_cast<Integer>(att * dice.Between(65, 78) / 10);
      // The rate is in thousandths: 500 attempts at 45 give 22 touchdowns.
      s.PassingTouchdowns = static_cast<Byte>(att * dice.Between(35, 55) / 1000);
      s.InterceptionsThrown = static_cast<Byte>(att * dice.Between(20, 35) / 1000);
      s.LongestPass = static_cast<Integer>(role == Role::kQb ? dice.Between(60, 85) : dice.Between(25, 50));
      s.TimesSacked = static_cast<Byte>(att * dice.Between(4, 7) / 100);
      // Taken from the completions without a draw, so it can't exceed them.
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
      // Only the starting back gets a full load; backups and the blocking back share the small
      // range.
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
      // 27 catches give 27 x 14 / 10 = 37 targets; the ratio keeps targets from falling below
      // catches.
      s.PassTargets = static_cast<Integer>(s.Receptions * 14 / 10);
      s.ReceivingYards = static_cast<Integer>(s.Receptions * dice.Between(6, 10));
      s.LongestReception = static_cast<Integer>(dice.Between(15, 40));
      s.ReceivingTouchdowns = static_cast<Byte>(dice.Between(0, 3));
      s.YardsAfterCatch = static_cast<Integer>(s.ReceivingYards * 6 / 10);
      s.Fumbles = static_cast<Byte>(dice.Between(1, 5));
      // Replaces the 1..3 that BuildLeagueTeam drew for everyone, so backs rate 2..5 here and in
      // short yardage.
      bio.Breakaway = static_cast<Byte>(dice.Between(2, 5));
      bio.ShortYardage = static_cast<Byte>(dice.Between(2, 5));
      break;
    }
    case Role::kWr:
    case Role::kTe: {
      long catches = 0;
      if (role == Role::kWr) {
        // Indexed by rank, with index 0 unused. The receivers in kRoster have ranks 1..6, so a
        // seventh needs another entry.
        static constexpr long kByRank[7] = {0, 85, 62, 40, 22, 12, 5};
        catches = kByRank[rank] + dice.Between(-6, 6);
      } else {
        catches = (rank == 1 ? 50 : rank == 2 ? 18 : 6) + dice.Between(-4, 4);
      }
      // Rank 6 can draw 5 - 6 = -1. The lower limit of 1 keeps a negative count out of the byte
      // and leaves at least one catch to derive from.
      catches = std::max(catches * 9 / 10, 1L);
      s.Receptions = static_cast<Byte>(catches);
      s.PassTargets = static_cast<Integer>(catches * 17 / 10);
      // The draw is tenths of a yard per catch: 12.0 to 15.5 for receivers, from 9.5 for tight
      // ends. 80 catches at 130 give 1040 yards.
      s.ReceivingYards = static_cast<Integer>(catches * dice.Between(role == Role::kWr ? 120 : 95, 155) / 10);
      // At most 81 catches can come out above, so the sum peaks at 20 + 40 + 25 = 85; the cap of
      // 99 matters only if the catch table grows.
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
      // Scaling turns a starter's 4..13 into 1..5 sacks and a backup's 0..3 into 0 or 1. These
      // numbers later decide the pass rush rating in BuildLeagueTeam.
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
      // Halving 0..2 leaves one interception only when the draw is 2.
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
        // A starter's 2..7 becomes 1..4; a backup who draws 1 ends with none.
        s.Interceptions = static_cast<Byte>(drawn * 2 / 3);
        s.InterceptionReturnYardsTotal = static_cast<Integer>(s.Interceptions * dice.Between(8, 20));
        // Tests the drawn count, not the reduced one. With 1 drawn and 0 kept the length is still
        // drawn, then thrown away below, so the sequence of draws does not shift.
        const long longest = drawn > 0 ? dice.Between(10, 60) : 0;
        s.LongestInterceptionReturn = static_cast<Integer>(s.Interceptions > 0 ? longest : 0);
      }
      s.PassesDefensed = static_cast<Byte>(starter ? dice.Between(8, 18) : dice.Between(1, 6));
      s.ForcedFumbles = static_cast<Byte>(s.Tackles / 80);
      s.Sacks = static_cast<Byte>(dice.Between(0, 1));
      break;
    case Role::kKicker:
      s.ExtraPointAttempts = static_cast<Byte>(dice.Between(30, 48));
      // Misses are subtracted from the attempts, so the kicks made can't exceed them.
      s.ExtraPointsMade = static_cast<Byte>(s.ExtraPointAttempts - dice.Between(0, 2));
      s.FieldGoalAttempts = static_cast<Byte>(dice.Between(24, 36));
      s.FieldGoalsMade = static_cast<Byte>(s.FieldGoalAttempts * dice.Between(72, 88) / 100);
      s.LongestFieldGoal = static_cast<Byte>(dice.Between(47, 55));
      // The even entry of each pair is drawn first and the odd one taken off it. The odd one stays
      // smaller without going below 0: at the least 6 - 3 = 3 and 1 - 1 = 0.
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
    // Linemen get no figures beyond games and year; FillRatings is what tells them apart.
    case Role::kLine:
      break;
  }
  // Return figures come on top of those of the role. "RET" passes both tests and gets kick and
  // punt returns, "KR" and "PR" one kind each.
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

// Runs before FillStats for each player, so its draws come first in the sequence. Roles under
// `default` draw nothing.
void FillRatings(Dice& dice, Role role, int rank, PlayerBioRecord& bio) {
  // Backups at the line and on defence stop at 4; tight ends and backs have fixed limits whatever
  // their rank.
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
      // BuildLeagueTeam later replaces the pass rush of linemen and linebackers with one based on
      // sacks. The draw must stay all the same, since it moves the generator.
      bio.PassRush = static_cast<Byte>(dice.Between(2, top));
      break;
    case Role::kLb:
      bio.RunDefense = static_cast<Byte>(dice.Between(2, top));
      bio.PassDefense = static_cast<Byte>(dice.Between(1, 3));
      bio.PassRush = static_cast<Byte>(dice.Between(1, 3));
      break;
    case Role::kDb:
      bio.RunDefense = static_cast<Byte>(dice.Between(1, 3));
      // The added 2 lifts coverage to 4..7 for starters and 4..6 for backups, above the 1..3 of
      // linebackers.
      bio.PassDefense = static_cast<Byte>(dice.Between(2, top) + 2);
      break;
    default:
      bio.RunBlock = 1;
      bio.PassBlock = 1;
      break;
  }
}

// Wider name lists for the sample league, so that its 24 rosters seldom repeat a name.
constexpr const char* kSampleLastNames[] = {
    "Abbott",   "Barlow",   "Benson",  "Bishop",   "Bowman",  "Boyd",    "Brennan", "Bryant", "Burke",
    "Calloway", "Chandler", "Conley",  "Crawford", "Dalton",  "Decker",  "Dillard", "Dorsey", "Easton",
    "Farley",   "Fleming",  "Foster",  "Garrett",  "Gibbs",   "Griffin", "Hale",    "Hardy",  "Hayes",
    "Holt",     "Hooper",   "Ingram",  "Jarvis",   "Kendall", "Kirby",   "Lambert", "Lowry",  "Maddox",
    "Marsh",    "McBride",  "Mercer",  "Monroe",   "Neal",    "Norris",  "Oakley",  "Pace",   "Pruitt",
    "Ramsey",   "Rhodes",   "Rollins", "Sawyer",   "Shelton", "Stokes",  "Tanner",  "Thorne", "Tucker",
    "Vance",    "Wade",     "Whitley", "Winslow",  "Yates",   "Zimmer",  "Ashby",   "Colby",  "Forbes",
    "Hendrix",  "Lassiter", "Pettis",  "Sherwood"};
constexpr const char* kSampleFirstNames[] = {
    "Aaron", "Andre", "Barry", "Bobby",  "Brad",  "Calvin", "Chris", "Curtis", "Darnell", "Derek",  "Doug",
    "Earl",  "Eddie", "Floyd", "Gary",   "Glenn", "Harold", "Isaac", "Jamal",  "Jerome",  "Joe",    "Keith",
    "Kevin", "Larry", "Leon",  "Marcus", "Mike",  "Nate",   "Oscar", "Perry",  "Randy",   "Reggie", "Rick",
    "Ron",   "Scott", "Shawn", "Steve",  "Terry", "Troy",   "Vince", "Wade",   "Willie",  "Zeke"};

}  // namespace

// Makes one team in slot 1 and saves it, replacing whatever that slot held. Records are blanked
// first, then come players, pass rush, lineup places and special teams. The coach's depth and
// programs follow once the roster stands, and SaveTeam is last. The league folder has to be set
// before the call.
void BuildLeagueTeam(const TeamBlueprint& b) {
  auto& st = State();
  auto& s = st.slots;
  const long team = b.team;
  const long seed = b.name_seed;
  // The builders and SaveTeam at the end take no arguments, so the slot and team number have to be
  // in the state by then.
  st.sel.TeamSlot = 1;
  st.sel.TeamNumber = team;
  // Seeded by the team number alone; name_seed changes the names but none of the drawn figures.
  Dice dice(static_cast<std::uint32_t>(team));

  TeamRecord& r = s.TeamRec[1];
  // Starts from an empty record, so fields not set below don't carry over from the team built
  // before.
  r = TeamRecord{};
  r.City = b.city;
  r.Nickname = b.nickname;
  r.Abbreviation = b.abbreviation;
  r.TeamType = "P";
  r.BaseYear = 1998;
  r.PenaltyLevel = 3;
  r.CollegeLevel = 5;
  r.ForeColourIndex = b.fore_colour_index;
  r.BackColourIndex = 15;
  r.HomePark = b.home_park;
  r.ContactInitialised = 1;
  r.FormatYear = 2004;
  // Contact fields left unset stay as a new record has them.
  auto contact = [](auto& field, const std::string& text) {
    if (!text.empty()) field = text;
  };
  contact(r.NetCoachName, b.coach_name);
  contact(r.AddressStreet, b.street);
  contact(r.AddressCity, b.contact_city);
  contact(r.AddressState, b.state);
  contact(r.AddressZip, b.zip);
  contact(r.Phone, b.phone);
  contact(r.Email, b.email);
  TeamMiscRecord& m = s.TeamMiscRec[1];
  m = TeamMiscRecord{};
  m.HomeFore = b.home_fore;
  m.HomeBack = b.home_back;
  m.RoadFore = b.road_fore;
  m.RoadBack = b.road_back;
  m.LogoFile = b.abbreviation + ".jpg";
  m.MiscInitialised = 1;
  m.ImagesInitialised = 1;
  m.HomeParkConverted = 99;
  m.MiscFormat = 2000;
  m.EndZoneImages[1] = "EndZone.jpg";
  m.EndZoneImages[2] = "EndZone.jpg";
  m.VerticalEndZoneImage = "EndZoneVert.jpg";
  s.CoachRec[1] = CoachRecord{};

  // Both lists are needed. If either is empty, both fall back to the short built-in ones.
  const bool wide_names = !b.last_names.empty() && !b.first_names.empty();
  const auto last_names = wide_names ? b.last_names : std::span<const char* const>(kLastNames);
  const auto first_names = wide_names ? b.first_names : std::span<const char* const>(kFirstNames);
  // At least 27, which keeps the starters of both sides, the kicker and the punter, since the
  // basic formation needs them.
  const long roster = std::clamp(b.roster_size, 27L, kFullRoster);
  s.RosterSize[1] = static_cast<Byte>(roster);
  // Clears places beyond the new roster too; otherwise a team of 52 would keep the 53rd player of
  // the team built before it.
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
    // The sample lists hold 67 last and 43 first names. The step 7 shares no factor with 67, so no
    // last name repeats within a roster of up to 53. Place 1 with name_seed 0 takes last name 7
    // and first name 5, counted from 0.
    const std::string last = last_names[static_cast<std::size_t>(p * 7 + seed * 3) % last_names.size()];
    const std::string first = first_names[static_cast<std::size_t>(p * 5 + seed * 11) % first_names.size()];
    // Numbers run from 2 upwards with the roster place, so no two players of a team share one.
    bio.UniformNumber = static_cast<Byte>(p + 1);
    bio.TeamByte = static_cast<Byte>(team);
    bio.Durability = static_cast<Byte>(dice.Between(2, 5));
    static constexpr const char* kStyles[3] = {"I", "O", "B"};
    bio.RunnerStyle = kStyles[dice.Between(0, 2)];
    // A starting value for everyone; FillStats draws both ratings again for backs.
    bio.Breakaway = static_cast<Byte>(dice.Between(1, 3));
    bio.ShortYardage = static_cast<Byte>(dice.Between(1, 3));
    bio.FullName = last + ", " + first;
    bio.ShortName = last;
    bio.Age = static_cast<Byte>(dice.Between(22, 34));
    bio.OffPositionCode = slot.off;
    bio.DefPositionCode = slot.def;
    // Must be set before FillStats below, which reads the code back from the record to decide on
    // return figures.
    bio.SpecPositionCode = slot.special;
    bio.RushingUsage = bio.ReceivingUsage = bio.PassingUsage = 3;
    bio.Salary = static_cast<Long>(dice.Between(200, 4000));
    FillRatings(dice, slot.role, slot.rank, bio);
    FillStats(dice, slot.role, slot.rank, bio, s.PlayerStats(p, 1, 1));
    // The second set of figures stays empty apart from its year; the drawn season goes into the
    // first.
    s.PlayerStats(p, 1, 2).StatsYear = 148;
    s.PlayerPhotoRec(p, 1).PhotoFile = last + "_" + first + ".jpg";
    s.PlayerPhotoRec(p, 1).TeamAbbreviation = b.abbreviation;
  }

  // Pass rush on the scale of the default ratings: the starting defence's sacks shared out over
  // a platoon total near 8, every lineman at least 1.
  long platoonSacks = 0;
  // Adds up the eleven starters only. It needs everyone's sacks, so the pass rush takes a second
  // pass over the roster.
  for (long j = 1; j <= 11; ++j) platoonSacks += s.PlayerStats(kDefensePlaces[j], 1, 1).Sacks;
  // Prevents a division by zero and keeps a defence with very few sacks from getting inflated
  // ratings.
  platoonSacks = std::max(platoonSacks, 5L);
  for (long p = 1; p <= roster; ++p) {
    const Role role = kRoster[p - 1].role;
    if (role != Role::kDl && role != Role::kLb && role != Role::kDb) continue;
    const long own = s.PlayerStats(p, 1, 1).Sacks;
    // Adding platoonSacks before dividing by twice its value rounds to the nearest number. With 3
    // sacks out of 10: (48 + 10) / 20 = 2, for an exact 2.4.
    long rush = (16 * own + platoonSacks) / (2 * platoonSacks);  // Int(8 * own / S + 0.5)
    // Linemen never drop to 0; linebackers get the same floor only from 3 sacks on, and backs can
    // stay at 0.
    if (role == Role::kDl || (role == Role::kLb && own >= 3)) rush = std::max(rush, 1L);
    // Overwrites the rating drawn earlier, and gives defensive backs a value FillRatings did not
    // set.
    s.PlayerBio(p, 1).PassRush = static_cast<Byte>(rush);
  }

  // Stored lineup places: the basic formation in every platoon.
  for (long k = 1; k <= 7; ++k) {
    for (long j = 1; j <= 11; ++j) {
      // The flag holds the position within the formation, and 0, set above, means not in this
      // platoon. Roster place 3 gets 1, and the quarterback in place 1 gets 6.
      s.OffensePlatoonFlags(kOffensePlaces[j], 1, k) = static_cast<Byte>(j);
      s.DefensePlatoonFlags(kDefensePlaces[j], 1, k) = static_cast<Byte>(j);
    }
  }
  // Special teams: kicker 26, punter 27, returners 4 and 29, snapper 10, holder 27.
  s.SpecialSlot1[1] = 26;
  s.SpecialSlot2[1] = 27;
  s.SpecialSlot3[1] = 29;
  s.ReturnerSlots(1, 1) = 4;
  // Places 4 and 29 are the rows of kRoster with the codes "KR" and "PR", so both returners have
  // return figures.
  s.ReturnerSlots(1, 2) = 29;
  s.PlayerBio(26, 1).KickoffKickerMark = 1;
  s.PlayerBio(10, 1).SnapperMark = 1;
  s.PlayerBio(10, 1).SnapperFlag = 1;
  s.PlayerBio(27, 1).HolderMark = 1;
  s.PlayerBio(27, 1).HolderFlag = 1;
  s.PlayerBio(28, 1).CoverageMark = 1;
  // Sample rosters have at least 46 players and use place 40. A roster under 40 gives the mark to
  // place 28 instead, replacing the 1 just set.
  s.PlayerBio(40 <= roster ? 40 : 28, 1).CoverageMark = 2;

  // Called after ratings, figures and lineup places are final, and before SaveTeam, so that the
  // results can be saved with the team.
  BuildCoachDepth();
  BuildOffenseProgram();
  BuildDefenseProgram();
  s.CoachRec[1].ProgramMarker = 56;
  SaveTeam();
}

namespace {

// A colour as the records keep it: R + 256 x G + 65536 x B.
constexpr Long Rgb(int r, int g, int b) {
  // Red sits in the lowest byte: Rgb(0, 51, 102) is 13,056 + 6,684,672 = 6,697,728. Each part must
  // be 0..255, or it spills into the next.
  return r + 256 * g + 65536 * b;
}

std::string ToLower(std::string_view text) {
  std::string out(text);
  // The cast to unsigned char matters because tolower is undefined for negative values other than
  // EOF.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// One team of the sample league: its number, identity, colours and stadium.
struct SampleTeam {
  // Also the index into the team name list and the seed of the team's draws, so a changed number
  // gives a different roster strength.
  long team;
  const char* city;
  const char* nickname;
  // Also names the logo file and, in lower case, the mail address, so it should be unique within
  // the league.
  const char* abbreviation;
  const char* state;
  Long colour;  // the home fill; the text is white
  const char* park;
  Byte surface;  // 1 a dome, 2 grass, 3 turf
  Byte precipitation, wind;
  Byte temperatures[6];  // August .. January
};

// Six divisions of four, in the interleaved team-number blocks of the division rule: the first
// conference plays in divisions 1..3 (team numbers 1.., 17.., 33..), the second in 4..6 (9..,
// 25.., 41..).
constexpr SampleTeam kSampleTeams[24] = {
    {1,
     "Harbor City",
     "Mariners",
     "HAR",
     "NE",
     Rgb(0, 51, 102),
     "Harborside Field",
     2,
     3,
     4,
     {78, 70, 58, 47, 36, 30}},
    {2,
     "Lakeview",
     "Herons",
     "LAK",
     "NE",
     Rgb(0, 102, 153),
     "Lakeshore Stadium",
     2,
     3,
     4,
     {76, 68, 56, 45, 34, 28}},
    {3,
     "Pinecrest",
     "Lumberjacks",
     "PIN",
     "NE",
     Rgb(0, 100, 0),
     "Timber Bowl",
     2,
     3,
     3,
     {75, 66, 54, 43, 32, 26}},
    {4,
     "Red Rock",
     "Coyotes",
     "RED",
     "SW",
     Rgb(178, 34, 34),
     "Canyon Dome",
     1,
     1,
     1,
     {72, 72, 72, 72, 72, 72}},
    {17,
     "Stonebridge",
     "Masons",
     "STO",
     "MW",
     Rgb(105, 105, 105),
     "Quarry Park",
     2,
     3,
     3,
     {80, 71, 59, 46, 33, 25}},
    {18,
     "Fairport",
     "Gulls",
     "FAI",
     "MW",
     Rgb(70, 130, 180),
     "Pier Field",
     2,
     3,
     5,
     {77, 69, 57, 45, 33, 27}},
    {19, "Elmwood", "Owls", "ELM", "MW", Rgb(85, 26, 139), "Elmwood Oval", 3, 3, 3, {81, 72, 60, 47, 35, 28}},
    {20,
     "Ironton",
     "Foundrymen",
     "IRO",
     "MW",
     Rgb(139, 69, 19),
     "Foundry Field",
     2,
     4,
     4,
     {79, 70, 57, 44, 31, 23}},
    {33,
     "Bayport",
     "Pilots",
     "BAY",
     "PC",
     Rgb(0, 128, 128),
     "Bayfront Stadium",
     2,
     4,
     3,
     {70, 68, 64, 58, 53, 52}},
    {34,
     "Copper Hill",
     "Miners",
     "COP",
     "MT",
     Rgb(184, 115, 51),
     "Copper Bowl",
     2,
     2,
     3,
     {82, 72, 59, 44, 33, 30}},
    {35,
     "Sun Valley",
     "Sunbirds",
     "SUN",
     "SW",
     Rgb(255, 140, 0),
     "Desert Sky Park",
     3,
     1,
     2,
     {95, 90, 80, 67, 58, 57}},
    {36,
     "Westhaven",
     "Sailors",
     "WES",
     "PC",
     Rgb(25, 25, 112),
     "Seawall Stadium",
     2,
     4,
     4,
     {68, 66, 61, 54, 48, 47}},
    {9,
     "Northgate",
     "Wolves",
     "NGT",
     "NE",
     Rgb(47, 79, 79),
     "Northgate Field",
     2,
     4,
     4,
     {74, 65, 52, 40, 28, 20}},
    {10,
     "Granite Peak",
     "Mountaineers",
     "GRA",
     "MT",
     Rgb(112, 128, 144),
     "Summit Stadium",
     3,
     3,
     4,
     {73, 63, 50, 37, 27, 24}},
    {11,
     "Frostburg",
     "Huskies",
     "FRO",
     "MW",
     Rgb(0, 0, 139),
     "Icehouse Dome",
     1,
     1,
     1,
     {72, 72, 72, 72, 72, 72}},
    {12,
     "Millbrook",
     "Millers",
     "MIL",
     "MW",
     Rgb(128, 0, 0),
     "Millrace Park",
     2,
     3,
     3,
     {78, 69, 56, 43, 30, 22}},
    {25,
     "Magnolia Bay",
     "Egrets",
     "MAG",
     "SE",
     Rgb(46, 139, 87),
     "Magnolia Field",
     2,
     5,
     3,
     {90, 86, 77, 67, 58, 54}},
    {26,
     "Riverbend",
     "Gators",
     "RIV",
     "SE",
     Rgb(0, 110, 51),
     "Bayou Stadium",
     2,
     5,
     2,
     {91, 87, 78, 68, 60, 56}},
    {27,
     "Oakdale",
     "Rangers",
     "OAK",
     "SW",
     Rgb(160, 82, 45),
     "Oakdale Park",
     3,
     2,
     3,
     {93, 86, 76, 63, 53, 50}},
    {28,
     "Dusty Plains",
     "Bison",
     "DUS",
     "SW",
     Rgb(139, 90, 43),
     "Prairie Bowl",
     2,
     2,
     5,
     {88, 79, 67, 53, 42, 38}},
    {41,
     "Canyon City",
     "Hawks",
     "CAN",
     "MT",
     Rgb(205, 92, 0),
     "Red Canyon Field",
     2,
     1,
     3,
     {86, 77, 64, 50, 40, 38}},
    {42,
     "Silver Lake",
     "Stallions",
     "SIL",
     "PC",
     Rgb(72, 61, 139),
     "Silver Lake Stadium",
     2,
     3,
     3,
     {74, 71, 65, 57, 50, 49}},
    {43,
     "Redwood",
     "Loggers",
     "RDW",
     "PC",
     Rgb(139, 0, 0),
     "Redwood Grove",
     2,
     4,
     3,
     {66, 66, 62, 56, 50, 48}},
    {44,
     "Prairie View",
     "Pioneers",
     "PRA",
     "MW",
     Rgb(218, 165, 32),
     "Pioneer Field",
     2,
     3,
     5,
     {84, 75, 62, 47, 35, 28}},
};

// Index 0 is blank so that division numbers 1..6 index the table directly.
constexpr const char* kSampleDivisionNames[7] = {"",         "Coastal",  "Lakes",  "Pacific",
                                                 "Northern", "Southern", "Western"};

constexpr const char* kCoachFirstNames[] = {"Pat", "Lee", "Chris", "Jordan", "Terry", "Casey"};
constexpr const char* kCoachLastNames[] = {"Morgan",    "Reyes",   "Whitman",  "Okafor",
                                           "Lindqvist", "Barrett", "Castillo", "Dunmore"};

// The first team number of each division 1..6.
constexpr long kDivisionFirstTeam[7] = {0, 1, 17, 33, 9, 25, 41};

// Pads to two digits, so 3 becomes "03". Hundreds would be cut off, which is enough for team
// numbers up to 44.
std::string TwoDigits(long n) {
  return std::string(1, static_cast<char>('0' + n / 10 % 10)) + static_cast<char>('0' + n % 10);
}

// Sixteen weeks: each division plays itself home and away (weeks 1..3 and 14..16), and three
// pairings of divisions fill weeks 4..13 (four weeks, four weeks, then two).
void WriteSampleSchedule() {
  auto& t = State().tables;
  // Counts the games as they are added. Each week has 12 and uses every team once, so sixteen
  // weeks end at 192.
  long n = 0;
  auto add = [&](long week, long home, long visitor) {
    // The count goes up before it is used, so the schedule starts at entry 1.
    ScheduleRecord& game = t.ScheduleGames[++n];
    game = ScheduleRecord{};
    game.GameStatus = "U";
    game.GameWeek = static_cast<Byte>(week);
    game.HomeTeam = static_cast<Byte>(home);
    game.VisitorTeam = static_cast<Byte>(visitor);
    game.HomeCoachKind = "C";
    game.VisitorCoachKind = "C";
  };
  // Offsets within a division of four. Three rounds of two games let each team meet the other
  // three once.
  static constexpr long kRounds[3][2][2] = {{{0, 1}, {2, 3}}, {{0, 2}, {1, 3}}, {{0, 3}, {1, 2}}};
  for (long half = 0; half < 2; ++half) {
    for (long round = 0; round < 3; ++round) {
      const long week = half == 0 ? 1 + round : 14 + round;
      for (long d = 1; d <= 6; ++d) {
        for (const auto& pair : kRounds[round]) {
          long home = kDivisionFirstTeam[d] + pair[0];
          long visitor = kDivisionFirstTeam[d] + pair[1];
          // The second half reverses the sides of the first. Teams 1 and 2 meet at team 1 in week
          // 1 and at team 2 in week 14.
          if ((round + half) % 2 == 1) std::swap(home, visitor);
          add(week, home, visitor);
        }
      }
    }
  }
  // Each row names every division once, so nobody is idle or plays twice in a week.
  static constexpr long kPairings[3][3][2] = {
      {{1, 2}, {4, 5}, {3, 6}}, {{1, 3}, {4, 6}, {2, 5}}, {{2, 3}, {5, 6}, {1, 4}}};
  long week = 4;
  for (long m = 0; m < 3; ++m) {
    // 4 + 4 + 2 weeks carry `week` from 4 to 13, right up to the second round of division games in
    // week 14.
    const long weeks = m < 2 ? 4 : 2;
    for (long k = 0; k < weeks; ++k, ++week) {
      for (const auto& pairing : kPairings[m]) {
        for (long i = 0; i < 4; ++i) {
          long home = kDivisionFirstTeam[pairing[0]] + i;
          // The opponent moves on by one each week: team offset 0 meets 0, 1, 2 and 3 in turn. In
          // the two-week pairing only the first two shifts are played.
          long visitor = kDivisionFirstTeam[pairing[1]] + (i + k) % 4;
          // Swapping sides every other week gives each team as many home as away games in a
          // pairing.
          if (k % 2 == 1) std::swap(home, visitor);
          add(week, home, visitor);
        }
      }
    }
  }
  t.ScheduleCount = n;
  SaveSchedule();
}

}  // namespace

// Replaces the league in memory with the new one while it works, so an open league has to be saved
// beforehand. Stadiums come before the teams because each team stores the number of its own.
void WriteSampleLeague(const fs::path& folder) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  // Copied out because the reset clears the league state; it is put back after both resets.
  const std::string program = State().sel.ProgramFolder;
  ResetLeagueState();
  auto& st = State();
  st.sel.ProgramFolder = program;
  st.sel.LeagueFolder = folder.string();

  // The stadiums join the program folder's list, after those already there.
  LoadParks();
  // The new stadiums get consecutive numbers: after 10 existing ones they are 11..34, and team i
  // plays in first_park + i.
  const long first_park = st.tables.ParkCount + 1;
  for (long i = 0; i < 24; ++i) {
    const SampleTeam& t = kSampleTeams[i];
    ParkRecord& park = st.tables.Parks[first_park + i];
    park = ParkRecord{};
    park.ParkName = t.park;
    park.ParkCity = t.city;
    park.ParkSurface = t.surface;
    park.ParkPrecipLevel = t.precipitation;
    park.ParkWindLevel = t.wind;
    park.ParkHomeAdvantage = 3;
    // The record counts its months from 1, the table from 0.
    for (long month = 1; month <= 6; ++month) park.ParkTemperatures[month] = t.temperatures[month - 1];
  }
  st.tables.ParkCount = first_park + 23;
  SaveParks();

  // All 192 names are emptied first, so only the sample teams appear in the saved list.
  for (long n = 1; n <= 192; ++n) st.tables.TeamNames[n].clear();
  for (const SampleTeam& t : kSampleTeams) st.tables.TeamNames[t.team] = t.city;
  SaveTeamList();
  for (long d = 1; d <= 18; ++d) st.tables.DivisionNames[d] = d <= 6 ? kSampleDivisionNames[d] : "";
  SaveDivisionNames();

  for (long i = 0; i < 24; ++i) {
    const SampleTeam& t = kSampleTeams[i];
    TeamBlueprint b;
    b.team = t.team;
    // The position in the table, not the team number; it shifts the name choice so that rosters
    // differ.
    b.name_seed = i;
    b.roster_size = 53 - i % 8;  // 46..53 players
    b.city = t.city;
    b.nickname = t.nickname;
    b.abbreviation = t.abbreviation;
    // 16777215 is white, Rgb(255, 255, 255). On the road text and fill change places.
    b.home_fore = 16777215;
    b.home_back = t.colour;
    b.road_fore = t.colour;
    b.road_back = 16777215;
    // Runs through 1..15 and starts again at 1 for the sixteenth team.
    b.fore_colour_index = static_cast<Byte>(1 + i % 15);
    b.home_park = static_cast<Integer>(first_park + i);
    b.last_names = kSampleLastNames;
    b.first_names = kSampleFirstNames;
    // Six first and eight last names, the latter taken in steps of three. The pair repeats only
    // after 24 teams, so every coach here has a different name.
    b.coach_name = std::string(kCoachFirstNames[i % std::size(kCoachFirstNames)]) + " " +
                   kCoachLastNames[(i * 3) % std::size(kCoachLastNames)];
    b.street = std::to_string(100 + 25 * i) + " Stadium Way";
    b.contact_city = t.city;
    b.state = t.state;
    b.zip = "5" + TwoDigits(t.team) + "0" + std::to_string(i % 10);
    // Numbers of the form 555-01xx are set aside for fiction, as is the example domain below for
    // documentation, so the contact details reach nobody.
    b.phone = "555-01" + TwoDigits(t.team);
    b.email = "coach." + ToLower(t.abbreviation) + "@example.com";
    BuildLeagueTeam(b);
  }

  auto& set = st.settings;
  set.SeasonUsageRule = set.GameUsageRule = set.InjuryRule = "YES";
  set.TwoPointRule = set.HomeFieldRule = "YES";
  set.TickerOn = "NO";
  set.SalaryCapSwitch = "YES";
  set.SalaryCapAmount = 110000;  // thousands
  set.LeagueName = std::string(kSampleLeagueName);
  set.KickoffLine = 30;
  LoadLeagueRules();
  LoadRecords();
  SaveRecords();
  LoadPlayoffs();
  SavePlayoffs();
  WriteSampleSchedule();

  // Clears the last team built and the working tables, so the caller goes on with an empty state
  // that points at the new folder.
  ResetLeagueState();
  State().sel.ProgramFolder = program;
  State().sel.LeagueFolder = folder.string();
}

// Looks for at least one team name that isn't blank. A list that can't be opened or holds nothing
// but blanks counts as no league.
bool FolderHoldsLeague(const fs::path& folder) {
  RecordFile file(folder / std::string(kTeamListFile), kTeamListRecordLength, false);
  if (!file.ok()) return false;
  // Reads no more than the 192 teams a league has room for, even if the file is longer.
  const long count = std::min(file.RecordCount(), 192L);
  for (long n = 1; n <= count; ++n) {
    if (!Trim(file.Read<TeamListRecord>(n).Name.str()).empty()) return true;
  }
  return false;
}

// Returns true only when it switched the preferences to the sample league; a league folder of the
// user's own is left alone.
bool OpenSampleLeagueWhenNoneConfigured() {
  LoadPreferences();
  auto& sel = State().sel;
  const fs::path program = ProgramFolderPath();
  std::error_code ec;
  // The cleaned-up paths are compared first, which works even for folders that don't exist.
  // equivalent then catches one folder spelled in two ways, and with `ec` it reports failure as
  // false instead of throwing.
  const bool league_is_program =
      fs::path(sel.LeagueFolder).lexically_normal() == program.lexically_normal() ||
      fs::equivalent(sel.LeagueFolder, program, ec);
  if (!league_is_program || FolderHoldsLeague(program)) return false;
  const fs::path sample = program / std::string(kSampleLeagueFolderName);
  // A sample league already there is reused, so games played in it are not overwritten.
  if (!FolderHoldsLeague(sample)) WriteSampleLeague(sample);
  // WriteSampleLeague may have reset the state, so the preferences are read again. Otherwise
  // SavePreferences would store cleared values; now only the league folder changes.
  LoadPreferences();
  sel.LeagueFolder = sample.string();
  SavePreferences();
  return true;
}

}  // namespace zentor
