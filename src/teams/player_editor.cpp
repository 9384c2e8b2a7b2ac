/*
 * Moves a player between the records in State() and a map of box texts keyed by control name, so
 * that the editing itself works on text alone. One table ties each statistics box to its field and
 * range, and the box list, the load and the save all run from it. NewPlayerBoxes or
 * LoadPlayerBoxes fills the map, ProjectStatistics may scale it, and SavePlayerBoxes reads it
 * back. The save checks every box before it writes the first field, so a refused save leaves the
 * records as they were.
 */
#include "teams/player_editor.h"

#include <array>
#include <limits>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "league/typed_values.h"
#include "model/arith.h"
#include "model/league_state.h"
#include "model/position_codes.h"
#include "model/random.h"

namespace zentor {
namespace {

// A box of the statistics set and the field it edits; the range is what the field can hold.
struct StatBox {
  // The control's name, which is also the key into the box map; the lookups compare it letter for
  // letter, including case.
  const char* box;
  // Begins the error messages about this box.
  const char* caption;
  // Plain function pointers, so that fields of different integer types fit into one table; every
  // value travels as a long.
  long (*get)(const PlayerStatsRecord&);
  void (*set)(PlayerStatsRecord&, long);
  long lo;
  long hi;
};

// The field is a template argument, which gives each one a function of its own without captured
// state, so its address can stand in a constexpr table.
template <auto M>
long GetStat(const PlayerStatsRecord& s) {
  return s.*M;
}
template <auto M>
void SetStat(PlayerStatsRecord& s, long v) {
  // The cast narrows without checking. Callers must have held the value against lo and hi first,
  // as the save does through BoxReader::Value.
  s.*M = static_cast<std::remove_cvref_t<decltype(s.*M)>>(v);
}
// The range is what the field holds; a count is never below 0.
template <auto M>
constexpr StatBox Stat(const char* box, const char* caption, bool count = false) {
  using T = std::remove_cvref_t<decltype(std::declval<PlayerStatsRecord&>().*M)>;
  // Marking a field as a count matters for signed types, whose lower limit would otherwise be
  // negative. Yardage fields are left unmarked because losses can bring them below 0.
  const long lo = count ? 0 : std::numeric_limits<T>::min();
  return {box, caption, &GetStat<M>, &SetStat<M>, lo, std::numeric_limits<T>::max()};
}

using R = PlayerStatsRecord;
// The position in this table is also the index into stat_values during a save, and it sets the
// order in which the boxes are listed and checked. The save and ProjectStatistics refer to some
// boxes by name, so a renamed box has to be changed there as well.
constexpr std::array kStatBoxes = {
    Stat<&R::GamesPlayed>("GText", "Games"),
    Stat<&R::RushAttempts>("RNATText", "Rushing attempts", true),
    Stat<&R::RushYards>("RNYDText", "Rushing yards"),
    Stat<&R::LongestRun>("RNLGTEXT", "Longest run"),
    Stat<&R::RushTouchdowns>("RNTDText", "Rushing touchdowns"),
    Stat<&R::RushFirstDowns>("RNFDTEXT", "Rushing first downs"),
    Stat<&R::Runs10Plus>("RN10TEXT", "Runs of 10+ yards"),
    Stat<&R::Receptions>("CANOText", "Receptions"),
    Stat<&R::ReceivingYards>("CAYDTEXT", "Receiving yards"),
    Stat<&R::LongestReception>("CALGTEXT", "Longest reception"),
    Stat<&R::ReceivingTouchdowns>("CATDText", "Receiving touchdowns"),
    Stat<&R::ReceivingFirstDowns>("CAFDTEXT", "Receiving first downs"),
    Stat<&R::Receptions25Plus>("CA25TEXT", "Catches of 25+ yards"),
    Stat<&R::Drops>("CADROPTEXT", "Drops"),
    Stat<&R::YardsAfterCatch>("CARACTEXT", "Yards after the catch"),
    Stat<&R::PassAttempts>("PAATTEXT", "Pass attempts", true),
    Stat<&R::PassCompletions>("PACMText", "Completions", true),
    Stat<&R::PassingYards>("PAYDText", "Passing yards"),
    Stat<&R::LongestPass>("PALGTEXT", "Longest pass"),
    Stat<&R::PassingTouchdowns>("PATDText", "Touchdown passes"),
    Stat<&R::InterceptionsThrown>("PAINTEXT", "Interceptions thrown"),
    Stat<&R::TimesSacked>("PASKTEXT", "Times sacked"),
    Stat<&R::Completions25Plus>("PA25TEXT", "Completions of 25+ yards"),
    Stat<&R::OutOfPositionThrows>("PABADTEXT", "Bad passes"),
    Stat<&R::KickReturns>("KRNOTEXT", "Kick returns"),
    Stat<&R::KickReturnYardsTotal>("KRYDTEXT", "Kick return yards"),
    Stat<&R::LongestKickReturn>("KRLGTEXT", "Longest kick return"),
    Stat<&R::KickReturnTouchdowns>("KRTDTEXT", "Kick return touchdowns"),
    Stat<&R::PuntReturns>("PRNOTEXT", "Punt returns", true),
    Stat<&R::FairCatches>("PRFCTEXT", "Fair catches"),
    Stat<&R::PuntReturnYardsTotal>("PRYDTEXT", "Punt return yards"),
    Stat<&R::LongestPuntReturn>("PRLGTEXT", "Longest punt return"),
    Stat<&R::PuntReturnTouchdowns>("PRTDTEXT", "Punt return touchdowns"),
    Stat<&R::ExtraPointAttempts>("XPATEXT", "Extra points attempted"),
    Stat<&R::ExtraPointsMade>("XPMTEXT", "Extra points made"),
    Stat<&R::FieldGoalAttempts>("FGATEXT", "Field goals attempted"),
    Stat<&R::FieldGoalsMade>("FGMText", "Field goals made"),
    Stat<&R::LongestFieldGoal>("FGLTEXT", "Longest field goal"),
    Stat<&R::Punts>("PTNOTEXT", "Punts"),
    Stat<&R::PuntYards>("PTYDTEXT", "Punt yards"),
    Stat<&R::LongestPunt>("PTLGTEXT", "Longest punt"),
    Stat<&R::Reserved83>("PTTBTEXT", "Touchbacks"),
    Stat<&R::PuntsBlocked>("PTBKTEXT", "Punts blocked"),
    Stat<&R::PuntsInside20>("PTIN20TEXT", "Punts inside the 20"),
    Stat<&R::PuntsReturned>("PTNOALTEXT", "Punt returns allowed"),
    Stat<&R::PuntReturnYardsAllowed>("PTYDALTEXT", "Punt return yards allowed"),
    Stat<&R::Tackles>("TKText", "Tackles"),
    Stat<&R::Sacks>("SKText", "Sacks"),
    Stat<&R::SackYardsTotal>("SKYDSTEXT", "Sack yards"),
    Stat<&R::TacklesForLoss>("STUFTEXT", "Stuffs"),
    Stat<&R::TackleForLossYards>("STUFYDSTEXT", "Stuff yards"),
    Stat<&R::PassesDefensed>("DEFLECTTEXT", "Deflections"),
    Stat<&R::Hurries>("HURRYTEXT", "Hurries"),
    Stat<&R::Safeties>("SFTEXT", "Safeties"),
    Stat<&R::Interceptions>("INNOText", "Interceptions"),
    Stat<&R::InterceptionReturnYardsTotal>("INYDTEXT", "Interception yards"),
    Stat<&R::LongestInterceptionReturn>("INLGTEXT", "Longest interception return"),
    Stat<&R::InterceptionTouchdowns>("INTDTEXT", "Interception touchdowns"),
    Stat<&R::Fumbles>("FMNOTEXT", "Fumbles"),
    Stat<&R::FumblesRecovered>("FMRCTEXT", "Fumble recoveries"),
    Stat<&R::FumbleTouchdowns>("FMTDTEXT", "Fumble touchdowns"),
    Stat<&R::ForcedFumbles>("FFText", "Forced fumbles"),
};

// The boxes of the player himself, then the statistics.
constexpr std::array<PlayerEditorBox, 19> kBioBoxes = {{
    {"FTEXT", "Full name", false},
    {"STEXT", "Short name", false},
    {"POText", "Offensive position", false},
    {"PDText", "Defensive position", false},
    {"PSText", "Special teams position", false},
    {"SALARYTEXT", "Salary", false},
    {"AGEText", "Age", false},
    {"CURRENTINJURY", "Current injury", false},
    {"DURABILITYTEXT", "Durability", false},
    {"STYLETEXT", "Rushing style", false},
    {"BREAKTEXT", "Breakaway", false},
    {"SHORTTEXT", "Short yardage", false},
    {"BKRTEXT", "Run block", false},
    {"BKPTEXT", "Pass block", false},
    {"DFRNTEXT", "Run defense", false},
    {"DFPSTEXT", "Pass defense", false},
    {"DFRHTEXT", "Pass rush", false},
    {"KOAVTEXT", "Kickoff distance", false},
    {"KOAJTEXT", "Kick return adjustment", false},
}};

const std::array<PlayerEditorBox, kBioBoxes.size() + kStatBoxes.size()>& AllBoxes() {
  // Built on the first call and kept for the rest of the program, which is what lets
  // PlayerEditorBoxList hand out a bare pointer to it.
  static const auto list = [] {
    std::array<PlayerEditorBox, kBioBoxes.size() + kStatBoxes.size()> a{};
    std::size_t i = 0;
    for (const auto& b : kBioBoxes) a[i++] = b;
    // The true marks a statistics box; the boxes copied above carry false.
    for (const auto& s : kStatBoxes) a[i++] = {s.box, s.caption, true};
    return a;
  }();
  return list;
}

// Compares the whole code, case included, so "te" or "T" does not match "TE".
bool OneOf(std::string_view code, std::initializer_list<std::string_view> codes) {
  for (auto c : codes)
    if (code == c) return true;
  return false;
}

// Shared by the run block and pass block rules, so that both treat the same codes as linemen. The
// overload below takes this array.
constexpr std::array<std::string_view, 7> kLinemen = {"C", "G", "T", "C-G", "C-T", "OL", "G-T"};
bool OneOf(std::string_view code, const std::array<std::string_view, 7>& codes) {
  for (auto c : codes)
    if (code == c) return true;
  return false;
}

std::string Number(long v) {
  return std::to_string(v);
}
// Statistics boxes show nothing for 0.
std::string StatText(long v) {
  return v == 0 ? std::string() : Number(v);
}

// The boxes as the save reads them: trimmed text, and whole numbers with the last problem found.
class BoxReader {
 public:
  // Keeps a reference and not a copy, so the map must outlive the reader.
  explicit BoxReader(const PlayerEditorBoxes& boxes) : boxes_(boxes) {}

