// What each fuzz target does with one input: the input becomes league files, the loaders read
// them, and what uses their values runs on. The libFuzzer targets, the seed writer and the
// regression test of kept crash inputs all call these.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace zentor::fuzz {

using Input = std::span<const std::uint8_t>;
using Bytes = std::vector<std::uint8_t>;

// A team's four files and the two legacy per-player files, as one input: LoadTeam in and out of
// a game, the lineups built from it, the scouting report, SaveTeam and a second load.
void TeamFiles(Input input);
// A saved game or box file: read back (either layout), printed as a box score, saved again;
// its first 400 bytes also as the game-state records of a message.
void GameFile(Input input);
// The preference, rules and division text files, separated by kPartSeparator.
void SettingsText(Input input);
// One league table, chosen by the first byte: schedule, stadiums, record book, playoffs,
// address book, draft files, phrases, team list, scores and big games, the journal, agents.
void LeagueTables(Input input);
// Team 1 of the fixture league replaced by the team of TeamFiles' layout, then a whole unseen
// league game against team 17, booked.
void WholeGame(Input input);

// Separates the text files of a SettingsText input.
inline constexpr std::uint8_t kPartSeparator = 0x1e;

struct Target {
  std::string_view name;
  void (*run)(Input);
};
// Every target, by the name of its fuzzer and of its folders of seeds and kept crashes.
std::span<const Target> Targets();

// Seed inputs of a target, made from the fixture league.
std::vector<Bytes> Seeds(std::string_view target);

}  // namespace zentor::fuzz
