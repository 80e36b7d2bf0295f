/*
 * Shows a fragment count as a number that runs to the amount owned, popping when it rises. The
 * first frame writes the held value and starts the run; UpdateCurrency can be called again at any
 * time and carries on from the number on show.
 */
#include "game/pets/items/FragmentText.h"

#include "engine/ui/Text.h"
#include "game/pets/items/PetItemEconomy.h"

using namespace engine;

// Looked up once and then kept; the component needs a Text on its own object.
Text& FragmentText::CurrencyText() {
    if (!_currencyTmp) _currencyTmp = Object().Get<Text>();
    return *_currencyTmp;
}

void FragmentText::OnFirstFrame() {
    CurrencyText().text = fmt::format("{}", valueHolder);
    UpdateCurrency();
}

void FragmentText::OnDisable() {
    tween.Kill();
    bounceTween.Kill();
}

void FragmentText::UpdateCurrency() {
    constexpr float PopScale = 1.2f, PopSeconds = 0.1f;
    tween.Kill();
    bounceTween.Kill();
    const int owned = PetItemEconomy::Instance().CurrentCount(fragmentType);
    if (valueHolder < owned) {
        SceneObject& shown = CurrencyText().Object();
        bounceTween = tween::Scale(shown, PopScale, PopSeconds).OnComplete([&shown] { shown.SetLocalScale(1); });
    }
    tween = tween::Property(
        *this, [this] { return valueHolder; },
        [this](int count) {
            valueHolder = count;
            CurrencyText().text = fmt::format("{}", count);
        },
        owned, CountSeconds);
}
