#pragma once

#include "game/merge/board/SlotType.h"
#include "game/runner/hands/Hand.h"

/// Weblin's hand.
class SpiderHand : public Hand {};
/// Gauntor's hand.
class GauntorHand : public Hand {};
/// Ferrox's hand.
class FerroxHand : public Hand {};
/// Duskar's hand.
class DuskarHand : public Hand {};
/// Mystaro's hand.
class MystaroHand : public Hand {};
/// Glace's hand, which borrows another hero's bullet.
class GlaceHand : public Hand {};
/// A hand outside the roster.
class OnyxarHand : public Hand {};
/// A hand outside the roster.
class GomuroHand : public Hand {};

/// Rakken's hand, which slants its slash by the side it fires from.
class RakkenHand : public Hand {
public:
    void OnBulletCreated(::Bullet& bullet, float delay, bool isRightHand) override;
};

/// Brunt's hand, which raises dust with every shot.
class BruntHand : public Hand {
public:
    engine::Ref<PoolHandle> _dustParticle;  ///< A template.

    void OnSendBullet() override;
    engine::Ref<engine::SceneObject> ShotEffect() const override;
};

/// A hand whose bullet level follows its ammunition slot.
class AmmunitionHand : public Hand {
public:
    bool inGameHand = false;  ///< It runs in the row; otherwise it is on show in a menu.

    virtual void UpdateBulletLevel(SlotType type, int level);

protected:
    AmmunitionHand() = default;

    /// The models that only a hand on show has.
    virtual engine::Ref<engine::SceneObject> DisplayModels() const { return {}; }

    void OnEnable() override;
    void OnDisable() override;
};

/// Volter's hand, which throws hammers.
class VolterHand : public AmmunitionHand {
public:
    engine::Ref<engine::SceneObject> _bulletsParent;

private:
    engine::Ref<engine::SceneObject> DisplayModels() const override { return _bulletsParent; }
};

/// Aegisor's hand, which throws shields.
class AegisorHand : public AmmunitionHand {
public:
    engine::Ref<engine::SceneObject> _shieldsParent;

private:
    engine::Ref<engine::SceneObject> DisplayModels() const override { return _shieldsParent; }
};

/// Tidor's hand, which throws tridents.
class TidorHand : public AmmunitionHand {
public:
    engine::Ref<engine::SceneObject> _tridentsParent;

private:
    engine::Ref<engine::SceneObject> DisplayModels() const override { return _tridentsParent; }
};

/// Rokuren's hand, which shows off its blades in the menus.
class RokurenHand : public AmmunitionHand {
public:
    engine::Ref<engine::SceneObject> _katanasMergeParent;

private:
    engine::Ref<engine::SceneObject> DisplayModels() const override { return _katanasMergeParent; }
};

/// Merculo's hand, which holds the weapon of its bullet level.
class MerculoHand : public AmmunitionHand {
public:
    engine::List<engine::Ref<engine::SceneObject>> WeaponViews;
    int indexOfThrowables = 0;  ///< The weapon part whose models are the views.

    void UpdateBulletLevel(SlotType type, int level) override;

private:
    void OnEnable() override;
};
