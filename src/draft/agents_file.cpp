/*
 * Rewrites the free-agent file from three records per agent to seven. It reads the old file whole,
 * unpacks each agent into the pool and into a zero-filled image of the new layout, and replaces
 * the file in one write. It does not test which form the file has, so it must be run only on a
 * file still in the old form.
 */
#include "draft/agents_file.h"

#include <algorithm>
#include <vector>

#include "draft/agent_pool.h"
#include "model/arith.h"
#include "model/file_problems.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/record_file.h"
#include "model/team_records.h"

namespace zentor {

void ConvertAgentsFile() {
  auto& st = State();
  auto& large = st.large;
  EraseAgents();

  const auto path = LeagueFile(kAgentsFile);
  // Far more agents than a league keeps; a longer file is left as it is, unconverted.
  constexpr std::size_t kMostOldAgents = 20000;
  bool refused = false;
  const std::vector<std::uint8_t> old =
      ReadWholeFile(path, kMostOldAgents * 3 * kPlayerRecordLength, &refused);
  if (refused) {
    st.play.AgentsLoaded = "N";
    return;
  }
  // A partly written last agent still counts.
  const long count = Int(static_cast<double>(old.size()) / 300 + 0.9);
  auto record = [&](long n) {
    const std::size_t start = static_cast<std::size_t>(n - 1) * kPlayerRecordLength;
    if (start >= old.size()) return std::span<const std::uint8_t>();
    return std::span<const std::uint8_t>(old).subspan(start,
                                                      std::min(kPlayerRecordLength, old.size() - start));
  };

  // Every agent is converted, also those beyond what the pool in memory holds.
  std::vector<std::uint8_t> image(static_cast<std::size_t>(count) * 7 * kPlayerRecordLength, 0);
  for (long n = 1; n <= count; ++n) {
    // Old agent n has records 3n - 2 to 3n, so agent 2 has 4, 5 and 6.
    const auto bio = Unpacked<PlayerBioRecord>(record(3 * n - 2));
    const auto real = Unpacked<PlayerStatsRecord>(record(3 * n - 1));
    const auto season = Unpacked<PlayerStatsRecord>(record(3 * n));
    if (n <= large.AgentBios.Hi()) {
      large.AgentBios[n] = bio;
      large.AgentStats(n, 1) = real;
      large.AgentStats(n, 2) = season;
    }
    std::size_t at = static_cast<std::size_t>(n - 1) * 7 * kPlayerRecordLength;
    // Only the first three records of each block are filled; the other four keep the zeros the
    // image began with.
    for (const auto& bytes : {Pack(bio), Pack(real), Pack(season)}) {
      std::copy(bytes.begin(), bytes.end(), image.begin() + static_cast<long>(at));
      at += kPlayerRecordLength;
    }
  }
  large.AgentCount = std::min<long>(count, large.AgentBios.Hi());
  if (!WriteFileAtomically(path, image)) {
    ReportFileProblem("The free-agent file " + std::string(kAgentsFile) +
                      " could not be converted; the file on disk was left as it was.");
  }
  // Set even after a good write, because this pool lacks the corrections and values that
  // LoadAgents adds.
  st.play.AgentsLoaded = "N";
}

}  // namespace zentor
