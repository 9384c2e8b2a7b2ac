// What the clock-management dialog shows and offers: the situation, a timeout button for each
// side that may call one, and the offence's pace buttons for the coach who has the ball.
#pragma once

#include <string>

#include "model/types.h"

namespace zentor {

// "3rd  and 7": the ordinal, a blank, " and" and the yards to go with their leading blank.
std::string ClockDownText();
// "Quarter: 4".
std::string ClockQuarterText();
// The game clock: minutes with their leading blank, ":" and two-digit seconds (" 1:05").
std::string ClockTimeText();
// A side's timeout button: the prefix, its city, "(", its timeouts left and the suffix.
std::string ClockTimeoutCaption(Long side);

// The side coached at this machine in an internet game: the host's side on the host, the
// client's on the client; 0 outside an internet game.
Long SideCoachedHere();
// A side that is coached at this machine by a person (any human side outside internet games).
bool HumanCoachesHere(Long side);

// A side's timeout button shows unless the side has a computer coach, no timeouts left, or is
// coached at the other machine.
bool ClockTimeoutShown(Long side);
// Hurry-up, spike and slow-down show for a human offence coached at this machine.
bool ClockOffenceButtonsShown();
// A timeout of the side with the ball with under 30 seconds left asks whether the clock is to
// stop at once (the choice then leaves 3 seconds).
bool ClockTimeoutAsks(Long side);
// The choice a timeout of the side makes: "1"/"2", or "8"/"9" when confirmed to stop at once.
std::string ClockTimeoutChoice(Long side, bool stop_now);

// The question, the spike's refusal and the host's request to wait.
inline constexpr char kClockStopQuestion[] =
    "Stop the clock at once? The timeout will leave 3 seconds on the clock.";
inline constexpr char kClockTitle[] = "Clock Management";
inline constexpr char kSpikeRefused[] = "You cannot spike the ball on fourth down.";
inline constexpr char kSpikeTitle[] = "Spike Ball";
inline constexpr char kClockWaitText[] = "Please wait for the other coach's answer.";

}  // namespace zentor
