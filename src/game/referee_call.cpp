/*
 * Turns the foul on the play into what a penalty dialog shows and decides whether this machine's
 * coach answers it. The text functions and RefereeAnswersHere read the shared game, play and
 * network state and change nothing, so the penalty fields must be filled before they are called.
 * SignalOfFoul needs just the foul's name and looks it up in a fixed table.
 */
#include "game/referee_call.h"

#include "model/arith.h"
#include "model/league_state.h"

namespace zentor {
namespace {

struct SignalRow {
  std::string_view call;
  RefereeSignal signal;
};

// Foul names in capitals. The punt's ineligible-downfield foul and the roughing of a kicker
// carry the engine's own wording, so that their signals show.
constexpr SignalRow kSignals[] = {
    {"OFFENSE FALSE START", RefereeSignal::FalseStart},
    {"OFFENSE PASS INTERFERENCE", RefereeSignal::Interference},
    {"DEFENSE PASS INTERFERENCE", RefereeSignal::Interference},
    {"OFFENSE HOLDING", RefereeSignal::Holding},
    {"OFFENSE-ILLEGAL BLOCK", RefereeSignal::Holding},
    {"DEFENSE HOLDING", RefereeSignal::Holding},
    {"HOLDING-RECEIVING TEAM", RefereeSignal::Holding},
    {"HOLDING-KICKING TEAM", RefereeSignal::Holding},
    {"ILLEGAL BLOCK-RECEIVING TEAM", RefereeSignal::Holding},
    {"OFFENSE ILLEGAL FORMATION", RefereeSignal::IllegalShift},
    {"OFFENSE ILLEGAL SHIFT", RefereeSignal::IllegalShift},
    {"OFFENSE 12 MEN ON FIELD", RefereeSignal::IllegalShift},
    {"OFFENSE TRIPPING", RefereeSignal::Tripping},
    {"DEFENSE TRIPPING", RefereeSignal::Tripping},
    {"OFFENSE OFFSIDE", RefereeSignal::Offside},
    {"DEFENSE OFFSIDE", RefereeSignal::Offside},
    {"DEFENSE ENCROACHMENT", RefereeSignal::Offside},
    {"OFFENSE INELIGBLE DOWNFIELD", RefereeSignal::IneligibleReceiver},
    {"OFFENSE INELIGIBLE MAN DOWNFIELD", RefereeSignal::IneligibleReceiver},
    {"DEFENSE TWISTING FACEMASK", RefereeSignal::Facemask},
    {"DEFENSE GRASPING FACEMASK", RefereeSignal::Facemask},
    {"OFFENSE DELAY OF GAME", RefereeSignal::Delay},
    {"DELAY", RefereeSignal::Delay},
    {"DELAY OF GAME", RefereeSignal::Delay},
    {"OFFENSE PASSER OVER THE LINE", RefereeSignal::PasserOverLine},
    {"INTENTIONAL GROUNDING", RefereeSignal::IntentionalGrounding},
    {"DEFENSE UNSPORTSMANLIKE", RefereeSignal::Unsportsmanlike},
    {"OFFENSE UNSPORTSMANLIKE", RefereeSignal::Unsportsmanlike},
    {"DEFENSE ROUGHING THE PASSER", RefereeSignal::RoughingPasser},
    {"ROUGHING KICKER", RefereeSignal::RoughingPasser},
    {"DEFENSE ROUGHING KICKER", RefereeSignal::RoughingPasser},
    {"DEFENSE LATE HIT", RefereeSignal::RoughingPasser},
    {"DEFENSE PILING ON", RefereeSignal::RoughingPasser},
    {"OFFSETTING PENALTIES", RefereeSignal::Decline},
};

constexpr char kAutoDeclined[] = "This penalty will be automatically declined.";
constexpr char kAutoAccepted[] = "This penalty will be automatically accepted.";

}  // namespace

// The name is raised to capitals and must then equal a table entry in full. A name that differs by
// a single character, such as an extra blank, gives None rather than a near match, so the table's
// spellings have to follow the engine's.
RefereeSignal SignalOfFoul(std::string_view called) {
  const std::string upper = ToUpper(called);
  for (const SignalRow& row : kSignals)
    if (row.call == upper) return row.signal;
  return RefereeSignal::None;
}

std::string RefereeSituationText() {
  const LeagueState& s = State();
  return "Down: " + NumText(s.game.Down) + "  To Go: " + NumText(s.game.YardsToGo) +
         "  Ball On: " + NumText(s.play.YardLine) + "  Play Gain: " + NumText(s.play.PlayYards);
}

// The sign of PenaltyYards is dropped, so -10 reads as 10 yards. The marks are independent and may
// add up: loss of down with an automatic first down ends the text in "yards  plus loss of
// down/automatic first down".
std::string RefereeYardageText() {
  const PlayState& p = State().play;
  const long yards =
      p.PenaltyYards < 0 ? -static_cast<long>(p.PenaltyYards) : static_cast<long>(p.PenaltyYards);
  std::string text = Str(yards) + " yards ";
  if (p.PenaltyLossOfDown == "Y") text += " plus loss of down";
  if (p.PenaltyAddedToPlay == "Y") text += "/added to play";
  if (p.PenaltyAutoFirstDown == "Y") text += "/automatic first down";
  return text;
}

std::string RefereeNoteText() {
  const PlayState& p = State().play;
  if (p.DeclineBlocked == "Y") return kAutoAccepted;
  if (p.PenaltyAutoDecline == "Y") return kAutoDeclined;
  return " ";
}

bool RefereeAnswersHere() {
  const LeagueState& s = State();
  const Long gains = s.play.PenaltyGainTeam;
  // NetGameFlag is tested first and decides alone when both flags are set. The two cases compare
  // the gaining side with different fields, NetRemoteSide here and NetLocalSide below, so they
  // cannot share one test.
  if (s.net.NetGameFlag == "Y") return gains == s.net.NetRemoteSide;
  if (s.net.InternetClient == "Y") return gains == s.net.NetLocalSide;
  return true;
}

}  // namespace zentor
