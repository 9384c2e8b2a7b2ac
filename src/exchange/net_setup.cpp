/*
 * Turns the whole state of a game into one fixed-length message and rebuilds that state from it on
 * the other machine. BuildGameSetup writes a record of single values, pads it to a fixed size and
 * appends packed team and player records. ApplyGameSetup reads the record into a temporary
 * SetupRecord, which refuses bad values before the shared LeagueState is touched, then stores
 * everything and recomputes what is derived. Fields are found by position alone, so writer and
 * reader must keep the same order and widths. Several helpers take their side from the shared
 * TeamSlot, which is therefore set and put back around them.
 */
#include "exchange/net_setup.h"

#include <span>

#include "coach/lineups.h"
#include "exchange/net_framing.h"
#include "exchange/net_messages.h"
#include "model/arith.h"
#include "model/codec.h"
#include "model/game_start.h"
#include "model/league_state.h"
#include "model/team_files.h"

namespace zentor::net {
namespace {

constexpr long kMaxPlayer = 75;
// Widths in bytes of the padded parts after the set-up record. A player part holds ten 100-byte
// images: one bio, three stats, two of each analysis, one photo and one depth. Two sides come to
// 2000 + 3000 + 840 + 150000 = 155840 bytes.
constexpr std::size_t kMiscPart = 1000, kCoachPart = 1500, kTeamPart = 420, kPlayerPart = 1000;

LeagueState& S() {
  return State();
}

template <class R>
std::string PackedText(const R& rec, std::size_t width, char fill) {
  // The record is packed at its own size first and then padded to the width. resize also cuts, so
  // the width must be no smaller than the packed size or the tail of the record is lost.
  std::string out(codec::PackedSize<R>(), '\0');
  PackInto(std::span<std::uint8_t>(reinterpret_cast<std::uint8_t*>(out.data()), out.size()), rec);
  out.resize(width, fill);
  return out;
}

template <class R>
R UnpackedText(std::string_view bytes) {
  return Unpacked<R>(
      std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

// The per-side game totals of the set-up record, in order; `wide` ones are integers.
struct SetupTotal {
  Vb<Long, 0, 2> GameState::*field;
  bool wide;
};
// The writer, the reader and the storing loop all walk this table, so its order and its wide flags
// are part of the message format. Each side sends 15 bytes and 5 integers.
const std::array<SetupTotal, 20> kSetupTotals = {{
    {&GameState::TeamKickReturns, false},
    {&GameState::TeamKickReturnYards, true},
    {&GameState::TeamInterceptionsThrown, false},
    {&GameState::TeamPassAttempts, false},
    {&GameState::TeamPassCompletions, false},
    {&GameState::TeamPassTouchdowns, false},
    {&GameState::TeamPassYards, true},
    {&GameState::TeamTimesSacked, false},
    {&GameState::TeamSafeties, false},
    {&GameState::TeamRushAttempts, false},
    {&GameState::TeamRushYards, true},
    {&GameState::TeamRushTouchdowns, false},
    {&GameState::TeamXPAttempts, false},
    {&GameState::TeamXPMade, false},
    {&GameState::TeamFGAttempts, false},
    {&GameState::TeamFGMade, false},
    {&GameState::TeamPunts, false},
    {&GameState::TeamPuntYards, true},
    {&GameState::TeamPuntReturns, false},
    {&GameState::TeamPuntReturnYards, true},
}};

// The month byte: 8 August .. 13 January, from the chosen month 1..6.
long MonthByte(long chosen) {
  // A month outside 1..6 goes out as 0, which the reader accepts as "none" and which leaves the
  // client's GameMonth as it was.
  return chosen >= 1 && chosen <= 6 ? chosen + 7 : 0;
}

template <class Table>
void WriteLineups(NetWriter& w, const Table& t) {
  for (long p = 1; p <= 7; ++p)
    for (long q = 1; q <= 11; ++q)
      for (long side = 1; side <= 2; ++side) {
        // The platoon varies slowest and the side fastest, as in the reader's loops. Values that
        // are not positive or are above 100 become 0, an empty entry.
        const long v = t(side, q, p);
        w.Byte(v <= 0 || v > 100 ? 0 : v);
      }
}

// Everything of the set-up record the client takes, read and checked before any is stored.
struct SetupRecord {
  // Arrays by side, platoon, position or player are used from 1, so their element 0 stays unused.
  // Here local is the client's side and remote the host's, as on both machines.
  long local = 0, remote = 0;
  std::string twoPoint;
  long slotTeam[3] = {}, roster[3] = {};
  long park = 0, quarter = 0, clock = 0, down = 0, toGo = 0;
  std::string phase;
  long scoringCount = 0;
  std::array<std::string, kScoringLinesSent + 1> scoring;
  std::string started;
  long off = 0, def = 0, offPl = 0, defPl = 0, spot = 0;
  long windSaved = 0, openingDef = 0, openingOff = 0;
  std::string weather;
  long snowing = 0, raining = 0, score[3] = {};
  long periods[3][8] = {};
  long month = 0;
  long offense[3][12][8] = {}, defense[3][12][8] = {};
  long special[3][4] = {};  // kicker, kick-off specialist, punter, punt returner
  long returners[3][4] = {};
  long totals[kSetupTotals.size()][3] = {};
  long fatigue[3][3][76] = {};  // table (2, 1, 3 as sent), side, player
  long temperature = 0;
  std::string wind;
  std::string logos[3];
  long players[3][3] = {}, slot5[3] = {}, slot6[3] = {};
};

long Player(NetReader& r, const char* field) {
  return Checked(r.Byte(), 0, kMaxPlayer, field);
}

// Reads the fields in the exact order in which BuildGameSetup writes them. Each read moves the
// reader on, so a field added, dropped or widened on one end alone shifts everything after it.
SetupRecord ReadSetupRecord(std::string_view message) {
  NetReader r(message);
  SetupRecord m;
  m.local = Checked(r.Byte(), 1, 2, "the client's side");
  m.remote = Checked(r.Byte(), 1, 2, "the host's side");
  // Both values are already within 1..2, so this leaves just the pairs 1,2 and 2,1.
  if (m.local == m.remote) throw MalformedMessage("a set-up gave both coaches one side");
  m.twoPoint = Trim(r.Text(7));
  for (long side = 1; side <= 2; ++side) m.slotTeam[side] = r.Byte();
  for (long side = 1; side <= 2; ++side) m.roster[side] = Checked(r.Byte(), 0, kMaxPlayer, "a roster size");
  m.park = r.Int16();
  m.quarter = Checked(r.Byte(), 0, 20, "a quarter");
  m.clock = Checked(r.Int16(), 0, 3600, "a game clock");
  m.down = Checked(r.Byte(), 0, 4, "a down");
  m.toGo = Checked(r.Byte(), 0, 100, "the yards to go");
  m.phase = Trim(r.Text(30));
  // An empty phase passes; a phase that has text must be a known one.
  if (!m.phase.empty() && !IsKnownPhase(m.phase)) throw MalformedMessage("a set-up named an unknown phase");
  // Steps over the ten blanks the writer puts after the phase. The later skips do the same for
  // other filler.
  r.Skip(10);
  m.scoringCount = Checked(r.Byte(), 0, kScoringLinesSent, "a count of scoring lines");
  // All 41 lines are read whatever the count says, because the writer always sends 41 × 80 = 3280
  // characters. Stopping at the count would misplace every later field.
  for (std::size_t k = 1; k <= kScoringLinesSent; ++k) m.scoring[k] = Trim(r.Text(80));
  m.started = Trim(r.Text(1));
  r.Skip(8);
  m.off = Checked(r.Byte(), 1, 2, "the offense");
  m.def = Checked(r.Byte(), 1, 2, "the defense");
  if (m.off == m.def) throw MalformedMessage("a message named one side on both offense and defense");
  m.offPl = Checked(r.Byte(), 1, 7, "a platoon");
  m.defPl = Checked(r.Byte(), 1, 7, "a platoon");
  m.spot = Checked(r.Byte(), 0, 127, "a ball spot");
  r.Skip(20);
  m.windSaved = r.Byte(), m.openingDef = Checked(r.Byte(), 0, 2, "a side");
  m.openingOff = Checked(r.Byte(), 0, 2, "a side");
  // These six characters are the short copy of WindSetting. The wind that is used comes from the
  // 20-character field after the temperature.
  r.Skip(6);
  m.weather = Trim(r.Text(12));
  m.snowing = r.Byte();
  m.raining = r.Byte();
  m.score[1] = r.Byte(), m.score[2] = r.Byte();
  for (long side = 1; side <= 2; ++side)
    for (long p = 1; p <= 7; ++p) m.periods[side][p] = r.Byte();
  m.month = r.Byte();
  // 0 means no month was sent, so the range check is left out for it.
  if (m.month != 0) Checked(m.month, 8, 13, "a month");
  for (auto* table : {&m.offense, &m.defense})
    for (long p = 1; p <= 7; ++p)
      for (long q = 1; q <= 11; ++q)
        for (long side = 1; side <= 2; ++side) (*table)[side][q][p] = Player(r, "a lineup entry");
  for (long side = 1; side <= 2; ++side)
    for (long k = 0; k < 4; ++k) m.special[side][k] = Player(r, "a special-teams player");
  for (long k = 1; k <= 3; ++k)
    for (long side = 1; side <= 2; ++side) m.returners[side][k] = Player(r, "a kick returner");
  for (long side = 1; side <= 2; ++side)
    for (std::size_t i = 0; i < kSetupTotals.size(); ++i)
      m.totals[i][side] = kSetupTotals[i].wide ? r.Int16() : r.Byte();
  // The table index follows the sending order: 0 is PlayerFatigue2, 1 is PlayerFatigue1 and 2 is
  // PlayerFatigue3.
  for (long table = 0; table < 3; ++table)
    for (long side = 1; side <= 2; ++side)
      for (long k = 1; k <= 75; ++k) m.fatigue[table][side][k] = r.Byte();
  m.temperature = r.Int16();
  m.wind = Trim(r.Text(20));
  for (long side = 1; side <= 2; ++side) m.logos[side] = BaseFileName(r.Text(50));
  for (long k = 1; k <= 2; ++k)
    for (long side = 1; side <= 2; ++side) m.players[side][k] = Player(r, "a special player");
  for (long side = 1; side <= 2; ++side) m.slot5[side] = Player(r, "a special slot");
  for (long side = 1; side <= 2; ++side) m.slot6[side] = Player(r, "a special slot");
  // The earlier range check lets a roster size of 0 through; with this one, 1..75 remains.
  for (long side = 1; side <= 2; ++side)
    if (m.roster[side] < 1) throw MalformedMessage("a set-up held a team without players");
  return m;
}

// The team's real-life season length from its base year.
long SeasonLengthOfYear(long year) {
  // Both ranges include their ends: 1961 gives 12, 1962 gives 14 and 1978 gives 16. Years before
  // 1940 also give 16.
  if (year >= 1940 && year <= 1961) return 12;
  if (year >= 1962 && year <= 1977) return 14;
  return 16;
}

// Real-life games of a player from his durability, a half rounded to the even number.
long RealLifeGamesOf(long durability, long season) {
  // 12 stands for a durability outside 1..5, whatever the season length. Otherwise the season is
  // reduced: 14 games at durability 3 give 10.5, which rounds to 10, and 14 at durability 2 give
  // 8.5, which rounds to 8.
  double games = 12;
  switch (durability) {
    case 5:
      games = season;
      break;
    case 4:
      games = season - 1;
      break;
    case 3:
      games = season - 3.5;
      break;
    case 2:
      games = season - 5.5;
      break;
    case 1:
      games = season - 7.5;
      break;
    default:
      break;
  }
  return RoundHalfEven(games);
}

// The unit strengths of one side's platoons from the received lineups.
void RatePlatoons(long side) {
  LeagueState& s = S();
  // RateLineupUnits takes no argument and finds its team through TeamSlot, so the caller's
  // selection is saved here and restored after the call.
  const Long slot = s.sel.TeamSlot;
  s.sel.TeamSlot = side;
  // The shared unit rating walks the same sums (with the 0.7 misfit factor) over these lineups.
  RateLineupUnits();
  s.sel.TeamSlot = slot;
}

}  // namespace

std::string BaseFileName(std::string_view name) {
  std::string n = Trim(name);
  // Cuts after the last slash, backslash or colon, so both path styles and a drive prefix go:
  // "C:\art\logo.bmp" becomes "logo.bmp". A name that ends in a separator becomes empty.
  const std::size_t cut = n.find_last_of("/\\:");
  if (cut != std::string::npos) n = n.substr(cut + 1);
  for (char& c : n)
    if (static_cast<unsigned char>(c) < 32) c = '_';
  // These two names contain no separator and survive the cut, yet they refer to folders, so they
  // are emptied.
  if (n == "." || n == "..") n.clear();
  return n;
}

// Building also changes the state: NetGameFlag becomes "Y", which makes UpdateCallTurn apply the
// host's test, and a negative BallSpot is raised to 0.
std::string BuildGameSetup() {
  LeagueState& s = S();
  GameState& g = s.game;
  TeamSlots& t = s.slots;
  PlayState& p = s.play;
  s.net.NetGameFlag = "Y";
  NetWriter w(GameSetupTag);
  w.Byte(s.net.NetLocalSide).Byte(s.net.NetRemoteSide).Text(s.settings.TwoPointRule, 7);
  w.Byte(s.sel.SlotTeam[1]).Byte(s.sel.SlotTeam[2]);
  // A size that is not positive goes out as 0, and ReadSetupRecord then refuses the whole message.
  for (long side = 1; side <= 2; ++side) w.Byte(t.RosterSize[side] > 0 ? t.RosterSize[side] : 0);
  w.Int16(s.tables.GameParkNumber).Byte(g.Quarter).Int16(g.GameClock).Byte(g.Down).Byte(g.YardsToGo);
  w.Text(g.PlayPhase, 30).Text("", 10);
  // A count outside 1..254 is treated as no scoring. The byte sent is capped at 41, so a count of
  // 50 sends 41 and the first 41 lines; unused lines go out blank to keep the length fixed.
  const long scoring = g.ScoringCount >= 1 && g.ScoringCount <= 254 ? g.ScoringCount : 0;
  w.Byte(std::min<long>(scoring, kScoringLinesSent));
  for (long k = 1; k <= static_cast<long>(kScoringLinesSent); ++k)
    w.Text(k <= scoring ? g.ScoringSummary[k] : "", 80);
  w.Text(p.GameStarted, 1).Text("", 8);
  w.Byte(g.OffenseTeam).Byte(g.DefenseTeam).Byte(g.OffPlatoon).Byte(g.DefPlatoon);
  if (g.BallSpot < 0) g.BallSpot = 0;
  w.Byte(g.BallSpot).Text("", 20);
  w.Byte(p.WindSavedValue > 0 ? p.WindSavedValue : 0).Byte(std::max<long>(p.OpeningDefense, 0));
  w.Byte(std::max<long>(p.OpeningOffense, 0)).Text(p.WindSetting, 6).Text(p.WeatherSetting, 12);
  w.Byte(p.Snowing).Byte(p.Raining).Byte(g.Score[1]).Byte(g.Score[2]);
  for (long side = 1; side <= 2; ++side)
    for (long k = 1; k <= 7; ++k) w.Byte(g.PeriodPoints(k, side));
  w.Byte(MonthByte(p.GameMonth));
  WriteLineups(w, t.OffenseLineups);
  WriteLineups(w, t.DefenseLineups);
  // The slots go out in the order 1, 4, 2, 3, which the reader keeps as indexes 0 to 3 of its
  // special array.
  for (long side = 1; side <= 2; ++side)
    w.Byte(t.SpecialSlot1[side])
        .Byte(t.SpecialSlot4[side])
        .Byte(t.SpecialSlot2[side])
        .Byte(t.SpecialSlot3[side]);
  for (long k = 1; k <= 3; ++k)
    for (long side = 1; side <= 2; ++side) w.Byte(t.ReturnerSlots(side, k));
  for (long side = 1; side <= 2; ++side)
    for (const SetupTotal& total : kSetupTotals) {
      if (total.wide) {
        w.Int16((g.*total.field)[side]);
      } else {
        w.Byte((g.*total.field)[side]);
      }
    }
  // Table 2 goes first, then 1, then 3. ApplyGameSetup lists the tables in the same order, and the
  // two lists must change together.
  for (auto table : {&TeamSlots::PlayerFatigue2, &TeamSlots::PlayerFatigue1, &TeamSlots::PlayerFatigue3})
    for (long side = 1; side <= 2; ++side)
      for (long k = 1; k <= 75; ++k) w.Byte((t.*table)(k, side));
  w.Int16(p.GameTemperature).Text(p.WindSetting, 20);
  for (long side = 1; side <= 2; ++side) w.Text(Trim(t.TeamMiscRec[side].LogoFile.str()), 50);
  for (long k = 1; k <= 2; ++k)
    for (long side = 1; side <= 2; ++side) w.Byte(t.SpecialPlayers(side, k));
  for (long side = 1; side <= 2; ++side) w.Byte(t.SpecialSlot5[side]);
  for (long side = 1; side <= 2; ++side) w.Byte(t.SpecialSlot6[side]);
  // This must come before the padding: the subtraction below is unsigned, so a record that is too
  // long would wrap round to a huge padding length.
  if (w.size() > kTagWidth + kSetupRecordLength) throw std::logic_error("set-up record too long");
  // Padding brings the team parts to a constant offset, kTagWidth + kSetupRecordLength, which is
  // where ApplyGameSetup starts cutting them out.
  w.Raw(std::string(kTagWidth + kSetupRecordLength - w.size(), 'A'));

  for (long side = 1; side <= 2; ++side) w.Raw(PackedText(t.TeamMiscRec[side], kMiscPart, 'A'));
  for (long side = 1; side <= 2; ++side) {
    // Works on a copy, so blanking the password and its flag does not reach the host's own coach
    // record. The team records below are handled the same way.
    CoachRecord coach = t.CoachRec[side];
    coach.CoachPassword = std::string_view{};
    coach.PasswordSet = 0;
    w.Raw(PackedText(coach, kCoachPart, 'A'));
  }
  for (long side = 1; side <= 2; ++side) {
    TeamRecord team = t.TeamRec[side];
    for (auto* field : {&team.AddressStreet}) *field = std::string_view{};
    team.AddressCity = std::string_view{};
    team.AddressState = std::string_view{};
    team.AddressZip = std::string_view{};
    team.Phone = std::string_view{};
    team.Email = std::string_view{};
    w.Raw(PackedText(team, kTeamPart, 'A'));
  }
  for (long side = 1; side <= 2; ++side)
    for (long k = 1; k <= 75; ++k) {
      // The order of these ten images is repeated by the next() calls in ApplyGameSetup. Of the
      // analysis records just sets 2 and 3 travel; set 1 is not part of the message.
      std::string player = PackedText(t.PlayerBio(k, side), 100, ' ');
      for (long set = 1; set <= 3; ++set) player += PackedText(t.PlayerStats(k, side, set), 100, ' ');
      for (long set = 2; set <= 3; ++set) player += PackedText(t.PlayerAnalysisA(k, side, set), 100, ' ');
      for (long set = 2; set <= 3; ++set) player += PackedText(t.PlayerAnalysisB(k, side, set), 100, ' ');
      player += PackedText(t.PlayerPhotoRec(k, side), 100, ' ');
      player += PackedText(t.PlayerDepthRec(k, side), 100, ' ');
      w.Raw(player);
    }
  return w.Finish(kGameSetupLength, 'A');
}

void ApplyGameSetup(std::string_view message) {
  // The cutting below has no length tests of its own and relies on this exact size.
  if (message.size() != kGameSetupLength) throw MalformedMessage("a game set-up of the wrong length arrived");
  // Throws on a bad value while the league state is still as it was.
  const SetupRecord m = ReadSetupRecord(message);
  std::size_t pos = kTagWidth + kSetupRecordLength;
  // Each call returns the next slice and moves pos past it, so calls must follow the sending
  // order: both sides' misc, both coaches, both teams, then the players. The slices are views into
  // message and copy nothing.
  auto part = [&](std::size_t width) {
    const std::string_view out = message.substr(pos, width);
    pos += width;
    return out;
  };
  // The team-level records are unpacked into locals first, so their picture names can be reduced
  // to base names before anything is stored. Element 0 is unused.
  std::array<TeamMiscRecord, 3> misc{};
  std::array<CoachRecord, 3> coach{};
  std::array<TeamRecord, 3> team{};
  for (long side = 1; side <= 2; ++side) misc[side] = UnpackedText<TeamMiscRecord>(part(kMiscPart));
  for (long side = 1; side <= 2; ++side) coach[side] = UnpackedText<CoachRecord>(part(kCoachPart));
  for (long side = 1; side <= 2; ++side) team[side] = UnpackedText<TeamRecord>(part(kTeamPart));
  // Picture names from the peer: base names only, looked for in the program's own folders.
  for (long side = 1; side <= 2; ++side) {
    TeamMiscRecord& r = misc[side];
    r.LogoFile = BaseFileName(r.LogoFile.str());
    for (long k = 1; k <= 2; ++k) r.EndZoneImages[k] = BaseFileName(r.EndZoneImages[k].str());
    for (long k = 1; k <= 3; ++k) r.FieldImages[k] = BaseFileName(r.FieldImages[k].str());
    r.VerticalEndZoneImage = BaseFileName(r.VerticalEndZoneImage.str());
  }

  LeagueState& s = S();
  GameState& g = s.game;
  TeamSlots& t = s.slots;
  PlayState& p = s.play;
  // Runs before the received values are stored, so that they overwrite whatever it sets and not
  // the other way round.
  StartGame();
  // The pace comes from this machine's own setting, not from the host.
  p.PlayPace = s.settings.GameSpeed;
  for (long side = 1; side <= 2; ++side) {
    t.TeamMiscRec[side] = misc[side];
    t.CoachRec[side] = coach[side];
    t.TeamRec[side] = team[side];
    t.RosterSize[side] = static_cast<Byte>(m.roster[side]);
    s.sel.SlotTeam[side] = m.slotTeam[side];
  }
  for (long side = 1; side <= 2; ++side)
    for (long k = 1; k <= 75; ++k) {
      std::string_view images = part(kPlayerPart);
      // Takes 100 bytes from the front of the player's part at each call; the ten calls below use
      // up all 1000.
      auto next = [&]() {
        const std::string_view one = images.substr(0, 100);
        images.remove_prefix(100);
        return one;
      };
      t.PlayerBio(k, side) = UnpackedText<PlayerBioRecord>(next());
      for (long set = 1; set <= 3; ++set)
        t.PlayerStats(k, side, set) = UnpackedText<PlayerStatsRecord>(next());
      for (long set = 2; set <= 3; ++set)
        t.PlayerAnalysisA(k, side, set) = UnpackedText<PlayerAnalysisARecord>(next());
      for (long set = 2; set <= 3; ++set)
        t.PlayerAnalysisB(k, side, set) = UnpackedText<PlayerAnalysisBRecord>(next());
      t.PlayerPhotoRec(k, side) = UnpackedText<PlayerPhotoRecord>(next());
      t.PlayerDepthRec(k, side) = UnpackedText<PlayerDepthRecord>(next());
    }

  s.tables.GamePark.ParkCity = std::string_view{};
  s.tables.GameParkNumber = m.park;
  s.net.NetLocalSide = m.local, s.net.NetRemoteSide = m.remote;
  g.Quarter = m.quarter, g.GameClock = m.clock, g.Down = m.down, g.YardsToGo = m.toGo;
  g.PlayPhase = m.phase;
  g.OffenseTeam = m.off, g.DefenseTeam = m.def, g.OffPlatoon = m.offPl, g.DefPlatoon = m.defPl;
  g.BallSpot = m.spot;
  p.WindSavedValue = m.windSaved, p.OpeningDefense = m.openingDef, p.OpeningOffense = m.openingOff;
  // With these two flags the copy takes the client's role: UpdateCallTurn skips the host's test
  // and compares the calling side with NetLocalSide.
  s.net.InternetClient = "Y";
  s.net.NetGameFlag = "N";
  s.settings.TwoPointRule = m.twoPoint;
  g.NoShowFlag = "N";
  g.CoachTypes[1] = g.CoachTypes[2] = "H";
  g.GameInProgress = "Y";
  p.FormMode = "GAME";
  g.Score[1] = m.score[1], g.Score[2] = m.score[2];
  for (long side = 1; side <= 2; ++side)
    for (long k = 1; k <= 7; ++k) g.PeriodPoints(k, side) = m.periods[side][k];
  g.ScoringCount = m.scoringCount;
  for (long k = 1; k <= m.scoringCount; ++k) g.ScoringSummary[k] = m.scoring[k];
  for (long side = 1; side <= 2; ++side)
    for (std::size_t i = 0; i < kSetupTotals.size(); ++i)
      (g.*kSetupTotals[i].field)[side] = m.totals[i][side];

  const std::array tables = {&TeamSlots::PlayerFatigue2, &TeamSlots::PlayerFatigue1,
                             &TeamSlots::PlayerFatigue3};
  for (long side = 1; side <= 2; ++side) {
    // Needs the TeamRec stored above, since the season length comes from the received base year.
    const long season = SeasonLengthOfYear(t.TeamRec[side].BaseYear);
    t.TeamScheduleGames[side] = season;
    for (long k = 1; k <= 75; ++k) {
      for (std::size_t i = 0; i < tables.size(); ++i)
        (t.*tables[i])(k, side) = static_cast<Byte>(m.fatigue[i][side][k]);
      PlayerBioRecord& bio = t.PlayerBio(k, side);
      for (long pl = 1; pl <= 7; ++pl) {
        // The flags are filled from the bio records before RebuildTeamLineups runs below.
        t.OffensePlatoonFlags(k, side, pl) = bio.OffensePlatoonPositions[pl];
        t.DefensePlatoonFlags(k, side, pl) = bio.DefensePlatoonPositions[pl];
      }
      // The slots set from these marks are provisional, and where two players carry the same mark
      // the higher number wins. The slot values sent by the host replace them after the lineups
      // are rebuilt.
      if (bio.KickReturnerMark >= 1 && bio.KickReturnerMark <= 3)
        t.ReturnerSlots(side, bio.KickReturnerMark) = k;
      if (bio.PuntReturnerMark == 1) t.SpecialSlot3[side] = k;
      if (bio.PunterMark == 1) t.SpecialSlot2[side] = k;
      if (bio.KickerMark == 1) t.SpecialSlot1[side] = k;
      if (bio.KickoffKickerMark == 1) t.SpecialSlot4[side] = k;
      long real = RealLifeGamesOf(bio.Durability, season);
      // Games played in stats set 1 replace the estimate when there are any, and the result is at
      // least 6. A 12-game season at durability 1 gives 4.5, rounded to 4 and raised to 6; with 10
      // games played it is 10.
      const long played = t.PlayerStats(k, side, 1).GamesPlayed;
      if (played > 0) real = played;
      if (real < 6) real = 6;
      t.RealLifeGames(k, side) = ClampByte(real);
    }
  }

  const Long slot = s.sel.TeamSlot;
  for (long side = 1; side <= 2; ++side) {
    s.sel.TeamSlot = side;
    // Must run before the host's lineups are stored below, so that the lineups sent by the host
    // are the ones that stand.
    RebuildTeamLineups();
  }
  s.sel.TeamSlot = slot;
  for (long side = 1; side <= 2; ++side) {
    for (long pl = 1; pl <= 7; ++pl)
      for (long q = 1; q <= 11; ++q) {
        t.OffenseLineups(side, q, pl) = static_cast<Byte>(m.offense[side][q][pl]);
        t.DefenseLineups(side, q, pl) = static_cast<Byte>(m.defense[side][q][pl]);
      }
    t.SpecialPlayers(side, 1) = m.players[side][1], t.SpecialPlayers(side, 2) = m.players[side][2];
    t.SpecialSlot1[side] = m.special[side][0], t.SpecialSlot4[side] = m.special[side][1];
    t.SpecialSlot2[side] = m.special[side][2], t.SpecialSlot3[side] = m.special[side][3];
    t.SpecialSlot5[side] = m.slot5[side], t.SpecialSlot6[side] = m.slot6[side];
    for (long k = 1; k <= 3; ++k) t.ReturnerSlots(side, k) = m.returners[side][k];
    // Comes last for the side because it rates the lineups just stored; run earlier, it would rate
    // the rebuilt ones.
    RatePlatoons(side);
  }

  // Reverses MonthByte: 8 becomes 1 and 13 becomes 6. A month byte of 0 changes nothing.
  if (m.month >= 8) p.GameMonth = m.month - 7;
  p.GameTemperature = m.temperature;
  p.WindSetting = m.wind;
  p.WeatherSetting = m.weather;
  p.Snowing = m.snowing, p.Raining = m.raining;
  for (long side = 1; side <= 2; ++side) {
    // SplitPlayerNames takes no argument, so the side is selected through TeamSlot, after the
    // player records are in place. The earlier selection returns after the loop.
    s.sel.TeamSlot = side;
    SplitPlayerNames();
  }
  s.sel.TeamSlot = slot;
  // Set last, when the rest of the game state has been stored.
  s.net.NetGameLive = "Y";
}

}  // namespace zentor::net
