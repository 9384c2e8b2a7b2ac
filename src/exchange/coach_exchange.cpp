/*
 * Carries a team's coaching out to a file and back, in both directions through slot 1 of the
 * shared league state. Export loads each team, gathers its bytes into a block and writes the coach
 * record and the block as one file. Import takes two steps: ReadCoachFile checks and splits the
 * file without touching the slot, then ImportCoach loads the team, applies the contents and saves.
 * Both sides use the same offsets, so moving one changes the file format.
 */
#include "exchange/coach_exchange.h"

#include <system_error>
#include <utility>

#include "model/arith.h"
#include "model/codec.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/record_file.h"
#include "model/team_files.h"

namespace zentor {
namespace fs = std::filesystem;

namespace {

// Places of the team block.
constexpr std::size_t kRushUsageAt = 0;
// Each per-player area is 76 bytes, so that roster place p sits at base + p and byte 0 goes
// unused. Player 5's receiving usage is at 76 + 5 = 81.
constexpr std::size_t kReceiveUsageAt = 76;
constexpr std::size_t kPassUsageAt = 152;
constexpr std::size_t kStatusAt = 228;
// Seven platoon areas of 76 bytes follow one another: 304 + 7 * 76 = 836, where the defense
// begins. Player 5 in platoon 3 is at 304 + 5 + 76 * 2 = 461.
constexpr std::size_t kOffPlacesAt = 304;
constexpr std::size_t kDefPlacesAt = 836;
constexpr std::size_t kKickReturnersAt = 1368;  // 1..3 at 1369..1371
constexpr std::size_t kPuntReturnerAt = 1372;
constexpr std::size_t kPunterAt = 1373;
constexpr std::size_t kKickerAt = 1374;
constexpr std::size_t kKickoffAt = 1375;
constexpr std::size_t kSpecialPlayersAt = 1376;  // 1..2 at 1377..1378
constexpr std::size_t kSpecialUnit1At = 1379;
constexpr std::size_t kSpecialUnit2At = 1380;
// Depth-chart bytes 0, 1, 3 and 4 (byte 2 stays with the team).
constexpr std::size_t kDepthAt[4] = {1381, 1457, 1533, 1609};
// Paired by index with kDepthAt, so the third area, at 1533, carries DepthRanks entry 4. The last
// area ends at 1609 + 76 = 1685, the block length.
constexpr long kDepthRank[4] = {1, 2, 4, 5};
constexpr long kPlatoons = 7;

// ReadCoachFile looks here in the raw record before it unpacks anything; export fills the place
// through Reserved1352.
constexpr std::size_t kTeamByteAt = 1352;

// Holds the one installed check, which is empty until SetCoachPasswordCheck runs. A static inside
// the function is built on first use, so the check can be installed at any point of startup.
std::function<bool()>& PasswordCheck() {
  static std::function<bool()> check;
  return check;
}

// Values outside 0..75 become 0, meaning nobody, instead of wrapping in the cast: 300 would
// otherwise be stored as 44.
Byte RoleByte(Long player) {
  return player >= 0 && player <= 75 ? static_cast<Byte>(player) : 0;
}

}  // namespace

std::string CoachFileName(const std::string& city) {
  return Trim(city) + " Coach.COA";
}

// Stops at the first file that cannot be written. Files written before it stay on disk and are
// listed in the result, with ok still false. Slot 1 is left holding the last team loaded.
CoachExchangeResult ExportCoaches(const std::vector<long>& teams, const fs::path& folder) {
  CoachExchangeResult result;
  auto& st = State();
  RecordFile coaches(LeagueFile(kCoachFile), kCoachRecordLength, false);
  for (long team : teams) {
    if (team < 1 || team > 192) continue;
    CoachRecord coach = coaches.ok() ? coaches.Read<CoachRecord>(team) : CoachRecord{};
    coach.Reserved1352 = static_cast<Byte>(team);
    // The password stays at home: its bytes go out zeroed.
    std::fill(std::begin(coach.CoachPassword.bytes), std::end(coach.CoachPassword.bytes), '\0');
    coach.PasswordSet = 0;

    // LoadTeam takes no arguments and works from this selection, so both values must be set first.
    // The slots are read only after the lineups are rebuilt.
    st.sel.TeamNumber = team;
    st.sel.TeamSlot = 1;
    LoadTeam();
    RebuildTeamLineups();
    const auto& slots = st.slots;
    std::vector<std::uint8_t> block(kCoachBlockLength, 0);
    // The cap at 75 keeps p inside its 76-byte area; place 76 would fall on byte 0 of the next
    // one. Places beyond the roster stay 0.
    for (long p = 1; p <= slots.RosterSize[1] && p <= 75; ++p) {
      const PlayerBioRecord& bio = slots.PlayerBio(p, 1);
      block[kRushUsageAt + p] = bio.RushingUsage;
      block[kReceiveUsageAt + p] = bio.ReceivingUsage;
      block[kPassUsageAt + p] = bio.PassingUsage;
      block[kStatusAt + p] = bio.InactiveMark;
      for (long k = 1; k <= kPlatoons; ++k) {
        block[kOffPlacesAt + p + 76 * (k - 1)] = bio.OffensePlatoonPositions[k];
        block[kDefPlacesAt + p + 76 * (k - 1)] = bio.DefensePlatoonPositions[k];
      }
      for (int d = 0; d < 4; ++d)
        block[kDepthAt[d] + p] = slots.PlayerDepthRec(p, 1).DepthRanks[kDepthRank[d]];
    }
    for (long k = 1; k <= 3; ++k) block[kKickReturnersAt + k] = RoleByte(slots.ReturnerSlots(1, k));
    block[kPuntReturnerAt] = RoleByte(slots.SpecialSlot3[1]);
    block[kPunterAt] = RoleByte(slots.SpecialSlot2[1]);
    block[kKickerAt] = RoleByte(slots.SpecialSlot1[1]);
    block[kKickoffAt] = RoleByte(slots.SpecialSlot4[1]);
    for (long k = 1; k <= 2; ++k) block[kSpecialPlayersAt + k] = RoleByte(slots.SpecialPlayers(1, k));
    block[kSpecialUnit1At] = RoleByte(slots.SpecialSlot5[1]);
    block[kSpecialUnit2At] = RoleByte(slots.SpecialSlot6[1]);

    // A city name from league data can name no file outside the folder.
    const fs::path file = ConfinedPath(folder, CoachFileName(slots.TeamRec[1].City.str()));
    std::vector<std::uint8_t> bytes = Pack(coach);
    // Padding to the full record length puts the block at byte 2,500, where the reader finds it as
    // record 2.
    bytes.resize(kCoachRecordLength, 0);
    bytes.insert(bytes.end(), block.begin(), block.end());
    if (file.empty() || !WriteFileAtomically(file, bytes)) {
      result.error = "The coach file of " + Trim(slots.TeamRec[1].City.str()) +
                     " could not be written into " + folder.string() + ".";
      return result;
    }
    result.files.push_back(file);
  }
  result.ok = true;
  return result;
}

// The team number is set last, so a nonzero team means that coach and block are both filled.
CoachFileContents ReadCoachFile(const fs::path& file) {
  CoachFileContents contents;
  const std::string name = file.filename().string();
  std::error_code ec;
  const auto size = fs::file_size(file, ec);
  if (ec || size != kCoachFileLength) {
    contents.error = name + " is not a coach file.";
    return contents;
  }
  RecordFile in(file, kCoachRecordLength, false);
  const std::vector<std::uint8_t> record = in.ReadBytes(1);
  const long team = record[kTeamByteAt];
  // The range test comes first because it guards the index into TeamNames.
  if (team < 1 || team > 192 || Trim(State().tables.TeamNames[team]).empty()) {
    contents.error = name + " is for a team this league does not have.";
    return contents;
  }
  Unpack(record, contents.coach);
  const std::vector<std::uint8_t> second = in.ReadBytes(2);
  // The file ends 1,685 bytes into record 2, so only that much of the record is block data.
  contents.block.assign(second.begin(), second.begin() + kCoachBlockLength);
  contents.team = team;
  return contents;
}

bool ImportCoach(const CoachFileContents& contents) {
  if (contents.team < 1 || contents.block.size() != kCoachBlockLength) return false;
  auto& st = State();
  st.sel.TeamSlot = 1;
  st.sel.TeamNumber = contents.team;
  LoadTeam();
  // This check reads the coach in slot 1, so it has to follow LoadTeam, and it comes before the
  // first assignment so that a refusal alters no coaching.
  if (!CoachImportAllowed()) return false;
  auto& slots = st.slots;
  const std::vector<std::uint8_t>& block = contents.block;
  CoachRecord& coach = slots.CoachRec[1];
  // The whole record is overwritten below, and the file carries a zeroed password, so the team's
  // own is kept aside and put back.
  const auto password = coach.CoachPassword;
  const Byte password_set = coach.PasswordSet;
  coach = contents.coach;
  coach.CoachPassword = password;
  coach.PasswordSet = password_set;

  auto role = [&](std::size_t at) { return static_cast<Long>(block[at]); };
  for (long p = 1; p <= slots.RosterSize[1] && p <= 75; ++p) {
    PlayerBioRecord& bio = slots.PlayerBio(p, 1);
    for (int d = 0; d < 4; ++d) slots.PlayerDepthRec(p, 1).DepthRanks[kDepthRank[d]] = block[kDepthAt[d] + p];
    bio.RushingUsage = block[kRushUsageAt + p];
    bio.ReceivingUsage = block[kReceiveUsageAt + p];
    bio.PassingUsage = block[kPassUsageAt + p];
    bio.InactiveMark = block[kStatusAt + p];
    for (long k = 1; k <= kPlatoons; ++k) {
      bio.OffensePlatoonPositions[k] = block[kOffPlacesAt + p + 76 * (k - 1)];
      bio.DefensePlatoonPositions[k] = block[kDefPlacesAt + p + 76 * (k - 1)];
      // The slot keeps the platoon places a second time as flags; both copies are set so that they
      // agree.
      slots.OffensePlatoonFlags(p, 1, k) = bio.OffensePlatoonPositions[k];
      slots.DefensePlatoonFlags(p, 1, k) = bio.DefensePlatoonPositions[k];
    }
    // The marks are worked out anew for each player, so a former holder loses his. A role byte of
    // 0 matches nobody because p starts at 1.
    bio.KickoffKickerMark = p == role(kKickoffAt) ? 1 : 0;
    bio.KickerMark = p == role(kKickerAt) ? 1 : 0;
    bio.PunterMark = p == role(kPunterAt) ? 1 : 0;
    bio.PuntReturnerMark = p == role(kPuntReturnerAt) ? 1 : 0;
    bio.KickReturnerMark = 0;
    for (long k = 1; k <= 3; ++k) {
      // A player named in several places keeps the last one: with returners 12, 30 and 12, player
      // 12 gets mark 3.
      if (p == role(kKickReturnersAt + k)) bio.KickReturnerMark = static_cast<Byte>(k);
    }
    bio.CoverageMark = 0;
    for (long k = 1; k <= 2; ++k) {
      if (p == role(kSpecialPlayersAt + k)) bio.CoverageMark = static_cast<Byte>(k);
    }
    bio.SnapperMark = p == role(kSpecialUnit1At) ? 1 : 0;
    bio.HolderMark = p == role(kSpecialUnit2At) ? 1 : 0;
  }
  slots.SpecialSlot4[1] = role(kKickoffAt);
  slots.SpecialSlot1[1] = role(kKickerAt);
  slots.SpecialSlot2[1] = role(kPunterAt);
  slots.SpecialSlot3[1] = role(kPuntReturnerAt);
  for (long k = 1; k <= 3; ++k) slots.ReturnerSlots(1, k) = role(kKickReturnersAt + k);
  slots.SpecialSlot5[1] = role(kSpecialUnit1At);
  slots.SpecialSlot6[1] = role(kSpecialUnit2At);
  for (long k = 1; k <= 2; ++k) slots.SpecialPlayers(1, k) = role(kSpecialPlayersAt + k);
  RebuildTeamLineups();
  SaveTeam();
  return true;
}

void SetCoachPasswordCheck(std::function<bool()> check) {
  PasswordCheck() = std::move(check);
}

bool CoachImportAllowed() {
  if (State().slots.CoachRec[1].PasswordSet != 1) return true;
  // The first test asks whether a check is installed, since calling an empty std::function throws;
  // the second call runs it.
  return PasswordCheck() && PasswordCheck()();
}

}  // namespace zentor
