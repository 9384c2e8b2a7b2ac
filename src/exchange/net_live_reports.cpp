/*
 * Packs live scores and address updates into fixed-width text and takes them apart again, so that
 * both ends find a field by its position alone. The score line is built from the shared league
 * state, the address update from its arguments. The readers check the total length first and then
 * take the fields in the order they were written, so a width changed in a builder must change in
 * its reader and in the length constant too.
 */
#include "exchange/net_live_reports.h"

#include <chrono>
#include <random>

#include "exchange/net_framing.h"
#include "model/arith.h"
#include "model/league_state.h"

namespace zentor::net {
namespace {

std::string Field(std::string_view text, std::size_t width) {
  return PadRight(text.substr(0, std::min(width, text.size())), width);
}

std::string TeamField(long side) {
  const LeagueState& s = State();
  return Field(Trim(s.slots.TeamRec[side].City.str()) + " " + NumText(s.game.Score[side]), 20);
}

// The live-score keys' own generator: the game's draws stay as they are.
std::mt19937& KeyGenerator() {
  static std::mt19937 gen(static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()));
  return gen;
}

// Draws 1 to 32000 and pads with zeros on the left to five digits, so 417 becomes 00417. The
// largest draw has five digits, so the pad count cannot fall below zero. Two parts fill the
// 10-character key.
std::string KeyPart() {
  std::uniform_int_distribution<int> draw(1, 32000);
  std::string digits = std::to_string(draw(KeyGenerator()));
  return std::string(5 - digits.size(), '0') + digits;
}

std::string Upper7(std::string_view city) {
  std::string c = ToUpper(Trim(city));
  return c.substr(0, std::min<std::size_t>(7, c.size()));
}

}  // namespace

// The widths 2, 8, 20, 20, 80, 20 and 10 add up to the 160 characters that ReadLiveScoreLine
// insists on.
std::string BuildLiveScoreLine(std::string_view clock, std::string_view note) {
  const LeagueState& s = State();
  std::string line = Field(NumText(s.game.Quarter), 2);
  line += Field(std::string(clock).append(kClockSuffix), 8);
  line += TeamField(1) + TeamField(2);
  line += Field(note, 80);
  const std::string league = s.game.GameKind == "E"
                                 ? std::string(kExhibitionText)
                                 : Trim(s.tables.AddressBook[1].AddressBookLeagueName.str());
  line += Field(league, 20);
  line += KeyPart() + KeyPart();
  return line;
}

LiveScoreLine ReadLiveScoreLine(std::string_view line) {
  if (line.size() != kLiveLineLength) throw MalformedMessage("a live score line of the wrong length arrived");
  NetReader r(line, 0);
  LiveScoreLine l;
  l.quarter = r.TrimmedText(2);
  l.clock = r.TrimmedText(8);
  l.visitor = r.TrimmedText(20);
  l.home = r.TrimmedText(20);
  l.note = r.TrimmedText(80);
  l.league = r.TrimmedText(20);
  l.key = r.TrimmedText(10);
  return l;
}

bool AboutThisGame(const LiveScoreLine& line) {
  const LeagueState& s = State();
  return Upper7(line.visitor) == Upper7(s.slots.TeamRec[1].City.str()) &&
         Upper7(line.home) == Upper7(s.slots.TeamRec[2].City.str());
}

std::string BuildAddressUpdate(std::string_view screen_name, std::string_view address) {
  return Field(Trim(screen_name), 50) + Field(Trim(address), 50);
}

AddressUpdate ReadAddressUpdate(std::string_view update) {
  if (update.size() != kAddressUpdateLength)
    throw MalformedMessage("an address update of the wrong length arrived");
  NetReader r(update, 0);
  AddressUpdate u;
  u.name = r.TrimmedText(50);
  u.address = r.TrimmedText(50);
  // The field is 50 wide, but an address over 25 characters is refused. Trimming takes blanks only
  // from the ends, so a blank inside fails the character test below.
  if (u.name.empty() || u.address.empty() || u.address.size() > 25)
    throw MalformedMessage("an address update without a name or an address arrived");
  for (char c : u.address) {
    const bool ok = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '.' ||
                    c == '-' || c == ':';
    if (!ok) throw MalformedMessage("an address update held something that is not an address");
  }
  return u;
}

long MemberForAddressUpdate(const AddressBookRecord& book, std::string_view name) {
  const std::string wanted = Trim(name);
  long found = 0;
  // Running on past a match is what lets a later member of the same name win: with matches at 4
  // and 31 the result is 31.
  for (long k = 1; k <= 50; ++k)
    if (book.MemberInUse[k] && Trim(book.MemberNames[k].str()) == wanted) found = k;
  return found;
}

}  // namespace zentor::net
