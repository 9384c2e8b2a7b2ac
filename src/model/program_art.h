// Names of the pictures and sounds that the build makes for the program folder, for the screens
// that fall back on them when a league supplies none of its own.
#pragma once

#include <string_view>

#include "model/team_files.h"

namespace zentor {

// In the logo folder: the field of the horizontal display by weather (the end zones and the
// dummy logo are kDefaultEndZoneImage, kDefaultVerticalEndZoneImage and kDefaultLogoFile).
inline constexpr std::string_view kDryFieldPicture = "FieldDry.jpg";
inline constexpr std::string_view kRainFieldPicture = "FieldRain.jpg";
inline constexpr std::string_view kSnowFieldPicture = "FieldSnow.jpg";

// In the program folder: the referee's signals of the penalty dialog and the coin of the toss.
inline constexpr std::string_view kSignalFalseStart = "SignalFalseStart.png";
inline constexpr std::string_view kSignalInterference = "SignalInterference.png";
inline constexpr std::string_view kSignalHolding = "SignalHolding.png";
inline constexpr std::string_view kSignalIllegalShift = "SignalIllegalShift.png";
inline constexpr std::string_view kSignalTripping = "SignalTripping.png";
inline constexpr std::string_view kSignalOffside = "SignalOffside.png";
inline constexpr std::string_view kSignalIneligibleReceiver = "SignalIneligibleReceiver.png";
inline constexpr std::string_view kSignalFaceMask = "SignalFaceMask.png";
inline constexpr std::string_view kSignalDelayOfGame = "SignalDelayOfGame.png";
inline constexpr std::string_view kSignalPasserOverTheLine = "SignalPasserOverTheLine.png";
inline constexpr std::string_view kSignalIntentionalGrounding = "SignalIntentionalGrounding.png";
inline constexpr std::string_view kSignalUnsportsmanlike = "SignalUnsportsmanlike.png";
inline constexpr std::string_view kSignalRoughing = "SignalRoughing.png";
inline constexpr std::string_view kSignalPenaltyDeclined = "SignalPenaltyDeclined.png";
inline constexpr std::string_view kCoinPicture = "Coin.png";

// In the program folder: the sound files of the play show. Kind k (1..8) draws file number
// 1..kSoundFileCount[k] and plays kSoundFilePrefix[k] + the number + ".wav"; kind 7 has one
// fixed file, kBigCheerSound.
inline constexpr std::string_view kSoundFilePrefix[9] = {"",     "Tackle", "Snap",  "Play",   "Effect",
                                                         "Kick", "Cheer",  "Cheer", "Whistle"};
inline constexpr int kSoundFileCount[9] = {0, 5, 2, 8, 1, 4, 5, 1, 3};
inline constexpr std::string_view kBigCheerSound = "BigCheer.wav";

}  // namespace zentor
