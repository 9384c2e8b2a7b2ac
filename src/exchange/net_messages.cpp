/*
 * Turns the game's state into fixed-length messages and applies received ones to it. A builder
 * writes its fields one after another and fills up to the length of its tag; nothing in the
 * message names a field, so its reader must take the same widths in the same order, and the two
 * have to change together. Each Apply function reads and checks the whole message into locals
 * before it writes the shared league state, so a refused message leaves the game as it was. Play
 * calls carry their phase word as the tag, so their readers start at character 0 instead of after
 * the tag.
 */
#include "exchange/net_messages.h"

#include <span>

#include "coach/play_call.h"
#include "model/arith.h"
#include "model/codec.h"
#include "model/league_state.h"

namespace zentor::net {
namespace {

constexpr long kMaxPlayer = 75;

LeagueState& S() {
  return State();
}

constexpr std::array<std::string_view, 13> kPhases = {
    "OFFENSE",   "EXTRAPOINTOFFENSE", OffenseCalledPhase, TryOffenseCalledPhase,
    "DEFENSE",   "EXTRAPOINTDEFENSE", "FIELDGOAL",        "FIELDGOALRETURN",
    "PUNT",      "PUNTRETURN",        "EXTRAPOINT",       "KICKOFF",
    "KICKRETURN"};

long Side(NetReader& r, const char* field) {
  return Checked(r.Byte(), 1, 2, field);
}
long Platoon(NetReader& r, const char* field) {
  return Checked(r.Byte(), 1, 7, field);
}
// Zero passes, because an empty place is sent as 0. ApplyLineup and ApplySpecialResult test for it
// before they mark a player or store his statistics.
long Player(NetReader& r, const char* field) {
  return Checked(r.Byte(), 0, kMaxPlayer, field);
}
// The sides of a situation: one on offense, the other on defense.
void CheckSides(long offense, long defense) {
  if (offense == defense) throw MalformedMessage("a message named one side on both offense and defense");
}

// The offense and defense of a situation. Between two halves the host may send one side as 0:
// the other side is then taken from it; with both 0 the receiver keeps its own.
void ReadSides(NetReader& r, long& offense, long& defense) {
  // Both bytes are taken before anything is decided, so the reader stands at the next field
  // whichever case applies.
  long off = Checked(r.Byte(), 0, 2, "the offense"), def = Checked(r.Byte(), 0, 2, "the defense");
  if (off == 0 && def == 0) {
    const GameState& g = State().game;
    off = g.OffenseTeam, def = g.DefenseTeam;
  } else if (off == 0) {
    // A defense of 1 gives an offense of 2, and a defense of 2 gives an offense of 1.
    off = def == 1 ? 2 : 1;
  } else if (def == 0) {
    def = off == 1 ? 2 : 1;
  }
  // Sides taken from the receiver's own game pass the same test, so they are refused too if they
  // are equal. The caller's variables are set only afterwards.
  CheckSides(off, def);
  offense = off, defense = def;
}

// The string gets its full width before packing, because PackInto writes into a span of bytes that
// already exist, and the message needs the same width for each record.
template <class R>
std::string PackedText(const R& rec, std::size_t width) {
  std::string out(width, '\0');
  PackInto(std::span<std::uint8_t>(reinterpret_cast<std::uint8_t*>(out.data()), out.size()), rec);
  return out;
}

template <class R>
void UnpackText(std::string_view bytes, R& rec) {
  Unpack(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()),
         rec);
}

// Lineup tables travel as side 1..2 fastest, then place 1..11, then platoon 1..7.
template <class Table>
void WriteLineupTable(NetWriter& w, const Table& t) {
  // A table takes 7 x 11 x 2 = 154 bytes, and an entry stands at (platoon - 1) x 22 + (place - 1)
  // x 2 + (side - 1): side 2, place 3 of platoon 2 is byte 27. ReadLineupTable walks the same
  // loops and must keep their order.
  for (long p = 1; p <= 7; ++p)
    for (long q = 1; q <= 11; ++q)
      for (long side = 1; side <= 2; ++side) {
        const long v = t(side, q, p);
        w.Byte(v < 0 || v > 100 ? 0 : v);
      }
}

using LineupTable = std::array<std::array<std::array<long, 8>, 12>, 3>;

// Index 0 of each dimension stays zero, so entries are addressed with the same numbers from 1 as
// in the game's tables. Holding the table apart from the state lets ApplyPlayBox refuse a bad
// entry before it has changed a lineup.
LineupTable ReadLineupTable(NetReader& r) {
  LineupTable t{};
  for (long p = 1; p <= 7; ++p)
    for (long q = 1; q <= 11; ++q)
      for (long side = 1; side <= 2; ++side) t[side][q][p] = Player(r, "a lineup entry");
  return t;
}

template <class Table>
void StoreLineupTable(Table& t, const LineupTable& from) {
  for (long p = 1; p <= 7; ++p)
    for (long q = 1; q <= 11; ++q)
      for (long side = 1; side <= 2; ++side) t(side, q, p) = static_cast<Byte>(from[side][q][p]);
}

// Anything other than Y or N, an empty text included, becomes N.
std::string YesNo(std::string v) {
  return v == "Y" || v == "N" ? v : "N";
}

}  // namespace

// The match is exact, so the blank padding of a received phase has to be trimmed off first.
bool IsKnownPhase(std::string_view phase) {
  for (std::string_view p : kPhases)
    if (p == phase) return true;
  return false;
}

// These seven words also stand in kPhases. A new kicking phase has to go into both, or
// ApplyPlayBox would turn it into OFFENSE.
bool IsKickingPhase(std::string_view phase) {
  return phase == "FIELDGOAL" || phase == "FIELDGOALRETURN" || phase == "PUNT" || phase == "PUNTRETURN" ||
         phase == "EXTRAPOINT" || phase == "KICKOFF" || phase == "KICKRETURN";
}

