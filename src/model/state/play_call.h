// What the two sides chose for the next snap. Text values are upper-case codes; the code
// constants and the numbering of a human call are in coach/play_call.h.
#pragma once

#include <string>

#include "model/types.h"

namespace zentor {

struct PlayCall {
  // --- offence ---
  std::string OffensePlayType;
  std::string PassModifier;  // route; empty for a screen
  std::string RunDirection;  // "L" or "R"
  // The called ball carrier or target and the thrower are BallCarrier and Passer of the
  // play state.
  // Options, "Y"/"N": shotgun, motion, fake hand-off, counter ...
  std::string CoachOptionA, CoachOptionB, CoachOptionC, CoachOptionD;
  std::string RolloutOption, NoScramble, NoDumpOffOption;  // HeadOutOfBoundsOption: play state
  std::string StayInBoundsOption, MaxProtect, RunSafeOption, QBRunPlay;
  std::string StrongSide;    // "L" or "R"
  Long SpecialPlayFlag = 0;  // special formation 0..6
  // Backs lined up wide (1..2): the mark, the player and his lineup position.
  Vb<Long, 0, 2> RbWide, RbWidePlayer, RbWideSlot;

  // --- defence ---
  std::string DefenseAlignment;  // empty before a call
  std::string CoverageDepth, CoverageScheme, DefenseOption, CoverSpread;
  std::string DefenderPickCode;        // style
  Long BlitzCount = 0;                 // 0..8
  Vb<Long, 0, 75> PlayerDefenderPick;  // 1 marks a blitzing defender
  // KeyedPlayer and DefenderPicks (the receivers covered by two defenders) are in the play
  // state.
  Long DoubledReceiver = 0;
  std::string TwoReceiversDoubled;  // "Y" when two receivers are doubled

  // --- kicking ---
  std::string ReturnType;  // punt return
  std::string BlockCall;   // field-goal return
  std::string FakeAlert, OnsideAlert;
  std::string TryType;  // "TRYONE", "TRYTWO"

  // --- the human's number ---
  Long CalledPlay = 0;
  Long CallKeyCount = 0;      // keys typed since the last call
  std::string TypedPlayCode;  // the one or two keys of a typed code so far
  // The key/double sub-box of a human defence: the button chosen (1..8) and the receivers
  // picked so far for a double cover of two (0..2).
  Long KeyDoubleChoice = 0, DoublePickCount = 0;
};

}  // namespace zentor
