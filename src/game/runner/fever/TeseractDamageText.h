#pragma once

#include "engine/Core.h"
#include "game/core/pooling/PoolableObject.h"

namespace engine {
class Text;
}

/// The number that floats up from a teseract rocket when cubes are knocked out of it. Hits in quick succession add up
/// on one number, which would otherwise pile up on the block.
class TeseractDamageText : public engine::Component {
public:
    engine::Ref<::PoolableObject> PoolableObject;
    engine::Ref<engine::Text> DamageText;  ///< On a child.
    float ShowSeconds = 1;                 ///< After the last hit; then it goes back to its pool.

    /// Whether it still shows a number for that block, to which `SetText` would add.
    bool IsShowingFor(const engine::SceneObject& block) const;
    void SetText(int damageAmount, engine::Vec3 position, engine::SceneObject& block);

private:
    void OnEnable() override { SetAlpha(1); }
    void OnDisable() override { _block = {}; }
    void SetAlpha(float alpha);
    void GoBack() { PoolableObject->Destroy(); }

    engine::Ref<engine::SceneObject> _block;
    int _total = 0;
};