// --- small messages ---

std::string BuildIdentity(std::string_view screen_name) {
  // The whole 25-character name after the tag fills the 45 characters the tag table gives.
  return NetWriter(IdentityTag).Text(Trim(screen_name), 25).Finish(kIdentityLength, ' ');
}

std::string ReadIdentity(std::string_view message) {
  NetReader r(message);
  return r.TrimmedText(25);
}

// The tag's 20 characters and 60 of text make up the 80; a longer line is cut at 60.
std::string BuildChat(std::string_view line) {
  return NetWriter(ChatTag).Text(line, 60).Finish(kChatLength, ' ');
}

std::string ReadChat(std::string_view message) {
  NetReader r(message);
  return r.TrimmedText(60);
}

std::string BuildClockChoice(std::string_view choice) {
  return NetWriter(ClockChoiceTag).Text(choice, 1).Finish(kClockChoiceLength, ' ');
}

std::string ReadClockChoice(std::string_view message) {
  NetReader r(message);
  const std::string c = r.Text(1);
  static constexpr std::string_view kChoices = "NT12345 89";
  // The list holds a blank of its own, which would let a blank choice through, so that is refused
  // before the search. The digits 6 and 7 are not in the list and are refused by it.
  if (c == " " || kChoices.find(c[0]) == std::string_view::npos)
    throw MalformedMessage("a clock choice that does not exist arrived");
  return c;
}

std::string BuildRefereeDecision(std::string_view decision) {
  return NetWriter(RefereeDecisionTag).Text(decision, 1).Finish(kRefereeDecisionLength, 'X');
}

std::string ReadRefereeDecision(std::string_view message) {
  NetReader r(message);
  // Any character but A counts as D, so this reader does not throw over an odd letter.
  return r.Text(1) == "A" ? "A" : "D";
}

std::string BuildCoinToss(long winner, long chooser, std::string_view caption) {
  return NetWriter(CoinTossTag)
      .Text(NumText(winner), 1)
      .Text(NumText(chooser), 1)
      .Text(caption, 50)
      .Finish(kCoinTossLength, ' ');
}

CoinTossMessage ReadCoinToss(std::string_view message) {
  NetReader r(message);
  CoinTossMessage m;
  const std::string w = r.Text(1), c = r.Text(1);
  // Both must be exactly 1 or 2 at this point, because the subtractions below turn the digit into
  // a side without a further check. The caption behind them is left unread.
  if ((w != "1" && w != "2") || (c != "1" && c != "2")) throw MalformedMessage("a coin toss named no side");
  m.winner = w[0] - '0';
  m.chooser = c[0] - '0';
  return m;
}

std::string BuildChallenge(std::string_view question, long duration, long side, std::string_view booth) {
  // The duration is right-aligned in its three characters: 45 travels as a blank and 45, and
  // ReadChallenge trims the blank before it looks at the digits. With the tag the fields fill the
  // message exactly, 20 + 200 + 3 + 1 + 1 = 225.
  return NetWriter(ChallengeTag)
      .Text(question, 200)
      .Text(PadLeft(NumText(std::clamp(duration, 0L, 999L)), 3), 3)
      .Text(NumText(std::clamp(side, 0L, 9L)), 1)
      .Text(booth, 1)
      .Finish(kChallengeLength, ' ');
}

ChallengeMessage ReadChallenge(std::string_view message) {
  NetReader r(message);
  ChallengeMessage m;
  m.question = r.TrimmedText(200);
  const std::string d = Trim(r.Text(3));
  long duration = 0;
  // Digits are gathered from the left: 45 gives 4, then 4 x 10 + 5. No more than three characters
  // were read, so the sum cannot overflow.
  for (char c : d) {
    if (c < '0' || c > '9') throw MalformedMessage("a challenge held no review duration");
    duration = duration * 10 + (c - '0');
  }
  m.duration = Checked(duration, 0, 99, "a review duration");
  const std::string s = r.Text(1);
  if (s != "1" && s != "2") throw MalformedMessage("a challenge named no side");
  m.side = s[0] - '0';
  // Anything but Y is taken as N, while a side other than 1 or 2 has already refused the message.
  m.booth = r.Text(1) == "Y" ? "Y" : "N";
  return m;
}

std::string BuildChallengeResult(std::string_view text) {
  return NetWriter(ChallengeResultTag).Text(text, 150).Finish(kChallengeResultLength, ' ');
}

std::string ReadChallengeResult(std::string_view message) {
  NetReader r(message);
  return r.TrimmedText(150);
}

// --- scoreboard ---

std::string BuildScoreboard() {
  const LeagueState& s = S();
  const GameState& g = s.game;
  NetWriter w(ScoreboardTag);
  // A ball spot below 0 goes out as 0, which lies in the receiver's range of 0 to 127. All fields
  // together end at character 42, and blanks fill the rest up to 87.
  w.Byte(g.Quarter).Byte(g.Down).Byte(g.YardsToGo).Byte(std::max<long>(g.BallSpot, 0)).Int16(g.GameClock);
  w.Byte(g.OffenseTeam).Byte(g.DefenseTeam).Byte(g.OffPlatoon).Byte(g.DefPlatoon);
  w.Byte(g.Score[1]).Byte(g.Score[2]).Byte(g.TimeoutsLeft[1]).Byte(g.TimeoutsLeft[2]);
  w.Text(s.play.KeepFormationFlag, 3)
      .Byte(s.play.DrivePlays)
      .Int16(s.play.DriveYards)
      .Int16(s.play.DriveSeconds);
  return w.Finish(kScoreboardLength, ' ');
}

