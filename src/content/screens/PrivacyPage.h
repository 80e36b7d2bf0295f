#pragma once

#include "content/kit/Interface.h"

namespace screens {

struct PrivacyPage {
    engine::SceneObject& root;
    engine::List<engine::Ref<engine::Button>> waysOut;  ///< Wired to nothing yet.
};

/// The game's own privacy policy, as a popup.
PrivacyPage AddPrivacyPage(engine::SceneObject& parent);

}  // namespace screens
