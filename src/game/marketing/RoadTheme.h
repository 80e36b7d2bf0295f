#pragma once

#include "engine/Core.h"
#include "engine/render/surfaces/Material.h"

namespace engine {
class MeshRenderer;
}

/// Paints a piece of the marketing road in the dark or the light look that the scene's switches ask for.
class RoadTheme : public engine::Component {
public:
    engine::Ref<engine::MeshRenderer> RoadTop;
    engine::List<engine::Ref<engine::MeshRenderer>> RoadBorders;
    engine::MaterialPtr DarkTopMaterial, DarkBorderMaterial;
    engine::MaterialPtr LightTopMaterial, LightBorderMaterial;

private:
    /// Outside the marketing mode a piece keeps its own materials.
    void OnCreate() override;
};
