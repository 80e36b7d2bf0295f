/*
 * Builds the templates of short effects around the row, along with a hand's health bar and the
 * floating feedback text. Most go through `Fleeting`, which sets the lifetime after which a copy
 * returns to its pool. The health bar is a plain template that gets a `PoolableObject` but no
 * lifetime here.
 */
#include "content/templates/RowEffects.h"

#include "content/kit/Effects.h"
#include "content/kit/Interface.h"
#include "content/templates/Fleeting.h"
#include "game/behaviours/FaceCamera.h"
#include "game/runner/player/FeedbackManager.h"

using namespace engine;

namespace templates {
namespace {

/// Whoever plays one knows it by the particle system on its root, so the ring is there and the rest below.
Ref<ParticleSystem> ElementBurst(std::string_view name, Color color, const Recipe& addDetail) {
    const auto build = [&](SceneObject& root) {
        addDetail(root);
        ParticleSystem& ring = kit::Ring(root, {.color = color, .scale = 0.7f});
        // `kit::Ring` makes its system on an object of its own, so settings and materials are
        // copied to one on the root. The original is then switched off, or the ring would show
        // twice. Its transform is not copied.
        ParticleSystem& own = root.Add<ParticleSystem>();
        own.settings = ring.settings;
        own.materials = ring.materials;
        ring.Object().SetActive(false);
    };
    // Returns the root's own system, the handle by which a burst is played.
    return Fleeting(name, 1, build).Get<ParticleSystem>();
}

}  // namespace

List<Ref<ParticleSystem>> ElementBursts() {
    // Sets the detail 0.4 below the origin, while the ring stays on it. The list runs fire, ice,
    // lightning.
    constexpr Vec3 Chest{0, -0.4f, 0};
    return {ElementBurst("Fire Burst", FireColor, [&](SceneObject& root) { kit::Fire(root, {.position = Chest}); }),
            ElementBurst("Ice Burst", IceColor,
                         [&](SceneObject& root) { kit::Twinkles(root, {.position = Chest, .color = IceColor}); }),
            ElementBurst("Lightning Burst", LightningColor,
                         [&](SceneObject& root) { kit::Sparks(root, {.position = Chest, .color = LightningColor}); })};
}

SceneObject& BridgeCrash() {
    return Fleeting("Bridge Crash", 1.5f, [](SceneObject& root) {
        kit::Puff(root, {.color = Color::Hex(0xF2E2C8), .count = 12, .scale = 2});
        kit::Sparks(root, {.scale = 1.6f});
    });
}

SceneObject& GiftGateEffect() {
    return Fleeting("Gift Gate Effect", 3, [](SceneObject& root) {
        kit::Ring(root, {.position = {0, 1, 0}, .color = palette::Gem, .scale = 1.8f});
        kit::Confetti(root, {.position = {0, 0.6f, 1.5f}, .count = 24});
    });
}

SceneObject& BuildingSmoke() {
    return Fleeting("Building Smoke", 2,
                    [](SceneObject& root) { kit::Smoke(root, {.color = palette::White, .count = 12, .scale = 3}); });
}

SceneObject& HandHealthBar() {
    return Template("HandWorldCanvas", [](SceneObject& root) {
        constexpr Vec2 Size{160, 28};
        // The canvas is laid out in interface units and shrunk: 160 by 28 becomes 0.8 by 0.14 in
        // the world.
        root.SetLocalScale(0.005f).Add<PoolableObject>();
        root.Add<UiRect>().size = Size;
        root.Add<Canvas>().mode = CanvasMode::World;
        root.Add<FaceCamera>();
        kit::ProgressBar(root, "Health", {.size = Size});
    });
}

SceneObject& FeedbackText() {
    return Fleeting("Feedback Text", 1.1f, [](SceneObject& root) {
        root.Add<UiRect>();
        // Starts empty; `FeedbackMessage` receives the label below, so the words can be set on
        // each copy.
        Text& label = kit::Label(root, "");
        label.outlineColor = palette::White;
        root.Add<FeedbackMessage>().tmp = label;
    });
}

}  // namespace templates
