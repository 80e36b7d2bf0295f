/*
 * Builds the coin and the gem that lie on the road, and the brief effects of being paid. BuildCoin
 * and BuildGem dress an object that already exists; DroppedCoin and DroppedGem run them inside
 * Fleeting, with 12 seconds to lie there. Both share AddLook, and differ in mesh, layer and
 * component.
 */
#include "content/templates/targets/Pickups.h"

#include "content/kit/Bodies.h"
#include "content/kit/Effects.h"
#include "content/kit/Model.h"
#include "content/kit/Motions.h"
#include "content/kit/Palette.h"
#include "content/models/targets/GateParts.h"
#include "content/models/targets/Treasure.h"
#include "content/templates/Fleeting.h"
#include "game/runner/Layers.h"
#include "game/runner/finish/Gem.h"
#include "game/runner/finish/Money.h"

using namespace engine;

namespace templates {
namespace {

/// Nothing else clears away a pickup that the row has missed.
constexpr float LyingSeconds = 12;

// The box is 5 high around -1.5, and so reaches from 4 below the origin to 1 above it.
void AddLook(SceneObject& root, const MeshPtr& mesh, int layer) {
    // Wide, since every hand of the row seems to touch it, and deep, so that it is caught while it still hops.
    kit::Trigger(root, {.size = {1.3f, 5, 0.8f}, .center = {0, -1.5f, 0}, .layer = layer});
    SceneObject& model = kit::Mesh(root, mesh, {.position = {0, 0.24f, 0}, .material = kit::Glossy()}).Object();
    // The model alone swings and bobs, while the trigger on the root stays still.
    kit::Animate(model, AnimationClip::Loop(2).Swing("", {0, 50, 0}).Bob("", {0, 0.04f, 0}, 0, 2));
}

}  // namespace

void BuildCoin(SceneObject& root) {
    // Baked at the first call and shared by later coins.
    static const MeshPtr mesh = kit::Bake(models::Coin());
    AddLook(root, mesh, Layers::Money);
    // This links the PoolableObject that is on the root now; one added later would stay unknown to
    // the coin.
    root.Add<Money>()._poolableObject = root.Get<PoolableObject>();
}

void BuildGem(SceneObject& root) {
    static const MeshPtr mesh = kit::Bake(models::Diamond());
    AddLook(root, mesh, Layers::Gem);
    root.Add<Gem>()._poolableObject = root.Get<PoolableObject>();
}

SceneObject& DroppedCoin() {
    return Fleeting("Coin", LyingSeconds, BuildCoin);
}

SceneObject& DroppedGem() {
    return Fleeting("Gem", LyingSeconds, BuildGem);
}

SceneObject& CoinBurst() {
    return Fleeting("Coin Burst", 1.2f, [](SceneObject& root) { kit::Coins(root, {.count = 2}); });
}

SceneObject& GemBurst() {
    return Fleeting("Gem Burst", 1.2f, [](SceneObject& root) {
        kit::Debris(root, models::Diamond().Scale(2), {.count = 4});
        kit::Twinkles(root, {.color = palette::Gem.Lighter(0.5f)});
    });
}

SceneObject& GiftBurst() {
    return Fleeting("Gift Burst", 1.5f, [](SceneObject& root) {
        kit::Debris(root, models::GiftBox(), {.position = {0, 0.3f, 2}, .count = 5, .scale = 2});
    });
}

}  // namespace templates
