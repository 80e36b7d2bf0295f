#pragma once

#include "engine/Core.h"
#include "game/runner/SuperHeroType.h"

class Bullet;

/// A target whose reaction to a bullet depends on the hero who fired it.
class BulletTarget : public engine::Component {
public:
    using Reaction = void (BulletTarget::*)(Bullet&);

    /// A reaction, bound to its target.
    struct BulletHit {
        engine::Ref<BulletTarget> target;
        Reaction reaction = nullptr;

        void operator()(Bullet& bullet) const { (*target.*reaction)(bullet); }
    };

    BulletHit bulletHit;  ///< The one chosen for the latest bullet.

    // The bullet is still live and at its contact point. A reaction never closes it.
    virtual void WeblinHit(Bullet& bullet) = 0;
    virtual void FerroxHit(Bullet& bullet) = 0;
    virtual void GauntorHit(Bullet& bullet) = 0;
    virtual void DuskarHit(Bullet& bullet) = 0;
    virtual void RakkenHit(Bullet& bullet) = 0;
    virtual void AegisorHit(Bullet& bullet) = 0;
    virtual void MerculoHit(Bullet& bullet) = 0;
    virtual void BruntHit(Bullet& bullet) = 0;
    virtual void VolterHit(Bullet& bullet) = 0;
    virtual void TidorHit(Bullet& bullet) = 0;
    virtual void MystaroHit(Bullet& bullet) = 0;

    /// Reacts to the bullet on `other` and lets it finish its hit. False when `other` is no bullet.
    bool PrepareFromTrigger(engine::SceneObject& other);
    /// `PushMissMessage` for a hero who has no reaction.
    BulletHit GetAction(SuperHeroType type);
    void PushMissMessage(Bullet& bullet);
};