  // A box missing from the map reads like an empty one, and looking it up does not add it.
  std::string Text(const char* box) const {
    auto it = boxes_.find(box);
    return it == boxes_.end() ? std::string() : Trim(it->second);
  }
  // An empty box counts 0; a box that holds no whole number, or one outside lo..hi, is an error.
  long Value(const char* box, const std::string& caption, long lo, long hi) {
    const std::string text = Text(box);
    // Returns before the range is looked at, so a blank box passes even where lo is 1. That suits
    // the statistics, which show 0 as blank, but a box that has to be filled needs a test of its
    // own.
    if (text.empty()) return 0;
    const auto v = TypedWholeNumber(text);
    // After a failure the reader returns 0 and carries on, so the save can run through all its
    // checks and ask for the error once.
    if (!v) {
      Fail(caption + " must be a whole number.");
      return 0;
    }
    if (*v < lo || *v > hi) {
      Fail(caption + " must be from " + Number(lo) + " to " + Number(hi) + ".");
      return 0;
    }
    return *v;
  }
  // Still refuses text that is no whole number, but leaves the range to the caller. It is used
  // where negative entries are raised to 0 or the limit depends on the position.
  long AnyValue(const char* box, const std::string& caption) {
    return Value(box, caption, std::numeric_limits<long>::min(), std::numeric_limits<long>::max());
  }
  // A later problem replaces an earlier one, so the order of the checks in the save decides which
  // message the user sees when several boxes are wrong.
  void Fail(std::string message) { error_ = std::move(message); }
  const std::string& Error() const { return error_; }

