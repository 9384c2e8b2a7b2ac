// Live game reports between league members: the 160-character score line a copy sends while
// its game is played, and the 100-character address update a member sends when his address
// changes.
#pragma once

#include <string>
#include <string_view>

#include "model/table_records.h"

namespace zentor::net {

inline constexpr std::size_t kLiveLineLength = 160;
inline constexpr std::size_t kAddressUpdateLength = 100;
inline constexpr int kLiveScorePort = 1453;
inline constexpr int kAddressUpdatePort = 1454;
// What a receiver sends when it takes a connection; the sender waits for it before sending.
inline constexpr std::string_view LiveGreetingText = "ZENTOR LIVE";
inline constexpr std::string_view kExhibitionText = "Exhibition";
// After the clock in its 8 characters: a blank, so that the receiver's trimmed clock is the
// clock alone and lines up in its column.
inline constexpr std::string_view kClockSuffix = " ";

// The score line of the game in progress with `note` (LiveUpdateLine), the clock shown as
// `clock` (the game screen's clock text). Its key comes from a generator of its own, so
// sending live scores never changes the game's draws.
std::string BuildLiveScoreLine(std::string_view clock, std::string_view note);

struct LiveScoreLine {
  std::string quarter, clock, visitor, home, note, league, key;
};
LiveScoreLine ReadLiveScoreLine(std::string_view line);
// True when the line is about the game in progress here (the first 7 letters of both cities
// match, ignoring case).
bool AboutThisGame(const LiveScoreLine& line);

std::string BuildAddressUpdate(std::string_view screen_name, std::string_view address);
struct AddressUpdate {
  std::string name, address;
};
// The name and address of an update; MalformedMessage when the address is not a plausible host
// name or address.
AddressUpdate ReadAddressUpdate(std::string_view update);
// The member an update is for: the last member in use whose name is exactly the sender's
// (blanks aside); 0 when none.
long MemberForAddressUpdate(const AddressBookRecord& book, std::string_view name);

}  // namespace zentor::net
