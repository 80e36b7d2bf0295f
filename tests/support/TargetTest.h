/*
 * Touches pooled targets by hand, so that a test chooses each contact and its moment. Place takes
 * a target from its pool and lets the game run on, then Shoot and Touch send trigger events
 * straight to it instead of waiting for physics to find a contact. Targets and bullets alike come
 * from the pools that LevelManager hands out.
 */
#pragma once

#include "content/kit/Bodies.h"
#include "content/templates/heroes/HeroBullets.h"
#include "content/templates/targets/Humans.h"
#include "game/core/level/LevelManager.h"
#include "game/core/pooling/PoolableObject.h"
#include "game/runner/Layers.h"
#include "game/runner/bullets/Bullet.h"
#include "game/runner/player/Player.h"
#include "game/runner/targets/Human.h"
#include "support/GameTest.h"

/// The real game, resting in its menu, with targets put down far from the row and touched by hand.
class TargetTest : public GameTest {
protected:
    static constexpr engine::Vec3 Spot{0, 1, 300};

    struct Shot {
        SuperHeroType hero = SuperHeroType::Gauntor;
        float damage = 1;
        const char* tag = "";
    };

    static Player& Row() { return *Game().Player; }
    static ObjectPool& PoolOf(engine::SceneObject& object) { return LevelManager::Instance().GetOrAddPool(object); }

    template <class T>
    T& Place(engine::SceneObject& original, engine::Vec3 position = Spot) {
        engine::SceneObject& copy = PoolOf(original).Get(position);
        RunFrames();
        return *copy.Get<T>();
    }
    /// A member of a crowd, alone.
    Human& PlaceHuman() { return Place<Human>(templates::CrowdMembers()[0]->Object()); }
    static void Pool(engine::Component& target) { target.Get<PoolableObject>()->Destroy(); }

    /// Answers whether the target stopped the last of the bullets.
    static bool Shoot(engine::Component& target, int times, const Shot& shot) {
        // Each shot overwrites this, and with `times` at 0 it stays false.
        bool stopped = false;
        for (int i = 0; i < times; ++i) {
            // For a target at Spot this gives (0, 1.5, 299.6).
            const engine::Vec3 from = target.Position() + engine::Vec3(0, 0.5f, -0.4f);
            Bullet& bullet = *PoolOf(templates::HeroBullet(SuperHeroType::Gauntor).Object()).Get(from).Get<Bullet>();
            bullet.SuperHeroType = shot.hero;
            bullet.Damage = shot.damage;
            bullet.Object().SetTag(shot.tag);
            // Has to be on before the event goes out: a collider found off afterwards is what
            // counts as a stopped bullet.
            bullet.SetColliderStatus(true);
            engine::Component::SendTrigger(target.Object(), *bullet.Collider(), true);
            stopped = !bullet.Collider()->IsActiveAndEnabled();
            bullet.SetColliderStatus(false);
        }
        return stopped;
    }
    // The empty Shot is made in the body because GCC and Clang refuse it as a default argument:
    // the member initializers of a nested struct are not usable there until the outer class is
    // complete.
    static bool Shoot(engine::Component& target, int times = 1) { return Shoot(target, times, {}); }
    static bool ShootRocket(engine::Component& target) { return Shoot(target, 1, {.tag = Tags::FeverBullet}); }

    /// A contact with something on that layer, such as the row or a blast.
    static void Touch(engine::Component& target, int layer) {
        engine::SceneObject& other =
            engine::CreateObject("Toucher").SetActive(false).SetPosition(target.Position() + engine::axis::Back);
        engine::Component::SendTrigger(target.Object(), kit::Trigger(other, {.layer = layer}), true);
        other.Destroy();
    }
};
