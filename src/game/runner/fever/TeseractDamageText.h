#pragma once

#include "engine/Core.h"
#include "game/core/pooling/PoolableObject.h"

namespace engine {
class Text;
}

/// The number that floats up from a teseract rocket when cubes are knocked out of it.
class TeseractDamageText : public engine::Component {
public:
    engine::Ref<::PoolableObject> PoolableObject;
    engine::Ref<engine::Text> DamageText;  ///< On a child.

    void SetText(int damageAmount, engine::Vec3 position);

private:
    void OnEnable() override { SetAlpha(1); }
    void SetAlpha(float alpha);
};
