#pragma once

#include "engine/render/meshes/MeshRenderer.h"

class TeseractRocketCubeHolder;

namespace templates {

/// A white unit cube with shaded edges, for a material of `FuelMaterial`.
engine::MeshPtr FuelCube();
engine::MaterialPtr FuelMaterial(engine::Color color);

/// Draws a block of unit cubes in one call, as high as its materials' fill height says and leaving out those that
/// cannot be seen from the front. It has a material for each of a teseract rocket's colour bands.
class CubeBlock : public engine::MeshRenderer {
public:
    int side = 1, layers = 1;
    float floorHeight = 0, heightPerLayer = 1;  ///< How the fill height reads as layers.
    /// If it has any, these say which cubes are left of the layer at the fill height; one for each `PlaceOf`.
    engine::List<engine::Ref<TeseractRocketCubeHolder>> slots;

    int CubeCount() const { return side * side * layers; }
    /// Cubes count from the bottom up. Layer 0 is centred on the origin.
    engine::Vec3 PlaceOf(int cube) const;
    /// The bands stand side by side, so that every layer has all the colours.
    int BandOf(int cube) const;

    engine::Bounds WorldBounds() const override;
    void Submit(engine::DrawList& list) const override;

private:
    bool IsFilledPlainly(int cube) const;
};

}  // namespace templates
