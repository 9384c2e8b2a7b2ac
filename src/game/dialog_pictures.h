// The league's own pictures that the in-game dialogs show: a team's logo and a player's photo,
// each found by its name from the league data inside its folder, or nothing.
#pragma once

#include <filesystem>

#include "model/types.h"

namespace zentor {

// The logo of the team in `side` when its miscellany record is set up and the file holds more
// than 50 bytes; empty otherwise.
std::filesystem::path TeamLogoPath(Long side);
// The photo of a player of `side`; empty when he has none or it cannot be read.
std::filesystem::path PlayerPhotoPath(Long player, Long side);

}  // namespace zentor
