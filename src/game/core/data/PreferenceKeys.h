#pragma once

#include <string_view>

/// Keys of the preference store that more than one class reads or writes.
namespace PreferenceKeys {

/// Present once the player has tapped for the first time in a run.
inline constexpr std::string_view FirstRunnerTutorial = "FirstRunnerTutorial";
inline constexpr std::string_view TutorialShown = "TutorialShown";
inline constexpr std::string_view ColorTutorialShown = "ColorTutorialShown";
inline constexpr std::string_view PetTutorialShown = "PetTutorialShown";
/// 1 once the city tutorial has begun; it is not started afresh, even for a player who left it halfway.
inline constexpr std::string_view IdleTutorial = "IdleTutorial";
/// The step of the city tutorial that a player who left it halfway had reached (`IdleTutorial::Step`); gone once the
/// tutorial ends, so that the next visit carries on from there and no further.
inline constexpr std::string_view IdleTutorialStep = "IdleTutorialStep";
/// The newest hero whose notice the home tab has shown.
inline constexpr std::string_view NewHeroNoticeShown = "NewHeroNoticeShown";
/// The level of the best pair of crystals ever merged.
inline constexpr std::string_view HighestCrystalIndex = "HighestCrystalIndex";
inline constexpr std::string_view PrivacyAccepted = "PrivacyAccepted";
/// The level at which the menu last offered its popups, which are due once for each level.
inline constexpr std::string_view OffersLevel = "OffersLevel";

}  // namespace PreferenceKeys
