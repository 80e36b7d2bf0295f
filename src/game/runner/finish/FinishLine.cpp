/*
 * Sorts what enters the finish trigger by layer: a spawner is switched off, the player brings on
 * the finish camera and confetti, and pooled items are given back. OnEnable hides the confetti
 * again for the next use.
 */
#include "game/runner/finish/FinishLine.h"

#include "engine/Physics.h"
#include "game/core/flow/CameraManager.h"
#include "game/core/level/Spawner.h"
#include "game/core/pooling/PoolableObject.h"
#include "game/marketing/CpiManager.h"
#include "game/runner/Layers.h"

using namespace engine;

void FinishLine::OnEnable() {
    SetActive(_confettis, false);
}

void FinishLine::ShowConfettis() {
    SetActive(_confettis, true);
}

void FinishLine::OnTriggerEnter(Collider& other) {
    if (other.Layer() == Layers::Spawner) {
        const CpiManager& marketing = CpiManager::Instance();
        // The stop flag counts only in CPI mode; outside it the spawner is switched off
        // regardless.
        if (marketing.CpiModeActive && !marketing.StopObstacleSpawnerOnFinish) return;
        if (const auto spawner = other.Get<KorvelEngine::Scripts::Spawner::Spawner>()) spawner->SetEnabled(false);
    } else if (other.Layer() == Layers::Player) {
        CameraManager::Instance().EnableFinishCamera();
        ShowConfettis();
    } else if (other.Layer() == Layers::DefaultCollision) {
        if (const auto item = other.Get<PoolableObject>()) item->Destroy();
    }
}
