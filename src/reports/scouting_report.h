// The scouting report: a team's play-calling tendencies as a one-page, three-column text.
#pragma once

namespace zentor {

// Builds the report of the team in slot TeamSlot from the tallies of statistics set StatSet
// (2 the computer season, 3 the current game). Writes the column files "TEMPOFF",
// "TEMPOFFSPECIAL" and "TEMPDEF" and the report file "TEMPZOR.TXT" in the program folder and
// loads the report's lines into ReportLines (from line 1). Down-and-distance tallies outside
// 0..999 are zeroed in the team's record on the way. The caller sets the report kind and shows
// the viewer. Returns false when a file could not be written; ReportLines holds the report
// either way.
bool ScoutingReport();

}  // namespace zentor
