/*
 * Builds the fever mode's rocket templates, one per element. The element index picks a row of the
 * look table as well as the colour and particles, and the same index goes to the explosion, which
 * is a template of its own. The root carries the projectile, the bullet and its trail; a tagged
 * child carries the hull, the flame and the trigger, and the projectile keeps a reference to that
 * child.
 */
#include "content/templates/fever/Rockets.h"

#include "content/kit/Bodies.h"
#include "content/kit/Model.h"
#include "content/kit/Motions.h"
#include "content/kit/Palette.h"
#include "content/models/fever/FeverParts.h"
#include "content/templates/Fleeting.h"
#include "content/templates/fever/Elements.h"
#include "game/runner/Layers.h"
#include "game/runner/bullets/HeroBullets.h"
#include "game/runner/fever/FeverModeProjectile.h"

using namespace engine;

namespace templates {
namespace {

/// A rocket comes down between two things side by side, and must reach both.
constexpr Vec3 Reach{2.2f, 1.6f, 0.8f};

// Returns the base class, so that bullets of different types fit the one function pointer type in
// the look table.
template <class Kind>
Bullet& AddBullet(SceneObject& root) {
    return root.Add<Kind>();
}

struct RocketLook {
    const char* name;
    Color hull, trim;
    Bullet& (*addBullet)(SceneObject&);
};

// The position of a row is its element index and is used unchecked, so an index outside 0 to 2
// reads past the table.
constexpr RocketLook Looks[ElementCount] = {
    {"Fire", palette::White, palette::Bad, AddBullet<FeverFireBullet>},
    {"Frost", palette::White, Color::Hex(0x2F9BFF), AddBullet<FeverIceBullet>},
    {"Lightning", Color::Hex(0x8A5CFF), palette::Gold, AddBullet<FeverLightningBullet>},
};

SceneObject& Explosion(int element) {
    return Fleeting(fmt::format("{} Explosion", Looks[element].name), 1, [element](SceneObject& root) {
        const Color color = ElementColor(element);
        kit::Flash(root, {.position = {0, 0, -0.5f}, .color = color.Lighter(0.7f), .scale = 4});
        kit::Ring(root, {.position = {0, 0, -0.4f}, .color = color, .scale = 3});
        AddElementParticles(root, element, {.count = 12, .scale = element == 0 ? 2.4f : 3});
        if (element == 0) kit::Sparks(root, {.scale = 2.6f});
        if (element == 1)
            kit::Debris(root, kit::Crystal(0.35f, 1.5f, 4).Glowing(0.5f), {.color = color, .count = 10, .scale = 1.8f});
        if (element == 2) kit::Puff(root, {.color = Looks[element].hull, .scale = 1.8f});
    });
}

void BuildRocket(SceneObject& root, int element) {
    const RocketLook& look = Looks[element];
    const Color color = ElementColor(element);
    root.Add<PoolableObject>();
    auto& projectile = root.Add<FeverModeProjectile>();
    projectile._explosionParticle = Explosion(element);
    projectile._muzzleParticle = kit::Flash(root, {.color = color.Lighter(0.5f), .scale = 2}).Object();
    // Apart from the collider, so that no target can stop it short of its explosion.
    look.addBullet(root).trailRenderer = kit::Trail(root, {.color = color, .width = 0.45f, .seconds = 0.3f});

    SceneObject& rocket = root.AddChild("Rocket").SetTag(Tags::FeverBullet);
    projectile._rocketObject = rocket;
    // Only the hull's own object spins; the trigger and the particles hang on its parent and don't
    // roll with it.
    kit::Spin(kit::Mesh(rocket, models::FeverRocket(look.hull, look.trim), {.scale = 1.25f, .material = kit::Glossy()})
                  .Object(),
              axis::Forward, 0.7f);
    // Halfway through the 0.12 second loop the flame is 15% wider and 30% shorter.
    kit::Animate(
        kit::Mesh(rocket, models::RocketFlame(color), {.position = {0, 0, -0.5f}, .castShadows = false}).Object(),
        AnimationClip::Loop(0.12f).Scale("", {{0, Vec3(1)}, {0.5f, {1.15f, 1.15f, 0.7f}}}));
    AddElementParticles(rocket, element, {.position = {0, 0, -0.8f}, .rate = 24, .scale = 0.8f});
    // The size is the full box, so a rocket touches things up to 1.1 to either side of its middle.
    kit::Trigger(rocket, {.size = Reach, .layer = Layers::Bullet});
}

}  // namespace

FeverModeProjectile& FeverRocket(int element) {
    const auto build = [element](SceneObject& root) { BuildRocket(root, element); };
    return *Template(fmt::format("{} Rocket", Looks[element].name), build).Get<FeverModeProjectile>();
}

}  // namespace templates
