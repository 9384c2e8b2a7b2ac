/*
 * Works out the odds of one offensive play against one defensive call for a what-if screen,
 * without playing a down. Nearly everything passes through State(): BoardActivate resets it and
 * must come before BoardLoadTeam, because it empties the team slots. The screen's choices are then
 * written there by ApplyBoardPlay, ApplyWindEntry and ToggleBlitz, or arrive in BoardInputs.
 * EvaluateBoard lets PrepareCall turn them into a complete call or refuse it, runs the run or the
 * pass formula, and reads the summary row back as text. The offence sits in team slot 1 and the
 * defence in slot 2 throughout.
 */
#include "coach/matchup_board.h"

#include <algorithm>

#include "coach/lineups.h"
#include "coach/play_call.h"
#include "engine/engine_codes.h"
#include "engine/formation_roles.h"
#include "engine/kick_results.h"
#include "engine/pass_result_formula.h"
#include "engine/play_state.h"
#include "engine/run_formula.h"
#include "engine/scrimmage_resolution.h"
#include "model/arith.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/random.h"
#include "model/record_file.h"
#include "model/team_files.h"

namespace zentor {

namespace {

// One row of the play list. A row's place in the table is the entry index ApplyBoardPlay receives,
// and the number shown is that index plus one, so a row inserted in the middle renumbers all that
// follow. The run flag, not the type, sets PlayKind and so decides which formula evaluates the
// play.
struct BoardPlay {
  const char* name;
  const char* type;
  const char* modifier;  // route, or the run's direction
  bool run;
};

// The play list: the entry text is the two-digit number and the name.
const BoardPlay kPlays[] = {
    {"Dive", DiveCode, "", true},
    {"Draw", DrawCode, "", true},
    {"Trap Left", "TRAP", "L", true},
    {"Trap Right", "TRAP", "R", true},
    {"Off-Tackle Left", "OFFTACKLE", "L", true},
    {"Off-Tackle Right", "OFFTACKLE", "R", true},
    {"Sweep Left", "SWEEP", "L", true},
    {"Sweep Right", "SWEEP", "R", true},
    {"Pitch Left", "PITCH", "L", true},
    {"Pitch Right", "PITCH", "R", true},
    {"QB Bootleg", QbBootlegCode, "", true},
    {"Stretch", StretchCode, "", false},
    {"Short Cross", "SHORT", CrossRoute, false},
    {"Short Slant", "SHORT", SlantRoute, false},
    {"Short Hitch", "SHORT", HitchRoute, false},
    {"Short Out", "SHORT", "OUT", false},
    {"Short Flat", "SHORT", FlatRoute, false},
    {"Screen", "SCREEN", "", false},
    {"Medium Cross", "MEDIUM", CrossRoute, false},
    {"Medium Slant", "MEDIUM", SlantRoute, false},
    {"Medium Hitch", "MEDIUM", HitchRoute, false},
    {"Medium Out", "MEDIUM", "OUT", false},
    {"Medium Straight", "MEDIUM", StraightRoute, false},
    {"Long Cross", "LONG", CrossRoute, false},
    {"Long Slant", "LONG", SlantRoute, false},
    {"Long Hitch", "LONG", HitchRoute, false},
    {"Long Out", "LONG", "OUT", false},
    {"Long Straight", "LONG", StraightRoute, false},
    {"Bomb Post", "BOMB", PostRoute, false},
    {"Bomb Fly", "BOMB", FlyRoute, false},
    {"Hail Mary", "HAILMARY", "", false},
    {"Flea Flicker", FleaFlickerCode, "", false},
    {"Medium Seam", "MEDIUM", SeamRoute, false},
    {"Medium Isolate", "MEDIUM", IsolateRoute, false},
    {"Corner Fade", "MEDIUM", CornerFadeRoute, false},
    {"End Around", EndAroundCode, "", false},
    {"Reverse", ReverseCode, "", false},
    {"Over The Top", OverTheTopCode, "", true},
    {"QB Kneel", QbKneelCode, "", false},
    {"Delayed Draw", DelayedDrawCode, "", false},
    {"Double Reverse", DoubleReverseCode, "", false},
    {"Trick Pass", TrickPassCode, "", false},
    {"Shovel Pass", "SHORT", ShovelRoute, false},
    {"Hook and Ladder", "MEDIUM", HookAndLadderRoute, false},
    {"Take Safety", TakeSafetyCode, "", false},
};
constexpr long kPlayCount = static_cast<long>(sizeof kPlays / sizeof kPlays[0]);

// Tells the two meanings of the modifier column apart: exactly "L" or "R" goes to RunDirection,
// and other non-empty text goes to PassModifier.
bool IsRunDirection(const char* modifier) {
  const std::string m = modifier;
  return m == "L" || m == "R";
}

std::string Yn(bool on) {
  return on ? "Y" : "N";
}

// Codes are trimmed first so that padded record fields still match.
bool IsLineman(const std::string& code) {
  const std::string c = Trim(code);
  return c == "DE" || c == "DT" || c == "DL";
}

// Player number at position k of the offensive platoon now selected. The team slot is fixed at 1,
// so the result belongs with slot 1 in the player tables; DefenceAt does the same for slot 2.
Long OffenceAt(long k) {
  const auto& s = State();
  return s.slots.OffenseLineups(1, k, s.game.OffPlatoon);
}
Long DefenceAt(long k) {
  const auto& s = State();
  return s.slots.DefenseLineups(2, k, s.game.DefPlatoon);
}

// The stadium the evaluation plays in: record 1 when the file is short or the number is not
// a stadium's.
void ReadBoardPark() {
  // BoardOffenseHome must already be set, since it decides whose home stadium is used.
  auto& s = State();
  const auto& teams = s.slots.TeamRec;
  s.tables.GameParkNumber = s.play.BoardOffenseHome == 1 ? teams[1].HomePark : teams[2].HomePark;
  RecordFile parks(ProgramFile(kParksFile), kParkRecordLength, false);
  // Only this local copy falls back to 1; GameParkNumber keeps the number from the team record.
  long number = s.tables.GameParkNumber;
  if (!parks.ok() || parks.ByteLength() < 2 * kParkRecordLength || number < 1) number = 1;
  s.tables.GamePark = parks.ok() ? parks.Read<ParkRecord>(number) : ParkRecord{};
}

// The value must already be in percent, as nothing is scaled here.
std::string Percent(double value) {
  return FormatMask(value, "##.0") + "%";
}

}  // namespace

// Builds the weights PassPlayFormula works from. Completions, interceptions and sacks start as the
// passer's season counts and are adjusted against pool, his attempts, so each must stay on the
// scale of that pool. It expects the ball carrier, platoons and alignment that PrepareCall has
// checked, and it may rewrite the alignment in State().
BoardPassInputs PrepareBoardPass(const BoardInputs& in) {
  auto& s = State();
  auto& call = s.call;
  auto& p = s.play;
  auto& g = s.game;
  AssignFieldPersonnel();
  const std::string& alignment = call.DefenseAlignment;
  if (call.OffensePlayType == "SCREEN" && (alignment == RunDefenseCode || alignment == BoardKeyDefenseCode)) {
    if (in.key >= 1 && in.key <= 5) p.KeyedPlayer = OffenceAt(in.key);
    if (in.key == 7 && alignment == RunDefenseCode) call.DefenseAlignment = RunDefenseVariantCode;
  }
  // The board's key and double codes are replaced by the basic one before the formula runs. This
  // has to follow the screen test above, which still looks for the key code.
  if (call.DefenseAlignment == BoardKeyDefenseCode || call.DefenseAlignment == BoardDoubleDefenseCode)
    call.DefenseAlignment = BasicDefenseCode;

  p.PassDepthFactor = PassDepthFactorOf(call.OffensePlayType);
  const long off = g.OffenseTeam, def = g.DefenseTeam;
  const long coverer = p.CoveringDefender[p.BallCarrier];
  const bool man_coverage = call.CoverageScheme == ManCoverageCode;
  const double cover = PassCoverFigure(coverer);

  const auto& passer = s.slots.PlayerStats(p.Passer, off, 1);
  const auto& carrier = s.slots.PlayerStats(p.BallCarrier, off, 1);
  BoardPassInputs w;
  w.pool = passer.PassAttempts;
  // A cover figure of 30 is neutral. At 20, a passer with 100 attempts gains 0.0095 * 10 * 100 =
  // 9.5 completions; figures above 30 take completions away.
  w.completion = passer.PassCompletions + 0.0095 * (30 - cover) * passer.PassAttempts;
  w.interception = passer.InterceptionsThrown;
  w.sack = passer.TimesSacked;
  // Without attempts there are no season counts to scale, so a fixed pool of 100 stands in. The
  // receiver's pace below then adds nothing, because it multiplies the real attempts, while the
  // sack terms use the pool and still count.
  if (passer.PassAttempts == 0) {
    w.pool = 100;
    w.completion = 30;
    w.interception = 15;
    w.sack = 15;
  }

  const TeamRecord& off_team = s.slots.TeamRec[off];
  const TeamRecord& def_team = s.slots.TeamRec[def];
  // StatsYear is held as an offset from 1850, so 100 means the 1950 season.
  const long season = carrier.StatsYear + 1850;
  const double era_receptions = ScrimmageEraReceptionScale(season);
  const double era_count = ScrimmageEraCountScale(def_team.BaseYear, def_team.TeamType.str());
  p.EraReceptionScale = era_receptions;
  p.EraCountScale = era_count;

  const std::string off_type = off_team.TeamType.str();
  // Weight of the receiver's own production, chosen by the offence's team type; a type not listed
  // keeps 0 and skips the effect. It grows with pass depth, and a depth factor of 5 leaves it
  // unchanged.
  double f = 0;
  if (off_type == "P") f = g.CoachTypes[1] == "C" && g.CoachTypes[2] == "C" ? 0 : 0.03;
  if (off_type == "D") f = 0.07;
  if (off_type == "C") f = 0.04;
  f = f * p.PassDepthFactor / 5;
  // Receptions projected to the team's full schedule. The 0.1 keeps the division valid for a
  // player with no games; 40 catches in 10 games of a 16-game schedule become about 63.8.
  const double pace =
      carrier.Receptions * (s.slots.TeamScheduleGames[off] + 0.1) / (carrier.GamesPlayed + 0.1);
  // A receiver at the era's usual pace changes nothing. At twice that pace, with f at 0.04 and 300
  // attempts, completions rise by (2 * 0.04 - 0.04) * 300 = 12.
  w.completion += (pace / era_receptions * f - f) * passer.PassAttempts;

  // The interception climate; the box list serves as the working total.
  double n = 0;
  // Positions 4 to 11 of the defensive platoon supply the interception total.
  for (long k = 4; k <= 11; ++k) n += s.slots.PlayerStats(DefenceAt(k), def, 1).Interceptions;
  // In man coverage the covering defender outweighs the rest: a total of 8 of which he has 5
  // becomes 4 + 10 = 14.
  if (man_coverage) n = RoundHalfEven(0.5 * n + 2 * s.slots.PlayerStats(coverer, def, 1).Interceptions);
  if (def_team.TeamType == "C") n = RoundHalfEven(0.6 * n);
  // When the receiver's season is not the defence's year, the total is held near the era's range.
  // With an era count of 10 the limits are 2 and 25, since 2.5 rounds to the even number.
  if (season != def_team.BaseYear)
    n = std::clamp<double>(n, RoundHalfEven(0.25 * era_count), RoundHalfEven(2.5 * era_count));
  w.interception *= n / era_count;
  // Receivers with few catches draw more interceptions and busy ones fewer, within half and one
  // and a half times. The added 1 avoids dividing by zero: an era scale of 40 against 79 catches
  // gives 0.5.
  w.interception *= std::clamp(era_receptions / (carrier.Receptions + 1), 0.5, 1.5);

  // Each point of pass rush above 8 adds 1.2 percent of the pool; a rush of 12 on a pool of 300
  // adds 14.4 sacks. Below 8 it subtracts.
  w.sack += (p.PlatoonPassRush(def, g.DefPlatoon) - 8) * 0.012 * w.pool;
  if (off_type == "D") {
    // Type "D" offences also set their blocking against the rush, at the same rate around a
    // neutral 31. Types "P" and "C" keep the rush term alone.
    w.sack -= (p.PlatoonPassBlock(off, g.OffPlatoon) - 31) * 0.012 * w.pool;
  } else if (off_type != "P" && off_type != "C") {
    w.sack = 0;
  }
  // The floor comes last so that it also covers the zero set just above and any negative result: a
  // pool of 300 keeps at least 3 sacks.
  w.sack = std::max(w.sack, 0.01 * w.pool);
  w.scramble = passer.RushAttempts;
  return w;
}

namespace {

// Everything but the formulas; false when the combination cannot be evaluated.
bool PrepareCall(const BoardInputs& in) {
  // Resets what an earlier evaluation left, sets the conditions, then refuses impossible
  // combinations before the optional picks are filled in. A refusal leaves the values written so
  // far in State(), so each call has to set everything it relies on afresh.
  auto& s = State();
  auto& g = s.game;
  auto& p = s.play;
  auto& call = s.call;

  p.BoardOffenseHome = in.home ? 1 : 0;
  p.QBSpy.clear();
  s.slots.PlayerFatigue1.clear();
  s.slots.PlayerFatigue2.clear();
  s.slots.PlayerFatigue3.clear();
  p.AudibleCalled = "N";
  g.NoShowFlag = "N";
  p.DriveSeconds = 0;
  // RateLineupUnits takes its team from TeamSlot, so the loop moves that selector and the line
  // after it puts it back on the offence. Slots with no team are skipped.
  for (long slot = 1; slot <= 2; ++slot) {
    if (s.sel.SlotTeam[slot] == 0) continue;
    s.sel.TeamSlot = slot;
    RateLineupUnits();
  }
  s.sel.TeamSlot = 1;
  if (s.sel.SlotTeam[1] != 0) FindOffensivePlayer();

  ReadBoardPark();
  // The stadium's level gives a small positive effect, 0.15 at level 3. Any precipitation chosen
  // below replaces it instead of adding to it.
  p.WeatherEffect = 0;
  const long level = s.tables.GamePark.ParkPrecipLevel;
  if (level >= 1 && level <= 5) p.WeatherEffect = 0.05 * level;
  p.Snowing = 0;
  p.Raining = 0;
  switch (in.precip) {
    case 1:
      p.Raining = 1, p.WeatherEffect = -0.2;
      break;
    case 2:
      p.Raining = 3, p.WeatherEffect = -0.3;
      break;
    case 3:
      // The heavy grades draw a random number, which is one reason EvaluateBoard has to restore
      // the generator.
      p.Raining = 4 + RandomNumber(3), p.WeatherEffect = -0.4;
      break;
    case 4:
      p.Snowing = 1, p.WeatherEffect = -0.5;
      break;
    case 5:
      p.Snowing = 3, p.WeatherEffect = -0.7;
      break;
    case 6:
      p.Snowing = 4 + RandomNumber(3), p.WeatherEffect = -0.9;
      break;
    default:
      break;
  }
  // The input counts degrees from -20, so an entry of 70 means 50 degrees.
  p.GameTemperature = in.temperature - 20;

  if (in.defence < 0) call.DefenseAlignment = BasicDefenseCode;
  const std::string& type = call.OffensePlayType;
  // Snow is refused above 35 degrees and rain below 30; from 30 to 35 both are allowed.
  const bool weather_ok =
      !(p.GameTemperature > 35 && p.Snowing > 0) && !(p.GameTemperature < 30 && p.Raining > 0);
  if (!weather_ok) return false;
  // BallSpot counts yards to the goal being attacked, so below 20 there is no room for the deep
  // plays.
  if (g.BallSpot < 20 && (type == "LONG" || type == "BOMB" || type == "HAILMARY" || type == FleaFlickerCode))
    return false;
  // ApplyBoardPlay makes the same test when the play is chosen, but the ball spot may have changed
  // since then.
  if (g.BallSpot >= 20 && type == "MEDIUM" && call.PassModifier == CornerFadeRoute) return false;
  if (s.sel.SlotTeam[1] == 0 || s.sel.SlotTeam[2] == 0) return false;
  if (type.empty() || call.DefenseAlignment.empty()) return false;
  if (g.OffPlatoon == 0 || g.DefPlatoon == 0 || g.OffenseTeam == 0 || g.DefenseTeam == 0) return false;
  if (p.BallCarrier == 0) return false;

  // Lineup positions are looked up only after the zero checks above, because the platoon number
  // indexes the lineup table.
  p.Passer = OffenceAt(6);
  // With no kept plays the formulas' results are read from summary row 1; EvaluateBoard uses this
  // count plus one.
  p.KeptPlayCount = 0;
  p.KeyedPlayer = 0;
  p.DefenderPicks.clear();
  call.CoachOptionA = Yn(in.shotgun);
  call.RolloutOption = Yn(in.rollout);
  call.CoachOptionC = Yn(in.playAction);

  CheckPlayCallCombination();
  if (p.InvalidPlayCall == "Y") return false;
  // A bootleg is run by the passer himself, so the ball carrier must be the player at position 6.
  if (call.OffensePlayType == QbBootlegCode && p.BallCarrier != OffenceAt(6)) return false;

  ApplyDefenseEntry(in.defence);
  // Entry 2 is the basic defence with double coverage. The doubled receivers are read only under
  // man coverage, so the scheme is forced here, before that test.
  if (in.defence == 2) call.CoverageScheme = ManCoverageCode;
  const std::string& alignment = call.DefenseAlignment;
  // Defensive platoons 3 to 5 cannot take the run alignment, and those from 6 up cannot take the
  // pass or prevent ones.
  if (g.DefPlatoon >= 3 && g.DefPlatoon <= 5 && alignment == RunDefenseCode) return false;
  if (g.DefPlatoon >= 6 && (alignment == PassDefenseCode || alignment == "PREVENT")) return false;

  if (alignment == RunDefenseCode || alignment == BoardKeyDefenseCode) {
    // Keys 1 to 6 name an offensive position to watch. Key 7 is no player: together with the run
    // alignment it selects that alignment's variant.
    if (in.key >= 1 && in.key <= 6) p.KeyedPlayer = OffenceAt(in.key);
    if (in.key == 7 && alignment == RunDefenseCode) call.DefenseAlignment = RunDefenseVariantCode;
  }
  if (call.CoverageScheme == ManCoverageCode) {
    if (in.double1 > 0) p.DefenderPicks[1] = OffenceAt(in.double1);
    if (in.double2 > 0) p.DefenderPicks[2] = OffenceAt(in.double2);
  }
  static const char* kStyles[3] = {"NORMAL", AggressiveStyleCode, ConservativeStyleCode};
  call.DefenderPickCode = kStyles[std::clamp<long>(in.style, 0, 2)];
  return true;
}

}  // namespace

// Built once on first use and kept, so the returned reference stays valid. Numbers below 10 get a
// leading zero: index 8 reads "09 Short Flat" only if the table order puts that play there, as the
// name comes from the same row.
const std::vector<std::string>& BoardPlayEntries() {
  static const std::vector<std::string> entries = [] {
    std::vector<std::string> out;
    for (long i = 0; i < kPlayCount; ++i) {
      const std::string number = (i + 1 < 10 ? "0" : "") + std::to_string(i + 1);
      out.push_back(number + " " + kPlays[i].name);
    }
    return out;
  }();
  return entries;
}
// The order is the precipitation code PrepareCall switches on, from 0 for none to 6 for heavy
// snow.
const std::vector<std::string>& BoardPrecipEntries() {
  static const std::vector<std::string> e = {"None",       "Light Rain", "Rain",      "Heavy Rain",
                                             "Light Snow", "Snow",       "Heavy Snow"};
  return e;
}
// Index 0 is calm, 1 to 8 are 3 to 10 mph with the offence and 9 to 16 the same speeds against it.
// ApplyWindEntry undoes this layout by arithmetic, so the two must change together.
const std::vector<std::string>& BoardWindEntries() {
  static const std::vector<std::string> e = [] {
    std::vector<std::string> out = {"Calm"};
    for (int mph = 3; mph <= 10; ++mph) out.push_back(std::to_string(mph) + " With Offense");
    for (int mph = 3; mph <= 10; ++mph) out.push_back(std::to_string(mph) + " Against Offense");
    return out;
  }();
  return e;
}
const std::vector<std::string>& BoardSpecialFormationEntries() {
  static const std::vector<std::string> e = {"Normal",     "Two Tight Ends", "Empty Backfield",
                                             "Trips Left", "Trips Right",    "Direct Snap"};
  return e;
}
// The order must match the alignment table in ApplyDefenseEntry; PrepareCall also tests for entry
// 2 by number.
const std::vector<std::string>& BoardDefenseEntries() {
  static const std::vector<std::string> e = {
      "Basic", "Basic With Key", "Basic With Double", "Run", "Pass", "Goal Line", "Prevent"};
  return e;
}
const std::vector<std::string>& BoardLineEntries() {
  static const std::vector<std::string> e = {"Normal", "Pinch Inside", "Spread Outside", "Slant Left",
                                             "Slant Right"};
  return e;
}
// The order must match the style codes at the end of PrepareCall.
const std::vector<std::string>& BoardStyleEntries() {
  static const std::vector<std::string> e = {"Normal", "Aggressive", "Conservative"};
  return e;
}
const std::vector<std::string>& BoardDepthEntries() {
  static const std::vector<std::string> e = {"Normal", "Tight", "Short", "Deep", "Very Deep"};
  return e;
}
const std::vector<std::string>& BoardSpreadEntries() {
  static const std::vector<std::string> e = {"Normal", BoardLineEntries()[2], BoardLineEntries()[1]};
  return e;
}

// Puts the board in its starting state. Empty team slots and platoon numbers of 0 make PrepareCall
// refuse until both teams are loaded and both platoons chosen.
void BoardActivate() {
  auto& s = State();
  auto& p = s.play;
  auto& call = s.call;
  p.BoardOffenseHome = 0;
  s.game.GameInProgress = "N";
  p.CornerSwapSides.clear();
  call.DefenderPickCode = call.DefenseOption = call.CoverSpread = call.CoverageDepth = "NORMAL";
  call.DefenseAlignment = BasicDefenseCode;
  call.CoverageScheme = "ZONE";
  call.CoachOptionA = "N";
  call.PlayerDefenderPick.clear();
  call.BlitzCount = 0;
  call.SpecialPlayFlag = 0;
  p.KeptPlayCount = 0;
  s.sel.SlotTeam.clear();
  s.game.OffenseTeam = 1;
  s.game.DefenseTeam = 2;
  s.game.OffPlatoon = 0;
  s.game.DefPlatoon = 0;
}

// Passes the choice on through TeamSlot and TeamNumber. Team 0 returns false after setting those
// two, so the team already in the slot stays. Lineups are filled last, since they need the loaded
// players.
bool BoardLoadTeam(long slot, long team) {
  auto& s = State();
  s.sel.TeamSlot = slot;
  s.sel.TeamNumber = team;
  if (team == 0) return false;
  s.sel.SlotTeam[slot] = team;
  LoadTeam();
  ResetTeamGameStats();
  s.slots.GameSlotMarker[slot] = 0;
  FillTeamLineups();
  return true;
}

std::vector<std::string> OffenseSlotLines() {
  std::vector<std::string> lines;
  const auto& slots = State().slots;
  for (long k = 1; k <= 6; ++k) {
    const auto& bio = slots.PlayerBio(OffenceAt(k), 1);
    lines.push_back(std::to_string(k) + " " + Trim(bio.ShortName.str()) + " " +
                    Trim(bio.OffPositionCode.str()));
  }
  return lines;
}

// Finds at most two running backs among positions 1 to 5. The shared arrays count from 1 and the
// captions from 0, so the first caption belongs to RbWidePlayer[1]; the number of captions tells
// how many entries are current.
std::vector<std::string> FindRbWideBoxes() {
  auto& s = State();
  std::vector<std::string> captions;
  long count = 0;
  for (long k = 1; k <= 5 && count <= 1; ++k) {
    const Long player = OffenceAt(k);
    const auto& bio = s.slots.PlayerBio(player, 1);
    if (Trim(bio.OffPositionCode.str()) != "RB") continue;
    ++count;
    s.call.RbWidePlayer[count] = player;
    s.call.RbWideSlot[count] = k;
    captions.push_back(Trim(bio.ShortName.str()).substr(0, 9) + " Wide");
  }
  return captions;
}

std::vector<std::string> CoverLines() {
  auto& s = State();
  std::vector<std::string> lines;
  if (s.sel.SlotTeam[1] == 0 || s.sel.SlotTeam[2] == 0) return lines;
  // Matches defenders to receivers for the current platoons, so it has to run before the covering
  // defenders are read below.
  AssignFieldPersonnel();
  for (long k = 1; k <= 5; ++k) {
    const Long receiver = OffenceAt(k);
    const auto& bio = s.slots.PlayerBio(receiver, 1);
    const auto& real = s.slots.PlayerStats(receiver, 1, 1);
    // A receiver with no catches shows an average of 0 instead of dividing by zero.
    const double average =
        real.Receptions > 0 ? static_cast<double>(real.ReceivingYards) / real.Receptions : 0;
    const Long coverer = s.play.CoveringDefender[receiver];
    const auto& d = s.slots.PlayerBio(coverer, 2);
    lines.push_back(Trim(bio.ShortName.str()) + " (" + NumText(real.Receptions) + "/" +
                    FormatMask(average, "#0.0") + ")" + " - " + Trim(d.ShortName.str()) +
                    Str(static_cast<long>(d.PassDefense)) + " " + d.DefPositionCode.str());
  }
  return lines;
}

// Clears the earlier blitz choices and lists the defenders who may be sent. Box k stands for
// position FirstBlitzPosition + k - 1, the relation ToggleBlitz relies on; element 0 of the result
// is unused.
std::array<BlitzBox, 9> SetGameboardBlitzList() {
  auto& s = State();
  auto& p = s.play;
  s.call.PlayerDefenderPick.clear();
  p.BlitzChecked.clear();
  p.BlitzListPlayers.clear();
  s.call.BlitzCount = 0;
  p.BlitzRushTotal = 0;
  // The list starts behind the line: at position 5 when a lineman holds position 4, otherwise at
  // 4. Platoons 6 and 7 start at the position equal to their own number.
  p.FirstBlitzPosition = IsLineman(s.slots.PlayerBio(DefenceAt(4), 2).DefPositionCode.str()) ? 5 : 4;
  if (s.game.DefPlatoon == 6 || s.game.DefPlatoon == 7) p.FirstBlitzPosition = s.game.DefPlatoon;
  std::array<BlitzBox, 9> boxes{};
  long k = 0;
  for (long slot = p.FirstBlitzPosition; slot <= 11 && k < 8; ++slot) {
    ++k;
    const Long defender = DefenceAt(slot);
    p.BlitzListPlayers[k] = defender;
    const auto& bio = s.slots.PlayerBio(defender, 2);
    // A lineman's box stays hidden but keeps its number, so the boxes after him still match their
    // positions.
    if (IsLineman(bio.DefPositionCode.str())) continue;
    boxes[static_cast<std::size_t>(k)].shown = true;
    boxes[static_cast<std::size_t>(k)].caption = Trim(Trim(bio.ShortName.str()).substr(0, 11)) + " " +
                                                 Trim(bio.DefPositionCode.str()) + " " +
                                                 Str(static_cast<long>(bio.PassRush) + 1);
  }
  return boxes;
}

// Flips one box and keeps the check mark, the count and the player's own flag in step. With a
// first position of 5, box 3 is the defender at position 7. The list must have been built for the
// current platoon beforehand.
void ToggleBlitz(long k) {
  auto& s = State();
  auto& p = s.play;
  if (k < 1 || k > 8) return;
  const Long defender = DefenceAt(p.FirstBlitzPosition + k - 1);
  if (p.BlitzChecked[k] == 0) {
    p.BlitzChecked[k] = 1;
    ++s.call.BlitzCount;
    s.call.PlayerDefenderPick[defender] = 1;
  } else {
    p.BlitzChecked[k] = 0;
    --s.call.BlitzCount;
    s.call.PlayerDefenderPick[defender] = 0;
  }
}

// Both refusals come before anything in the call is changed, so the earlier play survives them. An
// index outside the list returns false with no message.
bool ApplyBoardPlay(long entry, std::string& refusal) {
  auto& s = State();
  refusal.clear();
  if (entry < 0 || entry >= kPlayCount) return false;
  const BoardPlay& play = kPlays[entry];
  if (std::string(play.modifier) == CornerFadeRoute && s.game.BallSpot >= 20) {
    refusal = "The corner fade can only be called inside the 20.";
    return false;
  }
  if (std::string(play.type) == TakeSafetyCode && s.game.BallSpot < 80) {
    refusal = "A safety can only be taken from inside your own 20.";
    return false;
  }
  auto& call = s.call;
  // Cleared first so that a direction from an earlier run does not stay with a play that has none.
  call.RunDirection = "";
  s.play.Passer = OffenceAt(6);
  call.OffensePlayType = play.type;
  if (IsRunDirection(play.modifier)) {
    call.RunDirection = play.modifier;
  } else if (*play.modifier != '\0') {
    call.PassModifier = play.modifier;
  }
  s.game.PlayKind = play.run ? 1 : 2;
  return true;
}

void ApplyDefenseEntry(long entry) {
  static const char* kAlignments[7] = {BasicDefenseCode, BoardKeyDefenseCode, BoardDoubleDefenseCode,
                                       RunDefenseCode,   PassDefenseCode,     "GOALLINE",
                                       "PREVENT"};
  State().call.DefenseAlignment = entry >= 0 && entry < 7 ? kAlignments[entry] : BasicDefenseCode;
}

// Entry 8 gives 8 + 2 = 10 mph with the offence, and entry 9 gives 9 - 6 = 3 mph against it.
void ApplyWindEntry(long entry) {
  auto& p = State().play;
  p.BoardWindDirection = WithWindCode;
  if (entry <= 0) {
    p.WindSpeed = 0;
  } else if (entry <= 8) {
    p.WindSpeed = entry + 2;
  } else {
    p.WindSpeed = entry - 6;
    p.BoardWindDirection = "-";
  }
}

// Any value other than "L", an empty one included, becomes "L".
std::string ToggleStrongSide() {
  auto& side = State().call.StrongSide;
  side = side == "L" ? "R" : "L";
  return side;
}

// A refused combination returns valid as false and no rows. Only the random generator is restored;
// the call and play fields in State() keep what the evaluation wrote.
BoardResult EvaluateBoard(const BoardInputs& in) {
  // The board looks, it does not play: the generator is put back as it was.
  const random_detail::Generator saved = random_detail::generator;
  BoardResult result;
  auto& s = State();
  auto& p = s.play;
  auto& call = s.call;
  if (PrepareCall(in)) {
    result.valid = true;
    const long k = p.KeptPlayCount + 1;
    if (s.game.PlayKind == 1) {
      // PrepareCall needed the key code to pick the keyed player; the run formula then gets the
      // basic alignment, as PrepareBoardPass does for passes.
      if (call.DefenseAlignment == BoardKeyDefenseCode || call.DefenseAlignment == BoardDoubleDefenseCode)
        call.DefenseAlignment = BasicDefenseCode;
      const auto& real = s.slots.PlayerStats(p.BallCarrier, 1, 1);
      const double average =
          real.RushAttempts > 0 ? static_cast<double>(real.RushYards) / real.RushAttempts : 0.0;
      RunPlayFormula(average, real.LongestRun);
      p.PlayYards = 0;
      p.TouchdownFlag = "N";
      p.PassResult = "";
      p.FumbleResult = FumbleChance(real.Fumbles, real.RushAttempts, real.Receptions, real.PuntReturns,
                                    real.KickReturns, real.TimesSacked);
      result.rows = {
          {"Average", FormatMask(p.PlaySummaryRun1(k), "#0.0")},
          {"Gain Chance", Percent(static_cast<double>(p.PlaySummaryRun2(k)))},
          {"Breakaway Chance", Percent(p.PlaySummaryRun3(k))},
          {"Long Run Chance", Percent(p.PlaySummaryRun4(k))},
          {"Worst Loss (yards)", NumText(p.PlaySummaryRun5(k))},
          {"Fumble Chance", Percent(p.PlaySummaryFumble(k))},
      };
    } else {
      BoardPassInputs w = PrepareBoardPass(in);
      // The play type is saved and put back, and the formula gets a separate copy, so the chosen
      // play remains whatever happens to the type during the call.
      p.SavedPlayType = call.OffensePlayType;
      std::string type = call.OffensePlayType;
      PassPlayFormula(w.pool, w.completion, w.interception, w.scramble, w.sack, type);
      call.OffensePlayType = p.SavedPlayType;
      p.PassResult = "";
      p.PlayYards = 0;
      result.rows = {
          {"Completion", Percent(p.PlaySummaryPass1(k))},
          {"Incompletion", Percent(p.PlaySummaryPass2(k))},
          {"Interception", Percent(p.PlaySummaryPass3(k))},
          {"Sack", Percent(p.PlaySummaryPass4(k))},
          {"QB Run", Percent(p.PlaySummaryPass5(k))},
          {"Dump-off", Percent(p.PlaySummaryPass6(k))},
          {"Average", FormatMask(p.PlaySummaryPass7(k), "#0.0")},
      };
    }
  }
  // Both outcomes of PrepareCall reach this line; an early return added above would have to
  // restore the generator too.
  random_detail::generator = saved;
  return result;
}

}  // namespace zentor
