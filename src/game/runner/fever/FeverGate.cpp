/*
 * The player's touch shuts the parent's gate colliders, starts the fever at this gate's level and
 * plays the sound. The parent also calls in here to show the gate as open or closed.
 */
#include "game/runner/fever/FeverGate.h"

#include "engine/Physics.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "game/core/sound/SoundManager.h"
#include "game/runner/Layers.h"
#include "game/runner/fever/FeverGateParent.h"
#include "game/runner/fever/FeverModeManager.h"

using namespace engine;

void FeverGate::OnTriggerEnter(Collider& other) {
    if (other.Layer() != Layers::Player) return;
    // Shut first, so that a neighbouring gate does not start another fever.
    _FeverGateParent->DisableFeverGateColliders();
    FeverModeManager::Instance().EnableFeverMode(_feverLevel);
    SoundManager::Play(&SoundManager::FeverGatePass);
}

void FeverGate::Wear(const MaterialPtr& poles, const MaterialPtr& glass) {
    for (const Ref<MeshRenderer>& pole : _gatePoleObjects) pole->SetSharedMaterial(poles);
    _gateGlassObject->SetSharedMaterial(glass);
}
