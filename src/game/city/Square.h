#pragma once

#include "engine/Core.h"
#include "game/city/PlacementData.h"

namespace engine {
class Collider;
class Renderer;
}  // namespace engine

/// A pair of pillars at a corner of a square, of which one shows where a fence ends at the corner.
class PillarChecker : public engine::Component {
public:
    engine::Ref<engine::SceneObject> FirstPillar, SecondPillar;
    /// Off inside joined squares, whose fences between them are down.
    bool Standing = true;

    void CheckPillars() {
        SetActive(FirstPillar, Standing);
        SetActive(SecondPillar, false);
    }

private:
    void OnFrame() override { CheckPillars(); }
};

/// A square of the city's ground, or the tile where the next one comes. Every field is set by its template.
class Square : public engine::Component {
public:
    engine::Ref<engine::SceneObject> LeftEdge, RightEdge, TopEdge, BottomEdge;  ///< On the -x, +x, +z and -z sides.
    engine::Ref<engine::Collider> LeftEdgeCollider, RightEdgeCollider, TopEdgeCollider, BottomEdgeCollider;
    engine::Ref<engine::Collider> FloorCollider;
    ::ThemeType ThemeType = ::ThemeType::NormalCity;
    engine::Ref<engine::SceneObject> WorldCanvas;
    /// A tile's "NEW AREA" sign, shown only where a tap on the tile still leads on.
    engine::Ref<engine::SceneObject> Sign;
    engine::Ref<engine::SceneObject> HandTutorial;
    engine::Ref<engine::SceneObject> GateObject;
    engine::Ref<engine::SceneObject> GateBridgeObject;
    engine::Ref<engine::SceneObject> UmbraPart;
    engine::Ref<engine::SceneObject> LastGateObject;
    engine::Ref<engine::SceneObject> GateDoorLeft, GateDoorRight;
    engine::List<engine::Ref<PillarChecker>> Pillars;
    engine::Ref<engine::Renderer> GateWallMesh;

private:
    void OnFrame() override;
};

/// Marks a new-area tile. It has nothing to do.
class NewAreaSquare : public engine::Component {};
/// Marks a square's floor. It has nothing to do.
class Ground : public engine::Component {};
