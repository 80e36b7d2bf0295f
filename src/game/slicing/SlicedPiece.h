#pragma once

#include <array>

#include "engine/Core.h"
#include "engine/render/meshes/Mesh.h"

namespace engine {
class MeshRenderer;
class MeshSlicer;
}  // namespace engine

/// What becomes of the pieces of a cut.
namespace SlicedPiece {

/// Makes it a loose body on the layer of cut pieces, and gives it that change of velocity. Its collider is the
/// caller's.
void Launch(engine::SceneObject& piece, engine::Vec3 velocity);
/// Lets it lie for three seconds, then shrinks it away: a half is kept for the cuts to come, any other piece is
/// destroyed. In a heap of pieces the oldest go sooner.
void ClearAwayLater(engine::SceneObject& piece);

/// A half of a cut figure, as a piece that owns its mesh and is used again once it has been cleared away, so that a
/// cutting hero's frames allocate nothing: an inactive object with a renderer, a box collider and a body. The cut
/// writes and finishes its mesh and sets its materials before `Throw`.
struct Half {
    engine::SceneObject& object;
    engine::MeshRenderer& renderer;
    engine::Mesh& mesh;
};
std::array<Half, 2> TakeHalves();
/// Places it where the figure stood, switches it on and sends it off with that change of velocity; it then lies
/// and is cleared away as `ClearAwayLater` says. Its box fits the mesh, but for its depth.
void Throw(const Half& half, engine::Vec3 position, engine::Quat rotation, engine::Vec3 velocity, float depth);

/// Makes that many halves ready, with room for the halves of that figure, and warms the slicer up with it, so that the
/// cuts to come allocate nothing; that many are then kept. For while a level is built.
void Prepare(const engine::Mesh& figure, int halves);

/// What the cuts of this thread work in: the slicer, and the figure's pose to cut.
engine::MeshSlicer& Slicer();
engine::Mesh& PoseToCut();

}  // namespace SlicedPiece
