#pragma once

#include "engine/Core.h"
#include "engine/render/surfaces/Material.h"

namespace engine {
class MeshRenderer;
}

class FeverGateParent;

/// One of the three gates of a fever piece. Its trigger is on only once it has been opened.
class FeverGate : public engine::Component {
public:
    engine::Ref<FeverGateParent> _FeverGateParent;
    int _feverLevel = 1;
    engine::MaterialPtr _greenMaterial, _grayMaterial, _glassGreenMaterial, _glassGrayMaterial;
    engine::List<engine::Ref<engine::MeshRenderer>> _gatePoleObjects;
    engine::Ref<engine::MeshRenderer> _gateGlassObject;

    void OpenedGate() { Wear(_greenMaterial, _glassGreenMaterial); }
    void ClosedGate() { Wear(_grayMaterial, _glassGrayMaterial); }

private:
    void OnTriggerEnter(engine::Collider& other) override;
    void Wear(const engine::MaterialPtr& poles, const engine::MaterialPtr& glass);
};
