// The start of a game and the files kept while it runs.
#pragma once

namespace zentor {

// Puts the game state into its kick-off condition for the two loaded teams and works out the
// league's calibration of run and pass results from a sample of the league's player files.
void StartGame();

// The five calibration values from a sample of the league (part of StartGame): neutral values
// unless the sample is large enough.
void CalibrateLeague();

// The calibration keeps what it read of each player file until the file changes; a team that
// is saved is read afresh the next time it is sampled.
void ForgetSampledPlayers(long team);

// Keeps a running game with a human coach on disk (with the previous save as a backup copy);
// nothing on the internet client, in an unseen game or between two computer coaches.
void SaveGameInProgress();

// Writes the score into the play log entry of the play that scored.
void ScoreText();

// Removes the internet routines' scratch file; a missing file is no error.
void DeleteTempFile();

}  // namespace zentor
