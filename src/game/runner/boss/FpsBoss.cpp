/*
 * Jolts the view that is live at that moment, for a boss together with a sound.
 */
#include "game/runner/boss/FpsBoss.h"

#include "engine/render/camera/Camera.h"
#include "engine/render/camera/VirtualCamera.h"
#include "game/core/sound/SoundManager.h"

using namespace engine;

void ScreenShake::Play() const {
    const Ref<Camera> camera = Camera::Main();
    const Ref<CameraBrain> brain = camera ? camera->Get<CameraBrain>() : nullptr;
    // Without a main camera, a brain on it or a live view, the jolt is silently dropped.
    if (brain && brain->Live()) brain->Live()->Shake(degrees, seconds);
}

void FpsBoss::Shake() {
    SoundManager::Play(&SoundManager::MonsterWrongHit);
    _screenShake.Play();
}
