#pragma once

#include "engine/Core.h"
#include "engine/render/surfaces/Material.h"

namespace engine {
class Renderer;
}
class Building;

/// The ghost of the building being placed, and the marker of its footprint, white where it fits and red where not.
class PreivewSystem : public engine::Component {
public:
    static inline engine::Ref<PreivewSystem> Instance;
    static constexpr engine::Color Fits{1, 1, 1, 0.5f}, DoesNotFit{1, 0, 0, 0.5f};

    float previewYOffset = 0.06f;
    engine::Ref<engine::SceneObject> cellIndicator;
    engine::Ref<Building> previewObject;  ///< None while nothing is placed.
    engine::MaterialPtr previewMaterialPrefab;
    engine::MaterialPtr previewMaterialsInstance;  ///< Shared by every renderer of the ghost.
    engine::Ref<engine::Renderer> cellIndicatorRenderer;

    engine::Ref<engine::SceneObject> CellIndicator() const { return cellIndicator; }
    engine::Ref<Building> PreviewObject() const { return previewObject; }

    void StartShowingPlacementPreview(engine::SceneObject& prefab, engine::Int2 size);
    void PrepareCursor(engine::Int2 size);
    void StopShowingPreview();
    void UpdatePosition(engine::Vec3 position, bool validity);
    void ApplyFeedback(bool validity);

private:
    void OnCreate() override { Instance = this; }
    void OnFirstFrame() override;
};
