// The built-in play-by-play phrases: one default phrase per phrase group 1..200.
#pragma once

#include <string_view>

namespace zentor {

// The built-in phrase of group g (1..200); empty outside.
std::string_view DefaultPlayPhrase(long group);

// Fills `PbpDescriptions`(1..200) with the built-in phrases.
void LoadPlayPhrases();

}  // namespace zentor
