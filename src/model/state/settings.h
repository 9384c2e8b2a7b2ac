// Program preferences and league rules as the loaders leave them.
#pragma once

#include <string>

#include "model/settings_records.h"
#include "model/types.h"

namespace zentor {

struct Settings {
  PrefsRecord PrefsRec;
  RulesRecord RulesRec;
  Long RulesYear = 0, SeasonLength = 0, KickoffLine = 0, SalaryCapAmount = 0;
  // "YES"/"NO" switches; the two spare switches are only kept in the settings files.
  std::string TwoPointRule, HomeFieldRule, SeasonUsageRule, GameUsageRule, InjuryRule;
  std::string SpareSwitchA, SpareSwitchB;
  std::string GoalPostRule, MissedFieldGoalSpot, RulesLevel, TickerOn, SalaryCapSwitch, LeagueName;
  Long GameSpeed = 0, BallSpeed = 0;
  std::string CompSpeed;  // "REGULAR" or "INSTANT"
  std::string BoxScoreStyle, DisableInternetOption;
};

}  // namespace zentor
