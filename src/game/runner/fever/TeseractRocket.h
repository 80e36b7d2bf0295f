#pragma once

#include <array>

#include "engine/Core.h"
#include "engine/render/surfaces/Material.h"
#include "game/core/pooling/PoolableObject.h"

namespace engine {
class BoxCollider;
class MeshRenderer;
}  // namespace engine

class TeseractDamageText;
class TeseractRocketCubeHolder;

/// The slots of one colour band.
struct ColorParts {
    engine::List<engine::Ref<TeseractRocketCubeHolder>> CubeHolders;
};

/// A great cube of small ones, which bullets knock out from the top as charge for the fever piece. It never runs
/// dry: once emptied it fills again in the next colours.
class TeseractRocket : public engine::Component {
public:
    static constexpr int Bands = 3;
    /// The band that each material of the two meshes colours.
    static constexpr std::array BandOfMaterial{1, 2, 0};
    static constexpr float FullScale = 0.12f;

    engine::List<engine::Ref<TeseractRocketCubeHolder>> _cubes;  ///< In the order in which they are knocked out.
    engine::List<ColorParts> _colorPartsList;
    engine::List<engine::MaterialPtr> _rocketMaterials;
    engine::Ref<engine::MeshRenderer> _outerMesh;
    engine::Ref<engine::MeshRenderer> _innerMesh;  ///< The next filling, whose parent grows when it is due.
    engine::Ref<PoolableObject> _poolableObject;
    engine::Ref<engine::BoxCollider> _collider;
    engine::Ref<engine::SceneObject> _origin;  ///< What the cubes burst away from.
    engine::Ref<TeseractDamageText> _damageTextPrefab;
    engine::Ref<TeseractDamageText> _number;  ///< The last one shown, which a quick hit adds to.

    void GetHit(int damage);
    void SendToPool();

    /// From the top down, then from front to back, then from left to right.
    void OrderCubes();
    std::array<engine::MaterialPtr, Bands> GetColorList(int startIndex) const;
    void SetCubesColor();
    void SetWholeMeshColors();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void FreeCubes();
    void StartRefill();
    void Fill(int colorCount);

    int _colorCount = 0;  ///< Refills so far.
    engine::Vec3 _innerMeshStartScale;
    engine::Tween _refill, _shrink;
};
