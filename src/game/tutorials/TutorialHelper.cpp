#include "game/tutorials/TutorialHelper.h"

#include "engine/storage/Stores.h"
#include "game/core/data/PreferenceKeys.h"

void TutorialHelper::OnEnable() {
    engine::Prefs::SetInt(PreferenceKeys::TutorialShown, 1);
    engine::Prefs::SetInt(PreferenceKeys::ColorTutorialShown, 1);
}
