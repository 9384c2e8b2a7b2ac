/*
 * Decides whether a player is hurt, worn out or thrown out of a fight, writes the play lines for
 * it and takes him off the lineups. CheckInjuryAndFatigue runs one of two passes and leaves side,
 * player and length in the shared play state. ReplaceSidelinedPlayers then clears the man named by
 * TeamSlot and LoopIndex9, using that length, so it has to run after the pass. CheckFight does
 * both halves itself. Length 0 means he can return, 1 that he is out for this game, and more adds
 * later games.
 */
#include "engine/injuries.h"

#include <string>
#include <string_view>

#include "coach/lineups.h"
#include "engine/game_notices.h"
#include "engine/play_lines.h"
#include "exchange/net_services.h"
#include "model/arith.h"
#include "model/league_state.h"
#include "model/random.h"

namespace zentor {

using namespace std::string_view_literals;

namespace {

PlayerBioRecord& Bio(Long player, Long side) {
  return State().slots.PlayerBio(player, side);
}
// Set 1 holds real-life figures, set 2 the computer season and set 3 the current game, as the
// callers below use them.
PlayerStatsRecord& Stats(Long player, Long side, Long set) {
  return State().slots.PlayerStats(player, side, set);
}
std::string Position(Long player, Long side) {
  return Trim(Bio(player, side).OffPositionCode.str());
}

// The player in a lineup position of the side's current platoon: the offense's platoon when
// the side has the ball, else the defense's.
Long PlayerAt(Long side, Long place) {
  const LeagueState& s = State();
  if (side == s.game.OffenseTeam) return s.slots.OffenseLineups(side, place, s.game.OffPlatoon);
  return s.slots.DefenseLineups(side, place, s.game.DefPlatoon);
}

// Games the player has missed this computer season and in his real-life season.
struct Missed {
  Long computer = 0;
  Long real = 0;
};

// A man with at least as many games as his team counts 0, never a negative number. With the team
// at 6 games and him at 4, computer is 2; with 16 scheduled and 10 played, real is 6.
Missed MissedGames(Long player, Long side) {
  const TeamSlots& t = State().slots;
  Missed m;
  const Long season_games = t.PlayerStats(player, side, 2).GamesPlayed;
  const Long real_games = t.PlayerStats(player, side, 1).GamesPlayed;
  if (season_games < t.TeamGamesPlayed[side]) m.computer = t.TeamGamesPlayed[side] - season_games;
  if (real_games < t.TeamScheduleGames[side]) m.real = t.TeamScheduleGames[side] - real_games;
  return m;
}

// Must run before Sideline, which zeroes these flags for all seven platoons; afterwards there
// would be only zeros to save.
void SavePlatoonPlaces(Long player, Long side) {
  TeamSlots& t = State().slots;
  PlayState& p = State().play;
  for (Long k = 1; k <= 7; ++k) {
    p.SavedOffensePlaces(player, side, k) = t.OffensePlatoonFlags(player, side, k);
    p.SavedDefensePlaces(player, side, k) = t.DefensePlatoonFlags(player, side, k);
  }
}

// Takes back what a pass has already written: FatiguePass sets InjuryOnPlay before it knows
// whether it will find anyone.
void NoOneLeaves() {
  PlayState& p = State().play;
  p.InjuryOnPlay = "N";
  p.InjuryLength = 0;
  p.InjuredPlayer = 0;
  p.InjuredSide = 0;
}

// An injury on the side with the ball needs a healthy player of the same kind to come in.
bool ReplacementAvailable(Long player, Long side) {
  const TeamSlots& t = State().slots;
  auto healthy = [&](Long q) {
    const PlayerBioRecord& b = t.PlayerBio(q, side);
    return t.PlayerGameInjury(q, side) != 1 && b.InjuryGames == 0 && b.InactiveMark != 99;
  };
  if (player == PlayerAt(side, 6)) {
    for (Long q = 1; q <= 75; ++q) {
      if (Position(q, side) == "QB"sv && t.PlayerStats(q, side, 1).PassAttempts > 20 && healthy(q))
        return true;
    }
    return false;
  }
  const std::string code = Position(player, side);
  if (code != "RB"sv && code != "WR"sv) return true;
  for (Long q = 1; q <= t.RosterSize[side]; ++q) {
    if (Position(q, side) != code || !healthy(q)) continue;
    const PlayerStatsRecord& real = t.PlayerStats(q, side, 1);
    if (code == "RB"sv && real.RushAttempts > 20) return true;
    if (code == "WR"sv && real.Receptions > 10) return true;
  }
  return false;
}

// Up to five tries at a side and a place; returns the player (0 for an empty place).
Long DrawInjuredPlayer(Long& side) {
  LeagueState& s = State();
  PlayState& p = s.play;
  Long player = 0;
  // Leaves early once a candidate suits; if none does, the player of the fifth counted try is
  // returned all the same.
  for (int tries = 0; tries < 5;) {
    side = RandomNumber(2);
    const Long place = RandomNumber(11);
    p.InjuredSide = side;
    player = PlayerAt(side, place);
    {
      const bool focus = p.InjuryFocus == 1;
      // RandomNumber(n) gives 1 to n, so this holds two times in three. Here and below the draw is
      // stored before it is tested; folded into the && it would be skipped at times and shift the
      // random sequence.
      const bool taken = RandomNumber(3) <= 2;
      if (focus && taken) break;
    }
    const TeamRecord& team = s.slots.TeamRec[side];
    // MissedGames reads TeamGamesPlayed, so it is refreshed from the win, loss and tie counts
    // before the call.
    s.slots.TeamGamesPlayed[side] = team.Wins + team.Losses + team.Ties;
    const Missed drawn = MissedGames(player, side);
    if (side == s.game.OffenseTeam) {
      const Long carrier = p.BallCarrier;
      const Long quarterback = PlayerAt(side, 6);
      // A quarterback who did not carry is not hurt on a run: try again, uncounted.
      if (s.game.PlayKind == 1 && place == 6 && player != carrier) continue;
      {
        const bool chance = RandomNumber(50) == 1;
        const bool frail = Bio(carrier, side).Durability <= RandomNumber(5);
        if (chance && frail) player = carrier;
      }
      {
        const bool sack = p.PassResult == "K"sv;
        const bool chance = RandomNumber(10) == 1;
        // A draw of 1 to 4 never reaches durability 5, so such a quarterback is not moved in by
        // the sack or pass rule. Both rules follow the carrier's and override it.
        const bool frail = Bio(quarterback, side).Durability <= RandomNumber(4);
        if (sack && chance && frail) player = quarterback;
      }
      {
        const bool pass = s.game.PlayKind == 2;
        const bool chance = RandomNumber(25) == 1;
        const bool frail = Bio(quarterback, side).Durability <= RandomNumber(4);
        if (pass && chance && frail) player = quarterback;
      }
    }
    ++tries;
    if (drawn.computer < drawn.real) break;
    const Missed chosen = MissedGames(player, side);
    {
      // A man who has already missed more computer games than real ones is passed over nine times
      // in ten; equal counts fall through to the durability test.
      const bool missed_more = chosen.computer > chosen.real;
      const bool refused = RandomNumber(10) <= 9;
      if (missed_more && refused) continue;
    }
    if (chosen.computer < chosen.real) break;
    {
      const bool chance = RandomNumber(5) == 1;
      const bool frail = Bio(player, side).Durability <= RandomNumber(5);
      if (chance && frail) break;
    }
  }
  return player;
}

Long InjuryGamesFor(Long player, Long side) {
  LeagueState& s = State();
  PlayState& p = s.play;
  const PlayerBioRecord& bio = Bio(player, side);
  const Missed m = MissedGames(player, side);
  const Long c = m.computer;
  const Long r = m.real;
  Long length = 0;
  // Durability 4 starts at 2 to 3, 3 at 4 to 6, 2 at 6 to 9 and 1 at 7 to 11. The rules that
  // follow run in order and later ones overwrite earlier ones, so moving one changes the outcome.
  switch (bio.Durability) {
    case 4:
      length = 1 + RandomNumber(2);
      break;
    case 3:
      length = 3 + RandomNumber(3);
      break;
    case 2:
      length = 5 + RandomNumber(4);
      break;
    case 1:
      length = 6 + RandomNumber(5);
      break;
    default:
      length = 0;
      break;
  }
  // r - c is what he still has to miss to match real life; when he is already past it the
  // difference is negative, and the clamp below makes it 0.
  if (length > r - c) length = r - c;
  {
    const bool short_of_real = length + c < r;
    // Moves the length to the remaining gap, give or take one game. With r 8, c 1 and a first
    // length of 5, 5 + 1 is below 8, so nine times in ten it becomes 7 plus -1, 0 or 1: 6 to 8.
    if (RandomNumber(10) <= 9 && short_of_real) length = r - c + RandomNumber(2) - RandomNumber(2);
  }
  if (length < 0) length = 0;
  // InjuryText gains an entry for each injury longer than 0, so this holds further entries back
  // once it is long, though the rules below may still set a length.
  if (Trim(p.InjuryText).size() > 70) length = 0;
  if (r >= 1 && c == 0 && length <= 1) length = 2;
  if (bio.Durability == 5) length = 0;
  if (r == 0) length = 0;
  // The real-life total is used up, so the length is normally 0. Small chances of 1 or 2 remain,
  // and they apply even to durability 5, whose zero was set earlier.
  if (c >= r) {
    length = 0;
    if (RandomNumber(20) == 1 && r >= 1) length = 1;
    if (RandomNumber(100) == 1 && r >= 2) length = RandomNumber(2);
  }
  {
    // The bar is drawn between 301 and 500 attempts: 300 or fewer never qualify, more than 500 do
    // on any draw. Nine in ten who qualify miss no games.
    const bool big_passer = Stats(player, side, 1).PassAttempts > 300 + RandomNumber(200);
    const bool chance = RandomNumber(10) <= 9;
    if (big_passer && chance) length = 0;
  }
  if (p.InjuryFocus == 1) length = 0;
  const std::string special = Trim(bio.SpecPositionCode.str());
  if (special == "P"sv || special == "K"sv || special == "K-P"sv) length = 0;
  return length;
}

std::string OutcomeText(Long length) {
  if (length == 0) {
    const long r = RandomNumber(10);
    if (r <= 2) return "he'll return";
    if (r <= 4) return "he'll be back";
    if (r == 5) return "he should return";
    return "just shaken up";
  }
  if (length == 1) return "Out this game.";
  return "Out this game plus" + Str(static_cast<long>(length - 1)) + " game(s).";
}

void InjuryPass() {
  LeagueState& s = State();
  PlayState& p = s.play;
  Long side = 0;
  const Long player = DrawInjuredPlayer(side);
  p.InjuredPlayer = player;
  p.InjuredSide = side;
  if (player == 0 || (side == s.game.OffenseTeam && !ReplacementAvailable(player, side))) {
    NoOneLeaves();
    return;
  }

  p.InjuryOnPlay = "Y";
  const Long length = InjuryGamesFor(player, side);
  p.InjuryLength = length;
  ++p.TallyInjuries;
  if (length > 0) {
    ++p.TallyGameEndingInjuries;
    p.TallyGamesMissed += length - 1;
  }
  const std::string outcome = OutcomeText(length);
  // Length 0 keeps him out only for now: the game mark makes him unfit for ReplacementAvailable,
  // and the places saved next record the platoons he came from.
  if (length == 0) {
    p.InjuryOccurred = "Y";
    s.slots.PlayerGameInjury(player, side) = 1;
  }
  if (p.InjuryOccurred == "Y"sv) SavePlatoonPlaces(player, side);

  const std::string name = ShortName(player, side);
  p.PenaltyText = name;
  static const char* const kDown[] = {"someone is down",
                                      "injured player on the field",
                                      "injury on the field",
                                      "injury timeout",
                                      "injury down on the field",
                                      "we have an injured player",
                                      "someone is getting up slowly"};
  const long pick = RandomNumber(10);
  std::string line = pick <= 7 ? kDown[pick - 1] : "there's an injury on the field";
  // This injury is appended to InjuryText further down, so the length tested comes from earlier
  // ones. Over 50 characters always changes the line, 31 or fewer never does.
  if (static_cast<long>(Trim(p.InjuryText).size()) > 30 + RandomNumber(20)) {
    line = RandomNumber(10) <= 3 ? "yet another injury on the field" : "another injury on the field";
  }
  AddPlayTextLine(line);
  const TeamRecord& team = s.slots.TeamRec[side];
  AddPlayTextLine("It's " + name + " from " + team.City.str());
  if (length >= 2 + RandomNumber(3)) AddPlayTextLine("this looks bad");
  AddPlayTextLine(outcome);
  AddPlayTextLine("");
  p.ClockStopped = "Y";

  if (length > 0) {
    if (!p.InjuryText.empty()) p.InjuryText += ", ";
    p.InjuryText += name + "(" + team.Abbreviation.str() + "-" + NumText(length - 1) + ")";
    Stats(player, side, 3).GameInjuryGames = ClampByte(length);
    if (length > 1) {
      s.net.LiveUpdateLine = team.Abbreviation.str() +
                             " Injury: " + Trim(s.slots.PlayerFirstNames(player, side)) + " " + name +
                             Str(static_cast<long>(length - 1)) + " game(s)";
      Net().SendLiveUpdates();
    }
  }
}

// Receiving or rushing load of this game against the player's real-life rate per quarter.
double RealRatePerQuarter(double real_count, Long real_games) {
  // The added game keeps the divisor above 0 for a man with no real games. 150 carries in 14 games
  // give 150 / 15 / 4, or 2.5 a quarter.
  return real_count / (real_games + 1) / 4;
}

// Tests a lineman, a defender and the ball carrier in turn. Each pick overwrites the one before,
// so the last group to choose wins, and a defender who is let off again also wipes out a lineman
// chosen earlier.
void FatiguePass() {
  LeagueState& s = State();
  PlayState& p = s.play;
  const GameState& g = s.game;
  const Long offense = g.OffenseTeam;
  const Long defense = g.DefenseTeam;
  p.InjuryOnPlay = "Y";
  Long player = 0;
  Long side = 0;
  auto pick = [&](Long who, Long from) {
    player = who;
    side = from;
  };

  // A tired lineman of the side with the ball.
  {
    const bool late = g.Quarter >= 2 + RandomNumber(2);
    const bool chance = RandomNumber(20) == 1;
    if (late && chance) {
      pick(PlayerAt(offense, 6 + RandomNumber(5)), offense);
      if (Bio(player, side).OffensePlatoonPositions[1] == 0) player = 0;
      {
        const bool sits = RandomNumber(2) == 1;
        const bool sturdy = Bio(player, side).Durability > RandomNumber(5);
        if (sits && sturdy) player = 0;
      }
      const Long other = PlayerAt(offense, 6 + RandomNumber(5));
      const bool late_again = g.Quarter >= 2 + RandomNumber(2);
      const bool old = Bio(other, offense).Age >= 30 + RandomNumber(10);
      if (late_again && old) pick(other, offense);
    }
  }

  // A tired defender.
  {
    const double own_time = s.slots.TeamMiscRec[offense].TimeOfPossession[3];
    const double their_time = s.slots.TeamMiscRec[defense].TimeOfPossession[3];
    const Long covering = p.CoveringDefender[p.BallCarrier];
    // Any one of the triggers below is enough. Each takes its random draws even after an earlier
    // one has fired, so the sequence does not depend on which fires.
    bool fires = false;
    {
      const bool long_drive = p.DrivePlays > 4 + RandomNumber(4);
      const bool chance = RandomNumber(2) == 1;
      const bool quarter = g.Quarter >= RandomNumber(4);
      fires = fires | (long_drive && chance && quarter);
    }
    {
      const bool hot = p.GameTemperature > 80 + RandomNumber(20) && p.DrivePlays > 4;
      const bool quarter = g.Quarter >= RandomNumber(4);
      fires = fires | (hot && quarter);
    }
    {
      const bool late = g.Quarter >= 2 + RandomNumber(2);
      const bool chance = RandomNumber(10) == 1;
      fires = fires | (late && chance);
    }
    {
      const bool late = g.Quarter >= 2 + RandomNumber(2);
      const bool drive = p.DrivePlays > 3 + RandomNumber(3);
      // Possession has to lead by more than a quarter: 1500 against 1100 passes, since 1.25 * 1100
      // is 1375.
      fires = fires | (late && drive && own_time > 1.25 * their_time);
    }
    {
      const bool late = g.Quarter >= 2 + RandomNumber(2);
      const bool chance = RandomNumber(3) == 1;
      const bool long_gain = p.PlayYards > 10 + RandomNumber(20);
      fires = fires | (late && chance && long_gain);
    }
    {
      const bool long_pass = g.PlayKind == 2 && p.PlayYards > 30;
      const bool late = g.Quarter >= 2 + RandomNumber(2);
      const bool old = Bio(covering, defense).Age > 27 + RandomNumber(7);
      fires = fires | (long_pass && late && old);
    }
    if (fires) {
      Long place = RandomNumber(4);
      if (RandomNumber(4) == 1) place = RandomNumber(7);
      {
        const bool long_gain = p.PlayYards > 10 + RandomNumber(20);
        if (g.PlayKind == 2 && long_gain) place = RandomNumber(11);
      }
      pick(PlayerAt(defense, place), defense);
      if (Bio(player, side).DefensePlatoonPositions[1] == 0) player = 0;
      {
        const bool deep = g.PlayKind == 2 && p.PlayYards > 20 && g.Quarter >= 2;
        const bool late = g.Quarter >= 2 + RandomNumber(2);
        const bool old = Bio(covering, defense).Age > 27 + RandomNumber(7);
        if (deep && late && old) pick(covering, defense);
      }
      {
        const bool sits = RandomNumber(3) == 1;
        const bool sturdy = Bio(player, side).Durability > RandomNumber(5);
        if (sits && sturdy) player = 0;
      }
      const Long other = PlayerAt(defense, RandomNumber(7));
      const bool late = g.Quarter >= 2 + RandomNumber(2);
      const bool old = Bio(other, defense).Age >= 30 + RandomNumber(10);
      if (late && old) pick(other, defense);
    }
  }

  // The ball carrier or the receiver.
  {
    const Long carrier = p.BallCarrier;
    const PlayerStatsRecord& real = Stats(carrier, offense, 1);
    const PlayerStatsRecord& game = Stats(carrier, offense, 3);
    const std::string code = Position(carrier, offense);
    const double quarter = g.Quarter;
    if (g.PlayKind == 1) {
      if (code == "RB"sv || code == "HB"sv) {
        const double rate = RealRatePerQuarter(real.RushAttempts, real.GamesPlayed);
        const double attempts = game.RushAttempts;
        // Counts the current quarter as half played. At a real rate of 2.5 the bar is 3.75: in
        // quarter 2, 6 carries over 1.5 give 4 and tire him, while 5 give 3.33 and do not.
        bool tired = attempts >= 2 && attempts / (quarter - 0.5) > 1.5 * rate;
        const bool quarter_ok = g.Quarter >= RandomNumber(3);
        const bool many = attempts > 10 + RandomNumber(5);
        // A keyed carrier tires at the plain rate. In quarter 4 at rate 2.5, 13 carries give 3.71
        // above and miss 3.75, but 13 / 4 is 3.25, enough here if the bar for many was drawn at 11
        // or 12.
        if (quarter_ok && many && p.KeyedPlayer == carrier && quarter > 0 && attempts / quarter > rate)
          tired = true;
        if (tired) pick(carrier, offense);
      }
      if (p.PlayYards > 30 && carrier != PlayerAt(offense, 6)) pick(carrier, offense);
    }
    if (g.PlayKind == 2) {
      if (code == "WR"sv || code == "TE"sv || code == "TE-WR"sv) {
        const double rate = RealRatePerQuarter(real.Receptions, real.GamesPlayed);
        const double catches = game.Receptions;
        bool tired = catches >= 2 && catches / (quarter - 0.5) > 1.5 * rate;
        for (Long k = 1; k <= 2; ++k) {
          const bool quarter_ok = g.Quarter >= RandomNumber(3);
          const bool many = catches > 3 + RandomNumber(2);
          if (quarter_ok && many && p.DefenderPicks[k] == carrier && quarter > 0 &&
              catches / quarter > rate) {
            tired = true;
          }
        }
        if (tired) pick(carrier, offense);
      }
      if (p.PassAirYards > 35 || s.call.OffensePlayType == "BOMB"sv) pick(carrier, offense);
    }
  }

  if (player == 0) {
    NoOneLeaves();
    return;
  }
  p.InjuredSide = side;
  p.InjuredPlayer = player;
  // A length left from an earlier injury would make Sideline book missed games for a man who is
  // only tired.
  p.InjuryLength = 0;
  const std::string name = ShortName(player, side);
  const long first = RandomNumber(10);
  if (first <= 4) {
    AddPlayTextLine(name + " from " + s.slots.TeamRec[side].City.str() + " is tired");
  } else if (first <= 6) {
    AddPlayTextLine(name + " looks fatigued");
  } else if (first <= 8) {
    AddPlayTextLine(name + " needs a breather");
  } else {
    AddPlayTextLine(name + " looks tired");
  }
  const long second = RandomNumber(10);
  if (second == 1) {
    AddPlayTextLine("he'll sit a few plays");
  } else if (second == 2) {
    AddPlayTextLine("he'll need to sit awhile");
  } else if (second <= 4) {
    AddPlayTextLine("he'll rest a few plays");
  } else if (second <= 6) {
    AddPlayTextLine("he'll sit awhile");
  } else {
    AddPlayTextLine("he'll need to sit a few plays");
  }
  p.InjuryOccurred = "Y";
  s.slots.PlayerGameInjury(player, side) = 1;
  SavePlatoonPlaces(player, side);
}

// Takes the player out; a tired player keeps his special-team places.
void Sideline(Long side, Long player, bool keep_special_places) {
  LeagueState& s = State();
  TeamSlots& t = s.slots;
  if (player == 0 || side == 0) return;
  // The length comes through the play state, not as an argument, so it must be set before the
  // call, as CheckFight does with 1.
  const Long length = s.play.InjuryLength;
  t.PlayerBio(player, side).InjuryGames = ClampByte(length);
  if (length > 0) {
    t.PlayerStats(player, side, 3).GameInjuryGames = ClampByte(length);
    // Set 3 books the whole length, set 2 only the games after this one: a length of 3 stores 3
    // and 2.
    t.PlayerStats(player, side, 2).GameInjuryGames = ClampByte(length - 1);
  }
  for (Long k = 1; k <= 7; ++k) {
    for (Long place = 1; place <= 11; ++place) {
      if (t.OffenseLineups(side, place, k) == player) t.OffenseLineups(side, place, k) = 0;
      if (t.DefenseLineups(side, place, k) == player) t.DefenseLineups(side, place, k) = 0;
    }
    t.OffensePlatoonFlags(player, side, k) = 0;
    t.DefensePlatoonFlags(player, side, k) = 0;
  }
  if (!keep_special_places) {
    for (auto* slot : {&t.SpecialSlot1, &t.SpecialSlot2, &t.SpecialSlot3, &t.SpecialSlot4, &t.SpecialSlot5,
                       &t.SpecialSlot6}) {
      if ((*slot)[side] == player) (*slot)[side] = 0;
    }
    for (Long k = 1; k <= 3; ++k) {
      if (t.ReturnerSlots(side, k) == player) t.ReturnerSlots(side, k) = 0;
    }
    for (Long k = 1; k <= 2; ++k) {
      if (t.SpecialPlayers(side, k) == player) t.SpecialPlayers(side, k) = 0;
    }
  }
  const Long saved_slot = s.sel.TeamSlot;
  // FillTeamLineups takes no argument, so the side goes in through TeamSlot and the caller's
  // choice is put back afterwards. It runs after the clearing, when his places are empty, and
  // before the lineup is sent.
  s.sel.TeamSlot = side;
  FillTeamLineups();
  s.sel.TeamSlot = saved_slot;
  if (s.net.NetGameFlag == "Y"sv) Net().IntSendLineup();
}

}  // namespace

void CheckInjuryAndFatigue() {
  PlayState& p = State().play;
  p.InjuryOnPlay = "N";
  p.InjuredPlayer = 0;
  // With more than 17 lines already there neither pass runs, and the two resets above stand, so no
  // injury is reported.
  if (State().text.PlayTextCount > 17) return;
  AddPlayTextLine("");
  if (p.FatigueCheck == 1) {
    FatiguePass();
  } else {
    InjuryPass();
  }
}

void ReplaceSidelinedPlayers() {
  const LeagueState& s = State();
  // The caller must have put the side in TeamSlot and the man in LoopIndex9; the passes store them
  // only as InjuredSide and InjuredPlayer. FatigueCheck must still hold the value it had for the
  // pass.
  Sideline(s.sel.TeamSlot, s.sel.LoopIndex9, s.play.FatigueCheck == 1);
}

void CheckFight() {
  LeagueState& s = State();
  const GameState& g = s.game;
  AddPlayTextLine("");
  const long opening = RandomNumber(10);
  AddPlayTextLine(opening == 1   ? "fists are flying"
                  : opening == 2 ? "some pushing and shoving going on"
                                 : "there is a fight on the field");
  Long ejections = 0;
  const long r = RandomNumber(100);
  // Of 100 draws, 1 gives 1 to 5 ejections and rarely up to 10, 2 to 50 give one, 51 to 70 give
  // two, and the rest none.
  if (r == 1) {
    ejections = RandomNumber(5);
    if (RandomNumber(100) == 1) ejections = RandomNumber(10);
  } else if (r <= 50) {
    ejections = 1;
  } else if (r <= 70) {
    ejections = 2;
  }
  if (ejections >= 2) AddPlayTextLine("nasty one!");
  if (ejections == 0) {
    AddPlayTextLine("no ejections");
    return;
  }
  for (Long n = 0; n < ejections; ++n) {
    s.play.InjuryLength = 1;
    const Long side = RandomNumber(2);
    Long place = RandomNumber(11);
    if (side == g.OffenseTeam) {
      if (RandomNumber(10) <= 9) place = 6 + RandomNumber(5);
    } else if (RandomNumber(5) <= 4) {
      place = RandomNumber(7);
    }
    const Long player = PlayerAt(side, place);
    const std::string name = ShortName(player, side);
    const long line = RandomNumber(10);
    if (line == 1) {
      AddPlayTextLine(name + " is being tossed!");
    } else if (line == 2) {
      AddPlayTextLine(name + " is being asked to leave!");
    } else if (line == 3) {
      AddPlayTextLine(name + " is done for the day!");
    } else if (line == 4) {
      AddPlayTextLine("they're ejecting " + name);
    } else {
      AddPlayTextLine(name + " is being ejected!");
    }
    // Both stay set to the last man thrown out: Sideline puts TeamSlot back to this side, not to
    // its value before the fight.
    s.sel.TeamSlot = side;
    s.sel.LoopIndex9 = player;
    // An ejection is never the fatigue pass, whatever an earlier play left in FatigueCheck.
    Sideline(side, player, false);
  }
}

}  // namespace zentor
