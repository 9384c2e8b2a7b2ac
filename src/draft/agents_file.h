// The free-agent file: players without a team, in the same seven-record blocks as a team's
// player file.
#pragma once

namespace zentor {

// Brings a free-agent file of the older three-record form (bio, real-life season, computer
// season) to seven records per agent, the four new records empty, and marks the pool in
// memory as to be read again.
void ConvertAgentsFile();

}  // namespace zentor