void ApplyScoreboard(std::string_view message) {
  NetReader r(message);
  const long quarter = Checked(r.Byte(), 0, 20, "a quarter");
  const long down = Checked(r.Byte(), 0, 4, "a down");
  const long to_go = Checked(r.Byte(), 0, 100, "the yards to go");
  const long spot = Checked(r.Byte(), 0, 127, "a ball spot");
  const long clock = Checked(r.Int16(), 0, 3600, "a game clock");
  long off = 0, def = 0;
  // This takes the next two bytes, so it has to stay between the clock and the platoons. When both
  // are 0 it returns the receiver's current sides, and the store further down then changes
  // nothing.
  ReadSides(r, off, def);
  const long off_pl = Platoon(r, "a platoon"), def_pl = Platoon(r, "a platoon");
  // The scores need no range check, as they may use the whole range of a byte.
  const long score1 = r.Byte(), score2 = r.Byte();
  const long to1 = Checked(r.Byte(), 0, 9, "the time-outs"), to2 = Checked(r.Byte(), 0, 9, "the time-outs");
  const std::string locked = Trim(r.Text(3));
  const long plays = r.Byte();
  const long yards = r.Int16(), seconds = r.Int16();
  LeagueState& s = S();
  GameState& g = s.game;
  g.Quarter = quarter, g.Down = down, g.YardsToGo = to_go, g.BallSpot = spot, g.GameClock = clock;
  g.OffenseTeam = off, g.DefenseTeam = def, g.OffPlatoon = off_pl, g.DefPlatoon = def_pl;
  g.Score[1] = score1, g.Score[2] = score2, g.TimeoutsLeft[1] = to1, g.TimeoutsLeft[2] = to2;
  s.play.SubstitutionLocked = locked;
  s.play.DrivePlays = plays, s.play.DriveYards = yards, s.play.DriveSeconds = seconds;
}

// --- clock state ---

std::string BuildClockState() {
  const LeagueState& s = S();
  const GameState& g = s.game;
  NetWriter w(ClockStateTag);
  w.Byte(g.Down).Byte(g.YardsToGo).Int16(g.GameClock).Byte(g.Quarter);
  w.Byte(s.net.NetLocalSide).Byte(s.net.NetRemoteSide).Byte(g.OffenseTeam).Byte(g.DefenseTeam);
  // The fields end at character 29. Ten X characters fill the message to 39, and ApplyClockState
  // leaves them unread.
  return w.Finish(kClockStateLength, 'X');
}

void ApplyClockState(std::string_view message) {
  NetReader r(message);
  const long down = Checked(r.Byte(), 0, 4, "a down");
  const long to_go = Checked(r.Byte(), 0, 100, "the yards to go");
  const long clock = Checked(r.Int16(), 0, 3600, "a game clock");
  const long quarter = Checked(r.Byte(), 0, 20, "a quarter");
  const long local = Side(r, "the client's side"), remote = Side(r, "the host's side");
  long off = 0, def = 0;
  ReadSides(r, off, def);
  LeagueState& s = S();
  // The two sides are only compared and not stored. The test stands before the first write, so a
  // refused message does not move the clock or the down.
  if (local != s.net.NetLocalSide || remote != s.net.NetRemoteSide)
    throw MalformedMessage("a clock message named other sides than the game's");
  GameState& g = s.game;
  g.Down = down, g.YardsToGo = to_go, g.GameClock = clock, g.Quarter = quarter;
  g.OffenseTeam = off, g.DefenseTeam = def;
}

// --- penalty ruling ---

std::string BuildReferee() {
  const PlayState& p = S().play;
  NetWriter w(RefereeTag);
  // The six one-character flags follow the category in the order in which ApplyReferee stores
  // flags[0] to flags[5]. A swapped pair would still be accepted by the reader, so the two orders
  // must be kept alike by hand.
  w.Text(p.PenaltyCategory, 10).Text(p.PenaltyLossOfDown, 1).Text(p.PenaltyAutoFirstDown, 1);
  w.Text(p.PenaltyAddedToPlay, 1).Text(p.DeclineBlocked, 1).Text(p.PenaltyAutoDecline, 1);
  w.Text(p.PenaltyEnforced, 1).Byte(p.PenaltyGainTeam).Text(p.PenaltyName, 40);
  w.Int16(p.PlayYards).Int16(p.PenaltyYards).Text(p.PenaltyCalled, 30);
  return w.Finish(kRefereeLength, 'X');
}

void ApplyReferee(std::string_view message) {
  NetReader r(message);
  const std::string category = r.TrimmedText(10);
  std::array<std::string, 6> flags;
  // A blank flag ends up as an empty string after trimming, not as a blank.
  for (std::string& f : flags) f = r.TrimmedText(1);
  const long gain = Side(r, "the side gaining from a foul");
  const std::string name = r.TrimmedText(40);
  const long yards = r.Int16(), penalty_yards = r.Int16();
  const std::string called = r.TrimmedText(30);
  PlayState& p = S().play;
  p.PenaltyCategory = category;
  p.PenaltyLossOfDown = flags[0], p.PenaltyAutoFirstDown = flags[1], p.PenaltyAddedToPlay = flags[2];
  p.DeclineBlocked = flags[3], p.PenaltyAutoDecline = flags[4], p.PenaltyEnforced = flags[5];
  p.PenaltyGainTeam = gain, p.PenaltyName = name, p.PlayYards = yards, p.PenaltyYards = penalty_yards;
  p.PenaltyCalled = called;
}

// --- lineup ---

