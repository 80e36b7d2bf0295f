#pragma once

#include "engine/Core.h"
#include "engine/render/meshes/Mesh.h"
#include "engine/render/surfaces/Sprite.h"
#include "game/runner/SuperHeroType.h"

class Money;

/// Who asks for a hit effect or for dropped money.
enum class RequestSource : int { Undecided = 0, Bridge = 1, Human = 2 };

enum class PrefabType : int {
    Undecided = 0,
    HumanGroup = 1,
    Gate = 2,
    GateMover = 3,
    SpecialGate = 4,
    BridgeObstacle = 5,
    HeroGate = 6,
    ThiefWithBag = 7,
    ThiefWithMotorcycle = 8,
    ThiefShooter = 9,
    ThiefTruck = 10,
    Tnt = 11,
};

/// The template of one kind of road item.
struct EnumPrefabs {
    PrefabType type = PrefabType::Undecided;
    engine::Ref<engine::SceneObject> prefab;
};

/// The template of one hero's hit effect.
struct ParticleGroup {
    SuperHeroType type = SuperHeroType::Null;
    engine::Ref<engine::SceneObject> vfx;
};

/// A catalogue of items with their looks.
struct ItemDatabase {
    /// One item's model, template and picture.
    struct Data {
        engine::MeshPtr mMesh;
        engine::Ref<engine::SceneObject> mPrefab;
        engine::Sprite mSprite;
    };

    engine::List<Data> mDatas;
};

/// The scene's effects and pickups. Its fields are templates; what it hands out comes from their pools.
class PrefabManager : public engine::Component {
public:
    static inline engine::Ref<PrefabManager> Instance;

    engine::List<EnumPrefabs> Prefabs;
    engine::List<ParticleGroup> BridgeEffects;
    engine::List<ParticleGroup> HumanEffects;
    engine::Ref<engine::SceneObject> bridgeCrash;
    engine::List<engine::Ref<engine::SceneObject>> Gates;  ///< The barrier of each level.
    engine::Ref<engine::SceneObject> GiftGateEffect;
    engine::Ref<engine::SceneObject> HandWorldCanvas;  ///< A hand's health bar; its first child has the slider.
    engine::Ref<engine::SceneObject> SmokeParticle;
    engine::Ref<engine::SceneObject> Diamond;

    /// The hero's hit effect, at the origin; none if there is no such effect.
    engine::Ref<engine::SceneObject> GetVFX(RequestSource source, SuperHeroType hero) const;
    engine::Ref<engine::SceneObject> GetBridgeCrash(engine::Vec3 position) const;
    engine::Ref<engine::SceneObject> SpawnMoneyParticle(engine::Vec3 position) const;
    engine::Ref<engine::SceneObject> GateBarrier(engine::Vec3 position, int level) const;
    engine::Ref<engine::SceneObject> GetGiftGateEffect(engine::Vec3 position) const;
    /// A pickup lying on the road below `position`, worth what its source pays.
    engine::Ref<Money> SpawnMoney(RequestSource source, engine::Vec3 position, bool bounce) const;

private:
    void OnCreate() override { Instance = this; }
};
