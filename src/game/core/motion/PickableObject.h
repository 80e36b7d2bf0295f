#pragma once

#include "engine/Core.h"
#include "engine/audio/AudioClip.h"

namespace KorvelEngine::Scripts::PickableObjects {

/// Something that a runner collects by touching it.
class PickableObject : public engine::Component {
public:
    engine::Ref<engine::SceneObject> PickEffect;  ///< Copied plainly, so it has to destroy itself.
    engine::AudioClipPtr PickSoundFx;             ///< For subclasses to play.

    virtual void TriggerEnter(engine::SceneObject& other);

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace KorvelEngine::Scripts::PickableObjects

using KorvelEngine::Scripts::PickableObjects::PickableObject;