std::string BuildLineup(long side) {
  const LeagueState& s = S();
  const TeamSlots& t = s.slots;
  NetWriter w(LineupTag);
  // Unlike the play box, this message holds a single side and includes platoon 0 and place 0. That
  // makes 8 x 12 = 96 bytes a table: the offense begins at character 20, the defense at 116 and
  // the returners at 212.
  for (long p = 0; p <= 7; ++p)
    for (long q = 0; q <= 11; ++q) w.Byte(t.OffenseLineups(side, q, p));
  for (long p = 0; p <= 7; ++p)
    for (long q = 0; q <= 11; ++q) w.Byte(t.DefenseLineups(side, q, p));
  for (long k = 0; k <= 3; ++k) w.Byte(t.ReturnerSlots(side, k));
  // The order from here on, slots 3, 4, 1 and 2, the two special players, then slots 6 and 5, is
  // that of special[0] to special[7] in ApplyLineup. The play box sends the same slots in another
  // order.
  w.Byte(t.SpecialSlot3[side])
      .Byte(t.SpecialSlot4[side])
      .Byte(t.SpecialSlot1[side])
      .Byte(t.SpecialSlot2[side]);
  w.Byte(t.SpecialPlayers(side, 1)).Byte(t.SpecialPlayers(side, 2));
  w.Byte(t.SpecialSlot6[side]).Byte(t.SpecialSlot5[side]).Byte(s.game.OffPlatoon);
  return w.Finish(kLineupLength, ' ');
}

void ApplyLineup(std::string_view message, long side) {
  // The side comes from the caller and not from the message. It is checked first because it is an
  // index into each of the team tables below.
  if (side < 1 || side > 2) throw MalformedMessage("a lineup arrived outside an internet game");
  NetReader r(message);
  long off[12][8], def[12][8];
  for (long p = 0; p <= 7; ++p)
    for (long q = 0; q <= 11; ++q) off[q][p] = Player(r, "a lineup entry");
  for (long p = 0; p <= 7; ++p)
    for (long q = 0; q <= 11; ++q) def[q][p] = Player(r, "a lineup entry");
  long returners[4];
  for (long& k : returners) k = Player(r, "a returner");
  long special[8];
  for (long& k : special) k = Player(r, "a special-teams player");
  const long platoon = Platoon(r, "a platoon");
  TeamSlots& t = S().slots;
  // The old lineup is the only guide to which players carry a platoon mark, so their marks are
  // cleared before the new lineup overwrites it. In the other order, players who dropped out would
  // keep a mark for a place they no longer hold.
  for (long p = 1; p <= 7; ++p)
    for (long q = 1; q <= 11; ++q) {
      t.OffensePlatoonFlags(t.OffenseLineups(side, q, p), side, p) = 0;
      t.DefensePlatoonFlags(t.DefenseLineups(side, q, p), side, p) = 0;
    }
  for (long p = 0; p <= 7; ++p)
    for (long q = 0; q <= 11; ++q) {
      t.OffenseLineups(side, q, p) = static_cast<Byte>(off[q][p]);
      t.DefenseLineups(side, q, p) = static_cast<Byte>(def[q][p]);
    }
  // The new marks need a pass of their own after all the clearing. If player 12 moves from place 5
  // to place 2, a single pass would set his mark at place 2 and wipe it again at place 5. A player
  // listed twice in one platoon keeps the higher place. Platoon 0 and place 0 get no marks.
  for (long p = 1; p <= 7; ++p)
    for (long q = 1; q <= 11; ++q) {
      if (off[q][p] > 0) t.OffensePlatoonFlags(off[q][p], side, p) = static_cast<Byte>(q);
      if (def[q][p] > 0) t.DefensePlatoonFlags(def[q][p], side, p) = static_cast<Byte>(q);
    }
  for (long k = 0; k <= 3; ++k) t.ReturnerSlots(side, k) = returners[k];
  t.SpecialSlot3[side] = special[0], t.SpecialSlot4[side] = special[1];
  t.SpecialSlot1[side] = special[2], t.SpecialSlot2[side] = special[3];
  t.SpecialPlayers(side, 1) = special[4], t.SpecialPlayers(side, 2) = special[5];
  t.SpecialSlot6[side] = special[6], t.SpecialSlot5[side] = special[7];
  // Bytes 8 and 9 of the block are the platoon's place in the record; only the platoon counts.
  S().game.OffPlatoon = platoon;
}

// --- play box ---

