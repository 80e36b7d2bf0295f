#pragma once

#include "engine/scene/SceneObject.h"

// The faces of the local advertising service. They belong on a canvas above the game's own.
namespace screens {

inline constexpr float BannerHeight = 60;

/// The strip along the bottom, while the service shows one.
void AddBanner(engine::SceneObject& canvas);
/// The card that covers the screen, while the service shows one. Its way out is named "Close".
void AddAdvertisementCard(engine::SceneObject& canvas);
void AddConsentForm(engine::SceneObject& canvas);

}  // namespace screens
