#pragma once

#include "game/runner/bullets/Bullet.h"

namespace engine {
class SkinnedMeshRenderer;
}

/// Ferrox's plain shot.
class FerroxBullet : public Bullet {
public:
    void ReadyGateCopy(const Bullet& original, engine::Vec3 aim) override;
};
/// Merculo's plain shot.
class MerculoBullet : public Bullet {};
/// A rocket of the fever mode.
class FeverFireBullet : public Bullet {};
/// A rocket of the fever mode with ice.
class FeverIceBullet : public Bullet {};
/// A rocket of the fever mode with lightning.
class FeverLightningBullet : public Bullet {};

/// Weblin's web, which unfolds as it leaves and is larger the more damage the row does.
class SpiderBullet : public Bullet {
public:
    engine::Ref<engine::SkinnedMeshRenderer> _webObject;  ///< May be none. Blend shape 0 folds it up.
    /// Out of element mode. It must stand out against the crowds' red.
    engine::Color _plainWebColor{1, 1, 1};

private:
    void OnEnable() override;
};

/// Gauntor's shot, which swells as it flies.
class GauntorBullet : public Bullet {
public:
    void PreFire() override;
};

/// Rakken's slash. Its first child is slanted by the side that it leaves from.
class RakkenBullet : public Bullet {
public:
    bool _isReverseSplit = false;  ///< The two slashes of a fan mirror each other.

    static engine::Quat Slant(::ShootSide side);
    void PreFire() override;
    void ReadyGateCopy(const Bullet& original, engine::Vec3 aim) override;
};

/// Brunt's shock wave, which trails its close particles all the way and is gone the moment it closes.
class BruntBullet : public Bullet {
public:
    void Close() override;
    void ClearActiveElements() override;
    void EnableElementParticles() override;
};

/// Duskar's shot, which pops out of the hand.
class DuskarBullet : public Bullet {
    void OnCreate() override;
    void OnEnable() override;

    engine::Vec3 _fullScale;
};

/// Mystaro's spell, whose first child grows in front of the running hand before it flies.
class MystaroBullet : public Bullet {
public:
    void ResetBullet(float damage) override;
    void Fire() override;
    void Fire(engine::Vec3 relativePos) override;
    void ReadyGateCopy(const Bullet& original, engine::Vec3 aim) override;

private:
    engine::Sequence Cast(std::optional<engine::Vec3> relativePos);

    engine::SequenceHandle _cast;
    engine::Tween _scaleTween;
    engine::Tween _localMoveTween;
};

/// A thrown weapon, with a model for each bullet level.
class ThrownBullet : public Bullet {
public:
    bool _isReverseSplit = false;  ///< The two bullets of a fan mirror each other.
    engine::List<engine::Ref<engine::SceneObject>> views;

    void SetBulletLevel(int level) override;

protected:
    ThrownBullet() = default;
};

/// Tidor's trident.
class TidorBullet : public ThrownBullet {
public:
    void PreFire() override;
    void ReadyGateCopy(const Bullet& original, engine::Vec3 aim) override;
};
