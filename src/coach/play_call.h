// The codes of a play call and the numbering by which a human call arrives.
//
// Every routine that writes or compares a call uses these constants; the plain words ("TRAP",
// "SHORT", "NORMAL", "ZONE" ...) are written as they stand. All codes are distinct.
#pragma once

#include <string>
#include <string_view>

#include "model/types.h"

namespace zentor {

// --- offensive play types ---
inline constexpr char DiveCode[] = "DIVE";
inline constexpr char DrawCode[] = "DRAW";
inline constexpr char StretchCode[] = "STRETCH";
inline constexpr char QbBootlegCode[] = "BOOTLEG";
inline constexpr char EndAroundCode[] = "ENDAROUND";
inline constexpr char ReverseCode[] = "REVERSE";
inline constexpr char OverTheTopCode[] = "OVERTOP";
inline constexpr char DelayedDrawCode[] = "DELAYDRAW";
inline constexpr char DoubleReverseCode[] = "DBLREVERSE";
inline constexpr char DirectSnapPlayCode[] = "DIRECTSNAP";
inline constexpr char QbKneelCode[] = "KNEEL";
inline constexpr char QbOptionCode[] = "QBOPTION";
inline constexpr char FleaFlickerCode[] = "FLEAFLICK";
inline constexpr char TrickPassCode[] = "TRICKPASS";
inline constexpr char TrickPlayCode[] = "TRICKPLAY";
inline constexpr char HalfbackPassCode[] = "HBPASS";
inline constexpr char QbTrickPassCode[] = "QBTRICK";
inline constexpr char ReceiverPassCode[] = "WRPASS";
inline constexpr char TakeSafetyCode[] = "SAFETY";
inline constexpr char FakePuntRunCode[] = "FAKEPUNT";
inline constexpr char FakeFieldGoalRunACode[] = "FGKICKRUN";
inline constexpr char FakeFieldGoalRunBCode[] = "FGHOLDRUN";
inline constexpr char FakeFieldGoalPassCode[] = "FGPASS";
inline constexpr char KickoffChoice1Code[] = "KICKONE";
inline constexpr char KickoffChoice2Code[] = "KICKTWO";
inline constexpr char KickoffChoice3Code[] = "KICKTHREE";
// Every kickoff kind begins with "KICK": the kickoff takes any other play type for kind 1.
inline constexpr char KickoffChoice4Code[] = "KICKSIDE";
// The computer coach's kicking decisions.
inline constexpr char PuntDecisionCode[] = "PUNTCALL";
inline constexpr char FieldGoalDecisionCode[] = "FGCALL";

// --- pass routes (PassModifier) ---
inline constexpr char CrossRoute[] = "CROSS";
inline constexpr char SlantRoute[] = "SLANT";
inline constexpr char HitchRoute[] = "HITCH";
inline constexpr char FlatRoute[] = "FLAT";
inline constexpr char StraightRoute[] = "STRAIGHT";
inline constexpr char SeamRoute[] = "SEAM";
inline constexpr char IsolateRoute[] = "ISOLATE";
inline constexpr char PostRoute[] = "POST";
inline constexpr char FlyRoute[] = "FLY";
inline constexpr char CornerFadeRoute[] = "FADE";
inline constexpr char ShovelRoute[] = "SHOVEL";
inline constexpr char HookAndLadderRoute[] = "HOOKLADDER";

// --- defence ---
inline constexpr char BasicDefenseCode[] = "BASIC";
inline constexpr char BasicKeyDefenseCode[] = "BASICKEY";
inline constexpr char BasicDoubleDefenseCode[] = "BASICDBL";
inline constexpr char RunDefenseCode[] = "RUNDEF";
inline constexpr char RunDefenseVariantCode[] = "RUNDEF2";
inline constexpr char PassDefenseCode[] = "PASSDEF";
inline constexpr char TightCoverageCode[] = "TIGHT";
inline constexpr char VeryDeepCoverageCode[] = "VDEEP";
inline constexpr char ManCoverageCode[] = "MAN";
inline constexpr char InsideLineCode[] = "INSIDE";
inline constexpr char OutsideLineCode[] = "OUTSIDE";
inline constexpr char LeftLineCode[] = "LEFT";
inline constexpr char RightLineCode[] = "RIGHT";
inline constexpr char InsideSpreadCode[] = "INSPREAD";
inline constexpr char AggressiveStyleCode[] = "AGGRESSIVE";
inline constexpr char ConservativeStyleCode[] = "CAUTIOUS";

// --- kicking answers ---
inline constexpr char PuntReturnChoice1Code[] = "RETURN";
inline constexpr char PuntReturnChoice3Code[] = "RETSIDE";
inline constexpr char PuntReturnChoice4Code[] = "FAIRCATCH";
inline constexpr char FieldGoalReturnChoice2Code[] = "FGRETURN";

// --- the two player-choice phases of PlayPhase ---
inline constexpr char OffenseCalledPhase[] = "OFFCALLED";
inline constexpr char TryOffenseCalledPhase[] = "TRYCALLED";

// --- platoons ---

// The names of offensive and defensive platoons 1..7 ("" outside).
std::string_view OffensePlatoonName(Long platoon);
std::string_view DefensePlatoonName(Long platoon);

// --- numbering of a human call ---

// Offensive play numbers with a fixed meaning outside the table's plays.
inline constexpr Long kCornerFadePlay = 38;
inline constexpr Long kTakeSafetyPlay = 52;
inline constexpr Long kPuntPlay = 53;
inline constexpr Long kFieldGoalPlay = 54;

// The caption of offensive play number 1..52 on the game screen ("" for others).
std::string_view OffensePlayCaption(Long number);

// Play button or keyboard-list position i (1..36) to the play number.
Long PlayNumberOfListPosition(Long position);
// Quick button k (1..5: inside run, outside run, short, medium, long pass) to the play number.
Long PlayNumberOfQuickButton(Long button);
// Special-play button k (1..15, "48 Corner Fade" ... "81 Take Safety") to the play number.
Long PlayNumberOfSpecialButton(Long button);

// Sets the offensive call of play number 1..52 (OffensePlayType, PassModifier, RunDirection,
// QBRunPlay), drawing where the table draws. The situation checks (corner fade only inside the
// 20, the safety only from the own 20, punt and field goal) belong to the caller; numbers
// outside 1..52 change nothing.
void SetOffensiveCall(Long number);

// Sets the defensive call of number n. Returns false, changing nothing, when the current
// DefPlatoon does not suit the call; numbers outside the table give the basic defence.
bool SetDefensiveCall(Long number);

// Sets the call of choice n in a kicking phase ("FIELDGOAL", "FIELDGOALRETURN", "PUNT",
// "PUNTRETURN", "EXTRAPOINT", "KICKOFF", "KICKRETURN"). Returns true when the choice takes the
// offence back to its play call (choice 5 of a field goal or a punt). Choices outside the
// phase's table change nothing, except in "KICKRETURN", where any other choice means no onside
// alert.
bool SetKickingCall(std::string_view phase, Long number);

}  // namespace zentor
