// The large working tables: free-agent pool, player database and league-leader tables. They
// are plain records, so an unused table costs address space, not memory.
#pragma once

#include <string>

#include "model/team_records.h"
#include "model/types.h"

namespace zentor {

struct LargeTables {
  Vb<PlayerBioRecord, 0, 12000> AgentBios;
  VbArray<PlayerStatsRecord, Dim<0, 12000>, Dim<1, 2>> AgentStats;
  Vb<PlayerAnalysisARecord, 0, 12000> AgentAnalysisA;
  Vb<PlayerAnalysisBRecord, 0, 12000> AgentAnalysisB;
  Vb<PlayerPhotoRecord, 0, 12000> AgentPhotos;
  Vb<PlayerDepthRecord, 0, 12000> AgentDepth;
  Long AgentCount = 0;

  Vb<PlayerBioRecord, 0, 8000> DatabaseBios;
  // (entry, set): 1 the real-life season, 2 the computer season
  VbArray<PlayerStatsRecord, Dim<0, 8000>, Dim<1, 2>> DatabaseStats;
  Vb<PlayerPhotoRecord, 0, 8000> DatabasePhotos;
  Long DatabaseCount = 0;

  Vb<PlayerBioRecord, 0, 8500> LeaderBios;
  Vb<PlayerStatsRecord, 0, 8500> LeaderStats;
  Vb<FixedText<30>, 0, 8500> LeaderNames;
  Vb<FixedText<3>, 0, 8500> EntryTeamAbbrevs;
};

}  // namespace zentor
