#pragma once

#include "engine/Core.h"
#include "engine/render/surfaces/Material.h"

class TeseractRocketCube;

/// The place of one cube in a teseract rocket, filled while its object is active.
class TeseractRocketCubeHolder : public engine::Component {
public:
    engine::Ref<TeseractRocketCube> _poolableObject;  ///< The template of what it lets go.

    /// Whether a real cube stands in it, as those of the topmost layer may.
    bool SpawnedCube() const { return bool(_spawnedCube); }

    /// Also fills the place.
    void SetMaterial(const engine::MaterialPtr& material);
    /// With `animate` it is knocked out. Without, it stays filled: it takes a real cube, or lets go of the one it has.
    void SpawnCube(engine::Vec3 origin, bool animate);
    /// Gives its real cube back, unless that has been taken from it already, and forgets it.
    void FreeCube();

private:
    engine::MaterialPtr _material;
    engine::Ref<TeseractRocketCube> _spawnedCube;
};
