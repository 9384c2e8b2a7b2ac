// The default photo names of a team's players, made from their names.
#pragma once

#include <string>
#include <string_view>

namespace zentor {

// The default photo file of a player: his full name with each comma made an underscore, then
// ".JPG" ("Smith, John" gives "Smith_ John.JPG").
std::string DefaultPhotoName(std::string_view full_name);

// Gives every player place 1..75 of `slot` its default photo name.
void AssignDefaultPhotoNames(long slot);

}  // namespace zentor
