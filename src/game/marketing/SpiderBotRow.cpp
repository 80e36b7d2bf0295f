/*
 * Deals sideways slots to the shown bots of a row and turns the row after the one it follows, so
 * that a turn passes down the army with a lag.
 */
#include "game/marketing/SpiderBotRow.h"

#include "game/marketing/SpiderBot.h"
#include "game/marketing/SpiderBotArmy.h"

using namespace engine;

namespace {
constexpr float RowTurnRate = 20;  ///< Of the blend towards the row before, per second.
}

void SpiderBotRow::OnEnable() {
    MoveBalls();
}

void SpiderBotRow::OnFirstFrame() {
    // The army must have set its instance by now.
    const float space = SpiderBotArmy::instance->sideSpace;
    plusXAmount = startPlusXAmount = increaseAmount = space;
    minusXAmount = startMinusXAmount = -space;
    MoveBalls();
}

void SpiderBotRow::OnFrame() {
    if (!followTransform) return;
    Object().SetLocalRotation(
        Slerp(Object().LocalRotation(), followTransform->LocalRotation(), Time::Delta() * RowTurnRate));
}

void SpiderBotRow::MoveBalls() {
    // Each Move pushes a slot outwards, so without this repeated calls would spread the bots ever
    // wider.
    ResetAmounts();
    for (const Ref<SceneObject>& child : Object().Children()) {
        if (!child->IsActiveSelf()) continue;
        if (const Ref<SpiderBot> bot = child->Get<SpiderBot>()) bot->Move();
    }
}
