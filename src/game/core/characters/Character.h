#pragma once

#include "engine/Core.h"

namespace KorvelEngine::Scripts::Characters {

/// The base of a playable character that is bought with coins.
class Character : public engine::Component {
public:
    int CharacterSequenceNumber = 0;
    std::string CharacterName;  ///< In upper case once it has been created.
    int Price = 0;
    engine::Color CharColor;

    bool IsUnlocked() const;
    /// False when the player cannot pay.
    bool Unlock();

    virtual void Disable() { Object().SetActive(false); }
    /// Loses the run.
    virtual void Die();

protected:
    void OnCreate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;

    virtual void CollisionEnter(engine::SceneObject& /*other*/) {}
    virtual void CollisionExit(engine::SceneObject& /*other*/) {}
    virtual void TriggerEnter(engine::SceneObject& /*other*/) {}
    virtual void TriggerExit(engine::SceneObject& /*other*/) {}
};

}  // namespace KorvelEngine::Scripts::Characters

using KorvelEngine::Scripts::Characters::Character;
