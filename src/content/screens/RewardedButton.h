#pragma once

#include "content/kit/Interface.h"
#include "game/services/rewards/RewardedButton.h"

namespace screens {

struct RewardedOptions {
    std::string text;
    std::string placement;
    engine::Color color = palette::Action;
    float textSize = 0;  ///< Zero suits the button's height.
};

/// Gives `rewarded` the parts of a button made by `kit::Button` with a text and an icon, and a shine.
void DressRewardedButton(RewardedButton& rewarded, const kit::ButtonParts& button, std::string placement);

/// A button whose icon shows what it costs: a video, a ticket, or a spinner while there is neither.
template <std::derived_from<RewardedButton> T>
T& AddRewardedButton(engine::SceneObject& parent, std::string name, const kit::Place& place,
                     const RewardedOptions& options) {
    const kit::ButtonParts button = kit::Button(
        parent, std::move(name), place,
        {.text = options.text, .color = options.color, .icon = kit::icon::Video, .textSize = options.textSize});
    T& rewarded = button.root.Add<T>();
    DressRewardedButton(rewarded, button, options.placement);
    return rewarded;
}

/// A ring of dots that fade, to be turned clockwise.
engine::Sprite SpinnerSprite();

}  // namespace screens
