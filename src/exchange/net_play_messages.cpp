// The two large messages after each play: the play-by-play and the statistics.
#include <span>

#include "coach/lineups.h"
#include "exchange/net_messages.h"
#include "model/arith.h"
#include "model/codec.h"
#include "model/league_state.h"

namespace zentor::net {
namespace {

// Players are numbered 1 to 75 in the per-side tables, and 0 in a message stands for no player, so
// a check against this limit has to let 0 through.
constexpr long kMaxPlayer = 75;

LeagueState& S() {
  return State();
}

// Reads one byte and refuses anything above 75. A result of 0 passes, so callers must test for it
// before using the number as a table index; 75 passes and 76 throws.
long Player(NetReader& r, const char* field) {
  return Checked(r.Byte(), 0, kMaxPlayer, field);
}

// Packs a record into exactly `width` bytes for NetWriter::Raw. The string starts as zero bytes,
// so a place PackInto leaves alone goes out as zero and not as stray memory.
template <class R>
std::string PackedText(const R& rec, std::size_t width) {
  std::string out(width, '\0');
  PackInto(std::span<std::uint8_t>(reinterpret_cast<std::uint8_t*>(out.data()), out.size()), rec);
  return out;
}

// The reverse of PackedText: `bytes` is only viewed, so it must stay alive until the call returns,
// and `rec` is overwritten in place.
template <class R>
void UnpackText(std::string_view bytes, R& rec) {
  Unpack(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()),
         rec);
}

// The kept play the summary fields belong to; past the table's end nothing is kept.
long SummaryIndex() {
  // The slot after the last kept play: a count of 0 gives 1, 299 gives 300, and 300 gives 0. The
  // message does not carry the slot, so each end works it out from its own count.
  const long k = S().play.KeptPlayCount + 1;
  return k >= 1 && k <= 300 ? k : 0;
}

// The team totals in the order of the statistics message, each a byte pair or an integer pair.
struct Total {
  // A pointer to the member, so that one table can drive both the writing and the storing of the
  // totals for sides 1 and 2.
  Vb<Long, 0, 2> GameState::*field;
  // Chooses a two-byte integer over a byte for each side. Writer and reader both branch on it, so
  // changing it for one entry moves every field that follows.
  bool wide;
};

}  // namespace

