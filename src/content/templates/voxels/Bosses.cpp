/*
 * Builds the voxel bosses of the finish and prepares bullets to hit them. BossTable is loaded from
 * data and checked; Boss turns one of its entries into a template, with parts from AddBossParts,
 * and takes the table's defeat percentage where the entry has none. ArmAgainstBoss gives a bullet
 * its colliders, with the table's hit radius, and a comet that shows once the player has reached
 * the boss. Heights are written as they are in the world and become local ones by taking off
 * RootY.
 */
#include "content/templates/voxels/Bosses.h"

#include "content/Measures.h"
#include "content/kit/Bodies.h"
#include "content/kit/Effects.h"
#include "content/kit/Model.h"
#include "content/kit/Motions.h"
#include "content/kit/Palette.h"
#include "content/models/world/BossStage.h"
#include "content/templates/Fleeting.h"
#include "content/templates/voxels/VoxelObjects.h"
#include "engine/storage/Stores.h"
#include "game/core/flow/GameManager.h"
#include "game/runner/boss/BossActor.h"
#include "game/runner/boss/FpsBoss.h"
#include "game/runner/boss/VoxelBoss.h"
#include "game/runner/boss/VoxelBullet.h"
#include "game/runner/bullets/HeroBullets.h"
#include "game/runner/player/Player.h"
#include "game/voxel/cubrix/VoxCollider.h"
#include "game/voxel/cubrix/modifications/VoxModifications.h"
#include "game/voxel/cubrix/providers/VoxDataProviders.h"
#include "game/voxel/rubblex/VoxelCollider.h"

using namespace engine;
using namespace Cubrix;