std::string BuildPlayBox() {
  const LeagueState& s = S();
  const GameState& g = s.game;
  const TeamSlots& t = s.slots;
  const PlayState& p = s.play;
  NetWriter w(PlayBoxTag);
  // Phase, sides and platoons take 29 characters after the tag, so the offense table begins at
  // character 49 and the defense table at 49 + 154 = 203.
  w.Text(g.PlayPhase, 25).Byte(g.OffenseTeam).Byte(g.DefenseTeam).Byte(g.OffPlatoon).Byte(g.DefPlatoon);
  WriteLineupTable(w, t.OffenseLineups);
  WriteLineupTable(w, t.DefenseLineups);
  // The place is the outer loop here and the side the inner one, the reverse of BuildSpecialCall,
  // so the two messages cannot share a reader for the returners.
  for (long k = 1; k <= 3; ++k)
    for (long side = 1; side <= 2; ++side) w.Byte(t.ReturnerSlots(side, k));
  for (long side = 1; side <= 2; ++side)
    w.Byte(t.SpecialSlot3[side])
        .Byte(t.SpecialSlot2[side])
        .Byte(t.SpecialSlot1[side])
        .Byte(t.SpecialSlot4[side]);
  w.Text(p.KeepFormationFlag, 3).Text(p.SafetyFlag, 1).Text(p.WindDirection, 1);
  // The two zero bytes at the end are passed over by ApplyPlayBox. Leaving them out would shift
  // each field behind them.
  w.Byte(p.CornerSwapSides[1]).Byte(p.CornerSwapSides[2]).Text(p.PlayClockOn, 1).Byte(0).Byte(0);
  for (long k = 1; k <= 2; ++k)
    for (long side = 1; side <= 2; ++side) w.Byte(t.SpecialPlayers(side, k));
  w.Byte(t.SpecialSlot5[1]).Byte(t.SpecialSlot5[2]).Byte(t.SpecialSlot6[1]).Byte(t.SpecialSlot6[2]);
  // The pace is looked up by the side on offense. When that is not 1 or 2, a 0 is sent instead of
  // using it as an index.
  w.Byte(s.call.SpecialPlayFlag)
      .Byte(g.OffenseTeam >= 1 && g.OffenseTeam <= 2 ? p.SidePace[g.OffenseTeam] : 0);
  w.Text(s.call.CoachOptionA, 1);
  for (long k = 1; k <= 2; ++k) w.Byte(s.call.RbWide[k]);
  for (long k = 1; k <= 2; ++k) w.Byte(s.call.RbWideSlot[k]);
  for (long k = 1; k <= 2; ++k) w.Byte(s.call.RbWidePlayer[k]);
  return w.Finish(kPlayBoxLength, 'A');
}

void ApplyPlayBox(std::string_view message) {
  NetReader r(message);
  std::string phase = r.TrimmedText(25);
  long off = 0, def = 0;
  ReadSides(r, off, def);
  const long off_pl = Platoon(r, "a platoon"), def_pl = Platoon(r, "a platoon");
  const LineupTable offense = ReadLineupTable(r), defense = ReadLineupTable(r);
  long returners[4][3] = {};
  for (long k = 1; k <= 3; ++k)
    for (long side = 1; side <= 2; ++side) returners[k][side] = Player(r, "a returner");
  long special[3][4] = {};
  for (long side = 1; side <= 2; ++side)
    for (long k = 0; k < 4; ++k) special[side][k] = Player(r, "a special-teams player");
  const std::string locked = Trim(r.Text(3)), safety = Trim(r.Text(1)), wind = Trim(r.Text(1));
  // Braced initialisers are evaluated from left to right, so the first byte belongs to side 1 and
  // the second to side 2. The leading 0 fills the unused place 0. The special slots below rely on
  // the same order.
  long swap[3] = {0, r.Byte(), r.Byte()};
  const std::string clock_on = Trim(r.Text(1));
  r.Skip(2);
  long players[3][3] = {};
  for (long k = 1; k <= 2; ++k)
    for (long side = 1; side <= 2; ++side) players[side][k] = Player(r, "a special player");
  long slot5[3] = {0, Player(r, "a special slot"), Player(r, "a special slot")};
  long slot6[3] = {0, Player(r, "a special slot"), Player(r, "a special slot")};
  long special_flag = r.Byte();
  const long pace = r.Byte();
  const std::string option_a = Trim(r.Text(1));
  long wide[3][3] = {};
  // Rows 0, 1 and 2 go to RbWide, RbWideSlot and RbWidePlayer, two bytes each. The slot row stops
  // at 11, the other two at the highest player number.
  for (long i = 0; i < 3; ++i)
    for (long k = 1; k <= 2; ++k) wide[i][k] = Checked(r.Byte(), 0, i == 1 ? 11 : kMaxPlayer, "a wide back");

  LeagueState& s = S();
  GameState& g = s.game;
  TeamSlots& t = s.slots;
  PlayState& p = s.play;
  // Some odd values are mended instead of refused: an unknown phase becomes OFFENSE, a special
  // play flag of 9 becomes 0, and a corner swap of 200 becomes 1.
  if (!IsKnownPhase(phase)) phase = "OFFENSE";
  if (special_flag < 0 || special_flag > 5) special_flag = 0;
  for (long side = 1; side <= 2; ++side)
    if (swap[side] > 1) swap[side] = 1;
  // The message does not carry the strong side, so one that is already set stays and only an empty
  // one becomes R.
  if (Trim(s.call.StrongSide).empty()) s.call.StrongSide = "R";
  g.PlayPhase = phase;
  g.OffenseTeam = off, g.DefenseTeam = def, g.OffPlatoon = off_pl, g.DefPlatoon = def_pl;
  StoreLineupTable(t.OffenseLineups, offense);
  StoreLineupTable(t.DefenseLineups, defense);
  for (long k = 1; k <= 3; ++k)
    for (long side = 1; side <= 2; ++side) t.ReturnerSlots(side, k) = returners[k][side];
  for (long side = 1; side <= 2; ++side) {
    // Indexes 0 to 3 follow the sending order of BuildPlayBox, which is slots 3, 2, 1 and 4.
    t.SpecialSlot3[side] = special[side][0], t.SpecialSlot2[side] = special[side][1];
    t.SpecialSlot1[side] = special[side][2], t.SpecialSlot4[side] = special[side][3];
    t.SpecialPlayers(side, 1) = players[side][1], t.SpecialPlayers(side, 2) = players[side][2];
    t.SpecialSlot5[side] = slot5[side], t.SpecialSlot6[side] = slot6[side];
    p.CornerSwapSides[side] = static_cast<Byte>(swap[side]);
  }
  p.SubstitutionLocked = locked, p.SafetyFlag = safety, p.WindDirection = wind, p.PlayClockOn = clock_on;
  s.call.SpecialPlayFlag = special_flag;
  // A pace outside 0 to 5 is dropped, and the side keeps the pace it had.
  if (pace >= 0 && pace <= 5) p.SidePace[off] = pace;
  // The wide backs and option A are taken over only when the phase is DEFENSE. In other phases
  // they have been read and range-checked, but the receiver's own values stay.
  if (phase == "DEFENSE") {
    for (long k = 1; k <= 2; ++k) {
      s.call.RbWide[k] = wide[0][k], s.call.RbWideSlot[k] = wide[1][k], s.call.RbWidePlayer[k] = wide[2][k];
    }
    s.call.CoachOptionA = YesNo(option_a);
  }
}