// Writes the fields one after another with no labels between them, so the order and widths here
// are the format itself. ApplyPlayByPlay must take them back in the same order; a field added,
// dropped or resized on one side shifts everything after it.
std::string BuildPlayByPlay() {
  const LeagueState& s = S();
  const PlayState& p = s.play;
  const PlayCall& c = s.call;
  const GameState& g = s.game;
  // Keeps the count within the 0..20 the receiver accepts and within the lines the message has
  // room for.
  const long count = std::clamp<long>(s.text.PlayTextCount, 0, 20);
  NetWriter w(PlayByPlayTag);
  w.Byte(count);
  // Twenty lines go out whatever the count is, with blanks past it, so the later fields stay at
  // fixed places.
  for (long k = 1; k <= 20; ++k) w.Text(k <= count ? s.text.PlayTextLines[k] : "", 40);
  w.Byte(p.PenaltyTextLine);
  for (long k = 1; k <= 20; ++k) w.Byte(p.SoundKinds[k]);
  w.Text(c.DefenseAlignment, 10)
      .Text(c.CoverageScheme, 4)
      .Text(c.CoverageDepth, 10)
      .Text(c.DefenseOption, 12);
  w.Byte(g.PlayKind).Byte(p.KeyedPlayer).Byte(p.DefenderPicks[1]).Byte(p.DefenderPicks[2]);
  w.Text(c.CoverSpread, 7).Text(c.DefenderPickCode, 12).Byte(c.DoubledReceiver);
  // When the kept-play table is full this is 0 and the entries at index 0 are sent, which keeps
  // the layout whole. The receiver decides from its own count whether to store them.
  const long k = SummaryIndex();
  w.Byte(p.PlaySummaryKind[k]);
  for (long i = 1; i <= 4; ++i) w.Text(p.PlaySummaryOffenseCall(k, i), 30);
  for (long i = 1; i <= 6; ++i) w.Text(p.PlaySummaryDefenseCall(k, i), 30);
  w.Real(p.PlaySummaryRun1[k])
      .Int16(p.PlaySummaryRun2[k])
      .Real(p.PlaySummaryRun3[k])
      .Real(p.PlaySummaryRun4[k]);
  w.Int16(p.PlaySummaryRun5[k]).Real(p.PlaySummaryFumble[k]).Text(p.PlaySummaryResult[k], 30);
  w.Real(p.PlaySummaryPass1[k]).Real(p.PlaySummaryPass2[k]).Real(p.PlaySummaryPass3[k]);
  // The sixth pass value travels as text in a 30-character column, unlike the reals around it, and
  // the receiver turns it back into a number with atof.
  w.Real(p.PlaySummaryPass4[k]).Real(p.PlaySummaryPass5[k]).Text(Trim(Str(p.PlaySummaryPass6[k])), 30);
  w.Real(p.PlaySummaryPass7[k]).Real(p.PlaySummaryPunt[k]).Real(p.PlaySummaryPuntReturn[k]);
  // The closing zero fills a sixth real: the receiver reads six values here and stores five.
  w.Real(p.PlaySummaryKickoff[k]).Real(p.PlaySummaryKickReturn[k]).Real(p.PlaySummaryFieldGoal[k]).Real(0);
  for (long i = 0; i <= 25; ++i) w.Int16(p.TextLineBallSpot[i]);
  for (long i = 0; i <= 25; ++i) w.Int16(p.TextLineSpotFlags[i]);
  w.Int16(p.FumbleOdds).Int16(p.QbMishapOdds).Int16(p.PlayYards);
  w.Text(Trim(c.PassModifier), 12).Text(Trim(c.OffensePlayType), 20);
  w.Text(c.RunDirection, 1).Text(c.CoachOptionA, 1).Text(c.RolloutOption, 1);
  for (long i = 1; i <= 75; ++i) w.Byte(c.PlayerDefenderPick[i]);
  w.Byte(p.BallCarrier).Byte(p.Tackler).Byte(c.SpecialPlayFlag).Int16(p.PuntYardage);
  w.Text(Trim(p.PassResult), 2).Text(Trim(p.PuntResult), 3).Text(Trim(g.PlayPhase), 20);
  // A negative ball spot cannot go in a byte, so it is sent as 0, the low end of the range the
  // receiver allows. The zero integer at the end is filler that the receiver skips.
  w.Byte(std::max<long>(g.BallSpot, 0)).Byte(p.PassDefender).Int16(0);
  w.Byte(g.OffPlatoon).Byte(g.DefPlatoon).Byte(p.KickoffYards);
  // A returner position of 0 goes out as 1, so the receiver stores 1 where this end still holds 0.
  w.Byte(s.net.ReturnerPosition == 0 ? 1 : s.net.ReturnerPosition).Byte(p.PickedDefender).Byte(p.PassRusher);
  w.Int16(p.PuntReturnYardage);
  return w.Finish(kPlayByPlayLength, 'X');
}