namespace templates {
namespace {

/// The height in the world of a boss's root, which the finish puts far below the road.
constexpr float RootY = measures::RoadY - 38.5f;
/// Heights in the world. Its crag stands just under the road, so that the legs show over the end of the finish.
constexpr float FeetY = 0.5f, FaceY = 24.5f;
constexpr float FrontZ = 12;

// It reaches the renderers present at the time of the call, switched off or not, so it has to come
// after the parts of an effect have been added.
void ClearOfFog(SceneObject& root) {
    for (const Ref<Renderer>& renderer : root.GetAllInChildren<Renderer>(Inactive::Include))
        renderer->OwnMaterial().fog = false;
}

SceneObject& BossHitEffect() {
    return Fleeting("Boss Hit", 1.2f, [](SceneObject& root) {
        constexpr Vec3 InFront{0, 0, -3};
        kit::Flash(root, {.position = InFront, .scale = 13});
        kit::Ring(root, {.position = InFront, .color = palette::White, .scale = 9});
        kit::Sparks(root, {.position = InFront, .color = palette::Gold, .scale = 12});
        ClearOfFog(root);
    });
}

/// Wraps a bullet, which is a speck beside the boss, in a ball of light that swells as it flies.
class Comet : public Component {
public:
    Ref<SceneObject> look;

private:
    // The choice is made at every enabling, so a bullet that is used again shows the comet
    // according to where the player is now.
    void OnEnable() override {
        const Ref<Player> player = GameManager::Instance().Player;
        if (!look->SetActive(player && player->reachedBoss).IsActiveSelf()) return;
        // A tween left from an earlier flight would pull at the scale along with the new one. The
        // ball then grows evenly from 0.05 to 1 in a second, and is at about 0.5 halfway.
        tween::Kill(*look);
        tween::Scale(look->SetLocalScale(0.05f), 1, 1).Eased(Ease::Linear);
    }
};

}  // namespace

// Zero is let through, and means that the boss has no percentage of its own.
void BossTable::Entry::Fields(Archive& archive) {
    archive("title", title)("model", model)("defeatPercentage", defeatPercentage)
        .Require(defeatPercentage >= 0 && defeatPercentage < 100, "defeatPercentage", "must lie between 0 and 100");
}

void BossTable::Fields(Archive& archive) {
    archive("defeatPercentage", defeatPercentage)("hitRadius", hitRadius)("hitRadiusPerDamage", hitRadiusPerDamage);
    archive("mostHitRadiusFromDamage", mostHitRadiusFromDamage);
    // Here the percentage may not be 0, unlike an entry's, since there is nothing further to fall
    // back on.
    archive("starsAt", starsAt)("bosses", bosses)
        .Require(defeatPercentage > 0 && defeatPercentage < 100, "defeatPercentage", "must lie between 0 and 100")
        .Require(hitRadius >= 1, "hitRadius", "must be at least 1")
        .Require(mostHitRadiusFromDamage > 0, "mostHitRadiusFromDamage", "must be above 0")
        .Require(starsAt.size() == 3 && std::ranges::is_sorted(starsAt), "starsAt", "must be three rising percentages")
        .Require(!bosses.empty(), "bosses", "must not be empty");
}

const BossTable& BossTable::Get() {
    // Loaded at the first call and kept, so later calls return the same table.
    static const auto table = LoadTable<BossTable>("bosses");
    return table;
}

void AddBossParts(SceneObject& body, const std::string& model) {
    // The index counts along with the places, so these have to come in the order of the models in
    // the file, or a part would load the voxels of another.
    for (int index = 0; const PartPlace& place : LoadPartPlaces(model)) {
        // The corner is counted in voxels and so is multiplied by the size of one: a corner at 10
        // lies ten voxels along.
        SceneObject& object = body.AddChild(place.name, Vec3(place.corner) * BossVoxelSize).SetLocalAngles(VoxUpright);
        DynamicVoxelObj& part = AddDestructible(object, BossVoxelSize);
        part.calculateVoxelCount = true;
        part.isolationOrigin = place.isolationOrigin;
        part.targetFilter->castShadows = false;

        auto& provider = object.Add<VoxFileDataProvider>();
        provider.modelPath = "voxels/" + model;
        provider.modelIndex = index++;

        // Back through the mouth of the crater, and so towards the player, but only so fast that a piece from the
        // face falls past the camera's height well short of it, however far down the tanks the row stopped.
        auto& blast = object.Add<Tools::Mod_DestructionForce>();
        blast.inverseDirection = true;
        blast.destructionForce = 8;
    }
}

VoxelBoss& Boss(const BossTable::Entry& entry) {
    return *Template("Boss " + entry.model, [&entry](SceneObject& root) {
                // With the road at 0, the root is at -38.5 and the feet at 0.5, so the actor
                // stands 39 above the root.
                SceneObject& actor = root.AddChild("Actor", Vec3(0, FeetY - RootY, 0));
                // Apart from the stage, so that the bob and swing below move the boss and leave
                // its ground still.
                SceneObject& body = actor.AddChild("Body");
                constexpr float StageDepth = 14;
                static const MeshPtr stage = kit::Bake(models::BossStage(BossWidth * 0.36f, StageDepth));
                kit::Mesh(actor, stage, {.name = "Stage", .castShadows = false});
                AddBossParts(body, entry.model);
                kit::Animate(body, AnimationClip::Loop(4.4f).Bob("", {0, 0.5f, 0}, 0, 2).Swing("", {0, 3, 1.2f}));
                actor.Add<FpsBoss>();
                BossActor& show = actor.Add<BossActor>();
                show.height = BossHeight + 2;
                show.hitEffect = BossHitEffect();

                VoxelBoss& boss = root.Add<VoxelBoss>();
                boss.title = entry.title;
                const float own = entry.defeatPercentage;
                // An entry with 25 keeps its 25, while one with 0 gets the table's value.
                boss.defeatPercentage = own > 0 ? own : BossTable::Get().defeatPercentage;
                // The actor's height counts from the feet and this one from the root, so the
                // distance between the two is added.
                boss.height = FeetY - RootY + show.height;
                // It gathers what is under the body at this moment, and so has to follow
                // AddBossParts.
                boss.SetParts(body.GetAllInChildren<DynamicVoxelObj>(), {});
                boss.VoxFileDataProvider = body.GetAllInChildren<VoxFileDataProvider>();
                boss.finalBossCamLookAtPoint = root.AddChild("Face", Vec3(0, FaceY - RootY, FrontZ));
                // The two ends of the range are at the height of the face, at z 12 and -12, and so
                // 24 apart.
                boss.rangeStartPos = root.AddChild("Least Range", Vec3(0, FaceY - RootY, FrontZ));
                boss.rangeEndPos = root.AddChild("Greatest Range", Vec3(0, FaceY - RootY, -FrontZ));
            }).Get<VoxelBoss>();
}

// To be called once for a bullet that already has a BoxCollider and a first child: the box is
// looked up, not made, and the comet hangs on that child.
void ArmAgainstBoss(Bullet& bullet, Color color) {
    SceneObject& root = bullet.Object();
    auto& hit = root.Add<Tools::VoxCollider>();
    hit.destructionRadius = BossTable::Get().hitRadius;
    hit.bullet = bullet;
    hit.bulletCollider = root.Get<BoxCollider>();
    // Kinematic and without gravity, so that physics does not steer the bullet.
    hit.bulletRb = kit::Body(root, {.kinematic = true, .gravity = false, .constraints = Constraints::FreezeRotation});

    // For parts of the other kind. The body is left to the collider above.
    auto& rubble = root.Add<Rubblex::VoxelCollider>();
    rubble.bullet = bullet;
    rubble.collisionScale = 0.03f;
    rubble.particleExplosion = VoxelSparks();
    rubble.particleScale = 12;

    // A spider bullet gets a VoxelBullet as well. It shares the body and box stored in `hit`, so
    // those have to be set first.
    if (const Ref<SpiderBullet> spider = root.Get<SpiderBullet>()) {
        VoxelBullet& solid = root.Add<VoxelBullet>();
        solid.spiderBulllet = spider;
        solid.rb = hit.bulletRb;
        solid.collider = hit.bulletCollider;
    }

    // One mesh serves bullets of any colour, because the colour is set on each comet and not baked
    // in.
    static const MeshPtr ball = kit::Bake(kit::Sphere(1.1f, 8));
    SceneObject& comet = root.Child(0).AddChild("Comet").SetActive(false);
    kit::Mesh(comet, ball, {.material = kit::Unlit(), .castShadows = false}).SetColor(color.Lighter(0.6f));
    kit::Glow(comet, {.color = color, .size = 7});
    ClearOfFog(comet);
    // On the root and not on the comet itself, which starts switched off: a component there would
    // not be told when the bullet is enabled.
    root.Add<Comet>().look = comet;
}

}  // namespace templates
