#include "game/slicing/SliceableHuman.h"

#include "game/core/pooling/PrefabManager.h"

using namespace engine;

/// The body goes in a flash of the blade; it leaves no pieces.
void SliceableHuman::PerformCut(Vec3 /*slicePlaneRotation*/, bool /*isMeshCollider*/) {
    const Ref<SceneObject> flash = PrefabManager::Instance->GetVFX(RequestSource::Human, SuperHeroType::Rakken);
    if (flash) flash->SetPosition(Position());
}
