#include "content/kit/Effects.h"
#include "content/kit/Palette.h"
#include "content/models/heroes/HeroModels.h"
#include "content/templates/Fleeting.h"
#include "content/templates/Heroes.h"

using namespace engine;
using models::HeroModel;

namespace templates {
namespace {

// One shot may fell dozens at once, each with an effect of its own, so every count here is small.

/// Hides the moment in which a human vanishes.
void Poof(SceneObject& at, const HeroModel& model) {
    kit::Puff(at, {.color = model.color.Lighter(0.45f), .count = 4, .scale = 1.25f});
}

void Zap(SceneObject& at, const HeroModel& model) {
    kit::Sparks(at, {.color = model.color, .count = 9, .scale = 1.3f});
    kit::Ring(at, {.color = model.color});
}

void Blast(SceneObject& at, const HeroModel& model) {
    Poof(at, model);
    Zap(at, model);
}

void Quake(SceneObject& at, const HeroModel& model) {
    kit::Puff(at, {.position = {0, -0.35f, 0}, .color = model.color.Lighter(0.5f), .count = 4, .scale = 1.2f})
        .settings.shape = EmitterShape::Circle;
    kit::Ring(at, {.position = {0, -0.45f, 0}, .color = model.accent, .scale = 1.6f}).settings.look =
        ParticleLook::Flat;
}

void Party(SceneObject& at, const HeroModel& model) {
    Poof(at, model);
    kit::Confetti(at, {.count = 12, .scale = 0.7f}).settings.lifetime = {0.6f, 0.9f};
}

void Enchant(SceneObject& at, const HeroModel& model) {
    Poof(at, model);
    kit::Twinkles(at, {.color = model.accent, .scale = 1.3f});
}

void Splash(SceneObject& at, const HeroModel& model) {
    ParticleSettings& fountain = kit::Puff(at, {.color = model.color, .count = 6, .scale = 0.85f}).settings;
    fountain.shape = EmitterShape::Cone;
    fountain.speed = {3, 7};
    fountain.lifetime = {0.5f, 0.7f};
    fountain.gravity = 14;
    fountain.drag = 0.5f;
    kit::Ring(at, {.position = {0, -0.45f, 0}, .color = palette::White, .scale = 1.2f}).settings.look =
        ParticleLook::Flat;
}

/// What each hero's hit adds to the flash and the crumbs that all of them have.
constexpr std::array<void (*)(SceneObject&, const HeroModel&), UnlockableHeroCount> Flourishes{
    Poof, Enchant, Blast, Zap, Zap, Quake, Party, Enchant, Poof, Splash, Enchant};

}  // namespace

SceneObject& HeroHitEffect(SuperHeroType hero) {
    if (RosterIndex(hero) >= UnlockableHeroCount) hero = SuperHeroType::Gauntor;
    return Fleeting(fmt::format("{} Hit", NameOf(hero)), 1, [hero](SceneObject& root) {
        const HeroModel& model = models::Hero(hero);

        // A human places Ferrox's effect a unit above its feet, and everyone else's at them.
        SceneObject& chest = root.AddChild("Chest", {0, hero == SuperHeroType::Ferrox ? -0.4f : 0.55f, 0});
        kit::Flash(chest, {.position = {0, 0.1f, -0.3f}, .color = model.accent.Lighter(0.4f), .scale = 1.2f});
        kit::Debris(chest, model.crumb, {.count = 3, .scale = 1.15f});
        Flourishes.at(int(hero))(chest, model);
    });
}

}  // namespace templates
