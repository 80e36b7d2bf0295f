#include "game/slicing/SlicedPiece.h"

#include "engine/Physics.h"
#include "engine/core/System.h"
#include "engine/cutting/MeshCut.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "game/core/pooling/PoolableObject.h"
#include "game/runner/Layers.h"

using namespace engine;

namespace SlicedPiece {
namespace {

constexpr float LyingSeconds = 3, ShrinkSeconds = 0.2f;
/// No two pieces share a mesh, so each costs two draws.
constexpr int MostPieces = 28;
/// Halves that are kept for the cuts to come when none were prepared. Beyond those that are kept, one that is cleared
/// away is destroyed: a whole crowd cut at once makes many more than usually lie together.
constexpr int KeptHalves = MostPieces + 12;

/// The pieces that are waiting to be cleared away, oldest first, and the halves that are kept for cuts to come.
struct Litter : System {
    Litter() {
        pieces.reserve(MostPieces + 1);
        halves.reserve(KeptHalves + 2);
    }

    List<Ref<SceneObject>> pieces;
    List<Ref<SceneObject>> halves;
    int kept = KeptHalves;
    MeshSlicer slicer;
    Mesh pose;
};

/// The mesh that a half keeps for itself, rewritten each time the half is used again.
class OwnMesh : public Component {
public:
    std::shared_ptr<Mesh> mesh = std::make_shared<Mesh>();
};

/// What a half that lay burning still holds goes back where it came from.
void LetGoOfAll(SceneObject& half) {
    for (int i = half.ChildCount(); i-- > 0;) {
        SceneObject& child = half.Child(i);
        if (const Ref<PoolableObject> pooled = child.Get<PoolableObject>()) {
            pooled->Destroy();
        } else {
            child.SetActive(false).Destroy();
        }
    }
}

/// A half is kept for the cuts to come, unless there are enough; any other piece is done with.
void PutAway(SceneObject& piece) {
    piece.SetLocalScale(1).SetActive(false);
    Litter& litter = Use<Litter>();
    if (piece.Get<OwnMesh>() && litter.halves.Count() <= litter.kept) return;
    litter.halves.Remove(piece);
    piece.Destroy();
}

void Shrink(SceneObject& piece, float delay) {
    tween::Chain(piece).ThenWait(delay).Then(tween::Scale(piece, 0.0f, ShrinkSeconds)).OnComplete(&piece, [&piece] {
        PutAway(piece);
    });
}

}  // namespace

void Launch(SceneObject& piece, Vec3 velocity) {
    piece.SetLayer(Layers::SlicedPart).Add<RigidBody>().AddForce(velocity, ForceMode::VelocityChange);
}

void ClearAwayLater(SceneObject& piece) {
    Shrink(piece, LyingSeconds);

    List<Ref<SceneObject>>& litter = Use<Litter>().pieces;
    std::erase(litter, nullptr);
    litter.push_back(piece);
    if (litter.Count() <= MostPieces) return;
    tween::Kill(*litter.front());
    Shrink(*litter.front(), 0);
    litter.RemoveAt(0);
}

Half MakeHalf() {
    SceneObject& half = CreateObject("Sliced Half").SetActive(false).SetLayer(Layers::SlicedPart);
    MeshRenderer& renderer = half.Add<MeshRenderer>();
    const std::shared_ptr<Mesh>& mesh = half.Add<OwnMesh>().mesh;
    renderer.mesh = mesh;
    half.Add<BoxCollider>();
    half.Add<RigidBody>();
    Use<Litter>().halves.push_back(half);
    return {half, renderer, *mesh};
}

void Prepare(const Mesh& figure, int count) {
    List<Ref<SceneObject>>& halves = Use<Litter>().halves;
    std::erase(halves, nullptr);
    Use<Litter>().kept = std::max(count, KeptHalves);
    halves.reserve(size_t(Use<Litter>().kept) + 2);
    // A half keeps at most the figure's vertices and triangles, and those of the cut, which are a few more.
    const auto room = [](size_t count) { return count + count / 4; };
    while (halves.Count() < count) {
        const Half half = MakeHalf();
        half.renderer.materials.reserve(size_t(figure.SubMeshCount()) + 1);
        Mesh& mesh = half.mesh;
        for (auto* list : {&mesh.positions, &mesh.normals}) list->reserve(room(figure.positions.size()));
        mesh.uvs.reserve(room(figure.uvs.size()));
        mesh.colors.reserve(room(figure.colors.size()));
        mesh.glow.reserve(room(figure.glow.size()));
        mesh.indexes.reserve(room(figure.indexes.size()));
        mesh.subMeshes.reserve(size_t(figure.SubMeshCount()) + 1);
    }
    Use<Litter>().pose = figure;
    // Cuts at several heights and slants leave the slicer room for as many rims as a cut through a figure meets.
    Mesh lower, upper;
    for (const float height : {0.2f, 0.35f, 0.5f, 0.65f, 0.8f}) {
        for (const float slant : {-0.6f, 0.6f}) {
            const Vec3 through = Lerp(figure.bounds.min, figure.bounds.max, height);
            Slicer().Cut(figure, Plane::Through(through, Normalized(Vec3(slant, 1, 0))), lower, upper);
        }
    }
}

std::array<Half, 2> TakeHalves() {
    List<Ref<SceneObject>>& halves = Use<Litter>().halves;
    std::erase(halves, nullptr);
    const auto take = [&](size_t& from) {
        for (; from < halves.size(); ++from) {
            SceneObject& half = *halves[from];
            if (half.IsActive()) continue;
            LetGoOfAll(half);
            ++from;
            return Half{half, *half.Get<MeshRenderer>(), *half.Get<OwnMesh>()->mesh};
        }
        from = halves.size() + 1;
        return MakeHalf();
    };
    size_t from = 0;
    const Half lower = take(from);
    return {lower, take(from)};
}

void Throw(const Half& half, Vec3 position, Quat rotation, Vec3 velocity, float depth) {
    SceneObject& piece = half.object;
    piece.SetPosition(position).SetRotation(rotation).SetLocalScale(1);
    BoxCollider& box = *piece.Get<BoxCollider>();
    box.FitTo(half.mesh.bounds);
    box.size.z = depth;
    piece.SetActive(true);
    piece.Get<RigidBody>()->AddForce(velocity, ForceMode::VelocityChange);

    ClearAwayLater(piece);
}

MeshSlicer& Slicer() {
    return Use<Litter>().slicer;
}

Mesh& PoseToCut() {
    return Use<Litter>().pose;
}

}  // namespace SlicedPiece
