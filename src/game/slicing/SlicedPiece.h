#pragma once

#include "engine/Core.h"

/// What becomes of the pieces of a cut.
namespace SlicedPiece {

/// Makes it a loose body on the layer of cut pieces, and gives it that change of velocity. Its collider is the
/// caller's.
void Launch(engine::SceneObject& piece, engine::Vec3 velocity);
/// Lets it lie for three seconds, then shrinks and destroys it. In a heap of pieces the oldest go sooner.
void ClearAwayLater(engine::SceneObject& piece);

}  // namespace SlicedPiece
