#include "game/slicing/SlicedPiece.h"

#include "engine/Physics.h"
#include "game/core/tools/TweenExtension.h"
#include "game/runner/Layers.h"

using namespace engine;

namespace SlicedPiece {

void Launch(SceneObject& piece, Vec3 velocity) {
    piece.SetLayer(Layers::SlicedPart).Add<RigidBody>().AddForce(velocity, ForceMode::VelocityChange);
}

void ClearAwayLater(SceneObject& piece) {
    constexpr float LyingSeconds = 3, ShrinkSeconds = 0.2f;
    TweenExtension::CloseBounce(piece, ShrinkSeconds, false, true, LyingSeconds);
}

}  // namespace SlicedPiece
