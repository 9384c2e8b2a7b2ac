// One random rookie: his bio and real-life season line (the other records of his block empty).
#pragma once

#include "career/rookie_names.h"
#include "model/team_records.h"

namespace zentor {

struct RookieBlock {
  PlayerBioRecord bio;
  PlayerStatsRecord real;
};
RookieBlock MakeRandomRookie(const RookieNameLists& lists);

}  // namespace zentor
