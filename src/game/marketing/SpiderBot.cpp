/*
 * Grows a bot in when it is enabled, leaves a puff when it is disabled, and slides it sideways to
 * a slot taken from counters that its whole row shares.
 */
#include "game/marketing/SpiderBot.h"

#include "game/marketing/SpiderBotRow.h"

using namespace engine;

namespace {
constexpr float GrowSeconds = 0.2f;
constexpr float SlideSeconds = 0.5f;
}  // namespace

void SpiderBot::OnEnable() {
    Object().SetLocalScale(Vec3(_startScale));
    tween::Scale(Object(), _endScale, GrowSeconds);
}

void SpiderBot::OnDisable() {
    constexpr float PuffSeconds = 1;
    if (_destroyParticle) _destroyParticle->Copy(Position()).Destroy(PuffSeconds);
}

void SpiderBot::Move() {
    SceneObject& bot = Object();
    bot.SetLocalPosition({0, bot.LocalPosition().y, bot.LocalPosition().z});
    const int place = bot.SiblingIndex();
    if (place == 0) return;
    SpiderBotRow& row = *parentObj;
    // With a width of 0.5, places 1, 2 and 3 go to 0.5, -0.5 and 1.
    float& slot = place % 2 == 1 ? row.plusXAmount : row.minusXAmount;
    tween::MoveLocalX(bot, slot, SlideSeconds);
    slot += place % 2 == 1 ? row.increaseAmount : -row.increaseAmount;
}