// Works in two stages: everything is read and checked into locals first, then stored. A throw in
// the first stage leaves the league state as it was, so any new check belongs above the first
// store.
void ApplyPlayByPlay(std::string_view message) {
  NetReader r(message);
  // The count is checked before it is used to tell real lines from blanks; 21 lines would be
  // refused here.
  const long count = Checked(r.Byte(), 0, 20, "a count of play lines");
  std::array<std::string, 21> lines;
  for (long k = 1; k <= 20; ++k) lines[k] = Trim(r.Text(40));
  const long penalty_line = Checked(r.Byte(), 0, 20, "the penalty line");
  std::array<long, 21> sounds{};
  for (long k = 1; k <= 20; ++k) sounds[k] = r.Byte();
  LeagueState& s = S();
  // Check the rest before storing anything: read it all into a copy of the fields first.
  PlayCall c = s.call;
  // These are references to the live state, unlike the copy `c`, so nothing may be assigned
  // through them until the checks are done.
  PlayState& p = s.play;
  GameState& g = s.game;
  // Each read moves the reader on, so the order matters. The comma operator runs left to right; as
  // arguments of one function call the same reads could happen in any order.
  c.DefenseAlignment = Trim(r.Text(10)), c.CoverageScheme = Trim(r.Text(4));
  c.CoverageDepth = Trim(r.Text(10)), c.DefenseOption = Trim(r.Text(12));
  const long kind = Checked(r.Byte(), 0, 20, "a play kind");
  const long keyed = Player(r, "a keyed player");
  const long pick1 = Player(r, "a doubled receiver"), pick2 = Player(r, "a doubled receiver");
  c.CoverSpread = Trim(r.Text(7)), c.DefenderPickCode = Trim(r.Text(12));
  c.DoubledReceiver = Player(r, "a doubled receiver");
  const long summary_kind = r.Byte();
  std::array<std::string, 5> off_call;
  std::array<std::string, 7> def_call;
  for (long i = 1; i <= 4; ++i) off_call[i] = Trim(r.Text(30));
  for (long i = 1; i <= 6; ++i) def_call[i] = Trim(r.Text(30));
  const double run1 = r.Real();
  const long run2 = r.Int16();
  const double run3 = r.Real(), run4 = r.Real();
  const long run5 = r.Int16();
  const double fumble = r.Real();
  const std::string result = Trim(r.Text(30));
  std::array<double, 8> pass{};
  for (long i = 1; i <= 5; ++i) pass[i] = r.Real();
  const std::string pass6 = Trim(r.Text(30));
  pass[7] = r.Real();
  std::array<double, 6> kicks{};
  for (double& v : kicks) v = r.Real();
  std::array<long, 26> spots{}, flags{};
  for (long& v : spots) v = r.Int16();
  for (long& v : flags) v = r.Int16();
  const long fumble_odds = r.Int16(), mishap_odds = r.Int16(), yards = r.Int16();
  c.PassModifier = Trim(r.Text(12));
  c.OffensePlayType = Trim(r.Text(20));
  c.RunDirection = Trim(r.Text(1)), c.CoachOptionA = Trim(r.Text(1)), c.RolloutOption = Trim(r.Text(1));
  // One mark for each of the 75 players, 0 or 1. These go into the copy, so a bad mark at player
  // 60 does not leave the first 59 stored.
  for (long i = 1; i <= 75; ++i) c.PlayerDefenderPick[i] = Checked(r.Byte(), 0, 1, "a blitz mark");
  const long carrier = Player(r, "a ball carrier"), tackler = Player(r, "a tackler");
  c.SpecialPlayFlag = Checked(r.Byte(), 0, 6, "a special formation");
  const long punt_yards = r.Int16();
  const std::string pass_result = Trim(r.Text(2)), punt_result = Trim(r.Text(3));
  std::string phase = Trim(r.Text(20));
  // A blank phase is accepted and means no change: the store below then leaves the current phase
  // alone.
  if (!phase.empty() && !IsKnownPhase(phase)) throw MalformedMessage("a play-by-play named an unknown phase");
  const long spot = Checked(r.Byte(), 0, 127, "a ball spot");
  const long pass_defender = Player(r, "a pass defender");
  // Steps over the two filler bytes the sender writes after the pass defender.
  r.Skip(2);
  const long off_pl = Checked(r.Byte(), 1, 7, "a platoon"), def_pl = Checked(r.Byte(), 1, 7, "a platoon");
  const long kickoff_yards = r.Byte();
  const long returner = Checked(r.Byte(), 0, 11, "a returner position");
  const long picked = Player(r, "a picked defender"), rusher = Player(r, "a pass rusher");
  const long return_yards = r.Int16();

  // Everything checked: store it.
  s.call = c;
  // The whole call is replaced at once; its fields that the message does not carry keep their
  // values because the copy began as the current call.
  s.text.PlayTextCount = count;
  // Lines past the count are blanked, so the text of a longer earlier play does not linger.
  for (long k = 1; k <= 20; ++k) s.text.PlayTextLines[k] = k <= count ? lines[k] : "";
  p.PenaltyTextLine = penalty_line;
  for (long k = 1; k <= 20; ++k) p.SoundKinds[k] = sounds[k];
  g.PlayKind = kind, p.KeyedPlayer = keyed, p.DefenderPicks[1] = pick1, p.DefenderPicks[2] = pick2;
  // Uses this end's own count of kept plays. With 300 already kept the result is 0 and the summary
  // is dropped, while the rest of the message is still stored.
  if (const long k = SummaryIndex(); k > 0) {
    p.PlaySummaryKind[k] = summary_kind;
    for (long i = 1; i <= 4; ++i) p.PlaySummaryOffenseCall(k, i) = off_call[i];
    for (long i = 1; i <= 6; ++i) p.PlaySummaryDefenseCall(k, i) = def_call[i];
    p.PlaySummaryRun1[k] = run1, p.PlaySummaryRun2[k] = run2, p.PlaySummaryRun3[k] = run3;
    p.PlaySummaryRun4[k] = run4, p.PlaySummaryRun5[k] = run5, p.PlaySummaryFumble[k] = fumble;
    p.PlaySummaryResult[k] = result;
    p.PlaySummaryPass1[k] = pass[1], p.PlaySummaryPass2[k] = pass[2], p.PlaySummaryPass3[k] = pass[3];
    p.PlaySummaryPass4[k] = pass[4], p.PlaySummaryPass5[k] = pass[5], p.PlaySummaryPass7[k] = pass[7];
    // atof gives 0 for blank text or text that does not begin with a number, so this field cannot
    // make the message fail.
    p.PlaySummaryPass6[k] = std::atof(pass6.c_str());
    p.PlaySummaryPunt[k] = kicks[0], p.PlaySummaryPuntReturn[k] = kicks[1],
    p.PlaySummaryKickoff[k] = kicks[2];
    p.PlaySummaryKickReturn[k] = kicks[3], p.PlaySummaryFieldGoal[k] = kicks[4];
  }
  for (long i = 0; i <= 25; ++i) p.TextLineBallSpot[i] = spots[i], p.TextLineSpotFlags[i] = flags[i];
  p.FumbleOdds = fumble_odds, p.QbMishapOdds = mishap_odds, p.PlayYards = yards;
  p.BallCarrier = carrier, p.Tackler = tackler, p.PuntYardage = punt_yards;
  p.PassResult = pass_result, p.PuntResult = punt_result;
  if (!phase.empty()) g.PlayPhase = phase;
  g.BallSpot = spot, p.PassDefender = pass_defender;
  g.OffPlatoon = off_pl, g.DefPlatoon = def_pl, p.KickoffYards = kickoff_yards;
  s.net.ReturnerPosition = returner, p.PickedDefender = picked, p.PassRusher = rusher;
  p.PuntReturnYardage = return_yards;
}

