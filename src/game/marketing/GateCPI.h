#pragma once

#include "engine/Core.h"
#include "engine/render/surfaces/Material.h"
#include "engine/render/surfaces/Sprite.h"
#include "game/runner/GateEnumType.h"

namespace engine {
class Image;
class MeshRenderer;
}  // namespace engine

/// The hero-switch gate of the marketing scenes. A gate that helps gives its hero, or turns the bad view good; one
/// that harms turns the row into the bad view, and knocks a row that already is one back for good.
class GateCPI : public engine::Component {
public:
    int switchHandIndex = 0;  ///< Scene data only.
    GateEnumType gateEnumType = GateEnumType::Weblin;
    BuffType buffType = BuffType::Increase;
    engine::Ref<engine::Image> iconHolder;
    engine::List<engine::Sprite> icon;  ///< By hero, for the gates of heroes 0 to 11.
    engine::List<engine::Ref<engine::MeshRenderer>> gateColorHolder;
    engine::Ref<engine::MeshRenderer> insideMesh;
    engine::MaterialPtr gatePositiveMaterial, gateNegativeMaterial;
    engine::MaterialPtr gateInsidePositive, gateInsideNegative;

private:
    void OnEnable() override;
    void OnTriggerEnter(engine::Collider& other) override;
};
