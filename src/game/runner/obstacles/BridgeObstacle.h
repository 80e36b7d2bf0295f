#pragma once

#include "game/runner/fever/FeverParticles.h"
#include "game/runner/obstacles/BridgePieces.h"
#include "game/runner/targets/BulletTarget.h"

/// Where and how hard a bullet has hit a bridge.
struct HitData {
    engine::Vec3 hitPos;
    int hitDamage = 0;
    engine::Ref<Bullet> bullet;
};

/// A fallen bridge, whose pieces lie across the road. Each piece that a bullet takes pays; Weblin hauls it back into
/// its place, and every other hero smashes it.
class BridgeObstacle : public BulletTarget {
public:
    using Fragments = engine::List<engine::Ref<Eplodeable>>;

    Fragments eplodeables;  ///< Those still in play.
    engine::Ref<engine::Collider> mCollider;
    engine::List<FeverParticles> _feverParticles;                       ///< For each fever level.
    engine::List<engine::Ref<engine::SceneObject>> _objectsToBeClosed;  ///< Hidden by a fever hit.
    HitData hitData;

    /// Brings every piece back into play.
    void GetItems();
    /// The pieces that this bullet takes: one for each ten of its damage, and at least one.
    Fragments GetFragments(Bullet& bullet);
    HitData ReadBulletData(Bullet& bullet) const;
    /// Nearest first.
    Fragments FindClosestEP(engine::Vec3 center, int count) const;
    void OnHitFeverMode();

    void WeblinHit(Bullet& bullet) override;
    void FerroxHit(Bullet& bullet) override { Smash(bullet); }
    void GauntorHit(Bullet& bullet) override { Smash(bullet); }
    void DuskarHit(Bullet& bullet) override { Smash(bullet); }
    void RakkenHit(Bullet& bullet) override { Smash(bullet); }
    void AegisorHit(Bullet& bullet) override { Smash(bullet); }
    void MerculoHit(Bullet& bullet) override { Smash(bullet); }
    void BruntHit(Bullet& bullet) override { Smash(bullet); }
    void VolterHit(Bullet& bullet) override { Smash(bullet); }
    void TidorHit(Bullet& bullet) override { Smash(bullet); }
    void MystaroHit(Bullet& bullet) override { Smash(bullet); }

private:
    void OnEnable() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void Smash(Bullet& bullet);
};

namespace FragmentExtension {

/// Takes each of `fragments` that exists out of `eplodeables`, and then acts on it.
void Process(const BridgeObstacle::Fragments& fragments, BridgeObstacle::Fragments& eplodeables,
             void (Eplodeable::*action)());

}  // namespace FragmentExtension
