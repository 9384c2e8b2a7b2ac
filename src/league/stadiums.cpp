/*
 * Orders, labels, extends and checks the stadium table, numbered from 1 to ParkCount. Sorting
 * moves only a vector of stadium numbers, so each stadium keeps its number; ParkListLine turns one
 * such number into text. After AddNewStadium the order must be built again to include the new
 * entry.
 */
#include "league/stadiums.h"

#include <string>
#include <vector>

#include "league/exchange_sort.h"
#include "model/arith.h"
#include "model/league_state.h"
#include "model/league_table_files.h"

namespace zentor {

std::vector<std::string> SurfaceNames() {
  return {"Dome", "Grass", "Artificial Turf"};
}

ParkRecord NewStadium() {
  ParkRecord park = DefaultPark();
  park.ParkName = "Noname";
  return park;
}

std::vector<long> ParkListOrder() {
  const LeagueTables& t = State().tables;
  std::vector<long> order;
  for (long n = 1; n <= t.ParkCount; ++n) order.push_back(n);
  ExchangeSort(order,
               [&t](long a, long b) { return t.Parks[a].ParkName.padded() > t.Parks[b].ParkName.padded(); });
  // Stadium 1 is also in the sorted part, so three stadiums give four entries.
  order.insert(order.begin(), 1);
  return order;
}

std::string ParkListLine(long park) {
  const ParkRecord& p = State().tables.Parks[park];
  return p.ParkName.str() + " " + p.ParkCity.str();
}

long AddNewStadium() {
  LeagueTables& t = State().tables;
  if (t.ParkCount >= kMostParks) return 0;
  t.Parks[++t.ParkCount] = NewStadium();
  return t.ParkCount;
}

std::string CheckParkText(const std::string& what, const std::string& text) {
  // Blanks at the ends do not count toward the limit.
  if (Trim(text).size() <= kParkTextLength) return "";
  return "The stadium's " + what + " can be at most " + std::to_string(kParkTextLength) + " characters long.";
}

}  // namespace zentor
