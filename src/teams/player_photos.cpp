/*
 * Makes default photo file names out of players' full names and stores them in the photo records
 * of a slot, replacing the names held there, even for places without a player.
 */
#include "teams/player_photos.h"

#include "model/arith.h"
#include "model/league_state.h"

namespace zentor {

std::string DefaultPhotoName(std::string_view full_name) {
  std::string name = Trim(full_name);
  for (char& c : name) {
    if (c == ',') c = '_';
  }
  return Trim(name) + ".JPG";
}

void AssignDefaultPhotoNames(long slot) {
  auto& s = State().slots;
  for (long p = 1; p <= 75; ++p) {
    s.PlayerPhotoRec(p, slot).PhotoFile = DefaultPhotoName(s.PlayerBio(p, slot).FullName.str());
  }
}

}  // namespace zentor
