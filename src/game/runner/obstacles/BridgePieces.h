#pragma once

#include "engine/Core.h"

namespace engine {
class LineRenderer;
}

/// One piece of a fallen bridge.
class Eplodeable : public engine::Component {
public:
    engine::Ref<engine::SceneObject> jointedPoint;  ///< Its place in the whole bridge.
    engine::Ref<engine::LineRenderer> lrPrefab;     ///< The template of a web line.

    /// Pays, throws a line to its place and is hauled up there.
    void GenerateWeb();
    /// Pays, and goes up in dust.
    void CrashTheFragment();
    void GenerateMoney();
    /// Undoes either of those, except for where it lies.
    void Restore();

private:
    engine::Sequence Haul();

    engine::Ref<engine::LineRenderer> _webLine;
};

/// One way for the pieces to lie: the local placement of each, in their order.
struct SimulatedPhysics {
    engine::List<engine::Vec3> pos;
    engine::List<engine::Quat> rot;
};

/// Lays out the pieces of a bridge in one of the ways recorded for it.
class BrokenParts : public engine::Component {
public:
    engine::Ref<engine::SceneObject> p1;  ///< Its children are the pieces' places in the whole bridge.
    engine::Ref<engine::SceneObject> p2;  ///< Holds the pieces.
    engine::List<SimulatedPhysics> simulatedShapes;
    int simulateIndex = 0;

    /// Any layout but the first, which serves only when there is no other.
    void RandomSimulate();
    void Simulate();

    // For building a bridge.
    /// Gives each piece the child of `p1` with its own number.
    void Match();
    /// Records how the pieces lie now as one more layout.
    void AddToList();

private:
    void OnFirstFrame() override { RandomSimulate(); }
};
