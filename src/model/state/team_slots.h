// The two team slots: during a game slot 1 is the visitor and slot 2 the home team.
#pragma once

#include <string>

#include "model/team_records.h"
#include "model/types.h"

namespace zentor {

struct TeamSlots {
  Vb<TeamRecord, 1, 2> TeamRec;
  Vb<TeamMiscRecord, 0, 192> TeamMiscRec;  // elements 1..2 are the slots
  Vb<TeamMiscRecord, 0, 2> TeamMiscWork;
  Vb<CoachRecord, 1, 2> CoachRec;
  Vb<Byte, 1, 2> RosterSize;

  // (player, slot)
  VbArray<PlayerBioRecord, Dim<0, 76>, Dim<0, 2>> PlayerBio;
  // (player, slot, set): 1 real-life season, 2 computer season, 3 current game
  VbArray<PlayerStatsRecord, Dim<0, 76>, Dim<0, 2>, Dim<1, 3>> PlayerStats;
  // (player, slot, set); set 2 is the one stored on file
  VbArray<PlayerAnalysisARecord, Dim<0, 76>, Dim<0, 2>, Dim<2, 3>> PlayerAnalysisA;
  VbArray<PlayerAnalysisBRecord, Dim<0, 76>, Dim<0, 2>, Dim<2, 3>> PlayerAnalysisB;
  VbArray<PlayerPhotoRecord, Dim<0, 76>, Dim<0, 2>> PlayerPhotoRec;
  VbArray<PlayerDepthRecord, Dim<0, 76>, Dim<0, 2>> PlayerDepthRec;
  VbArray<PlayerTextRecord, Dim<0, 76>, Dim<0, 2>> PlayerTextRec;
  VbArray<PlayerFlagsRecord, Dim<0, 76>, Dim<0, 2>, Dim<2, 3>> PlayerFlagsRec;
  VbArray<std::string, Dim<0, 100>, Dim<0, 2>> PlayerFirstNames;
  VbArray<std::string, Dim<0, 100>, Dim<0, 2>> PlayerShortNames;

  // (player, slot, platoon): the lineup position 1..11 the player fills, 0 none
  VbArray<Byte, Dim<0, 75>, Dim<1, 2>, Dim<1, 7>> OffensePlatoonFlags;
  VbArray<Byte, Dim<0, 75>, Dim<1, 2>, Dim<1, 7>> DefensePlatoonFlags;
  // (slot, position, platoon): player number in that position, 0 empty
  VbArray<Byte, Dim<0, 2>, Dim<0, 11>, Dim<0, 7>> OffenseLineups;
  VbArray<Byte, Dim<0, 2>, Dim<0, 11>, Dim<0, 7>> DefenseLineups;

  // Special-team roles per slot.
  Vb<Long, 0, 2> SpecialSlot1, SpecialSlot2, SpecialSlot3, SpecialSlot4, SpecialSlot5, SpecialSlot6;
  VbArray<Long, Dim<0, 2>, Dim<0, 5>> SpecialPlayers;
  VbArray<Long, Dim<1, 2>, Dim<0, 3>> ReturnerSlots;

  // (player, slot): season over-use level 0..3 for receiving, running and passing
  VbArray<Byte, Dim<0, 75>, Dim<0, 2>> PlayerFatigue1, PlayerFatigue2, PlayerFatigue3;
  VbArray<Long, Dim<0, 100>, Dim<0, 2>> PlayerGameInjury, PlayerResting;
  Vb<Long, 0, 2> TeamScheduleGames, TeamGamesPlayed;
  Vb<double, 0, 2> RealLifeScale;
  VbArray<Byte, Dim<1, 100>, Dim<1, 2>> RealLifeGames;
  Vb<Long, 1, 2> GameSlotMarker;
};

}  // namespace zentor
