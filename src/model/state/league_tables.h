// The league tables held in memory.
#pragma once

#include <string>

#include "model/table_records.h"
#include "model/types.h"

namespace zentor {

struct LeagueTables {
  Vb<std::string, 0, 192> TeamNames;  // "" marks an empty team number
  Vb<std::string, 1, 18> DivisionNames;
  Vb<ScheduleRecord, 1, 4000> ScheduleGames;
  Long ScheduleCount = 0;
  Vb<RecordBookEntry, 1, 300> LeagueRecords;  // 1..200 used
  Vb<ParkRecord, 1, 3000> Parks;
  Long ParkCount = 0;
  ParkRecord GamePark;
  Long GameParkNumber = 0;
  PlayoffRecord PlayoffData;
  std::string PlayoffGame;  // "Y" marks a playoff game
  Vb<AddressBookRecord, 0, 1> AddressBook;  // element 1 used
  DraftStateRecord DraftRec;
  Vb<DraftPickRecord, 1, 75> DraftPicks;
  // (phrase group 1..200, variant 1..20)
  VbArray<FixedText<30>, Dim<1, 200>, Dim<1, 20>> PlayByPlayText;
  Vb<FixedText<30>, 0, 200> PbpDescriptions;
  Vb<std::string, 1, 100> StatNames;
};

}  // namespace zentor
