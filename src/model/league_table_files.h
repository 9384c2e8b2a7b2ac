// The league tables on file: schedule, stadiums, record book, playoffs, address book, draft
// state and picks, and the play-by-play phrases. League-folder files are found through
// `LeagueFolder`, the stadiums and phrases in the program folder.
#pragma once

#include <string_view>

#include "model/table_records.h"

namespace zentor {

inline constexpr std::string_view kDefaultParkName = "Memorial Stadium";
inline constexpr std::string_view kDefaultParkCity = "Anycity";

// The stadium that starts a stadium file holding none.
ParkRecord DefaultPark();

void LoadSchedule();
void SaveSchedule();
void LoadParks();
void SaveParks();
void LoadRecords();
void SaveRecords();
void LoadPlayoffs();
void SavePlayoffs();
void LoadAddressBook();
void SaveAddressBook();
void LoadDraftFiles();
void SaveDraftFiles();
void LoadPlayByPlayText();
void SavePlayByPlayText();

}  // namespace zentor
