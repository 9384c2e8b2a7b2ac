/*
 * Turns the numbers by which a human calls a play into the codes held in the shared call state,
 * and gives the captions and platoon names shown for them. A list position, quick button or
 * special button is first translated to a play number, and SetOffensiveCall then writes that
 * number's type, route or direction, drawing at random for the general calls. Defensive and
 * kicking choices have their own numbering and go straight to their setters. The setters overwrite
 * only the fields a choice concerns, so everything else in the call keeps its earlier value.
 */
#include "coach/play_call.h"

#include <array>

#include "game/game_screen_services.h"
#include "model/league_state.h"
#include "model/random.h"

namespace zentor {
namespace {

// The index is the play number, not the number printed in the caption: "31 Sho Cross" is play 16
// and "48 Corner Fade" is play 38. The order must therefore match the cases of SetOffensiveCall.
constexpr std::array<std::string_view, 53> kOffenseCaptions = {
    "",
    "Inside Run",
    "11 Dive",
    "12 Draw",
    "13 Trap Left",
    "14 Trap Right",
    "15 Off Tkle L",
    "16 Off Tkle R",
    "Outside Run",
    "21 Sweep L",
    "22 Sweep R",
    "23 Pitch L",
    "24 Pitch R",
    "25 Stretch",
    "26 QB Bootleg",
    "Short Pass",
    "31 Sho Cross",
    "32 Short Slant",
    "33 Short Hitch",
    "34 Short Out",
    "35 Short Flat",
    "36 Screen",
    "Medium Pass",
    "41 Med Cross",
    "42 Med Slant",
    "43 Med Hitch",
    "44 Med Out",
    "45 Med Straight",
    "46 Med Seam",
    "47 Med Isolate",
    "Long Pass",
    "51 Long Cross",
    "52 Long Slant",
    "53 Long Hitch",
    "54 Long Out",
    "55 Lg Straight",
    "61 Bomb Post",
    "62 Bomb Fly",
    "48 Corner Fade",
    "63 Hail Mary",
    "64 Flea Flicker",
    "65 End Around",
    "66 Reverse",
    "72 Over The Top",
    "73 Quarterback Kneel",
    "74 Delayed Draw",
    "75 Double Reverse",
    "76 Trick Pass",
    "77 Quarterback Option",
    "78 Shovel Pass",
    "79 Hook And Ladder",
    "80 Direct Snap",
    "81 Take Safety",
};

constexpr std::array<std::string_view, 8> kOffensePlatoons = {
    "", "P1 Basic 1", "P2 Basic 2", "P3 Basic 3", "P4 Pass 1", "P5 Pass 2", "P6 Run 1", "P7 Run 2"};
constexpr std::array<std::string_view, 8> kDefensePlatoons = {
    "", "P1 Basic 1", "P2 Basic 2", "P3 Nickel", "P4 Dime", "P5 Quarter", "P6 Run 1", "P7 Run 2"};

// "R", or "L" when a d2 comes up 1.
std::string DrawnDirection() {
  return RandomNumber(2) == 1 ? "L" : "R";
}

// The route of a called medium or long pass.
std::string DrawnMediumRoute() {
  // Out of ten: cross 2, slant 3, out 2, hitch 3. Straight, seam and the other special routes come
  // only from their own play numbers.
  const long d = RandomNumber(10);
  if (d <= 2) return CrossRoute;
  if (d <= 5) return SlantRoute;
  if (d <= 7) return "OUT";
  return HitchRoute;
}

struct FixedPlay {
  const char* type;
  const char* modifier;  // route or direction; nullptr leaves it as it is
};

}  // namespace

std::string_view OffensePlatoonName(Long platoon) {
  if (platoon < 1 || platoon > 7) return {};
  return kOffensePlatoons[static_cast<std::size_t>(platoon)];
}

std::string_view DefensePlatoonName(Long platoon) {
  if (platoon < 1 || platoon > 7) return {};
  return kDefensePlatoons[static_cast<std::size_t>(platoon)];
}

std::string_view OffensePlayCaption(Long number) {
  // The upper bound also turns away kPuntPlay (53) and kFieldGoalPlay (54), which have no caption
  // here.
  if (number < 1 || number >= static_cast<Long>(kOffenseCaptions.size())) return {};
  return kOffenseCaptions[static_cast<std::size_t>(number)];
}

// The last two positions are the kicks, whose numbers lie past the table, so they are answered
// before the stepping below.
Long PlayNumberOfListPosition(Long position) {
  if (position == 35) return kPuntPlay;
  if (position == 36) return kFieldGoalPlay;
  // Starts one up because play 1, the general inside run, is not in the list. The loop tests the
  // already raised n, so the openers must stay in ascending order: position 7 gives 8, then 9
  // (Sweep L); position 26 gives 27, then 28, 29, 30 and 31 (Long Cross).
  Long n = position + 1;
  // The four group openers ("Outside Run", "Short Pass", "Medium Pass", "Long Pass") have no
  // button of their own, so each is stepped over in turn.
  for (const Long opener : {7, 14, 21, 29})
    if (n > opener) ++n;
  return n;
}

Long PlayNumberOfQuickButton(Long button) {
  // The general calls that open each group; their details are drawn in SetOffensiveCall.
  static constexpr Long kQuick[] = {1, 8, 15, 22, 30};
  if (button < 1 || button > 5) return 0;
  return kQuick[button - 1];
}

Long PlayNumberOfSpecialButton(Long button) {
  if (button < 1 || button > 15) return 0;
  // Button 1 gives 38 and button 15 gives 52, the last play of the table.
  return 37 + button;
}

void SetOffensiveCall(Long number) {
  PlayCall& call = State().call;
  // A null modifier keeps the route already in the call; the screen passes a string instead, so an
  // earlier route is overwritten.
  auto set = [&](const char* type, const char* modifier) {
    call.OffensePlayType = type;
    if (modifier) call.PassModifier = modifier;
  };
  // As with set, null keeps the old value: dive, draw and bootleg leave RunDirection as they found
  // it.
  auto run = [&](const char* type, const char* direction) {
    call.OffensePlayType = type;
    if (direction) call.RunDirection = direction;
  };
  switch (number) {
    case 1: {
      // Out of ten: dive 2, trap 2, draw 1, off tackle 5. The direction is drawn whichever run
      // comes up.
      const long d = RandomNumber(10);
      if (d <= 2)
        call.OffensePlayType = DiveCode;
      else if (d <= 4)
        call.OffensePlayType = "TRAP";
      else if (d == 5)
        call.OffensePlayType = DrawCode;
      else
        call.OffensePlayType = "OFFTACKLE";
      call.RunDirection = DrawnDirection();
      return;
    }
    case 2:
      return run(DiveCode, nullptr);
    case 3:
      return run(DrawCode, nullptr);
    case 4:
      return run("TRAP", "L");
    case 5:
      return run("TRAP", "R");
    case 6:
      return run("OFFTACKLE", "L");
    case 7:
      return run("OFFTACKLE", "R");
    case 8:
      // Three in ten are sweeps, the rest pitches.
      call.OffensePlayType = RandomNumber(10) <= 3 ? "SWEEP" : "PITCH";
      call.RunDirection = DrawnDirection();
      return;
    case 9:
      return run("SWEEP", "L");
    case 10:
      return run("SWEEP", "R");
    case 11:
      return run("PITCH", "L");
    case 12:
      return run("PITCH", "R");
    case 13:
      call.OffensePlayType = StretchCode;
      // The stretch has no left and right versions; it follows the strong side held in the call.
      call.RunDirection = call.StrongSide;
      return;
    case 14:
      return run(QbBootlegCode, nullptr);
    case 15: {
      static constexpr const char* kRoutes[] = {CrossRoute, SlantRoute, "OUT", FlatRoute, HitchRoute};
      call.OffensePlayType = "SHORT";
      // The draw runs from 1 to 5, hence the minus one; each route is equally likely.
      call.PassModifier = kRoutes[RandomNumber(5) - 1];
      // One short call in twenty becomes a screen, which carries no route, so the one just drawn
      // is cleared.
      if (RandomNumber(20) == 1) {
        call.OffensePlayType = "SCREEN";
        call.PassModifier.clear();
      }
      return;
    }
    case 16:
      return set("SHORT", CrossRoute);
    case 17:
      return set("SHORT", SlantRoute);
    case 18:
      return set("SHORT", HitchRoute);
    case 19:
      return set("SHORT", "OUT");
    case 20:
      return set("SHORT", FlatRoute);
    case 21:
      return set("SCREEN", "");
    case 22:
    case 30:
      call.OffensePlayType = number == 22 ? "MEDIUM" : "LONG";
      call.PassModifier = DrawnMediumRoute();
      return;
    case 23:
      return set("MEDIUM", CrossRoute);
    case 24:
      return set("MEDIUM", SlantRoute);
    case 25:
      return set("MEDIUM", HitchRoute);
    case 26:
      return set("MEDIUM", "OUT");
    case 27:
      return set("MEDIUM", StraightRoute);
    case 28:
      return set("MEDIUM", SeamRoute);
    case 29:
      return set("MEDIUM", IsolateRoute);
    case 31:
      return set("LONG", CrossRoute);
    case 32:
      return set("LONG", SlantRoute);
    case 33:
      return set("LONG", HitchRoute);
    case 34:
      return set("LONG", "OUT");
    case 35:
      return set("LONG", StraightRoute);
    case 36:
      return set("BOMB", PostRoute);
    case 37:
      return set("BOMB", FlyRoute);
    case 38:
      return set("MEDIUM", CornerFadeRoute);
    case 39:
      return set("HAILMARY", nullptr);
    case 40:
      return set(FleaFlickerCode, nullptr);
    case 41:
      return set(EndAroundCode, nullptr);
    case 42:
      return set(ReverseCode, nullptr);
    case 43:
      return set(OverTheTopCode, nullptr);
    case 44:
      return set(QbKneelCode, nullptr);
    case 45:
      return set(DelayedDrawCode, nullptr);
    case 46:
      return set(DoubleReverseCode, nullptr);
    case 47:
      return set(TrickPassCode, nullptr);
    case 48:
      call.OffensePlayType = QbOptionCode;
      // The call leaves here as a sweep or a pitch, so this flag is what tells the option from a
      // plain outside run.
      call.QBRunPlay = "Y";
      call.OffensePlayType = RandomNumber(2) == 1 ? "SWEEP" : "PITCH";
      return;
    case 49:
      return set("SHORT", ShovelRoute);
    case 50:
      return set("MEDIUM", HookAndLadderRoute);
    case 51:
      return set(DirectSnapPlayCode, nullptr);
    case 52:
      return set(TakeSafetyCode, nullptr);
    default:
      return;
  }
}

bool SetDefensiveCall(Long number) {
  PlayCall& call = State().call;
  const Long platoon = State().game.DefPlatoon;
  // Platoons 3 to 5 (nickel, dime, quarter) refuse the run and goal-line calls; 6 and 7 refuse the
  // pass and prevent calls. Each refusal returns before anything is written.
  const bool nickelToQuarter = platoon >= 3 && platoon <= 5;
  const bool runPlatoon = platoon == 6 || platoon == 7;
  auto clearBlitz = [&] {
    call.PlayerDefenderPick.clear();
    call.BlitzCount = 0;
  };
  switch (number) {
    case 1:
      call.DefenseAlignment = BasicDefenseCode;
      return true;
    case 2:
      call.DefenseAlignment = BasicKeyDefenseCode;
      return true;
    case 3:
      call.DefenseAlignment = BasicDoubleDefenseCode;
      call.CoverageScheme = ManCoverageCode;
      return true;
    case 4:
      if (nickelToQuarter) return false;
      // A run-defence variant already chosen is kept; only other alignments are replaced.
      if (call.DefenseAlignment != RunDefenseVariantCode) call.DefenseAlignment = RunDefenseCode;
      return true;
    case 5:
      if (runPlatoon) return false;
      call.DefenseAlignment = PassDefenseCode;
      return true;
    case 6:
      if (nickelToQuarter) return false;
      call.DefenseAlignment = "GOALLINE";
      call.CoverageDepth = TightCoverageCode;
      clearBlitz();
      return true;
    case 7:
      if (runPlatoon) return false;
      call.DefenseAlignment = "PREVENT";
      call.CoverageDepth = VeryDeepCoverageCode;
      call.CoverageScheme = "ZONE";
      // The screen is told of the coverage only when NoShowFlag is not "Y".
      if (State().game.NoShowFlag != "Y") GameScreen().SelectCoverageOption(1);
      clearBlitz();
      return true;
    case 8:
    case 9:
      call.DefenseAlignment = BasicDefenseCode;
      call.BlitzCount = 1;
      call.PlayerDefenderPick[number == 8 ? State().play.TopBlitzer : State().play.SecondBlitzer] = 1;
      return true;
    case 10:
    case 11:
    case 12:
    case 13: {
      if (runPlatoon) return false;
      static constexpr const char* kDepths[] = {TightCoverageCode, "SHORT", "DEEP", VeryDeepCoverageCode};
      call.DefenseAlignment = PassDefenseCode;
      // Call 10 takes the first depth and call 13 the last.
      call.CoverageDepth = kDepths[number - 10];
      return true;
    }
    case 14:
    case 15:
      if (nickelToQuarter) return false;
      // Unlike call 4, this replaces the variant too, because the line option goes with the plain
      // run defence.
      call.DefenseAlignment = RunDefenseCode;
      call.DefenseOption = number == 14 ? InsideLineCode : OutsideLineCode;
      return true;
    default:
      call.DefenseAlignment = BasicDefenseCode;
      return true;
  }
}

bool SetKickingCall(std::string_view phase, Long number) {
  PlayCall& call = State().call;
  // A number outside the list leaves the field untouched, so lists of different lengths need no
  // checks of their own.
  auto pick = [&](std::string& field, std::initializer_list<const char*> choices) {
    if (number >= 1 && number <= static_cast<Long>(choices.size())) field = choices.begin()[number - 1];
  };
  if (phase == "FIELDGOAL") {
    // Tested before pick, so going back to the play call leaves the kicking call unchanged.
    if (number == 5) return true;
    pick(call.OffensePlayType,
         {"FIELDGOAL", FakeFieldGoalRunBCode, FakeFieldGoalRunACode, FakeFieldGoalPassCode});
  } else if (phase == "FIELDGOALRETURN") {
    pick(call.BlockCall, {"BLOCK", FieldGoalReturnChoice2Code});
  } else if (phase == "PUNT") {
    if (number == 5) return true;
    pick(call.OffensePlayType, {"PUNTDEEP", "PUNTSIDELINE", FakePuntRunCode, "FAKEPASS"});
  } else if (phase == "PUNTRETURN") {
    // Choices 1 and 5 give the same return; they differ only in the fake alert set below.
    pick(call.ReturnType, {PuntReturnChoice1Code, "BLOCK", PuntReturnChoice3Code, PuntReturnChoice4Code,
                           PuntReturnChoice1Code});
    // A fake alert stays with the one choice that asks for it, never with a later punt.
    if (number >= 1 && number <= 5) call.FakeAlert = number == 5 ? "Y" : "N";
  } else if (phase == "EXTRAPOINT") {
    pick(call.TryType, {"TRYONE", "TRYTWO"});
  } else if (phase == "KICKOFF") {
    pick(call.OffensePlayType,
         {KickoffChoice1Code, KickoffChoice2Code, KickoffChoice3Code, KickoffChoice4Code});
  } else if (phase == "KICKRETURN") {
    call.OnsideAlert = number == 2 ? "Y" : "N";
  }
  // False means the kicking phase goes on, not that the choice was refused; an unknown phase also
  // ends here with nothing changed.
  return false;
}

}  // namespace zentor
