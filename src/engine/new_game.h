// Between the game screen and the play engine: a new unseen game's kickoff state, the coin
// toss, the human side's call controls and the score ticker of the week's other games.
#pragma once

#include <string>
#include <string_view>

namespace zentor {

// Puts a freshly loaded scheduled game into its kickoff state for automatic play.
void InitNewGame();
// Parts of a new game's kickoff state that the game set-up shares: score 0-0, the first
// quarter's clock, first and ten at the rules' kickoff spot, platoons 1, three time-outs and
// no team totals; then the kickoff phase itself (no blowout, no two-minute warnings given, no
// scoring yet, zone coverage at normal depth).
void SetOpeningKickoff();
void SetKickoffPhase();

// Draws the toss (reseeding the generator first) and sets the sides as the winner would.
void TossCoin();
// Lets the winner choose: the coin-toss dialog for a human winner, a message when a computer
// winner plays a human, nothing between two computer coaches.
void ShowCoinToss();

// Prepares the call controls of the game screen for the next human call.
void SetUpUnitDisplay();
// Applies the option the human picked; its code is in CalledPlay.
void TogglePlayOptions();
// Builds the defence's blitz list and its boxes.
void CountDefensiveFront();
// Builds the defence's quarterback-spy list: "None", then its players who may spy.
void SetUpQBSpyList();

// Shows, one after another, the ticker lines of the week's other games that reached the same
// moment of the same quarter.
void LoadTicker();

// The offence's ten option entries (List2), codes 1..10 in order.
inline constexpr std::string_view kOffenseOptionEntries[10] = {
    "01 Motion",      "02 Play Fake", "03 QB Rollout", "04 Shotgun",     "05 Run Counter",
    "06 No Scramble", "07 Head OB",   "08 Stay In",    "09 Max Protect", "00 Run Safe"};

// The row of the blitz list for lineup row k: "8", k, name, position, pass rush + 1.
std::string BlitzRowText(long k, std::string_view short_name, std::string_view position, long pass_rush);

}  // namespace zentor
