// The end of periods after every play: the two-minute warning, quarter and half ends, the
// second-half kickoff, overtime and the end of the game; and the score ticker of automatic play.
#pragma once

namespace zentor {

void CheckEndOfPeriod();

// Appends a record to the league's TICKER file when the clock is at one of the three moments
// of a quarter (about 10:00, about 5:00, the end).
void UpdateTicker();

}  // namespace zentor