// --- the client's calls ---

std::string BuildOffenseCall() {
  LeagueState& s = S();
  GameState& g = s.game;
  PlayCall& c = s.call;
  PlayState& p = s.play;
  // A platoon outside 1 to 7 is set to 1 in the game itself and not just in the message, so the
  // sender plays on with the platoon it announced.
  if (g.OffPlatoon < 1 || g.OffPlatoon > 7) g.OffPlatoon = 1;
  // The call is made once the phase has moved on to the defence's: the tag is the offense's.
  const std::string& phase = g.PlayPhase;
  // Three phase words lead to the try's tag: a game that has reached EXTRAPOINTDEFENSE sends
  // EXTRAPOINTOFFENSE. Any other phase sends OFFENSE.
  const bool try_call =
      phase == "EXTRAPOINTDEFENSE" || phase == "EXTRAPOINTOFFENSE" || phase == TryOffenseCalledPhase;
  NetWriter w(try_call ? "EXTRAPOINTOFFENSE" : "OFFENSE");
  w.Int16(c.CalledPlay).Text(c.OffensePlayType, 15).Byte(g.PlayKind).Text(c.PassModifier, 10);
  w.Byte(p.BallCarrier).Byte(p.Passer).Byte(g.OffPlatoon);
  // Together with the run-safe option written after the loop, these eleven make the twelve
  // characters that ApplyOffenseCall reads into o[0] to o[11]. Only their order tells them apart.
  for (const std::string* o :
       {&c.RunDirection, &c.CoachOptionB, &c.CoachOptionC, &c.CoachOptionA, &c.RolloutOption, &c.CoachOptionD,
        &c.StrongSide, &p.HeadOutOfBoundsOption, &c.StayInBoundsOption, &c.MaxProtect, &c.NoDumpOffOption})
    w.Text(*o, 1);
  w.Text(c.RunSafeOption, 1).Text("", 4).Text(c.TryType, 7).Text(p.KeepFormationFlag, 3);
  w.Text(p.ShowClock[1], 1).Text(p.ShowClock[2], 1).Text(c.NoScramble, 1);
  for (long k = 1; k <= 2; ++k) w.Byte(c.RbWide[k]);
  for (long k = 1; k <= 2; ++k) w.Byte(c.RbWideSlot[k]);
  for (long k = 1; k <= 2; ++k) w.Byte(c.RbWidePlayer[k]);
  // One zero byte and 15 blanks are the 16 characters that the reader skips before the pace.
  w.Byte(0).Text("", 15);
  // Side 0 stands for an offense that is not 1 or 2. The pace and the eleven biases then go out as
  // zeros, so the fields behind them keep their positions.
  const long side = g.OffenseTeam >= 1 && g.OffenseTeam <= 2 ? g.OffenseTeam : 0;
  w.Byte(side ? p.SidePace[side] : 0);
  for (long k = 0; k <= 10; ++k) w.Byte(side ? p.CoachBiases(k, side) : 0);
  w.Byte(c.SpecialPlayFlag);
  return w.Finish(kOffenseCallLength, 'X');
}

void ApplyOffenseCall(std::string_view message) {
  // Reading starts at 0 because the tag is itself the phase word that is stored at the end.
  NetReader r(message, 0);
  const std::string phase = r.TrimmedText(20);
  const long called = r.Int16();
  const std::string type = Trim(r.Text(15));
  const long kind = Checked(r.Byte(), 0, 20, "a play kind");
  const std::string modifier = Trim(r.Text(10));
  const long carrier = Player(r, "a ball carrier"), passer = Player(r, "a passer");
  long platoon = r.Byte();
  std::array<std::string, 12> o;
  for (std::string& v : o) v = Trim(r.Text(1));
  r.Skip(4);
  const std::string try_type = Trim(r.Text(7));
  // These three characters hold the sender's KeepFormationFlag, which is not taken over. Skipping
  // them brings the reader to the first show-clock flag.
  r.Skip(3);
  const std::string show1 = Trim(r.Text(1)), show2 = Trim(r.Text(1)), no_scramble = Trim(r.Text(1));
  long wide[3][3] = {};
  for (long i = 0; i < 3; ++i)
    for (long k = 1; k <= 2; ++k) wide[i][k] = Checked(r.Byte(), 0, i == 1 ? 11 : kMaxPlayer, "a wide back");
  r.Skip(16);
  const long pace = Checked(r.Byte(), 0, 5, "a pace");
  long biases[11];
  for (long& b : biases) b = r.Byte();
  const long special = Checked(r.Byte(), 0, 6, "a special formation");

  LeagueState& s = S();
  GameState& g = s.game;
  PlayCall& c = s.call;
  PlayState& p = s.play;
  // An odd platoon is replaced by 1 here, while an odd player, pace or play kind has already
  // refused the call.
  if (platoon < 1 || platoon > 7) platoon = 1;
  c.CalledPlay = called, c.OffensePlayType = type, g.PlayKind = kind, c.PassModifier = modifier;
  p.BallCarrier = carrier, p.Passer = passer, g.OffPlatoon = platoon;
  c.RunDirection = o[0], c.CoachOptionB = o[1], c.CoachOptionC = o[2], c.CoachOptionA = o[3];
  c.RolloutOption = o[4], c.CoachOptionD = o[5], c.StrongSide = o[6], p.HeadOutOfBoundsOption = o[7];
  c.StayInBoundsOption = o[8], c.MaxProtect = o[9], c.NoDumpOffOption = o[10], c.RunSafeOption = o[11];
  c.TryType = try_type;
  p.ShowClock[1] = show1, p.ShowClock[2] = show2, c.NoScramble = no_scramble;
  for (long k = 1; k <= 2; ++k)
    c.RbWide[k] = wide[0][k], c.RbWideSlot[k] = wide[1][k], c.RbWidePlayer[k] = wide[2][k];
  // The message does not say whose call it is. Pace and biases go to the side that the receiver's
  // own game has on offense, so that must be right before the call is applied. If it is neither 1
  // nor 2, both are dropped.
  const long side = g.OffenseTeam;
  if (side >= 1 && side <= 2) {
    p.SidePace[side] = pace;
    for (long k = 0; k <= 10; ++k) p.CoachBiases(k, side) = biases[k];
  }
  c.SpecialPlayFlag = special;
  g.PlayPhase = phase;
}

