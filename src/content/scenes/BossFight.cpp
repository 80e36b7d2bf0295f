#include "content/scenes/BossFight.h"

#include "content/scenes/RunnerScene.h"
#include "content/screens/BossScreen.h"
#include "content/templates/voxels/Bosses.h"
#include "content/templates/voxels/VoxelObjects.h"
#include "engine/render/Renderer.h"
#include "engine/render/camera/VirtualCamera.h"
#include "engine/render/surfaces/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/core/flow/CameraManager.h"
#include "game/core/flow/LoadoutState.h"
#include "game/runner/Layers.h"
#include "game/runner/boss/BossManager.h"
#include "game/runner/boss/DebugSphere.h"
#include "game/runner/boss/PointDetector.h"
#include "game/runner/boss/VoxelBoss.h"
#include "game/runner/hands/Hand.h"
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

/// Aims a view from behind the row so that the row's hands stand whole in the lower part of the picture and the whole
/// boss above them, below its title bar: it tilts the view and opens its lens to fit both, and at least the boss's
/// width.
class RowAndBossFraming : public Component {
public:
    static constexpr float RowFoot = 0.05f;  ///< Of the picture's height, from the bottom: the lowest part of a hand.
    static constexpr float BossTop = 0.76f;  ///< Likewise, the top of the boss, below the title bar.
    static constexpr float MostDegrees = 100;
    static constexpr float SideRoom = 0.3f;  ///< Metres kept clear beside the outer hands.

private:
    void OnEnable() override {
        MeasureRow();
        // The boss stands still, and is framed as it stands when the view comes in.
        _bossTop = {};
        if (!VoxelBoss::instance) return;
        const Vec3 boss = VoxelBoss::instance->Position();
        _bossTop = boss + Vec3(0, templates::BossHeight, 0);
        for (const Ref<Renderer>& part : VoxelBoss::instance->Object().GetAllInChildren<Renderer>()) {
            const Bounds box = part->WorldBounds();
            if (box.max.y > _bossTop.y) _bossTop = {boss.x, box.max.y, box.Center().z};
        }
    }

    /// The hands keep their place on the row while it hops to a stop and aims, so their reach is taken again only when
    /// the row changes.
    void MeasureRow() {
        Player& row = *GameManager::Instance().Player;
        _measuredHands = row.Weapons().Count();
        _below = _aside = _before = 0;
        for (const Ref<Hand>& hand : row.Weapons()) {
            for (const Ref<Renderer>& part : hand->Object().GetAllInChildren<Renderer>()) {
                const Bounds box = part->WorldBounds();
                const Vec3 from = row.Position();
                _below = std::max(_below, from.y - box.min.y);
                _aside = std::max({_aside, box.max.x - from.x, from.x - box.min.x});
                _before = std::max(_before, from.z - box.min.z);
            }
        }
    }

    void OnFrame() override {
        VirtualCamera& view = *Get<VirtualCamera>();
        if (!view.follow || !view.lookAt || !VoxelBoss::instance) return;
        const Vec3 eye = view.follow->Position() + view.followOffset;
        if (GameManager::Instance().Player->Weapons().Count() != _measuredHands) MeasureRow();
        const Vec3 row = GameManager::Instance().Player->Position();
        const Vec3 boss = VoxelBoss::instance->Position();
        // Angles above the level, in the upright plane along the road.
        const float foot = std::atan2(row.y - _below - eye.y, row.z - eye.z);
        const float top = std::atan2(_bossTop.y - eye.y, _bossTop.z - eye.z);

        // A tilt at which both fit the same lens: where the lens that puts the foot at its place equals the one that
        // puts the top at its, found by halving, since one shrinks and the other grows as the view tilts up.
        const auto lensFor = [](float angle, float tilt, float at) {
            return std::tan(angle - tilt) / (2 * (at - 0.5f));
        };
        float low = foot, high = top;
        for (int step = 0; step < 24; ++step) {
            const float tilt = (low + high) / 2;
            (lensFor(foot, tilt, RowFoot) < lensFor(top, tilt, BossTop) ? low : high) = tilt;
        }
        const float tilt = (low + high) / 2;
        // Wide enough for the boss and for the row, whose outer hands are nearest the picture's sides.
        const float aspect = view.lens.designAspect;
        const float bossWidth = templates::BossWidth / 2 / aspect / (boss.z - eye.z - 8);
        const float rowWidth = (_aside + SideRoom) / aspect / std::max(row.z - _before - eye.z, 1.0f);
        const float halfTan = std::max({lensFor(top, tilt, BossTop), bossWidth, rowWidth});
        view.lens.fieldOfView = std::min(2 * Degrees(std::atan(halfTan)), MostDegrees);

        const Vec3 target = view.lookAt->Position();
        view.lookOffset = {0, eye.y + std::tan(tilt) * (target.z - eye.z) - target.y, 0};
    }

    // How far the hands reach below the row's place, to either side of it, and before it towards the view.
    float _below = 0, _aside = 0, _before = 0;
    int _measuredHands = 0;
    engine::Vec3 _bossTop;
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
    // The row sets an offset that hugs what is followed, so that is a point behind and above it, from which the row's
    // hands are seen whole in front of the money tanks, and the boss beyond.
    VirtualCamera& standoff = AddView(fight, "Boss View", 30, 0.9f);
    standoff.follow = s.game.Player->Object().AddChild("Behind", Vec3(0, 1.5f, -4));
    standoff.Object().Add<RowAndBossFraming>();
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
    manager.MostWidening = table.mostHitRadiusFromDamage;
    manager._starsAt = table.starsAt;
    for (const auto& entry : table.bosses) manager._VoxelBossList.push_back(templates::Boss(entry));
    AddViews(s, fight);
    SceneObject& screen = screens::AddBossScreen(s, AddMarker(fight));

    for (SceneObject* object : {&voxels, &fight, &screen})
        s.loadout->_shopUnlockedContainer.push_back(object->SetActive(false));
}

}  // namespace scenes
