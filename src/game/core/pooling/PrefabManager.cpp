/*
 * Hands out effects, gate barriers and money from the pools of their templates. Each request
 * passes through `Spawn`, which gets or adds the template's pool and takes an instance at the
 * given position. Some templates belong to this component, while those for money come from the
 * game manager, as do the amounts that people and bridges pay.
 */
#include "game/core/pooling/PrefabManager.h"

#include "game/core/flow/GameManager.h"
#include "game/core/level/LevelManager.h"
#include "game/core/tweening/TweenExtension.h"
#include "game/runner/finish/Money.h"
#include "game/runner/player/WeaponManager.h"

using namespace engine;

namespace {

constexpr float MoneyHeight = 1.08f;
constexpr int PlainMoneyValue = 5;

Ref<SceneObject> Spawn(const Ref<SceneObject>& original, Vec3 position = {}) {
    return LevelManager::Instance().GetOrAddPool(*original).Get(position);
}

int ForChosenHero(int amount) {
    // The fraction is dropped: 5 at a multiplier of 1.5 gives 7.
    return int(float(amount) * WeaponManager::Instance().MoneyMultiplier());
}

}  // namespace

Ref<SceneObject> PrefabManager::GetVFX(RequestSource source, SuperHeroType hero) const {
    if (source != RequestSource::Human && source != RequestSource::Bridge) return {};
    const List<ParticleGroup>& effects = source == RequestSource::Human ? HumanEffects : BridgeEffects;
    const ParticleGroup* effect = effects.Find([hero](const ParticleGroup& group) { return group.type == hero; });
    return effect ? Spawn(effect->vfx) : nullptr;
}

Ref<SceneObject> PrefabManager::GetBridgeCrash(Vec3 position) const {
    return Spawn(bridgeCrash, position);
}

Ref<SceneObject> PrefabManager::SpawnMoneyParticle(Vec3 position) const {
    return Spawn(GameManager::Instance().MoneyParticle, position);
}

Ref<SceneObject> PrefabManager::GateBarrier(Vec3 position, int level) const {
    // The level indexes the list directly, so it must lie between 0 and one less than the count.
    return Spawn(Gates[level], position);
}

Ref<SceneObject> PrefabManager::GetGiftGateEffect(Vec3 position) const {
    return Spawn(GiftGateEffect, position);
}

Ref<Money> PrefabManager::SpawnMoney(RequestSource source, Vec3 position, bool bounce) const {
    const GameManager& game = GameManager::Instance();
    // The height asked for is ignored: a request at (2, 5, 30) lands at (2, 1.08, 30). The
    // template must carry a `Money` component, since the result is used unchecked.
    const Ref<Money> money = Spawn(game.Money, {position.x, MoneyHeight, position.z})->Get<Money>();
    if (bounce) TweenExtension::Bounce(money->Object(), 0.5f, Ease::OutBack);
    // Set at each spawn, because a pooled pickup may come back with an earlier value.
    switch (source) {
        case RequestSource::Undecided: money->SetValue(PlainMoneyValue); break;
        case RequestSource::Human: money->SetValue(ForChosenHero(game.HumanMoneyAmount)); break;
        case RequestSource::Bridge: money->SetValue(ForChosenHero(game.BridgeMoneyAmount)); break;
    }
    return money;
}
