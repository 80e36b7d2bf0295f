#pragma once

#include <optional>

#include "engine/Core.h"

namespace engine {
class VirtualCamera;
}

class BulletArmy;
class Bullet;
class Hand;
class Player;

/// The boss volley of a marketing scene: once the row has reached the boss, the player holds to aim and lets go to
/// fire a scripted volley, either three from every hand of a mixed row, or three single shots and two rockets with a
/// camera that rides along with the last bullet, or the charge of a bullet army, or the fire of a bot army. The shots
/// go where the player let go over an open part, or else at the monster's part that is being fought.
class CpiSettings : public engine::Component {
public:
    static inline engine::Ref<CpiSettings> instance;
    static constexpr int Shots = 3;
    static constexpr float ShotSeconds = 0.25f, FollowedTimeScale = 0.75f, CameraBackSeconds = 4;

    engine::Ref<Player> player;
    bool stopFireAtEnd = false;                     ///< Kept for the scenes; nothing reads it.
    engine::Ref<engine::SceneObject> _debugSphere;  ///< The crosshair marker.
    engine::LayerMask RaycastLayerMask = 0;
    engine::Ref<engine::SceneObject> taptoShootObj;  ///< Shown at the prize hand, hidden once the player aims.
    engine::Ref<engine::VirtualCamera> vcam;         ///< Follows the last bullet, and then the row again.
    bool followBulletCam = false;
    bool showDebugCrosshair = false;
    bool finishLineHand = false;  ///< The single shots come from the row's second hand.
    bool spawnParticleOnBulletDestroy = false;
    engine::Ref<engine::VirtualCamera> scopeCam;  ///< Zooms in while aiming.
    engine::Ref<BulletArmy> bulletArmy;           ///< Charges at the monster on a release, in place of the shots.
    engine::Vec3 bulletOffset;
    engine::Ref<engine::SceneObject> inputCont;  ///< The bot army's steering; when set, the row's seventh child aims.
    bool mixedHeroArmy = false;
    engine::Function<void()> botArmyFire;  ///< What a release fires when `inputCont` is set.

    engine::Sequence StartFire();
    engine::Sequence BulletCamChange();

private:
    void OnCreate() override { instance = this; }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { RestoreTimeScale(); }

    /// A followed shot slows the game down, and nothing else speeds it up again: a new run, or another scene, does.
    static void RestoreTimeScale() { engine::Time::SetScale(1); }
    void OnFrame() override;

    std::optional<engine::Vec3> _aimed;  ///< Where the held pointer last met an open part.

    Bullet& Shoot(Hand& hand);
    engine::Vec3 AimPoint() const;
    void Follow(Bullet& bullet);
    void LaunchRockets();
};
