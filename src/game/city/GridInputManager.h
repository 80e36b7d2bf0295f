#pragma once

#include "engine/Core.h"

/// Turns the pointer into a point on the city's floor.
class GridInputManager : public engine::Component {
public:
    static inline engine::Ref<GridInputManager> Instance;

    engine::Vec3 lastPosition{};  ///< Where the map ray last met a floor.
    engine::LayerMask placementLayerMask = 0;
    engine::LayerMask excludedLayerMask = 0;  ///< What stops the map ray.
    engine::Event<> OnClicked;                ///< At every press.
    engine::Event<> OnExit;                   ///< At Escape.

    static bool IsPointerOverUI();
    /// The floor point under a screen point, or the last one when the ray meets no floor.
    engine::Vec3 GetSelectedMapPosition(engine::Vec2 screenPoint);

private:
    void OnCreate() override { Instance = this; }
    void OnFrame() override;
};

/// Marks what stands on the grid. It has nothing to do.
class GridObject : public engine::Component {};
