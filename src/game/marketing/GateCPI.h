#pragma once

#include "engine/Core.h"
#include "engine/render/surfaces/Material.h"
#include "engine/render/surfaces/Sprite.h"
#include "game/runner/GateEnumType.h"

namespace engine {
class Image;
class MeshRenderer;
}  // namespace engine

/// A marketing gate that switches the row's hero, up to a better one or down through the two looks of the
/// marketing views.
class GateCPI : public engine::Component {
public:
    enum class BuffType { Increase, Decrase };
    static constexpr int BadViewEntry = 12, GoodViewEntry = 11;

    int switchHandIndex = 0;  ///< Kept for the scenes; nothing reads it.
    GateEnumType gateEnumType = GateEnumType::Weblin;
    BuffType buffType = BuffType::Increase;
    engine::Ref<engine::Image> iconHolder;
    engine::List<engine::Sprite> icon;  ///< By hero, for the gate kinds 0 to 11.
    engine::List<engine::Ref<engine::MeshRenderer>> gateColorHolder;
    engine::Ref<engine::MeshRenderer> insideMesh;
    engine::MaterialPtr gatePositiveMaterial, gateNegativeMaterial, gateInsidePositive, gateInsideNegative;

private:
    void OnEnable() override;
    void OnTriggerEnter(engine::Collider& other) override;
};
