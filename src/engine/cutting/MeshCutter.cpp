/*
 * Runs a coroutine that cuts a target's mesh in a worker job, looks once a frame whether it is
 * done, and then swaps the object for two copies holding the halves. The target is checked again
 * after the wait, as it may have gone meanwhile.
 */
#include "engine/cutting/MeshCutter.h"

#include "engine/cutting/SlicedHull.h"
#include "engine/jobs/Job.h"

namespace engine {
namespace {

CutPieces Replace(MeshTarget& target, const MeshHalves& halves) {
    SceneObject& whole = target.Object();
    CutPieces pieces;
    for (const MeshPtr& half : {halves.lower, halves.upper}) {
        SceneObject& piece = whole.Copy(whole.Parent());
        piece.SetName(whole.Name());
        MeshRenderer& renderer = *piece.Get<MeshRenderer>();
        // Must come before the mesh is swapped, as it counts the whole's sub-meshes: two drawn
        // with A and B give A, B, cut face.
        renderer.materials = MaterialsOfHalf(renderer, target.cutFace);
        renderer.mesh = half;
        pieces.objects.push_back(piece);
        pieces.targets.push_back(piece.Get<MeshTarget>());
    }
    // Once switched off, the target fails the check that ends another cut still pending on it.
    whole.SetActive(false).Destroy();
    return pieces;
}

}  // namespace

void CutPieces::MoveApart(const CutInfo& cut, float distance) const {
    const Vec3 step = Normalized(cut.normal) * distance / 2.0f;
    objects.front()->Move(-step);
    objects.back()->Move(step);
}

void MeshCutter::StartCut(MeshTarget& target, Vec3 point, Vec3 normal, Completion onCreated) {
    RunAsync(CutOnWorker(target, {point, normal}, std::move(onCreated)));
}

Sequence MeshCutter::CutOnWorker(Ref<MeshTarget> target, CutInfo cut, Completion onCreated) {
    const Ref<MeshRenderer> renderer = target->Get<MeshRenderer>();
    if (!renderer || !renderer->mesh) co_return;
    const Plane plane = PlaneInSpaceOf(target->Object(), cut.point, cut.normal);
    const auto halves = std::make_shared<std::optional<MeshHalves>>();
    // The job shares the mesh and the result, so neither depends on the target surviving.
    const Job job = Job::Start([halves, plane, mesh = renderer->mesh] { *halves = CutMesh(*mesh, plane); });
    while (!job.IsDone()) co_await NextFrame();
    job.Complete();
    if (*halves && target && target->Object().IsActive()) onCreated(cut, Replace(*target, **halves));
}

}  // namespace engine
