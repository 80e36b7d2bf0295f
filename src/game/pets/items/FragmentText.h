#pragma once

#include "engine/Core.h"

namespace engine {
class Text;
}

/// A count of one item's fragments, which counts up to the number owned when it first shows.
class FragmentText : public engine::Component {
public:
    std::string fragmentType;
    int valueHolder = 0;
    engine::Tween bounceTween, tween;

    static constexpr float CountSeconds = 0.5f;

    void UpdateCurrency();

private:
    void OnFirstFrame() override;
    void OnDisable() override;
    engine::Text& CurrencyText();

    engine::Ref<engine::Text> _currencyTmp;
};