namespace {

// The order of the entries is the order on the wire, and both BuildStats and ApplyStats walk this
// table. Fourteen entries are byte pairs, six are two-byte pairs, and the last is a marker:
// SideSpareCount is compared by address to send two 32-bit zeros and to discard them on arrival,
// and its own values are neither sent nor changed.
const std::array<Total, 21> kTotals = {{
    {&GameState::TeamRushAttempts, false},
    {&GameState::TeamRushYards, true},
    {&GameState::TeamPassAttempts, false},
    {&GameState::TeamPassCompletions, false},
    {&GameState::TeamPassYards, true},
    {&GameState::TeamRushTouchdowns, false},
    {&GameState::TeamInterceptionsThrown, false},
    {&GameState::TeamTimesSacked, false},
    {&GameState::TeamPassTouchdowns, false},
    {&GameState::TeamXPAttempts, false},
    {&GameState::TeamXPMade, false},
    {&GameState::TeamFGAttempts, false},
    {&GameState::TeamFGMade, false},
    {&GameState::TeamPunts, false},
    {&GameState::TeamPuntYards, true},
    {&GameState::TeamPuntReturns, false},
    {&GameState::TeamPuntReturnYards, true},
    {&GameState::TeamSackYardsLost, true},
    {&GameState::TeamPenalties, false},
    {&GameState::TeamPenaltyYards, true},
    {&GameState::SideSpareCount, true},  // time of possession: not kept per side here
}};

// Six byte pairs, side 1 then side 2. The reader keeps them by position, so an entry's index here
// must match its row in `downs`.
const std::array<Vb<Long, 0, 2> GameState::*, 6> kDownTotals = {
    &GameState::TeamFirstDowns,         &GameState::TeamTurnovers,
    &GameState::TeamThirdDownAttempts,  &GameState::TeamThirdDownConversions,
    &GameState::TeamFourthDownAttempts, &GameState::TeamFourthDownConversions};

}  // namespace

