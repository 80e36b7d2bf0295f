#include "game/runner/fever/TeseractDamageText.h"

#include "engine/ui/Text.h"

using namespace engine;

void TeseractDamageText::SetText(int damageAmount, Vec3 position) {
    SceneObject& label = DamageText->Object();
    tween::Kill(label);
    Object().SetPosition(position + axis::Back);
    DamageText->text = std::to_string(damageAmount);
    tween::MoveLocalY(label.SetLocalPosition({}), 0.5f, 1);
    tween::Value(label, 1.0f, 0, 0.3f, [this](float alpha) { SetAlpha(alpha); }).Delayed(0.7f);
}

void TeseractDamageText::SetAlpha(float alpha) {
    DamageText->color.a = DamageText->outlineColor.a = alpha;
}
