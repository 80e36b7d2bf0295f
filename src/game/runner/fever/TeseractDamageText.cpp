/*
 * Shows a running damage total for one block. A hit while the number is up adds to it, and another
 * places it afresh and lets it rise; both restart the fade and the timer that returns it to its
 * pool.
 */
#include "game/runner/fever/TeseractDamageText.h"

#include "engine/ui/Text.h"

using namespace engine;

bool TeseractDamageText::IsShowingFor(const SceneObject& block) const {
    return Object().IsActive() && _block.Pointer() == &block;
}

void TeseractDamageText::SetText(int damageAmount, Vec3 position, SceneObject& block) {
    constexpr float FadeSeconds = 0.3f, RiseSeconds = 1;
    SceneObject& label = DamageText->Object();
    if (IsShowingFor(block)) {
        // It stays where it rose to and swells a little, so that the hit still shows.
        _total += damageAmount;
        tween::Kill(label);
        tween::Chain(label).Then(tween::Scale(label, 1.25f, 0.06f)).Then(tween::Scale(label, 1.0f, 0.12f));
    } else {
        _total = damageAmount;
        _block = block;
        tween::Kill(label);
        Object().SetPosition(position + axis::Back);
        tween::MoveLocalY(label.SetLocalPosition({}).SetLocalScale(1), 0.5f, RiseSeconds);
    }
    DamageText->text = std::to_string(_total);
    SetAlpha(1);
    // The fade belongs to this object and the motion to the label, so each can be stopped alone.
    tween::Kill(Object());
    tween::Value(Object(), 1.0f, 0, FadeSeconds, [this](float alpha) {
        SetAlpha(alpha);
    }).Delayed(ShowSeconds - FadeSeconds);
    CancelScheduled(&TeseractDamageText::GoBack);
    // With the default of 1 second, the fade starts at 0.7 and the number leaves at 1.05.
    Schedule(ShowSeconds + 0.05f, &TeseractDamageText::GoBack);
}

void TeseractDamageText::SetAlpha(float alpha) {
    DamageText->color.a = DamageText->outlineColor.a = alpha;
}