// Writes a full snapshot of the game after a play: participants with their statistics records,
// team totals, fatigue, injuries, weather and park. As these are current values and not
// differences, applying the same message twice does not count anything double. The order must
// match ApplyStats field for field.
std::string BuildStats() {
  const LeagueState& s = S();
  const GameState& g = s.game;
  const PlayState& p = s.play;
  const TeamSlots& t = s.slots;
  const NetPlayRecord& rec = s.net.NetPlayRec;
  NetWriter w(StatsTag);
  // The receiver skips these first four bytes and takes the sides and platoons from the four that
  // follow.
  w.Byte(rec.OffenseSide).Byte(rec.DefenseSide).Byte(rec.OffensePlatoon).Byte(rec.DefensePlatoon);
  w.Byte(g.OffenseTeam).Byte(g.DefenseTeam).Byte(g.OffPlatoon).Byte(g.DefPlatoon);
  // The receiver checks these 22 player numbers for range and stores none of them.
  for (long k = 1; k <= 11; ++k) w.Byte(rec.OffensePlayers[k]);
  for (long k = 1; k <= 11; ++k) w.Byte(rec.DefensePlayers[k]);
  // The further participant: none is named by this end.
  w.Byte(0).Byte(0);
  w.Byte(p.BallCarrier)
      .Byte(p.Passer)
      .Byte(p.Tackler)
      .Byte(p.Deflector)
      .Byte(p.PassDefender)
      .Byte(p.PassRusher);
  // Writes one 100-byte statistics record. A player of 0, or a side other than 1 or 2, gives 100
  // zero bytes, so each participant takes the same room whether or not there is one.
  auto image = [&](long player, long side) {
    const bool real = player >= 1 && player <= kMaxPlayer && side >= 1 && side <= 2;
    w.Raw(real ? PackedText(t.PlayerStats(player, side, 3), 100) : std::string(100, '\0'));
  };
  // The blank record that goes with the unnamed further participant; the receiver expects it ahead
  // of the other six.
  image(0, 0);
  const long off = g.OffenseTeam, def = g.DefenseTeam;
  // Same order as the six player bytes above. The receiver pairs numbers and records by position
  // and puts the first two on the offense and the other four on the defense, so the sides here
  // must agree with that.
  image(p.BallCarrier, off), image(p.Passer, off), image(p.Tackler, def), image(p.Deflector, def);
  image(p.PassDefender, def), image(p.PassRusher, def);
  for (auto field : kDownTotals) w.Byte((g.*field)[1]).Byte((g.*field)[2]);
  for (long side = 1; side <= 2; ++side)
    for (long period = 1; period <= 7; ++period) w.Byte(g.PeriodPoints(period, side));
  w.Byte(g.TeamKickReturns[1]).Byte(g.TeamKickReturns[2]).Int16(g.TeamKickReturnYards[1]);
  w.Int16(g.TeamKickReturnYards[2]).Byte(g.TeamFumbles[1]).Byte(g.TeamFumbles[2]);
  w.Byte(g.TeamSafeties[1]).Byte(g.TeamSafeties[2]);
  for (long side = 1; side <= 2; ++side) w.Int16(5).Real(t.RealLifeScale[side]);
  for (const Total& total : kTotals) {
    // This test has to come before the `wide` one, because the marker entry is itself flagged
    // wide.
    if (total.field == &GameState::SideSpareCount) {
      w.Int32(0).Int32(0);
    } else if (total.wide) {
      w.Int16((g.*total.field)[1]).Int16((g.*total.field)[2]);
    } else {
      w.Byte((g.*total.field)[1]).Byte((g.*total.field)[2]);
    }
  }
  w.Byte(g.TimeoutsLeft[1]).Byte(g.TimeoutsLeft[2]).Int16(g.PlayNumber);
  // The log entry of the current play, or zeros when the play number has no entry in 1..1000.
  w.Raw(g.PlayNumber >= 1 && g.PlayNumber <= 1000 ? PackedText(g.PlayLog[g.PlayNumber], 100)
                                                  : std::string(100, '\0'));
  const long scoring = std::clamp<long>(g.ScoringCount, 0, 100);
  w.Byte(scoring).Text(scoring > 0 ? g.ScoringSummary[scoring] : "", 80);
  w.Text(p.KeepFormationFlag, 3).Text(s.settings.TwoPointRule, 3);
  // The tables go out as 2, 1, 3, not in number order, and ApplyStats lists them the same way.
  // Each is 75 bytes for side 1, then 75 for side 2.
  for (auto table : {&TeamSlots::PlayerFatigue2, &TeamSlots::PlayerFatigue1, &TeamSlots::PlayerFatigue3})
    for (long side = 1; side <= 2; ++side)
      for (long k = 1; k <= 75; ++k) w.Byte((t.*table)(k, side));
  for (long side = 1; side <= 2; ++side)
    for (long k = 1; k <= 75; ++k) w.Byte(t.PlayerGameInjury(k, side));
  for (long side = 1; side <= 2; ++side)
    for (long k = 1; k <= 75; ++k) w.Byte(t.PlayerBio(k, side).InjuryGames);
  w.Byte(s.settings.RulesRec.ChallengesPerTeam).Byte(g.ChallengesLeft[1]).Byte(g.ChallengesLeft[2]);
  w.Int16(p.GameTemperature).Text(p.WindSetting, 10).Text(p.WeatherSetting, 20);
  w.Byte(p.Raining).Byte(p.Snowing);
  w.Text(s.tables.GamePark.ParkName.str(), 30).Text(s.tables.GamePark.ParkCity.str(), 30);
  return w.Finish(kStatsLength, 'X');
}