std::string BuildDefenseCall() {
  LeagueState& s = S();
  GameState& g = s.game;
  PlayCall& c = s.call;
  PlayState& p = s.play;
  // A player number out of range becomes 0 in the state itself. ApplyDefenseCall refuses the whole
  // call over one such number, so these values are mended before they are written.
  auto clamp_player = [](Long& v) {
    if (v < 0 || v > kMaxPlayer) v = 0;
  };
  clamp_player(p.KeyedPlayer);
  clamp_player(p.DefenderPicks[1]);
  clamp_player(p.DefenderPicks[2]);
  // A count above the limit is cut to the limit, while a blitz mark or corner swap above 1 is
  // cleared: a count of 11 is sent as 8, but a mark of 3 as 0.
  if (c.BlitzCount > 8) c.BlitzCount = 8;
  if (g.DefPlatoon < 1 || g.DefPlatoon > 7) g.DefPlatoon = 1;
  for (long k = 1; k <= 75; ++k)
    if (c.PlayerDefenderPick[k] > 1) c.PlayerDefenderPick[k] = 0;
  for (long side = 1; side <= 2; ++side)
    if (p.CornerSwapSides[side] > 1) p.CornerSwapSides[side] = 0;
  if (c.DoubledReceiver < 0 || c.DoubledReceiver > kMaxPlayer) c.DoubledReceiver = 0;
  // The current phase word serves as the tag, so the game must stand in the defense's phase when
  // this is called. BuildOffenseCall, by contrast, picks its tag itself.
  NetWriter w(g.PlayPhase);
  w.Text(c.DefenseAlignment, 15).Text(c.CoverageScheme, 10).Text(c.CoverageDepth, 10);
  w.Byte(p.KeyedPlayer).Byte(p.DefenderPicks[1]).Byte(p.DefenderPicks[2]).Byte(c.BlitzCount);
  w.Text(c.DefenseOption, 7).Byte(g.DefPlatoon).Text(p.NoTouchdownFlag, 3).Text(c.TryType, 7);
  // One byte for each player number: the mark of player 1 stands at character 77 and that of
  // player 12 at 88.
  for (long k = 1; k <= 75; ++k) w.Byte(c.PlayerDefenderPick[k]);
  w.Text(p.ShowClock[1], 1).Text(p.ShowClock[2], 1).Byte(p.CornerSwapSides[1]).Byte(p.CornerSwapSides[2]);
  w.Text(c.DefenderPickCode, 12).Text(c.CoverSpread, 10).Byte(c.DoubledReceiver);
  const long side = g.DefenseTeam >= 1 && g.DefenseTeam <= 2 ? g.DefenseTeam : 0;
  w.Byte(side ? p.QBSpy[side] : 0).Byte(side ? p.SidePace[side] : 0);
  return w.Finish(kDefenseCallLength, 'X');
}

void ApplyDefenseCall(std::string_view message) {
  NetReader r(message, 0);
  const std::string phase = r.TrimmedText(20);
  const std::string alignment = Trim(r.Text(15)), scheme = Trim(r.Text(10)), depth = Trim(r.Text(10));
  const long keyed = Player(r, "a keyed player");
  const long pick1 = Player(r, "a doubled receiver"), pick2 = Player(r, "a doubled receiver");
  const long blitz = Checked(r.Byte(), 0, 8, "a blitz count");
  const std::string option = Trim(r.Text(7));
  const long platoon = Platoon(r, "a platoon");
  // These ten characters are the no-touchdown flag and the try type, 3 + 7, which the receiver
  // does not take from a defense call.
  r.Skip(10);
  // The array has 76 places so that a player's number is his index; place 0 stays unused.
  std::array<long, 76> picks{};
  for (long k = 1; k <= 75; ++k) picks[k] = Checked(r.Byte(), 0, 1, "a blitz mark");
  const std::string show1 = Trim(r.Text(1)), show2 = Trim(r.Text(1));
  const long swap1 = Checked(r.Byte(), 0, 1, "a corner swap"),
             swap2 = Checked(r.Byte(), 0, 1, "a corner swap");
  const std::string pick_code = Trim(r.Text(12)), spread = Trim(r.Text(10));
  const long doubled = Player(r, "a doubled receiver");
  const long spy = Player(r, "a spy");

  LeagueState& s = S();
  GameState& g = s.game;
  PlayCall& c = s.call;
  PlayState& p = s.play;
  c.DefenseAlignment = alignment, c.CoverageScheme = scheme, c.CoverageDepth = depth;
  p.KeyedPlayer = keyed, p.DefenderPicks[1] = pick1, p.DefenderPicks[2] = pick2, c.BlitzCount = blitz;
  c.DefenseOption = option, g.DefPlatoon = platoon;
  for (long k = 1; k <= 75; ++k) c.PlayerDefenderPick[k] = picks[k];
  p.ShowClock[1] = show1, p.ShowClock[2] = show2;
  p.CornerSwapSides[1] = static_cast<Byte>(swap1), p.CornerSwapSides[2] = static_cast<Byte>(swap2);
  c.DefenderPickCode = pick_code, c.CoverSpread = spread, c.DoubledReceiver = doubled;
  // The spy goes to the side that the receiver's own game has on defense, as the message names
  // none. With no valid side there he is dropped, although his number was checked.
  if (g.DefenseTeam >= 1 && g.DefenseTeam <= 2) p.QBSpy[g.DefenseTeam] = spy;
  g.PlayPhase = phase;
}

