/*
 * Cuts marked meshes by the plane through a cutter's position, with the cutter's up as its normal.
 * StartCut gets a callback that leads to the virtual OnCreated, where each kind of slicer decides
 * what becomes of the pieces. The callback holds a bare this, so the slicer must still exist when
 * it runs.
 */
#include "game/slicing/SceneSlicers.h"

#include "engine/Physics.h"
#include "game/behaviours/DieTimer.h"
#include "game/runner/Layers.h"
#include "game/runner/targets/Human.h"

using namespace engine;

void SceneSlicer::Cut() {
    for (const Ref<MeshTarget>& target : FindAll<MeshTarget>()) Cut(*target);
}

void SceneSlicer::Cut(const SceneObject& cutter, MeshTarget& target) {
    StartCut(target, cutter.Position(), cutter.Up(),
             [this](const CutInfo& info, const CutPieces& created) { OnCreated(info, created); });
}

void SceneSlicer::OnCreated(const CutInfo& info, const CutPieces& created) {
    created.MoveApart(info, separation);
}

Sequence DynamicMeshSlicer::DestroyMesh(Ref<SceneObject> go) {
    co_await UnscaledSeconds(10);
    // The object may have been destroyed during the wait, so it is tested again here.
    if (go) tween::Scale(*go, 0.0f, 0.5f).OnComplete(go, [go] { go->Destroy(); });
}

void DynamicMeshSlice::OnCreated(const CutInfo& info, const CutPieces& created) {
    SceneSlicer::OnCreated(info, created);
    if (_human) _human->PoolableObject().Destroy();
    for (const Ref<SceneObject>& piece : created.objects) {
        piece->GetOrAdd<DieTimer>();
        piece->SetLayer(Layers::SlicedPart).GetOrAdd<BoxCollider>().size = {0.35f, 0.35f, 0.6f};
    }
}