// Reads and checks the whole message into locals, then stores it. Most of it is stored whatever
// the play number; the scoring line, the play log and the play number itself are taken when the
// number is beyond this end's own.
bool ApplyStats(std::string_view message) {
  NetReader r(message);
  r.Skip(4);  // the play's sides and platoons: the client draws from the current ones
  long off = Checked(r.Byte(), 0, 2, "the offense"), def = Checked(r.Byte(), 0, 2, "the defense");
  // If either side is missing, both are taken from this end's current state, so a sent side is
  // never mixed with a local one. If the local two are equal as well, the next check throws.
  if (off == 0 || def == 0) off = S().game.OffenseTeam, def = S().game.DefenseTeam;
  if (off == def) throw MalformedMessage("a message named one side on both offense and defense");
  const long off_pl = Checked(r.Byte(), 1, 7, "a platoon"), def_pl = Checked(r.Byte(), 1, 7, "a platoon");
  // Reads past the 22 players on the field; the numbers are dropped, but one above 75 still
  // rejects the message.
  for (int k = 0; k < 22; ++k) Player(r, "a player on the field");
  const long extra_side = Checked(r.Byte(), 0, 2, "a side"), extra = Player(r, "a participant");
  std::array<long, 6> who{};
  for (long& v : who) v = Player(r, "a participant");
  // One record for the further participant and six for `who`, which is why the stores below use an
  // index one higher.
  std::array<PlayerStatsRecord, 7> images{};
  for (PlayerStatsRecord& rec : images) UnpackText(r.Raw(100), rec);
  std::array<std::array<long, 3>, 6> downs{};
  for (auto& d : downs) d[1] = r.Byte(), d[2] = r.Byte();
  std::array<std::array<long, 8>, 3> periods{};
  for (long sd = 1; sd <= 2; ++sd)
    for (long period = 1; period <= 7; ++period) periods[sd][period] = r.Byte();
  const long kr1 = r.Byte(), kr2 = r.Byte(), kry1 = r.Int16(), kry2 = r.Int16();
  const long fum1 = r.Byte(), fum2 = r.Byte(), saf1 = r.Byte(), saf2 = r.Byte();
  std::array<double, 3> scale{};
  for (long sd = 1; sd <= 2; ++sd) {
    // Passes over the integer the sender writes ahead of each side's scale.
    r.Skip(2);
    scale[sd] = r.Real();
  }
  std::array<std::array<long, 3>, kTotals.size()> totals{};
  for (std::size_t i = 0; i < kTotals.size(); ++i) {
    if (kTotals[i].field == &GameState::SideSpareCount) {
      r.Int32(), r.Int32();
    } else if (kTotals[i].wide) {
      totals[i][1] = r.Int16(), totals[i][2] = r.Int16();
    } else {
      totals[i][1] = r.Byte(), totals[i][2] = r.Byte();
    }
  }
  const long to1 = Checked(r.Byte(), 0, 9, "the time-outs"), to2 = Checked(r.Byte(), 0, 9, "the time-outs");
  const long play_number = Checked(r.Int16(), 0, 1000, "a play number");
  PlayLogRecord log{};
  UnpackText(r.Raw(100), log);
  // The host's count may reach 254 in a byte; the client keeps the lines its table holds.
  const long scoring = Checked(r.Byte(), 0, 100, "a count of scoring lines");
  const std::string scoring_line = Trim(r.Text(80));
  // Skips the three characters of the sender's KeepFormationFlag; this end keeps its own.
  r.Skip(3);
  const std::string two_point = Trim(r.Text(3));
  std::array<std::array<std::array<long, 76>, 3>, 3> fatigue{};
  for (auto& table : fatigue)
    for (long sd = 1; sd <= 2; ++sd)
      for (long k = 1; k <= 75; ++k) table[sd][k] = r.Byte();
  std::array<std::array<long, 76>, 3> injured{}, out{};
  for (long sd = 1; sd <= 2; ++sd)
    for (long k = 1; k <= 75; ++k) injured[sd][k] = Checked(r.Byte(), 0, 1, "an injury mark");
  for (long sd = 1; sd <= 2; ++sd)
    for (long k = 1; k <= 75; ++k) out[sd][k] = r.Byte();
  const long per_side = Checked(r.Byte(), 0, 9, "the challenges per side");
  const long ch1 = Checked(r.Byte(), 0, 9, "the challenges left"),
             ch2 = Checked(r.Byte(), 0, 9, "the challenges left");
  const long temperature = r.Int16();
  const std::string wind = Trim(r.Text(10)), weather = Trim(r.Text(20));
  const long raining = r.Byte(), snowing = r.Byte();
  const std::string park = Trim(r.Text(30)), city = Trim(r.Text(30));

  // The last check is behind this point, so the stores from here on are not cut short by a
  // malformed field.
  LeagueState& s = S();
  GameState& g = s.game;
  PlayState& p = s.play;
  TeamSlots& t = s.slots;
  // The seven participants: the further one, then the carrier, passer (offense) and the tackler,
  // deflector, pass defender and rusher (defense).
  if (extra > 0 && extra_side > 0) t.PlayerStats(extra, extra_side, 3) = images[0];
  // The first two entries belong to the offense and the rest to the defense: i = 0, the carrier,
  // takes images[1] for `off`, and i = 2, the tackler, takes images[3] for `def`. An entry of 0 is
  // passed over, so its zero record overwrites nobody.
  for (std::size_t i = 0; i < who.size(); ++i)
    if (who[i] > 0) t.PlayerStats(who[i], i < 2 ? off : def, 3) = images[i + 1];
  g.GameInProgress = "Y";
  g.OffenseTeam = off, g.DefenseTeam = def, g.OffPlatoon = off_pl, g.DefPlatoon = def_pl;
  s.settings.RulesRec.ChallengesPerTeam = static_cast<Byte>(per_side);
  g.ChallengesLeft[1] = ch1, g.ChallengesLeft[2] = ch2;
  for (std::size_t i = 0; i < kDownTotals.size(); ++i)
    (g.*kDownTotals[i])[1] = downs[i][1], (g.*kDownTotals[i])[2] = downs[i][2];
  for (long sd = 1; sd <= 2; ++sd)
    for (long period = 1; period <= 7; ++period) g.PeriodPoints(period, sd) = periods[sd][period];
  g.TeamKickReturns[1] = kr1, g.TeamKickReturns[2] = kr2, g.TeamKickReturnYards[1] = kry1;
  g.TeamKickReturnYards[2] = kry2, g.TeamFumbles[1] = fum1, g.TeamFumbles[2] = fum2;
  g.TeamSafeties[1] = saf1, g.TeamSafeties[2] = saf2;
  t.RealLifeScale[1] = scale[1], t.RealLifeScale[2] = scale[2];
  for (std::size_t i = 0; i < kTotals.size(); ++i)
    if (kTotals[i].field != &GameState::SideSpareCount)
      (g.*kTotals[i].field)[1] = totals[i][1], (g.*kTotals[i].field)[2] = totals[i][2];
  // Must list the tables in the order BuildStats sends them, since `fatigue` is filled by
  // position.
  const std::array tables = {&TeamSlots::PlayerFatigue2, &TeamSlots::PlayerFatigue1,
                             &TeamSlots::PlayerFatigue3};
  for (std::size_t i = 0; i < tables.size(); ++i)
    for (long sd = 1; sd <= 2; ++sd)
      for (long k = 1; k <= 75; ++k) (t.*tables[i])(k, sd) = static_cast<Byte>(fatigue[i][sd][k]);
  for (long sd = 1; sd <= 2; ++sd) {
    bool refill = false;
    for (long k = 1; k <= 75; ++k) {
      // Compares with the old mark, so it has to run before the next line overwrites it. A player
      // who was already marked is not taken out of the lineups again by later messages.
      const bool newly = injured[sd][k] == 1 && t.PlayerGameInjury(k, sd) != 1;
      t.PlayerGameInjury(k, sd) = injured[sd][k];
      t.PlayerBio(k, sd).InjuryGames = static_cast<Byte>(out[sd][k]);
      if (!newly) continue;
      // The injured player leaves every place he held.
      for (long pl = 1; pl <= 7; ++pl)
        for (long q = 1; q <= 11; ++q) {
          if (t.OffenseLineups(sd, q, pl) == k) t.OffenseLineups(sd, q, pl) = 0;
          if (t.DefenseLineups(sd, q, pl) == k) t.DefenseLineups(sd, q, pl) = 0;
        }
      for (long q = 0; q <= 3; ++q)
        if (t.ReturnerSlots(sd, q) == k) t.ReturnerSlots(sd, q) = 0;
      refill = true;
    }
    // Runs once per side, after all 75 marks are stored and every newly injured player is out, so
    // two injuries on one play are handled by a single refill.
    if (refill) {
      // The selected team is switched to this side for the refill and put back afterwards, so the
      // caller's selection survives.
      const Long slot = s.sel.TeamSlot;
      s.sel.TeamSlot = sd;
      FillTeamLineups();
      s.sel.TeamSlot = slot;
    }
  }
  p.GameTemperature = temperature, p.WindSetting = wind, p.WeatherSetting = weather;
  p.Raining = raining, p.Snowing = snowing;
  s.tables.GamePark.ParkName = park;
  s.tables.GamePark.ParkCity = city;
  // Must be worked out before PlayNumber is stored. With this end at 41, a message for play 42
  // gives true and stores the log at 42; the same message again gives false.
  const bool newer = play_number > g.PlayNumber;
  if (newer) {
    // A count of 0 leaves the present scoring summary alone; otherwise the single line sent goes
    // in at its own number.
    if (scoring > 0) {
      g.ScoringCount = scoring;
      g.ScoringSummary[scoring] = scoring_line;
    }
    g.PlayNumber = play_number;
    if (play_number >= 1) g.PlayLog[play_number] = log;
  }
  g.TimeoutsLeft[1] = to1, g.TimeoutsLeft[2] = to2;
  s.settings.TwoPointRule = two_point;
  return newer;
}

}  // namespace zentor::net
