// Steps that the kickoff, the punt and the place kicks share: the text buffer, the showing of
// the play, the played marks, scores and scoring-summary lines, and the special-teams result
// for the internet peer.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "model/types.h"

namespace zentor::kicking {

bool Shown();
bool NetGame();

// Empties the play's text lines with their sound kinds, ball spots and spot marks.
void ClearPlayText();
// Appends a line and returns its number.
long AddLine(const std::string& text);
// The wording of a line chosen by a draw r against the upper ends of its ranges: the first
// range whose end is at least r ({2, 3, 10} reads 1-2, 3, 4-10).
std::string_view Wording(long r, std::initializer_list<long> ends,
                         std::initializer_list<std::string_view> texts);

// The penalty remark (when a flag is up and the play is shown), the play sent to the peer and
// shown: the last steps of every kicking play's narrative.
void RemarkPeerAndShow();

// The player took part in this game: a 1 in the first byte of his game statistics.
void MarkPlayed(long player, long side);
// A tackle, never above 250 in a game, and the played mark.
void AddTackle(long player, long side);

// Points to a side: the score and the points of the current quarter.
void AddPoints(long side, long points);
// A new scoring-summary line.
void AddScoringLine(const std::string& line);
// The line cut or padded to 74 characters, a blank and the score (visitor's points in two
// characters, "-", the home side's points).
std::string WithScoreAtColumn75(const std::string& line);
// The quarter as a scoring line starts it: the number without a blank.
std::string QuarterText();
// A side's abbreviation and city, without trailing blanks.
std::string Abbreviation(long side);
std::string City(long side);

// The target of a fake pass: BallCarrier drawn among the offence's players 1..60 until one
// has more real-life receptions than a fresh d(die). When no player of 1..60 could ever pass
// that test, the first draw stands.
void DrawFakePassTarget(long die);

// Host of an internet game: the game statistics of five participants to the peer, then the
// short pause the peer needs.
void SendSpecialResult(long p1, long s1, long p2, long s2, long p3, long s3, long p4, long s4, long p5,
                       long s5);

}  // namespace zentor::kicking
