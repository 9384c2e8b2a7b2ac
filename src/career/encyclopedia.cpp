#include "career/encyclopedia.h"

#include <fcntl.h>
#include <unistd.h>

#include "model/arith.h"
#include "model/codec.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/record_file.h"
#include "model/settings_files.h"
#include "model/team_files.h"

namespace zentor {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kBlock = 7 * kPlayerRecordLength;

// Appends the roster of slot 1 to `image` as encyclopedia entries.
void AddTeamEntries(std::vector<std::uint8_t>& image) {
  auto& slots = State().slots;
  auto put = [&](const auto& record) {
    const std::size_t at = image.size();
    image.resize(at + kPlayerRecordLength, 0);
    PackInto(std::span<std::uint8_t>(image).subspan(at), record);
  };
  for (long p = 1; p <= slots.RosterSize[1]; ++p) {
    put(slots.PlayerBio(p, 1));
    put(slots.PlayerStats(p, 1, 1));
    put(slots.PlayerStats(p, 1, 2));
    put(slots.PlayerAnalysisA(p, 1, 2));
    put(slots.PlayerAnalysisB(p, 1, 2));
    PlayerPhotoRecord photo = slots.PlayerPhotoRec(p, 1);
    photo.TeamAbbreviation = slots.TeamRec[1].Abbreviation.str();
    put(photo);
    put(slots.PlayerDepthRec(p, 1));
  }
}

// Every team of the league folder's team list, as entries.
std::vector<std::uint8_t> LeagueEntries() {
  auto& st = State();
  std::vector<std::uint8_t> image;
  st.sel.TeamSlot = 1;
  for (long team = 1; team <= 192; ++team) {
    if (Trim(st.tables.TeamNames[team]).empty()) continue;
    st.sel.TeamNumber = team;
    LoadTeam();
    AddTeamEntries(image);
  }
  return image;
}

// One write after the last whole or partial block, so a season lands in one piece.
bool AppendEntries(std::span<const std::uint8_t> image) {
  if (image.empty()) return true;
  const fs::path path = EncyclopediaPath();
  const std::uint64_t size = FileSize(path);
  const std::uint64_t start = static_cast<std::uint64_t>(Int(static_cast<double>(size) / 100 + 0.9)) * 100;
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT, 0644);
  if (fd < 0) return false;
  std::size_t done = 0;
  while (done < image.size()) {
    const ssize_t n =
        ::pwrite(fd, image.data() + done, image.size() - done, static_cast<off_t>(start + done));
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  ::close(fd);
  return done == image.size();
}

}  // namespace

fs::path EncyclopediaPath() {
  return ProgramFile(kEncyclopediaFile);
}

long EncyclopediaEntries(std::uint64_t bytes) {
  return Int(static_cast<double>(bytes) / static_cast<double>(kBlock) + 0.9);
}

void CareerEnc() {
  AppendEntries(LeagueEntries());
}

void AddSeasonToEncyclopedia(const fs::path& folder) {
  auto& st = State();
  const std::string league = st.sel.LeagueFolder;
  st.sel.LeagueFolder = folder.string();
  LoadTeamList();
  const auto image = LeagueEntries();
  st.sel.LeagueFolder = league;
  LoadTeamList();
  AppendEntries(image);
}

void EraseEncyclopedia() {
  std::error_code ec;
  fs::remove(EncyclopediaPath(), ec);
}

std::vector<EncyclopediaEntry> ReadEncyclopedia() {
  const auto bytes = ReadWholeFile(EncyclopediaPath());
  const long count = EncyclopediaEntries(bytes.size());
  std::vector<EncyclopediaEntry> entries(static_cast<std::size_t>(count));
  auto record = [&](std::size_t at) {
    std::vector<std::uint8_t> r(kPlayerRecordLength, 0);
    for (std::size_t i = 0; i < kPlayerRecordLength && at + i < bytes.size(); ++i) r[i] = bytes[at + i];
    return r;
  };
  for (long i = 0; i < count; ++i) {
    const std::size_t at = static_cast<std::size_t>(i) * kBlock;
    EncyclopediaEntry& e = entries[static_cast<std::size_t>(i)];
    e.bio = Unpacked<PlayerBioRecord>(record(at));
    e.sets[0] = Unpacked<PlayerStatsRecord>(record(at + kPlayerRecordLength));
    e.sets[1] = Unpacked<PlayerStatsRecord>(record(at + 2 * kPlayerRecordLength));
    e.photo = Unpacked<PlayerPhotoRecord>(record(at + 5 * kPlayerRecordLength));
  }
  return entries;
}

}  // namespace zentor
