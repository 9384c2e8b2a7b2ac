// Mode words and section keywords the roster screen hands to the screens it opens.
#pragma once

namespace zentor {

// FormMode of the player editor: a new player, or player LoopIndex.
inline constexpr char kCreatePlayerMode[] = "CREATEPLAYER";
inline constexpr char kModifyPlayerMode[] = "MODIFYPLAYER";
// FormMode of the roster screen opened from the game screen's lineup buttons; like "GAME" it
// begins with "GAME".
inline constexpr char kGameLineupMode[] = "GAMELINEUP";

// EditSection of the roster grid editor (the statistics sections are "OFFENSE", "PASSING" and
// "DEFENSE").
inline constexpr char kGeneralSection[] = "GENERAL";
inline constexpr char kRatingsSection[] = "RATINGS";
inline constexpr char kReturnsSection[] = "RETURNS";
inline constexpr char kKickingSection[] = "KICKING";

}  // namespace zentor
