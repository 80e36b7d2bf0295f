/*
 * Lays the pieces of a fallen bridge in one of its recorded layouts, and lets a piece be hauled up
 * to its joint or crushed, both for money. Pieces, layout entries and joints are matched by index
 * alone: the order in which `p2` yields its pieces must agree with `pos`, `rot` and the children
 * of `p1`. Reordering the children after recording puts pieces in the wrong places.
 */
#include "game/runner/obstacles/BridgePieces.h"

#include "engine/render/effects/LineRenderer.h"
#include "game/core/pooling/PrefabManager.h"

using namespace engine;

void Eplodeable::GenerateMoney() {
    PrefabManager::Instance->SpawnMoney(RequestSource::Bridge, Position(), true);
}

void Eplodeable::CrashTheFragment() {
    Object().SetActive(false);
    PrefabManager::Instance->GetBridgeCrash(Position());
    GenerateMoney();
}

void Eplodeable::GenerateWeb() {
    GenerateMoney();
    _webLine = lrPrefab->Object().Copy(Object().Parent()).Get<LineRenderer>();
    // Both ends start at the piece, so the line has no length until Haul throws its far end.
    _webLine->points = {Position(), Position()};
    Run(Haul());
}

Sequence Eplodeable::Haul() {
    constexpr float ThrowSeconds = 0.25f, HaulSeconds = 0.7f;
    LineRenderer& line = *_webLine;
    tween::Field(line, line.points[1], jointedPoint->Position(), ThrowSeconds);
    // The jump waits 250 ms, until the thrown end has reached the joint.
    co_await Milliseconds(1000 * ThrowSeconds);
    tween::Jump(Object(), jointedPoint->Position(), 1, 1, HaulSeconds).OnUpdate(this, [this] {
        _webLine->points[0] = Position();
    });
    tween::RotateLocalTo(Object(), jointedPoint->LocalRotation(), HaulSeconds);
}

void Eplodeable::Restore() {
    // The jump's update step reads `_webLine`, so the jump is stopped before the exchange below
    // empties that field.
    StopSequences();
    tween::Kill(Object());
    if (const Ref<LineRenderer> line = std::exchange(_webLine, {})) line->Object().SetActive(false).Destroy();
    Object().SetActive(true);
}

void BrokenParts::RandomSimulate() {
    // With 3 layouts the pick is 1 or 2. With none the index is 0, and Simulate returns before
    // using it.
    simulateIndex = simulatedShapes.Count() < 2 ? 0 : Random::Range(1, simulatedShapes.Count());
    Simulate();
}

void BrokenParts::Simulate() {
    if (simulatedShapes.empty()) return;
    const SimulatedPhysics& layout = simulatedShapes[simulateIndex];
    const List<Ref<Eplodeable>> pieces = p2->GetAllInChildren<Eplodeable>();
    for (int i = 0; i < pieces.Count(); ++i)
        pieces[i]->Object().SetLocalPosition(layout.pos[i]).SetLocalRotation(layout.rot[i]);
}

void BrokenParts::Match() {
    const List<Ref<Eplodeable>> pieces = p2->GetAllInChildren<Eplodeable>();
    for (int i = 0; i < pieces.Count(); ++i) pieces[i]->jointedPoint = p1->Child(i);
}

void BrokenParts::AddToList() {
    SimulatedPhysics& layout = simulatedShapes.emplace_back();
    for (const Ref<Eplodeable>& piece : p2->GetAllInChildren<Eplodeable>()) {
        layout.pos.push_back(piece->Object().LocalPosition());
        layout.rot.push_back(piece->Object().LocalRotation());
    }
}
