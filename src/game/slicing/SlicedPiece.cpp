#include "game/slicing/SlicedPiece.h"

#include "engine/Physics.h"
#include "engine/core/System.h"
#include "game/core/tweening/TweenExtension.h"
#include "game/runner/Layers.h"

using namespace engine;

namespace SlicedPiece {
namespace {

constexpr float LyingSeconds = 3, ShrinkSeconds = 0.2f;
/// No two pieces share a mesh, so each costs two draws.
constexpr int MostPieces = 28;

/// The pieces that are waiting to be cleared away, oldest first.
struct Litter : System {
    List<Ref<SceneObject>> pieces;
};

}  // namespace

void Launch(SceneObject& piece, Vec3 velocity) {
    piece.SetLayer(Layers::SlicedPart).Add<RigidBody>().AddForce(velocity, ForceMode::VelocityChange);
}

void ClearAwayLater(SceneObject& piece) {
    TweenExtension::CloseBounce(piece, ShrinkSeconds, false, true, LyingSeconds);

    List<Ref<SceneObject>>& litter = Use<Litter>().pieces;
    std::erase(litter, nullptr);
    litter.push_back(piece);
    if (litter.Count() <= MostPieces) return;
    tween::Kill(*litter.front());
    TweenExtension::CloseBounce(*litter.front(), ShrinkSeconds, false, true);
    litter.RemoveAt(0);
}

}  // namespace SlicedPiece
