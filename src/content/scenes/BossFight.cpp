#include "content/scenes/BossFight.h"

#include "content/scenes/RunnerScene.h"
#include "content/screens/BossScreen.h"
#include "content/templates/voxels/Bosses.h"
#include "content/templates/voxels/VoxelObjects.h"
#include "engine/render/camera/VirtualCamera.h"
#include "engine/render/surfaces/SpriteRenderer.h"
#include "game/core/flow/CameraManager.h"
#include "game/core/flow/LoadoutState.h"
#include "game/runner/Layers.h"
#include "game/runner/boss/BossManager.h"
#include "game/runner/boss/DebugSphere.h"
#include "game/runner/boss/PointDetector.h"
#include "game/runner/boss/VoxelBoss.h"
#include "game/runner/player/Player.h"

using namespace engine;

namespace scenes {
namespace {

/// Opens a view's lens just wide enough for the boss, since the row may be stopped by any of the tanks.
class BossFraming : public Component {
    void OnFrame() override {
        Lens& lens = Get<VirtualCamera>()->lens;
        const float distance = VoxelBoss::instance->Position().z - GameManager::Instance().Player->Position().z;
        const float halfHeight = templates::BossWidth / 2 / lens.designAspect;
        lens.fieldOfView = Clamp(2 * Degrees(std::atan2(halfHeight, distance - 8)), 66, 100);
    }
};

/// Keeps a view that follows the boss just behind and below the row, so that the volley is seen leaving the hands.
class BehindTheRow : public Component {
    void OnEnable() override { OnFrame(); }

    void OnFrame() override {
        constexpr Vec3 FromRow{0, 1.7f, -6.5f};
        const Vec3 row = GameManager::Instance().Player->Position();
        Get<VirtualCamera>()->followOffset = row + FromRow - VoxelBoss::instance->Position();
    }
};

VirtualCamera& AddView(SceneObject& fight, std::string name, int priority, float blendSeconds) {
    VirtualCamera& view = fight.AddChild(std::move(name)).SetActive(false).Add<VirtualCamera>();
    view.priority = priority;
    view.blendSeconds = blendSeconds;
    return view;
}

void AddViews(RunnerScene& s, SceneObject& fight) {
    // The row sets an offset that hugs what is followed, so that is a point well behind it at its own height: the row
    // hovers level with the tops of the money tanks, and from there it stands whole above them, with their numbers
    // in sight below it. Looking a little under the face keeps the row off the bottom edge.
    VirtualCamera& standoff = AddView(fight, "Boss View", 30, 0.9f);
    standoff.follow = s.game.Player->Object().AddChild("Behind", Vec3(0, 0, -6));
    standoff.lookOffset = {0, -2, 0};
    standoff.Object().Add<BossFraming>();
    s.cameras.FinishBossCam = standoff;

    // It follows the marker only lazily, or the boss would slide away from under the finger.
    VirtualCamera& sights = AddView(fight, "Boss Sights View", 40, 0.35f);
    sights.followOffset = {0, 0, -54};
    sights.damping = {9, 9, 30};
    sights.lookDamping = 60;
    sights.lens.fieldOfView = 80;
    s.cameras.FinishBossZoomCam = sights;

    VirtualCamera& volley = AddView(fight, "Volley View", 35, 0.6f);
    // Looking up from low behind the hands, it has the boss's face below its title and its feet on the crag.
    volley.Object().SetLocalAngles({-10, 0, 0}).Add<BehindTheRow>();
    volley.Object().Add<BossFraming>();
    s.cameras.FinishBossZoomOutCam = volley;
}

DebugSphere& AddMarker(SceneObject& fight) {
    DebugSphere& marker = fight.AddChild("Aim Marker").Add<DebugSphere>();
    SpriteRenderer& sprite = marker.Object().AddChild("Sprite").SetActive(false).Add<SpriteRenderer>();
    sprite.sprite = screens::TargetSprite();
    sprite.size = Vec2(2 * templates::BossTable::Get().hitRadius * templates::BossVoxelSize);
    sprite.SetSharedMaterial(Share(Material{.shading = Shading::Transparent, .fog = false, .depthTest = false}));
    marker._sprite = sprite;

    PointDetector& detector = fight.Add<PointDetector>();
    detector.RaycastLayerMask = MaskOf(Layers::Boss);
    detector._debugSphere = marker.Object();
    return marker;
}

}  // namespace

void AddBossFight(RunnerScene& s) {
    const templates::BossTable& table = templates::BossTable::Get();
    SceneObject& voxels = s.scene.Add("VoxelManager");
    templates::BuildVoxelManager(voxels);

    SceneObject& fight = s.scene.Add("Boss Fight");
    BossManager& manager = fight.Add<BossManager>();
    manager._BossDefeatPercentage = table.defeatPercentage;
    manager.CollisionScaleMultiplier = table.hitRadiusPerDamage;
    for (const auto& entry : table.bosses) manager._VoxelBossList.push_back(templates::Boss(entry));
    AddViews(s, fight);
    SceneObject& screen = screens::AddBossScreen(s, AddMarker(fight));

    for (SceneObject* object : {&voxels, &fight, &screen})
        s.loadout->_shopUnlockedContainer.push_back(object->SetActive(false));
}

}  // namespace scenes
