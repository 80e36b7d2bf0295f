/*
 * Dresses a rewarded button with a sweep of light and hands it the parts that it drives at run
 * time. The sweep is two tilted bars under a mask, which move by the clock alone and keep no
 * state. The file also draws the ring of dots used as a spinner.
 */
#include "content/screens/RewardedButton.h"

#include "engine/ui/Drawing.h"

using namespace engine;

namespace screens {
namespace {

/// Sends its object across its parent again and again, even while time stands still.
class Glint : public Component {
    void OnFrame() override {
        // One pass takes 0.7 s of each 2.4 s. In a parent 222 wide `reach` is 161, so the bars
        // start at -161 and are in the middle after 0.35 s. From 0.7 s on the quotient is above 1
        // and they stay beyond the right edge until the period restarts.
        constexpr float Period = 2.4f, Crossing = 0.7f, Overrun = 50;
        const float reach = Object().Parent()->Get<UiRect>()->Width() / 2 + Overrun;
        Object().SetLocalPosition({Lerp(-reach, reach, Repeat(Time::UnscaledNow(), Period) / Crossing), 0, 0});
    }
};

Sprite DrawSpinner() {
    constexpr int Dots = 8;
    Drawing drawing({64, 64});
    for (int i = 0; i < Dots; ++i) {
        const float age = float(i) / Dots, angle = 2 * Pi * age;
        // Dots shrink from radius 7 to 3.5 counterclockwise, 45 degrees apart. The largest reaches
        // 22 + 7 + 2.5 = 31.5 from the middle, just inside the 64-pixel drawing.
        const Figure dot = Figure::Disc(22.0f * Vec2(std::cos(angle), std::sin(angle)), Lerp(7.0f, 3.0f, age));
        drawing.Fill(dot, {.color = palette::Ink, .grow = 2.5f}).Fill(dot, {.color = palette::White});
    }
    return drawing.Finish();
}

}  // namespace

void DressRewardedButton(RewardedButton& rewarded, const kit::ButtonParts& button, std::string placement) {
    SceneObject& shine = kit::Group(button.root, "Shine", kit::Inset(4, kit::ButtonLip + 3, 4, 4));
    // Puts the shine before the icon and label, which the button already has.
    shine.SetSiblingIndex(0);
    shine.Add<Mask>().cornerRadius = 16;
    SceneObject& glint = kit::Group(shine, "Glint", {}).SetLocalAngles({0, 0, -20});
    kit::Stretched(glint, "Wide", {.size = {26, 200}}, {}, palette::White.WithAlpha(0.4f));
    kit::Stretched(glint, "Thin", {kit::Center, {-24, 0}, {8, 200}}, {}, palette::White.WithAlpha(0.3f));
    glint.Add<Glint>();

    rewarded._shine = shine;
    rewarded._rewardedAdButton = button.button;
    rewarded._icon = button.icon;
    rewarded._text = button.label;
    rewarded._placement = std::move(placement);
}

Sprite SpinnerSprite() {
    // Drawn on the first call and shared by later ones.
    static const Sprite spinner = DrawSpinner();
    return spinner;
}

}  // namespace screens
