// Play codes that the engine itself writes into the call while it resolves a play, next to
// the codes a coach can call (coach/play_call.h). All are distinct from those.
#pragma once

namespace zentor {

inline constexpr char ScrambleCode[] = "SCRAMBLE";        // the passer runs
inline constexpr char DumpOffCode[] = "DUMPOFF";          // thrown to a second receiver
inline constexpr char LinemanDumpOffCode[] = "LINEDUMP";  // ... who is a lineman
inline constexpr char QbMishapPlayCode[] = "QBMISHAP";    // the quarterback keeps a botched play
inline constexpr char LinemanCarryCode[] = "LINECARRY";   // a lineman ends up with the ball
inline constexpr char WrongWayRunCode[] = "WRONGWAY";
inline constexpr char BattedPassPlayCode[] = "BATTED";
inline constexpr char BattedPassQbCode[] = "BATTEDQB";
// The play type joined with the route of the one call that brings a second receiver into a
// completion: the medium hook and ladder.
inline constexpr char TwoReceiverCallCode[] = "MEDIUMHOOKLADDER";

// The wind mark of the offence when the wind is behind it ("-" when against).
inline constexpr char WithWindCode[] = "+";

}  // namespace zentor
