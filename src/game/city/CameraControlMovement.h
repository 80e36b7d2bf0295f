#pragma once

#include "engine/Core.h"

namespace engine {
class VirtualCamera;
}

/// Pans and zooms the view of the city.
class CameraControlMovement : public engine::Component {
public:
    static inline engine::Ref<CameraControlMovement> Instance;

    engine::Ref<engine::VirtualCamera> idleVirtualCamera() const;
    engine::Ref<engine::VirtualCamera> heroPlacementVirtualCamera() const;

private:
    void OnCreate() override { Instance = this; }
};
