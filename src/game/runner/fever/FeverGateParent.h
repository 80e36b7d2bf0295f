#pragma once

#include "engine/Core.h"

namespace engine {
class BoxCollider;
class Image;
class MeshRenderer;
}  // namespace engine

class FeverGate;

/// The images that fill as one gate is charged.
struct GateIcons {
    engine::List<engine::Ref<engine::Image>> gateIcons;
};

/// The stars of one gate.
struct GateTeseract {
    engine::List<engine::Ref<engine::SceneObject>> GateTeseracts;
};

/// The local x at which each star of one gate comes to rest.
struct GateTeseractStarPos {
    engine::List<float> PosX;
};

/// The fever piece: a teseract on the belt that turns the cubes it swallows into stars, and three gates that open
/// one after the other, each at its third star.
class FeverGateParent : public engine::Component {
public:
    // One entry for each gate, in the order in which they open.
    engine::List<engine::Ref<FeverGate>> _feverGates;
    engine::List<engine::Ref<engine::BoxCollider>> _feverGateColliders;
    engine::List<GateIcons> _gateIcons;
    engine::List<GateTeseract> _gateTeseracts;

    engine::Ref<engine::MeshRenderer> _wholeTeseractMesh;  ///< Stars set out from its parent.
    int _cubeCountForOne = 93;

    int CollectedCubeCount() const { return _collectedCubeCount; }
    void DisableFeverGateColliders();
    /// Collects the cubes that had got further than this piece before it was put on the road.
    void CheckPassedCubes();
    /// Brings the teseract, the stars and the gates up to date with the count.
    void CheckTeseracts();

private:
    static constexpr int StarsPerGate = 3;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { CancelScheduled(); }
    void OnTriggerEnter(engine::Collider& other) override;

    void AwardStar(int gate, int star);

    engine::List<GateTeseractStarPos> _gateTeseractsEndPos;
    int _collectedCubeCount = 0;
};
