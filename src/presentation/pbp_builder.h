// The play-by-play text builder: the narrative of one shown play, written into the play-text
// buffer from the play's result, with the names and marks the engine reads after it.
#pragma once

namespace zentor {

// The whole narrative of the current play: the phrase variants of this play, the situation,
// formation, defence, blitz, drive and weather lines, the description of the play kind, the
// result lines and the rare remarks. Called only for a play that is shown.
void BuildPlayText();
// The text of a two-point try, which also settles TryType and TouchdownFlag.
void BuildTwoPointText();
// Weather and late-game comments.
void WeatherText();
// Wind comments of the kicks.
void WindComment();

}  // namespace zentor