 private:
  const PlayerEditorBoxes& boxes_;
  std::string error_;
};

// The lenient counterpart of BoxReader::Value: a missing box or text that is no number counts as 0
// and nothing is reported, so a projection can run on half-filled boxes.
long BoxNumber(const PlayerEditorBoxes& boxes, const char* box) {
  auto it = boxes.find(box);
  if (it == boxes.end()) return 0;
  return TypedWholeNumber(it->second).value_or(0);
}

}  // namespace

PlayerEditorState& PlayerEditorShared() {
  // One object for the whole program, created at the first call; callers share it by reference and
  // see each other's changes.
  static PlayerEditorState state;
  return state;
}

// The pointer refers to the static list: it stays valid and must not be freed. The player's own
// boxes come first, then the statistics.
const PlayerEditorBox* PlayerEditorBoxList(int& count) {
  count = static_cast<int>(AllBoxes().size());
  return AllBoxes().data();
}

PlayerEditorBoxes NewPlayerBoxes() {
  PlayerEditorBoxes boxes;
  // Creates every key first, so the map is complete even for boxes without a default below.
  for (const auto& b : AllBoxes()) boxes[b.name] = "";
  boxes["DURABILITYTEXT"] = "4";
  boxes["KOAJTEXT"] = "0";
  boxes["KOAVTEXT"] = kDefaultKickoffDistance;
  // Style, breakaway and short yardage are refused when blank, so a new player starts with
  // accepted values. Names and positions stay empty and have to be entered before a save succeeds.
  boxes["STYLETEXT"] = "O";
  boxes["BREAKTEXT"] = "1";
  boxes["SHORTTEXT"] = "1";
  boxes["AGEText"] = "0";
  boxes["SALARYTEXT"] = kDefaultSalaryText;
  return boxes;
}

// The set chooses which statistics are loaded; the player's own data are the same for all sets.
// Here a 0 in the player's data is shown as a digit, unlike in the statistics boxes.
PlayerEditorBoxes LoadPlayerBoxes(long player, long slot, long set) {
  const auto& slots = State().slots;
  const auto& bio = slots.PlayerBio(player, slot);
  const auto& stats = slots.PlayerStats(player, slot, set);
  PlayerEditorBoxes boxes;
  boxes["FTEXT"] = Trim(bio.FullName.str());
  boxes["STEXT"] = Trim(bio.ShortName.str());
  boxes["POText"] = Trim(bio.OffPositionCode.str());
  boxes["PDText"] = Trim(bio.DefPositionCode.str());
  boxes["PSText"] = Trim(bio.SpecPositionCode.str());
  boxes["SALARYTEXT"] = Number(bio.Salary);
  boxes["AGEText"] = Number(bio.Age);
  boxes["CURRENTINJURY"] = Number(bio.InjuryGames);
  boxes["DURABILITYTEXT"] = Number(bio.Durability);
  boxes["STYLETEXT"] = Trim(bio.RunnerStyle.str());
  boxes["BREAKTEXT"] = Number(bio.Breakaway);
  boxes["SHORTTEXT"] = Number(bio.ShortYardage);
  boxes["BKRTEXT"] = Number(bio.RunBlock);
  boxes["BKPTEXT"] = Number(bio.PassBlock);
  boxes["DFRNTEXT"] = Number(bio.RunDefense);
  boxes["DFPSTEXT"] = Number(bio.PassDefense);
  boxes["DFRHTEXT"] = Number(bio.PassRush);
  // The save accepts 40 to 70. A record holding less, such as 0, is shown as 40 so that an
  // unrelated edit is not refused over this box; saving then stores the 40.
  boxes["KOAVTEXT"] = Number(bio.KickoffAverage < 40 ? 40 : bio.KickoffAverage);
  boxes["KOAJTEXT"] = Number(bio.KickoffCoverageYards);
  for (const auto& s : kStatBoxes) boxes[s.box] = StatText(s.get(stats));
  return boxes;
}

// Returns an empty string on success and otherwise the message to show. The player argument
// changes just when a new player is created, and then holds the place he was given.
std::string SavePlayerBoxes(const PlayerEditorBoxes& boxes, bool create, long& player, long slot, long team,
                            long set) {
  BoxReader in(boxes);
  // Every number first: a value its field cannot hold is refused, never wrapped.
  const long salary = in.Value("SALARYTEXT", "Salary", 0, 32000);
  const long age = in.Value("AGEText", "Age", 0, 99);
  const long injury = in.Value("CURRENTINJURY", "Current injury", 0, 255);
  const long durability = in.Value("DURABILITYTEXT", "Durability", 0, 255);
  // Not const, because the position rules further down may raise these to 0 or clear them before
  // they are stored.
  long run_block = in.AnyValue("BKRTEXT", "Run block");
  long pass_block = in.AnyValue("BKPTEXT", "Pass block");
  long run_defense = in.AnyValue("DFRNTEXT", "Run defense");
  long pass_defense = in.AnyValue("DFPSTEXT", "Pass defense");
  long pass_rush = in.AnyValue("DFRHTEXT", "Pass rush");
  // A blank box gives 0 here, which the test for 40 to 70 below then refuses.
  const long kickoff = in.AnyValue("KOAVTEXT", "Kickoff distance");
  const long kick_return_adjust = in.Value("KOAJTEXT", "Kick return adjustment", -32768, 32767);
  // Runs parallel to kStatBoxes: element i belongs to box i, both in the checks and when the
  // values are written at the end.
  std::array<long, kStatBoxes.size()> stat_values{};
  for (std::size_t i = 0; i < kStatBoxes.size(); ++i) {
    const auto& s = kStatBoxes[i];
    stat_values[i] = in.Value(s.box, s.caption, s.lo, s.hi);
  }
  // Finds a value by its box name. A name that is not in the table gives 0 without any warning, so
  // the spelling must be that of kStatBoxes.
  auto stat = [&](std::string_view box) {
    for (std::size_t i = 0; i < kStatBoxes.size(); ++i)
      if (box == kStatBoxes[i].box) return stat_values[i];
    return 0L;
  };

  // Passing.
  const long attempts = stat("PAATTEXT"), completions = stat("PACMText");
  // With more completions than attempts that is the fault to report, not the interceptions.
  if (completions > attempts) {
    in.Fail("Completions cannot be more than pass attempts.");
  } else if (stat("PAINTEXT") > attempts - completions) {
    // An interception is an incomplete pass: 30 attempts with 20 completions leave room for 10,
    // and 11 are refused.
    in.Fail("Interceptions cannot be more than the incomplete passes.");
  }
  // Stands outside the chain above, so its message replaces either of the two before it.
  if (stat("PATDText") > completions) in.Fail("Touchdown passes cannot be more than completions.");

  // Short yardage, breakaway, style and kickoff distance.
  const long short_yardage = in.Value("SHORTTEXT", "Short yardage", 1, 5);
  // Value lets a blank box through as 0, below the lowest grade, so emptiness is tested separately
  // here and again for breakaway.
  if (in.Text("SHORTTEXT").empty()) in.Fail("Short yardage must be from 1 to 5.");
  const long breakaway = in.Value("BREAKTEXT", "Breakaway", 1, 5);
  if (in.Text("BREAKTEXT").empty()) in.Fail("Breakaway must be from 1 to 5.");
  const std::string style = in.Text("STYLETEXT");
  // Capital letters are required, and a blank style is refused as well.
  if (style != "I" && style != "O" && style != "B") in.Fail("Rushing style must be I, O or B.");
  if (kickoff < 40 || kickoff > 70) in.Fail("Kickoff distance must be from 40 to 70.");

  const std::string off = in.Text("POText");
  const std::string def = in.Text("PDText");
  const std::string specialist = in.Text("PSText");

  // Run block by offensive position.
  if (run_block < 0) run_block = 0;
  // The limit follows the offensive position. Too high a value is an error, whereas for a position
  // without a run block grade the entry is dropped without a message.
  if (OneOf(off, kLinemen)) {
    if (run_block > 10) in.Fail("An offensive lineman's run block must be from 0 to 10.");
  } else if (OneOf(off, {"QB", "QB-RB", "QB-WR"})) {
    // Quarterbacks carry no run block, so whatever was typed becomes 0.
    run_block = 0;
  } else if (OneOf(off, {"RB", "RB-WR"})) {
    if (run_block > 5) in.Fail("A running back's run block must be from 0 to 5.");
  } else if (OneOf(off, {"TE", "TE-WR", "HB"})) {
    // The one group with a lower limit above 0, so a tight end with a blank box is refused.
    if (run_block > 5 || run_block < 1) in.Fail("A tight end's run block must be from 1 to 5.");
  } else if (off == "WR") {
    if (run_block > 1) in.Fail("A wide receiver's run block must be 0 or 1.");
  } else {
    // Reached with no offensive position, and also with an unknown code, which the code check
    // further down reports.
    run_block = 0;
  }

  // Defence.
  if (run_defense < 0) run_defense = 0;
  if (pass_defense < 0) pass_defense = 0;
  if (pass_rush < 0) pass_rush = 0;
  // Cleared before the sum is formed, so it does not count against the limit: 6, 3 and 4 pass for
  // a DE as 6 + 0 + 4 = 10, but are refused as 13 for an LB. The mixed code DE-LB keeps its pass
  // defense.
  if (OneOf(def, {"DE", "DL", "DT"})) pass_defense = 0;
  const long defense_sum = run_defense + pass_defense + pass_rush;
  if (defense_sum < 0 || defense_sum > 10)
    in.Fail("Run defense, pass defense and pass rush together must be from 0 to 10.");

  // Pass block by offensive position.
  if (pass_block < 0) pass_block = 0;
  // Compared with run block, more positions end at 0 here: receivers and tight ends have no pass
  // block grade, just like quarterbacks.
  if (OneOf(off, kLinemen)) {
    if (pass_block > 10) in.Fail("An offensive lineman's pass block must be from 0 to 10.");
  } else if (OneOf(off, {"RB", "RB-WR"})) {
    if (pass_block > 1) in.Fail("A running back's pass block must be 0 or 1.");
  } else {
    pass_block = 0;
  }

  // Position codes.
  if (!specialist.empty() && !OneOf(specialist, {SpecialistPositionCode, "RET", "K", "P", "K-P", "PR", "KR"}))
    in.Fail("The special teams position is not a valid code.");
  // A blank code is accepted in each of the three boxes by itself; that at least one must be
  // filled is tested after them.
  if (!def.empty() &&
      !OneOf(def, {"DT", "DE", "DL", "DE-LB", "LB", "OLB", "ILB", "DB", "CB", "S", LbDbPositionCode}))
    in.Fail("The defensive position is not a valid code.");
  if (!off.empty() && !OneOf(off, {"HB", "QB", "RB", "TE", "RB-WR", "WR", "TE-WR", "QB-WR", "QB-RB", "C", "G",
                                   "T", "C-G", "C-T", "OL", "G-T"}))
    in.Fail("The offensive position is not a valid code.");
  if (off.empty() && def.empty() && specialist.empty()) in.Fail("The player needs at least one position.");

  const std::string short_name = in.Text("STEXT");
  const std::string full_name = in.Text("FTEXT");
  if (short_name.empty()) in.Fail("The player needs a short name.");
  // As the last of the box checks, this message wins over all the earlier ones.
  if (full_name.empty()) in.Fail("The player needs a full name.");
  // Value returns 0 both for a blank box and for a typed 0, so the text is looked at again: a
  // blank box takes the default, a typed 0 is kept.
  const long salary_value = in.Text("SALARYTEXT").empty() ? std::stol(kDefaultSalaryText) : salary;

  auto& slots = State().slots;
  long place = player;
  // A place is sought when everything else is in order, so a full team does not hide a mistake in
  // the boxes.
  if (create && in.Error().empty()) {
    place = 0;
    // A place counts as free when its record carries another team's number. The lowest free one is
    // taken, which fills gaps before the roster grows.
    for (long p = 1; p <= 75 && place == 0; ++p)
      if (slots.PlayerBio(p, slot).TeamByte != team) place = p;
    if (place == 0) in.Fail("This team is full!");
  }
  // The turning point: no record has been written so far, and nothing below can refuse the save.
  if (!in.Error().empty()) return in.Error();

  auto& bio = slots.PlayerBio(place, slot);
  if (create) {
    // The roster size marks the highest place in use. With 45 players, filling a gap at 12 leaves
    // it at 45, while taking place 46 raises it.
    if (place > slots.RosterSize[slot]) slots.RosterSize[slot] = static_cast<Byte>(place);
    bio.Age = 0;
    // From here to the kicking marks, fields without a box are reset. The place may still hold a
    // former player's record, and his usage, flags and platoon places would otherwise pass to the
    // new one.
    bio.RushingUsage = bio.ReceivingUsage = bio.PassingUsage = 3;
    bio.InactiveMark = 0;
    bio.TeamByte = static_cast<Byte>(team);
    bio.SnapperFlag = bio.HolderFlag = bio.CoverageFlag = 0;
    bio.OffensePlatoonPositions.clear();
    bio.DefensePlatoonPositions.clear();
    // The platoon flags live outside the bio record, one per platoon, so they have to be cleared
    // separately.
    for (long platoon = 1; platoon <= 7; ++platoon) {
      slots.OffensePlatoonFlags(place, slot, platoon) = 0;
      slots.DefensePlatoonFlags(place, slot, platoon) = 0;
    }
    bio.KickerMark = bio.KickoffKickerMark = bio.KickReturnerMark = bio.PuntReturnerMark = bio.PunterMark = 0;
    // Tells the caller where the new player went, so that it can go on with him as an existing
    // one.
    player = place;
  }
  bio.FullName = full_name;
  bio.ShortName = short_name;
  bio.OffPositionCode = off;
  bio.DefPositionCode = def;
  bio.SpecPositionCode = specialist;
  bio.Salary = static_cast<Long>(salary_value);
  bio.Age = static_cast<Byte>(age);
  bio.RunnerStyle = style;
  bio.Breakaway = static_cast<Byte>(breakaway);
  bio.ShortYardage = static_cast<Byte>(short_yardage);
  bio.Durability = static_cast<Byte>(durability);
  // The position rules hold each of these grades to 0..10, so the casts to a byte lose nothing.
  bio.RunBlock = static_cast<Byte>(run_block);
  bio.PassBlock = static_cast<Byte>(pass_block);
  bio.RunDefense = static_cast<Byte>(run_defense);
  bio.PassDefense = static_cast<Byte>(pass_defense);
  bio.PassRush = static_cast<Byte>(pass_rush);
  bio.KickoffAverage = static_cast<Byte>(kickoff);
  bio.KickoffCoverageYards = static_cast<Integer>(kick_return_adjust);
  bio.InjuryGames = static_cast<Byte>(injury);
  auto& stats = slots.PlayerStats(place, slot, set);
  // Each value was checked against the range of the same table entry above, so the narrowing
  // inside set cannot wrap.
  for (std::size_t i = 0; i < kStatBoxes.size(); ++i) kStatBoxes[i].set(stats, stat_values[i]);
  return {};
}

// Scales one group of statistics by a tenth up or down and adjusts the fumbles to the new
// workload. It works on the boxes alone; the records change when the player is saved.
void ProjectStatistics(PlayerEditorBoxes& boxes, int group, bool up) {
  struct Group {
    // The figure the group hangs on, rounded to the nearest number; the others are rounded by
    // chance. It is null for the defensive group, which has no such base.
    const char* count;
    std::vector<const char*> others;
  };
  // The group number is the index here: 0 rushing, 1 receiving, 2 passing, 3 kick returns, 4 punt
  // returns, 5 defense.
  static const std::array<Group, 6> kGroups = {{
      {"RNATText", {"RNYDText", "RNTDText"}},
      {"CANOText", {"CAYDTEXT", "CATDText", "CADROPTEXT", "CARACTEXT"}},
      {"PAATTEXT", {"PACMText", "PATDText", "PAINTEXT", "PAYDText", "PASKTEXT"}},
      {"KRNOTEXT", {"KRYDTEXT", "KRTDTEXT"}},
      {"PRNOTEXT", {"PRYDTEXT", "PRTDTEXT", "PRFCTEXT"}},
      {nullptr,
       {"TKText", "SKText", "SKYDSTEXT", "INNOText", "INYDTEXT", "INTDTEXT", "DEFLECTTEXT", "HURRYTEXT",
        "STUFTEXT", "STUFYDSTEXT"}},
  }};
  if (group < 0 || group >= static_cast<int>(kGroups.size())) return;
  // The two steps do not cancel out: 100 goes up to 110 and comes back down to 99.
  const double f = up ? 1.1 : 0.9;
  // Adds up the occasions on which the player could fumble. The 1 keeps the division below from
  // meeting a zero. It reads the boxes afresh on each call, which is why it can be used both
  // before and after the scaling.
  auto touches = [&] {
    return BoxNumber(boxes, "RNATText") + BoxNumber(boxes, "PASKTEXT") + BoxNumber(boxes, "CANOText") +
           BoxNumber(boxes, "PRNOTEXT") + BoxNumber(boxes, "KRNOTEXT") + 1;
  };
  // Has to be taken before any box changes, as it is the fumble rate under the old workload.
  const double rate = static_cast<double>(BoxNumber(boxes, "FMNOTEXT")) / static_cast<double>(touches());
  const auto& g = kGroups[static_cast<std::size_t>(group)];
  // Adding 0.5 and cutting off the fraction rounds to the nearest number: 23 up is 25.3, then
  // 25.8, and becomes 25.
  if (g.count != nullptr)
    boxes[g.count] = StatText(Int(f * static_cast<double>(BoxNumber(boxes, g.count)) + 0.5));
  // With a draw between 0 and 1 in place of the 0.5, the fraction becomes the chance of rounding
  // up: 4 touchdowns up are 4.4, which turn into 5 about four times in ten. Fixed rounding would
  // leave such small numbers at 4 however often they were projected.
  for (const char* box : g.others)
    boxes[box] = StatText(Int(f * static_cast<double>(BoxNumber(boxes, box)) + UniformDraw()));
  // Applies the old rate to the new workload. 5 fumbles with touches() at 250 are a rate of 0.02;
  // if it rises to 270, the result is 5.4, and so 5 or 6. The defensive boxes do not enter the
  // touches, so for that group the workload stays the same.
  boxes["FMNOTEXT"] = StatText(Int(rate * static_cast<double>(touches()) + UniformDraw()));
}

}  // namespace zentor