std::string BuildSpecialCall() {
  const LeagueState& s = S();
  const TeamSlots& t = s.slots;
  const PlayCall& c = s.call;
  // The kick try travels under its own phase word whatever the phase reads meanwhile.
  const std::string phase = s.net.NetPlayRec.PlayTag == "EXTRAPOINT" && s.game.PlayPhase == "EXTRAPOINT"
                                ? std::string("EXTRAPOINT")
                                : s.game.PlayPhase;
  NetWriter w(phase);
  // The fields fill the 99 characters exactly: 20 of tag, 41 of text, 6 returners, 8 slots, 20 for
  // the phase again and 4 blanks. A wider field would need a new length.
  w.Text(c.OffensePlayType, 20).Text(c.ReturnType, 15).Text(c.FakeAlert, 3).Text(c.OnsideAlert, 3);
  for (long side = 1; side <= 2; ++side)
    for (long k = 1; k <= 3; ++k) w.Byte(t.ReturnerSlots(side, k));
  // Each slot is sent for side 1 and then side 2. ReadSpecialCall takes them in this order as punt
  // returner, kicker, punter and kickoff specialist.
  for (const auto* slot : {&t.SpecialSlot3, &t.SpecialSlot1, &t.SpecialSlot2, &t.SpecialSlot4})
    w.Byte((*slot)[1]).Byte((*slot)[2]);
  // The phase is sent a second time behind the other fields, so that ReadSpecialCall can compare
  // it with the tag.
  w.Text(phase, 20).Text("", 4);
  return w.Finish(kSpecialCallLength, 'A');
}

// Unlike the Apply functions, this one leaves the state alone and hands the checked fields back to
// its caller.
SpecialCallMessage ReadSpecialCall(std::string_view message) {
  NetReader r(message, 0);
  SpecialCallMessage m;
  m.phase = r.TrimmedText(20);
  m.playType = Trim(r.Text(20));
  m.returnType = Trim(r.Text(15));
  m.fakeAlert = Trim(r.Text(3));
  m.onsideAlert = Trim(r.Text(3));
  for (long side = 1; side <= 2; ++side)
    for (long k = 1; k <= 3; ++k) m.returners[side][k] = Player(r, "a kick returner");
  for (auto* slot : {&m.puntReturner, &m.kicker, &m.punter, &m.kickoffSpecialist})
    for (long side = 1; side <= 2; ++side) (*slot)[side] = Player(r, "a special-teams player");
  // Besides a wrong phase, this test can catch fields that have shifted: if a width before it
  // differs between the two ends, the text read here no longer lines up with the tag.
  if (r.TrimmedText(20) != m.phase) throw MalformedMessage("a special-teams call named two phases");
  return m;
}

// --- special-teams result ---

std::string BuildSpecialResult(const std::array<SpecialParticipant, 5>& participants) {
  const TeamSlots& t = S().slots;
  NetWriter w(SpecialResultTag);
  // The ten player and side bytes come first and five blocks of 100 follow, so block i, counted
  // from 0, begins at character 30 + 100 x i and the third block at 230.
  for (const SpecialParticipant& p : participants) w.Byte(p.player).Byte(p.side);
  for (const SpecialParticipant& p : participants) {
    // A participant without a valid player or side still takes 100 zero bytes. Leaving them out
    // would move the records behind him to the wrong participant.
    const bool real = p.player >= 1 && p.player <= kMaxPlayer && p.side >= 1 && p.side <= 2;
    w.Raw(real ? PackedText(t.PlayerStats(p.player, p.side, 3), 100) : std::string(100, '\0'));
  }
  return w.Finish(kSpecialResultLength, 'A');
}

void ApplySpecialResult(std::string_view message) {
  NetReader r(message);
  std::array<SpecialParticipant, 5> who{};
  for (SpecialParticipant& p : who) {
    p.player = Player(r, "a participant");
    // Without a player the side has no meaning. It is read only to move past it, so a 0 is
    // accepted there.
    p.side = p.player > 0 ? Side(r, "a participant's side") : r.Byte();
  }
  std::array<PlayerStatsRecord, 5> stats{};
  // All five blocks are unpacked, those of empty participants too, because the reader has to pass
  // each one to reach the next.
  for (PlayerStatsRecord& rec : stats) UnpackText(r.Raw(100), rec);
  TeamSlots& t = S().slots;
  // A record replaces the player's old one as a whole and is not added to it, so applying the same
  // message twice gives the same result. If a player is named twice, the later block stands.
  for (std::size_t i = 0; i < who.size(); ++i)
    if (who[i].player > 0) t.PlayerStats(who[i].player, who[i].side, 3) = stats[i];
}

}  // namespace zentor::net
