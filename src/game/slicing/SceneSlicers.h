#pragma once

#include "engine/Core.h"
#include "engine/cutting/MeshCutter.h"

class Human;

/// Cuts marked meshes by the plane that goes through its object and faces that object's up.
class SceneSlicer : public engine::MeshCutter {
public:
    /// Every marked mesh that is active.
    void Cut();
    void Cut(engine::MeshTarget& target) { Cut(Object(), target); }
    /// By the plane of another object.
    void Cut(const engine::SceneObject& cutter, engine::MeshTarget& target);

    /// Moves the pieces apart.
    virtual void OnCreated(const engine::CutInfo& info, const engine::CutPieces& created);
};

/// A slicer whose pieces stay, and can be cut again.
class DynamicMeshSlicer : public SceneSlicer {
public:
    float _explosionForce = 0;
    float _explosionRadius = 0;
    int _sliceLimit = 0;
    int _enemySliceLimit = 0;
    int _moneyTankSliceLimit = 0;
    float DebugPlaneLength = 2;

    /// Shrinks the object away after ten seconds of real time.
    static engine::Sequence DestroyMesh(engine::Ref<engine::SceneObject> go);
};

/// A slicer whose pieces become short-lived debris.
class DynamicMeshSlice : public SceneSlicer {
public:
    engine::Ref<Human> _human;  ///< Goes back to its pool with the cut; may be none.

    void OnCreated(const engine::CutInfo& info, const engine::CutPieces& created) override;
};
